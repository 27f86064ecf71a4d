/*
 * Holds the state of the running battle scene: its status, play time, clock speed and background,
 * with helpers that put damage texts, effects and popups on screen. Start registers the instance
 * and sets the scene up, Update handles the back key, counts play time and climbs out of slow
 * motion, and OnDestroy withdraws the registration. gameStatus tells other battle code whether to
 * act, and _isSlowMotion makes pausing, continuing and replaying return without effect until the
 * ramp has ended and its action has run. InGameAreaClick at the end only registers itself in the
 * same way.
 */
#include "game/battle/GamePlayController.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/BuffDebuffUIController.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/battle/PopupBattleHold.h"
#include "game/battle/SkillGroupUI.h"
#include "game/battle/TextDamage.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/MapManager.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/EnemyBulf.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/GameUIManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/NotAvailableYet.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Analytics.h"

namespace game::battle {
namespace {

/// Zones before this one keep the battle scene's own background.
constexpr int32_t kFirstZoneWithOwnBackground = 2;
/// The speed-up at the press, by the selected level's zone: the early zones run faster.
constexpr float kSpeedUpZone1 = 1.5f;
constexpr float kSpeedUpZone2 = 1.3f;
constexpr float kSpeedUpLaterZones = 1.2f;

/// The battle that started last. A handle, so it reads as absent once that scene is gone.
using Holder = services::ComponentHolder<GamePlayController>;
using AreaHolder = services::ComponentHolder<InGameAreaClick>;

/// The speed-up at the press for a battle in `level`'s zone.
float SpeedUpAtPress(const data::LevelModel* level) {
  // SelectedLevel gives null when no stage is chosen or its file is missing; such a battle speeds
  // up as in zone 1.
  if (!level) return kSpeedUpZone1;
  switch (level->zoneId) {
    case 1:
      return kSpeedUpZone1;
    case 2:
      return kSpeedUpZone2;
    default:
      return kSpeedUpLaterZones;
  }
}

/// "play_level_{0}_{1}_{2}" with the level's id, zone and mode.
std::string PlayEventName(const data::LevelModel& level) {
  // The id stands before the zone, the reverse of the stage label that the wave driver writes:
  // stage 5 of zone 2 begins with "play_level_5_2_".
  return "play_level_" + std::to_string(level.id) + "_" + std::to_string(level.zoneId) + "_" +
         std::to_string(static_cast<int32_t>(level.leveMode));
}

void SetToggle(const engine::ObjectRef<engine::ui::Toggle>& toggle, bool on) {
  if (toggle) toggle->SetIsOn(on);
}

}  // namespace

GamePlayController* GamePlayController::GetInstance() { return Holder::Get(); }

void GamePlayController::ResetInstance() { Holder::Reset(); }

int32_t GamePlayController::PlayerProgress() {
  const data::GameDataManager* hub = data::GameDataManager::GetInstance();
  if (!hub->playerData || !hub->playerData->_playerdata)
    throw std::logic_error(
        "GamePlayController: the player's progress is read before the player row is loaded");
  const data::PlayerDataModel& player = *hub->playerData->_playerdata;
  // Zone and stage are folded into one number, so that progress can be compared directly with the
  // unlock level of the speed-up.
  return data::LevelNumber(player.zoneID, player.stageID);
}

void GamePlayController::Start() {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  // Leaving the battle opens the fight tab.
  hub->_defauftTabIndex = data::GameDataManager::kFightTab;
  if (fpsText) fpsText->text.clear();
  shell::GameUIManager::GetInstance()->inGamePlay = true;

  enemies::EnemyBulf::GetInstance()->ResetBulf();

  Holder::Held() = this;
  gameStatus = GameStatus::Play;

  // The app is remembered so that OnDestroy unsubscribes from the same one that was subscribed to
  // here.
  pauseApp_ = &engine::App::Current();
  pauseApp_->onApplicationPause += engine::Bind(this, &GamePlayController::OnApplicationPause);

  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AutoAttack, 1);

