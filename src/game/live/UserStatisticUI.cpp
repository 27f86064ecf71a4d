/*
 * Fills the statistics panel whenever it is enabled: first the captions from the language service,
 * then the values from the player row, the star total, the game statistics and the hero lists.
 * Nothing is cached in the panel, so figures that change while it is open appear at its next
 * showing.
 */
#include "game/live/UserStatisticUI.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/records/LevelModel.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/TextCase.h"

namespace game::live {
namespace {

void Put(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* shown = label.Get()) shown->text = text;
}

void PutKey(const engine::ObjectRef<engine::ui::Text>& label, const char* key, bool upperCase = false) {
  // The text is looked up only when there is a label to receive it.
  if (engine::ui::Text* shown = label.Get()) {
    const std::string text = services::Lang::getInstance()->getString(key);
    shown->text = upperCase ? services::UpperCase(text) : text;
  }
}

}  // namespace

void UserStatisticUI::OnEnable() {
  Localize();
  FillValues();
}

void UserStatisticUI::Localize() {
  PutKey(langProfile, "profile", true);
  PutKey(langWarning, "account_warning");
  PutKey(langStatics, "statistics", true);
  PutKey(langLevelPass, "level_pass");
  PutKey(langStarCollect, "star_collect");
  PutKey(langEnemyKill, "enemy_kill");
  PutKey(langBossKill, "boss_kill");
  PutKey(langCombatPower, "combat_power");
  PutKey(langHeroesCollect, "hero_collect");
}

void UserStatisticUI::FillValues() {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  const data::PlayerDataModel* player = players->_playerdata.get();
  // The captions are already worded by now; the value labels simply keep their earlier text.
  if (!player) {
    engine::Log::Error("UserStatisticUI: no player row; the statistics are not filled");
    return;
  }
  const int level = data::LevelNumber(player->zoneID, player->stageID);
  // A level number of 37 is shown as "37/ 100".
  Put(lblLevelPass, std::to_string(level) + "/ " + std::to_string(kLevels));
  Put(lblStar, std::to_string(data::GameStageManager::GetInstance()->GetTotalStar()));
  // Loaded on first use and kept in the player manager, so later showings reuse the same row.
  if (!players->_gameStatsDBModel) players->_gameStatsDBModel = players->GetGameStatsDBModel();
  const data::GameStatsDBModel& stats = *players->_gameStatsDBModel;
  Put(lblEnemyKill, services::MPHelper::FormatGameMoney(stats.enemyKill));
  Put(lblBossKill, services::MPHelper::FormatGameMoney(stats.bossKill));
  Put(lblCP, stats.totalCP);
  // Main heroes and allies are counted together: 2 and 5 give "7".
  Put(lblHeroCollect, std::to_string(players->listMainHeroes.size() + players->listAlliesHeroes.size()));
}

}  // namespace game::live
