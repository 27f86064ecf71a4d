/*
 * Checks that skeletons, heroes and bullets described in JSON become templates whose instances
 * carry the right parts, and that a faulty description is refused with its place named. Constants
 * and key lists hold the raw text, and small helpers join them into one file and can replace or
 * drop a single key. The fixture writes the text to a temporary folder and points the resource
 * loader there; a test then calls Register and looks at what Instantiate builds. Other content
 * must be written before Register reads it. Templates, skeletons and the resource root are shared,
 * so the fixture's destructor resets them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/heroes/main/HeroEventDetail.h"
#include "game/heroes/main/MainHeroArcher.h"
#include "game/heroes/main/MainHeroCrimsonKnight.h"
#include "game/heroes/main/MainHeroIcePriest.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/main/MainHeroKnight.h"
#include "game/heroes/main/MainHeroTemplates.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/heroes/skills/HeroSkillControll.h"
#include "game/heroes/skills/MageSkillEffects.h"
#include "game/services/JsonMapping.h"
#include "game/shell/components/AutoDestroy.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace game::heroes {
namespace {

namespace fs = std::filesystem;

// The two skeletons name the same things differently: the archer has "rest", "draw" and "release",
// the mage "idle", "attack" and "shot". Only the mage's skill 2 has events, "charge" at 0.2 s and
// "release" at 0.7 s, and both the volley test and the last error case rely on that.
constexpr const char* kSkeletons = R"({"listSkeleton": [
  {"name": "Archer", "width": 1.1, "height": 1.5,
   "slots": [{"name": "hand", "attachment": "bow"}, {"name": "back", "attachment": ""}],
   "skins": [{"name": "default", "attachments": [{"slot": "hand", "name": "bow", "label": "bow"}]},
             {"name": "gear", "attachments": [{"slot": "hand", "name": "weapon"}, {"slot": "back", "name": "quiver"}]}],
   "animations": [{"name": "rest", "duration": 1.2},
                  {"name": "draw", "duration": 0.6, "events": [{"name": "release", "time": 0.35}]},
                  {"name": "skill1", "duration": 1}, {"name": "skill2", "duration": 1}, {"name": "skill3", "duration": 1}]},
  {"name": "Mage", "width": 1.1, "height": 1.5,
   "slots": [{"name": "hand", "attachment": "staff"}],
   "skins": [{"name": "default", "attachments": [{"slot": "hand", "name": "staff"}]},
             {"name": "gear", "attachments": [{"slot": "hand", "name": "weapon"}]}],
   "animations": [{"name": "idle", "duration": 1.2},
                  {"name": "attack", "duration": 0.6, "events": [{"name": "shot", "time": 0.3}]},
                  {"name": "skill1", "duration": 1},
                  {"name": "skill2", "duration": 1,
                   "events": [{"name": "charge", "time": 0.2}, {"name": "release", "time": 0.7}]},
                  {"name": "skill3", "duration": 1}]}
]})";

// Hero 1, the first entry of each file built here. It names its animations, its shot event, both
// points and two weapon slots, so that the test of a plain hero can compare each of them with the
// file.
constexpr const char* kArcher =
    R"({"heroID": 1, "kind": "MainHeroIngameController", "skeleton": "Archer", "attack": "draw", "idle": "rest",
  "shotEvent": "release", "bullet": "Arrow", "bulletStartPos": {"x": 0.2, "y": 1.1}, "lookUpPoint": {"x": 0, "y": 2.5},
  "shakeAmt": 0.2, "stars": 4,
  "weapon": {"templateSkin": "gear", "slot": "hand", "templateAttachment": "weapon", "slot2": "back",
             "templateAttachment2": "quiver"}})";
// The first bullet of each file, and the normal bullet of all the valid heroes here. Speed and
// velocity have different values, so mixing them up would show.
constexpr const char* kArrow =
    R"({"name": "Arrow", "speed": 0.5, "velocity": 30, "radius": 0.2, "shape": "Triangle", "color": "#ffeeaa",
  "width": 0.2, "height": 0.7})";

// Builds the text of a template file around the archer and the arrow. These two come first, so the
// first hero or bullet added has index 1, which is why the error cases expect keys such as
// listMainHeroTemplate[1] and listBullet[1]. An extra text may hold several entries if it brings
// the commas between them.
std::string TemplatesFile(const std::string& extraHero = {}, const std::string& extraBullet = {}) {
  std::string text = std::string(R"({"listMainHeroTemplate": [)") + kArcher;
  // The comma goes in along with the extra entry, because JSON allows none after the last one.
  if (!extraHero.empty()) text += ",\n" + extraHero;
  text += std::string("],\n\"listBullet\": [") + kArrow;
  if (!extraBullet.empty()) text += ",\n" + extraBullet;
  return text + "]}";
}

using Keys = std::vector<std::pair<std::string, std::string>>;

// A hero of `keys` with one key's value replaced or added (the value as JSON text), or left out when
// `value` is empty.
std::string HeroJson(const Keys& keys, const std::string& key = {}, const std::string& value = {}) {
  std::string text = "{";
  // Remembers whether the key is in the list: if so its value is swapped in place, if not it is
  // appended after the loop.
  bool found = false;
  for (const auto& [k, v] : keys) {
    found = found || k == key;
    // An empty value drops the key. An empty JSON string as the value would have to be passed as
    // two quotation marks.
    if (k == key && value.empty()) continue;
    // Before the first key is written the text is just the brace, of size 1, so no comma is put
    // in. Counting the text and not the loop's turns keeps this right when the first key is the
    // one left out.
    text += (text.size() > 1 ? ", \"" : "\"") + k + "\": " + (k == key ? value : v);
  }
  // The comma is always written, so at least one key must stand before this one.
  if (!found && !value.empty()) text += ", \"" + key + "\": " + value;
  return text + "}";
}

// A valid second hero with one key's value replaced.
std::string Hero2(const std::string& key, const std::string& value) {
  // These keys are valid together, so replacing one leaves a single fault in the file. Values are
  // JSON text: a string brings its own quotation marks, a number has none.
  const Keys keys = {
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
  return HeroJson(keys, key, value);
}

// The parts every kind of the fixture shares: hero `id` on the archer's skeleton, or on the mage's.
Keys KindBase(int id, const char* kind, bool mage = false) {
  // The id goes in as a bare number, while the kind has to be wrapped in quotation marks to be a
  // JSON string.
  Keys keys = {{"heroID", std::to_string(id)}, {"kind", std::string("\"") + kind + "\""}};
  // The mage's skeleton needs no animation or event keys, since its names are the ones used when
  // those keys are absent. The archer's differ and have to be given.
  if (mage) {
    keys.push_back({"skeleton", R"("Mage")"});
  } else {
    keys.insert(keys.end(), {{"skeleton", R"("Archer")"},
                             {"attack", R"("draw")"},
                             {"idle", R"("rest")"},
                             {"shotEvent", R"("release")"}});
  }
  keys.insert(keys.end(),
              {{"bullet", R"("Arrow")"},
               {"stars", "3"},
               {"weapon", R"({"templateSkin": "gear", "slot": "hand", "templateAttachment": "weapon"})"}});
  return keys;
}

// Takes the first list by value, so the caller's own stays as it was. Nothing is replaced: a key
// present in both lists would be written twice.
Keys With(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// Built on the first call and then shared as a constant; HeroJson makes altered text from it
// without changing it. The knight refers to the bullet "Big", so a file with this hero must list
// that bullet too. Its two hit areas differ in the sign of x alone, which lets a test check their
// order.
const Keys& KnightKeys() {
  static const Keys keys = With(
      KindBase(2, "MainHeroKnight"),
      {{"passiveBullet", R"("Big")"},
       {"skill1Look", R"({"shape": "Circle", "color": "#fff2a0", "width": 3, "height": 3, "y": 1.5})"},
       {"skill3Look", R"({"shape": "Rect", "color": "#ffe88a80"})"},
       {"skill3Areas",
        R"([{"x": -2, "y": 9, "width": 1.5, "height": 8}, {"x": 2, "y": 9, "width": 1.5, "height": 8}])"},
       {"skill3Sound", R"("judgement")"}});
  return keys;
}

// Refers to two bullets beside the arrow, "Big" for the passive and "Wave" for skill 1, and a file
// with this hero needs both.
const Keys& CrimsonKeys() {
  static const Keys keys = With(
      KindBase(3, "MainHeroCrimsonKnight"),
      {{"passiveBullet", R"("Big")"},
       {"skillBullet", R"("Wave")"},
       {"skill1Look", R"({"shape": "Circle", "color": "red", "width": 2, "height": 2})"},
       {"skill2Look", R"({"shape": "Star", "color": "red", "width": 1.5, "height": 1.5, "y": 1.8})"},
       {"skill3Look", R"({"shape": "Circle", "color": "#ff602080", "width": 16, "height": 16, "y": 7.2})"}});
  return keys;
}

// Stands on the mage's skeleton because skill 2 needs a charge and a release event in its
// animation. No key names those events, so the names used by default have to match the skeleton's.
// The arrow is the one bullet it refers to.
const Keys& PriestKeys() {
  static const Keys keys = With(
      KindBase(4, "MainHeroIcePriest", true),
      {{"blastCircle", R"({"shape": "Circle", "color": "#ff404060", "width": 2, "height": 2})"},
       {"blastLook", R"({"shape": "Circle", "color": "#a0e8ff", "width": 3, "height": 3})"},
       {"blastSound", R"("IceExplosion")"},
       {"muzzleFlash",
        R"({"shape": "Circle", "color": "white", "width": 0.5, "height": 0.5, "seconds": 0.1})"},
       {"chargeLook", R"({"shape": "Circle", "color": "#80d0ff", "y": 1.6})"},
       {"boltLook", R"({"shape": "Diamond", "color": "#a0e0ff", "width": 0.3, "height": 0.8})"},
       {"burstLook", R"({"shape": "Circle", "color": "#d0f4ff", "width": 1.5, "height": 1.5})"},
       {"stormLook", R"({"shape": "Circle", "color": "#c8e8ff60", "width": 16, "height": 16, "y": 7.2})"},
       {"stormSound", R"("snow")"}});
  return keys;
}

// Stands on the archer's skeleton like the first hero, but adds a skill bullet and a look, so its
// file must list "Wave".
const Keys& ArcherKeys() {
  static const Keys keys =
      With(KindBase(5, "MainHeroArcher"),
           {{"skillBullet", R"("Wave")"},
            {"skill2Look", R"({"shape": "Star", "color": "green", "width": 1.4, "height": 1.4, "y": 1.8})"}});
  return keys;
}

// Gives no speed, width or height, unlike the arrow, so the file of all kinds loads only if a
// bullet may leave these out.
constexpr const char* kBig =
    R"({"name": "Big", "velocity": 30, "radius": 0.2, "shape": "Diamond", "color": "red"})";
constexpr const char* kWave =
    R"({"name": "Wave", "velocity": 30, "radius": 0.5, "shape": "Diamond", "color": "red"})";

// The four kinds beside the base hero, with their bullets.
std::string KindsFile() {
  // The result holds heroes 1 to 5 in order and the bullets Arrow, Big and Wave, which covers each
  // bullet the five heroes refer to.
  return TemplatesFile(HeroJson(KnightKeys()) + ",\n" + HeroJson(CrimsonKeys()) + ",\n" +
                           HeroJson(PriestKeys()) + ",\n" + HeroJson(ArcherKeys()),
                       std::string(kBig) + ",\n" + kWave);
}

// Gives each test a resource folder with both skeletons and a file of one hero and one bullet.
// Register is left to the test, so it can first write other content over the template file.
class MainHeroTemplatesTest : public stonewatch::test::GameTest {
 protected:
  MainHeroTemplatesTest() : root_(stonewatch::test::MakeTempDir("hero-templates")) {
    Write(MainHeroTemplates::kSkeletonsResource, kSkeletons);
    Write(MainHeroTemplates::kTemplatesResource, TemplatesFile());
    engine::Resources::SetRoot(root_);
  }
  ~MainHeroTemplatesTest() override {
    // Lists names that a given test may not have registered, so this relies on Unregister
    // accepting an unknown name.
    for (const char* name :
         {"MainHero1", "MainHero2", "MainHero3", "MainHero4", "MainHero5", "Arrow", "Bolt", "Big", "Wave"})
      engine::Templates::Unregister(name);
    // Part templates are named after the hero's id and the part. Each pairing is tried, though a
    // hero has just the parts its kind uses.
    for (int id = 1; id <= 5; ++id) {
      for (const char* part : {MainHeroTemplates::kSkill2LookPart, MainHeroTemplates::kFrostBlastPart,
                               MainHeroTemplates::kMuzzleFlashPart, MainHeroTemplates::kIceBoltPart,
                               MainHeroTemplates::kIceBurstPart})
        engine::Templates::Unregister(MainHeroTemplates::PartName(id, part));
    }
    engine::SkeletonDataRegistry::Clear();
    engine::Resources::SetRoot({});
    // With an error code remove_all reports trouble instead of throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // Stores the text under the resource's name with ".json" added. An existing file is replaced,
  // which is how a test swaps the fixture's content for its own.
  void Write(const std::string& resource, const std::string& text) const {
    const fs::path file = root_ / (resource + ".json");
    // A resource name may contain folders, and an output stream doesn't create them.
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file when Write returns.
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
  // The idle animation is already set on a fresh instance, before the host has made a step.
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
  // The file says "stars": 4, and each star becomes an object of its own below one common parent.
  ASSERT_EQ(4u, hero->starObj.size());
  ASSERT_TRUE(hero->starParent);
  for (const auto& star : hero->starObj)
    EXPECT_EQ(hero->starParent->transform(), star->transform()->parent());
  ASSERT_TRUE(hero->tiedUpObj && hero->stunObj);
  // Both effects belong to the hero from the start and stay hidden until a tie-up or stun shows
  // them.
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
  // One action hangs on the shot event. With a second one, a single event in the attack animation
  // would set off two.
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
  // The two looks are children found by name. Just the flying one is shown at first; the other
  // waits for a hit.
  engine::Transform* flying = object->transform()->Find("Projectile");
  engine::Transform* hit = object->transform()->Find("Hit");
  ASSERT_TRUE(flying && hit);
  EXPECT_TRUE(flying->gameObject()->activeSelf());
  EXPECT_FALSE(hit->gameObject()->activeSelf());
}

TEST_F(MainHeroTemplatesTest, EachHeroGetsItsKindOfController) {
  // Replaces the one-hero file from the constructor, so it has to come before Register.
  Write(MainHeroTemplates::kTemplatesResource, KindsFile());
  MainHeroTemplates::Register();
  const std::pair<const char*, std::function<bool(engine::GameObject*)>> kinds[] = {
      {"MainHero1",
       [](engine::GameObject* o) {
         auto* hero = o->GetComponent<MainHeroIngameController>();
         // The four special kinds derive from the base controller, so GetComponent with the base
         // type would find them too. The casts make sure that hero 1 has the plain one.
         return hero && !dynamic_cast<MainHeroKnight*>(hero) && !dynamic_cast<MainHeroArcher*>(hero) &&
                !dynamic_cast<MainHeroCrimsonKnight*>(hero) && !dynamic_cast<MainHeroIcePriest*>(hero);
       }},
      {"MainHero2", [](engine::GameObject* o) { return o->GetComponent<MainHeroKnight>() != nullptr; }},
      {"MainHero3",
       [](engine::GameObject* o) { return o->GetComponent<MainHeroCrimsonKnight>() != nullptr; }},
      {"MainHero4", [](engine::GameObject* o) { return o->GetComponent<MainHeroIcePriest>() != nullptr; }},
      {"MainHero5", [](engine::GameObject* o) { return o->GetComponent<MainHeroArcher>() != nullptr; }},
  };
  for (const auto& [name, isKind] : kinds) {
    engine::GameObject* object = engine::Instantiate(name);
    EXPECT_TRUE(isKind(object)) << name;
    // Counted through the base type, so a plain controller left beside the special one would be
    // caught.
    EXPECT_EQ(1u, object->GetComponents<MainHeroIngameController>().size()) << name;
  }
}

TEST_F(MainHeroTemplatesTest, TheKnightCarriesItsSkillOneAreaAndItsSkillThreeHitAreas) {
  Write(MainHeroTemplates::kTemplatesResource, KindsFile());
  MainHeroTemplates::Register();
  auto* hero = engine::Instantiate("MainHero2")->GetComponent<MainHeroKnight>();
  ASSERT_NE(nullptr, hero);
  EXPECT_EQ("Big", hero->_passiveBulletPrefab);

  ASSERT_TRUE(hero->skill1Control);
  engine::GameObject* skill1 = hero->skill1Control->gameObject();
  EXPECT_EQ(hero->transform(), skill1->transform()->parent());
  EXPECT_FALSE(skill1->activeSelf());
  // The height comes from the "y" of the look in the file, as the hero gives no separate position
  // for this area.
  EXPECT_FLOAT_EQ(1.5f, skill1->transform()->localPosition().y);
  EXPECT_EQ(nullptr, skill1->GetComponent<engine::Collider2D>()) << "its strike is its own query";

  ASSERT_TRUE(hero->skill3Control);
  engine::GameObject* skill3 = hero->skill3Control->gameObject();
  EXPECT_FALSE(skill3->activeSelf());
  EXPECT_NE(nullptr, skill3->GetComponent<engine::Rigidbody2D>()) << "it gathers its areas' contacts";
  ASSERT_EQ(2u, hero->skill3Control->listCollider2dSkill.size());
  // Size and height are the same for both areas in the file, so one loop can check them; x differs
  // and is checked after it.
  for (const auto& area : hero->skill3Control->listCollider2dSkill) {
    EXPECT_EQ(skill3->transform(), area->transform()->parent());
    EXPECT_FALSE(area->activeSelf());
    auto* box = area->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ((engine::Vector2{1.5f, 8.0f}), box->size);
    EXPECT_FLOAT_EQ(9.0f, area->transform()->localPosition().y);
  }
  // The list keeps the order of the file, where the area at x -2 comes first.
  EXPECT_FLOAT_EQ(-2.0f, hero->skill3Control->listCollider2dSkill[0]->transform()->localPosition().x);
  ASSERT_TRUE(hero->skill3Control->sound);
  EXPECT_FALSE(hero->skill3Control->sound->activeSelf());
  EXPECT_EQ("judgement", hero->skill3Control->soundName);
}

TEST_F(MainHeroTemplatesTest, TheCrimsonKnightCarriesItsWaveItsLooksAndItsFirestorm) {
  Write(MainHeroTemplates::kTemplatesResource, KindsFile());
  MainHeroTemplates::Register();
  auto* hero = engine::Instantiate("MainHero3")->GetComponent<MainHeroCrimsonKnight>();
  ASSERT_NE(nullptr, hero);
  EXPECT_EQ("Big", hero->_passiveBulletPrefab);
  EXPECT_EQ("Wave", hero->skill1Prefabs);
  ASSERT_TRUE(hero->skill1Control);
  EXPECT_FALSE(hero->skill1Control->gameObject()->activeSelf());
  EXPECT_EQ(nullptr, hero->skill1Control->GetComponent<engine::Collider2D>()) << "shown only";
  ASSERT_TRUE(hero->skill3Prefabs);
  EXPECT_FALSE(hero->skill3Prefabs->activeSelf());
  // The look's "y" of 7.2 places the firestorm's centre above the hero, its parent.
  EXPECT_FLOAT_EQ(7.2f, hero->skill3Prefabs->transform()->localPosition().y);
  // This look isn't a child of the hero but a template of its own. The controller holds just its
  // name, made from hero id 3 and the part's name, so the template must be registered along with
  // the hero.
  EXPECT_EQ(MainHeroTemplates::PartName(3, MainHeroTemplates::kSkill2LookPart), hero->skill2Prefabs);
  EXPECT_TRUE(engine::Templates::Has(hero->skill2Prefabs));
}

TEST_F(MainHeroTemplatesTest, TheArcherCarriesItsArrowAndItsLook) {
  Write(MainHeroTemplates::kTemplatesResource, KindsFile());
  MainHeroTemplates::Register();
  auto* hero = engine::Instantiate("MainHero5")->GetComponent<MainHeroArcher>();
  ASSERT_NE(nullptr, hero);
  EXPECT_EQ("Wave", hero->skill1Prefabs);
  // The same part name as the crimson knight's, but with id 5 in it, so the two heroes' looks
  // don't replace each other in the registry.
  EXPECT_EQ(MainHeroTemplates::PartName(5, MainHeroTemplates::kSkill2LookPart), hero->skill2Prefabs);
  EXPECT_TRUE(engine::Templates::Has(hero->skill2Prefabs));
  // The skill bullet is a full bullet template that can be built without the hero.
  EXPECT_NE(nullptr, engine::Instantiate("Wave")->GetComponent<BulletPlayerNormal>());
}

TEST_F(MainHeroTemplatesTest, TheIcePriestCarriesItsBlastFlashVolleyStormAndTheSkillTwoRelays) {
  Write(MainHeroTemplates::kTemplatesResource, KindsFile());
  MainHeroTemplates::Register();
  engine::GameObject* object = engine::Instantiate("MainHero4");
  auto* hero = object->GetComponent<MainHeroIcePriest>();
  ASSERT_NE(nullptr, hero);

  // The controller holds a template name here, so the blast has to be built before its parts can
  // be looked at.
  auto* blast = engine::Instantiate(hero->skill1Prefabs)->GetComponent<MageSkill1Control>();
  ASSERT_NE(nullptr, blast);
  ASSERT_TRUE(blast->redCycle && blast->aoeSkill && blast->aoeParticle);
  EXPECT_TRUE(blast->redCycle->activeSelf());
  EXPECT_FALSE(blast->aoeSkill->activeSelf());
  // The particle system sits on the blast object itself, so showing that object is what brings the
  // particles up.
  EXPECT_EQ(blast->aoeSkill.Get(), blast->aoeParticle->gameObject());
  EXPECT_EQ("IceExplosion", blast->exploreAudio);

  auto* flash = engine::Instantiate(hero->bulletStartParticle)->GetComponent<shell::AutoDestroy>();
  ASSERT_NE(nullptr, flash) << "the flash goes back to its pool by itself";
  // The flash has to know its pool and its time: it goes back by itself after the 0.1 s given as
  // "seconds" in the file.
  EXPECT_TRUE(flash->_autoDespawn);
  EXPECT_EQ(MainHeroIngameController::kBulletPool, flash->_poolName);
  EXPECT_FLOAT_EQ(0.1f, flash->_autoDespawnDuration);

  ASSERT_TRUE(hero->skill2Controll);
  MageSkill2Control* volley = hero->skill2Controll.Get();
  EXPECT_EQ(object->transform(), volley->transform()->parent());
  ASSERT_TRUE(volley->chargeObj);
  EXPECT_FLOAT_EQ(1.6f, volley->chargeObj->transform()->localPosition().y);
  // The template leaves this empty because the markers are no part of the hero; the next test
  // creates them under the name kMarkersName.
  EXPECT_FALSE(volley->listRandomPos) << "the battle scene's markers";
  EXPECT_TRUE(engine::Templates::Has(volley->bulletPrefab));
  EXPECT_TRUE(engine::Templates::Has(volley->exploxePRefab));

  ASSERT_TRUE(hero->skill3Controll);
  ASSERT_TRUE(hero->skill3Controll->iceParticle);
  EXPECT_FALSE(hero->skill3Controll->iceParticle->activeSelf());
  EXPECT_EQ("snow", hero->skill3Controll->stormAudio);

  auto* charge = object->GetComponent<Skill2StartEvent>();
  auto* release = object->GetComponent<Skill2EndEvent>();
  ASSERT_TRUE(charge && release);
  // Neither name is in the hero's keys, so these are the defaults, and each must exist in the
  // skeleton's skill 2 animation.
  EXPECT_EQ("charge", charge->eventName);
  EXPECT_EQ("release", release->eventName);
  // One action on each relay, so one event starts one charge and one volley.
  EXPECT_EQ(1u, charge->eventAction.size());
  EXPECT_EQ(1u, release->eventAction.size());
}

TEST_F(MainHeroTemplatesTest, TheIcePriestsSkillTwoAnimationChargesAndThenFiresTheVolley) {
  Write(MainHeroTemplates::kTemplatesResource, KindsFile());
  MainHeroTemplates::Register();
  // The pool the bolts come from and the markers they are aimed at are no part of the hero's
  // template, so the test creates both before the hero.
  engine::GameObject::Create("Bullet")->AddComponent<engine::SpawnPool>();
  engine::GameObject* markers = engine::GameObject::Create(MageSkill2Control::kMarkersName);
  // Four markers in a row at x -1.5, -0.5, 0.5 and 1.5, all at y 3. The volley passes over the
  // last one, so three bolts are expected.
  for (int i = 0; i < 4; ++i)
    engine::GameObject::Create("Marker", markers->transform())->transform()->SetPosition({i - 1.5f, 3.0f});
  auto* hero = engine::Instantiate("MainHero4")->GetComponent<MainHeroIcePriest>();
  auto record = std::make_shared<data::CharacterModel>();
  record->charID = 4;
  record->level = 1;
  record->evolutionLevel = 1;
  // One tier for evolution level 1 and three skills, all with default values: the test looks at
  // times and counts, not at damage.
  record->evolutionList->push_back(std::make_shared<data::EvolutionLevel>());
  for (int n = 0; n < 3; ++n) record->skillList->push_back(std::make_shared<data::SkillModel>());
  hero->SetMainHero(record);
  host_.Step();
  MageSkill2Control* volley = hero->skill2Controll.Get();
  // Counts active objects with the bolt's template name, so other bullets and bolts lying unused
  // in the pool don't count. It asks for the children on each call, because the volley adds to
  // them later.
  auto bolts = [&] {
    int count = 0;
    for (engine::Transform* child : engine::PoolManager::Get("Bullet")->transform()->children())
      if (child->gameObject()->name == volley->bulletPrefab && child->gameObject()->activeSelf()) ++count;
    return count;
  };

  hero->UsedSkill2();
  // The clock starts with UsedSkill2. The checks fall at 0.15 s, before the charge event, at 0.25
  // s, between the two events, and at 0.75 s, after the release.
  host_.Advance(0.15);
  EXPECT_FALSE(volley->chargeObj->activeSelf());
  host_.Advance(0.1);  // the charge event at 0.2 s
  EXPECT_TRUE(volley->chargeObj->activeSelf());
  EXPECT_EQ(0, bolts());
  host_.Advance(0.5);  // the release event at 0.7 s
  EXPECT_FALSE(volley->chargeObj->activeSelf());
  EXPECT_EQ(3, bolts()) << "one bolt on each marker but the last";
}

// The archer and the arrow are valid; the fault is the second hero's skeleton, which the skeleton
// file doesn't have. That the valid ones are missing too shows that a file is taken as a whole or
// not at all.
TEST_F(MainHeroTemplatesTest, ABadFileRegistersNothing) {
  Write(MainHeroTemplates::kTemplatesResource,
        TemplatesFile(
            R"({"heroID": 2, "kind": "MainHeroIngameController", "skeleton": "Nobody", "bullet": "Arrow"})"));
  EXPECT_THROW(MainHeroTemplates::Register(), services::ContentError);
  EXPECT_FALSE(engine::Templates::Has("MainHero1"));
  EXPECT_FALSE(engine::Templates::Has("Arrow"));
}

// One fault, and where and how it has to be reported.
struct BadEntry {
  // Appears in failure messages, to tell the cases apart; it isn't compared with anything.
  std::string fault;
  std::string hero;    // added to the hero list
  std::string bullet;  // added to the bullet list
  // The full path of the faulty value, compared exactly. List indexes count from 0 and include the
  // archer or arrow at 0, so an area of the second hero gives
  // listMainHeroTemplate[1].skill3Areas[0].width.
  std::string key;
  // A fragment that the message must contain, so the rest of the wording is free to change.
  std::string mentions;
};

class MainHeroTemplatesErrorTest : public MainHeroTemplatesTest,
                                   public ::testing::WithParamInterface<BadEntry> {};

TEST_P(MainHeroTemplatesErrorTest, FailsNamingTheFileAndTheEntry) {
  const BadEntry& bad = GetParam();
  // Writes over the valid file from the constructor, so the case's entry is the one thing that can
  // fail.
  Write(MainHeroTemplates::kTemplatesResource, TemplatesFile(bad.hero, bad.bullet));
  try {
    MainHeroTemplates::Register();
    // FAIL returns from the test. Only ContentError is caught below, and GoogleTest reports an
    // exception of another type as a failure.
    FAIL() << "no error for " << bad.fault;
  } catch (const services::ContentError& e) {
    // The error carries the resource's name, without the ".json" that Write adds.
    EXPECT_EQ(MainHeroTemplates::kTemplatesResource, e.file());
    EXPECT_EQ(bad.key, e.key());
    EXPECT_NE(std::string::npos, std::string(e.what()).find(bad.mentions)) << bad.fault << ": " << e.what();
  }
}

// Each case adds the bullets it needs to get as far as its own fault, "Big" for a knight or "Wave"
// for an archer. A missing attachment is reported under weapon.slot, the same key as a missing
// slot. The last case puts the priest on the archer's skeleton, whose skill 2 has no events: the
// error names chargeEvent although the hero never gives that key, because the default name
// "charge" is looked up. Its looks give shapes without colours, which must be accepted for the
// check to get that far.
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
                 "listBullet[1].velocity", "above 0"},
        BadEntry{"a knight without its passive bullet", HeroJson(KnightKeys(), "passiveBullet"), kBig,
                 "listMainHeroTemplate[1].passiveBullet", "the kind MainHeroKnight needs a bullet here"},
        BadEntry{"a knight's passive bullet not in the file",
                 HeroJson(KnightKeys(), "passiveBullet", R"("Rock")"), kBig,
                 "listMainHeroTemplate[1].passiveBullet", "no bullet \"Rock\""},
        BadEntry{"a knight without hit areas", HeroJson(KnightKeys(), "skill3Areas", "[]"), kBig,
                 "listMainHeroTemplate[1].skill3Areas", "at least one hit area"},
        BadEntry{"a knight's hit area without a size",
                 HeroJson(KnightKeys(), "skill3Areas", R"([{"x": 0, "y": 5, "width": 0, "height": 3}])"),
                 kBig, "listMainHeroTemplate[1].skill3Areas[0].width", "a size above 0"},
        BadEntry{"a knight without its skill-1 look", HeroJson(KnightKeys(), "skill1Look"), kBig,
                 "listMainHeroTemplate[1].skill1Look", "the kind MainHeroKnight needs this look"},
        BadEntry{"a crimson knight without its wave", HeroJson(CrimsonKeys(), "skillBullet"), kBig,
                 "listMainHeroTemplate[1].skillBullet", "needs a bullet here"},
        BadEntry{"an archer's look of an unknown shape",
                 HeroJson(ArcherKeys(), "skill2Look", R"({"shape": "Blob", "color": "red"})"), kWave,
                 "listMainHeroTemplate[1].skill2Look.shape", "unknown shape \"Blob\""},
        BadEntry{"a look of no size",
                 HeroJson(ArcherKeys(), "skill2Look", R"({"shape": "Star", "color": "red", "width": 0})"),
                 kWave, "listMainHeroTemplate[1].skill2Look.width", "a size above 0"},
        BadEntry{"a muzzle flash that never goes back",
                 HeroJson(PriestKeys(), "muzzleFlash", R"({"shape": "Circle", "color": "white"})"), "",
                 "listMainHeroTemplate[1].muzzleFlash.seconds", "more than 0 s"},
        BadEntry{"a bolt of an unknown colour",
                 HeroJson(PriestKeys(), "boltLook", R"({"shape": "Diamond", "color": "icy"})"), "",
                 "listMainHeroTemplate[1].boltLook.color", "unknown colour \"icy\""},
        BadEntry{"a priest without its storm look", HeroJson(PriestKeys(), "stormLook"), "",
                 "listMainHeroTemplate[1].stormLook", "needs this look"},
        BadEntry{"a release event the skill-2 animation lacks",
                 HeroJson(PriestKeys(), "releaseEvent", R"("fire")"), "",
                 "listMainHeroTemplate[1].releaseEvent", "has no event \"fire\""},
        BadEntry{"a priest on a skeleton whose skill 2 charges nothing",
                 HeroJson(With(KindBase(4, "MainHeroIcePriest"),
                               {{"blastCircle", R"({"shape": "Circle"})"},
                                {"blastLook", R"({"shape": "Circle"})"},
                                {"muzzleFlash", R"({"shape": "Circle", "seconds": 0.1})"},
                                {"chargeLook", R"({"shape": "Circle"})"},
                                {"boltLook", R"({"shape": "Circle"})"},
                                {"burstLook", R"({"shape": "Circle"})"},
                                {"stormLook", R"({"shape": "Circle"})"}})),
                 "", "listMainHeroTemplate[1].chargeEvent", "has no event \"charge\""}));

}  // namespace
}  // namespace game::heroes
