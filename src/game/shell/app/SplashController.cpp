#include "game/shell/app/SplashController.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/TimeText.h"
#include "game/data/records/GameTextAssets.h"
#include "game/live/BossHunterManager.h"
#include "game/live/DailyEventManager.h"
#include "game/live/DayGiftClaim.h"
#include "game/management/CastleManager.h"
#include "game/online/OnlineServices.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/online/SaveGameController.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/SaleOffManager.h"
#include "game/shop/admanager.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/HostedBackend.h"
#include "platform/PushService.h"
#include "platform/SocialNetwork.h"

namespace game::shell {
namespace {

using data::TimeText;
using engine::PlayerPrefs;
using services::PlayerPreferDefined;

// The day's reset is remembered on its own ("DailyResetDate"), apart from the last-play time, which
// only an online start moves on: so an offline start on a day already reset resets nothing. The gifts
// that a new day gives only online are marked as owed ("DailyGiftOwed") when its reset ran offline, and
// given at its first online start.

// The pauses after each step of the loading routine.
constexpr float kPauseBeforeStart = 0.25f;
constexpr float kPauseAfterHolder = 0.1f;
constexpr float kPauseAfterController = 0.2f;
constexpr float kPauseAfterRegistry = 0.25f;
constexpr float kPauseAfterContent = 0.5f;
constexpr float kPauseAfterDatabase = 0.25f;
constexpr float kPauseAfterRows = 0.5f;
constexpr float kPauseAfterStages = 0.25f;
constexpr float kPauseAfterCastle = 1.0f;
constexpr float kPauseAfterDailyLogin = 1.0f;

// A line that stops the start is longer than the status word it replaces: smaller, so it wraps on screen.
constexpr int kStopLineFontSize = 40;

// Room for tween sequences beside the tweens.
constexpr int kSequenceCapacity = 50;

// The "tap to play" line blinks between full and this alpha, each way in this many seconds.
constexpr float kBlinkAlpha = 0.4f;
constexpr float kBlinkSeconds = 0.6f;

// A returning player on this login day or later skips the tutorial steps between these two.
constexpr int kSkipTutorialLoginDay = 3;
constexpr int kFirstSkippedTutorialStep = 3;
constexpr int kLastSkippedTutorialStep = 8;
constexpr int kTutorialDone = 9;
// Free lucky-spin turns and loot boxes of a new day, and the stamina a first login is raised to.
constexpr int kFreeSpins = 2;
constexpr int kDailyCoinLootBoxes = 5;
constexpr int kDailyGemLootBoxes = 1;
constexpr int kStaminaPerZone = 20;
constexpr int kStaminaBase = 80;
// The seven-day gift is due only while it has days left.
constexpr int kLastGift7Day = 6;

// The one push subscription of the run: a reopened launch scene replaces it rather than adding one.
// The run's reset puts it back to 0.
std::atomic<int>& PushSubscription() {
  static services::ResetOnNewRun<std::atomic<int>> id;
  return id;
}

using Holder = services::ComponentHolder<SplashController>;

// The system language's name as the language files are named; only these have texts.
std::string LanguageOfSystem(const std::string& system) {
  if (system == "Vietnamese") return "Vietnamese";
  if (system == "Portuguese") return "Brazilian";
  if (system == "Chinese" || system == "ChineseSimplified" || system == "ChineseTraditional")
    return "Chinese";
  if (system == "Indonesian") return "Indonesian";
  if (system == "Japanese") return "Japanese";
  if (system == "Russian") return "Russian";
  if (system == "Thai") return "Thai";
  return "English";
}

// A whole number of 0 or more, the whole text and nothing else.
std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// The last-play time of the row: the full form, else a bare date (midnight); else none.
std::optional<engine::Clock::TimePoint> ParseLastPlay(const std::string& text) {
  if (auto when = TimeText::ParseDateTime(text)) return when;
  return TimeText::ParseDate(text);
}

// The later of a stored date (when there is one) and the day of a moment.
engine::Clock::TimePoint LaterDay(std::optional<engine::Clock::TimePoint> stored,
                                  engine::Clock::TimePoint moment) {
  const engine::Clock::TimePoint day = TimeText::StartOfDay(moment);
  return stored && *stored > day ? *stored : day;
}

// What every new day starts with: no spins taken, the free spins, the VIP gift and the advert bonus
// due, the day's events to be drawn, and no time online.
void ResetDayPreferences() {
  PlayerPrefs::SetInt(PlayerPreferDefined::totalSpinToday, 0);
  PlayerPrefs::SetInt(PlayerPreferDefined::FreeSpin, kFreeSpins);
  PlayerPrefs::SetInt(PlayerPreferDefined::AdsDailyGift, 1);
  PlayerPrefs::SetInt(PlayerPreferDefined::VipUserDailyGift, 1);
  PlayerPrefs::SetInt(PlayerPreferDefined::DailyEvent, 1);
  PlayerPrefs::SetInt(PlayerPreferDefined::TimeOnline, 0);
  if (MainController::Exists()) MainController::GetInstance()->timeOnline = 0;
}

}  // namespace

void SplashController::Awake() {
  platform::SocialNetwork& sdk = platform::SocialNetwork::Get();
  auto activate = [] {
    platform::SocialNetwork& network = platform::SocialNetwork::Get();
    network.ActivateApp();
    network.FetchDeferredAppLinkData(&SplashController::DeepLinkCallback);
  };
  if (sdk.IsInitialized()) {
    activate();
    return;
  }
  sdk.Init(
      [activate] {
        if (platform::SocialNetwork::Get().IsInitialized()) {
          activate();
        } else {
          engine::Log::Error("Failed to Initialize the social network SDK");
        }
      },
      // While the SDK's own screens cover the game, the game stands still.
      [](bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); });
}

