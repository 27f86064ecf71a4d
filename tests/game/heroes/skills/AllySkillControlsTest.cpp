// The allies' aimed skills on the real battle field: the giant guardian's beam (its drawing, its aim by
// touch or at a target, its four passes where it is drawn) and the Ent's area (its levelled circle, its
// drag and its burst half a second after the release).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Camera.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/skills/AllySkillControls.h"
#include "game/services/SoundManager.h"
#include "support/GameReset.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using enemies::testing::EnemyField;
using engine::Vector2;

/// The ally's damage, and the share of it one hit of its skill deals.
constexpr float kAllyDamage = 100.0f;
constexpr float kSkillPercent = 10.0f;
constexpr float kPassDamage = kAllyDamage * kSkillPercent / 100.0f;
/// Length of the beam, from its origin.
constexpr float kBeamLength = 10.0f;
constexpr const char* kLaserSound = "AllyLaser";
constexpr const char* kBurstSound = "EntBlast";

/// An ally of damage `kAllyDamage` whose one skill deals `kSkillPercent` % of it, reaching `range`
/// plus `rangeGrowth` per level above the first, at `level`.
std::shared_ptr<data::CharacterModel> SkillAlly(float range = 0.0f, float rangeGrowth = 0.0f, int level = 1) {
  auto hero = std::make_shared<data::CharacterModel>();
  hero->charID = 21;
  hero->index = 9999;  // no player row: no items
  hero->isSupport = true;
  hero->level = 1;
  hero->evolutionLevel = 1;
  auto tier = std::make_shared<data::EvolutionLevel>();
  tier->evolutionID = 1;
  tier->damage = kAllyDamage;
  hero->evolutionList->push_back(tier);
  auto skill = std::make_shared<data::SkillModel>();
  skill->skillID = 1;
  skill->level = level;
  skill->damagePercentIncrease = kSkillPercent;
  skill->atkRange = range;
  skill->lvUpAtkRange = rangeGrowth;
  hero->skillList->push_back(skill);
  return hero;
}

std::shared_ptr<data::SkillModel> FirstSkill(const std::shared_ptr<data::CharacterModel>& hero) {
  return (*hero->skillList)[0];
}

engine::GameObject* Child(engine::GameObject* parent, const char* name, Vector2 at = {}) {
  engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
  child->transform()->SetLocalPosition(at);
  return child;
}

/// The battle field with its castle ready and the main hero's own shots held, so the enemies lose only
/// what the skills deal; touches by world point.
class ControlField {
 protected:
  ControlField() {
    field_.ReadyCastle();
    for (MainHeroIngameController* hero : engine::FindObjectsOfType<MainHeroIngameController>())
      hero->enabled = false;
  }

  static Vector2 Pixel(Vector2 world) { return engine::Camera::main()->WorldToScreenPoint(world); }
  void Press(Vector2 world) {
    const Vector2 p = Pixel(world);
    field_.host().PointerDown(p.x, p.y);
    field_.Step();
  }
  void Drag(Vector2 world) {
    const Vector2 p = Pixel(world);
    field_.host().PointerMove(p.x, p.y);
    field_.Step();
  }
  void Release(Vector2 world) {
    const Vector2 p = Pixel(world);
    field_.host().PointerUp(p.x, p.y);
    field_.Step();
  }

  static float Lost(const Enemy* enemy) { return 1000.0f - enemy->blood; }
  static int Played(const char* sound) {
    const std::vector<std::string> clips = engine::audio::AudioManager::Null()->PlayedClips();
    return static_cast<int>(std::count(clips.begin(), clips.end(), sound));
  }

  stonewatch::test::GameReset reset_;
  EnemyField field_;
};

// ---- The beam.

/// A beam as the guardian's scene holds one: the control with its aiming line, the laser with the
/// drawn beam's ends and the capsule it strikes with along it, and the looks on the ends.
class BeamFixture : public ControlField {
 protected:
  BeamFixture() {
    engine::GameObject* root = engine::GameObject::Create("AllyBeam");
    beam_ = root->AddComponent<AlliesSkillLineControl>();
    beam_->lineSkill = Child(root, "Line");
    engine::GameObject* laser = Child(root, "Laser");
    beam_->skillLazer = laser;
    beam_->lazerBeam = laser->AddComponent<engine::LineRenderer>();
    beam_->startPos = Child(laser, "Start");
    beam_->endPos = Child(laser, "End", {0.0f, kBeamLength});
    beam_->beamStart = Child(root, "BeamStart");
    beam_->beamEnd = Child(root, "BeamEnd");
    auto* capsule = Child(laser, "Hit")->AddComponent<engine::CapsuleCollider2D>();
    capsule->size = {1.0f, kBeamLength};
    capsule->offset = {0.0f, kBeamLength * 0.5f};
    beam_->_capsuleCollider = capsule;
    beam_->_soundEffect = kLaserSound;
    laser->SetActive(false);
    MoveTo({0.0f, -4.0f});
  }

