// The three area-skill allies: the Ent with its rocks and area blast, the giant guardian with its chain
// lightning and beam, the fire support with its fireballs and volley: their attack guards, their fire
// steps and their skill actions by tap and by themselves.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AllyTestSupport.h"
#include "engine/anim/LightningBoltLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/GamePlayController.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/heroes/allies/AreaSkillAllies.h"
#include "game/heroes/skills/AllyProjectiles.h"
#include "game/heroes/skills/AllySkillControls.h"
#include "game/heroes/skills/GiantGuardianLighting.h"
#include "game/heroes/skills/MageSkillEffects.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using engine::GameObject;
using engine::Vector2;
using testing::AllyRecord;
using testing::kAllyAt;
using testing::kMuzzleOffset;

// Template names under which the fixture registers its three projectiles. The fixture's
// constructor and destructor and `Ally` must use the same names, since a prefab field holds a name
// and not an object.
constexpr const char* kRock = "TestAreaAllyRock";
constexpr const char* kFireBall = "TestAreaAllyFireBall";
constexpr const char* kLightning = "TestAreaAllyLightning";
/// The skill deals this share of the ally's damage (100) over this radius.
constexpr float kSkillPercent = 50.0f;
constexpr float kSkillRange = 2.0f;
// Equal to the cool-down handed to `AllyRecord`. The skill tests add it to the moment of the cast,
// so changing it moves their checks along with the record.
constexpr float kCoolDown = 4.0f;

enum class Kind { Ent, Guardian, FireSupport };

// Supplies the readable part of the parameterised test names, so each result has to be unique and
// made of characters gtest accepts in a name.
const char* Name(Kind kind) {
  switch (kind) {
    case Kind::Ent:
      return "Ent";
    case Kind::Guardian:
      return "Guardian";
    case Kind::FireSupport:
      return "FireSupport";
  }
  // Reached just for a value outside the enumerators. It gives the function a result on every
  // path.
  return "?";
}

// `at` is relative to the parent, so the child moves and turns with it. Left out, it puts the
// child on the parent's own origin.
GameObject* Child(GameObject* parent, const char* name, Vector2 at = {}) {
  GameObject* child = GameObject::Create(name, parent->transform());
  child->transform()->SetLocalPosition(at);
  return child;
}

/// The ally field with the three kinds' projectiles and skill controls as their scenes hold them.
class AreaAllyField : public testing::AllyField {
 protected:
  // The base constructor has already run here, so the host, the pool and the camera exist. The
  // builders registered below fill in the root object they are given, one projectile kind per
  // name.
  AreaAllyField() {
    engine::Templates::Register(kRock, [](GameObject& root) { BuildShot<EntRockByDirection>(root); });
    engine::Templates::Register(kFireBall,
                                [](GameObject& root) { BuildShot<FireMageBallByDirection>(root); });
    // The bolt carries its two end points as children. The guardian test reads their positions to
    // see where the bolt was drawn from and to.
    engine::Templates::Register(kLightning, [](GameObject& root) {
      auto* line = root.AddComponent<engine::LightningBoltLine>();
      line->startObject = GameObject::Create("BoltStart", root.transform());
      line->endObject = GameObject::Create("BoltEnd", root.transform());
      root.AddComponent<GiantGuardianLighting>();
    });
    // The field's enemy layer, which the skills' queries look on.
    if (engine::LayerMask::NameToLayer("Enemy") < 0)
      engine::LayerMask::Register("Enemy", enemies::EnemyTemplates::kEnemyLayer);
    // The strikes show their damage as floating texts.
    battle::BattleTemplates::Register();
    GameObject::Create(battle::GamePlayController::kDamageTextPool)->AddComponent<engine::SpawnPool>();
  }
  ~AreaAllyField() override {
    // Takes back the three names registered by this class. The base destructor runs afterwards and
    // removes its own two bullet templates.
    for (const char* name : {kRock, kFireBall, kLightning}) engine::Templates::Unregister(name);
  }

  // `P` must offer `_rigid`, `_collider` and `_image`. They are wired by hand to components and a
  // child of the same root, so each shot built this way refers to its own parts.
  template <class P>
  static void BuildShot(GameObject& root) {
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    circle->radius = 0.15f;
    auto* shot = root.AddComponent<P>();
    shot->_rigid = root.AddComponent<engine::Rigidbody2D>();
    shot->_collider = circle;
    shot->_image = GameObject::Create("Image", root.transform());
    GameObject::Create("Projectile", root.transform());
  }