void SplashController::Start() {
  Holder::Held() = this;
  if (_btnStart) _btnStart->interactable = false;
  // Without a data folder it can write, the game has nowhere to keep the save or the settings: the
  // launch screen says why and loads nothing (the executable has said it on stderr).
  try {
    engine::AppData::Path();
  } catch (const std::runtime_error& e) {
    ShowStartStopped(e.what());
    return;
  }
  _timeNow = engine::Clock::Now();
  engine::Log::SetEnabled(false);
  // The hero preview, dressed in its default weapon here, comes with the heroes' looks; until then
  // the launch screen shows a drawn castle in its place.
  platform::Device::Get().SetKeepAwake(true);
  engine::Tween::SetTweensCapacity(kTweenCapacity, kSequenceCapacity);

  std::string language = PlayerPrefs::GetString(PlayerPreferDefined::save_language, "English");
  if (language.empty()) language = LanguageOfSystem(platform::Device::Get().SystemLanguage());
  services::Lang::getInstance()->setLanguage(language);
  SetStatus("Loading");

  services::SoundManager::GetInstance();
  engine::Time::SetTargetFrameRate(kFrameRate);
  PlayerPrefs::SetInt(PlayerPreferDefined::isIphoneX, 1);
  if (auto* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>())
    canvas->matchWidthOrHeight = 0.0f;
  if (platform::Device::Get().SystemMemorySize() <= kLowMemoryMegabytes) {
    PlayerPrefs::SetInt(PlayerPreferDefined::HIGH_FRAME_RATE, 0);
    engine::Time::SetTargetFrameRate(kLowMemoryFrameRate);
    PlayerPrefs::Save();
  }
  online::RemoteSettingSaveGame::GetInstance();
  // The rewarded videos of the end popups, for the whole run.
  shop::admanager::GetInstance();
  // The game service's log-in record follows the account row the player manager loads.
  online::SaveGameController::ListenToLoginRow();
  // The game service's client, log-in and cloud-save scheduler, for the whole run, and the app-wide
  // controller's overlay, alert and covered switch they show themselves through.
  online::SaveGameController::screens.ShowPopupLoading = [](bool show) {
    if (MainController::Exists()) MainController::GetInstance()->ShowPopupLoading(show);
  };
  online::SaveGameController::screens.ShowAlert = [](const std::string& title, const std::string& content) {
    if (MainController::Exists()) MainController::GetInstance()->ShowAlert(title, content);
  };
  online::SaveGameController::screens.goToScecen = [](const std::string& sceneName) {
    MainController::GetInstance()->goToScecen(sceneName);
  };
  online::SaveGameController::screens.ShowConfirm = [](const std::string& title, const std::string& content,
                                                       const std::string& yesLabel,
                                                       std::function<void(bool yes)> answer) {
    if (!MainController::Exists()) return;
    // The dialog closes before the answer is acted on: a yes restarts the game.
    auto reply = [answer](bool yes) {
      engine::GameObject* confirm = MainController::GetInstance()->popupConfirm.Get();
      if (confirm && confirm->activeSelf()) {
        if (auto* popup = confirm->GetComponent<PopupController>()) {
          popup->ClosePopup();
        } else {
          confirm->SetActive(false);
        }
      }
      answer(yes);
    };
    MainController::GetInstance()->ShowPopupConfirm(
        title, content, yesLabel, [reply] { reply(true); }, [reply] { reply(false); },
        PopupConfirmController::Look::Destructive);
  };
  online::OnlineServices::Make();

  std::shared_ptr<std::atomic<bool>> ready = backendReady_;
  platform::HostedBackend::Get().CheckAndFixDependenciesAsync([ready](platform::DependencyStatus status) {
    if (status == platform::DependencyStatus::Available) {
      SubscribePush();
    } else {
      engine::Log::Error(std::string("Could not resolve all backend dependencies: ") +
                         platform::DependencyStatusName(status));
    }
    ready->store(true);
  });
  StartRoutine(Load());
}

