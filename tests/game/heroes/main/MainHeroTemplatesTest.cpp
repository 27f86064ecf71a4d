#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/test/TestHost.h"
#include "game/data/records/JsonMapping.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/heroes/main/HeroEventDetail.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/main/MainHeroTemplates.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace game::heroes {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSkeletons = R"({"listSkeleton": [
  {"name": "Archer", "width": 1.1, "height": 1.5,
   "slots": [{"name": "hand", "attachment": "bow"}, {"name": "back", "attachment": ""}],
   "skins": [{"name": "default", "attachments": [{"slot": "hand", "name": "bow", "label": "bow"}]},
             {"name": "gear", "attachments": [{"slot": "hand", "name": "weapon"}, {"slot": "back", "name": "quiver"}]}],
   "animations": [{"name": "rest", "duration": 1.2},
                  {"name": "draw", "duration": 0.6, "events": [{"name": "release", "time": 0.35}]},
                  {"name": "skill1", "duration": 1}, {"name": "skill2", "duration": 1}, {"name": "skill3", "duration": 1}]}
]})";

constexpr const char* kArcher =
    R"({"heroID": 1, "kind": "MainHeroIngameController", "skeleton": "Archer", "attack": "draw", "idle": "rest",
  "shotEvent": "release", "bullet": "Arrow", "bulletStartPos": {"x": 0.2, "y": 1.1}, "lookUpPoint": {"x": 0, "y": 2.5},
  "shakeAmt": 0.2, "stars": 4,
  "weapon": {"templateSkin": "gear", "slot": "hand", "templateAttachment": "weapon", "slot2": "back",
             "templateAttachment2": "quiver"}})";
constexpr const char* kArrow =
    R"({"name": "Arrow", "speed": 0.5, "velocity": 30, "radius": 0.2, "shape": "Triangle", "color": "#ffeeaa",
  "width": 0.2, "height": 0.7})";

std::string TemplatesFile(const std::string& extraHero = {}, const std::string& extraBullet = {}) {
  std::string text = std::string(R"({"listMainHeroTemplate": [)") + kArcher;
  if (!extraHero.empty()) text += ",\n" + extraHero;
  text += std::string("],\n\"listBullet\": [") + kArrow;
  if (!extraBullet.empty()) text += ",\n" + extraBullet;
  return text + "]}";
}