  if (isTutorial) {
    // A trial lets the player watch the offered hero's skills; the tutorial teaches pressing them.
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AutoSkill, isTrial ? 1 : 0);
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AutoAttack, 1);
    SetToggle(_autoAttack, true);
    SetToggle(_autoSkill, isTrial);
  } else {
    const std::shared_ptr<data::LevelModel> level = SelectedLevel();

    if (bossHunter) {
      // The last template is never drawn: the range's end is exclusive.
      ReplaceBackground(
          static_cast<size_t>(engine::Random::Range(0, static_cast<int>(backgroundTemplates.size()) - 1)));
    } else if (level && level->zoneId >= kFirstZoneWithOwnBackground) {
      if (backgroundTemplates.empty())
        throw std::logic_error("GamePlayController: the battle scene has no background templates");
      // Zones wrap round the templates: with 4 of them, zone 2 takes index 1 and zone 5 takes 4 %
      // 4 = 0. The test for an empty list has to come first, since a remainder by zero is
      // undefined.
      ReplaceBackground(static_cast<size_t>(level->zoneId - 1) % backgroundTemplates.size());
    }

    if (level) {
      platform::Analytics::Get().LogEvent(PlayEventName(*level),
                                          {{"daily_play", std::to_string(level->dailyPlay)}});
    }

    // "AutoAttack" was just written, so automatic attack always starts on; automatic skills keep the
    // player's last choice.
    SetToggle(_autoAttack, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::AutoAttack, 1) == 1);
    SetToggle(_autoSkill, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::AutoSkill, 1) == 1);

    if (btnSpeedUp) {
      const online::RemoteSettingSaveGame* settings = online::RemoteSettingSaveGame::GetInstance();
      btnSpeedUp->gameObject()->SetActive(settings->speedX2);
      if (speedUpPlate) speedUpPlate->SetActive(settings->speedX2);
      // The icon only shows the lock. The button stays active, and X2SpeedAction makes the same
      // comparison again before it changes the speed.
      if (iconLockSpeed) iconLockSpeed->SetActive(PlayerProgress() < settings->speedUpLevel);
    }
  }

  services::SoundManager::GetInstance()->PlayBackgroundMusicInGame();
}

void GamePlayController::Update() {
  bool countPlayTime = true;
  if (engine::Input::backPressed()) {
    switch (gameStatus) {
      case GameStatus::GameOver:
      case GameStatus::Win:
        GotoScene(kHomeSceneName);
        break;
      case GameStatus::Pause:
        // A popup holding the battle is dismissed by the key; the battle resumes once none is left.
        if (PopupBattleHold* hold = PopupBattleHold::GetInstance(); hold && hold->CloseTop()) break;
        // Reached when the hold had no popup to close: the key then closes the pause popup and
        // resumes the battle.
        if (GamePopupInGameController* host = GamePopupInGameController::GetInstance()) host->ClosePopup();
        ContinueGame();
        break;
      case GameStatus::Play:
        // In slow motion the key opens nothing, and the return also leaves out this frame's play
        // time and ramp step.
        if (_isSlowMotion) return;
        // Without an in-battle popup host there is no pause popup to open: the battle goes on.
        if (GamePopupInGameController* host = GamePopupInGameController::GetInstance()) {
          host->ShowPopupPause();
          gameStatus = GameStatus::Pause;
          countPlayTime = false;
        }
        break;
      case GameStatus::Idle:
        countPlayTime = false;
        break;
    }
  }

  // deltaTime follows the time scale, so timePlay is game time: it runs slower in slow motion and
  // faster under the speed-up.
  if (countPlayTime && gameStatus == GameStatus::Play) timePlay += engine::Time::deltaTime();

  if (_isSlowMotion) {
    // Real time, so the ramp climbs even while the game clock barely moves.
    const float scale = engine::Time::timeScale() + engine::Time::unscaledDeltaTime() / _slowDuration;
    // Starting from 0.25 with a _slowDuration of 2, each real second adds 0.5, so the scale
    // reaches 1 after 1.5 s.
    if (scale < 1.0f) {
      engine::Time::SetTimeScale(scale);
      return;
    }
    // The flag falls before the action runs, because PauseGame, ContinueGame and ReplayGame return
    // at once while it is set.
    _isSlowMotion = false;
    if (_afterSlowMotionAction) _afterSlowMotionAction();
    // Goes through the member function, not straight to the engine, so that a battle with the
    // speed-up on does not drop to plain speed.
    SetTimeScale(1.0f);
  }
}

void GamePlayController::OnDestroy() {
  // If another battle has registered itself before this one goes, the handle belongs to that
  // battle and must stay.
  if (Holder::Held() == this) Holder::Reset();
  // The kept pointer is compared with the current app before it is used; once that app is gone or
  // replaced, following it would touch a dead object.
  if (pauseApp_ && engine::App::TryCurrent() == pauseApp_)
    pauseApp_->onApplicationPause -= engine::Bind(this, &GamePlayController::OnApplicationPause);
  pauseApp_ = nullptr;
}

void GamePlayController::OnApplicationPause(bool paused) {
  // Coming back to the app changes nothing here: the battle stays paused until ContinueGame. A
  // battle that is not in play keeps its status, and slow motion runs on to its action.
  if (!paused || gameStatus != GameStatus::Play || _isSlowMotion) return;
  if (GamePopupInGameController* host = GamePopupInGameController::GetInstance()) host->ShowPopupPause();
  gameStatus = GameStatus::Pause;
}

