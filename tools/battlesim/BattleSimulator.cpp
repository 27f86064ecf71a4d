#include "battlesim/BattleSimulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "app/GameRegistration.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/battle/BossHunterScene.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/PopupLoseController.h"
#include "game/battle/PopupWinController.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/live/BossHunterManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/SplashController.h"
#include "game/shell/popups/PopupController.h"

namespace battlesim {

namespace {

using game::battle::GamePlayController;
using game::battle::GameStatus;
using game::data::LevelMode;

// Start-up, from the launch scene to the home screen, never takes this long; the end popups reveal
// their buttons and the covered switch home ends well within it too.
constexpr double kLongestWaitSeconds = 120.0;
constexpr int kLongestWaitFrames = static_cast<int>(kLongestWaitSeconds / BattleSimulator::kStep);
// More popups than this over an end popup's home button means one keeps opening as it is closed.
constexpr int kMostPopupsOverHome = 8;
// The tutorial step its win leaves the player on: the whole tutorial done.
constexpr int kTutorialDone = 9;

GameStatus Status() {
  GamePlayController* game = GamePlayController::GetInstance();
  return game ? game->gameStatus : GameStatus::Idle;
}

bool Ended() { return Status() == GameStatus::Win || Status() == GameStatus::GameOver; }

bool AtHome() { return engine::SceneManager::GetActiveScene().name() == GamePlayController::kHomeSceneName; }

// Steps `host` until `done` holds, at most the longest wait; whether it held.
template <class Done>
bool StepUntil(engine::TestHost& host, Done done) {
  for (int i = 0; i < kLongestWaitFrames && !done(); ++i) host.Step();
  return done();
}

// The object's path from its root, as the host's `Click` takes it.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::Transform* t = object.transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

// The first active object named `name` in the branch of `root`.
engine::GameObject* ActiveChild(engine::GameObject& root, std::string_view name) {
  engine::GameObject* found = nullptr;
  root.VisitBranch(false, [&](const engine::GameObject& o) {
    if (o.name != name) return true;
    found = const_cast<engine::GameObject*>(&o);
    return false;
  });
  return found;
}

// The top-most touch target at the middle of `object` on screen, as a press there would find it.
engine::GameObject* TopAtMiddleOf(const engine::GameObject& object) {
  const auto* rect = object.GetComponent<engine::ui::RectTransform>();
  if (!rect) return nullptr;
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::RectF area = rect->ScreenRect();
  return engine::ui::UISystem::Raycast({area.CenterX(), area.CenterY()});
}

// The close button of the popup `popup` itself (not of a panel inside it that is a popup of its own).
engine::GameObject* CloseButtonOf(const game::shell::PopupController& popup) {
  engine::GameObject* found = nullptr;
  popup.gameObject()->VisitBranch(false, [&](const engine::GameObject& o) {
    if (o.name != "ButtonClose" || o.GetComponentInParent<game::shell::PopupController>() != &popup)
      return true;
    found = const_cast<engine::GameObject*>(&o);
    return false;
  });
  return found;
}

// The simulator plays stages straight from the home screen, past the battle tutorial a new player is
// sent to. Its player is made the returning one that tutorial's win leaves: otherwise the next start
// of the same save folder takes the player for a new one and starts it over (zone 1, the starting
// coins, no allies), whatever the battles paid.
void FinishBattleTutorial() {
  game::data::PlayerManager* manager = game::data::PlayerManager::GetInstance();
  game::data::PlayerDataModel& player = *manager->_playerdata;
  if (player.Tutorial >= kTutorialDone) return;
  player.Tutorial = kTutorialDone;
  manager->SavePlayerData();
  engine::PlayerPrefs::SetInt(game::services::PlayerPreferDefined::ReadyTutorial, 0);
  engine::PlayerPrefs::Save();
}

// The copies of allies the player owns, by their index.
std::set<int32_t> OwnedAllies() {
  std::set<int32_t> owned;
  for (const auto& [index, row] : game::data::GameDataManager::GetInstance()->playerData->listAllyHeroesDB)
    if (row) owned.insert(index);
  return owned;
}

// Three decimals: short numbers that print the same text for the same battle.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

}  // namespace

const char* ModeName(LevelMode mode) {
  switch (mode) {
    case LevelMode::Easy:
      return "easy";
    case LevelMode::Normal:
      return "normal";
    case LevelMode::Hard:
      return "hard";
  }
  return "easy";
}

std::optional<LevelMode> ModeOfName(const std::string& name) {
  for (LevelMode mode : {LevelMode::Easy, LevelMode::Normal, LevelMode::Hard})
    if (name == ModeName(mode)) return mode;
  return std::nullopt;
}

std::string BattleResult::ToJson() const {
  nlohmann::ordered_json line;
  line["zone"] = zone;
  line["stage"] = stage;
  line["mode"] = ModeName(mode);
  line["seed"] = seed;
  line["outcome"] = won ? "win" : "loss";
  line["battle_seconds"] = Rounded(battleSeconds);
  line["castle_hp_left"] = Rounded(castleHpLeft);
  line["kills"] = kills;
  line["coins"] = coins;
  line["frames"] = frames;
  line["wall_seconds"] = Rounded(wallSeconds);
  return line.dump();
}

std::string BossBattleResult::ToJson() const {
  nlohmann::ordered_json line;
  line["boss"] = boss;
  line["boss_level"] = bossLevel;
  line["seed"] = seed;
  line["outcome"] = won ? "win" : "loss";
  line["battle_seconds"] = Rounded(battleSeconds);
  line["castle_hp_left"] = Rounded(castleHpLeft);
  line["boss_hp_left"] = Rounded(bossHpLeft);
  line["kills"] = kills;
  line["waves"] = waves;
  line["frames"] = frames;
  line["wall_seconds"] = Rounded(wallSeconds);
  return line.dump();
}

BattleSimulator::BattleSimulator(Options options) : options_(std::move(options)) {
  if (options_.lineUp.isSaved && !options_.saveDir)
    throw LineUpError("the saved line-up is a save folder's own: it needs a save folder");
  // A line-up the content can't field is refused before the save folder is made, opened or written.
  options_.lineUp.Check();
  engine::TestHost::Options hostOptions;
  hostOptions.step = kStep;
  host_ = std::make_unique<engine::TestHost>(hostOptions);
  if (options_.saveDir) {
    std::filesystem::create_directories(*options_.saveDir);
    engine::AppData::SetPath(*options_.saveDir);
  }
  app::GameRegistration::RegisterAll();

  // The game's own start-up: the launch scene loads the content and the player, runs the day's
  // log-in, and opens the home screen in place of routing a new player to the tutorial.
  game::shell::SplashController::sceneAfterLoading = GamePlayController::kHomeSceneName;
  host_->LoadScene(game::shell::SplashController::kSceneName);
  if (!StepUntil(*host_, AtHome)) throw BattleError("the game did not reach the home screen after starting");
  game::shell::SplashController::sceneAfterLoading.reset();
  // As the game once started: only error lines reach stderr, not the battles' debug lines.
  engine::Log::SetEnabled(false);
  FinishBattleTutorial();
  options_.lineUp.Field();
  host_->Step();  // the line-up's saves reach the database
}

BattleSimulator::~BattleSimulator() {
  if (host_) host_->Step(2);  // what the last frame queued is written
  host_.reset();
}

BattleResult BattleSimulator::Play(int zone, int stage, LevelMode mode, uint32_t seed) {
  game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
  std::shared_ptr<game::data::LevelSaveModel> entry = hub->_listLevelSave->GetLevel(zone, stage);
  if (!entry) {
    throw BattleError("the content has no stage " + std::to_string(stage) + " in zone " +
                      std::to_string(zone));
  }
  std::shared_ptr<game::data::LevelModel> level = game::data::MapManager::GetInstance().GetLevel(entry);
  if (!level) {
    throw BattleError("the content has no level file for zone " + std::to_string(zone) + ", stage " +
                      std::to_string(stage));
  }
  // As the stage popup's play button does, without its stamina and daily-play checks.
  level->leveMode = mode;
  hub->curLevelSelect = entry;
  hub->levelSelect = level;
  // The battle screen's switches as a player who lets the heroes fight by themselves leaves them.
  engine::PlayerPrefs::SetInt(game::services::PlayerPreferDefined::AutoAttack, 1);
  engine::PlayerPrefs::SetInt(game::services::PlayerPreferDefined::AutoSkill, 1);

  double waves = 0.0;
  for (const auto& wave : level->listWaveLevel) waves += wave.delayTime;
  const long frameLimit = static_cast<long>((waves + kSecondsAfterLastWave) / kStep);

  const std::set<int32_t> alliesBefore = OwnedAllies();

  const auto wallStart = std::chrono::steady_clock::now();
  engine::Random::InitState(seed);
  host_->LoadScene(GamePlayController::kSceneName);
  long frames = 0;
  while (!Ended() && frames < frameLimit) {
    host_->Step();
    ++frames;
  }
  const auto wallEnd = std::chrono::steady_clock::now();
  if (!Ended()) {
    throw BattleError("zone " + std::to_string(zone) + ", stage " + std::to_string(stage) + " (" +
                      ModeName(mode) + ", seed " + std::to_string(seed) + ") had not ended after " +
                      std::to_string(frames) + " frames");
  }

  BattleResult result;
  result.zone = zone;
  result.stage = stage;
  result.mode = mode;
  result.seed = seed;
  result.won = Status() == GameStatus::Win;
  result.battleSeconds = GamePlayController::GetInstance()->GetTimePlay();
  if (auto* castle = game::battle::CastleIngameController::GetInstance())
    result.castleHpLeft = castle->curBlood;
  if (auto* driver = game::battle::EnemyWaveManager::Instance()) {
    result.kills = driver->numbEnemyKill;
    result.coins = driver->curMoney;
  }
  result.frames = frames;
  result.wallSeconds = std::chrono::duration<double>(wallEnd - wallStart).count();
  if (options_.saveDir) ClaimEndPopup(result.won);
  // Played on with what it has, a save takes the ally a first clear brings to the castle, as a player
  // would, so it fights from the next battle on.
  if (options_.lineUp.isSaved) {
    for (int32_t index : OwnedAllies())
      if (!alliesBefore.contains(index)) LineUp::PlaceOnFreeSlot(index);
  }
  return result;
}

namespace {

// The kills the player's statistics row holds so far.
int KillsCounted() {
  game::data::PlayerManager* manager = game::data::PlayerManager::GetInstance();
  if (!manager || !manager->ds) return 0;
  const auto row = game::data::GameStatsDBModel::TodayStatsRow(*manager->ds, manager->_gameStatsDBModel);
  return row ? static_cast<int>(row->enemyKill) : 0;
}

}  // namespace

BossBattleResult BattleSimulator::PlayBoss(int bossID, int bossLevel, uint32_t seed) {
  game::live::BossHunterManager* bosses = game::live::BossHunterManager::GetInstance();
  std::shared_ptr<game::data::BossHunterModel> boss;
  if (bosses->_listBossModel)
    for (const auto& record : bosses->_listBossModel->listBossModel)
      if (record && record->bossID == bossID && !boss) boss = record;
  if (!boss) throw BattleError("the content has no hunter boss " + std::to_string(bossID));
  if (!game::enemies::EnemyTemplates::BossHunterAssets().contains(bossID))
    throw BattleError("hunter boss " + std::to_string(bossID) + " (" + boss->bossName +
                      ") has no template to fight with");
  // As the lobby's fight button leaves it, without its level and daily checks.
  boss->curLevel = bossLevel;
  bosses->curBossHunter = boss;
  engine::PlayerPrefs::SetInt(game::services::PlayerPreferDefined::AutoAttack, 1);
  engine::PlayerPrefs::SetInt(game::services::PlayerPreferDefined::AutoSkill, 1);
  const int killsBefore = KillsCounted();

  // The heroes take a few seconds to stand before the battle's clock runs; the cap counts the
  // battle's own seconds.
  const long frameLimit = static_cast<long>((kBossTimeCap + kLongestWaitSeconds) / kStep);
  const auto wallStart = std::chrono::steady_clock::now();
  engine::Random::InitState(seed);
  host_->LoadScene(game::battle::BossHunterScene::kSceneName);
  long frames = 0;
  auto played = [] {
    GamePlayController* game = GamePlayController::GetInstance();
    return game ? static_cast<double>(game->GetTimePlay()) : 0.0;
  };
  while (!Ended() && played() < kBossTimeCap && frames < frameLimit) {
    host_->Step();
    ++frames;
  }
  const auto wallEnd = std::chrono::steady_clock::now();

  BossBattleResult result;
  result.boss = bossID;
  result.bossLevel = boss->curLevel;
  result.seed = seed;
  result.won = Status() == GameStatus::Win;
  result.battleSeconds = played();
  if (auto* castle = game::battle::CastleIngameController::GetInstance())
    result.castleHpLeft = castle->curBlood;
  if (auto* director = game::battle::EndlessWaveManager::Instance()) {
    result.waves = director->numbWave;
    if (director->enemyBoss) {
      result.bossHpLeft = std::max(0.0f, director->enemyBoss->blood);
    } else if (director->_curbossLevel) {
      result.bossHpLeft = director->_curbossLevel->blood;
    }
  }
  result.kills = KillsCounted() - killsBefore;
  result.frames = frames;
  result.wallSeconds = std::chrono::duration<double>(wallEnd - wallStart).count();
  return result;
}

void BattleSimulator::ClaimEndPopup(bool won) {
  const std::string popupName = won ? "win" : "loss";
  engine::Component* popup = nullptr;
  engine::GameObject* home = nullptr;
  StepUntil(*host_, [&] {
    popup = won ? static_cast<engine::Component*>(game::battle::PopupWinController::ins())
                : game::battle::PopupLoseController::ins();
    if (popup && popup->gameObject()->activeInHierarchy())
      home = ActiveChild(*popup->gameObject(), "ButtonHome");
    return home != nullptr;
  });
  if (!home) throw BattleError("the " + popupName + " popup offered no home button");

  // What the end opened over its popup (the ally a first clear brings, an offer) takes the touches
  // until it is closed: a player closes each by its own close button, top-most first, then goes home.
  for (int closed = 0;; ++closed) {
    engine::GameObject* top = TopAtMiddleOf(*home);
    if (top && top->transform()->IsChildOf(home->transform())) break;
    if (!top) throw BattleError("the " + popupName + " popup's home button takes no press");
    auto* cover = top->GetComponentInParent<game::shell::PopupController>();
    if (!cover || cover->gameObject() == popup->gameObject()) {
      throw BattleError("the " + popupName + " popup's home button is covered by \"" + PathOf(*top) +
                        "\", which is no popup over it");
    }
    const std::string coverPath = PathOf(*cover->gameObject());
    if (closed == kMostPopupsOverHome) {
      throw BattleError("popups kept opening over the " + popupName + " popup; the last was \"" + coverPath +
                        "\"");
    }
    engine::GameObject* close = CloseButtonOf(*cover);
    if (!close)
      throw BattleError("the popup \"" + coverPath + "\" over the " + popupName +
                        " popup has no close button");
    if (!host_->Click(PathOf(*close)))
      throw BattleError("the close button of the popup \"" + coverPath + "\" could not be pressed");
    const engine::ObjectRef<engine::GameObject> closing = cover->gameObject();
    if (!StepUntil(*host_, [&] { return !closing || !closing->activeInHierarchy(); }))
      throw BattleError("the popup \"" + coverPath + "\" did not close by its close button");
  }
  if (!host_->Click(PathOf(*home)))
    throw BattleError("the " + popupName + " popup's home button could not be pressed");
  if (!StepUntil(*host_, AtHome)) throw BattleError("the end popup's home button did not lead home");
}

}  // namespace battlesim
