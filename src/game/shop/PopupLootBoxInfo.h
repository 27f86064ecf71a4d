#pragma once

#include <functional>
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

namespace game::data {
class PlayerManager;
}

namespace game::shop {

class ItemBonusUI;
class LootBoxItemUI;
class TreaSureModel;

/// The loot-box popup: shows a box with its prices and opens it. Every opening, bought in the shop or
/// here, a free daily box, the treasure lesson's or a box given as a reward, runs here: the price or
/// the free box is taken, every box is rolled and every result granted, in one transaction, and then
/// the box plays open and lists the results, one result cell per box. It is the scene host's loot-box
/// popup ("PopupLootBoxInfo") and the item-detail popup's loot-box panel, which opens every loot box
/// given as a reward free of charge. Main thread only.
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
  /// The scene host's popup template.
  static constexpr const char* kTemplateName = "PopupLootBoxInfo";
  /// What the free daily box's popup says of the free boxes of its kind.
  static constexpr const char* kFreeGemInfo = "Have 1 free gem lootbox everyday";
  static constexpr const char* kFreeCoinsInfo = "Have 5 free coins lootbox everyday";

  /// Closes the app-wide confirm popup when it is shown.
  static void CloseConfirm();

  /// Registers the animator controller `kAnimatorController` with the opening state.
  static void RegisterAnimations();
  /// Builds the popup as a panel `name` under `parent`, hidden: its own box cell with the buy buttons
  /// for one and ten openings and their prices, the free-opening button and its note, the opening
  /// panel with the opening box picture and `kResultCells` result cells, and the close button bound to
  /// `ClosePopupReward`.
  static engine::GameObject* MakePanel(const std::string& name, engine::Transform* parent);

  /// The claim label shows the localized "claim".
  void OnEnable() override;

  /// Shows `lootBox` in the popup's own cell with its buy buttons (a box that costs nothing has none)
  /// and its closed picture where the box opens, the opening panel, the results and the close button
  /// hidden; stops an opening still being shown. With `isTutorial` and `numbOpen` above 0 it is the
  /// tutorial's opening: the free-opening button shows and opens the boxes free of charge
  /// (`OpenTutorialLootBox`). Otherwise, with `numbOpen` above 0, the bought opening follows
  /// (`OpenLootBox(numbOpen)`).
  void SetLootBoxData(const std::shared_ptr<TreaSureModel>& lootBox, int numbOpen, bool isTutorial) override;
  /// The bought opening of `numb` boxes of the box shown: the not-enough alert and nothing more when
  /// the player cannot pay; else the confirm popup closes, and the price (with the tag `Lootbox`), the
  /// boxes' chest quest, the rolls and the grants are saved in one transaction before the opening
  /// plays.
  void OpenLootBox(int numb);
  /// A free daily box of the shop cell `lootBoxFree` (a `LootBoxItemUI` of kind Coins or Gem): shows
  /// the box with the free note, takes one free box of the cell's kind with the time, counts the chest
  /// quest, rolls and grants the box in one transaction, redraws the cell and plays the opening.
  /// Nothing is opened when the cell has no free box ready.
  void SetLootBoxFreeData(const std::shared_ptr<TreaSureModel>& lootBox, engine::GameObject* lootBoxFree);
  /// The open button of the tutorial's opening: opens the boxes set by `SetLootBoxData` free of charge,
  /// keeping the tutorial flag. Nothing when no tutorial opening waits.
  void OpenTutorialLootBox();
  /// The free opening: shows `lootBox`, opens it `numbOpen` times without payment, grants every result
  /// and lists them. Nothing when no box is given.
  void OpenLootBox(const std::shared_ptr<TreaSureModel>& lootBox, int numbOpen) override;
  /// The close button after an opening: redraws the free cell after a free opening, closes the popup
  /// the panel belongs to; after the tutorial's opening the home tutorial's ally panel follows
  /// (`GamePopupController::ShowPopupCastle`).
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
  /// The free-opening button: shown with a free daily box, and while the tutorial's opening waits for
  /// its press.
  engine::ObjectRef<engine::ui::Button> btnOpen;
  /// The buy buttons for one and for ten openings; the popup's own cell draws their prices.
  engine::ObjectRef<engine::ui::Button> btnOpenX1;
  engine::ObjectRef<engine::ui::Button> btnOpenX10;
  /// The free daily box's note.
  engine::ObjectRef<engine::ui::Text> lblFreeInfo;
  /// The shop cell whose free box is being opened.
  engine::ObjectRef<LootBoxItemUI> _lootBoxFree;
  /// The opening is a free daily box.
  bool isOpenFreelootbox = false;
  /// The opening box's animator.
  engine::ObjectRef<engine::Animator> _lootBoxOpenAnim;
  bool lootBoxTutorial = false;
  /// Results shown so far in the current opening.
  int CountItem = 0;
  /// The close button's caption.
  engine::ObjectRef<engine::ui::Text> langClaim;

 private:
  /// What an opening pays with, saved in the opening's transaction: the price, a free box, nothing.
  using Payment = std::function<void(data::PlayerManager&)>;
  /// Runs `pay`, then rolls `numbOpen` results of `lootBox` (the tutorial's fixed result with
  /// `tutorial`) and grants them, all in one transaction.
  static std::vector<data::TreasureItemModel> RollAndGrant(TreaSureModel& lootBox, int numbOpen,
                                                           bool tutorial, const Payment& pay);
  /// Result cell `k`: one of `listItemRevice`, else one of `listItemBonus`, made as a copy of the
  /// first result cell when there are not enough.
  ItemBonusUI* ResultCell(size_t k);
  /// Hides every result cell.
  void HideResults();
  /// Pays, rolls and grants `numbOpen` boxes of `lootBox` and starts showing them.
  void StartOpening(const std::shared_ptr<TreaSureModel>& lootBox, int numbOpen, const Payment& pay = {});
  /// Shows the box in the popup's own cell and its closed picture where it opens.
  void ShowBox(const std::shared_ptr<TreaSureModel>& lootBox);
  /// Shows the buy buttons (a box that costs nothing has none) and the free-opening button.
  void ShowButtons(bool buy, bool free);

  /// The results of the opening being shown, rolled and granted before it started.
  std::vector<data::TreasureItemModel> results_;
  engine::RoutineHandle opening_;
};

}  // namespace game::shop
