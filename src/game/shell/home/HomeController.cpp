#include "game/shell/home/HomeController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campaign/quests/QuestPanel.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/TimeText.h"
#include "game/data/records/LevelModel.h"
#include "game/management/CastleManager.h"
#include "game/management/CraftManager.h"
#include "game/online/CacheSaveDataFirebase.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/MPHelper.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/GameUIManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/NotAvailableYet.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/TabShopController.h"
#include "platform/Analytics.h"

namespace game::shell {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;
using HomeTab = HomeController::HomeTab;
using Tabbar = GameTabbar::Tabbar;

// Seconds of the arrival's first wait, of the delayed popups, of each half of the panel fade and of
// each look for the scene popup host.
constexpr float kArrivalDelay = 1.0f;
constexpr float kPopupDelay = 0.25f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kHostPollSeconds = 0.1f;

// Tutorial steps: the home tutorial step shown even without "ReadyTutorial", and the last step of the
// tutorial (the badges and the last tab wait for the one after it).
constexpr int kHomeTutorialStep = 5;
constexpr int kLastTutorialStep = 8;
// VIP levels above this one count as VIP.
constexpr int kVipAbove = 1;
// The daily events open from this player level on.
constexpr int kEventLevel = 10;
// The rate request needs this zone and this many login days.
constexpr int kRateZone = 2;
constexpr int kRateLoginDays = 3;
// Arrival draws are whole numbers from 1 to 9; the rate request gives way to an offer on this one.
constexpr int kDrawLow = 1;
constexpr int kDrawHigh = 9;
constexpr int kOfferDraw = 5;

constexpr const char* kPushCurrencyKeys[] = {PlayerPreferDefined::GemsBonusFromPushMsg,
                                             PlayerPreferDefined::CoinBonusFromPushMsg,
                                             PlayerPreferDefined::StaminasBonusFromPushMsg};

/// The controller that registered last. A handle, so it reads as absent once its scene is gone.
using Holder = services::ComponentHolder<HomeController>;

/// The panel each tab of the bar shows; none for a value that is no tab.
std::optional<HomeTab> PanelOf(Tabbar tab) {
  switch (tab) {
    case Tabbar::Shop:
      return HomeTab::Shop;
    case Tabbar::Craft:
      return HomeTab::Craft;
    case Tabbar::Fight:
      return HomeTab::Fight;
    case Tabbar::Heroes:
      return HomeTab::Heroes;
    case Tabbar::Upgrade:
      return HomeTab::Upgrade;
  }
  return std::nullopt;
}

bool IsTab(int index) {
  return index >= static_cast<int>(Tabbar::Shop) && index <= static_cast<int>(Tabbar::Upgrade);
}

data::PlayerDataModel& Player() { return *data::GameDataManager::GetInstance()->playerData->_playerdata; }

int Draw() { return engine::Random::Range(kDrawLow, kDrawHigh + 1); }

void Send(const std::string& event, std::vector<platform::AnalyticsParameter> parameters = {}) {
  platform::Analytics::Get().LogEvent(event, parameters);
}

/// A push reward still waiting to be paid. A negative amount is no reward: it is cleared, so no claim
/// ever pays it.
int PendingPush(const char* key) {
  const int value = PlayerPrefs::GetInt(key);
  if (value < 0) {
    engine::Log::Error(std::string("Push reward \"") + key + "\" holds " + std::to_string(value) +
                       "; cleared");
    PlayerPrefs::SetInt(key, 0);
    PlayerPrefs::Save();
    return 0;
  }
  return value;
}

/// True when any of the three currency rewards of a push message waits, each on its own.
bool PushCurrencyPending() {
  bool pending = false;
  for (const char* key : kPushCurrencyKeys) pending = PendingPush(key) > 0 || pending;
  return pending;
}

/// True when the database holds the ally copy `index` of ally `charID`.
bool AllyRowStored(int index, int charID) {
  return data::AllyHeroesDBModel::IsStored(*data::PlayerManager::GetInstance()->ds, index, charID);
}

void ClearAllyGrant() {
  PlayerPrefs::SetInt(PlayerPreferDefined::UnlockHeroFromPushMsg, 0);
  PlayerPrefs::DeleteKey(PlayerPreferDefined::UnlockHeroFromPushMsgRow);
  PlayerPrefs::Save();
}

/// Shows or hides an optional badge and, when it has a label, writes `count` into it.
void ShowBadge(const engine::ObjectRef<engine::GameObject>& badge, bool show, std::optional<int> count = {}) {
  engine::GameObject* object = badge.Get();
  if (!object) return;
  object->SetActive(show);
  if (!count) return;
  if (auto* label = object->GetComponentInChildren<engine::ui::Text>(true))
    label->text = std::to_string(*count);
}

}  // namespace

