/*
 * Checks how kills are gathered during a battle and handed to the quests after it. GameStats
 * counts them by enemy kind in memory, and saving moves the counts into the stored quest rows and
 * empties the memory. The first instance lives on across scene loads and later copies remove
 * themselves, until it is destroyed and a new one takes its place.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/battle/GameStats.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/PlayerQuestData.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using data::PlayerManager;
using Kills = std::map<int, int>;
constexpr auto Total = campaign::QuestSequenceType::Complete;
constexpr auto Daily = campaign::QuestSequenceType::Daily;

class GameStatsTest : public stonewatch::test::GameTest {
 protected:
  static GameStats* MakeStats() { return engine::GameObject::Create("GameStats")->AddComponent<GameStats>(); }
  /// The kill counts as the quest progress rows store them, by enemy kind.
  static Kills StoredKills() {
    // Reads the rows straight from the database, so the result does not depend on the quest
    // getters that the tests check as well. Rows of other quest types are left out.
    Kills kills;
    for (const auto& row :
         PlayerManager::GetInstance()->ds->_connection.Table<data::PlayerQuestData>().ToList())
      if (row.Type == "Kill") kills[row.TargetID] = row.Value1;
    return kills;
  }

  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
};

TEST_F(GameStatsTest, KillsWaitForTheEndPopupThenTheQuestsHaveThem) {
  GameStats* stats = MakeStats();
  // Three calls with 1 add up to 3 for kind 4 instead of replacing each other.
  for (int i = 0; i < 3; ++i) stats->AddNewKillStat(4, 1);
  stats->AddNewKillStat(7, 1);
  EXPECT_EQ((Kills{{4, 3}, {7, 1}}), stats->_dicKilledEnemy);
  EXPECT_TRUE(StoredKills().empty()) << "nothing reaches the quests during the battle";

  stats->SaveIngameStats();
  EXPECT_TRUE(stats->_dicKilledEnemy.empty());
  EXPECT_EQ((Kills{{4, 3}, {7, 1}}), StoredKills());
  PlayerManager* quests = PlayerManager::GetInstance();
  EXPECT_EQ(3, quests->GetCurrentKillQuest(Total, 4));
  EXPECT_EQ(1, quests->GetCurrentKillQuest(Daily, 7));

  // The next battle's kills add to the same counts; a battle handed over twice adds nothing more.
  stats->AddNewKillStat(4, 2);
  // Saving empties the counts, so the second call has nothing to add. Kind 4 goes from 3 to 3 + 2
  // = 5, not to 7.
  stats->SaveKillStats();
  stats->SaveKillStats();
  EXPECT_EQ((Kills{{4, 5}, {7, 1}}), StoredKills());
  // Target 0 stands for all kinds together: 5 of kind 4 and 1 of kind 7 give 6.
  EXPECT_EQ(6, quests->GetCurrentKillQuest(Total, 0));
}

TEST_F(GameStatsTest, TheFirstStatsLiveAcrossBattlesAndALaterSceneCopyRemovesItself) {
  for (const char* scene : {"StatsBattleOne", "StatsBattleTwo"})
    engine::SceneManager::RegisterScene(scene, [](engine::Scene&) { MakeStats(); });
  host_.LoadScene("StatsBattleOne");
  host_.Step();
  // Held as an ObjectRef because it is used again after the next scene load, which destroys
  // ordinary scene objects.
  const engine::ObjectRef<GameStats> first = GameStats::Instance();
  ASSERT_TRUE(first);
  first->AddNewKillStat(4, 1);

  host_.LoadScene("StatsBattleTwo");
  // The second scene's copy needs this frame to remove itself before the instances are counted.
  host_.Step();
  EXPECT_EQ(first.Get(), GameStats::Instance());
  const std::vector<GameStats*> all = engine::FindObjectsOfType<GameStats>(true);
  ASSERT_EQ(1u, all.size()) << "the second battle's copy is gone";
  EXPECT_EQ(first.Get(), all[0]);
  GameStats::Instance()->AddNewKillStat(4, 1);
  // One kill from each battle, 1 + 1, in the same counts.
  EXPECT_EQ((Kills{{4, 2}}), first->_dicKilledEnemy);
}

TEST_F(GameStatsTest, OnceTheRunsStatsAreDestroyedTheNextOneMadeTakesOver) {
  GameStats* first = MakeStats();
  engine::Destroy(first->gameObject());
  // The step lets the destruction finish, so that the next instance does not meet the old one and
  // remove itself as a copy.
  host_.Step();
  EXPECT_EQ(nullptr, GameStats::Instance());
  GameStats* next = MakeStats();
  host_.Step();
  EXPECT_EQ(next, GameStats::Instance());
}

}  // namespace
}  // namespace game::battle
