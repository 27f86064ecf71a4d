// The archer main hero: the volleys of its passive turn, the piercing arrow of skill 1, the look of
// skill 2, skill 3's animation and its damage-per-second figure.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CharacterPassive.h"
#include "game/heroes/main/MainHeroArcher.h"
#include "game/heroes/main/MainHeroKindTestSupport.h"

namespace game::heroes {
namespace {

using data::CharacterPassive;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing::KindRecord;

// The hero's skill2Prefabs holds this name, and the look is built from the template registered
// under it.
constexpr const char* kSkill2Look = "TestArcherSkill2Look";
constexpr Vector2 kArcherAt{0.0f, -7.0f};

// Has no behaviour of its own; it marks the spawned look so that FindObjectsOfType can count and
// locate it.
class Skill2Look : public engine::ComponentOf<Skill2Look> {};

class MainHeroArcherTest : public testing::KindHostTest {
 protected:
  // The template must be registered before a hero uses skill 2. The destructor takes it back, so
  // the name does not outlive the test.
  MainHeroArcherTest() {
    engine::Templates::Register(kSkill2Look, [](GameObject& root) { root.AddComponent<Skill2Look>(); });
  }
  ~MainHeroArcherTest() override { engine::Templates::Unregister(kSkill2Look); }

  MainHeroArcher* MakeArcher() {
    auto* hero = testing::MakeKind<MainHeroArcher>(kArcherAt);
    // Skill 1 gets a bullet name that a test can ask the pool for separately.
    hero->skill1Prefabs = testing::kKindOtherBullet;
    hero->skill2Prefabs = kSkill2Look;
    return hero;
  }