  /// An ally record whose skill (cool-down 4 s) deals `kSkillPercent` % over `kSkillRange`.
  static std::shared_ptr<data::CharacterModel> Record() {
    // The cool-down is not negative, so `AllyRecord` adds exactly one skill and `front()` below is
    // valid. The evolution the skill needs defaults to 1, which the ally's evolution of 1 meets.
    // With damage 100 and a share of 50 %, a skill hit is expected to cost 50.
    auto record = AllyRecord(1.0f, 1, kCoolDown);
    data::SkillModel& skill = *record->skillList->front();
    skill.damagePercentIncrease = kSkillPercent;
    skill.atkRange = kSkillRange;
    return record;
  }

  /// An ally of `kind` with its projectile and its skill control, set up in a battle in Play.
  SupportHeroInGameController* Ally(Kind kind) {
    // The battle controller has to exist before its text template can be set, and `StartBattle`
    // advances the host by one step to start it.
    StartBattle()->damageTextTemplate = battle::BattleTemplates::kTextDamage;
    // Taken after that step. Nothing from here to `SetAlliesHero` advances the host, so this is
    // also the time of the set-up from which `RunUntil` counts.
    setUpAt_ = engine::Time::time();
    SupportHeroInGameController* ally = nullptr;
    switch (kind) {
      case Kind::Ent: {
        auto* ent = MakeAlly<EntHeroController>();
        // Replaces the recording bullet that `MakeAlly` put in. `Bullets` finds no such shot,
        // which is why the tests here look at `Shots`.
        ent->bulletPrefab = kRock;
        GameObject* object = GameObject::Create("EntArea");
        area_ = object->AddComponent<AllieshAOESkillControl>();
        area_->redCycle = Child(object, "Circle");
        area_->aoeSkill = Child(object, "Burst");
        // Hidden at the start, so a test that later finds the burst active knows that a cast
        // switched it on.
        area_->aoeSkill->SetActive(false);
        ent->aoeSkillcontrol = area_;
        ally = ent;
        break;
      }
      case Kind::Guardian: {
        auto* guardian = MakeAlly<GiantGuardianController>();
        guardian->bulletPrefab = kLightning;
        GameObject* object = GameObject::Create("GuardianBeam");
        // The beam is a separate root object and does not follow the ally. Placing it on the
        // ally's spot makes the angle from beam to target the same as from ally to target.
        object->transform()->SetPosition(kAllyAt);
        beam_ = object->AddComponent<AlliesSkillLineControl>();
        beam_->lineSkill = Child(object, "Line");
        GameObject* laser = Child(object, "Laser");
        beam_->skillLazer = laser;
        beam_->startPos = Child(laser, "Start");
        beam_->endPos = Child(laser, "End", {0.0f, 12.0f});
        auto* capsule = Child(laser, "Hit")->AddComponent<engine::CapsuleCollider2D>();
        // With this offset the capsule spans y from 0 to 12 and x from -0.5 to 0.5 in the laser's
        // own space, just the stretch from `Start` to `End`. It turns with the laser because it
        // hangs below it.
        capsule->size = {1.0f, 12.0f};
        capsule->offset = {0.0f, 6.0f};
        beam_->_capsuleCollider = capsule;
        // Laser and beam object are switched off separately, so an active beam object alone does
        // not yet mean a shown laser.
        laser->SetActive(false);
        object->SetActive(false);
        guardian->skillLineControl = beam_;
        ally = guardian;
        break;
      }
      case Kind::FireSupport: {
        auto* fire = MakeAlly<FireSupportHeroController>();
        fire->bulletPrefab = kFireBall;
        GameObject* object = GameObject::Create("FireVolley");
        volley_ = object->AddComponent<MageSkill2Control>();
        volley_->chargeObj = Child(object, "Charge");
        volley_->bulletPrefab = kFireBall;
        volley_->exploxePRefab = kFireBall;
        GameObject* markers = Child(object, "Markers");
        // Eight markers in a row at x = -3, -2, ... 4, each at y = 4 above the volley object.
        for (int i = 0; i < 8; ++i) Child(markers, "Marker", {-3.0f + static_cast<float>(i), 4.0f});
        volley_->listRandomPos = markers;
        fire->skill2Controll = volley_;
        ally = fire;
        break;
      }
    }
    // Comes last because the set-up already works on the wired parts: the Ent's, for one, switches
    // off the area object. Every kind above assigns `ally`, so it is not null here.
    ally->SetAlliesHero(Record(), true);
    return ally;
  }