HomeController* HomeController::GetInstance() { return Holder::Get(); }

void HomeController::Awake() {
  Holder::Held() = this;
  data::ScreenRefresh::checkNotifiCraftItem = [self = engine::ObjectRef<HomeController>(this)] {
    if (self) self->CheckNotifiCraftITem();
  };
  HighFrameRate = PlayerPrefs::GetInt(PlayerPreferDefined::HIGH_FRAME_RATE, 1) == 1;
  engine::Time::SetTargetFrameRate(HighFrameRate ? 60 : 30);
}

void HomeController::Start() {
  BaseGameController::Start();
  // The hosted database mirror's uploads begun offline go again, while its remote switch is on.
  if (online::RemoteSettingSaveGame::GetInstance()->SaveGame)
    online::CacheSaveDataFirebase::Instance()->PushToServel();
  management::CastleManager::GetInstance()->GetCastleData();
  services::SoundManager::GetInstance()->PlayBackgroundMusicOutGame();
  GameUIManager::GetInstance()->inGamePlay = false;
  if (PlayerPrefs::GetInt(PlayerPreferDefined::FirstPlay) == 0)
    data::GameStageManager::GetInstance()->curZonePlay = Player().zoneID;
  StartRoutine(LoadDataOnStart());
  StartRoutine(CheckPushData());
  management::CraftManager::GetInstance()->CheckCanCraftItem();
}

void HomeController::OnDisable() {
  // "New" marks last only while the player stays on the home screen. The hub is not built for this.
  if (data::GameDataManager* hub = data::GameDataManager::instance.get()) {
    hub->listNewItemID.clear();
    hub->listNewAlliesID.clear();
    hub->listNewRecipeID.clear();
  }
}

void HomeController::OnDestroy() {
  OnDisable();
  // A newer home controller keeps its own hook.
  if (Holder::Get() == this) data::ScreenRefresh::checkNotifiCraftItem = {};
}

// ---- Panels ----

void HomeController::ShowTab(int index) {
  if (!IsTab(index)) {
    engine::Log::Error("HomeController::ShowTab: no tab " + std::to_string(index));
    return;
  }
  const auto tab = static_cast<Tabbar>(index);
  ShowPanel(*PanelOf(tab));
  data::GameDataManager::GetInstance()->lastTabSelect = tab;
}

void HomeController::ShowTab(GameTabbar::Tabbar tab, bool updateTabbar) {
  if (std::optional<HomeTab> panel = PanelOf(tab)) ShowPanel(*panel);
  if (updateTabbar && _tabbar) _tabbar->ChangeTab(tab);
}

void HomeController::ShowPanel(HomeTab tab) {
  if (curHomeTab == tab) return;
  curHomeTab = tab;
  ShowTab(tab);
}

