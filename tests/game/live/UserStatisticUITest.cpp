// The profile popup's statistics panel: its captions in the player's language and the figures read
// from the player, stage and statistics rows and the owned heroes and allies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/GameItemManager.h"
#include "game/live/ProfileTestSupport.h"
#include "game/live/UserStatisticUI.h"
#include "game/services/TextCase.h"

namespace game::live {
namespace {

using test::kProfileCardWarning;
using test::kStatistics;

// Both helpers address a line of the panel by its object name, so a test names just the row, such
// as "RowStar", to read its figure or its caption.
class UserStatisticUITest : public test::ProfileFixture {
 public:
  std::string Value(const std::string& row) { return TextOf(kStatistics + "/" + row + "/TextValue"); }
  std::string Caption(const std::string& row) { return TextOf(kStatistics + "/" + row + "/TextCaption"); }
};

TEST_F(UserStatisticUITest, TheLevelsPassedAreTheLevelOfTheStageOutOfAHundred) {
  struct Case {
    int zone;
    int stage;
    const char* shown;
  };
  // The passed level is (zone - 1) * 10 + stage, so zone 4 stage 3 reads 33. The space after the
  // slash is part of the expected text.
  for (const Case& c : std::vector<Case>{{4, 3, "33/ 100"}, {1, 1, "1/ 100"}, {10, 10, "100/ 100"}}) {
    SCOPED_TRACE(c.shown);
    player().zoneID = c.zone;
    player().stageID = c.stage;
    ASSERT_NE(nullptr, OpenProfile());
    EXPECT_EQ(c.shown, Value("RowLevelPass"));
    // Closed in each round so that the next opening shows the panel afresh with the new stage.
    app().CloseCurrentPopup();
    host().Advance(0.6);
  }
}

TEST_F(UserStatisticUITest, TheFiguresComeFromTheRowsEachTimeThePanelShows) {
  data::GameStageManager* stages = data::GameStageManager::GetInstance();
  // Three stages with 3 stars and a fourth with 1 give the 10 expected below.
  for (int stage = 1; stage <= 4; ++stage) {
    auto row = stages->GetGameStage(1, stage);
    row->numbStar = stage == 4 ? 1 : 3;
    stages->SaveGameStage(row);
  }
  // The statistics row may not be loaded yet. The reference taken next is to the player's live
  // row, so the later edits reach the panel without a save.
  if (!players()._gameStatsDBModel) players()._gameStatsDBModel = players().GetGameStatsDBModel();
  data::GameStatsDBModel& stats = *players()._gameStatsDBModel;
  stats.enemyKill = 950;
  stats.bossKill = 25000;
  stats.totalCP = "98765";
  data::GameItemManager::GetInstance()->UnlockMainHero(1);
  data::GameItemManager::GetInstance()->UnlockMainHero(2);
  // Counted after the unlocks and over both lists, since the panel adds main heroes and allies
  // together. The assertion below keeps the comparison from resting on an empty collection.
  const size_t heroes = players().listMainHeroes.size() + players().listAlliesHeroes.size();
  ASSERT_GE(players().listMainHeroes.size(), 2u);

  ASSERT_NE(nullptr, OpenProfile());
  EXPECT_EQ("10", Value("RowStar"));
  EXPECT_EQ("950", Value("RowEnemyKill"));
  EXPECT_EQ("25,000", Value("RowBossKill")) << "in money format";
  EXPECT_EQ("98765", Value("RowCP")) << "as stored";
  EXPECT_EQ(std::to_string(heroes), Value("RowHeroCollect"));

  // A later opening reads the rows again.
  app().CloseCurrentPopup();
  host().Advance(0.6);
  stats.enemyKill = 951;
  // Combat power is a text, so a value that is no plain number must come through unformatted.
  stats.totalCP = "1.2M";
  ASSERT_NE(nullptr, OpenProfile());
  EXPECT_EQ("951", Value("RowEnemyKill"));
  EXPECT_EQ("1.2M", Value("RowCP"));
}

TEST_F(UserStatisticUITest, TheCaptionsAreInThePlayersLanguageTheTitlesInCapitals) {
  struct Case {
    const char* language;
    const char* profile;
  };
  // English pins one literal title, so the check doesn't rest on the language table alone. German
  // has no literal and is compared only with the table.
  for (const Case& c : std::vector<Case>{{"English", "PROFILE"}, {"German", nullptr}}) {
    SCOPED_TRACE(c.language);
    services::Lang* lang = services::Lang::getInstance();
    lang->setLanguage(c.language);
    ASSERT_NE(nullptr, OpenProfile());
    if (c.profile) EXPECT_EQ(c.profile, TextOf(test::kProfilePopup + "/Panel/TextTitle"));
    EXPECT_EQ(services::UpperCase(lang->getString("profile")),
              TextOf(test::kProfilePopup + "/Panel/TextTitle"));
    EXPECT_EQ(services::UpperCase(lang->getString("statistics")), TextOf(kStatistics + "/TextStatistics"));
    EXPECT_EQ(lang->getString("account_warning"), TextOf(kProfileCardWarning));
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"RowLevelPass", "level_pass"}, {"RowStar", "star_collect"}, {"RowEnemyKill", "enemy_kill"},
        {"RowBossKill", "boss_kill"},   {"RowCP", "combat_power"},   {"RowHeroCollect", "hero_collect"}};
    // Row captions are compared as the table has them; only the two titles are put in capitals.
    for (const auto& [row, key] : rows) EXPECT_EQ(lang->getString(key), Caption(row)) << row;
    app().CloseCurrentPopup();
    host().Advance(0.6);
  }
}

}  // namespace
}  // namespace game::live