void GamePlayController::DoSlowMotion(std::function<void()> action) {
  // One action is kept at a time: a call made before the ramp has ended replaces the waiting
  // action and drops the scale again.
  _afterSlowMotionAction = std::move(action);
  // A factor above 1 would speed the battle up and end the ramp at the next update, so it is
  // capped.
  if (_slowMotionFactor > 1.0f) _slowMotionFactor = 1.0f;
  engine::Time::SetTimeScale(_slowMotionFactor);
  _isSlowMotion = true;
}

void GamePlayController::SetTimeScale(float timeScale) {
  // A request for 1 means this battle's normal speed. With a speed-up button in the scene it is
  // answered by RestoreSpeed, so callers that end a pause or a slow motion need not know whether
  // the speed-up is on. Other values are set as given.
  if (timeScale == 1.0f && btnSpeedUp) {
    RestoreSpeed();
    return;
  }
  engine::Time::SetTimeScale(timeScale);
}

void GamePlayController::RestoreSpeed() {
  engine::Time::SetTimeScale(isSpeedUp ? kSpeedUpScale : 1.0f);
  ShowSpeedUpState(isSpeedUp);
}

void GamePlayController::ShowSpeedUpState(bool on) {
  if (btnSpeedUp) btnSpeedUp->alpha = on ? kSpeedUpOnAlpha : kSpeedUpOffAlpha;
}

void GamePlayController::PauseGame() {
  if (_isSlowMotion) return;
  // Only the status changes. The time scale stays, so timed waits run on, and code that must stand
  // still has to test gameStatus, as the wave timer does.
  gameStatus = GameStatus::Pause;
}

void GamePlayController::ContinueGame() {
  if (_isSlowMotion) return;
  // The speed is set before the status returns to Play, so the battle resumes at the player's
  // chosen setting.
  SetTimeScale(1.0f);
  gameStatus = GameStatus::Play;
  services::SoundManager::GetInstance()->ResumeSound();
}

void GamePlayController::HomeScene() { GotoScene(kHomeSceneName); }

void GamePlayController::ReplayGame() {
  if (_isSlowMotion) return;
  SetTimeScale(1.0f);
  shell::MainController::GetInstance()->goToScecen(kSceneName);
  services::SoundManager::GetInstance()->ResumeSound();
}

void GamePlayController::X2SpeedAction() {
  const int32_t unlockLevel = online::RemoteSettingSaveGame::GetInstance()->speedUpLevel;
  if (PlayerProgress() < unlockLevel) {
    shell::MainController* main = shell::MainController::GetInstance();
    main->ShowAlert("",
                    services::Lang::getInstance()->getString("alert_unlock") + std::to_string(unlockLevel));
    // Handing the alert to the hold lets the back key close it, since Update asks the hold first
    // while the battle is paused.
    if (PopupBattleHold* hold = PopupBattleHold::GetInstance()) hold->Hold(main->popupAlert.Get());
    return;
  }
  isSpeedUp = !isSpeedUp;
  engine::Time::SetTimeScale(isSpeedUp ? SpeedUpAtPress(SelectedLevel().get()) : 1.0f);
  ShowSpeedUpState(isSpeedUp);
}

void GamePlayController::UpdateSkillUI() {
  if (_skillGroup) _skillGroup->UpdateSideArea();
}

void GamePlayController::ShowTextDamage(int32_t damage, bool isCrit, engine::Vector3 pos) {
  ShowTextDamage(std::to_string(damage), isCrit, pos);
}

void GamePlayController::ShowTextDamage(const std::string& content, bool isCrit, engine::Vector3 pos) {
  // A missing pool, an unregistered template and a template without TextDamage each throw with the
  // name concerned, so a wrongly built scene shows at the first hit instead of losing its damage
  // numbers silently.
  engine::SpawnPool* pool = engine::PoolManager::Get(kDamageTextPool);
  if (!pool)
    throw std::logic_error(std::string("GamePlayController: the battle scene has no pool \"") +
                           kDamageTextPool + "\" for the damage texts");
  if (!engine::Templates::Has(damageTextTemplate))
    throw std::logic_error("GamePlayController: the damage text template \"" + damageTextTemplate +
                           "\" is not registered");
  // The text appears one unit above the given point; the point's z is not used.
  engine::GameObject* text = pool->Spawn(damageTextTemplate, {pos.x, pos.y + 1.0f}, 0.0f);
  auto* damageText = text->GetComponent<TextDamage>();
  if (!damageText)
    throw std::logic_error("GamePlayController: the damage text template \"" + damageTextTemplate +
                           "\" has no TextDamage");
  damageText->Show(content, isCrit);
}

