// The ice priest main hero: its shots after a muzzle flash and its silent passive turn, the frost
// blast of skill 1 (dragged, or exploding at once on a point), the volley and the storm it hands its
// record to, and its damage-per-second figure.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CharacterPassive.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/heroes/main/MainHeroIcePriest.h"
#include "game/heroes/main/MainHeroKindTestSupport.h"
#include "game/heroes/skills/MageSkillEffects.h"

namespace game::heroes {
namespace {

using data::CharacterPassive;
using enemies::Enemy;
using enemies::testing::EnemyField;
using engine::GameObject;
using engine::Vector2;
using testing::KindRecord;

// Pooled objects carry their template's name, so this constant is also what Pooled() searches for.
constexpr const char* kFlash = "TestPriestMuzzleFlash";
constexpr const char* kBlast = "TestPriestFrostBlast";
// The muzzle sits one unit higher, at (0, -6), where the shots and the undragged blast start.
constexpr Vector2 kPriestAt{0.0f, -7.0f};

// Gives the flash template something to hold; the tests count flashes by object name and not by
// this type.
class FlashLook : public engine::ComponentOf<FlashLook> {};

/// Registers the muzzle flash and the frost blast (with its circle and explosion look).
void RegisterPriestParts() {
  engine::Templates::Register(kFlash, [](GameObject& root) { root.AddComponent<FlashLook>(); });
  engine::Templates::Register(kBlast, [](GameObject& root) {
    auto* blast = root.AddComponent<MageSkill1Control>();
    // Shown while the blast waits for its target, while the explosion look below stays hidden
    // until the strike.
    blast->redCycle = GameObject::Create("RedCycle", root.transform());
    GameObject* look = GameObject::Create("Explosion", root.transform());
    blast->aoeParticle = look->AddComponent<engine::ParticleSystem>();
    // Hidden in the template, so a test can tell an armed blast from one that has exploded.
    look->SetActive(false);
    blast->aoeSkill = look;
  });
}

// Templates are registered globally, so each fixture that adds these two must take them out again
// or they would leak into later tests.
void UnregisterPriestParts() {
  engine::Templates::Unregister(kFlash);
  engine::Templates::Unregister(kBlast);
}

/// An ice priest as its template builds one, with its volley and its storm (their looks hidden).
MainHeroIcePriest* MakePriest() {
  auto* hero = testing::MakeKind<MainHeroIcePriest>(kPriestAt);
  hero->bulletStartParticle = kFlash;
  hero->skill1Prefabs = kBlast;
  GameObject* bolts = GameObject::Create("IceBolts", hero->transform());
  hero->skill2Controll = bolts->AddComponent<MageSkill2Control>();
  GameObject* storm = GameObject::Create("SnowStorm", hero->transform());
  auto* snow = storm->AddComponent<MageSkill3Control>();
  GameObject* look = GameObject::Create("Storm", storm->transform());
  // Hidden at first, so that its being active after skill 3 can only come from the storm's start.
  look->SetActive(false);
  snow->iceParticle = look;
  hero->skill3Controll = snow;
  return hero;
}

/// A priest record whose skill 1 reaches `blastRange`.
std::shared_ptr<data::CharacterModel> PriestRecord(float blastRange = 3.0f, float atkRate = 1.0f) {
  auto record = KindRecord(93, atkRate);
  (*record->skillList)[0]->atkRange = blastRange;
  // The range ends up in skill 1's bundle, where values above 8 are cut to 8.
  return record;
}

class MainHeroIcePriestTest : public testing::KindHostTest {
 protected:
  // The base fixture is built first, so its pool and host exist before the priest's own templates
  // are added.
  MainHeroIcePriestTest() { RegisterPriestParts(); }
  ~MainHeroIcePriestTest() override { UnregisterPriestParts(); }

