/*
 * Forwards each reward display to one of two targets and keeps no state of its own. Crafted items
 * and allies go to the scene's popup host and are dropped silently when there is none; the other
 * calls go to the app-wide controller, which must already exist.
 */
#include "game/shell/popups/RewardPopups.h"

#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::shell {

void RewardPopups::ShowPopupCraftReward(const std::shared_ptr<data::ItemModel>& item) {
  if (GamePopupController* host = GamePopupController::GetInstance()) host->ShowPopupCraftReward(item);
}

void RewardPopups::ShowPopupAlliesReward(const std::shared_ptr<data::CharacterModel>& ally) {
  if (GamePopupController* host = GamePopupController::GetInstance()) host->ShowPopupAlliesReward(ally);
}

void RewardPopups::OpenLootBox(const std::shared_ptr<shop::TreaSureModel>& box, int count) {
  MainController::GetInstance()->OpenLootBox(box, count);
}

void RewardPopups::ShowPopupItemDetail(const data::BonusItems& entry) {
  MainController::GetInstance()->ShowPopupItemDetail(entry);
}

void RewardPopups::ShowPopupAddMoney(int64_t coins, int64_t gems) {
  MainController::GetInstance()->ShowPopupAddMoney(coins, gems, 0, 0, "");
}

RewardPopups& RewardPopups::Get() {
  // Created on the first call and kept until the program ends.
  static RewardPopups popups;
  return popups;
}

}  // namespace game::shell
