#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/shell/popups/PopupViews.h"

namespace game::data {
class ItemModel;
}

namespace game::management {

class GameItemDetail;
class ItemUpgradeController;

/// The detail panel of one item: picture, name, rarity, class, level, the main stats and a line for
/// every other stat with what the next level adds, its sell price, and the buttons to equip or take
/// off, upgrade and sell it; for a material, the stages where it drops instead of the stats. Every
/// label, picture, group and button is optional and skipped when the scene does not set it; a panel
/// without `imgItems` is a short one that fills only its texts. Main thread only.
class ItemDetailUIController : public engine::ComponentOf<ItemDetailUIController>,
                               public shell::ItemDetailPanel {
 public:
  /// `lblEquip` over an item the panel's hero can wear, and over one it cannot.
  static constexpr const char* kCanEquipText = "Can be Equip ";
  static constexpr const char* kCannotEquipText = " Can't be equipped for this character ";

  /// Fills the panel for `item` (a record below level 1 is raised to 1 first). `compared` is handed
  /// to the stat lines and shows nothing. A null item only logs.
  void SetItemDetail(const std::shared_ptr<data::ItemModel>& item,
                     const std::shared_ptr<data::ItemModel>& compared) override;
  /// Shows the stat rows, their values, the level and the stat lines of the held item again (after
  /// an upgrade); nothing when no item is held.
  void ReloadItem();
  /// The equip button: through the heroes tab, takes a worn item off (and fills the panel again) or
  /// puts the item on; nothing without an item or outside the heroes tab.
  void EquipAction();
  /// The upgrade button: the scene's item popup opens its upgrade panel for the held item.
  void UpgradeAction();
  /// The sell button: the sell popup with the held item and its unit prices; nothing for a worn item.
  void SellItemAction();
  /// The captions of the buttons and groups, each only when present.
  void LoadLanguage();

  // Stat rows, each shown while its stat is above 0, and their values.
  engine::ObjectRef<engine::GameObject> bloodObj;
  engine::ObjectRef<engine::GameObject> damageObj;
  engine::ObjectRef<engine::GameObject> armorObj;
  engine::ObjectRef<engine::GameObject> atkSpeedObj;
  engine::ObjectRef<engine::GameObject> critObj;
  engine::ObjectRef<engine::ui::Text> lblBlood;
  engine::ObjectRef<engine::ui::Text> lblDamage;
  engine::ObjectRef<engine::ui::Text> lblAmor;
  engine::ObjectRef<engine::ui::Text> lblAttachSpeed;
  engine::ObjectRef<engine::ui::Text> lblCrit;
  // Comparison labels: kept for scenes that have them, never filled (the comparison is a second panel).
  engine::ObjectRef<engine::ui::Text> lblCompareDamage;
  engine::ObjectRef<engine::ui::Text> lblCompareAttachSpeed;
  engine::ObjectRef<engine::ui::Text> lblCompareCrit;
  engine::ObjectRef<engine::ui::Text> lblCompareArmor;
  engine::ObjectRef<engine::ui::Text> lblCompareBlood;

  /// The item's picture; its presence makes the panel a full one.
  engine::ObjectRef<engine::ui::Image> imgItems;
  /// Rarity backdrop and frame.
  engine::ObjectRef<engine::ui::Image> imgCenter;
  engine::ObjectRef<engine::ui::Image> imgBoder;
  /// The class picture, from `_classSprites` by class name; hidden when there is none.
  engine::ObjectRef<engine::ui::Image> imgClassInfo;
  data::SpriteDataByString _classSprites;

  engine::ObjectRef<engine::ui::Text> lblItemName;
  engine::ObjectRef<engine::ui::Text> lblItemDes;
  engine::ObjectRef<engine::ui::Text> lvlLevel;
  engine::ObjectRef<engine::ui::Text> lblHeroType;
  engine::ObjectRef<engine::ui::Text> lblRare;
  engine::ObjectRef<engine::ui::Text> lblEquip;

  /// The stat area (equipment), the drop-stage list (materials; carries a `MapCollectController`) and
  /// the button group (hidden for preview copies).
  engine::ObjectRef<engine::GameObject> detailObj;
  engine::ObjectRef<engine::GameObject> mapCollectOBj;
  engine::ObjectRef<engine::GameObject> btnObj;
  engine::ObjectRef<engine::ui::Button> btnEquip;
  engine::ObjectRef<engine::ui::Button> btnUpgrade;

  // The sell price: coins with the coin picture, or gems with the gem picture.
  engine::ObjectRef<engine::ui::Text> lblSellMoney;
  engine::ObjectRef<engine::ui::Image> imgCoinsGem;
  engine::ObjectRef<engine::ui::Text> lblSellMaterialMoney;
  engine::ObjectRef<engine::ui::Image> imgMaterialCoinsGem;
  /// The coin (0) and gem (1) pictures; one missing here is taken from the picture registry.
  std::vector<engine::Sprite> sprCoinsGems;
  /// The unit sell price found at the last fill.
  int sellCoins = 0;
  int sellGems = 0;

  /// The stat lines, filled for equipment.
  engine::ObjectRef<GameItemDetail> gameItemDetail;
  /// An upgrade panel inside this panel, filled with each fill (optional).
  engine::ObjectRef<ItemUpgradeController> _itemUpgrade;
  /// The item shown.
  std::shared_ptr<data::ItemModel> curItem;

  // Captions.
  engine::ObjectRef<engine::ui::Text> langUpgrade;
  engine::ObjectRef<engine::ui::Text> langUpgradeMax;
  engine::ObjectRef<engine::ui::Text> langSell;
  engine::ObjectRef<engine::ui::Text> langNoteEquip;
  engine::ObjectRef<engine::ui::Text> langMapCollect;
  engine::ObjectRef<engine::ui::Text> langSell2;

 private:
  /// Shows each stat row by its stat and writes the values and the level.
  void ShowStats();
  /// Finds the unit sell price and shows it.
  void ShowSellPrice();
  /// The equip and upgrade buttons by the hero screens in the scene and the home screen's tab.
  void ShowButtons();
  /// The coin (0) or gem (1) picture.
  const engine::Sprite* CurrencyPicture(int index) const;
};

}  // namespace game::management