  /// The objects of `templateName` out of the pool "Bullet".
  int Pooled(const std::string& templateName) const {
    int count = 0;
    // Despawned objects stay children of the pool, so each child is also asked whether it is out;
    // counting children alone would include old shots.
    for (engine::Transform* child : pool_->transform()->children())
      if (pool_->IsSpawned(child->gameObject()) && child->gameObject()->name == templateName) ++count;
    return count;
  }
};

TEST_F(MainHeroIcePriestTest, AShotLeavesAMomentAfterItsEventWithAMuzzleFlashFirst) {
  MainHeroIcePriest* hero = MakePriest();
  hero->SetMainHero(PriestRecord());
  hero->AttachNormal({0.0f, 1.0f});
  // Stands in for the attack animation's event, which no skeleton relay raises in this test.
  hero->SpinAttackEndEvent();
  host_.Step();  // one frame: under the shortest wait of 0.02 s
  EXPECT_EQ(0, Pooled(kFlash));
  EXPECT_TRUE(testing::PooledBullets().empty());
  host_.Advance(0.06);  // past the longest wait of 0.07 s
  EXPECT_EQ(1, Pooled(kFlash));
  const std::vector<testing::KindBullet*> shots = testing::PooledBullets();
  ASSERT_EQ(1u, shots.size());
  // The flash does not shift the shot: it still starts at the muzzle, one unit above the hero.
  EXPECT_EQ((kPriestAt + Vector2{0.0f, 1.0f}), shots[0]->aimedFrom);
}

struct TurnCase {
  const char* name;
  CharacterPassive::PasiveActiveType activation;
  int value;
  std::vector<int> shots;  // bullets of attacks 1, 2, 3 ...
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class PriestPassiveTurnTest : public MainHeroIcePriestTest, public ::testing::WithParamInterface<TurnCase> {};

// Each attack is measured by itself: the pool is emptied, one attack runs, and the bullets that
// are out are counted. With a value of 2 the attacks 3, 6 and 9 give 0 bullets, yet their muzzle
// flash still appears.
TEST_P(PriestPassiveTurnTest, ThePassiveTurnFiresNothingButTheMuzzleFlash) {
  const TurnCase& c = GetParam();
  MainHeroIcePriest* hero = MakePriest();
  auto record = PriestRecord();
  record->Passive->ActiveType = c.activation;
  record->Passive->ValueToActive = c.value;
  hero->SetMainHero(record);
  std::vector<int> shots;
  for (size_t attack = 0; attack < c.shots.size(); ++attack) {
    // Without this the bullets and flashes of earlier attacks would add up and the check for
    // exactly one flash would fail from the second attack on.
    pool_->DespawnAll();
    hero->AttachNormal({0.0f, 1.0f});
    hero->SpinAttackEndEvent();
    // Longer than the longest random wait of 0.07 s, so the shot has left whatever the wait was.
    host_.Advance(0.1);
    shots.push_back(static_cast<int>(testing::PooledBullets().size()));
    EXPECT_EQ(1, Pooled(kFlash)) << "attack " << attack + 1;
  }
  EXPECT_EQ(c.shots, shots);
}

// The type Always gives no silent turn even though its value is 2, as the value counts only for
// passives that wait for a number of shots.
INSTANTIATE_TEST_SUITE_P(
    Passives, PriestPassiveTurnTest,
    ::testing::Values(TurnCase{"AfterTwoShots",
                               CharacterPassive::PasiveActiveType::AfterXShootTurn,
                               2,
                               {1, 1, 0, 1, 1, 0, 1, 1, 0}},
                      TurnCase{
                          "AlwaysActive", CharacterPassive::PasiveActiveType::Always, 2, {1, 1, 1, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(MainHeroIcePriestTest, SkillOneWithNoPointMakesABlastAtTheMuzzleThatFollowsTheTouch) {
  MainHeroIcePriest* hero = MakePriest();
  // A range of 10 lies above the limit on purpose, so that the check for 8 below shows the cut.
  hero->SetMainHero(PriestRecord(10.0f));
  // A zero point means that no target was picked, so the blast is placed at the muzzle and armed
  // instead of exploding.
  hero->UsedSkill1({});
  std::vector<MageSkill1Control*> blasts = engine::FindObjectsOfType<MageSkill1Control>();
  ASSERT_EQ(1u, blasts.size());
  MageSkill1Control* blast = blasts[0];
  EXPECT_EQ((kPriestAt + Vector2{0.0f, 1.0f}), blast->transform()->position());
  EXPECT_TRUE(blast->isUsedSkill) << "armed: it waits for the finger's release";
  EXPECT_TRUE(blast->redCycle->activeSelf());
  EXPECT_FALSE(blast->aoeSkill->activeSelf());
  // The blast needs its way back to the hero, because the strike is what plays the hero's skill
  // animation.
  EXPECT_EQ(hero, blast->mainHero.Get());
  // Skill 1 deals 200 % of the hero's damage of 100.
  EXPECT_FLOAT_EQ(200.0f, blast->_skillDataModel.damage) << "skill 1's bundle";
  EXPECT_FLOAT_EQ(8.0f, blast->_skillDataModel.atkRange) << "a range of 10 is capped at 8";
  EXPECT_FALSE(hero->GetUsingSkilState()) << "the animation waits for the strike";
  // Frames without a touch must neither fire the blast nor disarm it.
  host_.Step(3);
  EXPECT_TRUE(blast->isUsedSkill);
}

TEST_F(MainHeroIcePriestTest, SkillTwoHandsTheRecordToTheVolleyAndPlaysTheAnimation) {
  MainHeroIcePriest* hero = MakePriest();
  auto record = PriestRecord();
  hero->SetMainHero(record);
  hero->UsedSkill2();
  // Compares the shared pointers: the volley gets the very record the hero was set up with.
  EXPECT_EQ(record, hero->skill2Controll->mainHero);
  EXPECT_TRUE(hero->GetUsingSkilState());
  EXPECT_EQ("skill2", hero->skeletonAnimation->AnimationName());
}

TEST_F(MainHeroIcePriestTest, SkillThreeStartsTheStormWithTheHerosRecordAtOnce) {
  MainHeroIcePriest* hero = MakePriest();
  auto record = PriestRecord();
  hero->SetMainHero(record);
  hero->UsedSkill3({});
  EXPECT_TRUE(hero->GetUsingSkilState());
  EXPECT_EQ(record, hero->skill3Controll->mainHero);
  // The hero fills in only the record and leaves this field null.
  EXPECT_EQ(nullptr, hero->skill3Controll->skillModel) << "its third skill is the storm's";
  EXPECT_TRUE(hero->skill3Controll->iceParticle->activeSelf());
  // The storm's look is switched off by itself within these 5.1 s; nothing here calls the hero
  // again.
  host_.Advance(5.1);
  EXPECT_FALSE(hero->skill3Controll->iceParticle->activeSelf());
}

struct DpsCase {
  const char* name;
  int passiveValue;
  int64_t dps;
};

class PriestDpsTest : public MainHeroIcePriestTest, public ::testing::WithParamInterface<DpsCase> {};

// The share is two full hits, 2 × 100 = 200, not divided by the passive's value. A value of 0
// therefore gives the same (100 + 15 + 200) × 2 = 630 as a value of 4.
TEST_P(PriestDpsTest, TheFigureCountsThePassiveAsTwoHitsWhateverItsValue) {
  const DpsCase& c = GetParam();
  MainHeroIcePriest* hero = MakePriest();
  // The range has no part in the figure; the second argument sets the attack rate of 2 that
  // multiplies it.
  auto record = PriestRecord(3.0f, 2.0f);
  record->Passive->ValueToActive = c.passiveValue;
  hero->SetMainHero(record);
  EXPECT_EQ(c.dps, hero->GetDPSHero());
}

// D 100, crit chance 10 %, crit 150 %, rate 2: (100 + 15 + 200) × 2.
INSTANTIATE_TEST_SUITE_P(Values, PriestDpsTest,
                         ::testing::Values(DpsCase{"ValueFour", 4, 630}, DpsCase{"ValueZero", 0, 630}),
                         [](const ::testing::TestParamInfo<DpsCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- On the battle field.

class IcePriestFieldTest : public ::testing::Test {
 protected:
  // Unlike the tests above, this fixture has no KindHostTest base, so it registers the shared hero
  // parts itself before the priest's own.
  IcePriestFieldTest() {
    testing::RegisterKindParts();
    RegisterPriestParts();
  }
  // Both sets are taken out while the field still exists, since members are destroyed after this
  // body.
  ~IcePriestFieldTest() override {
    testing::UnregisterKindParts();
    UnregisterPriestParts();
  }

  EnemyField field_;
};

TEST_F(IcePriestFieldTest, SkillOneOnAFieldPointExplodesThereAtOnceAndPlaysTheAnimation) {
  MainHeroIcePriest* hero = MakePriest();
  hero->SetMainHero(PriestRecord(2.0f));
  // Stands exactly on the target point, while the other enemy is 4 units away, outside the range
  // of 2.
  Enemy* there = field_.SpawnSeen({-2.0f, 3.0f});
  Enemy* away = field_.SpawnSeen({2.0f, 3.0f});
  hero->UsedSkill1({-2.0f, 3.0f});
  // No frame runs between the call and this check, so the damage has to come from the call itself.
  EXPECT_FLOAT_EQ(1000.0f - 200.0f, there->blood) << "skill 1 deals 200 % at once";
  EXPECT_FLOAT_EQ(1000.0f, away->blood);
  EXPECT_TRUE(hero->GetUsingSkilState()) << "the strike plays the skill's animation";
  EXPECT_EQ("skill1", hero->skeletonAnimation->AnimationName());
  std::vector<MageSkill1Control*> blasts = engine::FindObjectsOfType<MageSkill1Control>();
  ASSERT_EQ(1u, blasts.size());
  EXPECT_EQ((Vector2{-2.0f, 3.0f}), blasts[0]->transform()->position());
  // Not armed: a blast that has struck must not wait for a touch and strike a second time.
  EXPECT_FALSE(blasts[0]->isUsedSkill);
  // Three frames give the new blast's start code time to run, which is where an undragged blast
  // could be armed by mistake.
  field_.Step(3);
  EXPECT_FALSE(blasts[0]->isUsedSkill) << "its first frame does not arm it again";
}

}  // namespace
}  // namespace game::heroes
