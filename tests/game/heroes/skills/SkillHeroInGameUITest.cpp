/*
 * Drives the in-game skill button through simulated time and checks its cool-down, set-up, firing,
 * kill bonus and info panel. The first fixture sets curSkill directly on a minimal button, so the
 * cool-down can be timed on its own. The second builds a button with its parts and a dispatcher
 * and goes through SetSkillData, which starts a five-second battle-start cool-down for a learned
 * active skill; firing tests therefore call ReadySkill first. A tap goes from the button to the
 * dispatcher, and the cool-down starts either at once or through the dispatcher's UsedSkill1
 * event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/WaveDriverSupport.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/heroes/skills/SkillIngameController.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/services/SpriteSheets.h"
#include "game/shell/popups/PopupController.h"
#include "support/GameTest.h"

namespace game::heroes {
namespace {

using engine::ui::UIFactory;

/// A button that can start the battle-start cool-down, which the hero's set-up starts in the game.
class StartingSkillButton : public engine::ComponentOf<StartingSkillButton, SkillHeroInGameUI> {
 public:
  // Sets the used flag along with the routine, because IsUsable has to be false while the cover
  // empties. The handle goes into counterTimeReset as the button's own running cool-down.
  void StartBattleCooldown() {
    isUsedSkill = true;
    counterTimeReset = StartRoutine(CounterMandSkillStart());
  }
};

std::shared_ptr<data::SkillModel> Skill(float coolDown, float lvUpCoolDown, int level) {
  auto skill = std::make_shared<data::SkillModel>();
  skill->coolDown = coolDown;
  skill->lvUpCoolDown = lvUpCoolDown;
  skill->level = level;
  return skill;
}

// Times the cool-down alone: there is no dispatcher and no hero, and the tests assign curSkill
// without SetSkillData, so no battle-start cool-down gets in the way.
class SkillHeroInGameUITest : public stonewatch::test::GameTest {
 protected:
  SkillHeroInGameUITest() {
    engine::Transform* canvas = UIFactory::CreateCanvas()->transform();
    engine::ui::Image* image = UIFactory::CreateImage("ButtonSkill1", canvas, {}, {130, 130}, {});
    button_ = image->gameObject()->AddComponent<StartingSkillButton>();
    button_->skillID = 1;
    // SetSkillData would normally decide this. It is set by hand because IsUsable needs it and
    // these tests skip the set-up.
    button_->readyToUsed = true;
    button_->imgBgFill = UIFactory::CreateImage("imgBgFill", image->transform(), {}, {116, 116}, {});
    button_->imgBgFill->type = engine::ui::Image::Type::Filled;
    button_->imgBgFill->fillAmount = 0.0f;
    host_.Step();
  }

  float Cover() const { return button_->imgBgFill->fillAmount; }

  engine::TestHost host_;
  StartingSkillButton* button_ = nullptr;
};

TEST_F(SkillHeroInGameUITest, TheCooldownShortensWithTheSkillsLevel) {
  struct Case {
    float coolDown;
    float lvUpCoolDown;
    int level;
    float seconds;
  };
  // The time is coolDown − lvUpCoolDown × (level − 1), so 10 − 0.5 × 2 gives 9. Exactly zero stays
  // zero, as in 3 − 1 × 3, while a negative result becomes 0.2: 2 − 1 × 4 is −2 and 0 − 0.1 is
  // −0.1.
  for (const Case& c : {Case{10, 1, 1, 10}, Case{10, 1, 4, 7}, Case{10, 0.5f, 3, 9}, Case{8, 0.25f, 9, 6},
                        Case{3, 1, 4, 0}, Case{2, 1, 5, 0.2f}, Case{0, 0.1f, 2, 0.2f}}) {
    SCOPED_TRACE(testing::Message() << c.coolDown << " - " << c.lvUpCoolDown << " x (" << c.level << " - 1)");
    button_->curSkill = Skill(c.coolDown, c.lvUpCoolDown, c.level);
    EXPECT_FLOAT_EQ(c.seconds, button_->CooldownSeconds());
  }
  button_->curSkill = nullptr;
  EXPECT_EQ(0.0f, button_->CooldownSeconds());
}

TEST_F(SkillHeroInGameUITest, TheCoverEmptiesInTenthsOfASecondAndThenTheSkillIsUsable) {
  button_->curSkill = Skill(2, 0, 1);
  ASSERT_TRUE(button_->IsUsable());
  button_->CoundownSkill();
  EXPECT_TRUE(button_->isUsedSkill);
  EXPECT_FALSE(button_->IsUsable());
  EXPECT_EQ(1.0f, Cover());

  // Between two steps the cover shows what was left at the last one: (2 − 0.1 k) / 2.
  host_.Advance(0.05);
  EXPECT_NEAR(1.0f, Cover(), 1e-4f);
  host_.Advance(0.1);  // 0.15 s
  EXPECT_NEAR(0.95f, Cover(), 1e-4f);
  host_.Advance(0.9);  // 1.05 s
  EXPECT_NEAR(0.5f, Cover(), 1e-4f);
  host_.Advance(0.8);  // 1.85 s
  EXPECT_NEAR(0.1f, Cover(), 1e-4f);
  EXPECT_FALSE(button_->IsUsable());

  host_.Advance(0.3);  // 2.15 s
  EXPECT_EQ(0.0f, Cover());
  EXPECT_TRUE(button_->IsUsable());
}

TEST_F(SkillHeroInGameUITest, ACooldownRunsInGameTime) {
  struct Case {
    float timeScale;
    double realSeconds;  // a 1 s cool-down at that speed
  };
  // Slow motion while aiming stretches it fivefold; the doubled speed halves it.
  for (const Case& c : {Case{0.2f, 5.0}, Case{2.0f, 0.5}}) {
    SCOPED_TRACE(c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    button_->curSkill = Skill(1, 0, 1);
    button_->CoundownSkill();
    // The two waits add up to 0.9 and then 1.2 game seconds at either speed. At 0.2 that is 4.5 s
    // and 1.5 s of real time, at 2.0 it is 0.45 s and 0.15 s.
    host_.Advance(c.realSeconds * 0.9);
    EXPECT_FALSE(button_->IsUsable());
    host_.Advance(c.realSeconds * 0.3);
    EXPECT_TRUE(button_->IsUsable());
  }
}

TEST_F(SkillHeroInGameUITest, UsingTheSkillAgainRestartsTheCoverFromFull) {
  button_->curSkill = Skill(1, 0, 1);
  button_->CoundownSkill();
  host_.Advance(0.55);
  ASSERT_NEAR(0.5f, Cover(), 1e-4f);

  button_->CoundownSkill();
  EXPECT_EQ(1.0f, Cover());
  // The second use has to stop the first routine. Two running at once would both write the cover,
  // and the older one would make the skill usable too early.
  EXPECT_EQ(1, button_->routineCount());
  host_.Advance(0.65);  // 1.2 s after the first use: the first cool-down would have ended
  EXPECT_FALSE(button_->IsUsable());
  // Six steps of the new cool-down are done after 0.65 s, which leaves 0.4 of the 1 s.
  EXPECT_NEAR(0.4f, Cover(), 1e-4f);
  host_.Advance(0.6);
  EXPECT_TRUE(button_->IsUsable());
}

TEST_F(SkillHeroInGameUITest, ResetCooldownMakesTheSkillUsableAtOnce) {
  button_->curSkill = Skill(30, 0, 1);
  button_->CoundownSkill();
  host_.Advance(1.0);
  button_->ResetCooldown();
  EXPECT_TRUE(button_->IsUsable());
  EXPECT_EQ(0.0f, Cover());
  EXPECT_EQ(0, button_->routineCount());
  // Time runs on after the reset to show that the stopped routine does not write the cover again.
  host_.Advance(1.0);
  EXPECT_EQ(0.0f, Cover());
}

TEST_F(SkillHeroInGameUITest, TheBattleStartCooldownLastsFiveSecondsWhateverTheSkill) {
  button_->curSkill = Skill(30, 0, 1);
  button_->StartBattleCooldown();
  host_.Advance(4.95);
  EXPECT_FALSE(button_->IsUsable());
  // After 4.95 s there are 49 steps done, so (5 − 4.9) / 5 leaves 0.02. Measured against the
  // skill's own 30 s the cover would still be nearly full.
  EXPECT_NEAR(0.02f, Cover(), 1e-4f);
  host_.Advance(0.2);
  EXPECT_TRUE(button_->IsUsable());

  // Ended early from the developer panel.
  button_->StartBattleCooldown();
  host_.Advance(2.0);
  button_->ResetCooldown();
  EXPECT_TRUE(button_->IsUsable());
  EXPECT_EQ(0.0f, Cover());
}

TEST_F(SkillHeroInGameUITest, AZeroCooldownEndsAtOnceAndANegativeOneLastsAFifthOfASecond) {
  // 3 − 1 × 3 is exactly zero, so the skill is usable again before CoundownSkill returns and no
  // time has to pass.
  button_->curSkill = Skill(3, 1, 4);
  button_->CoundownSkill();
  EXPECT_TRUE(button_->IsUsable());
  EXPECT_EQ(0.0f, Cover());

  // 2 − 1 × 4 is negative and becomes 0.2 s. At 0.15 s one step of 0.1 is done, which leaves half
  // the cover.
  button_->curSkill = Skill(2, 1, 5);
  button_->CoundownSkill();
  EXPECT_FALSE(button_->IsUsable());
  host_.Advance(0.15);
  EXPECT_NEAR(0.5f, Cover(), 1e-4f);
  host_.Advance(0.25);
  EXPECT_TRUE(button_->IsUsable());
}

// ---- Set-up, firing, the kill bonus and the info panel ----

using data::CharacterModel;
using data::SkillKind;
using data::SkillModel;

const engine::Color kGrey = SkillHeroInGameUI::kNotLearnTint;
const engine::Color kWhite = engine::Color::White();

// The hero level and evolution a skill asks for. The defaults are met by HeroOf's level 10 and
// evolution 2, so a skill made without a need counts as learned.
struct Need {
  int characterLevel = 1;
  int characterEvolution = 1;
};

std::shared_ptr<SkillModel> SkillOf(SkillKind kind, Need need = {}, float coolDown = 10.0f) {
  auto skill = std::make_shared<SkillModel>();
  skill->Kind = kind;
  skill->level = 3;
  skill->coolDown = coolDown;
  skill->characterLevel = need.characterLevel;
  skill->characterEvolution = need.characterEvolution;
  return skill;
}

// The evolution list gets one entry per tier, so evolution 2 makes two entries and the entry of
// the hero's current tier exists.
std::shared_ptr<CharacterModel> HeroOf(int charID, int level = 10, int evolution = 2) {
  auto hero = std::make_shared<CharacterModel>();
  hero->charID = charID;
  hero->level = level;
  hero->evolutionLevel = evolution;
  // Aimed and automatic area skills read the hero's third skill, and its damage from the hero's tier.
  for (int i = 0; i < 3; ++i) hero->skillList->push_back(std::make_shared<SkillModel>());
  for (int tier = 0; tier < evolution; ++tier)
    hero->evolutionList->push_back(std::make_shared<data::EvolutionLevel>());
  return hero;
}

/// A HUD skill button with every part, and the skill dispatcher it fires through.
class SkillButtonTest : public stonewatch::test::GameTest {
 protected:
  SkillButtonTest() {
    engine::Transform* canvas = UIFactory::CreateCanvas()->transform();
    // The dispatcher has to exist before MakeButton runs, because MakeButton stores it in the
    // button.
    dispatcher_ = engine::GameObject::Create("SkillIngameController")->AddComponent<SkillIngameController>();
    button_ = MakeButton(canvas, 1);
    host_.Step();
  }

  // Builds the parts by hand instead of dressing the button, so these tests do not depend on
  // DressSkillButton. The picture starts with a sprite labelled "Old", by which a test can tell
  // whether set-up replaced it. Callers step the host once before they use the button.
  SkillHeroInGameUI* MakeButton(engine::Transform* canvas, int skillID) {
    const std::string name = "ButtonSkill" + std::to_string(skillID);
    engine::ui::Image* image = UIFactory::CreateImage(name, canvas, {}, {130, 130}, {});
    auto* button = image->gameObject()->AddComponent<SkillHeroInGameUI>();
    engine::Transform* at = image->transform();
    button->skillID = skillID;
    button->_skillInGameController = dispatcher_;
    button->imgSkill = UIFactory::CreateImage("imgSkill", at, {}, {116, 116}, kWhite,
                                              engine::Sprite::Make(engine::SpriteShape::Rect, kWhite, "Old"));
    button->imgBgFill = UIFactory::CreateImage("imgBgFill", at, {}, {116, 116}, {});
    button->imgBgFill->type = engine::ui::Image::Type::Filled;
    button->imgBgFill->fillAmount = 0.0f;
    button->lblLevel = UIFactory::CreateText("lblLevel", at, "", 26, {}, {120, 32});
    button->_imgActiveBorder = UIFactory::CreateImage("ActiveBorder", at, {}, {130, 130}, kWhite);
    button->_imgPassiveBorder = UIFactory::CreateImage("PassiveBorder", at, {}, {130, 130}, kWhite);
    button->_autoCaseEffect = engine::GameObject::Create("AutoCase", at);
    button->bonusDamage = engine::GameObject::Create("BonusDamage", at);
    button->lblBonusDamage =
        UIFactory::CreateText("lblBonusDamage", button->bonusDamage->transform(), "", 24, {}, {60, 30});
    return button;
  }

  /// The battle controller, started, so skill aiming can slow the game.
  battle::GamePlayController* StartBattle() {
    // A hub without content files is enough for a battle that loads no stage.
    data::GameDataManager::instance = std::make_unique<data::GameDataManager>();
    // The hub and its player data are in place before the controller is created and gets its first
    // frame.
    data::GameDataManager::instance->playerData = std::make_shared<data::PlayerModel>();
    engine::GameObject::Create("GamePlayController")->AddComponent<battle::GamePlayController>();
    host_.Step();
    return battle::GamePlayController::GetInstance();
  }

  /// Sets the button up for an active skill of `hero` and lets the battle-start cool-down run out.
  void ReadySkill(SkillHeroInGameUI* button, const std::shared_ptr<CharacterModel>& hero,
                  float coolDown = 10.0f) {
    button->SetSkillData(SkillOf(SkillKind::Active, {}, coolDown), hero);
    host_.Advance(SkillHeroInGameUI::kFirstCooldown + 0.2);
    // A failed ASSERT leaves this helper but not the test that called it, so the later checks of
    // that test still run and may fail as well.
    ASSERT_TRUE(button->IsUsable());
  }

  // Reads the image object's own active flag, whatever the state of its parents.
  static bool Shown(const engine::ObjectRef<engine::ui::Image>& image) {
    return image->gameObject()->activeSelf();
  }

  engine::TestHost host_;
  SkillIngameController* dispatcher_ = nullptr;
  SkillHeroInGameUI* button_ = nullptr;
};

TEST_F(SkillButtonTest, SetUpShowsTheSkillsStateAndOnlyALearnedActiveSkillCanBeFired) {
  struct Case {
    const char* what;
    SkillKind kind;
    Need need;
    bool notLearnGrey;
    bool ready;
    bool activeFrame;
    bool passiveFrame;
    bool marker;
    engine::Color tint;  // of the picture and the active frame
  };
  // The hero below has level 10 and evolution 2. A need of {10, 2} is met exactly, so the limits
  // are inclusive; {11, 1} fails on the level and {1, 3} on the evolution. Being learned is not
  // enough to be ready, as the passive case shows.
  const Case cases[] = {
      {"learned active", SkillKind::Active, {10, 2}, true, true, true, false, false, kWhite},
      {"learned passive", SkillKind::Passive, {1, 1}, true, false, false, true, true, kWhite},
      {"active, hero level too low", SkillKind::Active, {11, 1}, true, false, true, false, false, kGrey},
      {"passive, evolution too low", SkillKind::Passive, {1, 3}, true, false, false, true, false, kGrey},
      {"not learned, no grey look", SkillKind::Active, {11, 1}, false, false, true, false, false, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Transform* canvas = UIFactory::CreateCanvas(c.what)->transform();
    SkillHeroInGameUI* button = MakeButton(canvas, 2);
    // With this off, a skill that is not learned keeps its white look but still cannot be fired,
    // as the last case checks.
    button->_matNotLearn = c.notLearnGrey;
    // What an earlier look left must not show through.
    button->_autoCaseEffect->SetActive(!c.marker);
    button->_imgActiveBorder->color = engine::Color::Red();
    button->_imgPassiveBorder->gameObject()->SetActive(!c.passiveFrame);
    host_.Step();

    const auto skill = SkillOf(c.kind, c.need);
    const auto hero = HeroOf(1, 10, 2);
    button->SetSkillData(skill, hero);
    EXPECT_EQ(skill, button->curSkill);
    EXPECT_EQ(hero, button->curHero);
    EXPECT_EQ(c.kind == SkillKind::Passive, button->_isPassive);
    EXPECT_EQ("lv 3", button->lblLevel->text);
    EXPECT_EQ(c.ready, button->readyToUsed);
    EXPECT_EQ(c.activeFrame, Shown(button->_imgActiveBorder));
    EXPECT_EQ(c.passiveFrame, Shown(button->_imgPassiveBorder));
    EXPECT_EQ(c.marker, button->_autoCaseEffect->activeSelf());
    EXPECT_EQ(c.tint, button->imgSkill->color);
    // The active frame takes the tint even where it is hidden, as for the passive skill whose
    // evolution is too low.
    EXPECT_EQ(c.tint, button->_imgActiveBorder->color);

    host_.Advance(SkillHeroInGameUI::kFirstCooldown + 0.2);
    EXPECT_EQ(c.ready, button->IsUsable());
    // Skill 2 of hero 1 fires at once without aiming, so the used flag shows straight away whether
    // the tap was accepted.
    button->UsedSkill(2);
    EXPECT_EQ(c.ready, button->isUsedSkill);  // only a usable skill fires and cools down
  }
}

TEST_F(SkillButtonTest, ALearnedActiveSkillCannotBeFiredInTheFirstFiveSecondsOfTheBattle) {
  SkillHeroInGameUI* button = MakeButton(UIFactory::CreateCanvas("Hud")->transform(), 2);
  host_.Step();
  // The skill's 30 s differ clearly from the five seconds of the battle start, so the cover tells
  // which of the two cool-downs is running.
  button->SetSkillData(SkillOf(SkillKind::Active, {}, 30.0f), HeroOf(1));
  EXPECT_TRUE(button->readyToUsed);
  EXPECT_TRUE(button->isUsedSkill);
  EXPECT_EQ(1.0f, button->imgBgFill->fillAmount);

  // 25 steps of 0.1 s are done, so (5 − 2.5) / 5 leaves half the cover.
  host_.Advance(2.55);
  ASSERT_NEAR(0.5f, button->imgBgFill->fillAmount, 1e-4f);
  button->UsedSkill(2);
  // Not fired: the battle-start cover goes on emptying instead of starting the skill's 30 s.
  EXPECT_NEAR(0.5f, button->imgBgFill->fillAmount, 1e-4f);
  // The button's own object serves as the target, so a null target cannot be the reason for the
  // refusal.
  EXPECT_FALSE(button->AutoUsedSkill(button->gameObject()));

  host_.Advance(2.3);  // 4.85 s
  EXPECT_FALSE(button->IsUsable());
  host_.Advance(0.3);
  EXPECT_TRUE(button->IsUsable());
  button->UsedSkill(2);
  EXPECT_EQ(1.0f, button->imgBgFill->fillAmount);
  // Ten seconds would have ended another battle-start cool-down, but not the skill's own.
  host_.Advance(10.0);
  EXPECT_FALSE(button->IsUsable());  // now the skill's own 30 s
}

TEST_F(SkillButtonTest, ResetCooldownDuringTheBattleStartCooldownMakesTheSkillUsableAtOnce) {
  // Here the cool-down is the one SetSkillData starts itself, not one started by a test subclass.
  button_->SetSkillData(SkillOf(SkillKind::Active), HeroOf(1));
  host_.Advance(1.0);
  ASSERT_FALSE(button_->IsUsable());
  button_->ResetCooldown();
  EXPECT_TRUE(button_->IsUsable());
  EXPECT_EQ(0.0f, button_->imgBgFill->fillAmount);
}

TEST_F(SkillButtonTest, ThePictureComesFromTheSkillsPathAndAMissingOneLeavesTheOldPicture) {
  // The sheet holds a single sprite, so "Skills+Ice" names a known sheet with an unknown sprite.
  // The last case shows that a folder and a file extension around the sheet's name are ignored.
  services::SpriteSheets::Register("Skills",
                                   {engine::Sprite::Make(engine::SpriteShape::Star, kWhite, "Fire")});
  struct Case {
    const char* spritePath;
    const char* label;  // of the picture afterwards
  };
  for (const Case& c : {Case{"Skills+Fire", "Fire"}, Case{"Skills+Ice", "Old"}, Case{"", "Old"},
                        Case{"Assets/Resources/Skills.png+Fire", "Fire"}}) {
    SCOPED_TRACE(c.spritePath);
    // The picture is put back on every pass. Otherwise the "Fire" of the first case would still be
    // there when the missing ones are checked.
    button_->imgSkill->sprite = engine::Sprite::Make(engine::SpriteShape::Rect, kWhite, "Old");
    auto skill = SkillOf(SkillKind::Active);
    skill->spritePath = c.spritePath;
    button_->SetSkillData(skill, HeroOf(1));
    ASSERT_TRUE(button_->imgSkill->sprite.has_value());
    EXPECT_EQ(c.label, button_->imgSkill->sprite->label);
  }
}

TEST_F(SkillButtonTest, SetUpWithoutASkillOrAHeroIsSkipped) {
  button_->SetSkillData(nullptr, HeroOf(1));
  button_->SetSkillData(SkillOf(SkillKind::Active), nullptr);
  // The second call did bring a skill, so a null here shows that set-up stops before it stores
  // anything when the hero is missing.
  EXPECT_EQ(nullptr, button_->curSkill);
  EXPECT_FALSE(button_->readyToUsed);
  EXPECT_EQ(0, button_->routineCount());
}

TEST_F(SkillButtonTest, ATapFiresOnlyAUsableSkillAndStartsTheCooldownWhereTheSkillFiresAtOnce) {
  struct Case {
    int skill;
    int hero;
    bool cooldownNow;
    bool slowed;  // aimed by the player: the game slows to 0.2
  };
  const Case cases[] = {
      {1, 2, true, false},   // fires at once
      {1, 3, false, false},  // fires at once; its own skill-1 handler starts the cool-down
      {1, 1, false, true},   // aims a line
      {1, 4, false, true},  {2, 1, true, false},
      {2, 3, true, false},  {3, 1, false, true},  // aims an area; the area starts the cool-down when it hits
      {3, 2, true, false},  {3, 4, true, false},
  };
  // Aiming slows the game only while there is a battle controller, so the slowed cases need one.
  battle::GamePlayController* game = StartBattle();
  ASSERT_NE(nullptr, game);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", hero " << c.hero);
    // An aimed case leaves the game at 0.2. Without this reset the 5.2 s wait in ReadySkill would
    // cover about one game second, and the next button would still be cooling down.
    engine::Time::SetTimeScale(1.0f);
    SkillHeroInGameUI* button = MakeButton(UIFactory::CreateCanvas("Hud")->transform(), c.skill);
    host_.Step();
    ReadySkill(button, HeroOf(c.hero));
    // What the tap itself does: the skill-1 event's own start is another test's.
    dispatcher_->UsedSkill1 -= engine::Bind(button, &SkillHeroInGameUI::OneUsedSkill1);

    button->UsedSkill(c.skill);
    EXPECT_EQ(c.cooldownNow, button->isUsedSkill);
    EXPECT_EQ(c.cooldownNow ? 1.0f : 0.0f, button->imgBgFill->fillAmount);
    EXPECT_FLOAT_EQ(c.slowed ? SkillHeroInGameUI::kAimTimeScale : 1.0f, engine::Time::timeScale());
    engine::Destroy(button->gameObject());
  }
}

TEST_F(SkillButtonTest, SkillOneOfHeroThreeCoolsDownThroughTheSkillOneEvent) {
  ReadySkill(button_, HeroOf(3));
  int fired = 0;
  dispatcher_->UsedSkill1 += [&fired](engine::Vector2) { ++fired; };
  button_->UsedSkill(1);
  EXPECT_EQ(1, fired);
  EXPECT_TRUE(button_->isUsedSkill);
  // The tap alone starts no cool-down for this hero, so the one routine comes from the button's
  // handler for the event.
  EXPECT_EQ(1, button_->routineCount());
}

TEST_F(SkillButtonTest, SkillOneOfHeroTwoStartsExactlyOneCooldown) {
  ReadySkill(button_, HeroOf(2), 1.0f);
  int fired = 0;
  dispatcher_->UsedSkill1 += [&fired](engine::Vector2) { ++fired; };
  button_->UsedSkill(1);
  EXPECT_EQ(1, fired);
  // Both the event and the tap ask for a cool-down here, and the second request has to replace the
  // first rather than run beside it.
  EXPECT_EQ(1, button_->routineCount());
  host_.Advance(0.9);
  EXPECT_FALSE(button_->IsUsable());
  host_.Advance(0.25);
  EXPECT_TRUE(button_->IsUsable());
}

TEST_F(SkillButtonTest, AnAimedLineWaitsForItsReleaseBeforeTheCooldown) {
  StartBattle();
  ReadySkill(button_, HeroOf(1));
  button_->UsedSkill(1);
  // The dispatcher has taken the aim and holds it in these flags, while the button has not counted
  // the skill as used.
  EXPECT_TRUE(dispatcher_->isUsedSkill);
  EXPECT_TRUE(dispatcher_->isUsedSkillLine);
  // Until the line fires (or the aim is cancelled) the skill stays ready and nothing cools down.
  EXPECT_TRUE(button_->IsUsable());
  EXPECT_EQ(0, button_->routineCount());
}

TEST_F(SkillButtonTest, AimingWithoutABattleLeavesTheTimeScale) {
  ReadySkill(button_, HeroOf(1));
  button_->UsedSkill(1);
  // StartBattle was not called, so there is no controller to slow the game.
  EXPECT_EQ(1.0f, engine::Time::timeScale());
  EXPECT_TRUE(button_->IsUsable());
}

TEST_F(SkillButtonTest, ASkillNumberOtherThanOneToThreeIsLoggedAndFiresNothing) {
  for (int number : {0, 4, -1}) {
    SCOPED_TRACE(number);
    SkillHeroInGameUI* button = MakeButton(UIFactory::CreateCanvas("Hud")->transform(), 2);
    host_.Step();
    ReadySkill(button, HeroOf(2));

    testing::internal::CaptureStderr();
    // The button keeps skillID 2 here, so it is the argument that gets rejected. AutoUsedSkill
    // takes no number, which is why skillID itself is changed before that call.
    button->UsedSkill(number);
    EXPECT_EQ("out of skill index\n", testing::internal::GetCapturedStderr());
    EXPECT_TRUE(button->IsUsable());

    button->skillID = number;
    // Reading the captured text ended the first capture, so a new one has to start for the second
    // message.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(button->AutoUsedSkill(button->gameObject()));
    EXPECT_EQ("out of skill index\n", testing::internal::GetCapturedStderr());
    EXPECT_TRUE(button->IsUsable());
  }
}

TEST_F(SkillButtonTest, AutomaticUseFiresAUsableSkillAndAlwaysStartsItsCooldown) {
  struct Case {
    int skill;
    int hero;
  };
  // Skill 1 of every hero, skill 2 and skill 3 of the area hero and another: each counts as used,
  // also when the line finds its target below it and fires nothing.
  for (const Case& c : {Case{1, 1}, Case{1, 3}, Case{2, 2}, Case{3, 1}, Case{3, 4}}) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", hero " << c.hero);
    SkillHeroInGameUI* button = MakeButton(UIFactory::CreateCanvas("Hud")->transform(), c.skill);
    host_.Step();
    ReadySkill(button, HeroOf(c.hero));
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    // This puts the target below the line's start, the case in which skill 1 fires nothing and yet
    // counts as used.
    enemy->transform()->SetPosition({0.0f, -20.0f});

    // Skill 3 of hero 1 is aimed when tapped and waits for its hit, but automatic use starts its
    // cool-down at once.
    EXPECT_TRUE(button->AutoUsedSkill(enemy));
    EXPECT_TRUE(button->isUsedSkill);
    EXPECT_EQ(1.0f, button->imgBgFill->fillAmount);
    EXPECT_FALSE(button->AutoUsedSkill(enemy));  // cooling down now
    engine::Destroy(button->gameObject());
  }
}

TEST_F(SkillButtonTest, AutomaticUseIsRefusedWithoutATargetOrADispatcher) {
  ReadySkill(button_, HeroOf(1));
  EXPECT_FALSE(button_->AutoUsedSkill(nullptr));
  EXPECT_TRUE(button_->IsUsable());

  button_->_skillInGameController = nullptr;
  // The target is valid this time, so the refusal comes from the missing dispatcher. The tap below
  // is dropped in the same way.
  EXPECT_FALSE(button_->AutoUsedSkill(button_->gameObject()));
  button_->UsedSkill(1);
  EXPECT_TRUE(button_->IsUsable());
}

TEST_F(SkillButtonTest, OnlySkillOnesButtonFollowsTheLineAndStopsFollowingItWhenDestroyed) {
  // The count is compared with this starting value, so the test does not depend on who else
  // listens to the event.
  const int before = dispatcher_->UsedSkill1.count();
  SkillHeroInGameUI* second = MakeButton(UIFactory::CreateCanvas("Hud")->transform(), 2);
  host_.Step();
  ReadySkill(button_, HeroOf(1));
  ReadySkill(second, HeroOf(1));
  ReadySkill(button_, HeroOf(1));  // set up again: still one subscription
  EXPECT_EQ(before + 1, dispatcher_->UsedSkill1.count());

  dispatcher_->UsedSkill1.Raise({0.5f, 3.0f});  // the line fired
  EXPECT_TRUE(button_->isUsedSkill);
  EXPECT_EQ(1.0f, button_->imgBgFill->fillAmount);
  // The second button has a ready skill too, but it is skill 2 and must not cool down when the
  // line fires.
  EXPECT_TRUE(second->IsUsable());

  engine::Destroy(button_->gameObject());
  host_.Step();
  EXPECT_EQ(before, dispatcher_->UsedSkill1.count());
}

TEST_F(SkillButtonTest, TwoCooldownStartsInOneFrameLeaveOneCooldown) {
  ReadySkill(button_, HeroOf(2), 1.0f);
  // Firing skill 1 of hero 2 asks twice: through the skill-1 event and right after firing.
  dispatcher_->UsedSkill1.Raise({});
  button_->CoundownSkill();
  // A leftover first routine would show as 2 here. The 1.15 s below then cover the single
  // one-second cool-down.
  EXPECT_EQ(1, button_->routineCount());
  host_.Advance(1.15);
  EXPECT_TRUE(button_->IsUsable());
}

TEST_F(SkillButtonTest, TheKillBonusCounterShowsOnlyForSkillsWithAKillBonus) {
  for (float bonus : {0.0f, 2.0f}) {
    SCOPED_TRACE(bonus);
    // The old text makes sure that the "0" below was written by set-up, also when the counter
    // stays hidden.
    button_->lblBonusDamage->text = "old";
    auto skill = SkillOf(SkillKind::Active);
    skill->bonusDamageKill = bonus;
    button_->SetSkillData(skill, HeroOf(1));
    EXPECT_EQ(bonus > 0.0f, button_->bonusDamage->activeSelf());
    EXPECT_EQ("0", button_->lblBonusDamage->text);
  }
}

TEST_F(SkillButtonTest, TheKillBonusGrowsWithTheKillsUpToTheStackAndTheSkillsLevel) {
  struct Case {
    int kills;
    int maxStack;
    float bonus;
    float upgrade;
    int level;
    const char* label;
  };
  // The label is (bonus + upgrade × level) × the smaller of kills and stack, rounded. Twelve kills
  // with a stack of 10 count as 10. The upgrade is multiplied by the full level, unlike the
  // cool-down, which uses level − 1.
  const Case cases[] = {
      {12, 10, 2.0f, 0.5f, 3, "35"},                                // (2 + 0.5 × 3) × 10
      {4, 10, 2.0f, 0.5f, 3, "14"},  {1, 10, 1.0f, 0.25f, 2, "2"},  // 1.5 rounds up
      {1, 10, 2.0f, 0.5f, 1, "3"},                                  // 2.5 rounds away from zero
      {3, 10, 0.1f, 0.0f, 1, "0"},                                  // 0.3
      {0, 10, 2.0f, 0.5f, 3, "0"},   {5, 0, 2.0f, 0.5f, 3, "0"},
  };
  battle::EnemyWaveManager* waves = battle::test::IdleDriver(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kills << " kills, stack " << c.maxStack);
    auto skill = SkillOf(SkillKind::Active);
    skill->bonusDamageKill = c.bonus;
    skill->bonusDamageKillUpgrade = c.upgrade;
    skill->level = c.level;
    skill->maxStack = c.maxStack;
    button_->SetSkillData(skill, HeroOf(1));
    // The handler reads this total and does not count its own calls, so one call is enough for
    // twelve kills.
    waves->numbEnemyKill = c.kills;
    button_->OnEnemyKill();
    EXPECT_EQ(c.label, button_->lblBonusDamage->text);
  }
}

TEST_F(SkillButtonTest, TheBonusTextIsAWholeNumberRoundedHalfAwayFromZero) {
  struct Case {
    float value;
    std::string text;
  };
  // Rounding −0.4 must not leave a minus sign before the zero. Not-a-number gives 0, and values
  // beyond the 64-bit range stop at its limits, because converting such a float to an integer
  // directly is undefined in C++.
  const Case cases[] = {
      {35.0f, "35"},
      {2.5f, "3"},
      {-2.5f, "-3"},
      {2.49f, "2"},
      {0.4f, "0"},
      {-0.4f, "0"},
      {0.0f, "0"},
      {std::nanf(""), "0"},
      {1e30f, std::to_string(std::numeric_limits<int64_t>::max())},
      {-1e30f, std::to_string(std::numeric_limits<int64_t>::min())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.text, SkillHeroInGameUI::BonusText(c.value));
  }
}

TEST_F(SkillButtonTest, TheButtonListensToKillsOnceTheStageWaveDriverIsThereAndStopsWhenDestroyed) {
  auto skill = SkillOf(SkillKind::Active);
  skill->bonusDamageKill = 1.0f;
  skill->maxStack = 100;
  skill->level = 1;
  button_->SetSkillData(skill, HeroOf(1));

  // No stage wave driver yet: the button looks again every second.
  host_.Advance(2.5);
  battle::EnemyWaveManager* waves = battle::test::IdleDriver(nullptr);
  const int before = waves->OnEnemyKill.count();
  waves->numbEnemyKill = 7;
  waves->OnEnemyKill.Raise();
  EXPECT_EQ("0", button_->lblBonusDamage->text);

  // This passes the look at three seconds, which finds the driver and subscribes.
  host_.Advance(0.6);
  EXPECT_EQ(before + 1, waves->OnEnemyKill.count());
  waves->OnEnemyKill.Raise();
  // The missed event costs nothing, because the next one reads the whole total: a bonus of 1 times
  // 7 kills, well under the stack of 100.
  EXPECT_EQ("7", button_->lblBonusDamage->text);
  host_.Advance(3.0);
  EXPECT_EQ(before + 1, waves->OnEnemyKill.count());  // it stopped looking

  engine::Destroy(button_->gameObject());
  // The count is read after one more frame, once the destroyed button has had its chance to
  // unsubscribe.
  host_.Step();
  EXPECT_EQ(before, waves->OnEnemyKill.count());
}

TEST_F(SkillButtonTest, KillsCountOnlyForAHeroWhoseEvolutionReachesTheSkill) {
  battle::EnemyWaveManager* waves = battle::test::IdleDriver(nullptr);
  waves->numbEnemyKill = 4;
  const int before = waves->OnEnemyKill.count();
  // The skill asks for evolution 3 and the hero has 2. The driver is already there, so a missing
  // driver cannot explain why no subscription is added.
  auto skill = SkillOf(SkillKind::Active, {1, 3});
  skill->bonusDamageKill = 1.0f;
  skill->maxStack = 10;
  const auto hero = HeroOf(1, 10, 2);
  button_->SetSkillData(skill, hero);
  EXPECT_EQ(before, waves->OnEnemyKill.count());
  // Calling the handler directly shows that it checks the evolution itself and does not rely on
  // being unsubscribed.
  button_->OnEnemyKill();
  EXPECT_EQ("0", button_->lblBonusDamage->text);

  // Evolving during the battle shows the bonus at the next kill the button hears of.
  hero->evolutionLevel = 3;
  button_->OnEnemyKill();
  EXPECT_EQ("4", button_->lblBonusDamage->text);
}

TEST_F(SkillButtonTest, ResetCooldownAlsoStopsTheSearchForTheWaveDriver) {
  auto skill = SkillOf(SkillKind::Active);
  skill->bonusDamageKill = 1.0f;
  button_->SetSkillData(skill, HeroOf(1));
  button_->ResetCooldown();
  // Two routines could be running after set-up, the battle-start cool-down and the search, and the
  // reset ends both.
  EXPECT_EQ(0, button_->routineCount());
  battle::EnemyWaveManager* waves = battle::test::IdleDriver(nullptr);
  const int before = waves->OnEnemyKill.count();
  // Two seconds would hold at least one look of a search that was still running, and it would find
  // the driver and subscribe.
  host_.Advance(2.0);
  EXPECT_EQ(before, waves->OnEnemyKill.count());
}

TEST_F(SkillButtonTest, TheInfoTapOpensTheDetailPanelForTheButtonsSkill) {
  engine::GameObject* panelObject = engine::GameObject::Create("PopupSkillDetail");
  panelObject->AddComponent<shell::PopupController>();
  auto* panel = panelObject->AddComponent<management::SkillDetailUI>();
  panelObject->SetActive(false);
  button_->_skillInfoUI = panel;

  // Without a skill there is nothing to show, so the tap has to leave the panel closed.
  button_->SkillInfoAction();  // no skill yet
  EXPECT_FALSE(panelObject->activeSelf());

  const auto skill = SkillOf(SkillKind::Active);
  const auto hero = HeroOf(1);
  button_->SetSkillData(skill, hero);
  button_->SkillInfoAction();
  EXPECT_TRUE(panelObject->activeSelf());
  // The panel gets the very objects the button holds, not copies with equal values.
  EXPECT_EQ(skill, panel->curSkill);
  EXPECT_EQ(hero, panel->curHero);
}

}  // namespace
}  // namespace game::heroes
