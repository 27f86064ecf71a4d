/*
 * Fills the lobby's info panel from one shared boss record and decides whether its play button can
 * be pressed. Both public entries end in Show, which looks up the player's record and unlock state
 * anew, writes the labels and then sets the button. The panel may change the record's curLevel, so
 * a caller that shows the level elsewhere has to read it after the panel has run.
 */
#include "game/live/BossInfoUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossHunterManager.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"

namespace game::live {
namespace {

void SetMoney(const engine::ObjectRef<engine::ui::Text>& label, double amount) {
  if (engine::ui::Text* text = label.Get()) text->text = services::MPHelper::FormatGameMoney(amount);
}

}  // namespace

void BossInfoUI::SetBossHunterData(const std::shared_ptr<data::BossHunterModel>& model) {
  curBoss = model;
  Show(true);
}

void BossInfoUI::ReloadData() {
  if (curBoss) curBoss->curLevel = std::clamp(curBoss->curLevel, 1, kMaxLevel);
  Show(false);
}

void BossInfoUI::Show(bool keepBelowLevelCount) {
  if (!curBoss) return;
  BossHunterManager* manager = BossHunterManager::GetInstance();
  _bossDetailModel = manager->GetBossDetailWithID(curBoss->bossID);
  _bossDBModel = manager->GetBossHunterDBModel(curBoss->bossID, curBoss->curLevel);
  if (lblWinLose)
    lblWinLose->text =
        "Win : " + std::to_string(_bossDBModel->win) + "  -  Lose: " + std::to_string(_bossDBModel->lose);

  const int levels = static_cast<int>(curBoss->listBossModel.size());
  // With 9 levels, a curLevel of 9 that comes in is kept as 8. ReloadData passes false, so
  // stepping to level 9 with the selector still shows it.
  if (keepBelowLevelCount && curBoss->curLevel >= levels) curBoss->curLevel = levels - 1;
  const int index = curBoss->curLevel - 1;
  // A level outside the list leaves the labels and skill slots as they were, while the button
  // below is still decided.
  if (index >= 0 && index < levels) {
    const data::BossModel& level = curBoss->listBossModel[static_cast<size_t>(index)];
    if (lblName) lblName->text = curBoss->bossName;
    SetMoney(lblHp, level.blood);
    SetMoney(lblDMG, level.damage);
    SetMoney(lblArmor, level.armor);
    for (size_t i = 0; i < listSkill.size(); ++i)
      if (engine::GameObject* slot = listSkill[i].Get())
        slot->SetActive(static_cast<int>(i) < level.numbSkill);
    SetMoney(lblCoinsBonus, level.coinRefund);
    SetMoney(lblGemBonus, level.gemRefund);
  }

  const data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
  // Each zone counts for ten levels: stage 4 of zone 3 gives 4 + 30 - 10 = 24.
  const int playerLevel = player.stageID + 10 * player.zoneID - 10;
  engine::ui::Button* play = btnPlay.Get();
  if (!curBoss->unlock) {
    if (play) play->interactable = false;
    SetRequest(kComingSoon);
  } else if (playerLevel < curBoss->levelRequest) {
    if (play) play->interactable = false;
    SetRequest(services::MPHelper::FormatArgs(services::Lang::getInstance()->getString("level_unlock"),
                                              {std::to_string(curBoss->levelRequest)}));
  } else {
    // A level can be viewed before it is open: with 3 stars, level 3 can be played and level 4
    // cannot. A missing detail record also keeps the button off.
    if (play) play->interactable = _bossDetailModel && _bossDetailModel->star >= curBoss->curLevel;
    if (engine::GameObject* request = requestLevel.Get()) request->SetActive(false);
  }
}

void BossInfoUI::SetRequest(const std::string& text) {
  engine::GameObject* request = requestLevel.Get();
  if (!request) return;
  request->SetActive(true);
  if (engine::Transform* child = request->transform()->Find("Text"))
    if (auto* label = child->gameObject()->GetComponent<engine::ui::Text>()) label->text = text;
}

}  // namespace game::live