void SplashController::SubscribePush() {
  // The handlers outlive the launch scene: messages that come while the home screen runs are kept
  // the same way, for the home screen's next look.
  const int id =
      platform::PushService::Get().Subscribe([](const std::string& token) { OnTokenReceived(token); },
                                             [](const platform::PushMessage& message) {
                                               if (SplashController* splash = Holder::Get()) {
                                                 splash->OnMessageReceived(message);
                                               } else {
                                                 PushRewards rewards;
                                                 StorePushRewards(message.data, rewards);
                                               }
                                             });
  if (const int old = PushSubscription().exchange(id)) platform::PushService::Get().Unsubscribe(old);
}

engine::Routine SplashController::Load() {
  co_await engine::Wait(kPauseBeforeStart);

  SetStatus("Loading");
  // A reopened launch scene reads the database again.
  data::PlayerManager::_instance = nullptr;
  data::GameStageManager::_instance = nullptr;
  engine::Instantiate(gameTextAssets);
  co_await engine::Wait(kPauseAfterHolder);

  if (!_mainController) _mainController = engine::Instantiate(mainController);
  co_await engine::Wait(kPauseAfterController);

  engine::Instantiate(gamePrefabsManager);
  services::SoundManager::GetInstance()->PlayBackgroundMusicOutGame();
  co_await engine::Wait(kPauseAfterRegistry);

  co_await data::GameDataManager::GameDataManagerGetDataStart();
  co_await engine::Wait(kPauseAfterContent);

  data::PlayerManager::GetInstance();
  co_await engine::Wait(kPauseAfterDatabase);

  data::PlayerManager::GetInstance()->GetPlayerData();
  co_await engine::Wait(kPauseAfterRows);

  data::GameStageManager::GetInstance();
  co_await engine::Wait(kPauseAfterStages);

  // The managers that hold the database's connection are made again, so a reopened launch scene
  // (another account, a downloaded save) never writes through the connection of the file it replaced.
  management::CastleManager::ResetInstance();
  live::DailyEventManager::ResetInstance();
  // The boss-hunter rows are read again on first use, so the rows of a replaced file never overwrite
  // the downloaded ones.
  live::BossHunterManager::ResetInstance();
  try {
    management::CastleManager::GetInstance()->GetCastleData();
    live::DailyEventManager::GetInstance();
  } catch (const std::exception& e) {
    // The castle screen and the battle read the castle again; the start goes on without it.
    engine::Log::Error(std::string("CastleManager error: ") + e.what());
  }
  if (data::GameDataManager::IsResetPending()) {
    // The game was closed in the middle of an account reset: it is finished before the day's login
    // touches anything, and the launch scene starts again from the reset data. It is reopened
    // directly, as clearing the account always reopens it: the launch screen is itself the screen
    // the player waits on, so a cover would only fade out to show the same screen again.
    try {
      data::GameDataManager::GetInstance()->ResetData();
      engine::SceneManager::LoadScene(kSceneName);
      co_return;
    } catch (const std::exception& e) {
      // The database is as it was and the reset stays pending for the next start; this one goes on
      // with the data as it stands rather than stop at the launch screen.
      if (engine::App* app = engine::App::TryCurrent()) {
        app->ReportError("the account reset", std::current_exception());
      } else {
        engine::Log::Error(std::string("Account reset error: ") + e.what());
      }
    }
  }
  co_await engine::Wait(kPauseAfterCastle);

  // A gift claim that a stop cut short is settled before a new day can offer the next gift.
  live::DayGiftClaim::Recover(live::DayGift::Login);
  live::DayGiftClaim::Recover(live::DayGift::SevenDay);
  CheckDailyLogin(_timeNow);
  co_await engine::Wait(kPauseAfterDailyLogin);

  shop::SaleOffManager::ResetInstance();
  shop::SaleOffManager::GetInstance();
  if (sceneAfterLoading) {
    MainController::GetInstance()->goToScecen(*sceneAfterLoading);
    co_return;
  }
  RoutePlayer();
}

