/*
 * Exercises a castle's ally place from filling it to passing calls on to the ally standing there.
 * The fixture registers small templates and lists their names in `PrefabsInGame`; `SetAlliesHero`
 * then picks one by the ally's id and puts it under the place. Three of the templates carry a
 * `RecordingAlly`, whose call log and live bundle show what the place forwarded and what it
 * reports back. The others cover a figure with no controller and a name with no template. The list
 * must be filled before a place is given an ally.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/test/TestHost.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "support/GameTest.h"

namespace game::heroes {
namespace {

using data::CharacterModel;
using data::SkillModel;

/// An ally kind stand-in: writes down every call its place makes and fills its bundle from the ally's
/// id (hit points 100 per id, regeneration 1 per id) when it is set up.
class RecordingAlly : public engine::ComponentOf<RecordingAlly, SupportHeroInGameController> {
 public:
  void SetAlliesHero(const std::shared_ptr<CharacterModel>& hero, bool showSkill) override {
    // Ally 2 gets 200 hit points and 2 regeneration, so a bundle read through a place tells which
    // ally stands there.
    bundle.blood = 100.0f * static_cast<float>(hero->charID);
    bundle.regain = static_cast<float>(hero->charID);
    calls.push_back("SetAlliesHero " + std::to_string(hero->charID) +
                    (showSkill ? " in battle" : " on show"));
  }
  // Hands out the member itself, not a copy, which lets a test compare addresses and see later
  // changes.
  HeroDataModel& GetHeroDataModel() override { return bundle; }
  // `std::to_string` writes a float with six decimals, as in "StunHero 1.500000", so expected
  // texts have to be built with it too.
  void StunHero(float time) override { calls.push_back("StunHero " + std::to_string(time)); }
  void BulfFromMainHeroSkill(const std::shared_ptr<SkillModel>& skill) override {
    calls.push_back("BulfFromMainHeroSkill " + std::to_string(skill->skillID));
  }
  // Of the buff, only the duration is logged; it is enough to recognise which bundle arrived.
  void UsedSkillBulf(const HeroDataModel& skillBulf) override {
    calls.push_back("UsedSkillBulf " + std::to_string(skillBulf.duration));
  }

  HeroDataModel bundle;
  std::vector<std::string> calls;
};

// Ordered by id: ally 1 uses entry 0, so a test looks up `charID - 1`.
constexpr const char* kAllies[] = {"TestAlly1", "TestAlly2", "TestAlly3"};
constexpr const char* kFigure = "TestAllyFigure";

std::shared_ptr<CharacterModel> Ally(int charID) {
  auto hero = std::make_shared<CharacterModel>();
  hero->charID = charID;
  hero->isSupport = true;
  return hero;
}

/// Every number of `bundle` is 0 and it has no hero.
void ExpectEmpty(const HeroDataModel& bundle) {
  // Listed by hand, so a number added to the bundle is only checked once it is added here as well.
  const float numbers[] = {bundle.damage,   bundle.atkRate,     bundle.CritRate,      bundle.crit,
                           bundle.blood,    bundle.slow,        bundle.stun,          bundle.armor,
                           bundle.atkRange, bundle.fallBack,    bundle.percentEffect, bundle.regain,
                           bundle.timeSlow, bundle.bonusDamage, bundle.duration};
  for (float n : numbers) EXPECT_FLOAT_EQ(n, 0);
  EXPECT_EQ(bundle.GetHeroData(), nullptr);
}

class AlliesHeroIngameTest : public stonewatch::test::GameTest {
 protected:
  AlliesHeroIngameTest() {
    // Templates as an ally kind's would be: somewhere of their own, at a size of their own, built
    // switched off; the place must still stand the ally on itself, at its size, switched on.
    for (const char* name : kAllies) {
      engine::Templates::Register(name, [](engine::GameObject& root) {
        root.transform()->SetLocalPosition({4, 4});
        root.transform()->SetLocalScale({0.5f, 0.5f});
        root.AddComponent<RecordingAlly>();
        root.SetActive(false);
      });
    }
    engine::Templates::Register(kFigure, [](engine::GameObject& root) {
      root.transform()->SetLocalPosition({-2, 1});
      engine::GameObject::Create("Body", root.transform());
    });
    // An ally's id less one is its position here: 1 to 3 are recording allies, 4 is the figure, 5
    // names a template nobody registered, and 6 lies past the end.
    data::PrefabsInGame::GetInstance()->prefabsSupport = {kAllies[0], kAllies[1], kAllies[2], kFigure,
                                                          "TestAllyNotRegistered"};

    castle_ = engine::GameObject::Create("Castle");
    // Moved and scaled so that castle space and world space differ: a place at local (-3, 1)
    // stands at world (-6, -6). An ally put at the local numbers by mistake would be seen.
    castle_->transform()->SetPosition({0, -8});
    castle_->transform()->SetLocalScale({2, 2});
  }

  ~AlliesHeroIngameTest() override {
    // Templates are registered through static calls and do not go away with the fixture, so they
    // are taken out for the tests that follow.
    for (const char* name : kAllies) engine::Templates::Unregister(name);
    engine::Templates::Unregister(kFigure);
  }

  /// A new ally place of the castle at `local` (castle space).
  AlliesHeroIngame* Place(int slotID, engine::Vector2 local) {
    engine::GameObject* slot =
        engine::GameObject::Create("Slot" + std::to_string(slotID), castle_->transform());
    slot->transform()->SetLocalPosition(local);
    AlliesHeroIngame* place = slot->AddComponent<AlliesHeroIngame>();
    place->slotID = slotID;
    return place;
  }

  // Null both for a place with no controller and for a controller of another kind, so callers that
  // expect one assert it first.
  static RecordingAlly* Recorder(const AlliesHeroIngame& place) {
    return dynamic_cast<RecordingAlly*>(place.heroController.Get());
  }

  // Members are built before the constructor body runs, so the host already exists when the castle
  // is created there.
  engine::TestHost host_;
  engine::GameObject* castle_ = nullptr;
};

TEST_F(AlliesHeroIngameTest, PlacesTheAllyAsAChildAtThePlaceAndSetsItUpForBattle) {
  AlliesHeroIngame* place = Place(1, {-3, 1});
  const auto ally = Ally(1);
  place->SetAlliesHero(ally);

  EXPECT_EQ(place->curHero, ally);
  engine::GameObject* object = place->alliesHero.Get();
  ASSERT_NE(object, nullptr);
  // The next checks undo each template setting in turn: it was built inactive, at scale 0.5 and at
  // (4, 4).
  EXPECT_EQ(object->transform()->parent(), place->transform());
  EXPECT_TRUE(object->activeInHierarchy());
  EXPECT_EQ(object->transform()->localScale(), engine::Vector2::one());
  const engine::Vector2 at = object->transform()->position();
  EXPECT_FLOAT_EQ(at.x, place->transform()->position().x);
  EXPECT_FLOAT_EQ(at.y, place->transform()->position().y);

  RecordingAlly* controller = Recorder(*place);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->gameObject(), object);
  // The whole log is compared, so a second set-up call or one made "on show" would fail.
  EXPECT_EQ(controller->calls, std::vector<std::string>{"SetAlliesHero 1 in battle"});

  // What the castle reads right after: the ally's live bundle, so later buffs show in it too.
  EXPECT_EQ(&place->GetHeroDataModel(), &controller->bundle);
  EXPECT_FLOAT_EQ(place->GetHeroDataModel().blood, 100);
  EXPECT_FLOAT_EQ(place->GetHeroDataModel().regain, 1);
  controller->bundle.atkRate = 3;
  EXPECT_FLOAT_EQ(place->GetHeroDataModel().atkRate, 3);
}

TEST_F(AlliesHeroIngameTest, EachAllyStandsInTheTemplateOfItsId) {
  for (int charID : {1, 2, 3}) {
    AlliesHeroIngame* place = Place(charID, {static_cast<float>(charID), 0});
    place->SetAlliesHero(Ally(charID));
    ASSERT_TRUE(place->alliesHero) << "ally " << charID;
    // The placed object keeps its template's name, which is how the choice of template is
    // recognised.
    EXPECT_EQ(place->alliesHero->name, kAllies[charID - 1]) << "ally " << charID;
    EXPECT_FLOAT_EQ(place->GetHeroDataModel().blood, 100.0f * static_cast<float>(charID));
  }
}

TEST_F(AlliesHeroIngameTest, StunsAndBuffsReachTheAllysController) {
  struct Case {
    const char* what;
    std::function<void(AlliesHeroIngame&)> send;
    std::string expected;
  };
  // Captured by reference in the last row, so it has to be declared before the table and outlive
  // it.
  HeroDataModel ownBuff;
  ownBuff.duration = 6;
  const Case cases[] = {
      {"a stun", [](AlliesHeroIngame& p) { p.StunHero(1.5f); }, "StunHero " + std::to_string(1.5f)},
      {"a main-hero buff",
       [](AlliesHeroIngame& p) {
         auto skill = std::make_shared<SkillModel>();
         skill->skillID = 9;
         p.BulfFromMainHeroSkill(skill);
       },
       "BulfFromMainHeroSkill 9"},
      {"an own timed buff", [&ownBuff](AlliesHeroIngame& p) { p.UsedSkillBulf(ownBuff); },
       "UsedSkillBulf " + std::to_string(6.0f)},
  };
  AlliesHeroIngame* place = Place(2, {3, 1});
  place->SetAlliesHero(Ally(2));
  RecordingAlly* controller = Recorder(*place);
  ASSERT_NE(controller, nullptr);
  for (const Case& c : cases) {
    // Drops the set-up entry, and later the previous row's call, leaving just the call under test.
    controller->calls.clear();
    c.send(*place);
    EXPECT_EQ(controller->calls, std::vector<std::string>{c.expected}) << c.what;
  }
}

TEST_F(AlliesHeroIngameTest, AnEmptyInactivePlaceIgnoresStunsAndBuffs) {
  AlliesHeroIngame* filled = Place(1, {-3, 1});
  filled->SetAlliesHero(Ally(1));
  AlliesHeroIngame* empty = Place(2, {3, 1});
  empty->gameObject()->SetActive(false);  // the castle switches off the places it has no ally for

  // The castle sends every stun and main-hero buff to all four places.
  auto skill = std::make_shared<SkillModel>();
  skill->skillID = 4;
  HeroDataModel ownBuff;
  for (AlliesHeroIngame* place : {filled, empty}) {
    place->StunHero(2);
    place->BulfFromMainHeroSkill(skill);
    place->UsedSkillBulf(ownBuff);
  }
  EXPECT_EQ(Recorder(*filled)->calls.size(), 4u);  // set-up and the three sent to it
  EXPECT_FALSE(empty->heroController);
  EXPECT_EQ(empty->transform()->childCount(), 0);
  ExpectEmpty(empty->GetHeroDataModel());

  // Nothing a reader writes into what an empty place reports is given to the castle later.
  empty->GetHeroDataModel().blood = 500;
  ExpectEmpty(empty->GetHeroDataModel());
}

TEST_F(AlliesHeroIngameTest, AStandInFigureStandsAndGivesTheCastleNothing) {
  AlliesHeroIngame* place = Place(3, {-3, -1});
  // Id 4 selects the fourth name, the figure.
  place->SetAlliesHero(Ally(4));
  engine::GameObject* figure = place->alliesHero.Get();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->name, kFigure);
  EXPECT_TRUE(figure->activeInHierarchy());
  EXPECT_FALSE(place->heroController);
  // There is no controller to forward to, so the calls must be dropped quietly rather than fail.
  EXPECT_NO_THROW({
    place->StunHero(1);
    place->BulfFromMainHeroSkill(std::make_shared<SkillModel>());
    place->UsedSkillBulf(HeroDataModel{});
  });
  ExpectEmpty(place->GetHeroDataModel());

  // Runs a few frames to see that the figure stays alive and does not drift off its place.
  host_.Step(3);
  ASSERT_TRUE(place->alliesHero);
  EXPECT_FLOAT_EQ(figure->transform()->position().x, place->transform()->position().x);
  EXPECT_FLOAT_EQ(figure->transform()->position().y, place->transform()->position().y);
}

TEST_F(AlliesHeroIngameTest, AnAllyWithoutAUsableTemplateFailsAndPlacesNothing) {
  AlliesHeroIngame* place = Place(4, {3, -1});
  // Caught by hand because the message is examined too: it must name both the template and the
  // ally.
  try {
    place->SetAlliesHero(Ally(5));
    ADD_FAILURE() << "an ally was placed from a template that is not registered";
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("\"TestAllyNotRegistered\""), std::string::npos) << message;
    EXPECT_NE(message.find("ally 5"), std::string::npos) << message;
  }
  // Id 6 would be index 5 in a list of five. `std::out_of_range` is not a `std::runtime_error`, so
  // the two failures stay distinguishable to a caller.
  EXPECT_THROW(place->SetAlliesHero(Ally(6)), std::out_of_range);  // past the template list
  EXPECT_THROW(place->SetAlliesHero(nullptr), std::invalid_argument);
  // After three failed attempts the place must still be empty, with no half-made child under it.
  EXPECT_FALSE(place->alliesHero);
  EXPECT_FALSE(place->heroController);
  EXPECT_EQ(place->transform()->childCount(), 0);
}

}  // namespace
}  // namespace game::heroes
