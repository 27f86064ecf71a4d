#pragma once

#include <string>

#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}

namespace game::management {
class ItemEndGameRewardUI;
}

namespace game::data {
struct PlayerDataModel;
}

namespace game::battle::endpopup {

/// The parts the battle's end popups (the win and the two losses) fill the same way.

/// The text of `key` in the current language.
std::string LangText(const char* key);
/// The seconds played, truncated to whole seconds, followed by " s".
std::string PlayTimeText(float seconds);
/// Shows or hides an optional object.
void ShowIf(const engine::ObjectRef<engine::GameObject>& object, bool show);
/// Makes the button on `button` pressable or not (it stays as visible as it is).
void SetPressable(const engine::ObjectRef<engine::GameObject>& button, bool pressable);
/// Writes `amount` in game-money format on both count labels of the cell.
void ShowAmount(const engine::ObjectRef<management::ItemEndGameRewardUI>& cell, int amount);
/// Shows or hides a reward cell.
void ShowCell(const engine::ObjectRef<management::ItemEndGameRewardUI>& cell, bool show);
/// The player row of the run, or null before the player's data is loaded.
data::PlayerDataModel* PlayerRow();
/// Saves the player row and refreshes the scene's currency bar when there is one.
void SavePlayerAndRefresh();
/// One more loss reward doubled by video, saved at once.
void CountDoubledLoss();
/// The video's reward of a loss popup, paid once: while `open`, closes it, makes the button unpressable,
/// counts the doubled loss, pays `coinBonus` again, shows twice it and saves; nothing once closed.
void ClaimDoubled(bool& open, const engine::ObjectRef<engine::GameObject>& button,
                  const engine::ObjectRef<management::ItemEndGameRewardUI>& coins, int coinBonus);

}  // namespace game::battle::endpopup
