#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/data/records/ContentEnums.h"
#include "game/services/SingletonHolder.h"

namespace game::data {
class ItemModel;
}

namespace game::management {

class ListItemUIController;

/// The inventory holder: its lists, the captions and the sell-all button. It keeps the lists in step
/// when a hero puts an item on or takes one off, and reloads them when items are sold, crafted or
/// granted (`data::ScreenRefresh::reloadItemList`, set from its start until it goes).
class ListItemTabController : public engine::ComponentOf<ListItemTabController> {
 public:
  /// Name of the scene the sell-all button opens: the selling screen.
  static constexpr const char* kSellScene = "ShopScene";

  /// The holder last started; reads as null once it is destroyed.
  static inline services::ResetOnNewRun<engine::ObjectRef<ListItemTabController>> instance;

  /// Becomes `instance` and the inventory's refresh.
  void Start() override;
  /// Captions, each time the holder shows.
  void OnEnable() override;
  /// Stops being the inventory's refresh when it still is.
  void OnDestroy() override;

  /// Loads each active list: weapon, armour, artifact, `listItemMetarial`, all, `listItemMaterial`.
  void ReloadItemList();
  /// The list equips act on: by `curTab` 0 all, 1 weapon, 2 armour, 3 artifact (shown or not); for
  /// any other tab the first active of weapon, armour, artifact, all, `listItemMetarial`; else null.
  ListItemUIController* GetCurrentTab() const;
  /// A hero put `equipped` on in place of `removed` (either may be null): `removed` comes back to the
  /// current list and `equipped` leaves it.
  void EquipItemWeapon(const std::shared_ptr<data::ItemModel>& equipped,
                       const std::shared_ptr<data::ItemModel>& removed);
  void EquipItemArmor(const std::shared_ptr<data::ItemModel>& equipped,
                      const std::shared_ptr<data::ItemModel>& removed);
  void EquipItemArtifact(const std::shared_ptr<data::ItemModel>& equipped,
                         const std::shared_ptr<data::ItemModel>& removed);
  /// The one of the three above for `kind`; any other kind changes nothing.
  void EquipItemOfKind(data::ItemType kind, const std::shared_ptr<data::ItemModel>& equipped,
                       const std::shared_ptr<data::ItemModel>& removed);
  /// The tab buttons: the tab whose list equips act on.
  void SetCurTab(int tab);
  /// The sell-all button: switches to the selling screen.
  void SellAllItem();
  /// Captions: "equipment", "material" and "auto_equip" in the player's language.
  void LoadLanguage();

  engine::ObjectRef<ListItemUIController> listItemWeapon;
  engine::ObjectRef<ListItemUIController> listItemArmor;
  engine::ObjectRef<ListItemUIController> listItemArtifact;
  engine::ObjectRef<ListItemUIController> listItemMetarial;
  engine::ObjectRef<ListItemUIController> listItemAll;
  engine::ObjectRef<ListItemUIController> listItemMaterial;
  std::vector<engine::ObjectRef<engine::ui::Text>> langEquipment;
  std::vector<engine::ObjectRef<engine::ui::Text>> langMaterial;
  engine::ObjectRef<engine::ui::Text> autoEquip;
  /// The tab chosen with `SetCurTab`; 0 until set.
  int curTab = 0;

 private:
  /// `removed` back, then `equipped` away, on the current list.
  void SwapOnCurrentTab(const std::shared_ptr<data::ItemModel>& equipped,
                        const std::shared_ptr<data::ItemModel>& removed);
};

}  // namespace game::management
