/*
 * Drives the castle tab: loads the castle, fills its labels and buys its next level. Start takes
 * the definition and the saved row from CastleManager, and LoadCastleInfo then turns them into
 * text, prices and skill tints. Both upgrade entry points check their own conditions and pass on
 * to RaiseLevel, which changes the two shared objects, redraws through LoadCastleInfo and saves.
 * Levels count from 1 while the step list counts from 0, so the current level's step is at level -
 * 1 and the next one at level. The skill bubble runs apart from this, on a tween and one
 * restartable timer.
 */
#include "game/management/castle/CastleController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CastleModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/CastleManager.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"

namespace game::management {
namespace {

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// A price label's group is its parent.
void SetGroupShown(const engine::ObjectRef<engine::ui::Text>& label, bool shown) {
  if (!label) return;
  if (engine::Transform* group = label->transform()->parent()) group->gameObject()->SetActive(shown);
}

std::string Gain(float value) { return "+" + services::MPHelper::FormatGameMoney(value); }

// Dereferences playerData and its row unchecked, so both must be loaded before an upgrade is asked
// for.
data::PlayerDataModel& Player() { return *data::GameDataManager::GetInstance()->playerData->_playerdata; }

// One skill's unlock level, its label below and from that level, and the language key of the
// bubble text.
struct CastleSkill {
  int level;
  const char* lockedText;
  const char* unlockedText;
  const char* infoKey;
};
constexpr CastleSkill kShield{CastleController::kShieldLevel, "Castle lv 4", "Shield", "castle_skill_shield"};
constexpr CastleSkill kLavaTrap{CastleController::kLavaTrapLevel, "Castle lv 8", "Lava Trap",
                                "castle_skill_lava"};

void TintSkill(const engine::ObjectRef<engine::ui::Image>& icon,
               const engine::ObjectRef<engine::ui::Text>& label, const CastleSkill& skill, int level) {
  // The unlock level itself counts as unlocked: the shield (level 4) is grey at castle level 3 and
  // white at 4, while the lava trap stays grey until 8.
  const bool locked = level < skill.level;
  if (icon) icon->color = locked ? engine::Color::Gray() : engine::Color::White();
  SetText(label, locked ? skill.lockedText : skill.unlockedText);
}

}  // namespace

void CastleController::Start() {
  CastleManager* castle = CastleManager::GetInstance();
  try {
    castle->GetCastleData();
  } catch (const std::exception& error) {
    // The screen stays as built; the next start-up tries again.
    engine::Log::Error(std::string("CastleController: the castle could not be loaded: ") + error.what());
    return;
  }
  // These are shared pointers to the manager's own objects, so a level raised here is seen by the
  // manager too. After a failed load they stay unset, and the other methods test them before use.
  curCastleModel = castle->curCastleModel;
  curCastleDBModel = castle->curCastleDBModel;
  LoadCastleInfo();
}

void CastleController::OnEnable() { LoadLanguage(); }

void CastleController::OnDisable() {
  // Stopping the timer keeps a countdown begun before the tab closed from hiding a bubble opened
  // after it returns.
  StopRoutine(_hideSkill);
  SetShown(infoSkillObj, false);
}

int CastleController::StepCount() const {
  if (!curCastleModel || !curCastleModel->listLevelUp) return 0;
  return static_cast<int>(curCastleModel->listLevelUp->size());
}

const data::CastleLevelupModel* CastleController::Step(int index) const {
  // An index outside the list gives null instead of a read past the end. Callers rely on this to
  // detect the highest level: with 10 steps, Step(10) is null at level 10.
  if (index < 0 || index >= StepCount()) return nullptr;
  return &(*curCastleModel->listLevelUp)[static_cast<size_t>(index)];
}

void CastleController::LoadCastleInfo() {
  if (!curCastleModel || !curCastleDBModel) return;
  const int steps = StepCount();
  // std::clamp needs a lower bound no greater than the upper, so a castle without steps skips
  // this. With 10 steps, a stored level of 12 becomes 10 and a stored 0 becomes 1.
  if (steps > 0) {
    // A row edited or saved by an older table may name a level the castle no longer has; every step
    // read below is one the castle has, and the level held in memory says which.
    const int level = std::clamp(curCastleDBModel->level, 1, steps);
    // Both objects get the same level, which RaiseLevel depends on when it increments one and
    // copies it to the other. Nothing is saved here.
    curCastleDBModel->level = level;
    curCastleModel->level = level;
  }
  const int level = curCastleDBModel->level;
  SetText(lblCastleName, curCastleModel->name);
  SetText(lblCastleLevel, std::to_string(level));

  if (const data::CastleLevelupModel* current = Step(level - 1)) {
    SetText(lblHP, services::MPHelper::FormatFloat(current->blood));
    SetText(lblArmor, services::MPHelper::FormatFloat(current->armor));
    SetText(lblRegain, services::MPHelper::FormatFloat(current->regain));
    SetText(lblInfo, current->description);
  }
  // The panel is held as a plain component, so its line-up interface is found at run time. An
  // unset panel or one without that interface gives null and is skipped.
  if (auto* lineUp = dynamic_cast<CastleLineUpView*>(castleSlotUI.Get())) lineUp->LoadHeroSlotOnCastle();

  const data::CastleLevelupModel* current = Step(level - 1);
  // A next step implies a current one: the list is not empty, so level was clamped to at least 1
  // and Step(level - 1) exists. That is why current is read below without a test.
  if (const data::CastleLevelupModel* next = Step(level)) {
    SetText(lblUpgradeGem, services::MPHelper::FormatMoney(next->gemUpgrade));
    SetText(lblUpgradeCoin, services::MPHelper::FormatGameMoney(next->coinUpgrade));
    SetShown(upgradeInfoObj, true);
    SetText(lblUpgradeHP, Gain(next->blood - current->blood));
    SetText(lblUpgradeArmor, Gain(next->armor - current->armor));
    SetText(lblUpgradeRegain, Gain(next->regain - current->regain));
    // A currency the step does not charge hides its whole group: 0 gems and 500 coins leave only
    // the coin price visible.
    SetGroupShown(lblUpgradeGem, next->gemUpgrade > 0);
    SetGroupShown(lblUpgradeCoin, next->coinUpgrade > 0);
  } else if (steps == 0) {
    // Nothing to buy: no prices, no gains.
    SetGroupShown(lblUpgradeGem, false);
    SetGroupShown(lblUpgradeCoin, false);
    SetShown(upgradeInfoObj, false);
  } else {
    SetText(lblUpgradeGem, kMaxLevelText);
    SetText(lblUpgradeCoin, kMaxLevelText);
    SetShown(upgradeInfoObj, false);
  }
  CheckSkillCastle();
}

void CastleController::LoadLanguage() {
  const std::pair<const engine::ObjectRef<engine::ui::Text>*, const char*> captions[] = {
      {&langCastleHP, "castle_hp"},
      {&langArmor, "armor"},
      {&langRegen, "regen"},
      {&langLvUp, "lvUp"},
      {&langUpgrade, "upgrade"}};
  for (const auto& [label, key] : captions) SetText(*label, Localized(key));
}

void CastleController::CheckSkillCastle() {
  if (!curCastleDBModel) return;
  TintSkill(imgSkillShield, lbbShield, kShield, curCastleDBModel->level);
  TintSkill(imgSkillLarva, lblLarvaTrap, kLavaTrap, curCastleDBModel->level);
}

void CastleController::ShowSkillShieldData() { ShowSkillBubble(skillPos1, kShield.infoKey); }

void CastleController::ShowSkillLarvarTrapData() { ShowSkillBubble(skillPos2, kLavaTrap.infoKey); }

void CastleController::ShowSkillBubble(const engine::ObjectRef<engine::GameObject>& anchor,
                                       const char* textKey) {
  if (infoSkillObj) {
    infoSkillObj->SetActive(true);
    engine::Transform* bubble = infoSkillObj->transform();
    // Ends a move still running from an earlier tap, so two tweens don't pull the bubble to
    // different anchors.
    engine::Tween::Kill(bubble);
    if (anchor) engine::Tween::DOLocalMove(bubble, anchor->transform()->localPosition(), kBubbleMoveSeconds);
  }
  SetText(lblSkillDetail, Localized(textKey));
  // One timer at a time: taps at 0 s and 3 s hide the bubble at 7 s, because the first countdown
  // is dropped.
  StopRoutine(_hideSkill);
  _hideSkill = StartRoutine(HideSkill());
}

engine::Routine CastleController::HideSkill() {
  co_await engine::Wait(kBubbleSeconds);
  SetShown(infoSkillObj, false);
}

void CastleController::SelectHero(const std::shared_ptr<data::CharacterModel>& hero, engine::GameObject*) {
  if (!hero || hero->isSupport) return;
  if (heroUISelect) heroUISelect->SetHeroData(hero);
}

void CastleController::UpgradeCastle() {
  const data::PlayerDataModel& player = Player();
  // Both parts must hold: zone 1 stage 4 gets the alert, while zone 1 stage 5 and zone 2 stage 1
  // pass.
  if (player.zoneID == kLockedZone && player.stageID <= kLastLockedStage) {
    shell::MainController::GetInstance()->ShowAlert("",
                                                    Localized("alert_unlock") + std::to_string(kUnlockStage));
    return;
  }
  if (!curCastleDBModel || !curCastleModel) return;
  const data::CastleLevelupModel* next = Step(curCastleDBModel->level);
  if (!next) return;
  // Tested ahead of the prices, so the step from level 1 goes through whatever the player owns.
  if (curCastleDBModel->level == 1) {
    RaiseLevel(true);
    return;
  }
  shell::MainController* app = shell::MainController::GetInstance();
  // Owning exactly the price is enough. Both currencies are tested before anything changes, since
  // RaiseLevel deducts without checking.
  if (player.diamond < next->gemUpgrade) return app->ShowAlertNoGem("", "Not enough gem to upgrade");
  if (player.money < next->coinUpgrade) return app->ShowAlertNoCoins("", "Not enough coin to upgrade");
  RaiseLevel(false);
}

void CastleController::UpgradeCastleTutorial() {
  // A second call does nothing, as the castle is then at level 2. Step(1) is null when the castle
  // has a single level.
  if (!curCastleDBModel || !curCastleModel || curCastleDBModel->level != 1 || !Step(1)) return;
  // Free as the first step is, but without its ally: the lesson places allies of its own.
  RaiseLevel(false);
}

// The caller must have made sure that a next step exists, because it is dereferenced here
// untested.
void CastleController::RaiseLevel(bool grantFirstAlly) {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  // This and the step below are read before the level goes up. Afterwards, a raise from level 1
  // would count as paid and Step would return the step after the one being bought.
  const bool paid = curCastleDBModel->level != 1;
  const data::CastleLevelupModel next = *Step(curCastleDBModel->level);
  {
    // The new level, what paid for it and the ally it brings reach the file in one commit.
    data::PlayerManager::SaveBatch batch(*manager);
    if (paid) {
      data::PlayerDataModel& player = Player();
      player.DecreaseMoney(next.coinUpgrade, data::CurrencyDestination::Castle);
      player.DecreaseDiamond(next.gemUpgrade, data::CurrencyDestination::Castle);
    }
    curCastleModel->level += 1;
    curCastleDBModel->level = curCastleModel->level;
    LoadCastleInfo();
    manager->SavePlayerData();
    // The ally comes only when the caller asks for it and the player's ally list is empty, so
    // owning one already means no grant.
    if (grantFirstAlly && data::GameDataManager::GetInstance()->playerData->listAllyHeroesDB.empty())
      data::GameItemManager::GetInstance()->GrantAlly(kFirstAllyID);
    if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
    manager->SaveCastle(curCastleDBModel);
  }
  // The batch has left its scope here, so the quest progress is recorded after the upgrade's own
  // commit.
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::LevelUpItem, kUpgradeSoundVolume);
  manager->SaveCurrentUpgradeQuest(campaign::UpgradeQuestTarget::Castle, 1);
}

}  // namespace game::management
