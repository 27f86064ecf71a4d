#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"

namespace game::battle {
namespace {

/// Zone 1 stage 1 on easy, fought by the new player's main hero on the real battle scene and the shipped
/// content, played to its end again and again in one run, each battle's scene unloaded before the next.
class BattleReplayTest : public ::testing::Test {
 protected:
  static constexpr const char* kAfterBattleScene = "BattleReplayTestAfterBattle";

  BattleReplayTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    GamePlayScene::Register();
    engine::SceneManager::RegisterScene(kAfterBattleScene, [](engine::Scene&) {});
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    hub->curLevelSelect = hub->_listLevelSave->GetLevel(1, 1);
    ASSERT_NE(nullptr, hub->curLevelSelect);
    data::MapManager::GetInstance().GetLevel(hub->curLevelSelect)->leveMode = data::LevelMode::Easy;
  }

  engine::TestHost& host() { return bed_.host(); }

  static GameStatus Status() {
    const GamePlayController* game = GamePlayController::GetInstance();
    return game ? game->gameStatus : GameStatus::Idle;
  }

  /// Plays the battle from a generator seeded with `seed` until it ends, then unloads its scene.
  void PlayAndUnload(uint32_t seed) {
    engine::Random::InitState(seed);
    host().LoadScene(GamePlayController::kSceneName);
    const int frames = static_cast<int>(kLongestBattleSeconds / host().step());
    for (int i = 0; i < frames && Status() != GameStatus::Win && Status() != GameStatus::GameOver; ++i)
      host().Step();
    ASSERT_EQ(GameStatus::Win, Status()) << "battle " << seed << " did not end in a win";
    host().LoadScene(kAfterBattleScene);
    host().Step(2);
  }

  /// Sounds asked for since the records were cleared, counted over the clips still kept: at least what
  /// was played of them.
  static int SoundsCountedOfKeptClips() {
    const engine::audio::NullAudioBackend& audio = *engine::audio::AudioManager::Null();
    const std::vector<std::string> clips = audio.PlayedClips();
    int counted = 0;
    for (const std::string& clip : std::set<std::string>(clips.begin(), clips.end()))
      counted += audio.CountOf(clip);
    return counted;
  }

  static constexpr double kLongestBattleSeconds = 900.0;

  data::testing::HubTestBed bed_;
};

TEST_F(BattleReplayTest, ABattleUnloadedLeavesNothingOfItsOwnBehind) {
  // Run under the leak checker, this also finds what a battle made and nothing owns after its scene went.
  engine::audio::AudioManager::Null()->ClearRecords();
  constexpr int kBattles = 4;
  int objectsAfterFirst = 0;
  for (uint32_t seed = 1; seed <= kBattles; ++seed) {
    SCOPED_TRACE("battle " + std::to_string(seed));
    PlayAndUnload(seed);
    if (HasFatalFailure()) return;
    const int objects = engine::App::Current().objectCount();
    if (seed == 1) objectsAfterFirst = objects;
    EXPECT_EQ(objectsAfterFirst, objects) << "live objects after the battle scene was unloaded";
  }

  // The headless sound record is the one thing every battle adds to: it keeps the newest plays only.
  const engine::audio::NullAudioBackend& audio = *engine::audio::AudioManager::Null();
  ASSERT_GT(SoundsCountedOfKeptClips(), static_cast<int>(engine::audio::NullAudioBackend::kKeptPlays))
      << "the battles asked for fewer sounds than are kept, so this run cannot show the record stays bounded";
  EXPECT_EQ(engine::audio::NullAudioBackend::kKeptPlays, audio.Sounds().size());
}

}  // namespace
}  // namespace game::battle
