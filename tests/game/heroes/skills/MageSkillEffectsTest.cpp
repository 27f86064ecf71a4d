// The frost skills on the real battle field: the blast the player drags or that explodes at once, the
// ice-bolt volley over the field's markers, and the snow storm over the field's middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "game/battle/SkillGroupUI.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/skills/MageSkillEffects.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/heroes/skills/SkillTestSupport.h"
#include "game/services/SingletonClass.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using enemies::testing::EnemyField;
using engine::GameObject;
using engine::Vector2;

// The tests wire up a blast, a volley or a storm by hand on the battle field, give it a bundle or
// a hero, run the field's clock, and read back enemy blood, pooled objects and played sounds. Data
// goes in first: a bundle or a caster has to be set before firing, and a volley without a caster
// launches nothing. The expected numbers rest on a hero damage of 100, so a percentage reads
// directly as lost blood. Bolts and bursts come out of one pool and are told apart by marker
// components, whose templates the fixture registers around each test.
constexpr float kFull = 1000.0f;
// The volley is handed these names as its prefabs and the fixture registers its templates under
// the same names, so both uses have to stay in step.
constexpr const char* kBolt = "TestIceBolt";
constexpr const char* kBurst = "TestIceBurst";

/// Tells the bolts and bursts apart in the pool.
class BoltLook : public engine::ComponentOf<BoltLook> {};
class BurstLook : public engine::ComponentOf<BurstLook> {};

/// A mage hero of damage 100 whose skills 1 to 3 deal 240 %, 150 % and 120 % of it; skill 2 bursts
/// over `burstRange` units.
std::shared_ptr<data::CharacterModel> Mage(float burstRange = 1.0f) {
  // The list counts from zero, so skill 1 is entry 0. The hero that comes back must already have
  // three entries, since they are dereferenced here without a check. A skill of 150 % on damage
  // 100 takes 150 from an enemy, leaving 850 of kFull.
  auto hero = testing::AreaHero(93, 3.0f);
  (*hero->skillList)[0]->damagePercentIncrease = 240.0f;
  (*hero->skillList)[0]->atkRange = 3.0f;
  (*hero->skillList)[1]->Kind = data::SkillKind::Active;
  (*hero->skillList)[1]->damagePercentIncrease = 150.0f;
  (*hero->skillList)[1]->atkRange = burstRange;
  (*hero->skillList)[2]->damagePercentIncrease = 120.0f;
  return hero;
}

class MageSkillEffectsTest : public ::testing::Test {
 protected:
  // field_ is a member and so is built before this body runs: the field already stands when the
  // templates are registered. A volley looks them up only when it launches, so this is early
  // enough.
  MageSkillEffectsTest() {
    engine::Templates::Register(kBolt, [](GameObject& root) { root.AddComponent<BoltLook>(); });
    engine::Templates::Register(kBurst, [](GameObject& root) { root.AddComponent<BurstLook>(); });
  }
  // The registry is reached through static calls and outlives the fixture, so the names are taken
  // out again for the next test. This body runs before field_ is destroyed.
  ~MageSkillEffectsTest() override {
    engine::Templates::Unregister(kBolt);
    engine::Templates::Unregister(kBurst);
  }

  /// A blast as its template builds it: a radius circle, and the explosion look with its particles,
  /// hidden; at `at`.
  MageSkill1Control* Blast(Vector2 at) {
    // The circle and the particles are hooked up before the blast is returned because
    // SetAoeSkillData sizes both of them from the bundle's range.
    GameObject* object = GameObject::Create("FrostBlast");
    object->transform()->SetPosition(at);
    auto* blast = object->AddComponent<MageSkill1Control>();
    blast->redCycle = GameObject::Create("RedCycle", object->transform());
    GameObject* look = GameObject::Create("Explosion", object->transform());
    blast->aoeParticle = look->AddComponent<engine::ParticleSystem>();
    // Starts hidden so that a test can recognise the explosion by this object becoming active.
    look->SetActive(false);
    blast->aoeSkill = look;
    blast->exploreAudio = "FrostBlastSound";
    return blast;
  }

  // The damage is the final amount, not a base for a percentage: 50 in the bundle leaves an enemy
  // at 950.
  static HeroDataModel Bundle(float damage, float range) {
    HeroDataModel bundle;
    bundle.damage = damage;
    bundle.atkRange = range;
    bundle.percentEffect = HeroDataModel::kSkillPercentEffect;
    return bundle;
  }