  void MoveTo(Vector2 origin) { beam_->transform()->SetPosition(origin); }
  Vector2 Origin() const { return beam_->lineSkill->transform()->position(); }
  void Arm() { beam_->SetSkillData(hero_, FirstSkill(hero_)); }
  bool LaserShown() const { return beam_->skillLazer->activeSelf(); }

  AlliesSkillLineControl* beam_ = nullptr;
  std::shared_ptr<data::CharacterModel> hero_ = SkillAlly();
};

class AlliesSkillLineControlTest : public ::testing::Test, protected BeamFixture {};

TEST_F(AlliesSkillLineControlTest, ArmingHidesTheLaserAndFillsTheBundleFromTheSkill) {
  beam_->skillLazer->SetActive(true);
  Arm();
  EXPECT_TRUE(beam_->isUsedSkill);
  EXPECT_FALSE(LaserShown());
  EXPECT_FLOAT_EQ(kPassDamage, beam_->_skillDataModel.damage);
  EXPECT_FLOAT_EQ(100.0f, beam_->_skillDataModel.percentEffect);

  // With no skill there is nothing to arm.
  AlliesSkillLineControl* other = engine::GameObject::Create("Other")->AddComponent<AlliesSkillLineControl>();
  other->SetSkillData(hero_, nullptr);
  EXPECT_FALSE(other->isUsedSkill);
}