  /// An enemy of 1000 hit points on the field's enemy layer, its drawn body above its feet.
  static Enemy* Target(Vector2 at) {
    GameObject* object = GameObject::Create("Enemy");
    // On its layer before its collider joins the field, so the skills' queries find it.
    object->layer = engine::LayerMask::NameToLayer("Enemy");
    object->tag = "Enemy";
    object->transform()->SetPosition(at);
    auto* collider = object->AddComponent<engine::CircleCollider2D>();
    collider->radius = 0.3f;
    auto* enemy = object->AddComponent<Enemy>();
    enemy->_collider = collider;
    // The body is drawn 0.75 above the feet, which lets a test tell a shot aimed at the feet from
    // one aimed at the body.
    GameObject* body = Child(object, "Body", kBodyOffset);
    enemy->_meshRenderer = body->AddComponent<engine::SpriteRenderer>();
    // Far more than the 100 of an attack or the 50 of a skill hit, so the enemy outlives them and
    // `Lost` can read the damage. `Lost` counts from this same 1000.
    enemy->blood = 1000.0f;
    enemy->startBlood = 1000.0f;
    return enemy;
  }

  /// An attack request once the ally's first shot interval has passed; the times below count from it.
  void Attack(SupportHeroInGameController* ally, Enemy* enemy) {
    // Call this before the first second after the set-up has passed, as the host is advanced by
    // the time that remains. `RunUntilAfterAttack` is meaningful just after this has stored
    // `attackAt_`.
    RunUntil(1.0);
    attackAt_ = engine::Time::time();
    ally->AttachNormal(enemy);
  }
  // Turns a point in time into the time still to go, so calls do not add up: 0.35 followed by 0.45
  // advances the host by 0.1 s the second time.
  void RunUntilAfterAttack(double seconds) { host_.Advance(attackAt_ + seconds - engine::Time::time()); }

  /// Runs until `seconds` after the set-up.
  void RunUntil(double seconds) { host_.Advance(setUpAt_ + seconds - engine::Time::time()); }

  /// The shots out of the pool now.
  std::vector<GameObject*> Shots() const {
    // Takes whatever object is spawned, without asking for a bullet component, so the lightning
    // counts too. Children lying unused in the pool are skipped. The order is that of the pool's
    // children, not of the firing.
    std::vector<GameObject*> out;
    for (engine::Transform* child : pool_->transform()->children())
      if (pool_->IsSpawned(child->gameObject())) out.push_back(child->gameObject());
    return out;
  }

  static float Lost(const Enemy* enemy) { return 1000.0f - enemy->blood; }

  float setUpAt_ = 0.0f;
  float attackAt_ = 0.0f;
  // `Ally` sets the one control that belongs to its kind and leaves the other two null. The
  // pointers do not own the objects.
  AllieshAOESkillControl* area_ = nullptr;
  AlliesSkillLineControl* beam_ = nullptr;
  MageSkill2Control* volley_ = nullptr;
};

class AreaSkillAlliesTest : public AreaAllyField {};

TEST_F(AreaSkillAlliesTest, TheEntsSetUpPutsItsAreaAway) {
  StartBattle();
  auto* ent = MakeAlly<EntHeroController>();
  GameObject* area = GameObject::Create("EntArea");
  ent->aoeSkillcontrol = area->AddComponent<AllieshAOESkillControl>();
  // `MakeAlly` leaves the icon hidden. It is switched on here so that the check below proves the
  // set-up hid it, and this is why the test builds its Ent without `Ally`.
  ent->iconSkill->SetActive(true);
  ent->SetAlliesHero(Record(), true);
  EXPECT_FALSE(area->activeSelf());
  EXPECT_FALSE(Shown(ent->iconSkill));
  EXPECT_FLOAT_EQ(testing::kAllyDamage, ent->GetHeroDataModel().damage) << "then the base set-up";
}

// ---- Normal attacks.

struct ThrowCase {
  // `scale` is the size the spawned shot must have. The guardian has no row because its lightning
  // does not fly; a test of its own covers it.
  const char* name;
  Kind kind;
  float scale;
};

