#pragma once

namespace engine {
class Transform;
}

namespace game::shop {

class SpecialOfferController;

/// The shop's special-offer section built in code.
///
///   SpecialOffers              SpecialOfferController; Back, TextTitle, TextResetTime
///     Offers                   the row of cells (a horizontal layout fitted to them)
///       SpecialOffer0          the first cell (SpecialOfferItemUI), built hidden; the draw shows it and
///                              its copies: ImgCenter, ImgBoder, ImgItem, TextNumb, ButtonInfo,
///                              SaleTag/Text, TextName, GemPrice (TextGems, TextSaleGems),
///                              CoinPrice (TextCoins, TextSaleCoins), ButtonBuy
struct SpecialOfferScreens {
  /// Adds the section to `column` (a vertical layout), `width` wide.
  static SpecialOfferController* BuildSection(engine::Transform* column, float width);
};

}  // namespace game::shop
