#pragma once

namespace engine {
class Transform;
}

namespace game::shop {

class BlackMarket;

/// The black market's screens built in code: its section of the shop tab and its detail popup
/// "PopupDetailBlackMarket".
///
///   BlackMarket (in the tab's column)  BlackMarket; Back, TextTitle, TextResetTime,
///                                      ButtonReset (Text, Cost/TextCost), Cells with the offer cells
///     ItemBlackMarket0..              ItemBlackMarketUI: Info (ImgBG, ImgCenter, ImgBoder, ImgItem,
///                                      TextNumb, TextName, Sale/Text, Vip, ButtonBuy with Gem/Text and
///                                      Coin/Text, ButtonInfo), Expand (Plus, ButtonUnlock with Gem/Text
///                                      and Coin/Text)
///   PopupDetailBlackMarket             PopupController, DetailBlackMarketItem; Panel/ItemDetail,
///                                      HeroDetail, AlliesDetail, LootBoxDetail, RecipeDetail,
///                                      Panel/Sale/Text, Panel/ButtonBuy (Gem/Text, Coin/Text),
///                                      Panel/ButtonClose
struct BlackMarketScreens {
  /// Registers the detail popup in the popup registry and lets the app-wide item detail show
  /// black-market rewards.
  static void Register();

  /// Adds the black-market section, `width` wide, to the tab's `column` (a vertical layout); its
  /// cells open the detail popup, made (when registered) under the canvas that holds the column, so it
  /// covers the whole screen.
  static BlackMarket* BuildSection(engine::Transform* column, float width);
};

}  // namespace game::shop