void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class ThrowTest : public AreaAllyField, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowTest, TheShotFliesFromTheMuzzleToTheEnemysFeetWithTheAllysLiveBundle) {
  const ThrowCase& c = GetParam();
  SupportHeroInGameController* ally = Ally(c.kind);
  const Vector2 feet{1.0f, 4.0f};
  Enemy* enemy = Target(feet);
  Attack(ally, enemy);
  // The attack animation lasts 0.6 s and the shot leaves at two thirds, at 0.4 s. The looks at
  // 0.35 and 0.45 s enclose that moment with several 1/64 s steps to spare on both sides.
  RunUntilAfterAttack(0.35);
  EXPECT_TRUE(Shots().empty()) << "the shot leaves two thirds into the attack";
  RunUntilAfterAttack(0.45);
  const std::vector<GameObject*> shots = Shots();
  ASSERT_EQ(1u, shots.size());
  auto* shot = shots[0]->GetComponent<BulletPlayerNormal>();
  ASSERT_NE(nullptr, shot);
  // Aimed at the enemy's own position, not at the middle of its drawn body as the base aims.
  const Vector2 along = feet - (kAllyAt + kMuzzleOffset);
  // From the muzzle at (-2, -5) to the feet at (1, 4) the way is (3, 9), with length 9.49 and unit
  // x of 0.316. Aiming at the body would give (3, 9.75) and 0.294, so the x check can tell the two
  // apart.
  const float length = std::sqrt(along.x * along.x + along.y * along.y);
  EXPECT_NEAR(along.x / length * shot->velocity, shot->direction.x, 1e-3f);
  EXPECT_NEAR(along.y / length * shot->velocity, shot->direction.y, 1e-3f);
  // Compares addresses: the shot must point at the ally's own data, not at a copy, so later
  // changes to the ally reach it.
  EXPECT_EQ(&ally->GetHeroDataModel(), shot->_heroDataModel);
  EXPECT_EQ((Vector2{c.scale, c.scale}), shots[0]->transform()->localScale());
  const auto sounds = SoundsOf(testing::kShotSound);
  ASSERT_EQ(1u, sounds.size());
  EXPECT_FLOAT_EQ(0.2f, sounds[0].volume);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThrowTest,
                         ::testing::Values(ThrowCase{"EntRockTwiceAsLarge", Kind::Ent, 2.0f},
                                           ThrowCase{"FireSupportBall", Kind::FireSupport, 1.0f}),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(AreaSkillAlliesTest, TheGuardiansAttackIsAChainLightningFromItselfAtFullDamage) {
  SupportHeroInGameController* guardian = Ally(Kind::Guardian);
  Enemy* enemy = Target({1.0f, 4.0f});
  Attack(guardian, enemy);
  RunUntilAfterAttack(0.45);
  const std::vector<GameObject*> shots = Shots();
  ASSERT_EQ(1u, shots.size());
  auto* line = shots[0]->GetComponent<engine::LightningBoltLine>();
  // The muzzle stands one unit higher, at (-2, -5), so equality with `kAllyAt` rules it out as the
  // start.
  EXPECT_EQ(kAllyAt, line->startObject->transform()->position()) << "from the guardian, not its muzzle";
  EXPECT_EQ(enemy->transform()->position(), line->endObject->transform()->position());
  EXPECT_FLOAT_EQ(testing::kAllyDamage, Lost(enemy));
  EXPECT_EQ(1u, SoundsOf(testing::kShotSound).size());
  RunUntilAfterAttack(1.0);
  EXPECT_TRUE(Shots().empty()) << "no other enemy to jump to: the bolt is back";
}

enum class Unfit { Dead, Inactive, TiedUp };

const char* Name(Unfit unfit) {
  switch (unfit) {
    case Unfit::Dead:
      return "Dead";
    case Unfit::Inactive:
      return "Inactive";
    case Unfit::TiedUp:
      return "TiedUp";
  }
  return "?";
}

// `shoots` also stands for the target being taken over, and `logs` for the "enemy is Dead" line.
// The rows differ by kind: the Ent refuses a dead or inactive enemy silently, the fire support
// refuses it with the line, and the guardian attacks it anyway. Being tied up stops all three
// without that line.
struct GuardCase {
  Kind kind;
  Unfit unfit;
  bool shoots;
  bool logs;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << Name(c.kind) << Name(c.unfit); }

class GuardTest : public AreaAllyField, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardTest, AnAttackOnADeadOrSwitchedOffEnemyOrWhileTiedUpIsRefusedAsTheKindSays) {
  const GuardCase& c = GetParam();
  SupportHeroInGameController* ally = Ally(c.kind);
  Enemy* enemy = Target({1.0f, 4.0f});
  switch (c.unfit) {
    case Unfit::Dead:
      enemy->enemyStatus = Enemy::EnemyStatus::Die;
      break;
    case Unfit::Inactive:
      enemy->gameObject()->SetActive(false);
      break;
    case Unfit::TiedUp:
      // The 5 s reach beyond the last look at 1.45 s, so the ally is still tied up throughout the
      // test.
      ally->StunHero(5.0f);
      break;
  }
  RunUntil(1.0);
  ::testing::internal::CaptureStderr();
  // The capture encloses this call alone, so output from the set-up or from later frames cannot
  // decide the log check.
  ally->AttachNormal(enemy);
  const std::string log = ::testing::internal::GetCapturedStderr();
  // 0.45 s after the request, past the 0.4 s at which a granted attack lets its shot go.
  RunUntil(1.45);
  EXPECT_EQ(c.shoots, !Shots().empty());
  EXPECT_EQ(c.shoots, ally->targetEnemy == enemy) << "a refused attack leaves the target as it was";
  EXPECT_EQ(c.logs, log.find("enemy is Dead!! Enemy") != std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Kinds, GuardTest,
                         ::testing::Values(GuardCase{Kind::Ent, Unfit::Dead, false, false},
                                           GuardCase{Kind::Ent, Unfit::Inactive, false, false},
                                           GuardCase{Kind::Ent, Unfit::TiedUp, false, false},
                                           GuardCase{Kind::FireSupport, Unfit::Dead, false, true},
                                           GuardCase{Kind::FireSupport, Unfit::Inactive, false, true},
                                           GuardCase{Kind::FireSupport, Unfit::TiedUp, false, false},
                                           GuardCase{Kind::Guardian, Unfit::Dead, true, false},
                                           GuardCase{Kind::Guardian, Unfit::Inactive, true, false},
                                           GuardCase{Kind::Guardian, Unfit::TiedUp, false, false}),
                         [](const ::testing::TestParamInfo<GuardCase>& info) {
                           return std::string(Name(info.param.kind)) + Name(info.param.unfit);
                         });

// ---- Skills.

class TapTest : public AreaAllyField, public ::testing::WithParamInterface<Kind> {};

TEST_P(TapTest, ATapOnTheReadySkillStartsTheCoolDownAtOnceWhateverThePlayerDoesNext) {
  const Kind kind = GetParam();
  SupportHeroInGameController* ally = Ally(kind);  // no enemy on the field at all
  RunUntil(2.1);
  ASSERT_TRUE(ally->canUsedSkill);
  // Called directly instead of through `TapAt`, with no step in between, so the checks that follow
  // show what the tap does at once.
  ally->OnMouseDown();
  EXPECT_FALSE(ally->canUsedSkill);
  EXPECT_FALSE(Shown(ally->iconSkill));
  switch (kind) {
    case Kind::Ent:
      EXPECT_TRUE(area_->gameObject()->activeSelf());
      EXPECT_TRUE(area_->isUsedSkill) << "armed for the player to place";
      EXPECT_FLOAT_EQ(kSkillRange, area_->_skillDataModel.atkRange);
      // 100 * 50 / 100 = 50: the control receives the finished damage, not the percentage.
      EXPECT_FLOAT_EQ(testing::kAllyDamage * kSkillPercent / 100.0f, area_->_skillDataModel.damage);
      break;
    case Kind::Guardian:
      EXPECT_TRUE(beam_->gameObject()->activeSelf());
      EXPECT_TRUE(beam_->isUsedSkill) << "armed for the player to aim";
      EXPECT_FLOAT_EQ(testing::kAllyDamage * kSkillPercent / 100.0f, beam_->_skillDataModel.damage);
      break;
    case Kind::FireSupport:
      break;  // the volley needs no aim
  }
  // The armed blast is never placed: the next cool-down runs all the same.
  RunUntil(2.1 + kCoolDown - 0.1);
  // Tapped at 2.1 s with a cool-down of 4 s, the skill is due at 6.1 s. The looks at 6.0 and 6.2 s
  // enclose that moment.
  EXPECT_FALSE(ally->canUsedSkill);
  RunUntil(2.1 + kCoolDown + 0.1);
  EXPECT_TRUE(ally->canUsedSkill);
  EXPECT_TRUE(Shown(ally->iconSkill));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TapTest, ::testing::Values(Kind::Ent, Kind::Guardian, Kind::FireSupport),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           return std::string(Name(info.param));
                         });