class MainHeroTemplatesTest : public stonewatch::test::GameTest {
 protected:
  MainHeroTemplatesTest() : root_(stonewatch::test::MakeTempDir("hero-templates")) {
    Write(MainHeroTemplates::kSkeletonsResource, kSkeletons);
    Write(MainHeroTemplates::kTemplatesResource, TemplatesFile());
    engine::Resources::SetRoot(root_);
  }
  ~MainHeroTemplatesTest() override {
    for (const char* name : {"MainHero1", "MainHero2", "Arrow", "Bolt"}) engine::Templates::Unregister(name);
    engine::SkeletonDataRegistry::Clear();
    engine::Resources::SetRoot({});
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  void Write(const std::string& resource, const std::string& text) const {
    const fs::path file = root_ / (resource + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  engine::TestHost host_;

 private:
  fs::path root_;
};

TEST_F(MainHeroTemplatesTest, AHeroCarriesItsControllerSkeletonWeaponAndShotRelayWithItsPointsBelow) {
  MainHeroTemplates::Register();
  engine::GameObject* object = engine::Instantiate("MainHero1");
  auto* hero = object->GetComponent<MainHeroIngameController>();
  ASSERT_NE(nullptr, hero);
  auto* body = object->GetComponent<engine::SkeletonAnimation>();
  ASSERT_TRUE(body && body->valid());
  EXPECT_EQ(body, hero->skeletonAnimation.Get());
  EXPECT_EQ("rest", body->AnimationName());
  EXPECT_EQ("draw", hero->_atk1Asset);
  EXPECT_EQ("rest", hero->_idleAsset);
  EXPECT_EQ("Arrow", hero->bulletPrefab);
  EXPECT_FLOAT_EQ(0.2f, hero->shakeAmt);

  ASSERT_TRUE(hero->bulletStartPos && hero->heroPointLookUp);
  EXPECT_EQ(object->transform(), hero->bulletStartPos->transform()->parent());
  EXPECT_FLOAT_EQ(0.2f, hero->bulletStartPos->transform()->localPosition().x);
  EXPECT_FLOAT_EQ(1.1f, hero->bulletStartPos->transform()->localPosition().y);
  EXPECT_FLOAT_EQ(2.5f, hero->heroPointLookUp->transform()->localPosition().y);
  ASSERT_EQ(4u, hero->starObj.size());
  ASSERT_TRUE(hero->starParent);
  for (const auto& star : hero->starObj)
    EXPECT_EQ(hero->starParent->transform(), star->transform()->parent());
  ASSERT_TRUE(hero->tiedUpObj && hero->stunObj);
  EXPECT_FALSE(hero->tiedUpObj->activeSelf());
  EXPECT_FALSE(hero->stunObj->activeSelf());

  auto* weapon = object->GetComponent<HeroWeaponManager>();
  ASSERT_NE(nullptr, weapon);
  EXPECT_EQ("gear", weapon->_templateSkin);
  EXPECT_EQ("hand", weapon->_slot);
  EXPECT_EQ("weapon", weapon->_templateAttachment);
  EXPECT_EQ("back", weapon->_slot2);
  EXPECT_EQ("quiver", weapon->_templateAttachment2);

  auto* relay = object->GetComponent<AttackEndEvent>();
  ASSERT_NE(nullptr, relay);
  EXPECT_EQ("release", relay->eventName);
  EXPECT_EQ(body, relay->skeletonAnimation.Get());
  EXPECT_EQ(1u, relay->eventAction.size());
}

TEST_F(MainHeroTemplatesTest, ABulletIsATriggerWithItsFlightAndTheFlyingAndHitLooks) {
  MainHeroTemplates::Register();
  engine::GameObject* object = engine::Instantiate("Arrow");
  auto* bullet = object->GetComponent<BulletPlayerNormal>();
  ASSERT_NE(nullptr, bullet);
  EXPECT_FLOAT_EQ(0.5f, bullet->speed);
  EXPECT_FLOAT_EQ(30.0f, bullet->velocity);
  auto* trigger = object->GetComponent<engine::CircleCollider2D>();
  ASSERT_NE(nullptr, trigger);
  EXPECT_FLOAT_EQ(0.2f, trigger->radius);
  engine::Transform* flying = object->transform()->Find("Projectile");
  engine::Transform* hit = object->transform()->Find("Hit");
  ASSERT_TRUE(flying && hit);
  EXPECT_TRUE(flying->gameObject()->activeSelf());
  EXPECT_FALSE(hit->gameObject()->activeSelf());
}

TEST_F(MainHeroTemplatesTest, ABadFileRegistersNothing) {
  Write(MainHeroTemplates::kTemplatesResource,
        TemplatesFile(
            R"({"heroID": 2, "kind": "MainHeroIngameController", "skeleton": "Nobody", "bullet": "Arrow"})"));
  EXPECT_THROW(MainHeroTemplates::Register(), data::ContentError);
  EXPECT_FALSE(engine::Templates::Has("MainHero1"));
  EXPECT_FALSE(engine::Templates::Has("Arrow"));
}

// A valid second hero with one key's value replaced (the value as JSON text).
std::string Hero2(const std::string& key, const std::string& value) {
  const std::pair<std::string, std::string> keys[] = {
      {"heroID", "2"},
      {"kind", R"("MainHeroIngameController")"},
      {"skeleton", R"("Archer")"},
      {"attack", R"("draw")"},
      {"idle", R"("rest")"},
      {"skill2", R"("skill2")"},
      {"shotEvent", R"("release")"},
      {"bullet", R"("Arrow")"},
      {"stars", "3"},
      {"weapon", R"({"templateSkin": "gear", "slot": "hand", "templateAttachment": "weapon"})"}};
  std::string text = "{";
  for (const auto& [k, v] : keys)
    text += (text.size() > 1 ? ", \"" : "\"") + k + "\": " + (k == key ? value : v);
  return text + "}";
}

struct BadEntry {
  std::string fault;
  std::string hero;    // added to the hero list
  std::string bullet;  // added to the bullet list
  std::string key;
  std::string mentions;
};

class MainHeroTemplatesErrorTest : public MainHeroTemplatesTest,
                                   public ::testing::WithParamInterface<BadEntry> {};

TEST_P(MainHeroTemplatesErrorTest, FailsNamingTheFileAndTheEntry) {
  const BadEntry& bad = GetParam();
  Write(MainHeroTemplates::kTemplatesResource, TemplatesFile(bad.hero, bad.bullet));
  try {
    MainHeroTemplates::Register();
    FAIL() << "no error for " << bad.fault;
  } catch (const data::ContentError& e) {
    EXPECT_EQ(MainHeroTemplates::kTemplatesResource, e.file());
    EXPECT_EQ(bad.key, e.key());
    EXPECT_NE(std::string::npos, std::string(e.what()).find(bad.mentions)) << bad.fault << ": " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadEntries, MainHeroTemplatesErrorTest,
    ::testing::Values(
        BadEntry{"unknown kind", Hero2("kind", R"("MainHeroDragon")"), "", "listMainHeroTemplate[1].kind",
                 "main hero 2: unknown kind \"MainHeroDragon\""},
        BadEntry{"a second template of one hero", Hero2("heroID", R"(1)"), "",
                 "listMainHeroTemplate[1].heroID", "a second template"},
        BadEntry{"hero id 0", Hero2("heroID", R"(0)"), "", "listMainHeroTemplate[1].heroID", "starts at 1"},
        BadEntry{"animation the skeleton lacks", Hero2("skill2", R"("dance")"), "",
                 "listMainHeroTemplate[1].skill2", "has no animation \"dance\""},
        BadEntry{"an attack without its shot event", Hero2("shotEvent", R"("shot")"), "",
                 "listMainHeroTemplate[1].shotEvent", "has no event \"shot\""},
        BadEntry{"a bullet not in the file", Hero2("bullet", R"("Rock")"), "",
                 "listMainHeroTemplate[1].bullet", "no bullet \"Rock\""},
        BadEntry{"no stars", Hero2("stars", R"(0)"), "", "listMainHeroTemplate[1].stars", "between 1 and 9"},
        BadEntry{
            "a weapon slot the skeleton lacks",
            Hero2("weapon", R"({"templateSkin": "gear", "slot": "offhand", "templateAttachment": "weapon"})"),
            "", "listMainHeroTemplate[1].weapon.slot", "no slot \"offhand\""},
        BadEntry{
            "a template attachment the skin lacks",
            Hero2("weapon", R"({"templateSkin": "gear", "slot": "hand", "templateAttachment": "sword"})"), "",
            "listMainHeroTemplate[1].weapon.slot", "no attachment \"sword\""},
        BadEntry{"a bullet that doesn't fly", "", R"({"name": "Bolt", "velocity": 0})",
                 "listBullet[1].velocity", "above 0"}));

}  // namespace
}  // namespace game::heroes