void GamePlayController::MainHeroTakeBuff(engine::GameObject* target, const data::SkillModel& skill) {
  if (!skill.prefabPath.empty()) {
    const std::string effect = services::StringExtensions::RemoveRedundantResourceLink(skill.prefabPath);
    // An effect without a registered template is skipped, and the buff below is still added: the
    // picture is optional, the buff is not.
    if (engine::Templates::Has(effect)) SpawnParticle(effect, target);
  }
  if (_buffController) _buffController->AddBuff(skill);
}

engine::GameObject* GamePlayController::SpawnParticle(const std::string& obj, engine::GameObject* parent) {
  if (!parent)
    throw std::invalid_argument("GamePlayController::SpawnParticle: no object to put " + obj + " on");
  engine::SpawnPool* pool = engine::PoolManager::Get(_particlePool);
  if (!pool)
    throw std::logic_error("GamePlayController: the battle scene has no effect pool \"" + _particlePool +
                           "\"");
  // The parent gives both the position and the transform to attach to; this is why a null parent
  // is refused above.
  engine::Transform* at = parent->transform();
  return pool->Spawn(obj, at->position(), 0.0f, at);
}

void GamePlayController::SkipTutotorialScene() {
  // GameOver is set although a win popup follows. It stops the play time and keeps the wave timer
  // from starting waves, and the wave driver's own win action gives up on this status. The action
  // given here does not test it and shows the popup.
  gameStatus = GameStatus::GameOver;
  DoSlowMotion([] {
    if (GamePopupInGameController* host = GamePopupInGameController::GetInstance()) host->ShowPopupWin();
  });
}

void GamePlayController::ShowPopupUpgrade() {
  if (!popupUpgrade) {
    if (!engine::Templates::Has(popupUpgradeTemplate)) {
      shell::NotAvailableYet("GamePlayController: " + popupUpgradeTemplate);
      return;
    }
    // Built at the first call and kept in popupUpgrade; later calls show the same object again
    // while it exists.
    popupUpgrade = engine::Instantiate(popupUpgradeTemplate, nullptr, engine::Vector2{0.0f, 0.0f});
    popupUpgrade->transform()->SetRotation(0.0f);
  }
  // The outer object is activated first, since an active child under an inactive parent stays
  // hidden. The search includes inactive children, so it also finds a popup that the template
  // keeps switched off.
  popupUpgrade->SetActive(true);
  // The popup may stand on a canvas of its own inside the template: it is the one shown.
  if (auto* popup = popupUpgrade->GetComponentInChildren<shell::PopupController>(true)) {
    popup->gameObject()->SetActive(true);
    popup->ShowPopup();
  }
}

void GamePlayController::ReplaceBackground(size_t index) {
  if (!bgParent) throw std::logic_error("GamePlayController: the battle scene has no background holder");
  // The boss-hunter draw comes here unchecked, so this test is what catches an empty template list
  // for it.
  if (index >= backgroundTemplates.size())
    throw std::logic_error("GamePlayController: the battle scene has no background template " +
                           std::to_string(index) + " (it has " + std::to_string(backgroundTemplates.size()) +
                           ")");
  engine::Transform* holder = bgParent->transform();
  // Only the holder's first child is taken as the old background; other children stay where they
  // are.
  if (holder->childCount() > 0) engine::Destroy(holder->GetChild(0)->gameObject());
  engine::GameObject* background = engine::Instantiate(backgroundTemplates[index], holder);
  background->transform()->SetLocalScale({1.0f, 1.0f});
}

std::shared_ptr<data::LevelModel> GamePlayController::SelectedLevel() const {
  const std::shared_ptr<data::LevelSaveModel>& entry = data::GameDataManager::GetInstance()->curLevelSelect;
  if (!entry) return nullptr;
  try {
    return data::MapManager::GetInstance().GetLevel(entry);
  } catch (const engine::ResourceNotFound& missing) {
    // A stage without its file still plays, on the scene's own background and unreported.
    engine::Log::Error("GamePlayController: level file " + missing.path() +
                       " not found; no background or play event");
    // Only a missing file becomes null. Other errors from loading the level pass through to the
    // caller, so Start and X2SpeedAction can still throw on them.
    return nullptr;
  }
}

InGameAreaClick* InGameAreaClick::GetInstance() { return AreaHolder::Get(); }

void InGameAreaClick::ResetInstance() { AreaHolder::Reset(); }

void InGameAreaClick::Start() { AreaHolder::Held() = this; }

void InGameAreaClick::OnDestroy() {
  // Clears the handle only while it still names this object, so a newer area that has registered
  // itself is kept.
  if (AreaHolder::Held() == this) AreaHolder::Reset();
}

}  // namespace game::battle