TEST_F(AreaSkillAlliesTest, TheAutomaticEntBlastLandsWhereTheTargetStandsAtTheCheck) {
  SupportHeroInGameController* ent = Ally(Kind::Ent);
  Enemy* enemy = Target({1.0f, 2.0f});
  // Set directly and not through `AttachNormal`, so no rock is requested and the loss measured
  // below is the blast's own.
  ent->targetEnemy = enemy;
  RunUntil(6.0);
  enemy->transform()->SetPosition({2.0f, 3.0f});  // it walked on meanwhile
  RunUntil(7.05);
  EXPECT_FALSE(ent->canUsedSkill);
  EXPECT_TRUE(area_->gameObject()->activeSelf());
  EXPECT_FALSE(area_->isUsedSkill) << "cast, not waiting for a press";
  // The enemy moved at 6.0 s and the cast came after that, so the old spot (1, 2) here would mean
  // the position had been remembered too early.
  EXPECT_EQ((Vector2{2.0f, 3.0f}), area_->transform()->position());
  EXPECT_TRUE(area_->aoeSkill->activeSelf());
  // The burst already shows but has not struck yet; the 50 points are gone by 7.6 s.
  EXPECT_FLOAT_EQ(0.0f, Lost(enemy));
  RunUntil(7.6);
  EXPECT_FLOAT_EQ(testing::kAllyDamage * kSkillPercent / 100.0f, Lost(enemy));
  RunUntil(7.05 + kCoolDown + 0.1);
  EXPECT_TRUE(ent->canUsedSkill) << "the next cool-down started with the cast";
}

