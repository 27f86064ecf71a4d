/*
 * Checks how skeleton and template JSON becomes objects that can be instantiated, and how faulty
 * entries are refused. The fixture writes both resources into a temporary folder and points the
 * resource root there; a test may overwrite them, then calls `EnemyTemplates::Register`, which
 * reads and validates them, and then instantiates templates by name to inspect their components.
 * The order matters, because a file written after `Register` has no effect until the next call.
 * The template registry, the skeleton registry, the id table and the layer names are reached
 * through static calls, so they are shared state rather than members of the fixture.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/BuffDebuffIconController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/kinds/EnemyBandit.h"
#include "game/enemies/kinds/EnemyOrcRider.h"
#include "game/enemies/kinds/EnemyThorn.h"
#include "game/enemies/kinds/PlainEnemyKinds.h"
#include "game/enemies/projectiles/BigFireBall.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/services/JsonMapping.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace game::enemies {
namespace {

namespace fs = std::filesystem;

// Imp has every animation and the skin that `kImp` names. Ogre has only "walk" and no skins, so
// the error cases use it to ask for an animation or a skin that is missing. It also leaves out
// shape and colour, which are therefore optional. Imp's width of 0.9 comes back as the expected
// width of the health bar's fill.
constexpr const char* kSkeletons = R"({"listSkeleton": [
  {"name": "Imp", "shape": "Diamond", "color": "#c04040", "width": 0.9, "height": 1.1,
   "skins": [{"name": "default"}, {"name": "red"}],
   "animations": [{"name": "walk", "duration": 0.8}, {"name": "strike", "duration": 1.1},
                  {"name": "rest", "duration": 1.2}, {"name": "fall", "duration": 1.0}]},
  {"name": "Ogre", "width": 2.4, "height": 2.8, "animations": [{"name": "walk", "duration": 1.0}]}
]})";

// Entries that every case of the file shares; a case adds its own entry after them.
constexpr const char* kImp =
    R"({"name": "Imp_1", "enemyID": 1, "kind": "Enemy", "skeleton": "Imp", "skin": "red",
  "attack": "strike", "idle": "rest", "move": "walk", "die": "fall",
  "collider": {"radius": 0.4, "offset": {"x": 0, "y": 0.55}}, "walk": {"move": 8, "isMoveUp": false},
  "defaultSpeed": 10, "_ignoreFallback": true,
  "parts": ["heathObj", "_shadow", "stunObj", "footDust", "_buffController", "fireEffect", "iceEffect", "poisonEffect"]})";
// The shared projectile. It names no `exploreObj`, so it also covers the empty default, and its
// name is the target for `thornBulletPrefab` and for the name clashes among the error cases.
constexpr const char* kSpine =
    R"({"name": "Spine", "kind": "ThornBullet", "speed": 1.5, "velocity": 8, "damage": 12,
  "stun": 0.5, "dpsDamage": 3, "dpsTime": 2, "radius": 0.2, "shape": "Triangle", "color": "green", "label": "spine",
  "width": 0.25, "height": 0.5})";

// Builds the template file around the two shared entries. They come first in their lists, so an
// added entry has index 1, which is why the expected error keys read `listEnemyTemplate[1]` or
// `listProjectile[1]`. An extra may hold several entries separated by commas; an empty one adds
// neither an entry nor a comma, so the JSON stays valid.
std::string TemplatesFile(const std::string& extraEnemy = {}, const std::string& extraProjectile = {}) {
  std::string text = std::string(R"({"listEnemyTemplate": [)") + kImp;
  if (!extraEnemy.empty()) text += ",\n" + extraEnemy;
  text += std::string("],\n\"listProjectile\": [") + kSpine;
  if (!extraProjectile.empty()) text += ",\n" + extraProjectile;
  return text + "]}";
}

// Gives each test its own resource folder with a valid pair of files. It doesn't call `Register`
// itself, so a test can replace a file first or check the call's failure.
class EnemyTemplatesTest : public stonewatch::test::GameTest {
 protected:
  // `root_` is set in the initialiser list because `Write` already needs it in the body. Both
  // files are in place before the resource root is switched to the folder.
  EnemyTemplatesTest() : root_(stonewatch::test::MakeTempDir("enemy-templates")) {
    Write(EnemyTemplates::kSkeletonsResource, kSkeletons);
    Write(EnemyTemplates::kTemplatesResource, TemplatesFile());
    engine::Resources::SetRoot(root_);
  }
  ~EnemyTemplatesTest() override {
    // The skeleton registry outlives the fixture, so it is emptied here; otherwise the skeletons
    // of one test would still be known in the next.
    engine::SkeletonDataRegistry::Clear();
    std::error_code ignored;
    // The overload with an error code reports a failed removal through that code. An exception
    // leaving a destructor would end the whole test run.
    fs::remove_all(root_, ignored);
  }

  // Resource names carry no extension, so ".json" is added here, and folders within the name are
  // created as needed. Opening the stream truncates the file, so a second call replaces the text
  // instead of appending to it. The temporary stream is closed at the end of its statement, so the
  // text is on disk before `Register` reads it.
  void Write(const std::string& resource, const std::string& text) const {
    const fs::path file = root_ / (resource + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

 private:
  fs::path root_;
};

TEST_F(EnemyTemplatesTest, TheIdTableNamesEachEnemysTemplateAndNothingElse) {
  // The extra text adds two entries, one without an `enemyID` and one with id 7, so the table
  // should hold exactly the ids 1 and 7.
  Write(EnemyTemplates::kTemplatesResource,
        TemplatesFile(R"({"name": "Minion", "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.3}},
                         {"name": "Ogre_7", "enemyID": 7, "kind": "Enemy", "skeleton": "Ogre", "move": "walk",
                          "collider": {"width": 2, "height": 2.4}})"));
  EnemyTemplates::Register();
  EXPECT_EQ("Imp_1", EnemyTemplates::TemplateName(1));
  EXPECT_EQ("Ogre_7", EnemyTemplates::TemplateName(7));
  EXPECT_TRUE(engine::Templates::Has("Minion"));  // a template without an id is not in the table
  // Minion has no id, and a missing id must not be stored as 0, so looking up 0 fails like any
  // other id that isn't in the table.
  EXPECT_THROW(EnemyTemplates::TemplateName(0), std::out_of_range);
  // Caught by hand instead of with `EXPECT_THROW`, because the message is checked too: it has to
  // contain the id that was asked for.
  try {
    EnemyTemplates::TemplateName(42);
    FAIL() << "no error for an id without a template";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string::npos, std::string(e.what()).find("42")) << e.what();
  }
  // Clearing empties the id table, so a lookup that worked a moment ago now throws.
  EnemyTemplates::Clear();
  EXPECT_THROW(EnemyTemplates::TemplateName(1), std::out_of_range);
}

TEST_F(EnemyTemplatesTest, AnEnemyCarriesSkeletonColliderWalkAndKindOnItsRootAndItsPartsBelow) {
  // The host is created before anything is instantiated and lives until the end of the test, so
  // the object pointers below stay usable.
  engine::TestHost host;
  EnemyTemplates::Register();
  engine::GameObject* imp = engine::Instantiate("Imp_1");
  EXPECT_EQ("Enemy", imp->tag);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Enemy"), imp->layer);
  // The comparison above would also hold if both sides were the same negative value, so the layer
  // is checked to be a real one as well.
  EXPECT_GE(imp->layer, 0);

  auto* enemy = imp->GetComponent<Enemy>();
  ASSERT_NE(nullptr, enemy);
  auto* body = imp->GetComponent<engine::SkeletonAnimation>();
  ASSERT_NE(nullptr, body);
  ASSERT_TRUE(body->valid());
  EXPECT_EQ("Imp", body->skeleton()->data().name());
  ASSERT_NE(nullptr, body->skeleton()->GetSkin());
  EXPECT_EQ("red", body->skeleton()->GetSkin()->name());
  // The figure starts with its `move` animation, although the file gives no separate start
  // animation.
  EXPECT_EQ("walk", body->AnimationName());
  EXPECT_EQ(body, enemy->skeletonAnimation.Get());
  // One component fills two roles: the enemy animates through it and also holds it as its
  // renderer, so both references must point to the same object on the root.
  EXPECT_EQ(body, enemy->_meshRenderer.Get());
  EXPECT_EQ("strike", enemy->attack);
  EXPECT_EQ("rest", enemy->idle);
  EXPECT_EQ("walk", enemy->move);
  EXPECT_EQ("fall", enemy->die);
  EXPECT_FLOAT_EQ(10.0f, enemy->defaultSpeed);
  EXPECT_TRUE(enemy->_ignoreFallback);

  auto* circle = imp->GetComponent<engine::CircleCollider2D>();
  ASSERT_NE(nullptr, circle);
  EXPECT_FLOAT_EQ(0.4f, circle->radius);
  EXPECT_FLOAT_EQ(0.55f, circle->offset.y);
  // A collider entry with a `radius` becomes a circle, and the enemy's own reference has to point
  // to that very component.
  EXPECT_EQ(circle, enemy->_collider.Get());
  auto* walk = imp->GetComponent<MoveObject>();
  ASSERT_NE(nullptr, walk);
  // The file gives the path kind as a number, and 8 has to arrive as `ZigZagMove`. A number
  // outside the known kinds, such as 9, is refused in the error cases.
  EXPECT_EQ(MoveObject::Move::ZigZagMove, walk->move);
  EXPECT_FALSE(walk->isMoveUp);

  // The bar: hidden until hit, its fill as wide as the figure.
  ASSERT_TRUE(enemy->heathObj);
  EXPECT_FALSE(enemy->heathObj->activeSelf());
  ASSERT_TRUE(enemy->heathSprite);
  // 0.9 is the width of the Imp skeleton, not a value from the template entry. The fill sits on a
  // child of the bar object, so hiding the bar hides the fill with it.
  EXPECT_FLOAT_EQ(0.9f, enemy->heathSprite->size.x);
  EXPECT_EQ(enemy->heathObj.Get(), enemy->heathSprite->gameObject()->transform()->parent()->gameObject());
  EXPECT_NE(nullptr, enemy->heathObj->GetComponent<engine::SpriteRenderer>());  // the background
  ASSERT_TRUE(enemy->_shadow);
  EXPECT_TRUE(enemy->_shadow->activeSelf());
  ASSERT_TRUE(enemy->stunObj);
  EXPECT_FALSE(enemy->stunObj->activeSelf());
  ASSERT_TRUE(enemy->footDust);
  EXPECT_FALSE(enemy->footDust->bursts.empty());  // stuns and deaths still its first burst
  ASSERT_TRUE(enemy->_buffController);
  ASSERT_TRUE(enemy->_buffController->_armorIcon);
  EXPECT_FALSE(enemy->_buffController->_armorIcon->activeSelf());
  // The effect objects exist from the start but are inactive, like the stun object and the armour
  // icon; of the parts with an active check, only the shadow is visible at once.
  for (auto* effect : {&enemy->fireEffect, &enemy->iceEffect, &enemy->poisonEffect}) {
    ASSERT_TRUE(*effect);
    EXPECT_FALSE((*effect)->activeSelf()) << (*effect)->name;
  }
  // Only the root carries a drawable the enemy hears the visibility of.
  EXPECT_EQ(nullptr, imp->GetComponent<engine::SpriteRenderer>());
}

TEST_F(EnemyTemplatesTest, AnEnemyWithoutPartsLeavesThemUnset) {
  // This entry has no `parts`, `walk`, `attack` or `defaultSpeed`, so the checks below show what
  // each of them falls back to.
  Write(EnemyTemplates::kTemplatesResource,
        TemplatesFile(
            R"({"name": "Bare", "enemyID": 2, "kind": "EnemyGnoll", "skeleton": "Ogre", "move": "walk",
                          "collider": {"width": 2, "height": 2.4, "offset": {"x": 0.1, "y": 1.4}}})"));
  engine::TestHost host;
  EnemyTemplates::Register();
  engine::GameObject* bare = engine::Instantiate("Bare");
  auto* enemy = bare->GetComponent<EnemyGnoll>();
  ASSERT_NE(nullptr, enemy);
  // Parts that aren't listed stay null, so code that uses them has to test the reference first.
  // The child count of 0 below confirms that no hidden object is created for them either.
  EXPECT_FALSE(enemy->heathObj);
  EXPECT_FALSE(enemy->heathSprite);
  EXPECT_FALSE(enemy->_shadow);
  EXPECT_FALSE(enemy->stunObj);
  EXPECT_FALSE(enemy->footDust);
  EXPECT_FALSE(enemy->_buffController);
  EXPECT_FALSE(enemy->fireEffect);
  EXPECT_EQ("", enemy->attack);
  // 8 is the speed used when the entry gives none. An explicit 0 is an error and doesn't fall back
  // to it.
  EXPECT_FLOAT_EQ(8.0f, enemy->defaultSpeed);
  EXPECT_EQ(0u, bare->transform()->children().size());
  // Width and height make a box in place of the circle, never both; an entry that gives radius and
  // size together is refused.
  EXPECT_EQ(nullptr, bare->GetComponent<engine::CircleCollider2D>());
  auto* box = bare->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(nullptr, box);
  EXPECT_FLOAT_EQ(2.0f, box->size.x);
  EXPECT_FLOAT_EQ(2.4f, box->size.y);
  EXPECT_FLOAT_EQ(0.1f, box->offset.x);
  // An entry without `walk` still gets a `MoveObject`, and its path is `LoopVertical`.
  EXPECT_EQ(MoveObject::Move::LoopVertical, bare->GetComponent<MoveObject>()->move);
}

TEST_F(EnemyTemplatesTest, KindsGetTheirOwnFieldsAndTheDefaultsOfTheOnesLeftOut) {
  // Rider and PlainRider differ only in `_distanceToStopRun`, so the pair shows the given value
  // and the default side by side. None of these entries has an id; they are reached by name only.
  Write(EnemyTemplates::kTemplatesResource,
        TemplatesFile(
            R"({"name": "Rider", "kind": "EnemyOrcRider", "skeleton": "Imp", "collider": {"radius": 0.4},
                          "_distanceToStopRun": 4.5},
                         {"name": "PlainRider", "kind": "EnemyOrcRider", "skeleton": "Imp", "collider": {"radius": 0.4}},
                         {"name": "Sneak", "kind": "EnemyBandit", "skeleton": "Imp", "collider": {"radius": 0.4},
                          "_distanceToVisable": 9},
                         {"name": "Shooter", "kind": "EnemyThorn", "skeleton": "Imp", "collider": {"radius": 0.4},
                          "thornBulletPrefab": "Spine", "thornBulletPos": {"x": 0.25, "y": 0.9}},
                         {"name": "Spiderling", "kind": "EnemyChildSpider", "skeleton": "Imp", "collider": {"radius": 0.3}})"));
  engine::TestHost host;
  EnemyTemplates::Register();

  auto* rider = engine::Instantiate("Rider")->GetComponent<EnemyOrcRider>();
  ASSERT_NE(nullptr, rider);
  EXPECT_FLOAT_EQ(4.5f, rider->_distanceToStopRun);
  auto* plainRider = engine::Instantiate("PlainRider")->GetComponent<EnemyOrcRider>();
  ASSERT_NE(nullptr, plainRider);
  // The default is read from a freshly built `EnemyOrcRider`, so the test follows the class when
  // its default changes and only fails if the template writes something over it.
  EXPECT_FLOAT_EQ(EnemyOrcRider{}._distanceToStopRun, plainRider->_distanceToStopRun);
  auto* sneak = engine::Instantiate("Sneak")->GetComponent<EnemyBandit>();
  ASSERT_NE(nullptr, sneak);
  EXPECT_FLOAT_EQ(9.0f, sneak->_distanceToVisable);
  EXPECT_NE(nullptr, engine::Instantiate("Spiderling")->GetComponent<EnemyChildSpider>());

  engine::GameObject* shooterObject = engine::Instantiate("Shooter");
  auto* shooter = shooterObject->GetComponent<EnemyThorn>();
  ASSERT_NE(nullptr, shooter);
  EXPECT_EQ("Spine", shooter->thornBulletPrefab);
  ASSERT_TRUE(shooter->thornBulletPos);
  // The muzzle position becomes a child object of the shooter. The x and y from the file are
  // therefore local: for a shooter that is neither turned nor scaled, a bullet starts 0.25 to the
  // side and 0.9 above it, wherever it stands.
  EXPECT_EQ(shooterObject, shooter->thornBulletPos->transform()->parent()->gameObject());
  EXPECT_FLOAT_EQ(0.25f, shooter->thornBulletPos->transform()->localPosition().x);
  EXPECT_FLOAT_EQ(0.9f, shooter->thornBulletPos->transform()->localPosition().y);
}

TEST_F(EnemyTemplatesTest, AProjectileIsASpriteWithASmallTriggerAndItsValues) {
  engine::TestHost host;
  EnemyTemplates::Register();
  engine::GameObject* spine = engine::Instantiate("Spine");
  // A thorn keeps the default tag, while the fire ball in the next test gets one of its own.
  EXPECT_EQ("Untagged", spine->tag);
  auto* bullet = spine->GetComponent<ThornBullet>();
  ASSERT_NE(nullptr, bullet);
  EXPECT_FLOAT_EQ(1.5f, bullet->speed);
  EXPECT_FLOAT_EQ(8.0f, bullet->velocity);
  EXPECT_FLOAT_EQ(12.0f, bullet->damage);
  EXPECT_FLOAT_EQ(0.5f, bullet->stun);
  EXPECT_FLOAT_EQ(3.0f, bullet->dpsDamage);
  EXPECT_FLOAT_EQ(2.0f, bullet->dpsTime);
  // The entry names no explosion, which is kept as an empty string and isn't checked against the
  // registered templates.
  EXPECT_EQ("", bullet->exploreObj);
  auto* trigger = spine->GetComponent<engine::CircleCollider2D>();
  ASSERT_NE(nullptr, trigger);
  EXPECT_FLOAT_EQ(0.2f, trigger->radius);
  auto* sprite = spine->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(nullptr, sprite);
  EXPECT_EQ(engine::SpriteShape::Triangle, sprite->sprite.shape);
  EXPECT_EQ("spine", sprite->sprite.label);
  EXPECT_FLOAT_EQ(0.25f, sprite->size.x);
  EXPECT_FLOAT_EQ(0.5f, sprite->size.y);
}

TEST_F(EnemyTemplatesTest, AFireBallProjectileIsTaggedSoTheHeroesCanShootItDown) {
  engine::TestHost host;
  // Written after the host exists but before `Register`, which is early enough because `Register`
  // is what reads the file.
  Write(EnemyTemplates::kTemplatesResource,
        TemplatesFile("",
                      R"({"name": "Blaze", "kind": "BigFireBall", "speed": 0.2, "velocity": 20, "damage": 70,
                             "radius": 0.4, "shape": "Circle", "color": "orange", "width": 0.8, "height": 0.8})"));
  EnemyTemplates::Register();
  engine::GameObject* ball = engine::Instantiate("Blaze");
  EXPECT_EQ("BossSkillBullet", ball->tag);
  auto* fire = ball->GetComponent<BigFireBall>();
  ASSERT_NE(nullptr, fire);
  // The kind alone decides the bullet's component: a fire ball must not also answer as a
  // `ThornBullet`, although both take speed, velocity and damage from the same keys.
  EXPECT_EQ(nullptr, ball->GetComponent<ThornBullet>());
  EXPECT_FLOAT_EQ(0.2f, fire->speed);
  EXPECT_FLOAT_EQ(20.0f, fire->velocity);
  EXPECT_FLOAT_EQ(70.0f, fire->damage);
  EXPECT_FLOAT_EQ(0.4f, ball->GetComponent<engine::CircleCollider2D>()->radius);
  EXPECT_TRUE(EnemyTemplates::BossHunterAssets().empty()) << "no hunter boss in this file";
}

TEST_F(EnemyTemplatesTest, ANamedExplosionMustBeARegisteredTemplate) {
  // The explosion has to be registered before `EnemyTemplates::Register` runs, because the name is
  // looked up at that point and not when the projectile is fired.
  engine::Templates::Register("TestBoom", [](engine::GameObject&) {});
  // Only the name, kind and explosion are given, so the remaining projectile values have usable
  // defaults. A radius or speed of 0 would be refused.
  Write(EnemyTemplates::kTemplatesResource,
        TemplatesFile({}, R"({"name": "Bomb", "kind": "ThornBullet", "exploreObj": "TestBoom"})"));
  engine::TestHost host;
  EnemyTemplates::Register();
  EXPECT_EQ("TestBoom", engine::Instantiate("Bomb")->GetComponent<ThornBullet>()->exploreObj);
  // The file is unchanged, so the second call can fail only because the name is no longer
  // registered. It also takes the test's template out of the shared registry.
  engine::Templates::Unregister("TestBoom");
  EXPECT_THROW(EnemyTemplates::Register(), services::ContentError);
}

TEST_F(EnemyTemplatesTest, NamesTheEnemyLayerWhenTheBattleHasNotYet) {
  // Puts the layer names back to their defaults first, so that `Register` has to name the enemy
  // layer itself and doesn't find a name left by an earlier test.
  engine::LayerMask::ResetToDefaults();
  EnemyTemplates::Register();
  EXPECT_EQ(EnemyTemplates::kEnemyLayer, engine::LayerMask::NameToLayer("Enemy"));
  EnemyTemplates::Register();  // a second start-up keeps it
  EXPECT_EQ(EnemyTemplates::kEnemyLayer, engine::LayerMask::NameToLayer("Enemy"));
}

TEST_F(EnemyTemplatesTest, ABadFileRegistersNoTemplateAndKeepsTheTableItHad) {
  EnemyTemplates::Register();
  // The first call registered Imp_1. Without removing it, the check below couldn't tell an old
  // registration from one made by the failing call.
  engine::Templates::Unregister("Imp_1");
  Write(
      EnemyTemplates::kTemplatesResource,
      TemplatesFile(
          R"({"name": "Broken", "enemyID": 3, "kind": "Enemy", "skeleton": "Nobody", "collider": {"radius": 0.4}})"));
  // The valid Imp_1 entry stands before the broken one, yet it isn't registered either: the whole
  // file has to pass before the first template is added. The id table is likewise replaced only on
  // success, so id 1 still resolves and id 3 never appears.
  EXPECT_THROW(EnemyTemplates::Register(), services::ContentError);
  EXPECT_FALSE(engine::Templates::Has("Imp_1"));
  EXPECT_FALSE(engine::Templates::Has("Broken"));
  EXPECT_THROW(EnemyTemplates::TemplateName(3), std::out_of_range);
  EXPECT_EQ("Imp_1", EnemyTemplates::TemplateName(1));
}

// One faulty entry and the error it must cause. A case fills either `enemy` or `projectile` and
// leaves the other empty, so the shared entries stay valid and the error can come only from the
// added one.
struct BadEntry {
  // Also becomes the test's name, so it has to stay unique after spaces and punctuation have
  // turned into underscores.
  const char* fault;
  const char* enemy;       // added to the enemy list
  const char* projectile;  // added to the projectile list
  // Path from the list to the faulty field. It goes as deep as needed: in
  // `listEnemyTemplate[1].parts[1]` the second part of the second enemy is at fault.
  const char* key;         // where the error points
  const char* mentions;    // what the message must name
};

class EnemyTemplatesErrorTest : public EnemyTemplatesTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(EnemyTemplatesErrorTest, FailsNamingTheFileAndTheEntry) {
  const BadEntry& bad = GetParam();
  // Replaces the fixture's valid file, so the call below is the first to read any templates in
  // this test.
  Write(EnemyTemplates::kTemplatesResource, TemplatesFile(bad.enemy, bad.projectile));
  try {
    EnemyTemplates::Register();
    FAIL() << "no error for " << bad.fault;
  } catch (const services::ContentError& e) {
    // The file and the key are fields of the exception, so they are compared exactly; the message
    // is only searched for the decisive words and may say more.
    EXPECT_EQ(EnemyTemplates::kTemplatesResource, e.file());
    EXPECT_EQ(bad.key, e.key());
    EXPECT_NE(std::string::npos, std::string(e.what()).find(bad.mentions)) << e.what();
  }
}

// Several cases fix rules between entries. Names are shared by both lists, so an enemy called
// "Spine" clashes with the projectile. `thornBulletPrefab` looks only among projectiles, so
// "Imp_1" fails although that template exists. A field of one kind is refused on another rather
// than ignored, and a misspelt key is an error too. For the boss id of -1 the message must speak
// of the sign, although the kind would be wrong as well.
INSTANTIATE_TEST_SUITE_P(
    BadEntries, EnemyTemplatesErrorTest,
    ::testing::Values(
        BadEntry{"unknown kind",
                 R"({"name": "X", "kind": "EnemyDragon", "skeleton": "Imp", "collider": {"radius": 0.4}})",
                 "", "listEnemyTemplate[1].kind", "template \"X\": unknown kind \"EnemyDragon\""},
        BadEntry{"entry without a kind", R"({"name": "X", "skeleton": "Imp", "collider": {"radius": 0.4}})",
                 "", "listEnemyTemplate[1].kind", "template \"X\""},
        BadEntry{"skeleton not registered",
                 R"({"name": "X", "kind": "Enemy", "skeleton": "Dragon", "collider": {"radius": 0.4}})", "",
                 "listEnemyTemplate[1].skeleton", "no skeleton \"Dragon\""},
        BadEntry{"animation the skeleton lacks",
                 R"({"name": "X", "kind": "Enemy", "skeleton": "Ogre", "move": "walk", "attack": "strike",
                     "collider": {"radius": 0.4}})",
                 "", "listEnemyTemplate[1].attack", "has no animation \"strike\""},
        BadEntry{
            "skin the skeleton lacks",
            R"({"name": "X", "kind": "Enemy", "skeleton": "Ogre", "skin": "red", "collider": {"radius": 0.4}})",
            "", "listEnemyTemplate[1].skin", "has no skin \"red\""},
        BadEntry{"projectile not in the file",
                 R"({"name": "X", "kind": "EnemyThorn", "skeleton": "Imp", "collider": {"radius": 0.4},
                     "thornBulletPrefab": "Arrow"})",
                 "", "listEnemyTemplate[1].thornBulletPrefab", "no projectile \"Arrow\""},
        BadEntry{"projectile named by an enemy template",
                 R"({"name": "X", "kind": "EnemyThorn", "skeleton": "Imp", "collider": {"radius": 0.4},
                     "thornBulletPrefab": "Imp_1"})",
                 "", "listEnemyTemplate[1].thornBulletPrefab", "no projectile \"Imp_1\""},
        BadEntry{"thorn without projectile",
                 R"({"name": "X", "kind": "EnemyThorn", "skeleton": "Imp", "collider": {"radius": 0.4}})", "",
                 "listEnemyTemplate[1].thornBulletPrefab", "template \"X\""},
        BadEntry{"projectile on a walker",
                 R"({"name": "X", "kind": "EnemyWolf", "skeleton": "Imp", "collider": {"radius": 0.4},
                     "thornBulletPrefab": "Spine"})",
                 "", "listEnemyTemplate[1].thornBulletPrefab", "belongs to EnemyThorn"},
        BadEntry{"charge distance on a bandit",
                 R"({"name": "X", "kind": "EnemyBandit", "skeleton": "Imp", "collider": {"radius": 0.4},
                     "_distanceToStopRun": 6})",
                 "", "listEnemyTemplate[1]._distanceToStopRun", "belongs to EnemyOrcRider"},
        BadEntry{"reveal distance on a rider",
                 R"({"name": "X", "kind": "EnemyOrcRider", "skeleton": "Imp", "collider": {"radius": 0.4},
                     "_distanceToVisable": 12})",
                 "", "listEnemyTemplate[1]._distanceToVisable", "belongs to EnemyBandit"},
        BadEntry{"negative reveal distance",
                 R"({"name": "X", "kind": "EnemyBandit", "skeleton": "Imp", "collider": {"radius": 0.4},
                     "_distanceToVisable": -1})",
                 "", "listEnemyTemplate[1]._distanceToVisable", "template \"X\""},
        BadEntry{"unknown part",
                 R"({"name": "X", "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4},
                     "parts": ["_shadow", "halo"]})",
                 "", "listEnemyTemplate[1].parts[1]", "unknown part \"halo\""},
        BadEntry{"part twice",
                 R"({"name": "X", "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4},
                     "parts": ["_shadow", "_shadow"]})",
                 "", "listEnemyTemplate[1].parts[1]", "listed twice"},
        BadEntry{"circle and box", R"({"name": "X", "kind": "Enemy", "skeleton": "Imp",
                                       "collider": {"radius": 0.4, "width": 1, "height": 1}})",
                 "", "listEnemyTemplate[1].collider", "template \"X\""},
        BadEntry{"no collider", R"({"name": "X", "kind": "Enemy", "skeleton": "Imp"})", "",
                 "listEnemyTemplate[1].collider", "template \"X\""},
        BadEntry{"box without height",
                 R"({"name": "X", "kind": "Enemy", "skeleton": "Imp", "collider": {"width": 1}})", "",
                 "listEnemyTemplate[1].collider", "template \"X\""},
        BadEntry{
            "unknown path kind",
            R"({"name": "X", "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4}, "walk": {"move": 9}})",
            "", "listEnemyTemplate[1].walk.move", "unknown path kind 9"},
        BadEntry{
            "default speed of 0",
            R"({"name": "X", "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4}, "defaultSpeed": 0})",
            "", "listEnemyTemplate[1].defaultSpeed", "template \"X\""},
        BadEntry{"second template of a name",
                 R"({"name": "Imp_1", "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4}})", "",
                 "listEnemyTemplate[1].name", "template \"Imp_1\""},
        BadEntry{"enemy named like a projectile",
                 R"({"name": "Spine", "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4}})", "",
                 "listEnemyTemplate[1].name", "template \"Spine\""},
        BadEntry{
            "second template of an id",
            R"({"name": "X", "enemyID": 1, "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4}})",
            "", "listEnemyTemplate[1].enemyID", "enemy id 1"},
        BadEntry{
            "negative id",
            R"({"name": "X", "enemyID": -2, "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4}})",
            "", "listEnemyTemplate[1].enemyID", "template \"X\""},
        BadEntry{"entry without a name",
                 R"({"kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4}})", "",
                 "listEnemyTemplate[1].name", "without a name"},
        BadEntry{
            "misspelt key",
            R"({"name": "X", "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4}, "atack": "strike"})",
            "", "listEnemyTemplate[1].atack", "unknown key"},
        BadEntry{"unknown projectile kind", "", R"({"name": "Rock", "kind": "Boulder"})",
                 "listProjectile[1].kind", "projectile \"Rock\": unknown projectile kind \"Boulder\""},
        BadEntry{"projectile that stands still", "", R"({"name": "Rock", "kind": "ThornBullet", "speed": 0})",
                 "listProjectile[1].speed", "projectile \"Rock\""},
        BadEntry{"projectile without a trigger", "",
                 R"({"name": "Rock", "kind": "ThornBullet", "radius": 0})", "listProjectile[1].radius",
                 "projectile \"Rock\""},
        BadEntry{"projectile with a negative stun", "",
                 R"({"name": "Rock", "kind": "ThornBullet", "stun": -1})", "listProjectile[1].stun",
                 "projectile \"Rock\""},
        BadEntry{"projectile of an unknown shape", "",
                 R"({"name": "Rock", "kind": "ThornBullet", "shape": "Egg"})", "listProjectile[1].shape",
                 "unknown shape \"Egg\""},
        BadEntry{"projectile of an unknown colour", "",
                 R"({"name": "Rock", "kind": "ThornBullet", "color": "sparkly"})", "listProjectile[1].color",
                 "unknown colour \"sparkly\""},
        BadEntry{"explosion that is not registered", "",
                 R"({"name": "Rock", "kind": "ThornBullet", "exploreObj": "NoSuchBoom"})",
                 "listProjectile[1].exploreObj", "\"NoSuchBoom\""},
        BadEntry{"second projectile of a name", "", R"({"name": "Spine", "kind": "ThornBullet"})",
                 "listProjectile[1].name", "projectile \"Spine\""},
        BadEntry{
            "boss id on a kind that is not a hunter boss",
            R"({"name": "X", "bossHunterID": 21, "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4}})",
            "", "listEnemyTemplate[1].bossHunterID", "kind Enemy is not a hunter boss"},
        BadEntry{
            "negative boss id",
            R"({"name": "X", "bossHunterID": -1, "kind": "Enemy", "skeleton": "Imp", "collider": {"radius": 0.4}})",
            "", "listEnemyTemplate[1].bossHunterID", "can't be negative"}),
    [](const ::testing::TestParamInfo<BadEntry>& info) {
      std::string name;
      // Test names may hold only letters, digits and underscores, so "default speed of 0" becomes
      // "default_speed_of_0". The cast is needed because `isalnum` is undefined for negative
      // values, which a plain `char` can have.
      for (const char* c = info.param.fault; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

// One animation length and attack rate with the playback speed they should give. The speed is
// length × rate but at least 1: 1.1 s at 2 attacks a second has to fit into 0.5 s and runs at 2.2,
// while 0.4 s would give 0.8 and stays at 1.
struct AttackFit {
  float length;  // of the attack animation in the skeleton file
  // Attacks per second, so the interval is its inverse: 2 leaves 0.5 s for each attack.
  float atkRate;
  float timeScale;
};

class EnemyTemplatesAttackTest : public EnemyTemplatesTest,
                                 public ::testing::WithParamInterface<AttackFit> {};

// The attack animation is sped up to fit the attack interval by the length the skeleton file gives it.
TEST_P(EnemyTemplatesAttackTest, TheAttackFitsTheFilesAnimationLengthIntoTheInterval) {
  const AttackFit& fit = GetParam();
  // Replaces the skeleton file by one with only Imp. It still has to name the skin "red" and all
  // four animations that `kImp` uses, since `Register` refuses an entry whose skeleton lacks one
  // of them. Only the length of "strike" varies.
  Write(EnemyTemplates::kSkeletonsResource,
        R"({"listSkeleton": [{"name": "Imp", "skins": [{"name": "red"}], "animations": [
             {"name": "walk", "duration": 0.8}, {"name": "strike", "duration": )" +
            std::to_string(fit.length) +
            R"(}, {"name": "rest", "duration": 1.2}, {"name": "fall", "duration": 1}]}]})");
  engine::TestHost host;
  EnemyTemplates::Register();
  auto* enemy = engine::Instantiate("Imp_1")->GetComponent<Enemy>();
  // The record is set by hand in place of a normal spawn, and the attack rate is the only value
  // this test gives it. It has to be in place before `EnemyAttack`, which takes the rate from it.
  auto record = std::make_shared<data::EnemyModel>();
  record->atkRate = fit.atkRate;
  enemy->_curEnemy = record;
  enemy->EnemyAttack();
  EXPECT_NEAR(fit.timeScale, enemy->skeletonAnimation->timeScale, 1e-4f);
}

// The first two cases are longer than their interval and are sped up. 0.4 s is shorter than 0.5 s
// and isn't slowed down to fill it, and 0.5 s fits exactly, so it marks the border between the
// two.
INSTANTIATE_TEST_SUITE_P(Lengths, EnemyTemplatesAttackTest,
                         ::testing::Values(AttackFit{1.1f, 2.0f, 2.2f}, AttackFit{1.5f, 1.0f, 1.5f},
                                           AttackFit{0.4f, 2.0f, 1.0f}, AttackFit{0.5f, 2.0f, 1.0f}));

}  // namespace
}  // namespace game::enemies