  /// A volley at `chargeAt` with `markers` landing markers at the given places (the last one never
  /// used), hidden charge look.
  MageSkill2Control* Volley(Vector2 chargeAt, const std::vector<Vector2>& markers, bool ownMarkers = true) {
    GameObject* object = GameObject::Create("IceBolts");
    auto* volley = object->AddComponent<MageSkill2Control>();
    GameObject* charge = GameObject::Create("Charge", object->transform());
    // Bolts start from the charge look, not from the volley's own object, so this place decides
    // the distance and the time of flight.
    charge->transform()->SetPosition(chargeAt);
    volley->chargeObj = charge;
    volley->bulletPrefab = kBolt;
    volley->exploxePRefab = kBurst;
    // Without its own set the volley gets no reference at all; the markers then carry the shared
    // name and have to be found by it.
    GameObject* set = GameObject::Create(ownMarkers ? "Markers" : MageSkill2Control::kMarkersName);
    // Child order follows the order of `markers`, which makes the vector's last entry the one that
    // is never a landing place.
    for (size_t i = 0; i < markers.size(); ++i) {
      GameObject* marker = GameObject::Create("Marker" + std::to_string(i), set->transform());
      marker->transform()->SetPosition(markers[i]);
    }
    if (ownMarkers) volley->listRandomPos = set;
    return volley;
  }

  /// The shown objects out of the pool "Bullet" that carry `T`.
  template <class T>
  static std::vector<GameObject*> Pooled() {
    // Bolts and bursts share this pool, so two filters are needed: IsSpawned drops the objects
    // that are not out at the moment, and the marker component picks the kind. The pool is
    // dereferenced directly and therefore has to exist.
    std::vector<GameObject*> out;
    engine::SpawnPool* pool = EnemyField::Pool("Bullet");
    for (engine::Transform* child : pool->transform()->children()) {
      GameObject* object = child->gameObject();
      if (pool->IsSpawned(object) && object->GetComponent<T>()) out.push_back(object);
    }
    return out;
  }

  /// Where the bursts out of the pool stand.
  static std::vector<Vector2> BurstPlaces() {
    // The order is that of the pool's children, not of launch or landing, so callers compare the
    // places as a set or sort them first.
    std::vector<Vector2> places;
    for (GameObject* burst : Pooled<BurstLook>()) places.push_back(burst->transform()->position());
    return places;
  }

  // The host's pointer calls take screen points while the tests think in field units. The
  // conversion needs the scene's main camera.
  static Vector2 Screen(Vector2 world) { return engine::Camera::main()->WorldToScreenPoint(world); }

  // The count keeps growing during a test, so a check either expects an exact total or compares
  // with a count taken earlier.
  static int Played(const std::string& clip) { return engine::audio::AudioManager::Null()->CountOf(clip); }

  /// Keeps the castle's own hero from shooting at a finger held on the field.
  void SilenceCastleHero() {
    // A frame runs before the castle's hero is looked up by its path. A failed assertion here
    // leaves only this helper; the calling test goes on.
    field_.Step();
    GameObject* place = field_.host().Find("Battle/Castle/MainHero");
    ASSERT_NE(nullptr, place);
    // The argument true includes components on hidden objects. Only the controllers are switched
    // off; their objects stay in the scene.
    for (auto* hero : place->GetComponentsInChildren<MainHeroIngameController>(true)) hero->enabled = false;
  }

  EnemyField field_;
};

// ---- Frost blast.

struct BlastRangeCase {
  const char* name;
  // Asked for in the bundle; may be larger than what the blast allows.
  float range;
  float radius;  // drawn and struck with
};

// GoogleTest finds this function by the argument's type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const BlastRangeCase& c, std::ostream* os) { *os << c.name; }

class BlastRangeTest : public MageSkillEffectsTest, public ::testing::WithParamInterface<BlastRangeCase> {};