TEST_F(AreaSkillAlliesTest, TheAutomaticGuardianBeamIsCastTowardTheTarget) {
  SupportHeroInGameController* guardian = Ally(Kind::Guardian);
  Enemy* enemy = Target(kAllyAt + Vector2{3.0f, 3.0f});
  guardian->targetEnemy = enemy;
  RunUntil(7.05);
  EXPECT_FALSE(guardian->canUsedSkill);
  EXPECT_TRUE(beam_->gameObject()->activeSelf());
  EXPECT_FALSE(beam_->isUsedSkill);
  EXPECT_TRUE(beam_->skillLazer->activeSelf());
  // The laser points straight up when unturned. The target lies 3 to the right and 3 up, so it
  // must turn 45 degrees clockwise, which is -45.
  EXPECT_NEAR(-45.0f, beam_->skillLazer->transform()->rotation(), 1e-3f);
  // Unlike the Ent's blast, the beam has already struck by the time its cast is seen.
  EXPECT_FLOAT_EQ(testing::kAllyDamage * kSkillPercent / 100.0f, Lost(enemy));
  RunUntil(7.05 + kCoolDown + 0.1);
  EXPECT_TRUE(guardian->canUsedSkill);
}

TEST_F(AreaSkillAlliesTest, TheAutomaticVolleyWaitsForAUsableTarget) {
  SupportHeroInGameController* fire = Ally(Kind::FireSupport);
  RunUntil(9.0);
  // Without a target the skill is neither spent nor lost: it stays ready with its icon shown.
  EXPECT_TRUE(fire->canUsedSkill) << "no target: still waiting";
  EXPECT_TRUE(Shown(fire->iconSkill));
  fire->targetEnemy = Target({0.0f, 4.0f});
  RunUntil(10.05);
  EXPECT_FALSE(fire->canUsedSkill);
  EXPECT_FALSE(Shown(fire->iconSkill));
  // The cast fell between 9.0 and 10.05 s, so the 4 s cool-down is over by 14.05 s at the latest,
  // just before this look at 14.15 s.
  RunUntil(10.05 + kCoolDown + 0.1);
  EXPECT_TRUE(fire->canUsedSkill);
}

}  // namespace
}  // namespace game::heroes
