#include "game/shell/home/FightTabController.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PackSaleOffDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/BonusStarUI.h"
#include "game/live/BossSceneScreens.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"
#include "game/shell/home/GameTabbar.h"
#include "game/shell/home/HomeController.h"
#include "game/shop/SaleOffManager.h"
#include "platform/Analytics.h"

namespace game::shell {

namespace {

// Tutorial steps: the quest button comes after step 2, its hint at step 3, the shop shortcuts once
// the tutorial is over (after step 8).
constexpr int kQuestButtonAfterStep = 2;
constexpr int kQuestHintStep = 3;
constexpr int kTutorialDoneAfterStep = 8;
// Once every chest of the star milestones is opened the chest's button goes, as the chest itself
// hides then.
constexpr int kStarChestFull = live::BonusStarUI::kChests;

void ShowIf(const engine::ObjectRef<engine::GameObject>& object, bool show) {
  if (engine::GameObject* target = object.Get()) target->SetActive(show);
}

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const services::Lang& lang, const char* key) {
  if (engine::ui::Text* text = label.Get()) text->text = lang.getString(key);
}

// The day's sale-off pack is offered while it is not finished, to players who have not paid yet, or
// to everyone while the paying players' switch is on.
bool SaleOffShown() {
  const shop::SaleOffManager* manager = shop::SaleOffManager::GetInstance();
  const data::PackSaleOffDBModel* row = manager->curSaleOffDBModel.get();
  if (!row || row->finish != 0) return false;
  return engine::PlayerPrefs::GetFloat(services::PlayerPreferDefined::totalMoneyBuy) <= 0.0f ||
         manager->spendUserSaleOff;
}

}  // namespace

void FightTabController::OnEnable() {
  const data::PlayerDataModel* player = data::PlayerManager::GetInstance()->_playerdata.get();
  // A player with no row yet is at the first tutorial step.
  const int step = player ? player->Tutorial : 0;
  const online::RemoteSettingSaveGame* remote = online::RemoteSettingSaveGame::GetInstance();

  ShowIf(btnQuest, step > kQuestButtonAfterStep);
  if (step == kQuestHintStep &&
      engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::ReadyTutorial) == 1 && tutorialQuest)
    StartRoutine(ShowAfter(tutorialQuest, kQuestHintDelay));

  if (step > kTutorialDoneAfterStep) {
    ShowIf(startPack, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::BuyStarterPack) == 0);
    ShowIf(bonusPack, true);
    ShowIf(luckySpin, true);
    ShowIf(starBonus, true);
    ShowIf(heroPack, true);
    ShowIf(btnEvent, remote->showEvent);
    ShowIf(btnBossHunter, remote->bossHunterEnable);
    if (player && player->starBonus >= kStarChestFull) ShowIf(starBonus, false);
    ShowIf(SaleOff, SaleOffShown());
    if (HomeController* home = HomeController::GetInstance())
      home->ShowNotifiLuckySpin(engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::FreeSpin) > 0);
  } else {
    for (const auto* button :
         {&startPack, &bonusPack, &luckySpin, &starBonus, &heroPack, &SaleOff, &btnEvent, &btnBossHunter})
      ShowIf(*button, false);
  }

  if (buttonObj && !buttonObj->activeSelf()) StartRoutine(ShowAfter(buttonObj, kLateButtonsDelay));
  ShowIf(btnTopuser, remote->showTopUser);
  LoadLanguage();
}

void FightTabController::LoadLanguage() {
  const services::Lang& lang = *services::Lang::getInstance();
  SetText(langAlliesPack, lang, "allies_pack");
  SetText(langBonusPack, lang, "bonus_pack");
  SetText(langBossHunter, lang, "boss_hunter");
  SetText(langDailyQuest, lang, "daily_quest");
  SetText(langLuckySpin, lang, "lucky_spin");
  SetText(langStarterPAck, lang, "starter_pack");
  SetText(langSettings, lang, "settings");
  SetText(langDailyGift, lang, "daily_gift");
  SetText(langQuest, lang, "quest");
  if (GameTabbar* bar = bottomTabBar.Get()) bar->LoadLanguage();
}

void FightTabController::LuckySpinAction() {
  MainController::GetInstance()->ShowPopupLuckySpin();
  platform::Analytics::Get().LogEvent("press_lucky_spin", {});
}

void FightTabController::BossHunterAction() {
  MainController::GetInstance()->goToScecen(live::BossSceneScreens::kSceneName);
}

engine::Routine FightTabController::ShowAfter(engine::ObjectRef<engine::GameObject> target, float delay) {
  co_await engine::Wait(delay);
  ShowIf(target, true);
}

}  // namespace game::shell
