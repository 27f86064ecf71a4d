/*
 * Checks how a main hero's place stands a hero on the field, passes calls on to it and chooses
 * between a normal attack and a skill. The first fixture registers small templates whose
 * controller logs its calls, so a test can compare what was sent to the place with what arrived at
 * the hero. The second runs the real controller with three skill buttons and a dispatcher, and
 * moves the battle clock through the test host. Both fill the shared PrefabsInGame list, where
 * hero id n picks entry n - 1, before a hero is placed. Templates and skeletons are registered
 * globally, so both fixtures take theirs out again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Color.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/GamePlayController.h"
#include "game/data/HubTestSupport.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/heroes/skills/SkillIngameController.h"
#include "game/services/PlayerPreferDefined.h"
#include "support/GameTest.h"

namespace game::heroes {
namespace {

using data::CharacterModel;
using data::SkillModel;

/// A hero kind stand-in that writes down every call its place makes.
class RecordingMainHero : public engine::ComponentOf<RecordingMainHero, MainHeroIngameController> {
 public:
  // The base version isn't called, so CurHero is filled in by hand here. The record must not be
  // null, as its id goes into the log: hero 2 gives "SetMainHero 2".
  void SetMainHero(const std::shared_ptr<CharacterModel>& hero) override {
    placedHero = hero;
    CurHero = hero;
    calls.push_back("SetMainHero " + std::to_string(hero->charID));
  }
  // Logs the id instead of applying the skill, so a test can tell which one arrived: skill 7 gives
  // "UsedPassiveSkill 7".
  void UsedPassiveSkill(const std::shared_ptr<SkillModel>& skill) override {
    calls.push_back("UsedPassiveSkill " + std::to_string(skill->skillID));
  }
  void UsedSkill2() override { calls.push_back("UsedSkill2"); }

  // In order of arrival. Placing a hero adds an entry too, so a test that compares the whole list
  // after a later call must clear it first.
  std::vector<std::string> calls;
  std::shared_ptr<CharacterModel> placedHero;
};

// Names in the shared template registry. A name registered in the fixture's constructor has to be
// unregistered in its destructor.
constexpr const char* kFighter1 = "TestMainHeroFighter1";
constexpr const char* kFighter2 = "TestMainHeroFighter2";
constexpr const char* kFigure = "TestMainHeroFigure";

// Only the id is set, which is what the place needs to pick a template; the other fields keep
// their defaults.
std::shared_ptr<CharacterModel> Hero(int charID) {
  auto hero = std::make_shared<CharacterModel>();
  hero->charID = charID;
  return hero;
}

std::shared_ptr<SkillModel> Skill(int skillID) {
  auto skill = std::make_shared<SkillModel>();
  skill->skillID = skillID;
  return skill;
}

class MainHeroIngameTest : public stonewatch::test::GameTest {
 protected:
  MainHeroIngameTest() {
    // Templates as a hero kind's would be: somewhere of their own, at a size of their own, built
    // switched off; the place must still stand the hero on itself, at its size, switched on.
    const auto fighter = [](engine::GameObject& root) {
      root.transform()->SetLocalPosition({5, 5});
      root.transform()->SetLocalScale({0.5f, 0.5f});
      auto* hero = root.AddComponent<RecordingMainHero>();
      hero->tiedUpObj = engine::GameObject::Create("TiedUp", root.transform());
      hero->stunObj = engine::GameObject::Create("Stun", root.transform());
      // Both effect objects start hidden, so seeing one active later shows that the tie-up or stun
      // got through.
      hero->tiedUpObj->SetActive(false);
      hero->stunObj->SetActive(false);
      root.SetActive(false);
    };
    engine::Templates::Register(kFighter1, fighter);
    engine::Templates::Register(kFighter2, fighter);
    // The figure gets no controller: the place can stand it up but has nothing to forward calls
    // to. Its own position (-3, 1) must give way to the place's.
    engine::Templates::Register(kFigure, [](engine::GameObject& root) {
      root.transform()->SetLocalPosition({-3, 1});
      engine::GameObject::Create("Body", root.transform());
    });
    // Ids 1 and 2 pick the fighters, 3 the figure without a controller, and 4 a name that has no
    // template. Id 5 lies past the end of the list.
    data::PrefabsInGame::GetInstance()->prefabsMainHero = {kFighter1, kFighter2, kFigure,
                                                           "TestMainHeroNotRegistered"};

    engine::GameObject* castle = engine::GameObject::Create("Castle");
    castle->transform()->SetPosition({0, -8});
    castle->transform()->SetLocalScale({2, 2});
    engine::GameObject* point = engine::GameObject::Create("MainHeroPoint", castle->transform());
    // Under a moved and scaled parent the point's world position is (0 + 1 × 2, -8 + 2 × 2) = (2,
    // -4), so a hero left at the origin or at its template's position would be noticed.
    point->transform()->SetLocalPosition({1, 2});
    place_ = point->AddComponent<MainHeroIngame>();
  }

  ~MainHeroIngameTest() override {
    // The fourth name in the prefab list is left out because it was never registered.
    for (const char* name : {kFighter1, kFighter2, kFigure}) engine::Templates::Unregister(name);
  }

  /// The recording controller of the placed hero.
  RecordingMainHero* Recorder() const {
    // The cast gives null for an empty reference as well as for a controller of another type, so
    // tests assert on the result before using it.
    return dynamic_cast<RecordingMainHero*>(place_->_mainHeroController.Get());
  }

  // Members are built before the constructor's body runs, so the host already exists when the body
  // creates objects, and it outlives the destructor's body.
  engine::TestHost host_;
  MainHeroIngame* place_ = nullptr;
};

TEST_F(MainHeroIngameTest, PlacesTheHeroFromItsTemplateAsAChildAtThePlace) {
  const auto hero = Hero(2);
  place_->SetMainHero(hero);

  engine::GameObject* object = place_->mainHero.Get();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->name, kFighter2);  // hero id 2: the second template
  EXPECT_EQ(object->transform()->parent(), place_->transform());
  EXPECT_TRUE(object->activeInHierarchy());
  // This is the local scale: the hero still takes on the castle's factor of 2 through its parents.
  EXPECT_EQ(object->transform()->localScale(), engine::Vector2::one());
  const engine::Vector2 at = object->transform()->position();
  const engine::Vector2 point = place_->transform()->position();
  EXPECT_FLOAT_EQ(at.x, point.x);
  EXPECT_FLOAT_EQ(at.y, point.y);

  RecordingMainHero* controller = Recorder();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->gameObject(), object);
  // The whole list is compared, so a repeated or an additional logged call would fail as well.
  EXPECT_EQ(controller->calls, std::vector<std::string>{"SetMainHero 2"});
  // Compares the shared pointers, so the same record has to arrive, not a copy with an equal id.
  EXPECT_EQ(controller->placedHero, hero);
}

// Sends four kinds of call, each once with the controller reference in place and once after it was
// cleared, which makes eight freshly placed heroes.
TEST_F(MainHeroIngameTest, ForwardingReachesTheHerosController) {
  struct Case {
    const char* what;
    std::function<void(MainHeroIngame&)> send;
    std::function<bool(RecordingMainHero&)> arrived;
  };
  const Case cases[] = {
      {"an ally's passive buff", [](MainHeroIngame& p) { p.BulfFromAlly(Skill(7)); },
       [](RecordingMainHero& h) { return h.calls == std::vector<std::string>{"UsedPassiveSkill 7"}; }},
      {"an ally's active buff",
       [](MainHeroIngame& p) {
         // Checked through its effect rather than the call log: the slow of 5 set here must be
         // read back from the hero's data.
         auto skill = Skill(8);
         skill->slow = 5;
         p.SkillBulfActiveFromAllies(skill);
       },
       [](RecordingMainHero& h) { return h.GetHeroDataModel().slow == 5.0f; }},
      {"a tie-up", [](MainHeroIngame& p) { p.TiedUpHero(2.5f); },
       [](RecordingMainHero& h) {
         return h.CurHeroStatus() == MainHeroStatus::TiedUp && h.tiedUpObj->activeSelf();
       }},
      {"a stun", [](MainHeroIngame& p) { p.StunHero(1.25f); },
       [](RecordingMainHero& h) {
         // A stun sets the same TiedUp status as a tie-up, so it is the object shown that tells
         // the two apart.
         return h.CurHeroStatus() == MainHeroStatus::TiedUp && h.stunObj->activeSelf();
       }},
  };
  for (const bool lookedUpAgain : {false, true}) {
    for (const Case& c : cases) {
      place_->SetMainHero(Hero(1));
      RecordingMainHero* controller = Recorder();
      ASSERT_NE(controller, nullptr);
      // Placing the hero has logged "SetMainHero 1"; left in, it would break the passive case,
      // which expects a list of one entry.
      controller->calls.clear();
      // A place that has lost track of the controller looks it up on the hero again.
      if (lookedUpAgain) place_->_mainHeroController.Reset();
      c.send(*place_);
      EXPECT_TRUE(c.arrived(*controller)) << c.what << (lookedUpAgain ? ", looked up again" : "");
      // After a reset the look-up must also store the controller again, and it must be the same
      // one.
      EXPECT_EQ(place_->_mainHeroController.Get(), controller) << c.what;
      // Each case needs a new hero, or the tie-up or stun of one case would still be in force for
      // the next; the step lets the removal take place.
      engine::Destroy(place_->mainHero.Get());
      host_.Step();
    }
  }
}

// Covers both ways for the place to be without a controller: no hero placed yet, and hero 3, whose
// template has none.
TEST_F(MainHeroIngameTest, AStandInFigureStandsAndIgnoresWhatIsSentToIt) {
  // Before any hero stands there, and with a figure that has no controller, nothing is sent on.
  const auto sendAll = [this] {
    place_->BulfFromAlly(Skill(1));
    place_->SkillBulfActiveFromAllies(Skill(2));
    place_->TiedUpHero(1);
    place_->StunHero(1);
  };
  EXPECT_NO_THROW(sendAll());

  place_->SetMainHero(Hero(3));
  engine::GameObject* figure = place_->mainHero.Get();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->name, kFigure);
  EXPECT_TRUE(figure->activeInHierarchy());
  EXPECT_FALSE(place_->_mainHeroController);
  EXPECT_NO_THROW(sendAll());

  host_.Step(3);
  // The figure is held by a raw pointer, so the test stops here if the object is gone, before the
  // lines below read through it.
  ASSERT_TRUE(place_->mainHero);
  const engine::Vector2 at = figure->transform()->position();
  EXPECT_FLOAT_EQ(at.x, place_->transform()->position().x);
  EXPECT_FLOAT_EQ(at.y, place_->transform()->position().y);
}

// Three failures with an exception type each: id 4 has a name without a template, id 5 lies past
// the list, and the last record is null. The place must be empty after all of them.
TEST_F(MainHeroIngameTest, AHeroWithoutAUsableTemplateFailsAndPlacesNothing) {
  try {
    place_->SetMainHero(Hero(4));
    // Reached only when no exception came. ADD_FAILURE doesn't return, so the checks after the try
    // block still run.
    ADD_FAILURE() << "a hero was placed from a template that is not registered";
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    // The message has to name both the template and the hero, so that a wrong entry in the prefab
    // list can be found from it.
    EXPECT_NE(message.find("\"TestMainHeroNotRegistered\""), std::string::npos) << message;
    EXPECT_NE(message.find("main hero 4"), std::string::npos) << message;
  }
  EXPECT_THROW(place_->SetMainHero(Hero(5)), std::out_of_range);  // past the template list
  EXPECT_THROW(place_->SetMainHero(nullptr), std::invalid_argument);
  EXPECT_FALSE(place_->mainHero);
  EXPECT_EQ(place_->transform()->childCount(), 0);
}

}  // namespace
}  // namespace game::heroes

namespace game::heroes {
namespace {

constexpr const char* kFighterSkeleton = "TestChoiceFighter";
constexpr const char* kFighterTemplate = "TestChoiceFighterHero";

/// A learned active skill with a long cool-down.
std::shared_ptr<SkillModel> ActiveSkill(int skillID) {
  auto skill = Skill(skillID);
  // Level 1 with both requirements at 1 fits the hero made in SetUp, which has level 1 and
  // evolution level 1.
  skill->level = 1;
  skill->characterLevel = 1;
  skill->characterEvolution = 1;
  // Longer than the longest test, which advances 11.5 s, so a skill once used doesn't become ready
  // again before the test ends.
  skill->coolDown = 30;
  return skill;
}

/// The main hero's place on a small field: the real controller on a small skeleton, the three skill
/// buttons and the skill dispatcher, as the battle scene wires them.
class MainHeroAttackChoiceTest : public ::testing::Test {
 protected:
  // The order matters: the skeleton and template are registered before the prefab list names them,
  // the place gets its dispatcher and buttons before the step that starts it, and the hero is
  // placed last.
  void SetUp() override {
    auto skeleton = std::make_shared<engine::SkeletonData>(kFighterSkeleton);
    skeleton->AddAnimation({"idle", 1.0f});
    skeleton->AddAnimation({"attack", 0.6f, {{"shot", 0.3f}}});
    for (const char* name : {"skill1", "skill2", "skill3"}) skeleton->AddAnimation({name, 0.9f});
    engine::SkeletonDataRegistry::Register(skeleton);
    engine::Templates::Register(kFighterTemplate, [](engine::GameObject& root) {
      auto* body = root.AddComponent<engine::SkeletonAnimation>();
      body->skeletonDataName = kFighterSkeleton;
      auto* hero = root.AddComponent<MainHeroIngameController>();
      hero->skeletonAnimation = body;
      hero->bulletStartPos = engine::GameObject::Create("BulletStartPos", root.transform());
    });
    data::PrefabsInGame::GetInstance()->prefabsMainHero = {kFighterTemplate};

    dispatcher_ = engine::GameObject::Create("Skills")->AddComponent<SkillIngameController>();
    place_ = engine::GameObject::Create("MainHero")->AddComponent<MainHeroIngame>();
    place_->_skillIngamecontroller = dispatcher_;
    // The place has three separate fields instead of a list, so the loop fills them through
    // pointers.
    engine::ObjectRef<SkillHeroInGameUI>* slots[3] = {&place_->_skill1UI, &place_->_skill2UI,
                                                      &place_->_skill3UI};
    for (int k = 0; k < 3; ++k) {
      auto* button = engine::ui::UIFactory::CreateImage("ButtonSkill" + std::to_string(k + 1), nullptr, {},
                                                        {10, 10}, engine::Color::White());
      auto* cover = engine::ui::UIFactory::CreateImage("Cover", button->transform(), {}, {10, 10},
                                                       engine::Color::White());
      auto* ui = button->gameObject()->AddComponent<SkillHeroInGameUI>();
      // Ids count from 1 and match those of the three skills given to the hero below.
      ui->skillID = k + 1;
      ui->imgBgFill = cover;
      ui->_skillInGameController = dispatcher_;
      *slots[k] = ui;
    }
    enemy_ = engine::GameObject::Create("Target");
    enemy_->transform()->SetPosition({0.0f, 6.0f});

    hero_ = std::make_shared<CharacterModel>();
    hero_->charID = 1;
    hero_->level = 1;
    hero_->evolutionLevel = 1;
    auto tier = std::make_shared<data::EvolutionLevel>();
    tier->damage = 10;
    tier->atkRate = 2;
    // The hero is at evolution level 1, so the list needs one tier.
    hero_->evolutionList->push_back(tier);
    for (int k = 1; k <= 3; ++k) hero_->skillList->push_back(ActiveSkill(k));
    host().Step();  // the place and the dispatcher start
    place_->SetMainHero(hero_);
  }

  void TearDown() override {
    engine::Templates::Unregister(kFighterTemplate);
    // Takes no name: it empties the whole skeleton registry, not just this fixture's entry.
    engine::SkeletonDataRegistry::Clear();
  }

  engine::TestHost& host() { return bed_.host(); }
  // Inside the fixture this name hides the free function Hero(int), which is why SetUp builds its
  // record by hand. SetUp has placed a hero, so tests use the result unchecked.
  MainHeroIngameController* Hero() const { return place_->_mainHeroController.Get(); }
  /// Asks the place to attack as the automatic attack does; true when a normal attack was made.
  bool AttackMade() {
    // A normal attack is recognised by a change of this time stamp, so the answer doesn't depend
    // on anything Attack itself reports.
    const float before = Hero()->lastShootTime;
    place_->Attack({0.0f, 1.0f}, enemy_);
    return Hero()->lastShootTime != before;
  }

  data::testing::HubTestBed bed_;
  SkillIngameController* dispatcher_ = nullptr;
  MainHeroIngame* place_ = nullptr;
  engine::GameObject* enemy_ = nullptr;
  std::shared_ptr<CharacterModel> hero_;
};

TEST_F(MainHeroAttackChoiceTest, TheFirstTenSecondsGiveNormalAttacksWhateverTheSwitchSays) {
  // With the switch off no skill would fire anyway, and the test would prove nothing about the
  // first ten seconds.
  ASSERT_TRUE(place_->_autoSkill);
  host().Advance(6.0);  // every skill is past its battle-start cool-down
  ASSERT_TRUE(place_->_skill1UI->IsUsable());
  EXPECT_TRUE(AttackMade());
  for (const auto* button : {&place_->_skill1UI, &place_->_skill2UI, &place_->_skill3UI})
    EXPECT_TRUE((*button)->IsUsable()) << "a skill fired in the first ten seconds";
  // The counter runs down: it is still above 0 after 6 s here, and at or below 0 after the 10.5 s
  // of the later tests.
  EXPECT_GT(place_->counterTimeNextSkill, 0.0f);
}

TEST_F(MainHeroAttackChoiceTest, AReadySkillFiresInsteadOfTheShotThenFiveSecondsOfNormalAttacks) {
  host().Advance(10.5);
  place_->_skill1UI->CoundownSkill();  // skill 1 cools down, skill 2 is ready
  EXPECT_FALSE(AttackMade()) << "a bullet went with the skill";
  EXPECT_TRUE(place_->_skill1UI->isUsedSkill);
  EXPECT_TRUE(place_->_skill2UI->isUsedSkill) << "skill 2 did not fire";
  EXPECT_TRUE(place_->_skill3UI->IsUsable()) << "only the first ready skill fires";
  EXPECT_TRUE(Hero()->GetUsingSkilState()) << "the hero plays skill 2";
  EXPECT_FLOAT_EQ(MainHeroIngame::kAutoSkillGap, place_->counterTimeNextSkill);

  // While the skill animation plays the place does nothing; then, within the gap, normal attacks only.
  EXPECT_FALSE(AttackMade());
  // One second outlasts the 0.9 s skill animation but stays within the gap, so the hero can attack
  // while skills still have to wait.
  host().Advance(1.0);
  EXPECT_TRUE(AttackMade());
  // Skill 3 has been ready all along, so it is the gap that holds it back.
  EXPECT_TRUE(place_->_skill3UI->IsUsable());
}

TEST_F(MainHeroAttackChoiceTest, WithEverySkillCoolingDownTheCallIsANormalAttackAndTheGapIsNotRestarted) {
  host().Advance(10.5);
  for (const auto* button : {&place_->_skill1UI, &place_->_skill2UI, &place_->_skill3UI})
    (*button)->CoundownSkill();
  // Kept from before the attack: with no skill to fire, the counter must not jump back up to
  // kAutoSkillGap. It may go on falling, hence the comparison with "at most" below.
  const float gap = place_->counterTimeNextSkill;
  ASSERT_LE(gap, 0.0f);
  EXPECT_TRUE(AttackMade());
  EXPECT_LE(place_->counterTimeNextSkill, gap);
}

TEST_F(MainHeroAttackChoiceTest, WhileTheBattleAreaIsHeldTheCallDoesNothing) {
  auto* area = engine::GameObject::Create("InGameArea")->AddComponent<battle::InGameAreaClick>();
  host().Step();
  area->isHoldDown = true;
  // Past the first ten seconds both a shot and a skill would be possible, and the held area has to
  // stop the one as well as the other.
  host().Advance(10.5);
  EXPECT_FALSE(AttackMade());
  for (const auto* button : {&place_->_skill1UI, &place_->_skill2UI, &place_->_skill3UI})
    EXPECT_TRUE((*button)->IsUsable());
}

TEST_F(MainHeroAttackChoiceTest, TogglingTwiceLeavesTheSwitchAndTheStoredChoiceAsTheyWere) {
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AutoSkill, 1);
  place_->OnChangeAuto();
  EXPECT_FALSE(place_->_autoSkill);
  // The fallback is the opposite of the expected value, here 1 against 0 and below 0 against 1, so
  // a choice that was never stored would fail the check.
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::AutoSkill, 1));
  place_->OnChangeAuto();
  EXPECT_TRUE(place_->_autoSkill);
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::AutoSkill, 0));

  // With the switch off, a ready skill waits: the call is a normal attack.
  place_->OnChangeAuto();
  host().Advance(10.5);
  EXPECT_TRUE(AttackMade());
  EXPECT_TRUE(place_->_skill2UI->IsUsable());
}

TEST_F(MainHeroAttackChoiceTest, TheDispatchersSkillEventsReachTheHerosSkills) {
  host().Advance(1.0);
  // Called on the dispatcher and not on a button, so this tests the link from the dispatcher
  // through the place to the hero.
  dispatcher_->UseSkill2Action();
  EXPECT_TRUE(Hero()->GetUsingSkilState());
  EXPECT_EQ("skill2", Hero()->skeletonAnimation->AnimationName());
}

}  // namespace
}  // namespace game::heroes
