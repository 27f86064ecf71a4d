#pragma once

#include "game/shop/ListBonusPackUI.h"

namespace engine {
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

namespace game::shop {

class ShopFeatureBoxUI;
class StartPackUI;

/// The timed pack pieces built in code: the shop tab's featured box and pack list, and the badges on
/// the home screen's pack buttons.
///
///   FeatureBox                ShopFeatureBoxUI, in the shop's column
///     Badge1, Badge2          StartPackUI buttons: TextTime ("End 71:59:59"); a press opens the popup
///                             of the badge's row
///     IapPack1, IapPack2      PopupBonusPackUI pack panels, side by side under their badges
///   PackList                  ListBonusPackUI (rotating): TextName, TextEndIn, TextTime, and the cell
///     BonusPack0..            BonusPackUI: TextPriceSale, TextPrice (before the sale), SaleTag/Text,
///                             TextDes, ButtonBuy, ButtonDetail/Text (langMoreDetail)
///   (starter kind)            also TextNote (langNoteStarterPack) and ButtonClose
struct FeatureBoxScreens {
  /// Adds the featured box and the rotating pack list to the top of the shop's `column`, `width` wide.
  static void BuildShopPacks(engine::Transform* column, float width);

  /// Adds the featured box to `column`.
  static ShopFeatureBoxUI* BuildFeatureBox(engine::Transform* column, float width);
  /// Adds a pack list of `type` with `cells` cells to `column` (the starter kind with its note and
  /// close button).
  static ListBonusPackUI* BuildPackList(engine::Transform* column, float width,
                                        ListBonusPackUI::BonusPackType type, int cells);
  /// Puts a timed badge of `packType` (0 the starter row, else the bonus row) on a home pack button:
  /// its countdown under the caption, and the press now goes through the badge.
  static StartPackUI* AddPackBadge(engine::ui::Button* button, int packType);
};

}  // namespace game::shop