void HomeController::ShowTab(HomeTab tab) {
  HideAllTabs();
  engine::GameObject* cover = imgBg ? imgBg->gameObject() : nullptr;
  if (cover) cover->SetActive(true);
  services::SoundManager::GetInstance()->PlayButtonClick();

  engine::GameObject* target = nullptr;
  switch (tab) {
    case HomeTab::Heroes:
      target = heroesTab.Get();
      break;
    case HomeTab::Craft:
      target = craftTab.Get();
      break;
    case HomeTab::Fight:
      target = fightTab.Get();
      break;
    case HomeTab::Shop:
      target = shopTab.Get();
      break;
    case HomeTab::Upgrade:
      target = upgradeTab.Get();
      break;
    default:
      break;
  }
  if (target && target != curTab.Get()) {
    // On and off at once: the panel's own on-show code runs before the fade brings it in.
    target->SetActive(true);
    target->SetActive(false);
  }
  if (!target && !(tab >= HomeTab::Heroes && tab <= HomeTab::Upgrade)) target = fightTab.Get();

  // A panel asked for during a fade takes over from the one being faded in.
  fade_.Kill();
  auto* group = cover ? cover->GetComponent<engine::ui::CanvasGroup>() : nullptr;
  if (!group) {
    // A cover without a canvas group cannot fade: the panels change at once.
    SwapPanels(target);
    if (cover) cover->SetActive(false);
    return;
  }
  const engine::ObjectRef<HomeController> self(this);
  const engine::ObjectRef<engine::GameObject> targetRef(target);
  fade_ = engine::Tween::DOFade(group, 1.0f, kFadeSeconds).OnComplete([self, targetRef, group] {
    if (!self) return;
    self->SwapPanels(targetRef.Get());
    self->fade_ = engine::Tween::DOFade(group, 0.0f, kFadeSeconds).OnComplete([self] {
      if (self && self->imgBg) self->imgBg->gameObject()->SetActive(false);
    });
  });
}

void HomeController::SwapPanels(engine::GameObject* target) {
  if (!target) return;
  target->SetActive(true);
  if (engine::GameObject* previous = curTab.Get(); previous && previous != target) previous->SetActive(false);
  curTab = target;
}

void HomeController::SelectTabShop() { ShowPanel(HomeTab::Shop); }
void HomeController::SelectTabCraft() { ShowPanel(HomeTab::Craft); }
void HomeController::SelectTabFight() { ShowPanel(HomeTab::Fight); }
void HomeController::SelectTabHeroes() { ShowPanel(HomeTab::Heroes); }
void HomeController::SelectTabUpgrade() { ShowPanel(HomeTab::Upgrade); }

void HomeController::HideAllTabs() {
  for (auto* panel : {&heroesTab, &craftTab, &fightTab, &shopTab, &upgradeTab}) {
    if (*panel) (*panel)->SetActive(false);
  }
  if (curTab) curTab->SetActive(true);
}

void HomeController::ShowLastTab() {
  if (Player().Tutorial <= kLastTutorialStep) return;
  const Tabbar tab = data::GameDataManager::GetInstance()->lastTabSelect;
  if (!IsTab(static_cast<int>(tab))) return;
  ShowTab(tab, true);
}

void HomeController::ShowShopGemAction() {
  ShowTab(Tabbar::Shop, true);
  if (engine::GameObject* panel = shopTab.Get())
    if (auto* shop = panel->GetComponent<shop::TabShopController>()) shop->ScrollToGem();
}

// ---- Home buttons ----

void HomeController::ShowPopupVip() {
  if (Player().vipLevel > kVipAbove) {
    MainController::GetInstance()->ShowPopupDetailSubscribe();
    return;
  }
  Send("vip_pack_acvite");
  MainController::GetInstance()->ShowPopupSubscribe();
}

void HomeController::EventAction() {
  const data::PlayerDataModel& player = Player();
  const int level = data::LevelNumber(player.zoneID, player.stageID);
  if (level >= kEventLevel) {
    MainController::GetInstance()->ShowPopupEvent();
  } else {
    MainController::GetInstance()->ShowAlert("", "Feature unlock at level 10");
  }
}

void HomeController::ShowPopup7DayGift() { MainController::GetInstance()->ShowPopup7DayGift(); }

void HomeController::ShowPopupDailyGift() { StartRoutine(ShowDailyGift()); }

engine::Routine HomeController::ShowDailyGift() {
  co_await engine::Wait(kPopupDelay);
  if (GamePopupController* host = GamePopupController::GetInstance()) host->ShowPopupDailyGift();
}

