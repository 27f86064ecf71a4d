#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/management/crafting/CraftScreenViews.h"

namespace game::data {
struct CraftModel;
class ItemModel;
}  // namespace game::data

namespace game::management {

class ItemDetailUIController;
class ListMaterialCraftUI;
class PopupCraftReward;

/// The crafting panel of the craft tab's recipe sub-tab: the item a recipe makes (picture, name, kind,
/// its detail view), the coin price of one craft, the ingredient ring, and the craft button. A craft
/// is checked in full before anything is spent: the result must exist, then the coins, a recipe copy
/// and every ingredient; then the ingredients, coins and copy go, the item is granted and saved, and
/// the animation runs, with the reward popup 4 s after the press and the panel cleared at 6 s. Main
/// thread only.
class DetailCraftUI : public engine::ComponentOf<DetailCraftUI>, public CraftPanelView {
 public:
  /// Seconds from the press to the reward popup.
  static constexpr float kRewardDelay = 4.0f;
  /// The craft alerts (fixed English).
  static constexpr const char* kNeedRecipeText = "Need recipe craft";
  /// A recipe whose result has no item definition is refused with this alert.
  static constexpr const char* kNoResultText = "This recipe makes no known item";

  /// Keeps the picture the result image was built with, to show when no recipe is selected.
  void Awake() override;
  /// The craft and fill captions in the current language.
  void OnEnable() override;

  /// Shows `recipe` (its result, price and ring); null clears the panel.
  void SetRecipeData(const std::shared_ptr<data::CraftModel>& recipe) override;
  /// Makes `item` the item of the detail view and fills the view with it.
  void ShowItemDetail(const std::shared_ptr<data::ItemModel>& item);
  /// A button: opens the detail view on the item shown; nothing without one.
  void ShowDetailItem();
  /// The craft button.
  void CraftItemAction();
  void LoadLanguage();

  engine::ObjectRef<engine::ui::Image> imgItem;
  /// A second picture of the result (optional).
  engine::ObjectRef<engine::ui::Image> imgItemDetailCraft;
  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblType;
  engine::ObjectRef<engine::ui::Text> lblPrice;
  engine::ObjectRef<engine::ui::Button> btnCraft;
  engine::ObjectRef<engine::ui::Button> btnFillMaterial;
  engine::ObjectRef<engine::ui::Text> lblCraft;
  engine::ObjectRef<engine::ui::Text> lblFillMaterial;
  engine::ObjectRef<ListMaterialCraftUI> materialCraftUI;
  /// The panel's item detail view, and the object to show for it (optional: the view's own object
  /// when unset).
  engine::ObjectRef<ItemDetailUIController> popupDetailItem;
  engine::ObjectRef<engine::GameObject> popupDetailObj;
  /// The detail button (optional): pressable only while there is an item to show.
  engine::ObjectRef<engine::ui::Button> btnDetail;
  /// The result view opened at a craft (optional), and its item view.
  engine::ObjectRef<engine::GameObject> itemCraftObj;
  engine::ObjectRef<ItemDetailUIController> itemCraftDetail;
  /// The reward popup; when unset, the scene's popup host shows its own.
  engine::ObjectRef<PopupCraftReward> _craftRewardPopup;

  std::shared_ptr<data::CraftModel> curRecipe;
  std::shared_ptr<data::ItemModel> itemCreate;
  std::shared_ptr<data::ItemModel> curtem;
  std::optional<engine::Sprite> defaultSpriteItem;

 private:
  engine::Routine ShowRewardLater(std::shared_ptr<data::ItemModel> item);
  engine::RoutineHandle _reward;
};

}  // namespace game::management
