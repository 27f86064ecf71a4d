// The one grant of an ally that every way of gaining one goes through: the new copy is owned, listed
// and counted at once, and read back by the next start.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/heroes/HeroTestSupport.h"

namespace game::management {
namespace {

using data::PlayerManager;
using hero_testing::HeroTestBed;
namespace ht = hero_testing;

// Drives GrantAlly and RemoveAllyHeroes on a test bed and checks that the places recording an
// owned ally agree: the model's rows and characters, PlayerManager's own list with its Epic count,
// and the hub's list of new ally ids. Memory is checked right after a call. Storage is checked
// only after a frame step or a restart, since database work is queued.
TEST(AlliesGrantTest, AGrantedAllyIsOwnedMarkedAndCountedAtOnce) {
  HeroTestBed bed(ht::AllyTabContent(), {});
  bed.player().Tutorial = 9;  // a returning player, whose allies a start keeps
  PlayerManager::GetInstance()->SavePlayerData();
  data::GameItemManager* grants = data::GameItemManager::GetInstance();
  PlayerManager* players = PlayerManager::GetInstance();
  ASSERT_EQ(0, players->GetNumbAlliesEpic());

  const std::shared_ptr<data::CharacterModel> ent = grants->GrantAlly(ht::kEnt);
  ASSERT_NE(nullptr, ent);
  EXPECT_EQ(1, players->GetNumbAlliesEpic()) << "counted before any restart";
  EXPECT_EQ(ent, bed.model().GetAlliesHeroWithID(ent->index));
  EXPECT_TRUE(ent->isSupport);
  EXPECT_EQ(1, ent->level);
  // Comparing shared pointers compares identity, so two equal copies of the row would fail here.
  EXPECT_EQ(bed.model().listAllyHeroesDB.at(ent->index), players->listAlliesHeroes.at(ent->index))
      << "one row, held by both";

  const std::shared_ptr<data::CharacterModel> monk = grants->GrantAlly(ht::kMonk);
  ASSERT_NE(nullptr, monk);
  // Owned indexes are handed out in sequence, whatever the kind of ally.
  EXPECT_EQ(ent->index + 1, monk->index);
  EXPECT_EQ(1, players->GetNumbAlliesEpic()) << "the monk is no Epic ally";
  EXPECT_EQ((std::vector<int32_t>{ent->index, monk->index}), bed.hub().listNewAlliesID);

  data::PlayerModel& next = bed.Restart();
  // Rows are ordered by owned index and the ent was granted first, so begin() is the ent and
  // rbegin() the monk.
  ASSERT_EQ(2u, next.listAllyHeroesDB.size());
  EXPECT_EQ(ht::kEnt, next.listAllyHeroesDB.begin()->second->charID);
  EXPECT_EQ(ht::kMonk, next.listAllyHeroesDB.rbegin()->second->charID);
  PlayerManager::GetInstance()->GetPlayerData();  // as the launch reads the player's rows
  EXPECT_EQ(1, PlayerManager::GetInstance()->GetNumbAlliesEpic());
}

TEST(AlliesGrantTest, ASpentAllyIsCountedNoMoreAtOnce) {
  HeroTestBed bed(ht::AllyTabContent(), {});
  PlayerManager* players = PlayerManager::GetInstance();
  const std::shared_ptr<data::CharacterModel> ent = data::GameItemManager::GetInstance()->GrantAlly(ht::kEnt);
  ASSERT_NE(nullptr, ent);
  ASSERT_EQ(1, players->GetNumbAlliesEpic());
  players->RemoveAllyHeroes(bed.model().listAllyHeroesDB.at(ent->index), ent);
  EXPECT_EQ(0, players->GetNumbAlliesEpic()) << "before the queued delete runs";
  bed.host().Step();
  EXPECT_TRUE(bed.bed().OpenDatabase()->Table<data::AllyHeroesDBModel>().ToList().empty());
}

TEST(AlliesGrantTest, AnIdNoAllyHasGivesNothing) {
  HeroTestBed bed(ht::AllyTabContent(), {});
  // The capture has to start before the call that logs. GetCapturedStderr both returns the text
  // and ends the capture.
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, data::GameItemManager::GetInstance()->GrantAlly(77));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("no ally has the id 77")) << log;
  EXPECT_TRUE(bed.model().listAllyHeroesDB.empty());
  EXPECT_TRUE(bed.model().listSupportCharacter.listCharacters.empty());
  EXPECT_TRUE(PlayerManager::GetInstance()->listAlliesHeroes.empty());
  EXPECT_TRUE(bed.hub().listNewAlliesID.empty());
  // Without this step a wrongly queued save would not have run yet, and the empty table would
  // prove nothing.
  bed.host().Step();
  EXPECT_TRUE(bed.bed().OpenDatabase()->Table<data::AllyHeroesDBModel>().ToList().empty());
}

}  // namespace
}  // namespace game::management