engine::Routine HomeController::GreetWithDailyGift() {
  co_await engine::Wait(kPopupDelay);
  // The arrival's own greeting: a gift screen not built yet is not the player's question.
  OfferedByTheGame unasked;
  if (GamePopupController* host = GamePopupController::GetInstance()) host->ShowPopupDailyGift();
}

engine::Routine HomeController::ShowTutorial() {
  co_await engine::Wait(kPopupDelay);
  if (GamePopupController* host = GamePopupController::GetInstance()) host->ShowPopupTutorialEquipHero();
}

// ---- Badges ----

void HomeController::ShowNotifiVipUser(bool show) { ShowBadge(notifiVipUser, show); }

void HomeController::ShowNotifiLuckySpin(bool show) {
  ShowBadge(notifiFreeSpin, show, PlayerPrefs::GetInt(PlayerPreferDefined::FreeSpin));
}

void HomeController::CheckNotifiCraftITem() {
  const int craftable = management::CraftManager::GetInstance()->numbCanCraft;
  if (craftable > 0 && Player().Tutorial > kLastTutorialStep) {
    ShowBadge(notifiCraftItem, true, craftable);
  } else {
    ShowBadge(notifiCraftItem, false);
  }
}

// ---- Data reset ----

void HomeController::ResetData() {
  data::GameDataManager::GetInstance()->ResetData();
  GotoScene("Splash");
}

// ---- Arrival ----

void HomeController::ShowRedeliveredPurchases() {
  const std::vector<shop::IapPayout> paid = shop::IapGrantRouter::Get().TakeRedelivered();
  if (paid.empty()) return;
  std::string goods;
  for (const shop::IapPayout& payout : paid) {
    if (payout.gems > 0) goods += "\n+" + services::MPHelper::FormatGameMoney(payout.gems) + " Gem";
    if (payout.coins > 0) goods += "\n+" + services::MPHelper::FormatGameMoney(payout.coins) + " Coins";
  }
  MainController::GetInstance()->ShowAlert("Purchase", "Your purchase has been delivered:" + goods);
}

engine::Routine HomeController::LoadDataOnStart() {
  co_await engine::Wait(kArrivalDelay);

  ReportActiveDay();

  if (_btnQuest) {
    _btnQuest->onClick.AddListener([] {
      if (campaign::QuestPanel* window = campaign::QuestPanel::Instance()) window->Show();
    });
  }

  const data::PlayerDataModel& player = Player();
  if (notifiVipUser)
    ShowNotifiVipUser(PlayerPrefs::GetInt(PlayerPreferDefined::VipUserDailyGift) == 1 &&
                      player.vipLevel > kVipAbove);

  if (const int gems = PlayerPrefs::GetInt(PlayerPreferDefined::gemFixBugUpgrade); gems > 0) {
    PlayerPrefs::SetInt(PlayerPreferDefined::gemFixBugUpgrade, 0);
    PlayerPrefs::Save();
    MainController::GetInstance()->ShowAlert(
        "", "We had send back " + std::to_string(gems) +
                " Gem and bonus 200 Gem to you from bug upgrade hero. We are apologize and hope you continue "
                "support our game");
  }

  ShowRedeliveredPurchases();

  if (PendingPush(PlayerPreferDefined::UnlockHeroFromPushMsg) > 0) StartUnlockAllies();

  bool pushShown = false;
  if (PushCurrencyPending()) {
    OfferedByTheGame unasked;
    MainController::GetInstance()->ShowPopupNotificationMoneyPush();
    pushShown = true;
  }

  ResetDailyPlayOncePerDay();

  const int step = player.Tutorial;
  if (PlayerPrefs::GetInt(PlayerPreferDefined::ReadyTutorial) == 1) {
    if (step < 3 || step == 4 || step == 6 || step == 7) StartRoutine(ShowTutorial());
    co_return;
  }
  if (step == kHomeTutorialStep) {
    StartRoutine(ShowTutorial());
    co_return;
  }

  if (PlayerPrefs::GetInt(PlayerPreferDefined::DailyGiftLogin) == 1) {
    StartRoutine(GreetWithDailyGift());
  } else if (pushShown) {
    // The push rewards are this arrival's greeting.
  } else if (PlayerPrefs::GetInt(PlayerPreferDefined::NewUserPlay) == 1) {
    {
      OfferedByTheGame unasked;
      MainController::GetInstance()->ShowPopupBonusStartPack();
    }
    Send("starter_pack_first");
    PlayerPrefs::SetInt(PlayerPreferDefined::FirstPlay, 1);
    // The starter pack greets a new player once.
    PlayerPrefs::SetInt(PlayerPreferDefined::NewUserPlay, 0);
    PlayerPrefs::Save();
    co_return;
  } else if (PlayerPrefs::GetInt(PlayerPreferDefined::FirstPlay) != 0 && Draw() != kOfferDraw) {
    if (PlayerPrefs::GetInt(PlayerPreferDefined::isShowRating) == 0 &&
        PlayerPrefs::GetInt(PlayerPreferDefined::player_happy) == 1 && player.zoneID >= kRateZone &&
        PlayerPrefs::GetInt(PlayerPreferDefined::Show_later) == 0 && player.loginDay >= kRateLoginDays) {
      OfferedByTheGame unasked;
      MainController::GetInstance()->ShowPopupRate();
    }
  } else {
    PlayerPrefs::SetInt(PlayerPreferDefined::FirstPlay, 1);
    PlayerPrefs::Save();
    ShowArrivalOffer();
  }

  SetArrivalBadges();
}