void SplashController::RoutePlayer() {
  data::PlayerModel& model = *data::GameDataManager::GetInstance()->playerData;
  data::PlayerDataModel& player = *model._playerdata;
  const bool returning = player.Tutorial != 0 || !model.listMainCharacter.listCharacters.empty();
  if (returning) {
    if (_btnStart) _btnStart->interactable = true;
    SetStatus("tap_play");
    if (_txtLoading) {
      if (auto* group = _txtLoading->GetComponent<engine::ui::CanvasGroup>()) {
        engine::Tween::DOFade(group, kBlinkAlpha, kBlinkSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
      }
    }
    PlayerPrefs::SetInt(PlayerPreferDefined::FirstPlay, 0);
    PlayerPrefs::SetInt(PlayerPreferDefined::player_happy, 0);
    PlayerPrefs::SetInt(PlayerPreferDefined::Show_later, 0);
    if (player.loginDay >= kSkipTutorialLoginDay && player.Tutorial >= kFirstSkippedTutorialStep &&
        player.Tutorial <= kLastSkippedTutorialStep) {
      player.Tutorial = kTutorialDone;
    }
    if (player.Tutorial >= kTutorialDone) {
      PlayerPrefs::SetInt(PlayerPreferDefined::ReadyTutorial, 0);
      PlayerPrefs::Save();
    }
    if (player.diamond < 0) player.diamond = kRepairedGems;
    return;
  }

  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  player.lastTimePlay = TimeText::FormatDateTime(engine::Clock::Now());
  player.loginDay = 1;
  player.bossHunterDaily = 0;
  player.numbAdsBossHunter = 0;
  if (manager->_gameStatsDBModel) manager->_gameStatsDBModel->dayActive = 1;
  manager->SavePlayerData();
  ResetDayPreferences();
  PlayerPrefs::SetInt(PlayerPreferDefined::DailyGiftLogin, 1);
  PlayerPrefs::SetInt(PlayerPreferDefined::Gift7DayLogin, 1);
  PlayerPrefs::Save();
  MainController::GetInstance()->goToScecen(data::GameDataManager::GetInstance()->TutorialScene);
}

void SplashController::CheckDailyLogin(engine::Clock::TimePoint timeNow) {
  data::PlayerDataModel& player = *data::GameDataManager::GetInstance()->playerData->_playerdata;
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  const std::string today = TimeText::FormatDate(timeNow);
  const engine::Clock::TimePoint todayStart = TimeText::StartOfDay(timeNow);

  if (player.lastTimePlay.empty()) {
    player.lastTimePlay = TimeText::FormatDateTime(timeNow);
    player.loginDay = 1;
    player.DailyQuest.clear();
    player.bossHunterDaily = 0;
    player.numbAdsBossHunter = 0;
    if (manager->_gameStatsDBModel) manager->_gameStatsDBModel->dayActive = 1;
    ResetDayPreferences();
    PlayerPrefs::SetInt(PlayerPreferDefined::DailyGiftLogin, 1);
    PlayerPrefs::SetInt(PlayerPreferDefined::Gift7DayLogin, 1);
    PlayerPrefs::SetInt(PlayerPreferDefined::OflineMinutes, 0);
    PlayerPrefs::SetInt(PlayerPreferDefined::report_active_user, 1);
    PlayerPrefs::SetString(PlayerPreferDefined::DailyResetDate, today);
    PlayerPrefs::SetInt(PlayerPreferDefined::DailyGiftOwed, 0);
    const int staminaCap = kStaminaPerZone * player.zoneID + kStaminaBase;
    if (player.stamina < staminaCap) player.stamina = staminaCap;
  } else {
    const std::optional<engine::Clock::TimePoint> parsed = ParseLastPlay(player.lastTimePlay);
    const engine::Clock::TimePoint lastTime = parsed.value_or(timeNow);
    // Away since the later of the last play and the last offline claim: an offline start leaves the
    // last play where it was, and the hours a claim paid are not away time again.
    const std::optional<engine::Clock::TimePoint> claimed =
        TimeText::ParseDateTime(PlayerPrefs::GetString(PlayerPreferDefined::OfflineCoinsClaimTime));
    const engine::Clock::TimePoint awaySince = claimed && *claimed > lastTime ? *claimed : lastTime;
    const auto minutesAway = std::chrono::duration_cast<std::chrono::minutes>(timeNow - awaySince).count();
    if (PlayerPrefs::GetInt(PlayerPreferDefined::OflineMinutes, 0) < minutesAway) {
      PlayerPrefs::SetInt(PlayerPreferDefined::OflineMinutes,
                          static_cast<int>(std::min<int64_t>(minutesAway, INT32_MAX)));
    }
    PlayerPrefs::Save();
    const bool online = services::MPHelper::checkInternetAvail();
    if (online) {
      player.lastTimePlay = TimeText::FormatDateTime(timeNow);
      manager->SavePlayerData();
    }

    // A new day is a later calendar date than the last reset's: the same day of another month is a
    // new day, and a clock put back resets nothing.
    const engine::Clock::TimePoint lastReset =
        LaterDay(TimeText::ParseDate(PlayerPrefs::GetString(PlayerPreferDefined::DailyResetDate)), lastTime);
    if (todayStart <= lastReset) {
      if (online && PlayerPrefs::GetInt(PlayerPreferDefined::DailyGiftOwed, 0) == 1 &&
          todayStart == lastReset) {
        PlayerPrefs::SetInt(PlayerPreferDefined::DailyGiftLogin, 1);
        if (player.gift7day <= kLastGift7Day) PlayerPrefs::SetInt(PlayerPreferDefined::Gift7DayLogin, 1);
        PlayerPrefs::SetInt(PlayerPreferDefined::DailyGiftOwed, 0);
        PlayerPrefs::Save();
      }
      return;
    }

    player.coinLootBox = kDailyCoinLootBoxes;
    player.gemLootBox = kDailyGemLootBoxes;
    player.bossHunterDaily = 0;
    player.numbAdsBossHunter = 0;
    manager->SavePlayerData();
    ResetDayPreferences();
    PlayerPrefs::SetString(PlayerPreferDefined::DailyResetDate, today);
    if (online) {
      PlayerPrefs::SetInt(PlayerPreferDefined::DailyGiftLogin, 1);
      PlayerPrefs::SetInt(PlayerPreferDefined::report_active_user, 1);
      if (player.gift7day <= kLastGift7Day) PlayerPrefs::SetInt(PlayerPreferDefined::Gift7DayLogin, 1);
    }
    PlayerPrefs::SetInt(PlayerPreferDefined::DailyGiftOwed, online ? 0 : 1);
    if (manager->_gameStatsDBModel) {
      manager->_gameStatsDBModel->dayActive += 1;
      manager->SaveGameStats();
    }
    player.DailyQuest.clear();
  }

  PlayerPrefs::Save();
  manager->SavePlayerData();
  manager->ResetDailyQuest();

  if (BackendReady()) {
    PlayerPrefs::SetInt(PlayerPreferDefined::report_active_user, 0);
    PlayerPrefs::Save();
    const int day = manager->_gameStatsDBModel ? manager->_gameStatsDBModel->dayActive : 0;
    platform::Analytics::Get().LogEvent("user_active", {{"day", std::to_string(day)}});
    platform::Analytics::Get().LogEvent("user_active_" + std::to_string(day), {});
  }
}

void SplashController::OnButtonStartClick() {
  data::GameDataManager::GetInstance()->trialTestHero = 0;
  MainController::GetInstance()->goToScecen(data::GameDataManager::GetInstance()->HomeScene);
}

void SplashController::OnTokenReceived(const std::string& token) {
  PlayerPrefs::SetString(PlayerPreferDefined::PushToken, token);
  PlayerPrefs::Save();
}

void SplashController::OnMessageReceived(const platform::PushMessage& message) {
  PushRewards rewards{gemsBonus, staminaBonus, coinBonus, heroUnlock};
  StorePushRewards(message.data, rewards);
  gemsBonus = rewards.gemsBonus;
  staminaBonus = rewards.staminaBonus;
  coinBonus = rewards.coinBonus;
  heroUnlock = rewards.heroUnlock;
}

void SplashController::StorePushRewards(const std::map<std::string, std::string>& data, PushRewards& into) {
  struct Entry {
    const char* key;
    int PushRewards::*field;
    const char* preference;
  };
  static constexpr Entry kEntries[] = {
      {"Gem", &PushRewards::gemsBonus, PlayerPreferDefined::GemsBonusFromPushMsg},
      {"Stamina", &PushRewards::staminaBonus, PlayerPreferDefined::StaminasBonusFromPushMsg},
      {"Coins", &PushRewards::coinBonus, PlayerPreferDefined::CoinBonusFromPushMsg},
      {"Allies", &PushRewards::heroUnlock, PlayerPreferDefined::UnlockHeroFromPushMsg},
  };
  for (const Entry& entry : kEntries) {
    auto found = data.find(entry.key);
    if (found == data.end()) continue;
    const std::optional<int> value = ParseCount(found->second);
    if (!value) {
      engine::Log::Error(std::string("Push message: \"") + entry.key +
                         "\" is not a whole number of 0 or more; skipped");
      continue;
    }
    // An ally is checked against the ally table when it is loaded; before that the home screen's
    // payout checks it.
    if (entry.field == &PushRewards::heroUnlock && *value != 0 && data::GameDataManager::instance &&
        data::GameDataManager::instance->listSupportCharacter &&
        !data::GameDataManager::instance->GetAlliesHeroWithID(*value)) {
      engine::Log::Error("Push message: no ally has the id " + found->second + "; skipped");
      continue;
    }
    into.*entry.field = *value;
    PlayerPrefs::SetInt(entry.preference, *value);
  }
  PlayerPrefs::Save();
}

void SplashController::DeepLinkCallback(const std::string& result) {
  if (!result.empty()) engine::Log::Info("Deferred app link: " + result);
}

void SplashController::ShowStartStopped(const std::string& why) {
  if (!_txtLoading) return;
  _txtLoading->fontSize = kStopLineFontSize;
  _txtLoading->text = why;
}

void SplashController::SetStatus(const char* key) {
  if (_txtLoading) _txtLoading->text = services::Lang::getInstance()->getString(key);
}

}  // namespace game::shell