// The strike is checked from both sides of its edge. No frame runs between arming and firing, so
// the enemies still stand where they were placed.
TEST_P(BlastRangeTest, TheBlastIsDrawnAndStrikesWithItsRangeUpToEight) {
  const BlastRangeCase& c = GetParam();
  // On screen: the inside enemy up and to the right, the others straight down.
  const Vector2 at{0.0f, 1.0f};
  // The direction (0.6, 0.8) has length 1, so the enemy stands half a unit within the radius. For
  // radius 8 it is 7.5 units away, at (4.5, 7).
  Enemy* inside = field_.SpawnSeen(at + Vector2{0.6f, 0.8f} * (c.radius - 0.5f));
  // The enemy's own radius is added so that even its near edge stays half a unit clear of the
  // blast.
  Enemy* outside = field_.SpawnSeen(at + Vector2{0.0f, -(c.radius + EnemyField::kRadius + 0.5f)});
  // Exists only when the cap bites: with range 10 and radius 8 it stands 9 units away, within what
  // was asked for but beyond what strikes.
  Enemy* asked = c.range > c.radius ? field_.SpawnSeen(at + Vector2{0.0f, -(c.radius + 1.0f)}) : nullptr;
  MageSkill1Control* blast = Blast(at);
  // A null caster is allowed: the blast then strikes without playing a hero's animation.
  blast->SetAoeSkillData(Bundle(50.0f, c.range), nullptr);
  // The cap is written into the blast's copy of the bundle, and circle, particles and strike all
  // have to agree with it. The circle's scale is the radius itself, not the diameter.
  EXPECT_FLOAT_EQ(c.radius, blast->_skillDataModel.atkRange);
  EXPECT_EQ((Vector2{c.radius, c.radius}), blast->redCycle->transform()->localScale());
  EXPECT_FLOAT_EQ(c.radius, blast->aoeParticle->shapeRadius);
  EXPECT_TRUE(blast->redCycle->activeSelf());
  EXPECT_FALSE(blast->aoeSkill->activeSelf());
  // On the blast this flag means armed: true from here until it has fired.
  EXPECT_TRUE(blast->isUsedSkill);

  blast->ShowAoeSkillData();
  EXPECT_FLOAT_EQ(kFull - 50.0f, inside->blood);
  EXPECT_FLOAT_EQ(kFull, outside->blood);
  if (asked) {
    EXPECT_FLOAT_EQ(kFull, asked->blood) << "the capped range is what strikes";
  }
  EXPECT_FLOAT_EQ(c.radius, blast->_skillDataModel.atkRange) << "the bundle keeps the cap";
  EXPECT_FALSE(blast->redCycle->activeSelf());
  EXPECT_TRUE(blast->aoeSkill->activeSelf());
}

// Eight is the edge at which request and cap agree. Ten is the one case in which they differ, and
// so the one that spawns the third enemy.
INSTANTIATE_TEST_SUITE_P(Ranges, BlastRangeTest,
                         ::testing::Values(BlastRangeCase{"Three", 3.0f, 3.0f},
                                           BlastRangeCase{"Eight", 8.0f, 8.0f},
                                           BlastRangeCase{"Ten", 10.0f, 8.0f}),
                         [](const ::testing::TestParamInfo<BlastRangeCase>& info) {
                           // GoogleTest builds the test's name from this, so a case name may hold
                           // only letters, digits and underscores and must be unique in the suite.
                           return std::string(info.param.name);
                         });

TEST_F(MageSkillEffectsTest, ABlastFiredAtOnceIsNotFiredAgainByALaterRelease) {
  SilenceCastleHero();
  Enemy* target = field_.SpawnSeen({1.0f, 2.0f});
  Enemy* elsewhere = field_.SpawnSeen({-3.0f, -2.0f});
  MageSkill1Control* blast = Blast({1.0f, 2.0f});
  // The blast destroys itself later in the test. The reference turns false then, whereas the raw
  // pointer would dangle.
  const engine::ObjectRef<GameObject> object = blast->gameObject();
  // As the automatic skill does: armed and fired before the blast's first frame.
  blast->SetAoeSkillData(Bundle(50.0f, 2.0f), nullptr);
  blast->ShowAoeSkillData();
  EXPECT_FLOAT_EQ(kFull - 50.0f, target->blood);
  // Read right after the shot; the check after the drag must still find 1, which shows that the
  // release set off no second explosion.
  const int sounds = Played("FrostBlastSound");
  EXPECT_EQ(1, sounds);

  // The player then drags a finger over the other enemy and lets go.
  const Vector2 press = Screen({-3.0f, -2.0f});
  // The press lands on the other enemy, so a blast that still followed the finger would leave (1,
  // 2) and strike there on release.
  field_.host().PointerDown(press.x, press.y);
  field_.Step(3);
  EXPECT_EQ((Vector2{1.0f, 2.0f}), blast->transform()->position()) << "a fired blast follows nothing";
  field_.host().PointerUp(press.x, press.y);
  field_.Step(3);
  EXPECT_FALSE(blast->isUsedSkill);
  EXPECT_FLOAT_EQ(kFull, elsewhere->blood);
  EXPECT_FLOAT_EQ(kFull - 50.0f, target->blood);
  EXPECT_EQ(1, Played("FrostBlastSound"));

  // The frames stepped since the shot count towards the 4 s too. Six of them plus 3.8 s must stay
  // below 4 s, while 3.8 + 0.3 = 4.1 s is past it even without them.
  field_.Advance(3.8);
  EXPECT_TRUE(object);
  field_.Advance(0.3);
  EXPECT_FALSE(object) << "gone 4 s after it fired";
}

