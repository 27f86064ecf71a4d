#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/shop/ItemBonusPackUI.h"

namespace game::data {
struct InAppModel;
}

namespace game::shop {

/// The purchase claim popup "PopupClaimIAP": the reward entries of a bought pack, one reward cell
/// (`ItemBonusPackUI`) each. The popup keeps its cells between uses; the list only grows.
class PopupClaimIAPUI : public engine::ComponentOf<PopupClaimIAPUI> {
 public:
  /// The popup's name in the popup registry.
  static constexpr const char* kTemplateName = "PopupClaimIAP";

  /// Fills the popup for `inAppModel`: the caption, then cell i for reward entry i of its
  /// "listBonusItems" (shown at the entry's level), copying the first cell for entries beyond the
  /// cells there are, and hides the cells past the last entry. The caller shows the popup. Throws
  /// when the popup has no first cell to copy from, or for a null pack.
  void ShowBonusPack(const std::shared_ptr<data::InAppModel>& inAppModel);
  /// Makes a press on `cell` (on its button) open the item detail of its reward. Copies come without
  /// their listeners, so each new cell is wired again.
  static void WireCell(ItemBonusPackUI& cell);

  /// The reward cells; the screen supplies at least the first, the template of the others.
  std::vector<engine::ObjectRef<ItemBonusPackUI>> listItemBonusClaim;
  /// The pack shown.
  std::shared_ptr<data::InAppModel> bonusModel;
  /// The caption.
  engine::ObjectRef<engine::ui::Text> langClaim;
};

}  // namespace game::shop