  /// The bullets each of `attacks` attacks toward `aim` released.
  std::vector<int> ShotsPerAttack(MainHeroArcher* hero, int attacks, Vector2 aim = {0.0f, 1.0f}) {
    std::vector<int> shots;
    for (int attack = 1; attack <= attacks; ++attack) {
      // Cleared before each attack, so the count covers that attack alone; the bullets of the last
      // attack stay out when the method returns.
      pool_->DespawnAll();
      hero->AttachNormal(aim);
      // Raised by hand, so no animation time has to pass between attacks.
      hero->SpinAttackEndEvent();
      shots.push_back(static_cast<int>(testing::PooledBullets().size()));
    }
    return shots;
  }
};

struct VolleyCase {
  // Also becomes part of the gtest test name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  CharacterPassive::PasiveActiveType activation;
  int value;
  std::vector<int> shots;  // released by attacks 1, 2, 3 ...
};

// gtest finds this overload by the argument's namespace and prints the name in failure messages
// instead of the raw bytes.
void PrintTo(const VolleyCase& c, std::ostream* os) { *os << c.name; }

class ArcherVolleyTest : public MainHeroArcherTest, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(ArcherVolleyTest, TheVolleyComesOnThePassiveTurnAndOnTheAttackAfterIt) {
  const VolleyCase& c = GetParam();
  MainHeroArcher* hero = MakeArcher();
  auto record = KindRecord(91);
  // The passive is set before SetMainHero receives the record, so the result does not depend on
  // when the hero reads it.
  record->Passive->ActiveType = c.activation;
  record->Passive->ValueToActive = c.value;
  hero->SetMainHero(record);
  // The length of the expected list sets how many attacks are made.
  EXPECT_EQ(c.shots, ShotsPerAttack(hero, static_cast<int>(c.shots.size())));
}

// With a value of 3, attacks 1 to 3 are single and the turn falls on attack 4; attack 5 repeats
// the volley yet counts as the first of the next three shots, so the following turn is attack 8.
// With 1, each repeat already completes the count, so the volleys run on from attack 2. An Always
// passive gives single arrows here, whatever its value.
INSTANTIATE_TEST_SUITE_P(
    Passives, ArcherVolleyTest,
    ::testing::Values(
        VolleyCase{"AfterThreeShots",
                   CharacterPassive::PasiveActiveType::AfterXShootTurn,
                   3,
                   {1, 1, 1, 5, 5, 1, 1, 5, 5, 1}},
        VolleyCase{
            "AfterOneShot", CharacterPassive::PasiveActiveType::AfterXShootTurn, 1, {1, 5, 5, 5, 5, 5}},
        VolleyCase{"AlwaysActive", CharacterPassive::PasiveActiveType::Always, 3, {1, 1, 1, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<VolleyCase>& info) { return std::string(info.param.name); });

TEST_F(MainHeroArcherTest, AVolleyFansFiveArrowsAroundTheAim) {
  MainHeroArcher* hero = MakeArcher();
  hero->SetMainHero(KindRecord(91));
  hero->attackDirection = {1.0f, 4.0f};
  // Called directly, so the fan is checked apart from the shot counting that decides when a volley
  // is due.
  hero->DoPassive();
  std::vector<float> xs;
  for (const testing::KindBullet* arrow : testing::PooledBullets()) {
    EXPECT_FLOAT_EQ(4.0f, arrow->aimedAlong.y);
    // The five arrows share one origin, (0, −6); only the x of their direction differs.
    EXPECT_EQ((kArcherAt + Vector2{0.0f, 1.0f}), arrow->aimedFrom) << "from the muzzle";
    EXPECT_FLOAT_EQ(testing::kKindBulletSpeed, arrow->speed);
    // Compares addresses: the arrow must point at the hero's own data, not at a copy.
    EXPECT_EQ(&hero->GetHeroDataModel(), arrow->_heroDataModel);
    xs.push_back(arrow->aimedAlong.x);
  }
  // Offsets 0, −1.5, −3, +3, +1.5 added to the aim.
  EXPECT_EQ((std::vector<float>{1.0f, -0.5f, -2.0f, 4.0f, 2.5f}), xs);
}

struct AimCase {
  const char* name;
  Vector2 direction;
  // High adds its direction to the hero's place: −7 + 9 = 2. For Low the same sum would be −7 + 3
  // = −4, but the point is expected higher, at y = −2.
  Vector2 lookUp;  // where the look-up point goes
};

void PrintTo(const AimCase& c, std::ostream* os) { *os << c.name; }

class ArcherSkill1Test : public MainHeroArcherTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(ArcherSkill1Test, SkillOneLooksAlongTheAimAndShootsAPiercingArrowHalfwayThroughItsAnimation) {
  const AimCase& c = GetParam();
  MainHeroArcher* hero = MakeArcher();
  hero->SetMainHero(KindRecord(91));
  // The count may include sounds played earlier, so only the increase is checked.
  const int sounds = engine::audio::AudioManager::Null()->CountOf(MainHeroArcher::kSkill1Sound);
  hero->UsedSkill1(c.direction);
  EXPECT_TRUE(hero->GetUsingSkilState());
  EXPECT_EQ(c.lookUp, hero->heroPointLookUp->transform()->position());
  EXPECT_EQ(sounds + 1, engine::audio::AudioManager::Null()->CountOf(MainHeroArcher::kSkill1Sound));

  // The two steps bracket the release: nothing at 0.55 s, one arrow at 0.65 s.
  host_.Advance(0.55);  // the arrow leaves at 1.2 × 0.5 = 0.6 s
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Skill").empty());
  host_.Advance(0.1);
  std::vector<GameObject*> arrows = GameObject::FindGameObjectsWithTag("Skill");
  ASSERT_EQ(1u, arrows.size());
  auto* arrow = arrows[0]->GetComponent<testing::KindBullet>();
  ASSERT_NE(nullptr, arrow);
  // The direction arrives as it was given, without being normalised: (2, 3) stays (2, 3).
  EXPECT_EQ((Vector3{c.direction.x, c.direction.y, 0.0f}), arrow->aimedAlong);
  EXPECT_EQ((kArcherAt + Vector2{0.0f, 1.0f}), arrow->aimedFrom);
  EXPECT_EQ(&hero->GetSkillData(1), arrow->_heroDataModel) << "bundle 1";
  EXPECT_TRUE(testing::PooledBullets(testing::kKindOtherBullet).empty()) << "the arrow is not pooled";
}

INSTANTIATE_TEST_SUITE_P(Aims, ArcherSkill1Test,
                         ::testing::Values(AimCase{"Low", {2.0f, 3.0f}, {2.0f, -2.0f}},
                                           AimCase{"High", {-1.0f, 9.0f}, {-1.0f, 2.0f}}),
                         [](const ::testing::TestParamInfo<AimCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MainHeroArcherTest, SkillOneWithNoAimShootsNoArrow) {
  MainHeroArcher* hero = MakeArcher();
  hero->SetMainHero(KindRecord(91));
  hero->UsedSkill1({});
  // Well past the 0.6 s release, so an empty result means no arrow was made, not that it is still
  // to come.
  host_.Advance(1.0);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Skill").empty());
}

TEST_F(MainHeroArcherTest, SkillTwoShowsItsLookAtTheHeroHalfwayThroughItsAnimation) {
  MainHeroArcher* hero = MakeArcher();
  hero->SetMainHero(KindRecord(91));
  hero->UsedSkill2();  // no castle here: no support, the look all the same
  // The look must appear after 0.4 s and no later than 0.5 s, which the next step reaches.
  host_.Advance(0.4);
  EXPECT_TRUE(engine::FindObjectsOfType<Skill2Look>().empty());
  host_.Advance(0.1);
  std::vector<Skill2Look*> looks = engine::FindObjectsOfType<Skill2Look>();
  ASSERT_EQ(1u, looks.size());
  EXPECT_EQ(kArcherAt, looks[0]->transform()->position());
  // A raw pointer could not be tested once the object is destroyed; the reference turns false
  // instead. By the last check 3.6 s have passed since the skill was used.
  const engine::ObjectRef<GameObject> look = looks[0]->gameObject();
  host_.Advance(3.1);
  EXPECT_FALSE(look);
}

TEST_F(MainHeroArcherTest, SkillThreeOnlyPlaysItsAnimation) {
  MainHeroArcher* hero = MakeArcher();
  hero->SetMainHero(KindRecord(91));
  hero->UsedSkill3({});
  EXPECT_TRUE(hero->GetUsingSkilState());
  EXPECT_EQ("skill3", hero->skeletonAnimation->AnimationName());
  // Long enough for a delayed shot like that of skill 1 to show up. Both the pool and the tag are
  // checked, because a skill arrow is not pooled.
  host_.Advance(2.0);
  EXPECT_TRUE(testing::PooledBullets().empty());
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Skill").empty());
}

struct DpsCase {
  const char* name;
  // V in the figure, where P = 5 × 100 / V: 5 gives 100 and (100 + 15 + 100) × 2 = 430; 2 gives
  // 250 and 730. Zero must not reach the division; P is then 0, which leaves 115 × 2 = 230.
  int passiveValue;
  int64_t dps;
};

class ArcherDpsTest : public MainHeroArcherTest, public ::testing::WithParamInterface<DpsCase> {};

TEST_P(ArcherDpsTest, TheFigureCountsTheVolleyAsFiveHitsEveryVShots) {
  const DpsCase& c = GetParam();
  MainHeroArcher* hero = MakeArcher();
  auto record = KindRecord(91, 2.0f);
  record->Passive->ValueToActive = c.passiveValue;
  hero->SetMainHero(record);
  EXPECT_EQ(c.dps, hero->GetDPSHero());
}

// D 100, crit chance 10 %, crit 150 %, rate 2: (100 + 15 + P) × 2.
INSTANTIATE_TEST_SUITE_P(Values, ArcherDpsTest,
                         ::testing::Values(DpsCase{"ValueFive", 5, 430}, DpsCase{"ValueTwo", 2, 730},
                                           DpsCase{"ValueZero", 0, 230}),
                         [](const ::testing::TestParamInfo<DpsCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game::heroes
