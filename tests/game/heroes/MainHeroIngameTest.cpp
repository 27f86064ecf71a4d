/*
 * Checks the place where a main hero stands: it builds the hero from the template chosen by its
 * id, sets it on itself as a child, and passes buffs and hindrances on to the hero's controller.
 * The fixture registers two fighter templates with a recording controller and one plain figure
 * without a controller, and puts the place under a scaled, shifted parent. Tests call
 * SetMainHero() first and then look at the placed object or at the calls its controller wrote
 * down. Heroes without a controller, ids without a template and a null hero are covered as well.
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
#include "game/heroes/main/MainHeroIngame.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "support/GameTest.h"

namespace game::heroes {
namespace {

using data::CharacterModel;
using data::SkillModel;

/// A hero kind stand-in that writes down every call its place makes.
class RecordingMainHero : public engine::ComponentOf<RecordingMainHero, MainHeroIngameController> {
 public:
  void SetMainHero(const std::shared_ptr<CharacterModel>& hero) override {
    placedHero = hero;
    calls.push_back("SetMainHero " + std::to_string(hero->charID));
  }
  void UsedPassiveSkill(const std::shared_ptr<SkillModel>& skill) override {
    calls.push_back("UsedPassiveSkill " + std::to_string(skill->skillID));
  }
  void UsedSkill2() override { calls.push_back("UsedSkill2"); }

  std::vector<std::string> calls;
  std::shared_ptr<CharacterModel> placedHero;
};

constexpr const char* kFighter1 = "TestMainHeroFighter1";
constexpr const char* kFighter2 = "TestMainHeroFighter2";
constexpr const char* kFigure = "TestMainHeroFigure";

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
      root.AddComponent<RecordingMainHero>();
      root.SetActive(false);
    };
    engine::Templates::Register(kFighter1, fighter);
    engine::Templates::Register(kFighter2, fighter);
    engine::Templates::Register(kFigure, [](engine::GameObject& root) {
      root.transform()->SetLocalPosition({-3, 1});
      engine::GameObject::Create("Body", root.transform());
    });
    // A hero's id - 1 is its index in this list: 1 and 2 are fighters, 3 is the plain figure, 4
    // names a template that is not registered, and 5 lies past the end.
    data::PrefabsInGame::GetInstance()->prefabsMainHero = {kFighter1, kFighter2, kFigure,
                                                           "TestMainHeroNotRegistered"};

    // The castle's shift and scale put the point at (0 + 2 × 1, -8 + 2 × 2) = (2, -4) in the
    // world. Because this differs from the point's local (1, 2), mixing up local and world
    // positions shows in the tests.
    engine::GameObject* castle = engine::GameObject::Create("Castle");
    castle->transform()->SetPosition({0, -8});
    castle->transform()->SetLocalScale({2, 2});
    engine::GameObject* point = engine::GameObject::Create("MainHeroPoint", castle->transform());
    point->transform()->SetLocalPosition({1, 2});
    place_ = point->AddComponent<MainHeroIngame>();
  }

  ~MainHeroIngameTest() override {
    // Templates are registered by name outside the fixture, so they are removed one by one to keep
    // them out of later tests.
    for (const char* name : {kFighter1, kFighter2, kFigure}) engine::Templates::Unregister(name);
  }

  /// The recording controller of the placed hero.
  RecordingMainHero* Recorder() const {
    // Gives null both when the place has no controller and when it holds one of another kind, so
    // tests assert on the result before using it.
    return dynamic_cast<RecordingMainHero*>(place_->_mainHeroController.Get());
  }

  engine::TestHost host_;
  MainHeroIngame* place_ = nullptr;
};

// The template's own position (5, 5), scale of 0.5 and switched-off state must all be overridden.
// The size checked is the local one: the hero has scale 1 under its place and still grows with the
// castle.
TEST_F(MainHeroIngameTest, PlacesTheHeroFromItsTemplateAsAChildAtThePlace) {
  const auto hero = Hero(2);
  place_->SetMainHero(hero);

  engine::GameObject* object = place_->mainHero.Get();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->name, kFighter2);  // hero id 2: the second template
  EXPECT_EQ(object->transform()->parent(), place_->transform());
  EXPECT_TRUE(object->activeInHierarchy());
  EXPECT_EQ(object->transform()->localScale(), engine::Vector2::one());
  const engine::Vector2 at = object->transform()->position();
  const engine::Vector2 point = place_->transform()->position();
  EXPECT_FLOAT_EQ(at.x, point.x);
  EXPECT_FLOAT_EQ(at.y, point.y);

  RecordingMainHero* controller = Recorder();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->gameObject(), object);
  // Comparing the whole list also proves that the hero was handed over exactly once.
  EXPECT_EQ(controller->calls, std::vector<std::string>{"SetMainHero 2"});
  EXPECT_EQ(controller->placedHero, hero);
}

// Each message is sent twice, first through the controller the place remembers and then after that
// reference is dropped. The second round must reach the same controller through the placed hero
// and store it again, so later calls needn't search.
TEST_F(MainHeroIngameTest, ForwardingReachesTheHerosController) {
  struct Case {
    const char* what;
    std::function<void(MainHeroIngame&)> send;
    std::string expected;
  };
  const Case cases[] = {
      {"an ally's passive buff", [](MainHeroIngame& p) { p.BulfFromAlly(Skill(7)); }, "UsedPassiveSkill 7"},
      {"an ally's active buff", [](MainHeroIngame& p) { p.SkillBulfActiveFromAllies(Skill(8)); },
       "UsedSkillBulfActive 8"},
      {"a tie-up", [](MainHeroIngame& p) { p.TiedUpHero(2.5f); }, "TiedUpHero " + std::to_string(2.5f)},
      {"a stun", [](MainHeroIngame& p) { p.StunHero(1.25f); }, "StunHero " + std::to_string(1.25f)},
  };
  place_->SetMainHero(Hero(1));
  RecordingMainHero* controller = Recorder();
  ASSERT_NE(controller, nullptr);
  for (const Case& c : cases) {
    controller->calls.clear();
    c.send(*place_);
    EXPECT_EQ(controller->calls, std::vector<std::string>{c.expected}) << c.what;

    // A place that has lost track of the controller looks it up on the hero again.
    controller->calls.clear();
    place_->_mainHeroController.Reset();
    c.send(*place_);
    EXPECT_EQ(controller->calls, std::vector<std::string>{c.expected}) << c.what << ", looked up again";
    EXPECT_EQ(place_->_mainHeroController.Get(), controller) << c.what;
  }
}

// The same four calls are made with an empty place and with a figure that has no controller. Both
// must be harmless, since a caller can't tell from outside whether a controller stands there.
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

  // Lets three frames pass to show that the figure is neither removed nor moved. Its template
  // stood at (-3, 1), so matching the place proves it was moved there.
  host_.Step(3);
  ASSERT_TRUE(place_->mainHero);
  const engine::Vector2 at = figure->transform()->position();
  EXPECT_FLOAT_EQ(at.x, place_->transform()->position().x);
  EXPECT_FLOAT_EQ(at.y, place_->transform()->position().y);
}

// Three different failures, each with its own exception type: a listed but unregistered template,
// an id past the list, and no hero at all. The first message must name both the template and the
// hero id, so that the bad entry can be found.
TEST_F(MainHeroIngameTest, AHeroWithoutAUsableTemplateFailsAndPlacesNothing) {
  try {
    place_->SetMainHero(Hero(4));
    ADD_FAILURE() << "a hero was placed from a template that is not registered";
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("\"TestMainHeroNotRegistered\""), std::string::npos) << message;
    EXPECT_NE(message.find("main hero 4"), std::string::npos) << message;
  }
  EXPECT_THROW(place_->SetMainHero(Hero(5)), std::out_of_range);  // past the template list
  EXPECT_THROW(place_->SetMainHero(nullptr), std::invalid_argument);
  // Checked after all three failures: none may leave a half-placed child under the place or a
  // reference to one.
  EXPECT_FALSE(place_->mainHero);
  EXPECT_EQ(place_->transform()->childCount(), 0);
}

}  // namespace
}  // namespace game::heroes