TEST_F(MageSkillEffectsTest, AnArmedBlastFollowsTheHeldTouchAndExplodesWhereItIsLetGo) {
  SilenceCastleHero();
  // The two enemies are about 8.2 units apart and the range is 1.5, so one explosion can reach
  // only one of them, and the blood shows where it went off.
  Enemy* there = field_.SpawnSeen({-2.0f, 3.0f});
  Enemy* start = field_.SpawnSeen({0.0f, -5.0f});
  MageSkill1Control* blast = Blast({0.0f, -5.0f});
  blast->SetAoeSkillData(Bundle(50.0f, 1.5f), nullptr);
  const Vector2 down = Screen({0.0f, -5.0f});
  field_.host().PointerDown(down.x, down.y);
  // Lets the blast see the press at its starting place before the finger moves, so that the move
  // counts as a drag.
  field_.Step(2);
  const Vector2 drag = Screen({-2.0f, 3.0f});
  field_.host().PointerMove(drag.x, drag.y);
  field_.Step(2);
  const Vector2 at = blast->transform()->position();
  // The place went from field to screen units and back, so it is compared with a tolerance and not
  // exactly.
  EXPECT_NEAR(-2.0f, at.x, 1e-3f);
  EXPECT_NEAR(3.0f, at.y, 1e-3f);
  EXPECT_TRUE(blast->isUsedSkill);
  EXPECT_FLOAT_EQ(kFull, there->blood) << "nothing strikes while the finger is down";

  field_.host().PointerUp(drag.x, drag.y);
  // One frame is enough: the release is noticed and the strike lands within it.
  field_.Step();
  EXPECT_FALSE(blast->isUsedSkill);
  EXPECT_FLOAT_EQ(kFull - 50.0f, there->blood);
  EXPECT_FLOAT_EQ(kFull, start->blood);
}

TEST_F(MageSkillEffectsTest, TheStrikePlaysTheCastersSkillAnimationAndRestartsSkillButtonOnesCoolDown) {
  // This is the scene's own button group, which the blast has to reach by itself; the test never
  // passes it on.
  battle::SkillGroupUI* group = services::SingletonClass<battle::SkillGroupUI>::Instance();
  ASSERT_NE(nullptr, group);
  ASSERT_TRUE(group->heroSkill1);
  auto cooling = std::make_shared<data::SkillModel>();
  cooling->level = 1;
  cooling->coolDown = 10.0f;
  group->heroSkill1->curSkill = cooling;
  // Brings the button to its ready state. Without this known start the true at the end would not
  // prove that the strike set it.
  group->heroSkill1->ResetCooldown();
  ASSERT_FALSE(group->heroSkill1->isUsedSkill);

  // The caster: a hero with a skill-1 animation.
  GameObject* heroObject = GameObject::Create("Caster");
  auto* caster = heroObject->AddComponent<MainHeroIngameController>();
  caster->SetMainHero(Mage());
  ASSERT_FALSE(caster->GetUsingSkilState());

  MageSkill1Control* blast = Blast({0.0f, 2.0f});
  blast->SetAoeSkillData(Bundle(50.0f, 2.0f), caster);
  // A frame between arming and firing shows that arming alone, even with time passing, leaves the
  // caster's animation alone.
  field_.Step();
  EXPECT_FALSE(caster->GetUsingSkilState()) << "the animation waits for the strike";
  blast->ShowAoeSkillData();
  EXPECT_TRUE(caster->GetUsingSkilState());
  // On the button the flag means cooling down, so it turns true with the strike, while the blast's
  // flag of the same name turns false.
  EXPECT_TRUE(group->heroSkill1->isUsedSkill);
}

