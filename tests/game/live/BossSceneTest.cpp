/*
 * Drives the boss-hunter lobby through its own buttons on simulated time and compares what the
 * screen shows with the records behind it. Most tests prepare the player, the castle or the boss
 * records, open the lobby through the home screen with OpenLobby, and then click or call the
 * controller it returns. A boss change takes time, so SettleChange has to run before the next
 * change is asked for or the new figure is checked. The boss records belong to the
 * BossHunterManager singleton, which the tests edit directly. The two tests of the chat lists call
 * BossChatControl without opening a lobby.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BossSceneTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/live/BossChatControl.h"
#include "game/live/BossInfoUI.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"

namespace game::live::test {
namespace {

class BossSceneTest : public BossLobbyFixture {
 public:
  std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
  /// Runs a boss change to its end.
  void SettleChange() { host().Advance(1.2); }
};

TEST_F(BossSceneTest, AFirstVisitShowsTheFirstBossAtItsUnlockedLevelWithTheHeroesOnTheCastle) {
  // The ally goes into the castle before the lobby opens, because the figures are set up during
  // the opening. Index 2 of the support heroes is the place that appears as rightHero1; the other
  // three places stay empty, which the null checks on the figures below rely on.
  management::CastleManager::GetInstance()->GetListSupportHero()[2] =
      data::GameDataManager::GetInstance()->GetAlliesHeroWithID(1);
  // The defaults of zone 4 and stage 0 give player level 0 + 10 × 4 − 10 = 30, enough for the
  // first boss's level request, so the play button is open.
  BossSceneControl* lobby = OpenLobby();
  ASSERT_NE(nullptr, lobby);
  EXPECT_EQ(0, lobby->curBoss);
  EXPECT_EQ(0, ShownFigure());
  EXPECT_EQ(lobby->listBoss[0], lobby->curBossUI);
  EXPECT_EQ(1, BossAt(0).curLevel);
  EXPECT_EQ(1, LitStars());
  EXPECT_TRUE(lobby->listBossIcon[0]->isOn());
  // Position 0 has no boss before it and level 1 has no level below it, so both backward buttons
  // are off while both forward buttons are on.
  EXPECT_FALSE(Interactable(kLobby + "ButtonPrev"));
  EXPECT_TRUE(Interactable(kLobby + "ButtonNext"));
  EXPECT_FALSE(Interactable(kSelector + "ButtonPrevStar"));
  EXPECT_TRUE(Interactable(kSelector + "ButtonNextStar"));
  EXPECT_EQ("Unlimited", Text(kInfo + "TextDailyPlay"));
  EXPECT_EQ("Mother Thorn", Text(kInfo + "TextName"));
  // The values of the boss's first level, as the content has them.
  const data::BossModel& first = BossAt(0).listBossModel.at(0);
  // The expected numbers come from the record and go through the game's money formatter, so new
  // content values do not break the test. The later check that the health text is not 0 keeps
  // these comparisons from passing on a record that was never filled.
  EXPECT_EQ(services::MPHelper::FormatGameMoney(first.blood), Text(kInfo + "Hp/Text"));
  EXPECT_EQ(services::MPHelper::FormatGameMoney(first.damage), Text(kInfo + "Dmg/Text"));
  EXPECT_EQ(services::MPHelper::FormatGameMoney(first.armor), Text(kInfo + "Armor/Text"));
  EXPECT_EQ(services::MPHelper::FormatGameMoney(first.coinRefund), Text(kInfo + "Coins/Text"));
  EXPECT_EQ(services::MPHelper::FormatGameMoney(first.gemRefund), Text(kInfo + "Gems/Text"));
  EXPECT_NE("0", Text(kInfo + "Hp/Text"));
  EXPECT_EQ("Win : 0  -  Lose: 0", Text(kInfo + "WinLose/Text"));
  EXPECT_TRUE(Interactable(kInfo + "ButtonPlay"));
  EXPECT_FALSE(Active(kInfo + "RequestLevel"));
  // One skill slot per skill the level uses.
  EXPECT_TRUE(Active(kInfo + "Skills/Skill0"));
  EXPECT_FALSE(Active(kInfo + "Skills/Skill1"));

  // The castle's main hero and its ally stand as figures, set up for show.
  ASSERT_TRUE(lobby->mainHero);
  EXPECT_NE(nullptr, lobby->mainHero->GetComponent<heroes::MainHeroIngameController>());
  // The figure has to stand exactly on its marker; the comparison is of world positions, so a
  // wrong parent or offset fails here.
  EXPECT_EQ(lobby->mainHeroPos->transform()->position(), lobby->mainHero->transform()->position());
  ASSERT_TRUE(lobby->rightHero1);
  EXPECT_NE(nullptr, lobby->rightHero1->GetComponent<heroes::SupportHeroInGameController>());
  EXPECT_FALSE(lobby->leftHero1);
  EXPECT_FALSE(lobby->leftHero2);
  EXPECT_FALSE(lobby->rightHero2);
  // The boss figure wears the battle boss's skeleton.
  ASSERT_TRUE(lobby->listBoss[0]->skeletonAnimation);
  EXPECT_EQ("MotherThorn", lobby->listBoss[0]->skeletonAnimation->skeletonDataName);
  // The skeletons of all bosses belong to the lobby at once, and showing a boss means activating
  // its object while the others stay inactive.
  EXPECT_TRUE(lobby->listBoss[0]->skeletonAnimation->gameObject()->activeSelf());
  EXPECT_FALSE(lobby->listBoss[1]->skeletonAnimation->gameObject()->activeSelf());
}

TEST_F(BossSceneTest, ReturningAfterABattleWithTheThirdBossShowsItAtItsHighestUnlockedLevel) {
  // The preference holds a zero-based position, so 2 is the third boss. It is written before the
  // lobby opens because the first boss to show is chosen during the opening.
  engine::PlayerPrefs::SetInt(BossSceneControl::kLastBossPlay, 2);
  UnlockUpTo(2, 3);
  BossSceneControl* lobby = OpenLobby();
  EXPECT_EQ(2, lobby->curBoss);
  EXPECT_EQ(2, ShownFigure());
  // The level comes from the star saved in the unlock row: UnlockUpTo stored 3, so the lobby opens
  // at level 3 and lights three stars, not at level 1 as on a first visit.
  EXPECT_EQ(3, BossAt(2).curLevel);
  EXPECT_EQ(3, LitStars());
  EXPECT_EQ("Azuhan", Text(kInfo + "TextName"));
  EXPECT_TRUE(lobby->listBossIcon[2]->isOn());
  EXPECT_FALSE(lobby->listBossIcon[0]->isOn());
  EXPECT_TRUE(Interactable(kLobby + "ButtonPrev"));
  EXPECT_TRUE(Interactable(kLobby + "ButtonNext"));
  EXPECT_TRUE(Interactable(kSelector + "ButtonPrevStar"));
}

TEST_F(BossSceneTest, TheLevelButtonsStopAtLevelsOneAndNine) {
  // Level 9 is both the highest level and the unlocked one here, so the walk below tests the ends
  // of the range without meeting a locked level on the way.
  UnlockUpTo(0, 9);
  BossSceneControl* lobby = OpenLobby();
  // Each case continues from the level the one before it left, so the order matters. The walk is 9
  // − 1 = 8, 8 − 7 = 1, 1 + 1 = 2 and 2 + 7 = 9. The two flags tell whether a lower or a higher
  // level can still be chosen.
  struct Case {
    const char* press;
    int presses;
    int level;
    bool lowerOn;
    bool higherOn;
  };
  // From the unlocked level 9: down to 1 and back up; the stars follow.
  const Case cases[] = {{"ButtonPrevStar", 1, 8, true, true},
                        {"ButtonPrevStar", 7, 1, false, true},
                        {"ButtonNextStar", 1, 2, true, true},
                        {"ButtonNextStar", 7, 9, true, false}};
  EXPECT_EQ(9, BossAt(0).curLevel);
  EXPECT_FALSE(Interactable(kSelector + "ButtonNextStar"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.press) + " x" + std::to_string(c.presses));
    for (int i = 0; i < c.presses; ++i) ASSERT_TRUE(host().Click(kSelector + c.press));
    // One frame passes before the checks, so that the stars and buttons are read after an update
    // and not in the middle of the clicks.
    host().Step();
    EXPECT_EQ(c.level, BossAt(0).curLevel);
    EXPECT_EQ(c.level, LitStars());
    EXPECT_EQ(c.lowerOn, Interactable(kSelector + "ButtonPrevStar"));
    EXPECT_EQ(c.higherOn, Interactable(kSelector + "ButtonNextStar"));
    EXPECT_TRUE(Interactable(kInfo + "ButtonPlay")) << "every level up to the unlocked one is open";
  }
  // Pressed from code past the ends, the level stays inside 1 to 9.
  lobby->NextStarBoss();
  EXPECT_EQ(9, BossAt(0).curLevel);
  // Ten steps down are two more than the eight that lead from 9 to 1, so the last two calls meet
  // the lower end and must leave the level at 1.
  for (int i = 0; i < 10; ++i) lobby->PreviewStarBoss();
  EXPECT_EQ(1, BossAt(0).curLevel);
  EXPECT_EQ("Win : 0  -  Lose: 0", Text(kInfo + "WinLose/Text"));
}

TEST_F(BossSceneTest, ALevelAboveTheUnlockedOneIsShownButNotPlayedAndTheBossTauntsFromStrength) {
  OpenLobby();
  // A fixed seed makes the chat lines drawn below the same on each run.
  engine::Random::InitState(7);
  ASSERT_TRUE(host().Click(kSelector + "ButtonNextStar"));
  EXPECT_EQ(2, BossAt(0).curLevel);
  EXPECT_FALSE(Interactable(kInfo + "ButtonPlay"));
  // The player's level is high enough and the boss is unlocked; what closes the play button is the
  // chosen star. The request text is for the other two reasons and stays hidden.
  EXPECT_FALSE(Active(kInfo + "RequestLevel"));

  const std::string figure = kLobby + "Bosses/Boss0/";
  std::vector<std::string> bossLines;
  std::vector<std::string> heroLines;
  // Several rounds of the chat: every line from the lists of strength and weakness, never their last.
  host().Advance(BossChatControl::kFirstWait + 0.3);
  // A round lasts 24 seconds in total: the boss's line is read first, the hero's after
  // kBossLineSeconds, and the rest of the time is waited out. The next round is therefore sampled
  // at the same offset, and six rounds give several draws from each list.
  for (int round = 0; round < 6; ++round) {
    bossLines.push_back(Text(figure + "BossChat/Text"));
    host().Advance(BossChatControl::kBossLineSeconds);
    heroLines.push_back(Text(figure + "HeroChat/Text"));
    host().Advance(24.0 - BossChatControl::kBossLineSeconds);
  }
  for (const std::string& line : bossLines) {
    SCOPED_TRACE(line);
    const auto& list = BossChatControl::bossChatStrong;
    // The first check rejects the last entry of the list, which the draw leaves out. The second
    // rejects a text that is not in the list at all, such as a line from the wrong mood.
    EXPECT_NE(list.end() - 1, std::find(list.begin(), list.end(), line));
    EXPECT_NE(list.end(), std::find(list.begin(), list.end(), line));
  }
  for (const std::string& line : heroLines) {
    SCOPED_TRACE(line);
    const auto& list = BossChatControl::heroChatWeak;
    EXPECT_NE(list.end() - 1, std::find(list.begin(), list.end(), line));
    EXPECT_NE(list.end(), std::find(list.begin(), list.end(), line));
  }
}

TEST_F(BossSceneTest, EachLevelHasItsOwnValuesAndRecord) {
  OpenLobby();
  // The record is kept per boss and level, and this one is for level 2. It is filled before the
  // click because the panel takes up the numbers when the level changes.
  auto row = Manager().GetBossHunterDBModel(BossAt(0).bossID, 2);
  row->win = 4;
  row->lose = 1;
  ASSERT_TRUE(host().Click(kSelector + "ButtonNextStar"));
  // The models are stored from index 0, so level 2 is at index 1.
  const data::BossModel& level = BossAt(0).listBossModel[1];
  EXPECT_EQ(services::MPHelper::FormatGameMoney(level.blood), Text(kInfo + "Hp/Text"));
  EXPECT_EQ(services::MPHelper::FormatGameMoney(level.coinRefund), Text(kInfo + "Coins/Text"));
  EXPECT_EQ("Win : 4  -  Lose: 1", Text(kInfo + "WinLose/Text"));
}

TEST_F(BossSceneTest, TheChatListsFollowTheLevelAgainstTheUnlockedOne) {
  struct Case {
    const char* name;
    bool unlock;
    int level;
    int star;
    int lose;
    const std::vector<std::string>* boss;
    const std::vector<std::string>* hero;
  };
  // The boss's mood follows from the unlock flag and the chosen level against the star: above is
  // strong, equal is normal, below is weak. The hero's mood mirrors it until the losses reach two,
  // which makes the hero weak whatever the level. One loss at a beaten level still leaves the hero
  // strong, while two losses there give weak lines on both sides.
  const Case cases[] = {
      {"above the unlocked level", true, 3, 2, 0, &BossChatControl::bossChatStrong,
       &BossChatControl::heroChatWeak},
      {"a boss still to come", false, 1, 1, 0, &BossChatControl::bossChatStrong,
       &BossChatControl::heroChatWeak},
      {"the highest unlocked level", true, 2, 2, 0, &BossChatControl::bossChatNormal,
       &BossChatControl::heroChatNormal},
      {"a level beaten already", true, 1, 2, 1, &BossChatControl::bossChatWeak,
       &BossChatControl::heroChatStrong},
      {"two losses at that level", true, 2, 2, 2, &BossChatControl::bossChatNormal,
       &BossChatControl::heroChatWeak},
      {"two losses at a beaten level", true, 1, 3, 2, &BossChatControl::bossChatWeak,
       &BossChatControl::heroChatWeak},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data::BossHunterModel boss;
    boss.unlock = c.unlock;
    boss.curLevel = c.level;
    // Addresses are compared, not texts, so the functions must return a reference to the static
    // list itself. A copy with equal lines would fail.
    EXPECT_EQ(c.boss, &BossChatControl::BossLines(boss, c.star));
    EXPECT_EQ(c.hero, &BossChatControl::HeroLines(boss, c.star, c.lose));
  }
  // The taunts as the lobby shows them.
  EXPECT_EQ(5u, BossChatControl::bossChatStrong.size());
  EXPECT_EQ("I not fight with weak man   <sprite=8>", BossChatControl::bossChatStrong[1]);
  EXPECT_EQ("See my power, my army, you will not survive for 1 minutes  <sprite=5>",
            BossChatControl::bossChatNormal[4]);
  EXPECT_EQ("Go way, i don't have emotions to fight today  <sprite=6>", BossChatControl::bossChatWeak[2]);
  EXPECT_EQ("Fight for glory  <sprite=3>", BossChatControl::heroChatStrong[1]);
  EXPECT_EQ("Fight for glory  <sprite=2>?", BossChatControl::heroChatNormal[2]);
  EXPECT_EQ("Nu, pogodi!    <sprite=5>", BossChatControl::heroChatWeak[0]);
}

TEST_F(BossSceneTest, TheLineDrawNeverPicksTheLastLine) {
  const std::vector<std::string> lines = {"a", "b", "c"};
  std::vector<int> seen(3, 0);
  // With three lines the draw has indexes 0 and 1 to choose from. Two hundred seeds are enough to
  // see both, and a single draw of index 2 would show in the count.
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    engine::Random::InitState(seed);
    const std::string line = BossChatControl::DrawLine(lines);
    seen[static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin())] += 1;
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_EQ(0, seen[2]);
  EXPECT_EQ("", BossChatControl::DrawLine({}));
  // Leaving out the last line of a one-line list would leave nothing to draw, so that list is an
  // exception to the rule.
  EXPECT_EQ("only", BossChatControl::DrawLine({"only"})) << "a one-line list shows its line";
}

TEST_F(BossSceneTest, ABossStillToComeSaysComingSoonWhateverThePlayerLevel) {
  // Zone 10 and stage 10 give player level 10 + 10 × 10 − 10 = 100, so a closed play button cannot
  // come from the level request. It comes from the record's unlock flag, which also picks the
  // text.
  BossSceneControl* lobby = OpenLobby(10, 10);
  lobby->OnChangeBoss(3);
  SettleChange();
  EXPECT_EQ("Black hand", Text(kInfo + "TextName"));
  EXPECT_FALSE(BossAt(3).unlock);
  EXPECT_FALSE(Interactable(kInfo + "ButtonPlay"));
  EXPECT_TRUE(Active(kInfo + "RequestLevel"));
  EXPECT_EQ("Coming soon...", Text(kInfo + "RequestLevel/Text"));
}

TEST_F(BossSceneTest, APlayerBelowTheBossLevelRequestIsToldTheLevelThatUnlocksIt) {
  // Player level 5 + 10 × 4 − 10 = 35, the boss asks for 40.
  BossAt(0).levelRequest = 40;
  // The request was raised before the opening, so the first show already finds the player five
  // levels short and names the boss's level, not the player's.
  OpenLobby(4, 5);
  EXPECT_FALSE(Interactable(kInfo + "ButtonPlay"));
  EXPECT_TRUE(Active(kInfo + "RequestLevel"));
  EXPECT_EQ("Unlocks at level 40", Text(kInfo + "RequestLevel/Text"));

  // At level 40 the play button opens.
  BossAt(0).levelRequest = 35;
  // The request now equals the player's level of 35, so this also shows that equality is enough.
  // The record was changed directly, and the panel learns of it through the reload.
  Lobby()->bossInfoUI->ReloadData();
  EXPECT_TRUE(Interactable(kInfo + "ButtonPlay"));
  EXPECT_FALSE(Active(kInfo + "RequestLevel"));
}

TEST_F(BossSceneTest, NextOnTheLastBossKeepsTheLastBossAndPrevComesBack) {
  BossSceneControl* lobby = OpenLobby();
  const int last = static_cast<int>(lobby->listBoss.size()) - 1;
  // Each click waits for the change to end, because a press during a running change is ignored and
  // the count would fall behind.
  for (int i = 0; i < last; ++i) {
    ASSERT_TRUE(host().Click(kLobby + "ButtonNext"));
    SettleChange();
    EXPECT_EQ(i + 1, ShownFigure());
  }
  EXPECT_EQ(last, lobby->curBoss);
  EXPECT_FALSE(Interactable(kLobby + "ButtonNext"));
  EXPECT_TRUE(Interactable(kLobby + "ButtonPrev"));
  // The button is off at the last boss, so the controller is called directly. The position must
  // neither run past the list nor wrap round to the first boss.
  lobby->NextAction();
  SettleChange();
  EXPECT_EQ(last, lobby->curBoss);
  EXPECT_EQ(last, ShownFigure());

  ASSERT_TRUE(host().Click(kLobby + "ButtonPrev"));
  SettleChange();
  EXPECT_EQ(last - 1, ShownFigure());
  EXPECT_TRUE(Interactable(kLobby + "ButtonNext"));
}

TEST_F(BossSceneTest, OnlyOneBossChangeRunsAtATime) {
  BossSceneControl* lobby = OpenLobby();
  ASSERT_TRUE(host().Click(kLobby + "BossIcons/Icon1"));
  EXPECT_TRUE(lobby->isShowBoss);
  // The icons are off and the arrows ignore presses until the change ends.
  EXPECT_FALSE(lobby->listBossIcon[2]->IsInteractable());
  // All three calls arrive while isShowBoss is set. If one were queued or accepted, the lobby
  // would end at another position than 1, the boss whose icon was clicked.
  lobby->NextAction();
  lobby->PrevAction();
  lobby->OnChangeBoss(3);
  SettleChange();
  EXPECT_EQ(1, lobby->curBoss);
  EXPECT_EQ(1, ShownFigure());
  EXPECT_FALSE(lobby->isShowBoss);
  EXPECT_TRUE(lobby->listBossIcon[2]->IsInteractable());
  EXPECT_TRUE(Interactable(kLobby + "ButtonPrev"));
  EXPECT_TRUE(Interactable(kLobby + "ButtonNext"));

  // An icon picks a boss directly.
  ASSERT_TRUE(host().Click(kLobby + "BossIcons/Icon3"));
  SettleChange();
  EXPECT_EQ(3, ShownFigure());
  EXPECT_FALSE(Interactable(kLobby + "ButtonNext"));
  ASSERT_TRUE(host().Click(kLobby + "BossIcons/Icon0"));
  SettleChange();
  EXPECT_EQ(0, ShownFigure());
  EXPECT_FALSE(Interactable(kLobby + "ButtonPrev"));
  // An id the list does not hold gives an empty record.
  EXPECT_EQ(0, lobby->GetBossHunterWithID(99)->bossID);
  // The lookup hands out the manager's own record, so a level chosen through it is seen by the
  // lobby and the battle alike.
  EXPECT_EQ(&BossAt(1), lobby->GetBossHunterWithID(BossAt(1).bossID).get());
}

TEST_F(BossSceneTest, PlayStartsTheBattleWithTheChosenBossAndCountsIt) {
  BossSceneControl* lobby = OpenLobby();
  ASSERT_TRUE(host().Click(kLobby + "ButtonNext"));
  SettleChange();
  UnlockUpTo(1, 2);
  player().zoneID = 5;
  // The unlock row and the player's zone changed behind the open lobby, so the panel is reloaded.
  // The next star then leads from level 1 to level 2, which the new unlock row allows.
  lobby->bossInfoUI->ReloadData();
  ASSERT_TRUE(host().Click(kSelector + "ButtonNextStar"));
  ASSERT_TRUE(host().Click(kInfo + "ButtonPlay"));
  // The battle receives the same record the lobby edits, not a copy, and reads the chosen level
  // from its curLevel.
  EXPECT_EQ(&BossAt(1), Manager().curBossHunter.get());
  EXPECT_EQ(2, Manager().curBossHunter->curLevel);
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt(BossSceneControl::kLastBossPlay));
  EXPECT_EQ(1, Stored().bossHunterDaily) << "the battle counts against the day, saved";
  host().Advance(3.0);
  EXPECT_EQ("BossHunterScene", Scene());
}

TEST_F(BossSceneTest, TheDailyLimitStopsPlayersWithoutVipOnly) {
  online::RemoteSettingSaveGame::GetInstance()->bossHunterDaily = 3;
  struct Case {
    const char* name;
    int vipLevel;
    int played;
    bool stopped;
  };
  // The limit is 3. Two battles played leave room for a third and the count goes to 3; at 3 the
  // popup opens and the count stays. VIP levels 0 and 1 both count as players without VIP, while
  // level 2 goes from 5 to 6 past the limit.
  const Case cases[] = {{"a normal player with battles left", 1, 2, false},
                        {"a normal player at the limit", 1, 3, true},
                        {"VIP level 0 at the limit", 0, 3, true},
                        {"a VIP player past the limit", 2, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLobby(4, 0, [&c](data::PlayerDataModel& row) {
      row.vipLevel = c.vipLevel;
      row.bossHunterDaily = c.played;
    });
    ASSERT_TRUE(host().Click(kInfo + "ButtonPlay"));
    host().Advance(1.0);
    EXPECT_EQ(c.stopped, Active(kLobby + "PopupBossHunterMaxDaily"));
    EXPECT_EQ(c.stopped ? c.played : c.played + 1, player().bossHunterDaily);
    EXPECT_EQ(c.stopped, Manager().curBossHunter == nullptr);
    host().Advance(3.0);
    EXPECT_EQ(c.stopped ? "BossScene" : "BossHunterScene", Scene());
    // The manager outlives the lobby, so the boss of a started battle would still be set in the
    // next case and fail its check that a stopped player has none.
    Manager().curBossHunter = nullptr;
  }
}

TEST_F(BossSceneTest, TheSkillWindowListsEveryBossSkill) {
  OpenLobby();
  ASSERT_TRUE(host().Click(kLobby + "ButtonSkills"));
  host().Advance(1.0);
  ASSERT_TRUE(Active(kLobby + "PopupListBossSkill"));
  EXPECT_EQ("BOSS SKILL", Text(kSkillWindow + "Panel/TextTitle"));
  EXPECT_EQ("Boss skills", Text(kSkillWindow + "Panel/TextInfo"));
  EXPECT_EQ("Close", Text(kSkillWindow + "Panel/ButtonCloseBottom/Text"));
  const data::SkillList& skills = Manager().skillList;
  ASSERT_FALSE(skills.empty());
  EXPECT_EQ(skills.size(),
            host().Find(kSkillWindow + "Panel/Scroll/Viewport/Content")->transform()->children().size());
  const std::string content = kSkillWindow + "Panel/Scroll/Viewport/Content/";
  EXPECT_EQ("Thorn Volley", Text(content + "Skill0/TextName"));
  EXPECT_EQ("Fires a fan of five projectiles at the castle.", Text(content + "Skill0/TextDes"));
  // The first row is checked against literal texts, which proves that the language table is in
  // use. The others are looked up by the skill's id, while the object's name carries the position
  // in the list; the two numbers need not agree.
  for (size_t i = 1; i < skills.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string id = std::to_string(skills[i]->skillID);
    EXPECT_EQ(services::Lang::getInstance()->getString("boss_skill_" + id),
              Text(content + "Skill" + std::to_string(i) + "/TextName"));
  }
  ASSERT_TRUE(host().Click(kSkillWindow + "Panel/ButtonCloseBottom"));
  host().Advance(1.0);
  EXPECT_FALSE(Active(kLobby + "PopupListBossSkill"));
}

TEST_F(BossSceneTest, BackReturnsHomeAndTheHomeButtonOpensTheLobbyAgain) {
  OpenLobby();
  ASSERT_TRUE(host().Click(kLobby + "ButtonBack"));
  // The wait ends when the switch and its cover are gone, whichever scene is coming, so it also
  // serves for the way home.
  WaitForLobby();
  EXPECT_EQ("Home_scene_2", Scene());
  ASSERT_TRUE(host().Click(kBossButton));
  WaitForLobby();
  EXPECT_EQ("BossScene", Scene());
}

}  // namespace
}  // namespace game::live::test
