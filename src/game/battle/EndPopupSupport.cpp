/*
 * Fills the optional widgets of the end-of-battle popups and books the reward for a watched video.
 * The widget helpers accept empty references and then do nothing, so a popup may lack any of these
 * parts. ClaimDoubled ties them together: it shuts the caller's flag, disables the button, pays
 * through the player row, updates the label and saves last, so the save includes the payment.
 */
#include "game/battle/EndPopupSupport.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/PreferenceCounter.h"

namespace game::battle::endpopup {

std::string LangText(const char* key) { return services::Lang::getInstance()->getString(key); }

std::string PlayTimeText(float seconds) { return std::to_string(static_cast<int>(seconds)) + " s"; }

void ShowIf(const engine::ObjectRef<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

void SetPressable(const engine::ObjectRef<engine::GameObject>& button, bool pressable) {
  if (!button) return;
  if (auto* control = button->GetComponent<engine::ui::Button>()) control->interactable = pressable;
}

void ShowAmount(const engine::ObjectRef<management::ItemEndGameRewardUI>& cell, int amount) {
  if (!cell) return;
  const std::string text = services::MPHelper::FormatGameMoney(amount);
  // A cell may carry either kind of label or both, so each is tested separately.
  if (cell->lblNumb) cell->lblNumb->text = text;
  if (cell->lblNumbTMP) cell->lblNumbTMP->text = text;
}

void ShowCell(const engine::ObjectRef<management::ItemEndGameRewardUI>& cell, bool show) {
  if (cell) cell->gameObject()->SetActive(show);
}

data::PlayerDataModel* PlayerRow() {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  return manager ? manager->_playerdata.get() : nullptr;
}

void SavePlayerAndRefresh() {
  data::PlayerManager::GetInstance()->SavePlayerData();
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
}

void CountDoubledLoss() { services::IncrementPreference(services::PlayerPreferDefined::x2CoinsOnLose); }

void ClaimDoubled(bool& open, const engine::ObjectRef<engine::GameObject>& button,
                  const engine::ObjectRef<management::ItemEndGameRewardUI>& coins, int coinBonus) {
  if (!open) return;
  // Shut before anything is paid, so a repeated call stops at the test above and can't pay twice.
  open = false;
  SetPressable(button, false);
  services::MPHelper::DebugLog("The ad was successfully shown.");
  CountDoubledLoss();
  if (data::PlayerDataModel* player = PlayerRow())
    player->IncreaseMoney(coinBonus, data::CurrencyDestination::UpgradingHero);
  // Only one more bonus is paid here, but the label shows both: a bonus of 50 adds 50 and shows
  // 100.
  ShowAmount(coins, 2 * coinBonus);
  SavePlayerAndRefresh();
}

}  // namespace game::battle::endpopup