void HomeController::ReportActiveDay() {
  if (PlayerPrefs::GetInt(PlayerPreferDefined::report_active_user) != 1) return;
  PlayerPrefs::SetInt(PlayerPreferDefined::report_active_user, 0);
  PlayerPrefs::Save();
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  data::GameStatsDBModel& stats =
      *data::GameStatsDBModel::TodayStatsRow(*manager->ds, manager->_gameStatsDBModel);
  const std::string day = std::to_string(stats.dayActive);
  Send("user_active", {{"day", day}});
  Send("user_active_" + day);
  stats.dayActive += 1;
  manager->SaveGameStats();
}

void HomeController::ShowArrivalOffer() {
  OfferedByTheGame unasked;
  MainController* app = MainController::GetInstance();
  bool packOffer = true;
  if (Player().vipLevel <= kVipAbove) {
    if (Draw() % 3 == 0) {
      app->ShowPopupSubscribe();
      Send("vip_pack_proactive");
      packOffer = false;
    } else if ((Draw() & 3) == 0) {
      app->showPopupAlliesPack();
      Send("hero_pack_proactive");
      packOffer = false;
    }
  }
  if (packOffer) {
    if (PlayerPrefs::GetInt(PlayerPreferDefined::BuyStarterPack) != 0) {
      Send("bonus_pack_proacvite");
      app->ShowPopupBonusSpecialPack();
    } else {
      app->ShowPopupBonusStartPack();
      Send("starter_pack_proactive");
    }
  }
  PlayerPrefs::Save();
}

void HomeController::SetArrivalBadges() {
  const bool tutorialDone = Player().Tutorial > kLastTutorialStep;
  if (PlayerPrefs::GetInt(PlayerPreferDefined::Gift7DayLogin) == 1 && tutorialDone)
    ShowBadge(notifi7dayBonus, true);
  ShowNotifiLuckySpin(PlayerPrefs::GetInt(PlayerPreferDefined::FreeSpin) > 0 && tutorialDone);
  CheckNotifiCraftITem();
}

// ---- Push rewards ----

engine::Routine HomeController::CheckPushData() {
  while (!isShowPush) {
    co_await engine::Wait(kPushCheckSeconds);
    if (PushCurrencyPending()) {
      OfferedByTheGame unasked;
      MainController::GetInstance()->ShowPopupNotificationMoneyPush();
      isShowPush = true;
    }
    if (PendingPush(PlayerPreferDefined::UnlockHeroFromPushMsg) > 0) {
      StartUnlockAllies();
      isShowPush = true;
    }
  }
}