// Hiding the object cancels an armed blast: the direct call has no effect, and the frames after it
// do not make up for it.
TEST_F(MageSkillEffectsTest, ABlastThatWasPutAwayDoesNotFire) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 2.0f});
  MageSkill1Control* blast = Blast({0.0f, 2.0f});
  blast->SetAoeSkillData(Bundle(50.0f, 2.0f), nullptr);
  blast->gameObject()->SetActive(false);
  blast->ShowAoeSkillData();
  field_.Step(2);
  EXPECT_FLOAT_EQ(kFull, enemy->blood);
}

// ---- Ice-bolt volley.

/// `count` markers in two rows over the upper field, far enough apart that no burst reaches another.
std::vector<Vector2> MarkerRows(int count) {
  // Column i % 7 gives x from -4.5 to 4.5 in steps of 1.5, row i / 7 gives y = 2 or 5. Marker 0 is
  // at (-4.5, 2) and marker 11 at (1.5, 5). A count above 14 would open a third row at y = 8.
  std::vector<Vector2> markers;
  for (int i = 0; i < count; ++i)
    markers.push_back({-4.5f + 1.5f * static_cast<float>(i % 7), 2.0f + 3.0f * static_cast<float>(i / 7)});
  return markers;
}

TEST_F(MageSkillEffectsTest, TheChargeLookShowsBetweenTheTwoEventsOfTheAnimation) {
  MageSkill2Control* volley = Volley({0.0f, -5.0f}, MarkerRows(12));
  // Shown on purpose, so that finding it hidden after one frame proves the volley did it and not
  // the setup.
  volley->chargeObj->SetActive(true);
  field_.Step();
  EXPECT_FALSE(volley->chargeObj->activeSelf()) << "hidden from the first frame";
  // The two calls stand in for the animation's events. The caster is set before the second one
  // because that call also launches the bolts.
  volley->StartUsedSkill();
  EXPECT_TRUE(volley->chargeObj->activeSelf());
  volley->SetMainHero(Mage());
  volley->EndUsedSkill();
  EXPECT_FALSE(volley->chargeObj->activeSelf());
}

TEST_F(MageSkillEffectsTest, AVolleyPutsEachBoltOnADifferentMarkerAndNeverOnTheLast) {
  // Twelve markers leave eleven usable ones for ten bolts. Ten drawn from all twelve would miss
  // the last with a chance of 2 in 12, so five volleys in a row would miss it by luck about once
  // in 7776 runs.
  const std::vector<Vector2> markers = MarkerRows(12);
  MageSkill2Control* volley = Volley({0.0f, -5.0f}, markers);
  volley->SetMainHero(Mage());
  field_.Step();
  // Five volleys: a pick among all twelve would land on the last one in almost every run of five.
  for (int run = 0; run < 5; ++run) {
    SCOPED_TRACE("volley " + std::to_string(run + 1));
    volley->EndUsedSkill();
    EXPECT_EQ(MageSkill2Control::kHeroBolts, static_cast<int>(Pooled<BoltLook>().size()));
    // At 15 units a second, the pace of the single-bolt test below, the farthest usable marker,
    // (-4.5, 5), is 10.97 units off and reached after about 0.73 s. The wait is also shorter than
    // the 2 s a burst stays, so all ten are still out to be counted.
    field_.Advance(1.2);  // the farthest marker is under 12 units away
    EXPECT_TRUE(Pooled<BoltLook>().empty()) << "every bolt is back in the pool";
    const std::vector<Vector2> places = BurstPlaces();
    ASSERT_EQ(10u, places.size());
    std::set<std::pair<float, float>> distinct;
    for (const Vector2& place : places) {
      distinct.insert({place.x, place.y});
      // The search stops one short of the end, so a burst on the last marker fails like one that
      // missed the markers altogether.
      const bool onAMarker = std::any_of(markers.begin(), markers.end() - 1, [&](const Vector2& m) {
        return std::abs(m.x - place.x) < 1e-4f && std::abs(m.y - place.y) < 1e-4f;
      });
      EXPECT_TRUE(onAMarker) << place.x << ", " << place.y << " is not one of the first eleven markers";
    }
    EXPECT_EQ(10u, distinct.size()) << "two bolts of one volley on one marker";
    // The last burst starts at about 0.73 s and leaves at about 2.73 s; 1.2 + 2.1 = 3.3 s is past
    // that. The pool has to be empty before the next round counts again.
    field_.Advance(2.1);
    EXPECT_TRUE(Pooled<BurstLook>().empty()) << "the bursts go back after 2 s";
  }
}