TEST_F(AlliesSkillLineControlTest, WhileIdleTheBeamIsDrawnBetweenItsEndsWithAScrollingTexture) {
  struct Case {
    float lengthScale;
    float repeats;
  };
  for (const Case c : {Case{3.0f, kBeamLength / 3.0f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(::testing::Message() << "texture length " << c.lengthScale);
    beam_->textureLengthScale = c.lengthScale;
    beam_->lazerBeam->textureOffset = {0.0f, 0.0f};
    field_.Step(4);
    const engine::LineRenderer& line = *beam_->lazerBeam;
    ASSERT_EQ(2, line.positionCount());
    EXPECT_EQ(beam_->startPos->transform()->position(), line.GetPosition(0));
    EXPECT_EQ(beam_->endPos->transform()->position(), line.GetPosition(1));
    EXPECT_EQ(beam_->startPos->transform()->position(), beam_->beamStart->transform()->position());
    EXPECT_EQ(beam_->endPos->transform()->position(), beam_->beamEnd->transform()->position());
    EXPECT_FLOAT_EQ(c.repeats, line.textureScale.x);
    EXPECT_FLOAT_EQ(1.0f, line.textureScale.y);
    EXPECT_NEAR(-4.0f * static_cast<float>(field_.host().step()) * 8.0f, line.textureOffset.x, 1e-4f);
  }
}

TEST_F(AlliesSkillLineControlTest, TheBeamStrikesWhereItIsDrawnTurnedTowardItsTarget) {
  // Up and to the right of the origin, where the turned beam runs; and straight above it, where an
  // unturned capsule would lie.
  Enemy* aimedAt = field_.SpawnSeen(Origin() + Vector2{3.0f, 3.0f});
  Enemy* above = field_.SpawnSeen(Origin() + Vector2{0.0f, 5.0f});
  Arm();
  beam_->UsedAOESkill(aimedAt->transform()->position());
  EXPECT_NEAR(-45.0f, beam_->skillLazer->transform()->rotation(), 1e-3f);
  EXPECT_NEAR(-45.0f, beam_->lineSkill->transform()->rotation(), 1e-3f);
  EXPECT_TRUE(LaserShown());
  EXPECT_FLOAT_EQ(kPassDamage, Lost(aimedAt));
  EXPECT_FLOAT_EQ(0.0f, Lost(above));
}

struct ReachCase {
  const char* name;
  float below;  // how far the target stands below the origin
  bool fires;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class BeamReachTest : public ::testing::TestWithParam<ReachCase>, protected BeamFixture {};

TEST_P(BeamReachTest, AnAutomaticBeamFiresAtATargetUpToFourUnitsBelowItsOrigin) {
  const ReachCase& c = GetParam();
  MoveTo({0.0f, 3.0f});
  Enemy* target = field_.SpawnSeen(Origin() - Vector2{0.0f, c.below});
  Arm();
  beam_->UsedAOESkill(target->transform()->position());
  EXPECT_FALSE(beam_->isUsedSkill);
  EXPECT_NEAR(-180.0f, beam_->skillLazer->transform()->rotation(), 1e-3f) << "turned toward it either way";
  field_.Advance(0.2);
  EXPECT_EQ(c.fires, LaserShown());
  EXPECT_FLOAT_EQ(c.fires ? kPassDamage : 0.0f, Lost(target));
}

INSTANTIATE_TEST_SUITE_P(Targets, BeamReachTest,
                         ::testing::Values(ReachCase{"ThreeBelow", 3.0f, true},
                                           ReachCase{"FourBelow", 4.0f, true},
                                           ReachCase{"FiveBelow", 5.0f, false}),
                         [](const ::testing::TestParamInfo<ReachCase>& info) {
                           return std::string(info.param.name);
                         });

struct ReleaseCase {
  const char* name;
  Vector2 release;  // from the origin
  bool fires;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class BeamReleaseTest : public ::testing::TestWithParam<ReleaseCase>, protected BeamFixture {};

TEST_P(BeamReleaseTest, TheBeamFollowsTheHeldTouchAndFiresOnReleaseUnlessLetGoBelowItsOrigin) {
  const ReleaseCase& c = GetParam();
  MoveTo({0.0f, -2.0f});
  Enemy* there = field_.SpawnSeen(Origin() + c.release);
  Arm();
  Press(Origin() + Vector2{3.0f, 3.0f});
  EXPECT_NEAR(-45.0f, beam_->lineSkill->transform()->rotation(), 0.5f);
  EXPECT_NEAR(-45.0f, beam_->skillLazer->transform()->rotation(), 0.5f);
  Drag(Origin() + Vector2{-2.0f, 2.0f});
  EXPECT_NEAR(45.0f, beam_->lineSkill->transform()->rotation(), 0.5f);
  EXPECT_TRUE(beam_->isUsedSkill);
  EXPECT_FALSE(LaserShown()) << "nothing fires while held";

  Drag(Origin() + c.release);
  Release(Origin() + c.release);
  EXPECT_FALSE(beam_->isUsedSkill);
  EXPECT_EQ(c.fires, LaserShown());
  field_.Advance(0.2);
  EXPECT_FLOAT_EQ(c.fires ? kPassDamage : 0.0f, Lost(there));
}

INSTANTIATE_TEST_SUITE_P(Releases, BeamReleaseTest,
                         ::testing::Values(ReleaseCase{"Above", {2.0f, 3.0f}, true},
                                           ReleaseCase{"Level", {3.0f, 0.0f}, true},
                                           ReleaseCase{"Below", {2.0f, -3.0f}, false}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(AlliesSkillLineControlTest,
       FourPassesHalfASecondApartTheLastOnTheThirdsEnemiesThenHiddenAtTwoAndAHalf) {
  Enemy* leaves = field_.SpawnSeen({0.0f, 0.0f});
  Enemy* comes = field_.SpawnSeen({3.0f, 0.0f});
  Arm();
  beam_->UsedAOESkill({0.0f, 2.0f});
  EXPECT_EQ(1, Played(kLaserSound));
  struct Mark {
    double at;  // seconds since firing
    float leaves;
    float comes;
  };
  const Mark marks[] = {{0.25, 1, 0}, {0.75, 2, 0}, {1.25, 3, 0}, {1.75, 4, 0}, {2.25, 4, 0}};
  double now = 0.0;
  for (const Mark& m : marks) {
    field_.Advance(m.at - now);
    now = m.at;
    EXPECT_FLOAT_EQ(m.leaves * kPassDamage, Lost(leaves)) << "at " << m.at << " s";
    EXPECT_FLOAT_EQ(m.comes * kPassDamage, Lost(comes)) << "at " << m.at << " s";
    if (m.at == 1.25) {
      // After the third pass one walks out of the beam and the other into it.
      EnemyField::Place(leaves, {4.0f, 3.0f});
      EnemyField::Place(comes, {0.0f, 0.0f});
    }
  }
  EXPECT_TRUE(LaserShown());
  EXPECT_TRUE(beam_->gameObject()->activeSelf());
  field_.Advance(0.3);
  EXPECT_FALSE(LaserShown());
  EXPECT_FALSE(beam_->gameObject()->activeSelf());
  EXPECT_EQ(1, Played(kLaserSound));
}

TEST_F(AlliesSkillLineControlTest, WithSoundsOffTheLaserIsSilent) {
  services::SoundManager::GetInstance()->isPlaySound = false;
  Arm();
  beam_->UsedAOESkill({0.0f, 2.0f});
  EXPECT_TRUE(LaserShown());
  EXPECT_EQ(0, Played(kLaserSound));
}

// ---- The area.

/// An area as the Ent's scene holds one: the control with its radius circle and its burst look with
/// particles, hidden until the Ent shows it.
class AreaFixture : public ControlField {
 protected:
  AreaFixture() {
    engine::GameObject* root = engine::GameObject::Create("AllyArea");
    area_ = root->AddComponent<AllieshAOESkillControl>();
    area_->redCycle = Child(root, "Circle");
    engine::GameObject* burst = Child(root, "Burst");
    area_->aoeParticle = burst->AddComponent<engine::ParticleSystem>();
    area_->aoeSkill = burst;
    area_->_soundEffect = kBurstSound;
    burst->SetActive(false);
  }

  bool CircleShown() const { return area_->redCycle->activeSelf(); }
  bool BurstShown() const { return area_->aoeSkill->activeSelf(); }

  AllieshAOESkillControl* area_ = nullptr;
};

class AllieshAOESkillControlTest : public ::testing::Test, protected AreaFixture {};

struct RangeCase {
  const char* name;
  float range;
  float growth;
  int level;
  float radius;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class AllyAreaRangeTest : public ::testing::TestWithParam<RangeCase>, protected AreaFixture {};

TEST_P(AllyAreaRangeTest, TheCircleIsDrawnWithTheLevelledRangeTheBurstStrikesWith) {
  const RangeCase& c = GetParam();
  const auto hero = SkillAlly(c.range, c.growth, c.level);
  const Vector2 centre{-5.0f, 0.0f};
  const Vector2 toward{0.8f, 0.6f};
  Enemy* inside = field_.SpawnSeen(centre + toward * (c.radius - 0.2f));
  Enemy* outside = field_.SpawnSeen(centre + toward * (c.radius + EnemyField::kRadius + 0.2f));

  area_->SetSkillData(hero, FirstSkill(hero));
  EXPECT_TRUE(area_->isUsedSkill);
  EXPECT_FLOAT_EQ(c.radius, area_->_skillDataModel.atkRange);
  EXPECT_EQ((Vector2{c.radius, c.radius}), area_->redCycle->transform()->localScale());
  EXPECT_FLOAT_EQ(c.radius, area_->aoeParticle->shapeRadius);

  area_->UsedAOESkill(centre);
  field_.Advance(0.6);
  EXPECT_FLOAT_EQ(kPassDamage, Lost(inside));
  EXPECT_FLOAT_EQ(0.0f, Lost(outside));
}

INSTANTIATE_TEST_SUITE_P(Levels, AllyAreaRangeTest,
                         ::testing::Values(RangeCase{"FirstLevel", 2.0f, 0.5f, 1, 2.0f},
                                           RangeCase{"ThirdLevel", 2.0f, 0.5f, 3, 3.0f},
                                           RangeCase{"PastEightUncapped", 2.0f, 0.5f, 21, 12.0f}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(AllieshAOESkillControlTest, TheAreaFollowsTheHeldTouchAndBurstsWhereReleasedHalfASecondLater) {
  Enemy* target = field_.SpawnSeen({2.0f, 3.0f});
  const auto hero = SkillAlly(1.0f);
  area_->SetSkillData(hero, FirstSkill(hero));
  Press({1.0f, 2.0f});
  EXPECT_NEAR(1.0f, area_->transform()->position().x, 0.02f);
  EXPECT_NEAR(2.0f, area_->transform()->position().y, 0.02f);
  Drag({2.0f, 3.0f});
  const Vector2 released = area_->transform()->position();
  EXPECT_NEAR(2.0f, released.x, 0.02f);
  EXPECT_NEAR(3.0f, released.y, 0.02f);
  EXPECT_TRUE(CircleShown());
  EXPECT_FALSE(BurstShown());

  Release({2.0f, 3.0f});
  EXPECT_FALSE(area_->isUsedSkill);
  EXPECT_FALSE(CircleShown());
  EXPECT_TRUE(BurstShown());
  EXPECT_EQ(1, Played(kBurstSound));
  // Moved after the release: the burst stays where it was let go.
  area_->transform()->SetPosition({-4.0f, -3.0f});
  field_.Advance(0.4);
  EXPECT_FLOAT_EQ(0.0f, Lost(target)) << "not at the release";
  field_.Advance(0.2);
  EXPECT_FLOAT_EQ(kPassDamage, Lost(target));
  EXPECT_TRUE(area_->gameObject()->activeSelf());

  field_.Advance(0.5);
  EXPECT_FALSE(area_->gameObject()->activeSelf());
  EXPECT_TRUE(CircleShown()) << "ready for the next use";
  EXPECT_FALSE(BurstShown());
  EXPECT_FLOAT_EQ(kPassDamage, Lost(target)) << "one strike";
}

TEST_F(AllieshAOESkillControlTest, NotArmedTheAreaIgnoresTouches) {
  area_->transform()->SetPosition({0.0f, 0.0f});
  Press({2.0f, 2.0f});
  Release({2.0f, 2.0f});
  EXPECT_EQ((Vector2{0.0f, 0.0f}), area_->transform()->position());
  EXPECT_TRUE(CircleShown());
  EXPECT_FALSE(BurstShown());
}

}  // namespace
}  // namespace game::heroes