void HomeController::StartUnlockAllies() {
  if (unlockAllies_.IsRunning()) return;
  unlockAllies_ = StartRoutine(UnlockAllies());
}

engine::Routine HomeController::UnlockAllies() {
  while (!GamePopupController::GetInstance()) co_await engine::Wait(kHostPollSeconds);

  const int id = PendingPush(PlayerPreferDefined::UnlockHeroFromPushMsg);
  if (id <= 0) co_return;
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  std::shared_ptr<data::CharacterModel> ally = hub->GetAlliesHeroWithID(id);
  if (!ally) {
    engine::Log::Error("Push reward: no ally has the id " + std::to_string(id) + "; nothing given");
    ClearAllyGrant();
    co_return;
  }
  // A grant whose row reached the database before the game stopped, with the key still set.
  if (const int taken = PlayerPrefs::GetInt(PlayerPreferDefined::UnlockHeroFromPushMsgRow);
      taken > 0 && AllyRowStored(taken, id)) {
    ClearAllyGrant();
    co_return;
  }

  // The copy's number reaches the disk before its row, and the key is cleared only once the row is
  // written, so a stop at any point neither loses the ally nor gives it twice.
  const int index = hub->playerData->GetNewAllyIndex();
  PlayerPrefs::SetInt(PlayerPreferDefined::UnlockHeroFromPushMsgRow, index);
  PlayerPrefs::SaveIfChanged();  // now, not at the end of the frame
  data::GameItemManager::GetInstance()->GrantAlly(id);
  if (GamePopupController* host = GamePopupController::GetInstance()) host->ShowPopupAlliesReward(ally);

  // Queued after the row's save, so it runs once that save has run.
  auto settled = std::make_shared<bool>(false);
  services::MainThreadDispatcher::Enqueue([index, id, settled] {
    *settled = true;
    if (AllyRowStored(index, id)) {
      ClearAllyGrant();
    } else {
      engine::Log::Error("Push reward: the ally " + std::to_string(id) +
                         " could not be saved; it is given again at the next start");
    }
  });
  // Held until then, so no second grant starts while the key still reads as unpaid.
  auto saved = [settled] { return *settled; };
  co_await engine::WaitUntil(saved);
}

// ---- Daily plays ----

void HomeController::ResetDailyPlayOncePerDay() {
  // The gift's key stays 1 until the gift is claimed, so it can't say whether today's plays were
  // already reset: every visit home would give back every stage's plays. The day of the last reset
  // is kept instead; only a later day resets again, so a clock put back gives nothing back either.
  const engine::Clock::TimePoint now = engine::Clock::Now();
  const std::optional<engine::Clock::TimePoint> last =
      data::TimeText::ParseDate(PlayerPrefs::GetString(PlayerPreferDefined::DailyPlayResetDate));
  if (last && data::TimeText::StartOfDay(now) <= *last) return;
  ResetDailyPlay();
  PlayerPrefs::SetString(PlayerPreferDefined::DailyPlayResetDate, data::TimeText::FormatDate(now));
  PlayerPrefs::Save();
}

void HomeController::ResetDailyPlay() {
  data::GameStageManager* stages = data::GameStageManager::GetInstance();
  std::vector<data::GameStageDBModel> zeroed;
  for (int zone = 1; zone <= data::GameStageManager::kZoneCount; ++zone) {
    for (const auto& [stageId, row] : *stages->GetStageMap(zone)) {
      if (!row) continue;
      data::GameStageDBModel copy = *row;
      copy.dailyPlay = 0;
      zeroed.push_back(copy);
    }
  }
  // One write for all rows: a reset cut short must not leave some stages with today's plays.
  stages->ds->UpdateAll(zeroed);
  // The held rows follow once the table has.
  for (int zone = 1; zone <= data::GameStageManager::kZoneCount; ++zone) {
    for (const auto& [stageId, row] : *stages->GetStageMap(zone)) {
      if (row) row->dailyPlay = 0;
    }
  }
}

}  // namespace game::shell