struct ShortSetCase {
  const char* name;
  // Includes the last marker, which is never used.
  int markers;
  bool ally;  // the ally's volley of 7 bolts, else the hero's of 10
  // The smaller of markers - 1 and the volley's size, and never below zero: five markers give the
  // hero 4 bolts, eight give the ally 7.
  int bolts;  // launched
};

void PrintTo(const ShortSetCase& c, std::ostream* os) { *os << c.name; }

class ShortMarkerSetTest : public MageSkillEffectsTest, public ::testing::WithParamInterface<ShortSetCase> {};

TEST_P(ShortMarkerSetTest, AVolleyWithTooFewMarkersLaunchesOneBoltPerUsableMarker) {
  const ShortSetCase& c = GetParam();
  MageSkill2Control* volley = Volley({0.0f, -5.0f}, MarkerRows(c.markers));
  volley->SetMainHero(Mage());
  field_.Step();
  if (c.ally) {
    // The skill comes from a second hero with the same numbers; the caster set above stays the
    // source of the base damage.
    volley->UsedSkill((*Mage()->skillList)[1]);
  } else {
    volley->EndUsedSkill();
  }
  EXPECT_EQ(c.bolts, static_cast<int>(Pooled<BoltLook>().size()));
  field_.Advance(1.2);
  const std::vector<Vector2> places = BurstPlaces();
  EXPECT_EQ(static_cast<size_t>(c.bolts), places.size());
  std::set<std::pair<float, float>> distinct;
  for (const Vector2& place : places) distinct.insert({place.x, place.y});
  EXPECT_EQ(places.size(), distinct.size()) << "a marker was used twice";
}

