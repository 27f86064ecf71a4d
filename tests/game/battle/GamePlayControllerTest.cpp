/*
 * Exercises the battle controller against a small scene built in the test, with a test host
 * running frames on demand. The shared fixture supplies analytics, player data and settings, picks
 * a stage through the level cache, builds the scene and steps one frame so that the controller
 * starts. A test then calls the controller, advances time and reads back its status, the global
 * time scale, stored preferences and reported events. Stored preferences, settings and the chosen
 * stage must be in place before the scene is built, because the start reads them. Parameterized
 * suites cover choices that depend on zone, status or progress.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/TextDamage.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/EnemyBulf.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/BaseGameController.h"
#include "game/shell/app/GameUIManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;
using Events = std::vector<platform::AnalyticsDouble::Event>;

// The order matters: from the second zone on, the tests expect zone z to take entry (z - 1) % 3.
// Zone 5 gives 4 % 3 = 1, and zone 10 gives 9 % 3 = 0.
constexpr const char* kBackgrounds[] = {"TestBattleBackground0", "TestBattleBackground1",
                                        "TestBattleBackground2"};
// Name of the child that stands under the background parent before the start. Finding it there
// afterwards proves that no template has replaced it.
constexpr const char* kSceneBackground = "SceneBackground";
constexpr const char* kDamageText = "TestDamageText";
// Frame length that the expected values are computed with. One such frame raises the slow-motion
// scale by (1/60) / 0.5 = 1/30.
constexpr float kFrame = 1.0f / 60.0f;
/// Frames of the slow-motion ramp from 0.05 at 1/60 s a frame: 0.05 + n / 30 reaches 1 at n = 29.
constexpr int kRampFrames = 29;

/// What a battle scene hands its controller, made small in the test.
struct Battle {
  // These are plain pointers into the scene and keep nothing alive. After a test destroys the
  // objects and steps a frame, they must not be used.
  GamePlayController* controller = nullptr;
  engine::ui::Toggle* autoAttack = nullptr;
  engine::ui::Toggle* autoSkill = nullptr;
  // Null when the setup asks for no speed button, and so is lock. A test that runs with and
  // without the button has to check before reading the alpha.
  engine::ui::CanvasGroup* speedUp = nullptr;
  GameObject* lock = nullptr;
  engine::Transform* background = nullptr;
  engine::ui::Text* fps = nullptr;
};

/// Options of the test's battle scene, set before the controller starts.
struct BattleSetup {
  bool tutorial = false;
  // The trial case in the tests sets tutorial as well. Trial then decides the automatic skills:
  // they go on and 1 is stored, where the tutorial alone turns them off and stores 0.
  bool trial = false;
  bool bossHunter = false;
  bool speedButton = true;
  // Used as an index bound into kBackgrounds, so it may be 0 to 3.
  int backgroundCount = 3;
};

// Gives a test a battle it can steer: SelectLevel and SetProgress arrange what the start reads,
// MakeBattle builds and starts the scene, and TurnSpeedUpOn brings a running battle to its fast
// state. The template registry is shared by the whole program, so names registered here are taken
// out again when the test ends.
class GamePlayControllerTest : public stonewatch::test::GameTest {
 protected:
  GamePlayControllerTest() {
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
    // Ownership lies with Analytics from then on, and analytics_ is just the view through which
    // tests read the recorded events.
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    data::GameDataManager::instance = std::make_unique<data::GameDataManager>();
    data::GameDataManager::instance->playerData = std::make_shared<data::PlayerModel>();
    // Progress is 10 * 2 + 5 - 10 = 15, which exactly meets the unlock level of 15 set below. By
    // default the speed-up is therefore unlocked, and a test that wants the lock has to lower the
    // stage or raise the level.
    SetProgress(2, 5);
    services::Lang::getInstance()->languageData = {{"alert_unlock", "Unlocks at stage "}, {"close", "Close"}};
    for (const char* name : kBackgrounds) {
      engine::Templates::Register(name, [](GameObject& root) {
        // A template's own scale, which the battle puts back to 1.
        root.transform()->SetLocalScale({2.0f, 2.0f});
      });
    }
    // The settings object starts first, so the test's values are the ones the battle reads.
    settings_ = online::RemoteSettingSaveGame::GetInstance();
    host_.Step();
    settings_->speedX2 = true;
    settings_->speedUpLevel = 15;
  }

  // The body runs before the members are destroyed, so registered_ is still intact. It also holds
  // the names that derived fixtures registered in their own constructors.
  ~GamePlayControllerTest() override {
    for (const char* name : kBackgrounds) engine::Templates::Unregister(name);
    for (const std::string& name : registered_) engine::Templates::Unregister(name);
  }

  /// Registers a template for this test only.
  void RegisterTemplate(const std::string& name, engine::TemplateFactory factory) {
    engine::Templates::Register(name, std::move(factory));
    registered_.push_back(name);
  }

  static void SetProgress(int zone, int stage) {
    data::PlayerDataModel& player = *data::GameDataManager::instance->playerData->_playerdata;
    player.zoneID = zone;
    player.stageID = stage;
  }

  /// Chooses a stage whose level record is already in the level cache.
  static std::shared_ptr<data::LevelModel> SelectLevel(int id, int zone,
                                                       data::LevelMode mode = data::LevelMode::Easy,
                                                       int dailyPlay = 0) {
    auto entry = std::make_shared<data::LevelSaveModel>();
    entry->id = id;
    entry->zoneID = zone;
    // The path is built from the id, so different ids get separate cache entries, while selecting
    // the same id again replaces the earlier record.
    entry->levelJsonPath = "test_level_" + std::to_string(id) + ".json";
    auto level = std::make_shared<data::LevelModel>();
    level->id = id;
    level->zoneId = zone;
    level->leveMode = mode;
    level->dailyPlay = dailyPlay;
    // The key must be the same string as the entry's path, since that is how the record is found
    // without a file. With another key the start would behave as in the test of the missing level
    // file: no play event and no zone background.
    data::MapManager::GetInstance().dictAllLevel[entry->levelJsonPath] = level;
    data::GameDataManager::instance->curLevelSelect = entry;
    return level;
  }

  /// The battle scene's objects with the controller, started by one frame.
  Battle MakeBattle(const BattleSetup& setup = {}) {
    Battle battle;
    GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
    battle.autoAttack =
        GameObject::Create("ToggleAutoAttack", canvas->transform())->AddComponent<engine::ui::Toggle>();
    battle.autoSkill =
        GameObject::Create("ToggleAutoSkill", canvas->transform())->AddComponent<engine::ui::Toggle>();
    battle.fps = engine::ui::UIFactory::CreateText("Fps", canvas->transform(), "60 fps", 30, {}, {200, 50});
    if (setup.speedButton) {
      battle.speedUp =
          GameObject::Create("ButtonSpeedUp", canvas->transform())->AddComponent<engine::ui::CanvasGroup>();
      // A marker value: the controller sets 1.0 with the speed-up on and 0.5 with it off, so an
      // alpha of 0.8 shows that the button has not been touched.
      battle.speedUp->alpha = 0.8f;
      battle.lock = GameObject::Create("IconLock", battle.speedUp->transform());
    }
    battle.background = GameObject::Create("Background")->transform();
    GameObject::Create(kSceneBackground, battle.background);

    GameObject* object = GameObject::Create("GamePlayController");
    // The fields are filled in between adding the component and the step below. The start runs in
    // that step and reads them, so an assignment made after it would come too late for the
    // toggles, the button and the background.
    battle.controller = object->AddComponent<GamePlayController>();
    GamePlayController& c = *battle.controller;
    c.isTutorial = setup.tutorial;
    c.isTrial = setup.trial;
    c.bossHunter = setup.bossHunter;
    c._autoAttack = battle.autoAttack;
    c._autoSkill = battle.autoSkill;
    c.fpsText = battle.fps;
    c.btnSpeedUp = battle.speedUp;
    c.iconLockSpeed = battle.lock;
    c.bgParent = battle.background->gameObject();
    for (int i = 0; i < setup.backgroundCount; ++i) c.backgroundTemplates.push_back(kBackgrounds[i]);
    // Runs the controller's start. If the start throws, the exception leaves through this call and
    // the caller gets no Battle back, though the objects created so far stay in the scene.
    host_.Step();
    return battle;
  }

  static std::vector<std::string> BackgroundNames(const Battle& battle) {
    std::vector<std::string> names;
    for (engine::Transform* child : battle.background->children()) names.push_back(child->gameObject()->name);
    return names;
  }

  /// Turns the speed-up on at the press (the player has unlocked it).
  static void TurnSpeedUpOn(GamePlayController& controller) {
    // Progress 10 * 9 + 9 - 10 = 89 lies well above the unlock level of 15, so the press is not
    // answered with the alert. The progress stays changed for the rest of the test.
    SetProgress(9, 9);
    // The action is a toggle: this helper must be called while the speed-up is off, or it would
    // switch it off and fail the assertion. The resulting scale depends on the selected zone.
    controller.X2SpeedAction();
    ASSERT_TRUE(controller.isSpeedUp);
  }

  // Declared first among the members, so it exists before the constructor body steps it and is
  // destroyed after the other members.
  engine::TestHost host_;
  platform::AnalyticsDouble* analytics_ = nullptr;
  online::RemoteSettingSaveGame* settings_ = nullptr;
  std::vector<std::string> registered_;
};

// ---- The battle start ----

TEST_F(GamePlayControllerTest, StartSetsTheBattleUp) {
  data::GameDataManager::instance->_defauftTabIndex = 0;
  // The bonuses, the stored switch and the music are first given values that differ from what the
  // start should leave. Checks for 0, 1 and the in-game playlist would otherwise pass even if the
  // start did nothing.
  enemies::EnemyBulf* bulf = enemies::EnemyBulf::GetInstance();
  bulf->speedBulf = 10;
  bulf->damageBulf = 20;
  bulf->armorBulf = 30;
  bulf->damageDebuf = 40;
  PlayerPrefs::SetInt("AutoAttack", 0);
  services::SoundManager::GetInstance()->PlayBackgroundMusicOutGame();
  SelectLevel(37, 4, data::LevelMode::Hard, 3);

  Battle battle = MakeBattle();
  GamePlayController& c = *battle.controller;

  EXPECT_EQ(&c, GamePlayController::GetInstance());
  EXPECT_EQ(GameStatus::Play, c.gameStatus);
  EXPECT_EQ(data::GameDataManager::kFightTab, data::GameDataManager::instance->_defauftTabIndex);
  EXPECT_EQ("", battle.fps->text);
  EXPECT_TRUE(shell::GameUIManager::GetInstance()->inGamePlay);
  EXPECT_EQ(0, bulf->speedBulf);
  EXPECT_EQ(0, bulf->damageBulf);
  EXPECT_EQ(0, bulf->armorBulf);
  EXPECT_EQ(0, bulf->damageDebuf);
  EXPECT_EQ(1, PlayerPrefs::GetInt("AutoAttack"));
  EXPECT_EQ(services::SoundManager::InGameMusic, engine::audio::AudioManager::CurrentPlaylist());
  // The event name joins level id, zone and mode: 37, 4 and 2 for Hard. The daily play count
  // travels as a text parameter, so 3 is expected as "3".
  EXPECT_EQ((Events{{"play_level_37_4_2", {{"daily_play", "3"}}}}), analytics_->events);
  EXPECT_FALSE(c.isSpeedUp);

  // The instance is the running battle's: gone with its scene object.
  engine::Destroy(c.gameObject());
  // Destroy takes effect at the end of a frame, so the instance is checked after one more step.
  host_.Step();
  EXPECT_EQ(nullptr, GamePlayController::GetInstance());
}

// One start of the battle with given stored switches. An empty optional means that the key is not
// stored at all, which the start treats differently from a stored 0.
struct SwitchCase {
  std::string name;
  BattleSetup setup;
  std::optional<int> storedAutoAttack;
  std::optional<int> storedAutoSkill;
  bool autoSkillOn;
  std::optional<int> autoSkillAfter;  // the stored "AutoSkill" after the start; nullopt: none
};

class StartSwitchesTest : public GamePlayControllerTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(StartSwitchesTest, AutomaticAttackAlwaysStartsOnAndAutomaticSkillsFollowTheBattleKind) {
  const SwitchCase& c = GetParam();
  if (c.storedAutoAttack) PlayerPrefs::SetInt("AutoAttack", *c.storedAutoAttack);
  if (c.storedAutoSkill) PlayerPrefs::SetInt("AutoSkill", *c.storedAutoSkill);
  SelectLevel(12, 2);
  services::SoundManager::GetInstance()->PlayBackgroundMusicOutGame();

  Battle battle = MakeBattle(c.setup);

  EXPECT_TRUE(battle.autoAttack->isOn());
  EXPECT_EQ(c.autoSkillOn, battle.autoSkill->isOn());
  // The default of -1 makes a missing key fail the check, since the start must write the value and
  // not just switch the toggle.
  EXPECT_EQ(1, PlayerPrefs::GetInt("AutoAttack", -1));
  if (c.autoSkillAfter) {
    EXPECT_EQ(*c.autoSkillAfter, PlayerPrefs::GetInt("AutoSkill", -1));
  } else {
    EXPECT_FALSE(PlayerPrefs::HasKey("AutoSkill"));
  }
  // Every battle kind starts playing with its music.
  EXPECT_EQ(GameStatus::Play, battle.controller->gameStatus);
  EXPECT_EQ(services::SoundManager::InGameMusic, engine::audio::AudioManager::CurrentPlaylist());
}

// In a plain stage the stored skill value decides: 1 or nothing stored means on, while 0 and an
// unknown 2 mean off, and the stored value is left as it was. Tutorial and trial ignore it and
// write their own, 0 and 1. Automatic attack ends on and stored as 1 in each case, even from a
// stored 0 or 5.
INSTANTIATE_TEST_SUITE_P(
    Battles, StartSwitchesTest,
    testing::Values(SwitchCase{"StageWithNothingStored", {}, std::nullopt, std::nullopt, true, std::nullopt},
                    SwitchCase{"StageAfterAttackSwitchedOff", {}, 0, 1, true, 1},
                    SwitchCase{"StageKeepsSkillsOff", {}, 1, 0, false, 0},
                    SwitchCase{"StageWithAnUnknownStoredValue", {}, 5, 2, false, 2},
                    SwitchCase{"TutorialTurnsSkillsOff", {.tutorial = true}, 0, 1, false, 0},
                    SwitchCase{"TrialTurnsSkillsOn", {.tutorial = true, .trial = true}, 0, 0, true, 1}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

TEST_F(GamePlayControllerTest, ToggleHandlersHearTheStartsSwitching) {
  PlayerPrefs::SetInt("AutoSkill", 0);
  GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
  auto* autoAttack =
      GameObject::Create("ToggleAutoAttack", canvas->transform())->AddComponent<engine::ui::Toggle>();
  auto* autoSkill =
      GameObject::Create("ToggleAutoSkill", canvas->transform())->AddComponent<engine::ui::Toggle>();
  // Set silently to on, so that the start's switch to off is a real change that listeners hear.
  // The listeners are added afterwards and see nothing of this preparation.
  autoSkill->SetIsOnWithoutNotify(true);
  std::vector<std::string> heard;
  autoAttack->onValueChanged.AddListener(
      [&](bool on) { heard.push_back(std::string("attack ") + (on ? "on" : "off")); });
  autoSkill->onValueChanged.AddListener(
      [&](bool on) { heard.push_back(std::string("skill ") + (on ? "on" : "off")); });
  // This controller gets its two toggles and nothing else. With no level selected the start has to
  // manage without a speed button, a frame-rate text or a background parent.
  auto* controller = GameObject::Create("GamePlayController")->AddComponent<GamePlayController>();
  controller->_autoAttack = autoAttack;
  controller->_autoSkill = autoSkill;
  host_.Step();
  EXPECT_EQ((std::vector<std::string>{"attack on", "skill off"}), heard);
}

struct BackgroundCase {
  std::string name;
  std::optional<int> zone;  // the selected level's zone; nullopt: no level chosen
  std::string expected;
};

class StageBackgroundTest : public GamePlayControllerTest,
                            public testing::WithParamInterface<BackgroundCase> {};

TEST_P(StageBackgroundTest, ZonesFromTheSecondTakeTheirTemplateInPlaceOfTheScenesOwn) {
  const BackgroundCase& c = GetParam();
  if (c.zone) SelectLevel(10 * *c.zone, *c.zone);
  Battle battle = MakeBattle();
  // For the frame of the start, the old child and its replacement can both hang under the parent.
  // Without this extra step the list of names could hold two entries.
  host_.Step();  // the replaced background is gone at the end of the start's frame
  ASSERT_EQ((std::vector<std::string>{c.expected}), BackgroundNames(battle));
  // The templates are registered with a scale of 2, so 1 here shows that the battle reset it. The
  // scene's own background was never scaled and passes as well.
  EXPECT_EQ(1.0f, battle.background->GetChild(0)->localScale().x);
  EXPECT_EQ(1.0f, battle.background->GetChild(0)->localScale().y);
}

// Zone 1 and a missing level keep the scene's own background. From zone 2 on the template index is
// (zone - 1) % 3: zone 3 gives 2, zone 4 gives 3 % 3 = 0 and so wraps to the first.
INSTANTIATE_TEST_SUITE_P(Zones, StageBackgroundTest,
                         testing::Values(BackgroundCase{"NoLevel", std::nullopt, kSceneBackground},
                                         BackgroundCase{"Zone1", 1, kSceneBackground},
                                         BackgroundCase{"Zone2", 2, kBackgrounds[1]},
                                         BackgroundCase{"Zone3", 3, kBackgrounds[2]},
                                         BackgroundCase{"Zone4WrapsToTheFirst", 4, kBackgrounds[0]},
                                         BackgroundCase{"Zone5", 5, kBackgrounds[1]},
                                         BackgroundCase{"Zone10", 10, kBackgrounds[0]}),
                         [](const testing::TestParamInfo<BackgroundCase>& info) { return info.param.name; });

TEST_F(GamePlayControllerTest, BossHunterBackgroundIsDrawnAmongAllButTheLastTemplate) {
  // With three templates the draw covers the first two. With one template, leaving out the last
  // would leave nothing, so that single one is used.
  for (int count : {1, 3}) {
    SCOPED_TRACE(count);
    std::set<std::string> drawn;
    // Fixed seeds make the draws repeatable. Collecting forty of them in a set shows both that the
    // first two templates come up and that the last one does not.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      engine::Random::InitState(seed);
      Battle battle = MakeBattle({.bossHunter = true, .backgroundCount = count});
      host_.Step();
      const std::vector<std::string> names = BackgroundNames(battle);
      ASSERT_EQ(1u, names.size());
      drawn.insert(names[0]);
      EXPECT_EQ(1.0f, battle.background->GetChild(0)->localScale().x);
      // The roots of this round must go before the next one: a leftover canvas could be the one
      // Find returns, and old controllers would go on running beside the new one.
      for (GameObject* root : {battle.controller->gameObject(), battle.background->gameObject(),
                               engine::GameObject::Find("Canvas")})
        engine::Destroy(root);
      host_.Step();
    }
    const std::set<std::string> expected = count == 1
                                               ? std::set<std::string>{kBackgrounds[0]}
                                               : std::set<std::string>{kBackgrounds[0], kBackgrounds[1]};
    EXPECT_EQ(expected, drawn);
  }
}

TEST_F(GamePlayControllerTest, BossHunterBattleWithALevelAlsoReportsItsPlay) {
  // A level of zone 1 in Normal mode gives the suffix 5_1_1. The daily count of 0 is still sent,
  // as "0", and not left out.
  SelectLevel(5, 1, data::LevelMode::Normal, 0);
  MakeBattle({.bossHunter = true});
  EXPECT_EQ((Events{{"play_level_5_1_1", {{"daily_play", "0"}}}}), analytics_->events);
}

TEST_F(GamePlayControllerTest, ABattleThatNeedsABackgroundTemplateAndHasNoneIsASceneFault) {
  for (const BattleSetup& setup :
       {BattleSetup{.bossHunter = true, .backgroundCount = 0}, BattleSetup{.backgroundCount = 0}}) {
    SCOPED_TRACE(setup.bossHunter ? "boss hunter" : "zone 3");
    // Zone 3 would take the template at index (3 - 1) % count, which has no answer for an empty
    // list. The boss hunter case needs a template for its draw whatever the zone is.
    SelectLevel(23, 3);
    EXPECT_THROW(MakeBattle(setup), std::logic_error);
    // MakeBattle threw, so there is no Battle to take the controller from. It is looked up by type
    // and destroyed, so that the second setup starts without the failed one.
    for (GamePlayController* c : engine::FindObjectsOfType<GamePlayController>())
      engine::Destroy(c->gameObject());
    host_.Step();
  }
}

TEST_F(GamePlayControllerTest, WithoutALevelFileTheBattleStartsOnItsOwnBackgroundUnreported) {
  services::SoundManager::GetInstance()->PlayBackgroundMusicOutGame();
  auto entry = std::make_shared<data::LevelSaveModel>();
  // Zone 4 would normally take the first template. The scene's own background must stay here
  // because the zone is used only once a level record has been loaded, and the path below leads to
  // none.
  entry->zoneID = 4;
  entry->levelJsonPath = "NoSuchLevelFile.json";
  data::GameDataManager::instance->curLevelSelect = entry;
  // The capture encloses the start alone, since the message about the unreadable level is written
  // while MakeBattle steps its frame.
  testing::internal::CaptureStderr();
  Battle battle = MakeBattle();
  const std::string log = testing::internal::GetCapturedStderr();
  host_.Step();
  EXPECT_NE(std::string::npos, log.find("NoSuchLevelFile")) << log;
  EXPECT_EQ((std::vector<std::string>{kSceneBackground}), BackgroundNames(battle));
  EXPECT_TRUE(analytics_->events.empty());
  EXPECT_EQ(GameStatus::Play, battle.controller->gameStatus);
  EXPECT_TRUE(battle.autoAttack->isOn());
  EXPECT_EQ(services::SoundManager::InGameMusic, engine::audio::AudioManager::CurrentPlaylist());
}

TEST_F(GamePlayControllerTest, TutorialBattleKeepsItsBackgroundAndReportsNoPlay) {
  // A stage of zone 3 would bring its own template and a play event in a normal battle. Selecting
  // it here shows that it is the tutorial flag that holds both back.
  SelectLevel(23, 3);
  Battle battle = MakeBattle({.tutorial = true});
  host_.Step();
  EXPECT_EQ((std::vector<std::string>{kSceneBackground}), BackgroundNames(battle));
  EXPECT_TRUE(analytics_->events.empty());
}

// ---- The speed-up button ----

struct SpeedButtonCase {
  std::string name;
  bool speedX2;
  int zone, stage, unlockLevel;
  bool buttonShown, lockShown;
};

class SpeedButtonAtStartTest : public GamePlayControllerTest,
                               public testing::WithParamInterface<SpeedButtonCase> {};

// The button's visibility follows the remote speedX2 setting. The lock follows from progress
// compared with the unlock level, and reaching the level exactly is enough to open it.
TEST_P(SpeedButtonAtStartTest, ShowsTheButtonBySettingAndTheLockBelowTheUnlockProgress) {
  const SpeedButtonCase& c = GetParam();
  settings_->speedX2 = c.speedX2;
  settings_->speedUpLevel = c.unlockLevel;
  SetProgress(c.zone, c.stage);
  Battle battle = MakeBattle();
  EXPECT_EQ(10 * c.zone + c.stage - 10, GamePlayController::PlayerProgress());
  EXPECT_EQ(c.buttonShown, battle.speedUp->gameObject()->activeSelf());
  // This reads the lock's own active flag, not whether it is visible on screen, so hiding the
  // parent button does not by itself make it false.
  EXPECT_EQ(c.lockShown, battle.lock->activeSelf());
}

// Zone 2 stage 4 gives 14 and is locked at 15, stage 5 gives 15 and is open. A fresh player in
// zone 1 stage 0 has progress 0, which is below even an unlock level of 1. With the setting off,
// the button stays hidden despite a progress of 89.
INSTANTIATE_TEST_SUITE_P(Progress, SpeedButtonAtStartTest,
                         testing::Values(SpeedButtonCase{"Progress14Of15", true, 2, 4, 15, true, true},
                                         SpeedButtonCase{"Progress15Of15", true, 2, 5, 15, true, false},
                                         SpeedButtonCase{"FreshPlayer", true, 1, 0, 1, true, true},
                                         SpeedButtonCase{"SwitchedOffRemotely", false, 9, 9, 15, false,
                                                         false}),
                         [](const testing::TestParamInfo<SpeedButtonCase>& info) { return info.param.name; });

TEST_F(GamePlayControllerTest, SpeedUpBelowTheUnlockProgressOnlyShowsTheAlert) {
  // The alert belongs to the main controller, so that has to exist before the press. Its text
  // joins the "alert_unlock" entry from the fixture's language data and the unlock level 15.
  shell::MainControllerTemplate::Register();
  engine::Instantiate(shell::MainController::kTemplateName);
  SetProgress(2, 4);  // progress 14
  SelectLevel(14, 2);
  Battle battle = MakeBattle();
  GamePlayController& c = *battle.controller;

  c.X2SpeedAction();
  host_.Advance(0.5);
  EXPECT_FALSE(c.isSpeedUp);
  EXPECT_EQ(1.0f, Time::timeScale());
  EXPECT_EQ(0.8f, battle.speedUp->alpha);
  EXPECT_TRUE(shell::MainController::GetInstance()->popupAlert->activeSelf());
  EXPECT_EQ("", host_.TextOf("MainController/PopupAlert/Panel/TextTitle"));
  EXPECT_EQ("Unlocks at stage 15", host_.TextOf("MainController/PopupAlert/Panel/TextContent"));

  // Progress is read again at the press, so the same running battle accepts the speed-up once the
  // player has reached 15. The stage is in zone 2, hence a scale of 1.3.
  SetProgress(2, 5);  // progress 15
  c.X2SpeedAction();
  EXPECT_TRUE(c.isSpeedUp);
  EXPECT_FLOAT_EQ(1.3f, Time::timeScale());
}

struct ZoneSpeedCase {
  std::string name;
  std::optional<int> zone;
  float scale;
};

class SpeedUpByZoneTest : public GamePlayControllerTest, public testing::WithParamInterface<ZoneSpeedCase> {};

// The first press sets the zone's scale and full opacity, the second goes back to 1 and half
// opacity. The progress of 89 is set beforehand so that the lock plays no part.
TEST_P(SpeedUpByZoneTest, ThePressSpeedsUpByZoneAndTheNextPressGoesBackToNormal) {
  const ZoneSpeedCase& c = GetParam();
  if (c.zone) SelectLevel(10 * *c.zone, *c.zone);
  SetProgress(9, 9);
  Battle battle = MakeBattle();
  GamePlayController& controller = *battle.controller;

  controller.X2SpeedAction();
  EXPECT_TRUE(controller.isSpeedUp);
  EXPECT_FLOAT_EQ(c.scale, Time::timeScale());
  EXPECT_EQ(1.0f, battle.speedUp->alpha);

  controller.X2SpeedAction();
  EXPECT_FALSE(controller.isSpeedUp);
  EXPECT_EQ(1.0f, Time::timeScale());
  EXPECT_EQ(0.5f, battle.speedUp->alpha);
}

// The speed-up shrinks with the zone: 1.5 in the first, 1.3 in the second and 1.2 from the third
// on. Without a selected level the value of the first zone applies.
INSTANTIATE_TEST_SUITE_P(Zones, SpeedUpByZoneTest,
                         testing::Values(ZoneSpeedCase{"Zone1", 1, 1.5f}, ZoneSpeedCase{"Zone2", 2, 1.3f},
                                         ZoneSpeedCase{"Zone3", 3, 1.2f}, ZoneSpeedCase{"Zone9", 9, 1.2f},
                                         ZoneSpeedCase{"NoLevel", std::nullopt, 1.5f}),
                         [](const testing::TestParamInfo<ZoneSpeedCase>& info) { return info.param.name; });

// The zone's scale holds only from the press until the next change of the time scale. A request
// for 1 through SetTimeScale, or a resume, gives 1.5 while isSpeedUp is set, even in zone 3 where
// the press gave 1.2. Other requests, such as 0 or 0.2, are taken as they are.
TEST_F(GamePlayControllerTest, EveryRestoreOfTheSpeedUpIsOneAndAHalfInEveryZone) {
  SelectLevel(23, 3);
  Battle battle = MakeBattle();
  GamePlayController& c = *battle.controller;
  TurnSpeedUpOn(c);
  EXPECT_FLOAT_EQ(1.2f, Time::timeScale());

  // The pause popup stops the clock, the resume button restores the speed-up.
  c.PauseGame();
  c.SetTimeScale(0.0f);
  EXPECT_EQ(GameStatus::Pause, c.gameStatus);
  EXPECT_EQ(0.0f, Time::timeScale());
  c.ContinueGame();
  EXPECT_EQ(GameStatus::Play, c.gameStatus);
  EXPECT_EQ(1.5f, Time::timeScale());
  EXPECT_EQ(1.0f, battle.speedUp->alpha);

  // An aimed skill slows the battle and gives the speed-up back when fired.
  c.SetTimeScale(0.2f);
  EXPECT_FLOAT_EQ(0.2f, Time::timeScale());
  c.SetTimeScale(1.0f);
  EXPECT_EQ(1.5f, Time::timeScale());

  // Switches the speed-up off again. The same stop and restore now end at a scale of 1 and the
  // button at half opacity.
  c.X2SpeedAction();
  c.SetTimeScale(0.0f);
  c.SetTimeScale(1.0f);
  EXPECT_EQ(1.0f, Time::timeScale());
  EXPECT_EQ(0.5f, battle.speedUp->alpha);
}

TEST_F(GamePlayControllerTest, WithoutASpeedUpButtonARequestForOneIsOne) {
  Battle battle = MakeBattle({.speedButton = false});
  // The flag is set directly because there is no button to press. Without a button SetTimeScale(1)
  // stays 1 and is not raised to 1.5, even though the flag is on.
  battle.controller->isSpeedUp = true;
  battle.controller->SetTimeScale(1.0f);
  EXPECT_EQ(1.0f, Time::timeScale());
  battle.controller->SetTimeScale(0.2f);
  EXPECT_FLOAT_EQ(0.2f, Time::timeScale());
}

// ---- Slow motion ----

struct SlowMotionCase {
  std::string name;
  bool speedButton;
  bool speedUp;
  float endScale;
  float endAlpha;  // the button's opacity at the end (when there is a button)
};

class SlowMotionTest : public GamePlayControllerTest, public testing::WithParamInterface<SlowMotionCase> {};

// DoSlowMotion drops the scale at once and ends by itself after the ramp. On the last frame the
// action runs first, and then the normal speed or the speed-up comes back through the same restore
// rule as after a pause.
TEST_P(SlowMotionTest, TheScaleDropsClimbsBackOnRealTimeThenTheActionRunsAndTheSpeedIsRestored) {
  const SlowMotionCase& c = GetParam();
  SelectLevel(3, 1);
  Battle battle = MakeBattle({.speedButton = c.speedButton});
  GamePlayController& controller = *battle.controller;
  if (c.speedUp) TurnSpeedUpOn(controller);

  int runs = 0;
  float scaleSeenByTheAction = 0.0f;
  controller.DoSlowMotion([&] {
    ++runs;
    scaleSeenByTheAction = Time::timeScale();
  });
  EXPECT_FLOAT_EQ(0.05f, Time::timeScale());
  EXPECT_TRUE(controller._isSlowMotion);

  // After 28 frames the scale is 0.05 + 28 / 30, about 0.983, so the ramp is one frame short of
  // its end. The climb must use real time: with scaled frame time it would have reached only about
  // 0.13 by now.
  host_.Step(kRampFrames - 1);
  EXPECT_EQ(0, runs);
  EXPECT_NEAR(0.05f + (kRampFrames - 1) * kFrame / 0.5f, Time::timeScale(), 1e-4f);
  EXPECT_TRUE(controller._isSlowMotion);

  // The 29th frame would bring the scale to about 1.017, past 1, which ends the ramp.
  host_.Step();
  EXPECT_EQ(1, runs);
  EXPECT_LT(scaleSeenByTheAction, 1.0f);  // the action runs before the speed is restored
  EXPECT_FALSE(controller._isSlowMotion);
  EXPECT_EQ(c.endScale, Time::timeScale());
  if (battle.speedUp) {
    EXPECT_EQ(c.endAlpha, battle.speedUp->alpha);
  }

  // More frames must neither run the action again nor move the restored scale.
  host_.Step(10);
  EXPECT_EQ(1, runs);
  EXPECT_EQ(c.endScale, Time::timeScale());
}

// With the speed-up on, the end is 1.5 and not 1. At normal speed the button goes from its initial
// 0.8 to 0.5, which shows that the restore also refreshes the button. Without a button the alpha
// is not checked and 0 is a filler.
INSTANTIATE_TEST_SUITE_P(Speeds, SlowMotionTest,
                         testing::Values(SlowMotionCase{"FromTheSpeedUp", true, true, 1.5f, 1.0f},
                                         SlowMotionCase{"AtNormalSpeed", true, false, 1.0f, 0.5f},
                                         SlowMotionCase{"WithoutASpeedUpButton", false, false, 1.0f, 0.0f}),
                         [](const testing::TestParamInfo<SlowMotionCase>& info) { return info.param.name; });

TEST_F(GamePlayControllerTest, ASlowMotionFactorAboveOneIsClampedAndKept) {
  Battle battle = MakeBattle();
  GamePlayController& c = *battle.controller;
  // A factor of 3 would start the ramp above its end. It is cut to 1 and the cut value is written
  // back to the field, so a single frame is enough to finish and run the action.
  c._slowMotionFactor = 3.0f;
  int runs = 0;
  c.DoSlowMotion([&] { ++runs; });
  EXPECT_EQ(1.0f, c._slowMotionFactor);
  EXPECT_EQ(1.0f, Time::timeScale());
  host_.Step();
  EXPECT_EQ(1, runs);
  EXPECT_FALSE(c._isSlowMotion);
  EXPECT_EQ(1.0f, Time::timeScale());
}

TEST_F(GamePlayControllerTest, SlowMotionRefusesPauseResumeReplayAndTheBackKey) {
  shell::MainControllerTemplate::Register();
  engine::Instantiate(shell::MainController::kTemplateName);
  Battle battle = MakeBattle();
  GamePlayController& c = *battle.controller;
  // An empty action is accepted. The rest of the test takes place inside the ramp, which would
  // need 29 frames to end.
  c.DoSlowMotion({});

  c.PauseGame();
  EXPECT_EQ(GameStatus::Play, c.gameStatus);
  // Going to the background pauses a playing battle at other times, but during the ramp this
  // request is refused just like PauseGame.
  host_.SetApplicationPaused(true);
  EXPECT_EQ(GameStatus::Play, c.gameStatus);
  c.ReplayGame();
  EXPECT_FALSE(shell::MainController::GetInstance()->IsSwitchingScene());
  EXPECT_FLOAT_EQ(0.05f, Time::timeScale());

  // The back key during slow motion ends the frame's work: no play time, no ramp.
  host_.Step();
  const float played = c.GetTimePlay();
  const float scale = Time::timeScale();
  host_.PressBack();
  host_.Step();
  EXPECT_EQ(played, c.GetTimePlay());
  EXPECT_EQ(scale, Time::timeScale());
  EXPECT_EQ(GameStatus::Play, c.gameStatus);

  // The status is forced, because PauseGame itself is refused during the ramp. ContinueGame must
  // then leave both the status and the scale alone, or the resume would cut the slow motion short.
  c.gameStatus = GameStatus::Pause;
  c.ContinueGame();
  EXPECT_EQ(GameStatus::Pause, c.gameStatus);
  EXPECT_EQ(scale, Time::timeScale());
}

// The status becomes GameOver immediately, while the scale still has the whole ramp to climb. This
// also shows that the ramp does not depend on the battle being in play.
TEST_F(GamePlayControllerTest, SkippingTheTutorialEndsItAsOverThroughSlowMotion) {
  Battle battle = MakeBattle({.tutorial = true});
  GamePlayController& c = *battle.controller;
  c.SkipTutotorialScene();
  EXPECT_EQ(GameStatus::GameOver, c.gameStatus);
  EXPECT_FLOAT_EQ(0.05f, Time::timeScale());
  EXPECT_TRUE(c._isSlowMotion);
  host_.Step(kRampFrames);
  EXPECT_FALSE(c._isSlowMotion);
  EXPECT_EQ(1.0f, Time::timeScale());
  EXPECT_EQ(GameStatus::GameOver, c.gameStatus);
}

// ---- Pause, the back key and the play time ----

/// Counts how often a scaled wait and a real-time wait each ended.
class WaitCounter : public engine::ComponentOf<WaitCounter> {
 public:
  void Start() override {
    StartRoutine(Scaled());
    StartRoutine(Realtime());
  }
  engine::Routine Scaled() {
    for (;;) {
      co_await engine::Wait(1.0f);
      ++scaled;
    }
  }
  engine::Routine Realtime() {
    for (;;) {
      co_await engine::WaitRealtime(1.0f);
      ++realtime;
    }
  }
  int scaled = 0;
  int realtime = 0;
};

TEST_F(GamePlayControllerTest, APauseStopsGameTimeWaitsWhileRealTimeWaitsGoOn) {
  Battle battle = MakeBattle();
  auto* counter = GameObject::Create("Counter")->AddComponent<WaitCounter>();
  host_.Step();
  battle.controller->PauseGame();
  battle.controller->SetTimeScale(0.0f);
  // The extra 0.2 s keeps the counts away from a frame boundary. At scale 0 the scaled wait makes
  // no progress at all, while the real-time wait ends three times.
  host_.Advance(3.2);
  EXPECT_EQ(0, counter->scaled);
  EXPECT_EQ(3, counter->realtime);

  battle.controller->ContinueGame();
  // Real time now adds up to about 4.4 s and gives a fourth count. The scaled wait has seen only
  // these 1.2 s and ends for the first time.
  host_.Advance(1.2);
  EXPECT_EQ(1, counter->scaled);
  EXPECT_EQ(4, counter->realtime);
}

TEST_F(GamePlayControllerTest, PlayTimeCountsOnlyGameTimeInPlay) {
  SelectLevel(3, 1);
  Battle battle = MakeBattle();
  GamePlayController& c = *battle.controller;
  // Two frames of slack cover the frame already counted when the battle was made and the rounding
  // of an advance to whole frames.
  const float tolerance = 2 * kFrame;

  host_.Advance(2.0);
  EXPECT_NEAR(2.0f, c.GetTimePlay(), tolerance);

  c.PauseGame();
  c.SetTimeScale(0.0f);
  host_.Advance(3.0);
  EXPECT_NEAR(2.0f, c.GetTimePlay(), tolerance);
  c.ContinueGame();

  // At the speed-up a real second is one and a half seconds of play.
  TurnSpeedUpOn(c);
  host_.Advance(1.0);
  EXPECT_NEAR(3.5f, c.GetTimePlay(), tolerance);

  // The time scale is still 1.5 during these checks, so it is the status alone that stops the
  // count.
  const std::vector<GameStatus> notPlaying{GameStatus::Idle, GameStatus::Pause, GameStatus::GameOver,
                                           GameStatus::Win};
  for (GameStatus status : notPlaying) {
    c.gameStatus = status;
    const float before = c.GetTimePlay();
    host_.Advance(1.0);
    EXPECT_EQ(before, c.GetTimePlay()) << static_cast<int>(status);
  }
}

struct BackKeyCase {
  std::string name;
  GameStatus status;
  bool speedUp;
  float scaleBefore;
  std::vector<std::string> switches;
  GameStatus statusAfter;
  float scaleAfter;
  bool countsPlayTime;
};

class BackKeyTest : public GamePlayControllerTest, public testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, TheBackKeyActsByStatus) {
  const BackKeyCase& c = GetParam();
  std::vector<std::string> switches;
  // Replaces the scene switch by a recorder: the test sees which scene was asked for, and no scene
  // is loaded.
  shell::BaseGameController::appCalls.goToScecen = [&](const std::string& scene) {
    switches.push_back(scene);
  };
  Battle battle = MakeBattle();
  GamePlayController& controller = *battle.controller;
  // This comes before the status and the scale are set, because the press changes the time scale
  // itself. The scale then goes straight to Time, since the controller would turn a 1 into 1.5
  // while the speed-up is on.
  if (c.speedUp) TurnSpeedUpOn(controller);
  controller.gameStatus = c.status;
  Time::SetTimeScale(c.scaleBefore);
  host_.Step();
  const float played = controller.GetTimePlay();

  host_.PressBack();
  host_.Step();
  EXPECT_EQ(c.switches, switches);
  EXPECT_EQ(c.statusAfter, controller.gameStatus);
  EXPECT_FLOAT_EQ(c.scaleAfter, Time::timeScale());
  if (c.countsPlayTime) {
    // A frame in play adds its length times the scale, here 1/60 s at scale 1. In the other cases
    // the time must stay exactly the same, also in the frame in which the key resumes the battle.
    EXPECT_NEAR(played + kFrame * c.scaleBefore, controller.GetTimePlay(), 1e-5f);
  } else {
    EXPECT_EQ(played, controller.GetTimePlay());
  }
}

// After a win or a loss the key leaves for home and sets the scale to 1, even with the speed-up
// on. From a pause it resumes, and there the speed-up does come back as 1.5. In play, with no main
// controller made to show a popup, the battle just goes on.
INSTANTIATE_TEST_SUITE_P(
    Statuses, BackKeyTest,
    testing::Values(
        BackKeyCase{"GameOverGoesHomeAtNormalSpeed",
                    GameStatus::GameOver,
                    false,
                    0.05f,
                    {"Home_scene_2"},
                    GameStatus::GameOver,
                    1.0f,
                    false},
        BackKeyCase{"WinGoesHomeAtNormalSpeed",
                    GameStatus::Win,
                    true,
                    1.5f,
                    {"Home_scene_2"},
                    GameStatus::Win,
                    1.0f,
                    false},
        BackKeyCase{"PauseResumes", GameStatus::Pause, false, 0.0f, {}, GameStatus::Play, 1.0f, false},
        BackKeyCase{
            "PauseResumesTheSpeedUp", GameStatus::Pause, true, 0.0f, {}, GameStatus::Play, 1.5f, false},
        BackKeyCase{"IdleDoesNothing", GameStatus::Idle, false, 1.0f, {}, GameStatus::Idle, 1.0f, false},
        BackKeyCase{
            "PlayWithoutAPopupHostGoesOn", GameStatus::Play, false, 1.0f, {}, GameStatus::Play, 1.0f, true}),
    [](const testing::TestParamInfo<BackKeyCase>& info) { return info.param.name; });

TEST_F(GamePlayControllerTest, GoingToTheBackgroundPausesOnlyAPlayingBattle) {
  Battle battle = MakeBattle();
  GamePlayController& c = *battle.controller;
  host_.SetApplicationPaused(false);
  EXPECT_EQ(GameStatus::Play, c.gameStatus);
  host_.SetApplicationPaused(true);
  EXPECT_EQ(GameStatus::Pause, c.gameStatus);

  for (GameStatus status : {GameStatus::Idle, GameStatus::GameOver, GameStatus::Win}) {
    // The status is written directly, since the background event just before left the battle in
    // Pause. A finished or idle battle must not turn into a paused one, which could then be
    // resumed.
    c.gameStatus = status;
    host_.SetApplicationPaused(true);
    EXPECT_EQ(status, c.gameStatus);
  }

  // The controller stops listening when its scene goes.
  const int listeners = host_.app().onApplicationPause.count();
  engine::Destroy(c.gameObject());
  host_.Step();
  EXPECT_EQ(listeners - 1, host_.app().onApplicationPause.count());
  host_.SetApplicationPaused(true);
}

TEST_F(GamePlayControllerTest, HomeLeavesForTheHomeSceneAtNormalSpeed) {
  std::vector<std::string> switches;
  shell::BaseGameController::appCalls.goToScecen = [&](const std::string& scene) {
    switches.push_back(scene);
  };
  Battle battle = MakeBattle();
  Time::SetTimeScale(0.3f);
  battle.controller->HomeScene();
  EXPECT_EQ((std::vector<std::string>{"Home_scene_2"}), switches);
  EXPECT_EQ(1.0f, Time::timeScale());
}

TEST_F(GamePlayControllerTest, ReplayRestoresTheSpeedResumesTheMusicAndReloadsTheStageBattle) {
  // A bare scene under the battle's name: what is checked is the switch, not the battle it loads.
  engine::SceneManager::RegisterScene(GamePlayController::kSceneName,
                                      [](engine::Scene&) { GameObject::Create("ReplayedBattle"); });
  shell::MainControllerTemplate::Register();
  engine::Instantiate(shell::MainController::kTemplateName);
  services::SoundManager::GetInstance()->PlayBackgroundMusicOutGame();
  SelectLevel(23, 3);
  Battle battle = MakeBattle();
  // In zone 3 the press gives 1.2. After the stop to 0, the 1.5 expected below can come only from
  // the restore rule in ReplayGame.
  TurnSpeedUpOn(*battle.controller);
  battle.controller->SetTimeScale(0.0f);
  services::SoundManager::GetInstance()->PauseSound();

  battle.controller->ReplayGame();
  EXPECT_EQ(1.5f, Time::timeScale());
  EXPECT_FALSE(engine::audio::AudioManager::IsPlaylistPaused());
  EXPECT_TRUE(shell::MainController::GetInstance()->IsSwitchingScene());
  // Long enough for the switch, which runs over several frames, to finish before the active scene
  // is checked.
  host_.Advance(10.0);
  EXPECT_FALSE(shell::MainController::GetInstance()->IsSwitchingScene());
  EXPECT_EQ(GamePlayController::kSceneName, engine::SceneManager::GetActiveScene().name());
}

// ---- Services of the battle ----

class DamageTextTest : public GamePlayControllerTest {
 protected:
  DamageTextTest() {
    RegisterTemplate(kDamageText, [](GameObject& root) {
      root.AddComponent<engine::SpriteRenderer>();
      root.AddComponent<TextDamage>();
    });
  }
};

TEST_F(DamageTextTest, ANumberOrATextFloatsOneUnitAboveThePointFromThePool) {
  engine::SpawnPool& pool = engine::PoolManager::Create(GamePlayController::kDamageTextPool);
  Battle battle = MakeBattle();
  battle.controller->damageTextTemplate = kDamageText;

  struct Case {
    std::function<void()> show;
    std::string label;
    bool crit;
    engine::Vector2 at;
  };
  // The text appears one unit above the given point and the z value is dropped: (2, 3, 5) gives
  // (2, 4), and y = -1 gives 0. The number form writes its sign, so -7 is shown as "-7".
  const Case cases[] = {
      {[&] {
         battle.controller->ShowTextDamage(1250, false, {2.0f, 3.0f, 5.0f});
       },
       "1250",
       false,
       {2.0f, 4.0f}},
      {[&] {
         battle.controller->ShowTextDamage(-7, true, {0.0f, -1.0f, 0.0f});
       },
       "-7",
       true,
       {0.0f, 0.0f}},
      {[&] {
         battle.controller->ShowTextDamage(std::string("Dodge!"), true, {-1.5f, 8.0f, 0.0f});
       },
       "Dodge!",
       true,
       {-1.5f, 9.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Texts of earlier cases may still be out of the pool, so the count is compared with the one
    // just before the call and not with a fixed number.
    const int before = pool.SpawnedCount();
    c.show();
    EXPECT_EQ(before + 1, pool.SpawnedCount());
    TextDamage* shown = nullptr;
    // The text is found by its label, as ShowTextDamage's result is not used. This works because
    // the labels of the three cases differ.
    for (TextDamage* text : engine::FindObjectsOfType<TextDamage>()) {
      if (text->_txtNumber->sprite.label == c.label) shown = text;
    }
    ASSERT_NE(nullptr, shown);
    EXPECT_TRUE(pool.IsSpawned(shown->gameObject()));
    EXPECT_EQ(c.at.x, shown->transform()->position().x);
    EXPECT_EQ(c.at.y, shown->transform()->position().y);
    EXPECT_EQ(0.0f, shown->transform()->rotation());
    EXPECT_EQ(c.crit ? shown->_colorCrit : shown->_colorNormal, shown->_txtNumber->color);
  }
}

TEST_F(DamageTextTest, AMissingPoolOrTemplateIsASceneFault) {
  Battle battle = MakeBattle();
  // The template is valid here, so the first throw can come only from the missing pool. The pool
  // is then created, which leaves the template as the only cause of the two later throws.
  battle.controller->damageTextTemplate = kDamageText;
  EXPECT_THROW(battle.controller->ShowTextDamage(10, false, {}), std::logic_error);
  engine::PoolManager::Create(GamePlayController::kDamageTextPool);
  battle.controller->damageTextTemplate = "NoSuchDamageText";
  EXPECT_THROW(battle.controller->ShowTextDamage(10, false, {}), std::logic_error);
  battle.controller->damageTextTemplate = kBackgrounds[0];  // registered, but not a damage text
  EXPECT_THROW(battle.controller->ShowTextDamage(std::string("Dodge!"), false, {}), std::logic_error);
}

struct BuffCase {
  std::string name;
  std::string prefabPath;
  bool effectShown;
};

class BuffEffectTest : public GamePlayControllerTest, public testing::WithParamInterface<BuffCase> {
 protected:
  BuffEffectTest() {
    // The template is turned by 30 degrees and the hero by 45. The effect must still end up at a
    // world rotation of 0, so neither angle may show through.
    RegisterTemplate("Effects/BuffShield", [](GameObject& root) { root.transform()->SetLocalRotation(30); });
  }
};

TEST_P(BuffEffectTest, TheSkillsEffectShowsOnTheHeroWhenItsPathNamesOne) {
  const BuffCase& c = GetParam();
  engine::SpawnPool& pool = engine::PoolManager::Create("VFXPool");
  Battle battle = MakeBattle();
  GameObject* hero = GameObject::Create("MainHero");
  hero->transform()->SetPosition({1.5f, -6.0f});
  hero->transform()->SetRotation(45.0f);
  data::SkillModel skill;
  skill.prefabPath = c.prefabPath;

  battle.controller->MainHeroTakeBuff(hero, skill);
  // The pool's count and the hero's children are checked together: a shown effect comes from the
  // pool and hangs under the hero, and a path that shows nothing must leave neither trace.
  ASSERT_EQ(c.effectShown ? 1 : 0, pool.SpawnedCount());
  ASSERT_EQ(c.effectShown ? 1 : 0, hero->transform()->childCount());
  if (c.effectShown) {
    engine::Transform* effect = hero->transform()->GetChild(0);
    EXPECT_EQ("Effects/BuffShield", effect->gameObject()->name);
    EXPECT_NEAR(1.5f, effect->position().x, 1e-5f);
    EXPECT_NEAR(-6.0f, effect->position().y, 1e-5f);
    EXPECT_NEAR(0.0f, effect->rotation(), 1e-4f);
  }
}

// A full asset path is cut to its load key: without "Assets/Resources/" and ".prefab" it becomes
// "Effects/BuffShield". A path that is already a key works as it is. An empty path, or one that
// loads nothing, shows no effect and does not throw.
INSTANTIATE_TEST_SUITE_P(
    Paths, BuffEffectTest,
    testing::Values(BuffCase{"AssetPath", "Assets/Resources/Effects/BuffShield.prefab", true},
                    BuffCase{"LoadKey", "Effects/BuffShield", true}, BuffCase{"NoPath", "", false},
                    BuffCase{"PathThatLoadsNothing", "Assets/Resources/Effects/NoSuchBuff.prefab", false}),
    [](const testing::TestParamInfo<BuffCase>& info) { return info.param.name; });

TEST_F(GamePlayControllerTest, EffectsNeedTheirPool) {
  Battle battle = MakeBattle();
  RegisterTemplate("Effects/Spark", [](GameObject&) {});
  GameObject* target = GameObject::Create("Target");
  // The template is registered before this call, so the missing pool is the reason for the throw.
  // Once the pool exists, the same call returns the effect as a child of the target.
  EXPECT_THROW(battle.controller->SpawnParticle("Effects/Spark", target), std::logic_error);
  engine::PoolManager::Create("VFXPool");
  GameObject* spark = battle.controller->SpawnParticle("Effects/Spark", target);
  ASSERT_NE(nullptr, spark);
  EXPECT_EQ(target->transform(), spark->transform()->parent());
}

TEST_F(GamePlayControllerTest, TheUpgradePopupIsMadeOnceAndShownEachTime) {
  Battle battle = MakeBattle();
  GamePlayController& c = *battle.controller;
  // Without a template, whatever registered the game's own earlier in this program.
  engine::Templates::Unregister(c.popupUpgradeTemplate);
  testing::internal::CaptureStderr();
  c.ShowPopupUpgrade();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("PopupUpgradeInGame not available yet")) << log;
  // The failed call leaves the field empty, so a later call tries again and succeeds once a
  // template is registered.
  EXPECT_FALSE(c.popupUpgrade);

  int made = 0;
  RegisterTemplate(c.popupUpgradeTemplate, [&made](GameObject& root) {
    ++made;
    // The template starts inactive and off centre, so the checks below show that ShowPopupUpgrade
    // itself activates the popup and moves it to the origin.
    root.SetActive(false);
    root.transform()->SetPosition({4.0f, 4.0f});
    root.AddComponent<shell::PopupController>();
  });
  c.ShowPopupUpgrade();
  ASSERT_TRUE(c.popupUpgrade);
  EXPECT_TRUE(c.popupUpgrade->activeSelf());
  EXPECT_EQ(0.0f, c.popupUpgrade->transform()->position().x);
  EXPECT_EQ(0.0f, c.popupUpgrade->transform()->position().y);

  c.popupUpgrade->GetComponent<shell::PopupController>()->ClosePopup();
  // Gives the closing time to finish. The popup is then inactive but not destroyed, which lets the
  // next call show the same object again and keeps made at 1.
  host_.Advance(1.0);
  EXPECT_FALSE(c.popupUpgrade->activeSelf());
  c.ShowPopupUpgrade();
  EXPECT_TRUE(c.popupUpgrade->activeSelf());
  EXPECT_EQ(1, made);
}

// ---- The battle area's touch catcher ----

TEST_F(GamePlayControllerTest, TheBattleAreaIsHeldFromPressToRelease) {
  GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
  // The image is fully transparent, with an alpha of 0, and must still receive presses for the
  // area to work.
  auto* image = engine::ui::UIFactory::CreateImage("InGameArea", canvas->transform(), {0.0f, 0.0f},
                                                   {1080.0f, 1200.0f}, engine::Color{1, 1, 1, 0});
  auto* area = image->gameObject()->AddComponent<InGameAreaClick>();
  EXPECT_EQ(nullptr, InGameAreaClick::GetInstance());
  // The instance is set in the component's first frame, not when it is added, so it is null before
  // this step.
  host_.Step();
  EXPECT_EQ(area, InGameAreaClick::GetInstance());
  EXPECT_FALSE(area->isHoldDown);

  host_.PointerDown(540.0f, 960.0f);
  // Pointer input is handled in a frame, so a press or release shows in isHoldDown only after a
  // step. Moving the pointer inside the area does not end the hold.
  host_.Step();
  EXPECT_TRUE(area->isHoldDown);
  host_.PointerMove(600.0f, 900.0f);
  host_.Step(5);
  EXPECT_TRUE(area->isHoldDown);
  host_.PointerUp(600.0f, 900.0f);
  host_.Step();
  EXPECT_FALSE(area->isHoldDown);

  // Destroying the canvas takes the area with it, and the instance is cleared once the frame has
  // run.
  engine::Destroy(canvas);
  host_.Step();
  EXPECT_EQ(nullptr, InGameAreaClick::GetInstance());
}

}  // namespace
}  // namespace game::battle
