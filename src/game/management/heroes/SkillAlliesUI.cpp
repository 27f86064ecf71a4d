#include "game/management/heroes/SkillAlliesUI.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"

namespace game::management {

namespace {

std::string LangText(const std::string& key) { return services::Lang::getInstance()->getString(key); }

/// The player's rows of every owned copy of the ally kind `charID`.
std::vector<std::shared_ptr<data::AllyHeroesDBModel>> OwnedRowsOf(int charID) {
  std::vector<std::shared_ptr<data::AllyHeroesDBModel>> rows;
  for (const auto& [index, row] : data::GameDataManager::GetInstance()->playerData->listAllyHeroesDB) {
    if (row && row->charID == charID) rows.push_back(row);
  }
  return rows;
}

}  // namespace

void SkillAlliesUI::SetSkillDetail(const std::shared_ptr<data::CharacterModel>& ally) {
  curHero = ally;
  if (!ally || ally->skillList->empty() || !ally->skillList->front()) return;
  curSkill = ally->skillList->front();
  data::SkillModel& skill = *curSkill;
  if (skill.level < 1) skill.level = 1;

  // The ally's panel asks only for the evolution step; the hero screens ask for the level too.
  if (lockObj) {
    const bool locked = ally->evolutionLevel < skill.characterEvolution;
    lockObj->SetActive(locked);
    if (lblRequest) {
      lblRequest->text = locked ? services::MPHelper::FormatArgs(LangText("allies_skill_alert"),
                                                                 {std::to_string(skill.characterEvolution)})
                                : "";
    }
  }
  const std::string id = "allies_" + std::to_string(ally->charID);
  if (lblName) lblName->text = LangText(id + "_skill");
  if (lblDes) lblDes->text = LangText(id + "_skill_des");
  if (lblLevel) lblLevel->text = "lv " + std::to_string(skill.level);
  if (imgSkill && !skill.spritePath.empty()) {
    if (std::optional<engine::Sprite> picture = services::MPHelper::LoadSkillImage(skill.spritePath)) {
      imgSkill->sprite = std::move(picture);
    }
  }
}

void SkillAlliesUI::UpgradeSkill() {
  if (!curSkill || !curHero) return;
  data::SkillModel& skill = *curSkill;
  if (skill.level < 1) skill.level = 1;
  // A locked skill, a skill at its cap and a kind nobody owns have nothing to pay for.
  if (curHero->evolutionLevel < skill.characterEvolution || skill.level >= skill.maxLevel) return;
  const std::vector<std::shared_ptr<data::AllyHeroesDBModel>> rows = OwnedRowsOf(curHero->charID);
  if (rows.empty()) return;

  data::PlayerDataModel& player = *data::GameDataManager::GetInstance()->playerData->_playerdata;
  const int32_t coins = skill.goldUpgrade * skill.level;
  const int32_t gems = skill.gemUpgrade * skill.level;
  if (player.money < coins) {
    shell::MainController::GetInstance()->ShowAlertNoCoins("", "");
    return;
  }
  if (player.diamond < gems) {
    shell::MainController::GetInstance()->ShowAlertNoGem("", "");
    return;
  }

  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  {
    // The charge and the new level reach the database together or not at all.
    data::PlayerManager::SaveBatch batch(*manager);
    player.DecreaseMoney(coins, data::CurrencyDestination::UpgradingAlly);
    player.DecreaseDiamond(gems, data::CurrencyDestination::UpgradingAlly);
    skill.level += 1;
    manager->SavePlayerData();
    // Every copy of the kind shows this one skill record, so every copy's row keeps its level.
    for (const std::shared_ptr<data::AllyHeroesDBModel>& row : rows) {
      row->skillLevel = std::to_string(skill.level);
      manager->SaveAllyHeroes(row);
    }
  }
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  SetSkillDetail(curHero);
}

}  // namespace game::management