// Eleven markers for the hero and eight for the ally are exact fits, with one usable marker per
// bolt. With one marker or none the usable count must come out as zero, so that no bolt is
// launched.
INSTANTIATE_TEST_SUITE_P(Sets, ShortMarkerSetTest,
                         ::testing::Values(ShortSetCase{"HeroWithFiveMarkers", 5, false, 4},
                                           ShortSetCase{"HeroWithElevenMarkers", 11, false, 10},
                                           ShortSetCase{"AllyWithThreeMarkers", 3, true, 2},
                                           ShortSetCase{"AllyWithEightMarkers", 8, true, 7},
                                           ShortSetCase{"HeroWithOneMarker", 1, false, 0},
                                           ShortSetCase{"HeroWithNoMarker", 0, false, 0}),
                         [](const ::testing::TestParamInfo<ShortSetCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MageSkillEffectsTest, ABoltSevenAndAHalfUnitsAwayLandsAfterHalfASecondAndBurstsThere) {
  // Two markers: the first is the only landing place.
  MageSkill2Control* volley = Volley({0.0f, -5.0f}, {{0.0f, 2.5f}, {4.0f, 8.0f}});
  volley->SetMainHero(Mage(1.0f));
  // With a burst range of 1, the enemy 0.5 units from the landing place is struck and the one 2
  // units away is spared.
  Enemy* there = field_.SpawnSeen({0.5f, 2.5f});
  Enemy* beside = field_.SpawnSeen({2.0f, 2.5f});
  const int sounds = Played(MageSkill2Control::kBurstSound);
  volley->EndUsedSkill();
  // The pointer stays usable for the checks in flight. After landing the bolt is back in the pool
  // and is looked for there instead.
  std::vector<GameObject*> bolts = Pooled<BoltLook>();
  ASSERT_EQ(1u, bolts.size());
  EXPECT_EQ((Vector2{0.0f, -5.0f}), bolts[0]->transform()->position()) << "from the charge look";
  EXPECT_NEAR(0.0f, bolts[0]->transform()->rotation(), 1e-3f) << "turned to fly straight up";

  // From (0, -5) to (0, 2.5) is 7.5 units, flown in 0.5 s. The two advances stop at 0.45 s and
  // 0.55 s, just before and just after the landing.
  field_.Advance(0.45);
  EXPECT_FLOAT_EQ(kFull, there->blood);
  EXPECT_TRUE(BurstPlaces().empty());
  EXPECT_LT(bolts[0]->transform()->localScale().x, 1.0f) << "the bolt shrinks on its way";
  field_.Advance(0.1);
  EXPECT_FLOAT_EQ(kFull - 150.0f, there->blood) << "150 % of the caster's damage";
  EXPECT_FLOAT_EQ(kFull, beside->blood) << "outside the burst's one unit";
  EXPECT_EQ(sounds + 1, Played(MageSkill2Control::kBurstSound));
  const std::vector<Vector2> places = BurstPlaces();
  ASSERT_EQ(1u, places.size());
  EXPECT_EQ((Vector2{0.0f, 2.5f}), places[0]);
  EXPECT_TRUE(Pooled<BoltLook>().empty());
}

TEST_F(MageSkillEffectsTest, WithoutItsOwnMarkerSetTheVolleyLandsOnTheScenesMarkers) {
  // Only this test's set answers to the name.
  while (GameObject* other = GameObject::Find(MageSkill2Control::kMarkersName)) other->SetActive(false);
  // Built after the loop above, which would otherwise hide this set as well. The loop ends because
  // a hidden object is no longer found by name.
  MageSkill2Control* volley = Volley({0.0f, -5.0f}, {{-1.0f, 3.0f}, {1.0f, 3.0f}, {3.0f, 3.0f}}, false);
  ASSERT_FALSE(volley->listRandomPos);
  volley->SetMainHero(Mage());
  volley->EndUsedSkill();
  field_.Advance(1.0);
  std::vector<Vector2> places = BurstPlaces();
  // Markers are picked at random and the pool has its own order, so the places are sorted by x.
  // The marker at (3, 3) is the last one and stays free.
  std::sort(places.begin(), places.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
  EXPECT_EQ((std::vector<Vector2>{{-1.0f, 3.0f}, {1.0f, 3.0f}}), places);
}

TEST_F(MageSkillEffectsTest, TheAllysVolleyPlaysItsSoundAndStrikesWithTheSkillItIsGiven) {
  MageSkill2Control* volley = Volley({0.0f, -5.0f}, {{0.0f, 2.5f}, {4.0f, 8.0f}});
  volley->_soundEffect = "AllyVolley";
  auto hero = Mage(1.0f);
  volley->SetMainHero(hero);
  // A copy, so the hero's own skill 2 keeps its 150 %. A loss of 300 then shows that the given
  // skill was used and not the hero's.
  auto skill = std::make_shared<data::SkillModel>(*(*hero->skillList)[1]);
  skill->damagePercentIncrease = 300.0f;
  Enemy* there = field_.SpawnSeen({0.0f, 2.5f});
  volley->UsedSkill(skill);
  EXPECT_EQ(1, Played("AllyVolley"));
  field_.Advance(0.6);
  EXPECT_FLOAT_EQ(kFull - 300.0f, there->blood);

  // The hero's own volley plays no volley sound.
  volley->EndUsedSkill();
  EXPECT_EQ(1, Played("AllyVolley"));
}

// Markers, charge look and prefabs are all in place, so the missing caster is the only reason left
// for launching nothing.
TEST_F(MageSkillEffectsTest, AVolleyWithoutACasterLaunchesNothing) {
  MageSkill2Control* volley = Volley({0.0f, -5.0f}, MarkerRows(12));
  volley->EndUsedSkill();
  EXPECT_TRUE(Pooled<BoltLook>().empty());
}

// ---- Snow storm.

/// The storm component with its look hidden.
MageSkill3Control* Storm() {
  // The look is hidden and separate from the storm's own object, so the component keeps running
  // while the look is off.
  GameObject* object = GameObject::Create("SnowStorm");
  auto* storm = object->AddComponent<MageSkill3Control>();
  GameObject* look = GameObject::Create("Storm", object->transform());
  look->SetActive(false);
  storm->iceParticle = look;
  storm->stormAudio = "StormSound";
  return storm;
}

TEST_F(MageSkillEffectsTest, TheStormStrikesEverySecondFiveTimesWithTheThirdSkillAndEndsAtFive) {
  Enemy* middle = field_.SpawnSeen({2.0f, 3.0f});
  // Placed past the storm's reach by its own radius and half a unit more, so not even its edge is
  // touched.
  Enemy* far = field_.SpawnSeen({0.0f, 8.0f + EnemyField::kRadius + 0.5f});
  MageSkill3Control* storm = Storm();
  // The hero's storm: no skill given, so it starts at once with the hero's third skill (120 %).
  storm->SetMainHero(Mage(), nullptr);
  EXPECT_EQ(1, Played("StormSound"));
  EXPECT_TRUE(storm->iceParticle->activeSelf());
  const float strike = 120.0f;
  EXPECT_FLOAT_EQ(kFull - strike, middle->blood) << "the first strike comes at once";
  for (int second = 1; second <= 4; ++second) {
    SCOPED_TRACE(second);
    // The checks fall at 0.95, 1.05, 1.95, 2.05 s and so on, 0.05 s on either side of a strike.
    // After second 1 two strikes have landed, and 1000 - 240 = 760 remain.
    field_.Advance(second == 1 ? 0.95 : 0.9);  // just before the strike
    EXPECT_FLOAT_EQ(kFull - strike * static_cast<float>(second), middle->blood);
    field_.Advance(0.1);  // just after it
    EXPECT_FLOAT_EQ(kFull - strike * static_cast<float>(second + 1), middle->blood);
  }
  field_.Advance(0.9);  // 4.95 s
  EXPECT_TRUE(storm->iceParticle->activeSelf());
  // Now at 5.05 s. The strikes came at 0, 1, 2, 3 and 4 s; the fifth second only ends the storm
  // and takes no blood.
  field_.Advance(0.1);
  EXPECT_FALSE(storm->iceParticle->activeSelf());
  EXPECT_FLOAT_EQ(kFull - 5.0f * strike, middle->blood) << "five strikes";
  EXPECT_FLOAT_EQ(kFull, far->blood) << "beyond 8 units of the middle";
}

TEST_F(MageSkillEffectsTest, TheAllysStormWaitsForItsStartAndStrikesWithTheSkillItWasGiven) {
  Enemy* middle = field_.SpawnSeen({-1.0f, -1.0f});
  MageSkill3Control* storm = Storm();
  auto skill = std::make_shared<data::SkillModel>();
  skill->level = 1;
  skill->damagePercentIncrease = 50.0f;
  // A given skill turns the automatic start off: the storm keeps the skill and waits for
  // StartUsedSkill.
  storm->SetMainHero(Mage(), skill);
  field_.Step();
  EXPECT_FALSE(storm->iceParticle->activeSelf());
  EXPECT_FLOAT_EQ(kFull, middle->blood);
  storm->StartUsedSkill();
  EXPECT_FLOAT_EQ(kFull - 50.0f, middle->blood);

  // A second storm while the first runs strikes on its own.
  field_.Advance(0.5);
  // Each start keeps its own beat: the first storm strikes at 0 and 1 s, the second at 0.5 and 1.5
  // s. If the new one replaced the old, the blood would still be 900 at 1.1 s.
  storm->StartUsedSkill();
  EXPECT_FLOAT_EQ(kFull - 100.0f, middle->blood);
  field_.Advance(0.6);  // 1.1 s: the first storm's second strike
  EXPECT_FLOAT_EQ(kFull - 150.0f, middle->blood);
  field_.Advance(0.5);  // 1.6 s: the second storm's
  EXPECT_FLOAT_EQ(kFull - 200.0f, middle->blood);
}

TEST_F(MageSkillEffectsTest, AStormWithNoSkillAndNoThirdSkillDoesNotStrike) {
  Enemy* middle = field_.SpawnSeen({-1.0f, -1.0f});
  MageSkill3Control* storm = Storm();
  auto hero = Mage();
  // Leaves skills 1 and 2 only, so with no skill given there is nothing to fall back on. Two
  // seconds would have covered several strikes of a running storm.
  hero->skillList->resize(2);
  storm->SetMainHero(hero, nullptr);
  field_.Advance(2.0);
  EXPECT_FLOAT_EQ(kFull, middle->blood);
  EXPECT_FALSE(storm->iceParticle->activeSelf());
}

}  // namespace
}  // namespace game::heroes
