#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/data/records/ContentEnums.h"

namespace game::data {
class CharacterModel;
class ItemModel;
}  // namespace game::data

namespace game::management {

/// The popup that presents one item or one ally the player has just received: picture, name, rarity
/// and, for an item, its main stat. It only presents what was granted before it opened; its claim
/// button just closes it.
class PopupCraftReward : public engine::ComponentOf<PopupCraftReward> {
 public:
  /// Name of the popup's template in `engine::ui::PopupRegistry`.
  static constexpr const char* kTemplateName = "PopupCraftReward";

  /// Registers the template `kTemplateName`, with a `HeroOutGameUI` as the ally preview.
  static void RegisterTemplate();
  /// A stat value as a plain decimal number in its shortest form, with the culture's decimal mark and
  /// minus sign: 12.5 → "12.5", 3 → "3", 0.1f → "0.1".
  static std::string FormatStatValue(float value);

  /// Wires the claim button to `OnButtonClaimClicked`.
  void Awake() override;

  /// Fills the popup for `item`: picture, name, rarity and its main stat at its own level; shows it
  /// when `show`.
  void UpdateData(const std::shared_ptr<data::ItemModel>& item, bool show);
  /// Fills the popup for `ally`: rarity, preview and name (the item picture and stat line stay as they
  /// were); shows it when `show`.
  void ShowAlliesHero(const std::shared_ptr<data::CharacterModel>& ally, bool show);
  /// True: captions the claim button and makes the popup visible when hidden. False: hides it.
  void Show(bool show);
  /// The claim button: hides the popup.
  void OnButtonClaimClicked();

  /// The item's picture.
  engine::ObjectRef<engine::ui::Image> _imgItemIcon;
  /// Rarity card face.
  engine::ObjectRef<engine::ui::Image> _imgItemBG;
  /// Rarity frame.
  engine::ObjectRef<engine::ui::Image> _imgItemBorder;
  /// Glow tinted with the rarity colour.
  engine::ObjectRef<engine::ui::Image> _imgGlow;
  /// Rarity title (optional).
  engine::ObjectRef<engine::ui::Text> _txtRarity;
  /// The item's or ally's name.
  engine::ObjectRef<engine::ui::Text> _txtItemName;
  // The main stat line.
  engine::ObjectRef<engine::ui::Image> _imgStatIcon;
  engine::ObjectRef<engine::ui::Text> _txtStatName;
  engine::ObjectRef<engine::ui::Text> _txtStatValue;
  /// Stat icons keyed "Rate", "Crit", "Armor", "Blood", "Damage" (looked up ignoring case).
  data::SpriteDataByString _statIcons;
  /// The claim button.
  engine::ObjectRef<engine::ui::Button> _btnClaim;
  /// The claim button's caption (optional).
  engine::ObjectRef<engine::ui::Text> langClaim;
  /// The animated preview used for an ally: a component implementing `shell::HeroPreviewView`.
  engine::ObjectRef<engine::Component> _alliesUI;

 private:
  /// Card face, frame, glow colour and rarity title of `rarity`.
  void ShowRarity(data::GameItemsType rarity);
  /// The stat line of `item` at its own level, switched off for materials and recipes.
  void ShowMainStat(const data::ItemModel& item);
  /// Sets the claim caption when there is one.
  void CaptionClaim();
};

}  // namespace game::management
