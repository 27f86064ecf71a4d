/*
 * Exercises how AllyTemplates::Register turns two JSON resources, skeletons and templates, into
 * engine templates for allies, projectiles and effects. The fixture writes both files into a
 * temporary directory and points the resource root at it; a test then registers, instantiates a
 * template by name and compares the object's components, children and positions with the JSON
 * values. Entries are kept as key and value lists, so an error case can alter one valid entry and
 * render the whole file again. Such a rewrite has to come before Register, and templates,
 * skeletons and the resource root outlive a test, so the fixture's destructor clears them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/LightningBoltLine.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/IMouseDownHandler.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "game/battle/BattleTemplates.h"
#include "game/heroes/allies/AllyTemplates.h"
#include "game/heroes/allies/AreaSkillAllies.h"
#include "game/heroes/allies/SupportingAllies.h"
#include "game/heroes/allies/VolleyAllies.h"
#include "game/heroes/skills/AllyProjectiles.h"
#include "game/heroes/skills/AllySkillControls.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/heroes/skills/GiantGuardianLighting.h"
#include "game/heroes/skills/MageSkillEffects.h"
#include "game/services/JsonMapping.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace game::heroes {
namespace {

namespace fs = std::filesystem;
using battle::BattleTemplates;

// The two skeletons differ in the names they lack, and error cases rest on that. Figure has "Idle"
// but no "attack", so its allies must name "draw". Statue has "attack" but no "Idle", so an ally
// on it can have its own animations found and still be refused. Figure's size of 1.0 by 1.4 also
// sets which presses hit in the press test.
constexpr const char* kSkeletons = R"({"listSkeleton": [
  {"name": "Figure", "width": 1.0, "height": 1.4, "skins": [{"name": "default"}],
   "animations": [{"name": "Idle", "duration": 1.2},
                  {"name": "draw", "duration": 0.6, "events": [{"name": "shot", "time": 0.4}]},
                  {"name": "skill", "duration": 1}]},
  {"name": "Statue", "width": 1.2, "height": 1.6,
   "animations": [{"name": "rest", "duration": 1}, {"name": "attack", "duration": 0.9},
                  {"name": "skill", "duration": 1}]}
]})";

// An entry as its keys and their values written as JSON, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

// Keys get their quotes here but values are pasted in as they stand, so a string value must bring
// its own quotes and nothing is escaped. The pairs {a, 1} and {b, "x"} give {"a": 1, "b": "x"}; an
// empty list gives {}.
std::string Json(const Fields& fields) {
  std::string text = "{";
  // Text longer than the opening brace means a pair has already been written, so a comma goes
  // first. The brace alone has size 1, which keeps the first pair free of one.
  for (const auto& [key, value] : fields) text += (text.size() > 1 ? ", \"" : "\"") + key + "\": " + value;
  return text + "}";
}

// `fields` with `key` set to `value` (added at the end when it is not there).
Fields Set(Fields fields, const std::string& key, const std::string& value) {
  // `fields` is a copy, and the binding is a reference into that copy. The shared constants below
  // therefore stay as they are, while the assignment still reaches the list that is returned.
  for (auto& [k, v] : fields)
    if (k == key) {
      // Replacing in place keeps the key's position and avoids writing the same key twice in one
      // JSON object. The return after the first match is enough because the entries used here hold
      // a key once.
      v = value;
      return fields;
    }
  // This branch lets a case give an entry a key it never had, such as "stars" or "skill3Controll"
  // on kMonk, which has neither.
  fields.emplace_back(key, value);
  return fields;
}

// Takes a copy too, and returns it unchanged when the key is absent. Dropping a key tests one of
// two things: a needed value that is missing, or a default that doesn't fit. kMonk without
// "attack" falls back to the name "attack", which Figure lacks.
Fields Drop(Fields fields, const std::string& key) {
  std::erase_if(fields, [&](const auto& field) { return field.first == key; });
  return fields;
}

// Values are JSON text, hence the raw strings with quotes inside. This entry sets a muzzle, a
// sound and 5 stars, and leaves out "idle" and "skill", so the first test sees values from the
// file and defaults side by side.
const Fields kArcher = {{"allyID", "1"},
                        {"kind", R"("ElftArcherHero")"},
                        {"skeleton", R"("Figure")"},
                        {"attack", R"("draw")"},
                        {"bullet", R"("Arrow")"},
                        {"bulletStartPos", R"({"x": 0.2, "y": 1.1})"},
                        {"soundShoot", R"("arrow_shoot")"},
                        {"stars", "5"}};
// Leaves out "stars" on purpose of comparison: an object made from it has 4 stars, the
// controller's default, against the 5 kArcher asks for.
const Fields kIceMage = {{"allyID", "3"},
                         {"kind", R"("IceMageHero")"},
                         {"skeleton", R"("Figure")"},
                         {"attack", R"("draw")"},
                         {"bullet", R"("Frost")"}};
// Its control names "Spark" and "Blast", which have to be in the effect list. A projectile name
// there is refused, as the case with "Arrow" as the volley's bolt shows.
const Fields kFireMage = {
    {"allyID", "5"},
    {"kind", R"("FireSupportHeroController")"},
    {"skeleton", R"("Figure")"},
    {"attack", R"("draw")"},
    {"bullet", R"("Ember")"},
    {"skill2Controll",
     R"({"chargePos": {"x": 0.1, "y": 2}, "bulletPrefab": "Spark", "exploxePRefab": "Blast", "_soundEffect": "whoosh"})"}};
// The bullet has to fit the ally's kind: an EntHeroController takes an EntRockByDirection, which
// is what "Pebble" is. Changing this bullet to "Arrow" is one of the error cases.
const Fields kEnt = {{"allyID", "6"},
                     {"kind", R"("EntHeroController")"},
                     {"skeleton", R"("Figure")"},
                     {"attack", R"("draw")"},
                     {"bullet", R"("Pebble")"},
                     {"aoeSkillcontrol", R"({"color": "#ff000080", "_soundEffect": "quake"})"}};
// The muzzle height 1.2, length 12 and width 0.8 come back as positions and capsule sizes in the
// beam test. Changing them here means changing the numbers expected there.
const Fields kGuardian = {
    {"allyID", "7"},
    {"kind", R"("GiantGuardianController")"},
    {"skeleton", R"("Figure")"},
    {"attack", R"("draw")"},
    {"bullet", R"("Zap")"},
    {"bulletStartPos", R"({"x": 0, "y": 1.2})"},
    {"skillLineControl",
     R"({"length": 12, "width": 0.8, "textureScrollSpeed": 5, "textureLengthScale": 2, "_soundEffect": "hum"})"}};
const Fields kSeraph = {
    {"allyID", "9"},         {"kind", R"("SeraphHero")"}, {"skeleton", R"("Figure")"},
    {"attack", R"("draw")"}, {"bullet", R"("Arrow")"},    {"skill3Controll", R"({"stormAudio": "snow"})"}};
// A plain ally for the error cases, with the ids of the fixture all taken but 2.
const Fields kMonk = {{"allyID", "2"},
                      {"kind", R"("MonkHero")"},
                      {"skeleton", R"("Figure")"},
                      {"attack", R"("draw")"},
                      {"bullet", R"("Arrow")"}};

// speed and velocity are far apart, 0.5 and 40, so a mix-up of the two fields would show in the
// bullet test. kExtraBullet is made from this entry as well, so it must stay valid in itself.
const Fields kArrow = {{"name", R"("Arrow")"},    {"kind", R"("BulletPlayerNormal")"},
                       {"speed", "0.5"},          {"velocity", "40"},
                       {"radius", "0.2"},         {"shape", R"("Triangle")"},
                       {"color", R"("#ffeeaa")"}, {"width", "0.2"},
                       {"height", "0.7"}};
// Two radii with different jobs: 0.2 is the trigger that detects the strike and 1.5 the reach of
// the splash. The bullet test finds them in different places, the collider and the component.
const Fields kFrost = {
    {"name", R"("Frost")"}, {"kind", R"("IceMageBullet")"}, {"radius", "0.2"}, {"splashRadius", "1.5"}};
// hitRadius must not be below radius, since the ball widens from one to the other. Here 0.15 grows
// to 0.4; the error case that sets hitRadius to 0.1 falls under 0.15 and is refused.
const Fields kEmber = {{"name", R"("Ember")"},
                       {"kind", R"("FireMageBallByDirection")"},
                       {"radius", "0.15"},
                       {"hitRadius", "0.4"}};
const Fields kPebble = {{"name", R"("Pebble")"}, {"kind", R"("EntRockByDirection")"}, {"radius", "0.12"}};
// Has no radius, because the lightning carries no collider. Its impact must name an effect:
// "Flash" is one, while "Zap" itself, being a projectile, is refused in an error case.
const Fields kZap = {{"name", R"("Zap")"},
                     {"kind", R"("GiantGuardianLighting")"},
                     {"color", R"("#aaddff")"},
                     {"width", "0.12"},
                     {"impact", R"("Flash")"}};

const Fields kFlash = {{"name", R"("Flash")"}, {"shape", R"("Star")"}};
// Nothing but a name, so shape and size come from the defaults. The volley test still expects a
// sprite on the object made from it, which shows that a bare effect entry is enough.
const Fields kSpark = {{"name", R"("Spark")"}};
const Fields kBlast = {{"name", R"("Blast")"}, {"width", "3"}, {"height", "3"}};

// The fixture's templates file, with extra entries added to its lists.
std::string TemplatesFile(const std::vector<Fields>& extraAllies = {},
                          const std::vector<Fields>& extraProjectiles = {},
                          const std::vector<Fields>& extraEffects = {}) {
  // Extras go behind the fixture's own entries, so the indexes of those entries never shift and
  // the first extra's index equals the number of fixture entries. The error cases build their
  // expected keys on this, so adding an entry to a fixture list means raising the matching index
  // in kAlly, kProjectile or kEffect.
  auto list = [](std::vector<Fields> entries, const std::vector<Fields>& extra) {
    entries.insert(entries.end(), extra.begin(), extra.end());
    std::string text = "[";
    // Same separator test as in Json: a text longer than the opening bracket already holds an
    // entry.
    for (const Fields& entry : entries) text += (text.size() > 1 ? ",\n" : "") + Json(entry);
    return text + "]";
  };
  // The three list names are also the first part of the keys that errors report, such as
  // listProjectile[5].speed.
  return "{\"listAllyTemplate\": " +
         list({kArcher, kIceMage, kFireMage, kEnt, kGuardian, kSeraph}, extraAllies) +
         ",\n\"listProjectile\": " + list({kArrow, kFrost, kEmber, kPebble, kZap}, extraProjectiles) +
         ",\n\"listEffect\": " + list({kFlash, kSpark, kBlast}, extraEffects) + "}";
}

// Records the presses that reach the object it sits on.
class PressProbe : public engine::ComponentOf<PressProbe>, public engine::IMouseDownHandler {
 public:
  // Counts up and is never reset, so a test compares running totals: a press that misses leaves
  // the number as it was.
  int presses = 0;
  void OnMouseDown() override { ++presses; }
};

// Prepares files but doesn't register them. A test calls Register itself, which leaves it room to
// replace the templates file first.
class AllyTemplatesTest : public stonewatch::test::GameTest {
 protected:
  // Both files are written before the resource root is set to the directory, so the root never
  // points at a directory without them.
  AllyTemplatesTest() : root_(stonewatch::test::MakeTempDir("ally-templates")) {
    Write(AllyTemplates::kSkeletonsResource, kSkeletons);
    Write(AllyTemplates::kTemplatesResource, TemplatesFile());
    engine::Resources::SetRoot(root_);
    // The layer table outlasts a single test and the destructor doesn't undo this entry, so the
    // name is registered only when the lookup returns a negative number, meaning it isn't known
    // yet.
    if (engine::LayerMask::NameToLayer("Enemy") < 0) engine::LayerMask::Register("Enemy", 8);
  }
  // Undoes what Register and the constructor left in state shared across tests. Without it a later
  // test could find templates of an earlier one, and ABadFileRegistersNoTemplate, which expects
  // names to be absent, would depend on the test order.
  ~AllyTemplatesTest() override {
    // Goes through the battle's whole id range, including ids the fixture's file has no entry for,
    // so an ally added by a test, such as id 2, is covered as well.
    for (int id = 1; id <= BattleTemplates::kAllies; ++id)
      engine::Templates::Unregister(BattleTemplates::Ally(id));
    // Keep this list in step with the projectile and effect names above. "Extra" is the name error
    // cases give their added entries; it is here in case one gets registered where an error was
    // expected.
    for (const char* name : {"Arrow", "Frost", "Ember", "Pebble", "Zap", "Flash", "Spark", "Blast", "Extra"})
      engine::Templates::Unregister(name);
    engine::SkeletonDataRegistry::Clear();
    // The root is reset before the directory goes, so it doesn't keep naming a deleted path.
    engine::Resources::SetRoot({});
    // With an error code remove_all reports a file system failure through it instead of throwing.
    // An exception leaving a destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // A resource is named without its extension, so ".json" is added here. Opening the stream
  // truncates, which means a second Write of the same resource replaces the first text rather than
  // adding to it.
  void Write(const std::string& resource, const std::string& text) const {
    const fs::path file = root_ / (resource + ".json");
    // The resource name may contain folders, and an output stream doesn't create them.
    fs::create_directories(file.parent_path());
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file, so a Register on the next line reads the full text.
    std::ofstream(file) << text;
  }

  // Ally `id`'s object standing at `at`, as its place on the castle puts it.
  static engine::GameObject* Ally(int id, engine::Vector2 at = {0.0f, 0.0f}) {
    // Needs a Register that succeeded, since the object is made from the template's name. The
    // position is set afterwards, so children are expected to follow the ally to its place.
    engine::GameObject* object = engine::Instantiate(BattleTemplates::Ally(id));
    object->transform()->SetPosition(at);
    return object;
  }

  // Declared before root_, so it is built first and destroyed after it. It also still exists while
  // the destructor's body unregisters templates and clears the skeletons.
  engine::TestHost host_;

 private:
  fs::path root_;
};

// Checks one object against kArcher field by field. Values the entry sets, such as "draw" and
// "Arrow", must arrive unchanged, while "Idle" and "skill" must come from the defaults because the
// entry doesn't mention them.
TEST_F(AllyTemplatesTest, AnAllyCarriesItsControllerSkeletonAndNamesWithItsPartsBelow) {
  AllyTemplates::Register();
  // The fixture only wrote the skeleton file, so finding "Figure" here shows that Register loads
  // the skeletons too, not just the templates.
  ASSERT_NE(nullptr, engine::SkeletonDataRegistry::Find("Figure"));
  engine::GameObject* object = Ally(1);
  auto* hero = object->GetComponent<ElftArcherHero>();
  ASSERT_NE(nullptr, hero);
  auto* body = object->GetComponent<engine::SkeletonAnimation>();
  ASSERT_TRUE(body && body->valid());
  EXPECT_EQ(body, hero->skeletonAnimation.Get());
  EXPECT_EQ("Idle", body->AnimationName()) << "the ally stands in its idle loop";
  EXPECT_EQ("Idle", hero->idle);
  EXPECT_EQ("draw", hero->attack);
  EXPECT_EQ("skill", hero->skill);
  EXPECT_EQ("Arrow", hero->bulletPrefab);
  EXPECT_EQ("arrow_shoot", hero->soundShoot);

  ASSERT_TRUE(hero->bulletStartPos);
  // The muzzle has to be a child of the ally: its offset of 0.2 and 1.1 is local, and only a child
  // keeps that offset when the ally is placed elsewhere.
  EXPECT_EQ(object->transform(), hero->bulletStartPos->transform()->parent());
  EXPECT_FLOAT_EQ(0.2f, hero->bulletStartPos->transform()->localPosition().x);
  EXPECT_FLOAT_EQ(1.1f, hero->bulletStartPos->transform()->localPosition().y);
  ASSERT_EQ(5u, hero->starObj.size());
  ASSERT_TRUE(hero->starParent);
  for (const auto& star : hero->starObj)
    EXPECT_EQ(hero->starParent->transform(), star->transform()->parent());
  ASSERT_TRUE(hero->stunObj && hero->iconSkill);
  EXPECT_FALSE(hero->stunObj->activeSelf()) << "no stun before one comes";
  EXPECT_FALSE(hero->iconSkill->activeSelf()) << "no skill is ready at the start";
  // Template fields the file left out keep the controller's defaults.
  EXPECT_EQ(4u, Ally(3)->GetComponent<IceMageHero>()->starObj.size());
}

// The ally stands away from the origin, so the test also covers the tap box following the object.
// The probe sits on the ally's own object and therefore counts presses that arrive there, not on
// some child.
TEST_F(AllyTemplatesTest, APressOnTheAllysFigureReachesItsControllerButAnEnemyQueryNeverFindsIt) {
  AllyTemplates::Register();
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  engine::GameObject* object = Ally(1, {-2.3f, -6.9f});
  auto* probe = object->AddComponent<PressProbe>();
  auto* tap = object->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(nullptr, tap);
  // The tap box is a collider like others, so the ally's layer is what keeps it out of queries for
  // the "Enemy" layer.
  EXPECT_NE(engine::LayerMask::NameToLayer("Enemy"), object->layer);
  host_.Step();

  // Takes a world point and goes through the camera to screen coordinates, the way real input
  // arrives. Press and release get a step apiece, so one press is finished before the next begins
  // and can't be taken for a held button.
  auto press = [&](engine::Vector2 world) {
    const engine::Vector2 screen = camera->WorldToScreenPoint(world);
    host_.PointerDown(screen.x, screen.y);
    host_.Step();
    host_.PointerUp(screen.x, screen.y);
    host_.Step();
  };
  // The figure is 1 wide and 1.4 tall, standing on its feet.
  press({-2.3f, -6.9f + 1.2f});
  // The press was 1.2 above the feet, under the figure's height of 1.4.
  EXPECT_EQ(1, probe->presses) << "a press on the upper body";
  // 0.4 to the side is within the half width of 0.5, and 0.1 up is just above the ground. A box
  // centred on the feet would pass this press but fail the one before it.
  press({-2.3f + 0.4f, -6.9f + 0.1f});
  EXPECT_EQ(2, probe->presses) << "a press by the feet";
  // 1.6 is above the top at 1.4, and the next press, 0.7 to the left, is past the half width of
  // 0.5. Both must miss, so the total stays at 2.
  press({-2.3f, -6.9f + 1.6f});
  press({-2.3f - 0.7f, -6.9f + 0.7f});
  EXPECT_EQ(2, probe->presses) << "presses beside the figure";
}

// Covers the object tree built from aoeSkillcontrol. The area and the burst inside it are hidden
// separately, so showing the area for aiming doesn't set off the burst's look.
TEST_F(AllyTemplatesTest, TheEntsAreaIsAHiddenChildWithAUnitRadiusCircleAndItsBurst) {
  AllyTemplates::Register();
  engine::GameObject* object = Ally(6);
  auto* ent = object->GetComponent<EntHeroController>();
  ASSERT_NE(nullptr, ent);
  EXPECT_EQ("Pebble", ent->bulletPrefab);
  ASSERT_TRUE(ent->aoeSkillcontrol);
  AllieshAOESkillControl* area = ent->aoeSkillcontrol.Get();
  EXPECT_EQ(object->transform(), area->transform()->parent());
  EXPECT_FALSE(area->gameObject()->activeSelf()) << "hidden until the Ent arms it";
  ASSERT_TRUE(area->redCycle && area->aoeSkill && area->aoeParticle);
  // The range scales the circle: drawn with radius 1, it shows the radius the burst hits with.
  auto* circle = area->redCycle->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(nullptr, circle);
  // A size of 2 is the diameter of a circle with radius 1. Scaled by 3 it is 6 wide and reaches 3
  // from its centre, so the scale can be set to the range directly.
  EXPECT_FLOAT_EQ(2.0f, circle->size.x);
  EXPECT_FLOAT_EQ(2.0f, circle->size.y);
  EXPECT_FALSE(area->aoeSkill->activeSelf());
  // The particle component sits on the burst object itself, so activating aoeSkill activates the
  // object the particles belong to.
  EXPECT_EQ(area->aoeSkill.Get(), area->aoeParticle->gameObject());
  EXPECT_EQ("quake", area->_soundEffect);
}

// Follows the numbers of kGuardian into the world. With the guardian at (2.3, -6.9) and the muzzle
// 1.2 up, the beam starts at (2.3, -5.7), ends 12 higher at 6.3 and has its capsule centred at
// 0.3.
TEST_F(AllyTemplatesTest, TheGuardiansBeamLeavesFromItsMuzzleAndItsCapsuleTurnsWithTheLaser) {
  AllyTemplates::Register();
  engine::GameObject* object = Ally(7, {2.3f, -6.9f});
  auto* guardian = object->GetComponent<GiantGuardianController>();
  ASSERT_NE(nullptr, guardian);
  ASSERT_TRUE(guardian->skillLineControl);
  AlliesSkillLineControl* line = guardian->skillLineControl.Get();
  EXPECT_EQ(object->transform(), line->transform()->parent());
  EXPECT_FALSE(line->gameObject()->activeSelf()) << "hidden until the guardian arms it";
  EXPECT_FLOAT_EQ(5.0f, line->textureScrollSpeed);
  EXPECT_FLOAT_EQ(2.0f, line->textureLengthScale);
  EXPECT_EQ("hum", line->_soundEffect);
  ASSERT_TRUE(line->lineSkill && line->skillLazer && line->startPos && line->endPos && line->lazerBeam &&
              line->beamStart && line->beamEnd && line->_capsuleCollider);
  // The aiming line and the laser are turned one beside the other, never one inside the other.
  EXPECT_EQ(line->transform(), line->lineSkill->transform()->parent());
  EXPECT_EQ(line->transform(), line->skillLazer->transform()->parent());
  // The laser stays off by itself, apart from its hidden parent, so showing the control can bring
  // up the aiming line without the beam.
  EXPECT_FALSE(line->skillLazer->activeSelf());
  EXPECT_EQ(line->skillLazer.Get(), line->lazerBeam->gameObject());

  const engine::Vector2 origin = line->lineSkill->transform()->position();
  EXPECT_NEAR(2.3f, origin.x, 1e-4f);
  EXPECT_NEAR(-6.9f + 1.2f, origin.y, 1e-4f) << "the beam leaves from the muzzle";
  EXPECT_NEAR(origin.y + 12.0f, line->endPos->transform()->position().y, 1e-4f);
  engine::CapsuleCollider2D* capsule = line->_capsuleCollider.Get();
  EXPECT_FLOAT_EQ(0.8f, capsule->size.x);
  EXPECT_FLOAT_EQ(12.0f, capsule->size.y);
  EXPECT_EQ(engine::CapsuleDirection2D::Vertical, capsule->direction);
  // A capsule is centred on its position, so one 12 long has to sit 6 above the muzzle to reach
  // from one end of the beam to the other. Centred on the muzzle it would stick out 6 behind the
  // guardian.
  EXPECT_NEAR(origin.y + 6.0f, capsule->transform()->position().y, 1e-4f) << "half way up the beam";

  // Aimed a quarter turn to the right, as the aim turns the laser: the capsule lies along the new beam.
  line->skillLazer->transform()->SetRotation(-90.0f);
  // Turning by -90 degrees is clockwise, so the capsule's offset (0, 6) becomes (6, 0) and its
  // centre moves from (2.3, 0.3) to (8.3, -5.7). This holds only if the capsule hangs below the
  // laser and the laser pivots at the muzzle. The tolerance is wider than above to allow for
  // rounding in the rotation.
  const engine::Vector2 turned = capsule->transform()->position();
  EXPECT_NEAR(origin.x + 6.0f, turned.x, 1e-3f);
  EXPECT_NEAR(origin.y, turned.y, 1e-3f);
}

// Unlike the Ent's area and the guardian's beam, this control starts active; what starts hidden is
// the charge object below it.
TEST_F(AllyTemplatesTest, TheFireSupportsVolleyChargesOverItsHeadWithTheBoltAndBurstLooksOfTheFile) {
  AllyTemplates::Register();
  engine::GameObject* object = Ally(5);
  auto* fire = object->GetComponent<FireSupportHeroController>();
  ASSERT_NE(nullptr, fire);
  ASSERT_TRUE(fire->skill2Controll);
  MageSkill2Control* volley = fire->skill2Controll.Get();
  EXPECT_EQ(object->transform(), volley->transform()->parent());
  EXPECT_TRUE(volley->gameObject()->activeSelf()) << "the fire support fires it without showing it";
  EXPECT_FALSE(volley->listRandomPos) << "the markers are the battle scene's";
  ASSERT_TRUE(volley->chargeObj);
  EXPECT_FALSE(volley->chargeObj->activeSelf());
  // The ally stands at the origin here, so the charge's world position equals chargePos from the
  // file, 0.1 and 2.
  EXPECT_FLOAT_EQ(0.1f, volley->chargeObj->transform()->position().x);
  EXPECT_FLOAT_EQ(2.0f, volley->chargeObj->transform()->position().y);
  EXPECT_EQ("Spark", volley->bulletPrefab);
  EXPECT_EQ("Blast", volley->exploxePRefab);
  EXPECT_EQ("whoosh", volley->_soundEffect);
  // The control holds template names, not objects. Making one of each shows that Register also
  // registered the effects they name; the loop uses pointers so that a failure can print the name.
  for (const std::string* look : {&volley->bulletPrefab, &volley->exploxePRefab}) {
    engine::GameObject* spawned = engine::Instantiate(*look);
    EXPECT_NE(nullptr, spawned->GetComponent<engine::SpriteRenderer>()) << *look;
  }
  // The width of 3 comes from kBlast, so this tells a look built from its entry apart from one
  // built with default sizes.
  EXPECT_FLOAT_EQ(3.0f, engine::Instantiate("Blast")->GetComponent<engine::SpriteRenderer>()->size.x);
}

// The ally is put well off the centre at (4.1, -7.9). A look that simply followed the ally would
// be found there, so reading (0, 0) proves that the ally's place is cancelled out.
TEST_F(AllyTemplatesTest, TheSeraphsStormLookShowsOverTheFieldsMiddleFromAnyPlace) {
  AllyTemplates::Register();
  engine::GameObject* object = Ally(9, {4.1f, -7.9f});
  auto* seraph = object->GetComponent<SeraphHero>();
  ASSERT_NE(nullptr, seraph);
  ASSERT_TRUE(seraph->skill3Controll);
  MageSkill3Control* storm = seraph->skill3Controll.Get();
  EXPECT_EQ("snow", storm->stormAudio);
  ASSERT_TRUE(storm->iceParticle);
  EXPECT_FALSE(storm->iceParticle->activeSelf()) << "no storm before the skill";
  host_.Step();

  storm->iceParticle->SetActive(true);
  const engine::Vector2 at = storm->iceParticle->transform()->position();
  EXPECT_NEAR(0.0f, at.x, 1e-4f);
  EXPECT_NEAR(0.0f, at.y, 1e-4f);
  auto* look = storm->iceParticle->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(nullptr, look);
  // The sprite's width is a diameter, hence twice the strike radius. Tying it to kRadius keeps
  // look and effect together when the constant changes.
  EXPECT_FLOAT_EQ(2.0f * MageSkill3Control::kRadius, look->size.x)
      << "the look covers what the storm strikes";
}

// Goes through four projectile kinds, which differ in the parts they need: the arrow has no
// rigidbody, while the ice, fire and rock bullets hold a reference to one. Those references are
// compared with the object's own components, since a template must not leave them empty.
TEST_F(AllyTemplatesTest, ABulletCarriesItsKindsComponentTriggerAndLooks) {
  AllyTemplates::Register();
  engine::GameObject* arrow = engine::Instantiate("Arrow");
  auto* bullet = arrow->GetComponent<BulletPlayerNormal>();
  ASSERT_NE(nullptr, bullet);
  EXPECT_FLOAT_EQ(0.5f, bullet->speed);
  EXPECT_FLOAT_EQ(40.0f, bullet->velocity);
  ASSERT_NE(nullptr, arrow->GetComponent<engine::CircleCollider2D>());
  EXPECT_FLOAT_EQ(0.2f, arrow->GetComponent<engine::CircleCollider2D>()->radius);
  EXPECT_EQ(nullptr, arrow->GetComponent<engine::Rigidbody2D>());
  // The two looks are found by child name. The flying one starts visible and the hit one hidden,
  // so a fresh bullet doesn't show its impact.
  engine::Transform* flying = arrow->transform()->Find("Projectile");
  engine::Transform* hit = arrow->transform()->Find("Hit");
  ASSERT_TRUE(flying && hit);
  EXPECT_TRUE(flying->gameObject()->activeSelf());
  EXPECT_FALSE(hit->gameObject()->activeSelf());

  engine::GameObject* frost = engine::Instantiate("Frost");
  auto* ice = frost->GetComponent<IceMageBullet>();
  ASSERT_NE(nullptr, ice);
  EXPECT_EQ(frost->GetComponent<engine::Rigidbody2D>(), ice->_rigid.Get());
  EXPECT_TRUE(ice->_rigid);
  // The same field name means different things by kind. For the ice bullet _defaultColliderSize
  // holds the splash radius, 1.5, while its trigger keeps 0.2; for the fireball further down it
  // holds the trigger's own radius, 0.15, and _activeColliderSize the wider 0.4.
  EXPECT_FLOAT_EQ(1.5f, ice->_defaultColliderSize) << "the splash radius";
  EXPECT_FLOAT_EQ(0.2f, frost->GetComponent<engine::CircleCollider2D>()->radius) << "the strike's trigger";

  engine::GameObject* ember = engine::Instantiate("Ember");
  auto* ball = ember->GetComponent<FireMageBallByDirection>();
  ASSERT_NE(nullptr, ball);
  EXPECT_TRUE(ball->_rigid);
  EXPECT_EQ(ember->GetComponent<engine::CircleCollider2D>(), ball->_collider.Get());
  EXPECT_FLOAT_EQ(0.15f, ball->_defaultColliderSize);
  EXPECT_FLOAT_EQ(0.4f, ball->_activeColliderSize);
  ASSERT_TRUE(ball->_image);
  // The image reference must be the "Projectile" child, the look shown in flight, and not the
  // hidden "Hit" one.
  EXPECT_EQ(ember->transform()->Find("Projectile"), ball->_image->transform());

  engine::GameObject* pebble = engine::Instantiate("Pebble");
  auto* rock = pebble->GetComponent<EntRockByDirection>();
  ASSERT_NE(nullptr, rock);
  EXPECT_TRUE(rock->_rigid);
  EXPECT_EQ(pebble->GetComponent<engine::CircleCollider2D>(), rock->_collider.Get());
  EXPECT_TRUE(rock->_image);
}

// The bolt is drawn between two child objects, so moving those children moves its ends. They must
// be two different objects: with one object for both, the bolt would have no length.
TEST_F(AllyTemplatesTest, TheLightningDrawsItsBoltBetweenItsOwnEndsAndStrikesWithTheImpactOfTheFile) {
  AllyTemplates::Register();
  engine::GameObject* object = engine::Instantiate("Zap");
  auto* bolt = object->GetComponent<GiantGuardianLighting>();
  ASSERT_NE(nullptr, bolt);
  auto* line = object->GetComponent<engine::LightningBoltLine>();
  ASSERT_NE(nullptr, line);
  EXPECT_EQ(line, bolt->_lineScript.Get());
  EXPECT_FLOAT_EQ(0.12f, line->width);
  ASSERT_TRUE(line->startObject && line->endObject);
  EXPECT_NE(line->startObject.Get(), line->endObject.Get());
  EXPECT_EQ(object->transform(), line->startObject->transform()->parent());
  EXPECT_EQ(object->transform(), line->endObject->transform()->parent());
  // The impact is kept as a template name, so the next line makes an object from it to show that
  // the name leads to a registered effect with a sprite.
  EXPECT_EQ("Flash", bolt->_hitImpactFX);
  EXPECT_NE(nullptr, engine::Instantiate(bolt->_hitImpactFX)->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(nullptr, object->GetComponent<engine::Collider2D>()) << "the chain picks its targets itself";
}

// The faulty ally comes last in its list, behind six good ones, and still none of the checked
// names may be registered. Register therefore has to check the whole file before it registers
// anything; registering entry by entry would leave "Ally1" behind. The names checked come from all
// three lists.
TEST_F(AllyTemplatesTest, ABadFileRegistersNoTemplate) {
  Write(AllyTemplates::kTemplatesResource, TemplatesFile({Set(kMonk, "skeleton", R"("Nobody")")}));
  EXPECT_THROW(AllyTemplates::Register(), services::ContentError);
  for (const char* name : {"Ally1", "Ally7", "Arrow", "Zap", "Flash", "Spark"})
    EXPECT_FALSE(engine::Templates::Has(name)) << name;
}

// One faulty file and the error it must cause. The three lists are handed to TemplatesFile as they
// are, and the cases fill one of them and leave the others empty.
struct BadEntry {
  std::string fault;
  std::vector<Fields> allies;       // added to the ally list
  std::vector<Fields> projectiles;  // added to the projectile list
  std::vector<Fields> effects;      // added to the effect list
  // Compared for equality, so it is the full path, index and nested key included, such as
  // listAllyTemplate[6].skillLineControl.length.
  std::string key;
  // Searched for inside the message, so a case can give just the part that tells its fault from
  // others.
  std::string mentions;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BadEntry. Without it a failing case would be printed as raw bytes instead of its fault.
void PrintTo(const BadEntry& bad, std::ostream* out) { *out << bad.fault; }

// The base fixture takes no parameter, so WithParamInterface adds GetParam while setup and cleanup
// are inherited.
class AllyTemplatesErrorTest : public AllyTemplatesTest, public ::testing::WithParamInterface<BadEntry> {};

// Runs once per BadEntry. File, key and message are checked apart from each other, so an error
// raised for the wrong reason fails even though something was thrown. An exception of another type
// passes the catch below and is reported by GoogleTest as a failure.
TEST_P(AllyTemplatesErrorTest, FailsNamingTheFileTheKeyAndTheEntry) {
  const BadEntry& bad = GetParam();
  // Replaces the valid file the constructor wrote; Register hasn't run yet at this point.
  Write(AllyTemplates::kTemplatesResource, TemplatesFile(bad.allies, bad.projectiles, bad.effects));
  try {
    AllyTemplates::Register();
    // Reached only when Register returned normally, so a fault that is silently accepted fails the
    // case.
    FAIL() << "no error for " << bad.fault;
  } catch (const services::ContentError& e) {
    EXPECT_EQ(AllyTemplates::kTemplatesResource, e.file());
    EXPECT_EQ(bad.key, e.key()) << bad.fault << ": " << e.what();
    EXPECT_NE(std::string::npos, std::string(e.what()).find(bad.mentions)) << bad.fault << ": " << e.what();
  }
}

// The extra ally is the seventh entry, the extra projectile the sixth, the extra effect the fourth.
const std::string kAlly = "listAllyTemplate[6]";
// Indexes count from 0: the five fixture projectiles take 0 to 4, so the added one is 5.
const std::string kProjectile = "listProjectile[5]";
const std::string kEffect = "listEffect[3]";
// Renamed so that it doesn't clash with "Arrow"; otherwise the duplicate name could be reported in
// place of the fault under test. It copies kArrow at start-up, which works because constants in
// one source file are initialised in the order they are defined.
const Fields kExtraBullet = Set(kArrow, "name", R"("Extra")");

// Cases start from an entry that is otherwise valid, so the reported fault is the one intended.
// Copies of fixture allies get id 2 because their own id would be a duplicate. The Statue case
// needs three edits: "idle" becomes "rest" and "attack" is dropped so that its default matches,
// which leaves the missing "Idle" as the fault. A zero height is expected under the key "width",
// as one check covers the size.
INSTANTIATE_TEST_SUITE_P(
    BadEntries, AllyTemplatesErrorTest,
    ::testing::Values(
        BadEntry{"ally id 0",
                 {Set(kMonk, "allyID", "0")},
                 {},
                 {},
                 kAlly + ".allyID",
                 "ally 0: the battle holds templates for allies 1 to 9"},
        BadEntry{"ally id past the battle's",
                 {Set(kMonk, "allyID", "10")},
                 {},
                 {},
                 kAlly + ".allyID",
                 "allies 1 to 9"},
        BadEntry{"a second template of one ally",
                 {Set(kMonk, "allyID", "1")},
                 {},
                 {},
                 kAlly + ".allyID",
                 "ally 1: a second template"},
        BadEntry{"unknown kind",
                 {Set(kMonk, "kind", R"("ElfArcherHero")")},
                 {},
                 {},
                 kAlly + ".kind",
                 "unknown kind \"ElfArcherHero\""},
        BadEntry{"a skeleton not registered",
                 {Set(kMonk, "skeleton", R"("Nobody")")},
                 {},
                 {},
                 kAlly + ".skeleton",
                 "no skeleton \"Nobody\""},
        BadEntry{"an animation the skeleton lacks",
                 {Set(kMonk, "skill", R"("dance")")},
                 {},
                 {},
                 kAlly + ".skill",
                 "skeleton \"Figure\" has no animation \"dance\""},
        BadEntry{"the default attack name the skeleton lacks",
                 {Drop(kMonk, "attack")},
                 {},
                 {},
                 kAlly + ".attack",
                 "has no animation \"attack\""},
        BadEntry{"a skeleton without the idle every attack ends with",
                 {Drop(Set(Set(kMonk, "skeleton", R"("Statue")"), "idle", R"("rest")"), "attack")},
                 {},
                 {},
                 kAlly + ".skeleton",
                 "skeleton \"Statue\" has no animation \"Idle\""},
        BadEntry{"a bullet not in the file",
                 {Set(kMonk, "bullet", R"("Rock")")},
                 {},
                 {},
                 kAlly + ".bullet",
                 "no projectile \"Rock\""},
        BadEntry{"an effect named as a bullet",
                 {Set(kMonk, "bullet", R"("Spark")")},
                 {},
                 {},
                 kAlly + ".bullet",
                 "no projectile \"Spark\""},
        BadEntry{"a rock thrower with an arrow",
                 {Set(Set(kEnt, "allyID", "2"), "bullet", R"("Arrow")")},
                 {},
                 {},
                 kAlly + ".bullet",
                 "EntHeroController fires an EntRockByDirection, not the BulletPlayerNormal \"Arrow\""},
        BadEntry{"a fire support with a rock",
                 {Set(Set(kFireMage, "allyID", "2"), "bullet", R"("Pebble")")},
                 {},
                 {},
                 kAlly + ".bullet",
                 "fires a FireMageBallByDirection"},
        BadEntry{"a guardian with an arrow",
                 {Set(Set(kGuardian, "allyID", "2"), "bullet", R"("Arrow")")},
                 {},
                 {},
                 kAlly + ".bullet",
                 "fires a GiantGuardianLighting"},
        BadEntry{"a plain ally with the lightning",
                 {Set(kMonk, "bullet", R"("Zap")")},
                 {},
                 {},
                 kAlly + ".bullet",
                 "MonkHero fires a hero bullet, not the GiantGuardianLighting \"Zap\""},
        BadEntry{"no stars", {Set(kMonk, "stars", "0")}, {}, {}, kAlly + ".stars", "between 1 and 9"},
        BadEntry{"too many stars", {Set(kMonk, "stars", "10")}, {}, {}, kAlly + ".stars", "between 1 and 9"},
        BadEntry{"an Ent without its area",
                 {Drop(Set(kEnt, "allyID", "2"), "aoeSkillcontrol")},
                 {},
                 {},
                 kAlly + ".aoeSkillcontrol",
                 "EntHeroController needs its aoeSkillcontrol"},
        BadEntry{"a guardian without its beam",
                 {Drop(Set(kGuardian, "allyID", "2"), "skillLineControl")},
                 {},
                 {},
                 kAlly + ".skillLineControl",
                 "needs its skillLineControl"},
        BadEntry{"a fire support without its volley",
                 {Drop(Set(kFireMage, "allyID", "2"), "skill2Controll")},
                 {},
                 {},
                 kAlly + ".skill2Controll",
                 "needs its skill2Controll"},
        BadEntry{"a seraph without its storm",
                 {Drop(Set(kSeraph, "allyID", "2"), "skill3Controll")},
                 {},
                 {},
                 kAlly + ".skill3Controll",
                 "needs its skill3Controll"},
        BadEntry{"another kind's control",
                 {Set(kMonk, "skill3Controll", "{}")},
                 {},
                 {},
                 kAlly + ".skill3Controll",
                 "skill3Controll belongs to SeraphHero, not to MonkHero"},
        BadEntry{"a second control besides the kind's own",
                 {Set(Set(kEnt, "allyID", "2"), "skillLineControl", "{}")},
                 {},
                 {},
                 kAlly + ".skillLineControl",
                 "belongs to GiantGuardianController, not to EntHeroController"},
        BadEntry{"an area colour that isn't one",
                 {Set(Set(kEnt, "allyID", "2"), "aoeSkillcontrol", R"({"burstColor": "mud"})")},
                 {},
                 {},
                 kAlly + ".aoeSkillcontrol.burstColor",
                 "unknown colour \"mud\""},
        BadEntry{"a beam without length",
                 {Set(Set(kGuardian, "allyID", "2"), "skillLineControl", R"({"length": 0})")},
                 {},
                 {},
                 kAlly + ".skillLineControl.length",
                 "above 0"},
        BadEntry{"a beam without width",
                 {Set(Set(kGuardian, "allyID", "2"), "skillLineControl", R"({"width": -1})")},
                 {},
                 {},
                 kAlly + ".skillLineControl.width",
                 "above 0"},
        BadEntry{"a beam texture that never repeats",
                 {Set(Set(kGuardian, "allyID", "2"), "skillLineControl", R"({"textureLengthScale": 0})")},
                 {},
                 {},
                 kAlly + ".skillLineControl.textureLengthScale",
                 "above 0"},
        BadEntry{"a volley bolt not in the file",
                 {Set(Set(kFireMage, "allyID", "2"), "skill2Controll",
                      R"({"bulletPrefab": "Arrow", "exploxePRefab": "Blast"})")},
                 {},
                 {},
                 kAlly + ".skill2Controll.bulletPrefab",
                 "no effect \"Arrow\""},
        BadEntry{"a volley without a burst",
                 {Set(Set(kFireMage, "allyID", "2"), "skill2Controll", R"({"bulletPrefab": "Spark"})")},
                 {},
                 {},
                 kAlly + ".skill2Controll.exploxePRefab",
                 "a look is needed"},
        BadEntry{"unknown projectile kind",
                 {},
                 {Set(kExtraBullet, "kind", R"("BulletPlayer")")},
                 {},
                 kProjectile + ".kind",
                 "projectile \"Extra\": unknown projectile kind \"BulletPlayer\""},
        BadEntry{"a bullet that doesn't move",
                 {},
                 {Set(kExtraBullet, "speed", "0")},
                 {},
                 kProjectile + ".speed",
                 "above 0"},
        BadEntry{"a bullet that doesn't fly",
                 {},
                 {Set(kExtraBullet, "velocity", "-3")},
                 {},
                 kProjectile + ".velocity",
                 "above 0"},
        BadEntry{"a bullet without trigger",
                 {},
                 {Set(kExtraBullet, "radius", "0")},
                 {},
                 kProjectile + ".radius",
                 "above 0"},
        BadEntry{"a bullet without size",
                 {},
                 {Set(kExtraBullet, "height", "0")},
                 {},
                 kProjectile + ".width",
                 "above 0"},
        BadEntry{"a bullet shape that isn't one",
                 {},
                 {Set(kExtraBullet, "shape", R"("Blob")")},
                 {},
                 kProjectile + ".shape",
                 "unknown shape \"Blob\""},
        BadEntry{"a fireball that doesn't widen",
                 {},
                 {Drop(Set(kEmber, "name", R"("Extra")"), "hitRadius")},
                 {},
                 kProjectile + ".hitRadius",
                 "needs the radius it widens to"},
        BadEntry{"a fireball that shrinks",
                 {},
                 {Set(Set(kEmber, "name", R"("Extra")"), "hitRadius", "0.1")},
                 {},
                 kProjectile + ".hitRadius",
                 "not below the radius"},
        BadEntry{"an ice bolt without splash",
                 {},
                 {Drop(Set(kFrost, "name", R"("Extra")"), "splashRadius")},
                 {},
                 kProjectile + ".splashRadius",
                 "splash radius above 0"},
        BadEntry{"another kind's value",
                 {},
                 {Set(kExtraBullet, "hitRadius", "0.4")},
                 {},
                 kProjectile + ".hitRadius",
                 "hitRadius belongs to FireMageBallByDirection, not to BulletPlayerNormal"},
        BadEntry{"a splash on a fireball",
                 {},
                 {Set(Set(kEmber, "name", R"("Extra")"), "splashRadius", "1")},
                 {},
                 kProjectile + ".splashRadius",
                 "belongs to IceMageBullet"},
        BadEntry{"an impact on a bullet",
                 {},
                 {Set(kExtraBullet, "impact", R"("Flash")")},
                 {},
                 kProjectile + ".impact",
                 "belongs to GiantGuardianLighting"},
        BadEntry{"a lightning without impact",
                 {},
                 {Drop(Set(kZap, "name", R"("Extra")"), "impact")},
                 {},
                 kProjectile + ".impact",
                 "needs its impact look"},
        BadEntry{"a lightning impact not in the file",
                 {},
                 {Set(Set(kZap, "name", R"("Extra")"), "impact", R"("Zap")")},
                 {},
                 kProjectile + ".impact",
                 "no effect \"Zap\""},
        BadEntry{"a lightning without width",
                 {},
                 {Set(Set(kZap, "name", R"("Extra")"), "width", "0")},
                 {},
                 kProjectile + ".width",
                 "the bolt needs a width above 0"},
        BadEntry{"a lightning colour that isn't one",
                 {},
                 {Set(Set(kZap, "name", R"("Extra")"), "color", R"("glow")")},
                 {},
                 kProjectile + ".color",
                 "unknown colour \"glow\""},
        BadEntry{"a projectile named as an effect",
                 {},
                 {Set(kArrow, "name", R"("Spark")")},
                 {},
                 kProjectile + ".name",
                 "a second template of this name"},
        BadEntry{"two projectiles of one name",
                 {},
                 {kArrow},
                 {},
                 kProjectile + ".name",
                 "projectile \"Arrow\": a second"},
        BadEntry{"a projectile without a name",
                 {},
                 {Drop(kArrow, "name")},
                 {},
                 kProjectile + ".name",
                 "an entry without a name"},
        BadEntry{"an effect without a name",
                 {},
                 {},
                 {{{"shape", R"("Star")"}}},
                 kEffect + ".name",
                 "an entry without a name"},
        BadEntry{"an effect shape that isn't one",
                 {},
                 {},
                 {{{"name", R"("Extra")"}, {"shape", R"("Cloud")"}}},
                 kEffect + ".shape",
                 "effect \"Extra\": unknown shape \"Cloud\""},
        BadEntry{"an effect without size",
                 {},
                 {},
                 {{{"name", R"("Extra")"}, {"width", "0"}}},
                 kEffect + ".width",
                 "above 0"}));

// An unknown key must be an error rather than be ignored, or a misspelt setting would quietly
// leave its default in force. The entry is valid apart from "skillControl".
TEST_F(AllyTemplatesTest, AKeyTheRecordsDoNotKnowIsRefusedByName) {
  Write(AllyTemplates::kTemplatesResource, TemplatesFile({Set(kMonk, "skillControl", "{}")}));
  try {
    AllyTemplates::Register();
    FAIL() << "a misspelt key was read";
  } catch (const services::ContentError& e) {
    EXPECT_EQ(AllyTemplates::kTemplatesResource, e.file());
    // Asks only that the reported key contains the misspelt name, not for an exact path as the
    // table of bad entries does.
    EXPECT_NE(std::string::npos, e.key().find("skillControl")) << e.key();
  }
}

}  // namespace
}  // namespace game::heroes
