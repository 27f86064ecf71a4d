#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/shell/popups/PopupViews.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game::shop {

class ItemBonusUI;
class LootBoxItemUI;
class TreaSureModel;

/// The loot-box popup: shows a box and opens it. An opening rolls one result per box, grants every
/// result through reward granting and then plays the box open and lists the results, one result cell
/// per box. It is the item-detail popup's loot-box panel, which opens every loot box given as a reward
/// (star chests, reward entries of kind loot box, quest rewards) free of charge. The shop's buy
/// buttons and free daily boxes come with the shop. Main thread only.
class PopupLootBoxInfo : public engine::ComponentOf<PopupLootBoxInfo>, public shell::LootBoxPanel {
 public:
  /// The animator state the box picture plays as it opens, and the controller that holds it.
  static constexpr const char* kOpenAnimState = "OpenLootBoxAnim";
  static constexpr const char* kAnimatorController = "LootBoxOpen";
  /// Seconds of the opening: before the box appears, while it opens, between two results, and from
  /// the last result to the close button.
  static constexpr float kBeforeOpen = 0.7f;
  static constexpr float kOpenLength = 1.6f;
  static constexpr float kResultStep = 0.3f;
  static constexpr float kBeforeClose = 1.0f;
  /// Result cells the panel is built with; an opening of more boxes adds cells as it needs them.
  static constexpr int kResultCells = 10;

  /// Registers the animator controller `kAnimatorController` with the opening state.
  static void RegisterAnimations();
  /// Builds the popup as a panel `name` under `parent`, hidden: its own box cell, the opening panel
  /// with the opening box picture and `kResultCells` result cells, and the close button bound to
  /// `ClosePopupReward`.
  static engine::GameObject* MakePanel(const std::string& name, engine::Transform* parent);

  /// The claim label shows the localized "claim".
  void OnEnable() override;

  /// Shows `lootBox` in the popup's own cell and its closed picture where the box opens, the opening
  /// panel, the results and the close button hidden; stops an opening still being shown. With
  /// `isTutorial` and `numbOpen` above 0 it is the tutorial's opening: the open button shows and opens
  /// the boxes free of charge (`OpenTutorialLootBox`). Otherwise opening the boxes here (`numbOpen`
  /// above 0) is the bought opening, which comes with the shop: it is logged and the box only shown.
  void SetLootBoxData(const std::shared_ptr<TreaSureModel>& lootBox, int numbOpen, bool isTutorial) override;
  /// The open button of the tutorial's opening: opens the boxes set by `SetLootBoxData` free of charge,
  /// keeping the tutorial flag. Nothing when no tutorial opening waits.
  void OpenTutorialLootBox();
  /// The free opening: shows `lootBox`, opens it `numbOpen` times without payment, grants every result
  /// and lists them. Nothing when no box is given.
  void OpenLootBox(const std::shared_ptr<TreaSureModel>& lootBox, int numbOpen) override;
  /// The close button after an opening: closes the popup the panel belongs to; after the tutorial's
  /// opening the home tutorial's ally panel follows (`GamePopupController::ShowPopupCastle`).
  void ClosePopupReward();
  /// The opening routine: waits `delay`, opens the box and shows the results of the opening one after
  /// another, then the close button.
  engine::Routine OpenLootBox(float delay);

  /// The popup's own cell, showing the box.
  engine::ObjectRef<LootBoxItemUI> lootBoxItemUI;
  /// Result cells made when an opening had more results than `listItemRevice` holds; kept for later
  /// openings.
  std::vector<engine::ObjectRef<ItemBonusUI>> listItemBonus;
  std::shared_ptr<TreaSureModel> curLootBox;
  /// Boxes of the current opening.
  int numbLootBoxOpen = 0;
  /// The opening panel: the opening box and the results.
  engine::ObjectRef<engine::GameObject> openLootBoxObj;
  /// The box picture that opens.
  engine::ObjectRef<engine::ui::Image> imgLootBoxOpen;
  /// The result cells, one per opening.
  std::vector<engine::ObjectRef<ItemBonusUI>> listItemRevice;
  engine::ObjectRef<engine::ui::Button> btnClose;
  /// The tutorial opening's open button, shown while that opening waits.
  engine::ObjectRef<engine::ui::Button> btnOpen;
  /// The opening box's animator.
  engine::ObjectRef<engine::Animator> _lootBoxOpenAnim;
  bool lootBoxTutorial = false;
  /// Results shown so far in the current opening.
  int CountItem = 0;
  /// The close button's caption.
  engine::ObjectRef<engine::ui::Text> langClaim;

 private:
  /// Rolls `numbOpen` results of `lootBox` and grants them, in one transaction.
  static std::vector<data::TreasureItemModel> RollAndGrant(TreaSureModel& lootBox, int numbOpen);
  /// Result cell `k`: one of `listItemRevice`, else one of `listItemBonus`, made as a copy of the
  /// first result cell when there are not enough.
  ItemBonusUI* ResultCell(size_t k);
  /// Hides every result cell.
  void HideResults();
  /// Rolls and grants `numbOpen` boxes of `lootBox` and starts showing them.
  void StartOpening(const std::shared_ptr<TreaSureModel>& lootBox, int numbOpen);

  /// The results of the opening being shown, rolled and granted before it started.
  std::vector<data::TreasureItemModel> results_;
  engine::RoutineHandle opening_;
};

}  // namespace game::shop
