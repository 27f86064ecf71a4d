/*
 * Checks what the main hero kinds share, through a small test kind that counts its passive shots
 * and its damage figures. The fixture registers a skeleton and bullet templates, then puts a
 * bullet pool and a camera into a host that advances time in fixed frames. A record goes in
 * through SetMainHero, which fills the hero's bundle and shot interval; attacks, skills, buffs and
 * tie-ups are then called, and the tests read bullets, animations and figures back. Combat calls
 * before set-up are skipped, and battle objects such as the castle or the click area are created
 * by the tests that need them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GameStats.h"
#include "game/battle/HeroDPSDebug.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CharacterPassive.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/services/SpriteSheets.h"
#include "support/GameTest.h"

namespace game::heroes {
namespace {

using data::CharacterModel;
using data::CharacterPassive;
using data::SkillKind;
using data::SkillModel;
using data::SkillTarget;
using data::SkillType;
using engine::GameObject;
using engine::Vector2;

constexpr const char* kSkeleton = "TestMainHeroControllerSkeleton";
constexpr const char* kBullet = "TestMainHeroControllerBullet";
// A template without any bullet component, used to check how a shot fails.
constexpr const char* kBareBullet = "TestMainHeroControllerBareBullet";
// A frame of 1/64 s keeps every frame time a whole binary fraction, so "more than" and "at least"
// fall on different frames.
constexpr double kStep = 1.0 / 64.0;
// At rate 1 the animation plays at its own speed and lasts this long; at higher rates it is sped
// up to fit the interval.
constexpr float kAttackSeconds = 0.6f;
// Half way through the attack; a faster playback brings the event forward by the same factor.
constexpr float kShotAt = 0.3f;
constexpr float kSkill1Seconds = 1.2f;
constexpr float kSkill2Seconds = 0.9f;
constexpr float kSkill3Seconds = 1.5f;
constexpr float kHeroDamage = 100.0f;
constexpr float kHeroCritRate = 10.0f;
constexpr float kHeroCrit = 150.0f;
constexpr float kBulletSpeed = 0.8f;
constexpr int kHeroLevel = 5;
// Matches the largest evolution in the star test, so its last row shows the whole set.
constexpr int kStarCount = 6;

/// A bullet that writes down how it was aimed.
class RecordingBullet : public engine::ComponentOf<RecordingBullet, BulletPlayerNormal> {
 public:
  // Writes the aim down before the base method runs, so nothing that method does to the bullet can
  // alter the recorded start place.
  void SetDirectionWithSpeed(engine::Vector3 dir, float newSpeed) override {
    aimedAlong = dir;
    aimedSpeed = newSpeed;
    aimedFrom = transform()->position();
    ++aims;
    BulletPlayerNormal::SetDirectionWithSpeed(dir, newSpeed);
  }
  engine::Vector3 aimedAlong;
  float aimedSpeed = 0.0f;
  Vector2 aimedFrom;
  // Lets a test tell a bullet aimed once from one aimed again.
  int aims = 0;
};

/// A hero kind for the tests: counts its passive shots and reports a figure like the kinds do.
class TestHero : public engine::ComponentOf<TestHero, MainHeroIngameController> {
 public:
  // Fires nothing and notes which attack it replaced, so the pool's bullet count stays the count
  // of normal shots.
  void DoPassive() override { passiveAttacks.push_back(attacksBegun); }
  // Follows the path the real kinds take: work out the passive share, combine it with damage,
  // criticals and rate, then report it. With damage 100, a factor of 3 and a value of 4 the share
  // is 75. The run counter shows the tests when set-up, a buff or a buff's end had the figure
  // counted again.
  int64_t GetDPSHero() override {
    ++dpsRuns;
    const HeroDataModel& d = _heroDataModel;
    const float passive = PassiveDamageFigure(d.damage, 3.0f, CurHero->Passive->ValueToActive);
    return ReportDps("Test DPS:", DpsFigure(d.damage, d.CritRate, d.crit, passive, d.atkRate));
  }
  using MainHeroIngameController::DpsFigure;
  using MainHeroIngameController::DpsToInteger;
  using MainHeroIngameController::PassiveDamageFigure;
  using MainHeroIngameController::ReportDps;

  /// Counts the attacks the test has begun (set by the test before each release).
  int attacksBegun = 0;
  std::vector<int> passiveAttacks;
  int dpsRuns = 0;
};

/// An ally that writes down the main hero's buffs it is handed.
class RecordingAlly : public engine::ComponentOf<RecordingAlly, SupportHeroInGameController> {
 public:
  // The overrides with empty bodies are there only to make the class complete; these tests look at
  // nothing but the buffs.
  void SetAlliesHero(const std::shared_ptr<CharacterModel>&, bool) override {}
  HeroDataModel& GetHeroDataModel() override { return bundle; }
  void StunHero(float) override {}
  void BulfFromMainHeroSkill(const std::shared_ptr<SkillModel>& skill) override {
    // Keeping the id is enough, as the tests give each buff an id of its own and compare the whole
    // list.
    buffs.push_back(skill->skillID);
  }
  void UsedSkillBulf(const HeroDataModel&) override {}
  HeroDataModel bundle;
  std::vector<int> buffs;
};

/// A main hero record with `evolution` tiers (at least one), each with the same stats.
std::shared_ptr<CharacterModel> Record(float atkRate, int evolution = 1, int level = kHeroLevel) {
  auto hero = std::make_shared<CharacterModel>();
  hero->charID = 1;
  hero->name = "Test hero";
  hero->level = level;
  hero->evolutionLevel = evolution;
  hero->NormalBulletSpeed = kBulletSpeed;
  // A record of evolution 0 still gets one row, so that set-up has stats to read.
  for (int tier = 0; tier < std::max(evolution, 1); ++tier) {
    auto row = std::make_shared<data::EvolutionLevel>();
    row->damage = kHeroDamage;
    row->critRate = kHeroCritRate;
    row->crit = kHeroCrit;
    row->atkRate = atkRate;
    hero->evolutionList->push_back(row);
  }
  return hero;
}

/// A buff skill raising the attack rate by `ratePercent`.
std::shared_ptr<SkillModel> RateBuff(int skillID, SkillKind kind, SkillType type,
                                     float ratePercent = 100.0f) {
  auto skill = std::make_shared<SkillModel>();
  skill->skillID = skillID;
  skill->level = 1;
  skill->Kind = kind;
  // A buff has to target heroes: the same passive skill aimed at enemies is left out.
  skill->targetType = SkillTarget::Hero;
  skill->skillTypes = type;
  // A percentage added to the rate: 100 % turns a rate of 2 into 4 and so halves the interval from
  // 0.5 s to 0.25 s.
  skill->atkRate = ratePercent;
  return skill;
}

class MainHeroIngameControllerTest : public stonewatch::test::GameTest {
 protected:
  // The host comes first, as the pool and the camera are objects in its scene; then come the
  // skeleton, the templates and those objects, in place before a test builds a hero.
  MainHeroIngameControllerTest() : host_(HostOptions()) {
    auto skeleton = std::make_shared<engine::SkeletonData>(kSkeleton);
    skeleton->AddSlot("weapon");
    auto templates = std::make_shared<engine::Skin>("templates");
    // The names here must match the skin, slot and attachment that MakeHero writes into the weapon
    // look.
    templates->SetAttachment(0, "weapon_template", engine::Attachment{"weapon_template", {}});
    skeleton->AddSkin(templates);
    // The one animation with an event; a bullet is released from it only if a test connects the
    // event to SpinAttackEndEvent.
    skeleton->AddAnimation({"attack", kAttackSeconds, {engine::SkeletonEventData("shot", kShotAt)}});
    skeleton->AddAnimation({"idle", 1.0f});
    skeleton->AddAnimation({"skill1", kSkill1Seconds});
    skeleton->AddAnimation({"skill2", kSkill2Seconds});
    skeleton->AddAnimation({"skill3", kSkill3Seconds});
    // Must happen before MakeHero, whose skeleton component finds this data by its name.
    engine::SkeletonDataRegistry::Register(skeleton);

    engine::Templates::Register(kBullet, [](GameObject& root) { root.AddComponent<RecordingBullet>(); });
    engine::Templates::Register(kBareBullet, [](GameObject&) {});
    // The object's name matters: a hero that was handed no pool takes its bullets from the pool
    // called "Bullet".
    GameObject* poolObject = GameObject::Create("Bullet");
    pool_ = poolObject->AddComponent<engine::SpawnPool>();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    // The tag is how the camera is recognised as the main one, which the shake and the held aim
    // work with.
    cameraObject->tag = "MainCamera";
    camera_ = cameraObject->AddComponent<engine::Camera>();
  }

  ~MainHeroIngameControllerTest() override {
    engine::Templates::Unregister(kBullet);
    engine::Templates::Unregister(kBareBullet);
  }

  // Static, because it is called while the host member is still being built.
  static engine::TestHost::Options HostOptions() {
    engine::TestHost::Options options;
    options.step = kStep;
    return options;
  }

  /// A hero object as a template would build it: skeleton, muzzle one unit above the hero, look-up
  /// point, tie-up and stun looks (hidden), a row of stars, and `withWeaponLook` a weapon look.
  TestHero* MakeHero(bool withWeaponLook = false) {
    GameObject* object = GameObject::Create("Hero");
    // Puts the muzzle at (0, -6), the origin of the aim values that the tests expect.
    object->transform()->SetPosition({0.0f, -7.0f});
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = kSkeleton;
    // Needs the data name set on the line before; initialising first would find no skeleton to
    // load.
    skeleton->Initialize();
    // The weapon look goes on before the hero component, which has it in its _weapon2Manager list
    // as soon as this method returns.
    if (withWeaponLook) {
      auto* look = object->AddComponent<HeroWeaponManager>();
      look->_templateSkin = "templates";
      look->_slot = "weapon";
      look->_templateAttachment = "weapon_template";
    }
    GameObject* muzzle = GameObject::Create("Muzzle", object->transform());
    muzzle->transform()->SetLocalPosition({0.0f, 1.0f});
    GameObject* lookUp = GameObject::Create("LookUp", object->transform());
    lookUp->transform()->SetLocalPosition({0.0f, 2.0f});
    GameObject* tiedUp = GameObject::Create("TiedUp", object->transform());
    // The tie-up and stun looks start hidden, so a look that shows later comes from a hold.
    tiedUp->SetActive(false);
    GameObject* stun = GameObject::Create("Stun", object->transform());
    stun->SetActive(false);
    GameObject* stars = GameObject::Create("Stars", object->transform());

    auto* hero = object->AddComponent<TestHero>();
    // The references are filled in once the component exists; the tests run no frame between this
    // and the return, so the hero's first frame sees all of them.
    hero->bulletPrefab = kBullet;
    hero->bulletStartPos = muzzle;
    hero->heroPointLookUp = lookUp;
    hero->skeletonAnimation = skeleton;
    hero->tiedUpObj = tiedUp;
    hero->stunObj = stun;
    hero->starParent = stars;
    // Six stars are made whatever the evolution is, because set-up only shows, hides and places
    // the ones it finds.
    for (int i = 0; i < kStarCount; ++i)
      hero->starObj.emplace_back(GameObject::Create("Star" + std::to_string(i), stars->transform()));
    return hero;
  }

  /// The castle with one occupied ally place whose ally writes down the buffs it gets. The castle is
  /// switched off after it registers, so it never starts a battle of its own.
  RecordingAlly* MakeCastleWithAlly() {
    GameObject* castleObject = GameObject::Create("Castle");
    auto* castle = castleObject->AddComponent<battle::CastleIngameController>();
    castleObject->SetActive(false);
    GameObject* place = GameObject::Create("AllyPlace");
    auto* slot = place->AddComponent<AlliesHeroIngame>();
    auto* ally = place->AddComponent<RecordingAlly>();
    // The link from the place to the ally; the buffs a hero shares travel through it.
    slot->heroController = ally;
    castle->leftHero1 = slot;
    // An ally place counts as occupied through its entry in this list, so the ally gets buffs only
    // with a record here.
    castle->listSupportHero[1] = std::make_shared<CharacterModel>();
    return ally;
  }

  /// The bullets that are out of the pool, in the order they were first made.
  std::vector<RecordingBullet*> Bullets() const {
    std::vector<RecordingBullet*> out;
    for (engine::Transform* child : pool_->transform()->children()) {
      // A bullet that went back stays a child of the pool, so it has to be passed over.
      if (!pool_->IsSpawned(child->gameObject())) continue;
      // Objects made from the bare template have no such component and are left out as well.
      if (auto* bullet = child->gameObject()->GetComponent<RecordingBullet>()) out.push_back(bullet);
    }
    return out;
  }

  static std::string Playing(const TestHero* hero) { return hero->skeletonAnimation->AnimationName(); }

  /// Runs `frames` frames, calling `each` with the frame's number (from 1) after every one; returns the
  /// frames after which the hero had begun one more attack than before.
  std::vector<int> AttackFrames(TestHero* hero, int frames, const std::function<void(int)>& each = {}) {
    std::vector<int> out;
    for (int frame = 1; frame <= frames; ++frame) {
      // Each attack that begins raises the passive turn count, so a change in it marks an attack
      // even where no bullet is released.
      const int before = hero->_passiveTurnCount;
      host_.Step();
      // Runs before the comparison, so an attack that the callback starts is credited to this same
      // frame, like one the hero starts in its own update.
      if (each) each(frame);
      if (hero->_passiveTurnCount != before) out.push_back(frame);
    }
    return out;
  }

  // Gives one value fewer than there are frames, and nothing for a single attack; callers
  // therefore require at least three attacks first, or a loop over the gaps would check nothing.
  static std::vector<int> Gaps(const std::vector<int>& frames) {
    std::vector<int> out;
    for (size_t i = 1; i < frames.size(); ++i) out.push_back(frames[i] - frames[i - 1]);
    return out;
  }

  engine::TestHost host_;
  // Points at an object the scene owns. A test that destroys the pool's object must not use this
  // pointer afterwards.
  engine::SpawnPool* pool_ = nullptr;
  engine::Camera* camera_ = nullptr;
};

TEST_F(MainHeroIngameControllerTest, SetUpTakesTheHerosStatsAndItsShotInterval) {
  TestHero* hero = MakeHero();
  EXPECT_EQ(hero->CurHeroStatus(), MainHeroStatus::Normal);
  // The interval a hero has before set-up; the record's rate replaces it.
  EXPECT_FLOAT_EQ(hero->shootInterval, 0.5f);
  EXPECT_TRUE(hero->GetSkill1State() && hero->GetSkill2State() && hero->GetSkill3State());

  const auto record = Record(4.0f);
  hero->SetMainHero(record);
  EXPECT_EQ(hero->GetCurHero(), record);
  const HeroDataModel& bundle = hero->GetHeroDataModel();
  // The bundle must refer to this hero's own calculator, the rule that the test of copied heroes
  // checks again.
  EXPECT_EQ(bundle.GetHeroData(), hero->_heroData.get());
  EXPECT_FLOAT_EQ(bundle.damage, kHeroDamage);
  EXPECT_FLOAT_EQ(bundle.CritRate, kHeroCritRate);
  EXPECT_FLOAT_EQ(bundle.crit, kHeroCrit);
  EXPECT_FLOAT_EQ(bundle.atkRate, 4.0f);
  // The interval is one second divided by the rate: 1 / 4 = 0.25 s.
  EXPECT_FLOAT_EQ(hero->shootInterval, 0.25f);
  // Set-up works out the damage figure once, so later tests count from one.
  EXPECT_EQ(hero->dpsRuns, 1);
}

TEST_F(MainHeroIngameControllerTest, TheAttackAnimationIsFittedIntoTheShotInterval) {
  struct Case {
    const char* what;
    float atkRate;        // 0: the interval is set by hand
    float interval;       // used when atkRate is 0
    float timeScale;      // of the attack animation
    float secondsToIdle;  // until the idle animation is back
  };
  // The speed is 0.6 / (interval / 1.2). A 1 s interval would give 0.72, but the animation is
  // never slowed below 1. An interval of 0.01 s would give 72 and comes out at 30. Idle is back
  // after the interval or after the 0.6 s animation, whichever is shorter.
  const Case cases[] = {
      {"a quarter-second interval", 4.0f, 0.0f, 0.6f / (0.25f / 1.2f), 0.25f},  // 2.88
      {"a one-second interval", 1.0f, 0.0f, 1.0f, kAttackSeconds},
      {"a very short interval", 0.0f, 0.01f, 30.0f, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHero* hero = MakeHero();
    hero->SetMainHero(Record(c.atkRate > 0.0f ? c.atkRate : 1.0f));
    // Has to follow set-up, which would overwrite the interval with the one from the rate.
    if (c.atkRate == 0.0f) hero->shootInterval = c.interval;
    host_.Step();

    hero->AttachNormal({0.0f, 1.0f});
    EXPECT_EQ(Playing(hero), "attack");
    EXPECT_FLOAT_EQ(hero->skeletonAnimation->timeScale, c.timeScale);
    // The 0.01 s interval is shorter than a frame, so there is no earlier frame to look at and the
    // advance would be negative.
    if (c.secondsToIdle > kStep) {
      host_.Advance(c.secondsToIdle - kStep);
      EXPECT_EQ(Playing(hero), "attack") << "back to idle too early";
    }
    // From one frame before the end to one frame after it.
    host_.Advance(2 * kStep);
    EXPECT_EQ(Playing(hero), "idle");
    EXPECT_FLOAT_EQ(hero->skeletonAnimation->timeScale, 1.0f);
    // Idle has to loop, unlike the skill animations, or the hero would freeze once it had played.
    EXPECT_TRUE(hero->skeletonAnimation->state()->GetCurrent(0)->Loop);
  }
}

TEST_F(MainHeroIngameControllerTest, TheShotEventReleasesABulletAimedAtTheAttacksDirection) {
  TestHero* hero = MakeHero();
  hero->SetMainHero(Record(4.0f));
  hero->bonusDamage = 7.0f;
  // The template's relay: the attack animation's shot event releases the shot.
  const auto relay = [hero](engine::TrackEntry&, const engine::SkeletonEventData& e) {
    if (e.name == "shot") hero->SpinAttackEndEvent();
  };
  hero->skeletonAnimation->state()->Event += relay;
  host_.Step();

  hero->AttachNormal({3.0f, 4.0f});
  EXPECT_TRUE(Bullets().empty()) << "the bullet waits for the animation's event";
  // At that speed the event comes after 0.3 / 2.88, about 0.1 s, so 0.2 s is long enough for one
  // shot.
  host_.Advance(0.2);  // the event at 0.3 s of the animation, played 2.88 times as fast
  const std::vector<RecordingBullet*> bullets = Bullets();
  ASSERT_EQ(bullets.size(), 1u);
  const RecordingBullet* bullet = bullets[0];
  EXPECT_EQ(bullet->aims, 1);
  // The aim reaches the bullet with its length of 5 unchanged, and the speed travels as a separate
  // value.
  EXPECT_EQ(bullet->aimedAlong, engine::Vector3(3.0f, 4.0f, 0.0f));
  EXPECT_FLOAT_EQ(bullet->aimedSpeed, kBulletSpeed);
  EXPECT_TRUE(bullet->gameObject()->activeSelf());
  EXPECT_EQ(bullet->aimedFrom, Vector2(0.0f, -6.0f)) << "from the muzzle";
  // The shot's release copies the hero's bonus damage into the bundle.
  EXPECT_FLOAT_EQ(hero->GetHeroDataModel().bonusDamage, 7.0f);
}

TEST_F(MainHeroIngameControllerTest, BulletsComeFromTheHandedPoolElseFromThePoolBullet) {
  TestHero* hero = MakeHero();
  hero->SetMainHero(Record(1.0f));
  // The release reads this field, so no attack has to begin first and no animation is involved.
  hero->attackDirection = {0.0f, 1.0f};
  hero->SpinAttackEndEvent();
  EXPECT_EQ(pool_->SpawnedCount(), 1);

  // An aim without length goes nowhere: the bullet is back in its pool and stays there.
  hero->attackDirection = {0.0f, 0.0f};
  hero->SpinAttackEndEvent();
  // The first bullet is still the only one out; the second was taken and given back.
  EXPECT_EQ(pool_->SpawnedCount(), 1);
  for (engine::Transform* child : pool_->transform()->children()) {
    if (!pool_->IsSpawned(child->gameObject()))
      EXPECT_FALSE(child->gameObject()->activeSelf()) << "a bullet in the pool was shown again";
  }
  hero->attackDirection = {0.0f, 1.0f};

  auto* handed = GameObject::Create("HeroBullets")->AddComponent<engine::SpawnPool>();
  hero->_spawnPoolBullet = handed;
  // The handed pool wins while it is there: its count rises and that of the pool "Bullet" stays at
  // 1.
  hero->SpinAttackEndEvent();
  EXPECT_EQ(handed->SpawnedCount(), 1);
  EXPECT_EQ(pool_->SpawnedCount(), 1);

  // A template without a bullet fails naming itself and goes back to its pool.
  hero->bulletPrefab = kBareBullet;
  // Caught by hand instead of with EXPECT_THROW, so that the message can be searched for the
  // template's name.
  try {
    hero->SpinAttackEndEvent();
    ADD_FAILURE() << "a template without a bullet was shot";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(kBareBullet), std::string::npos) << e.what();
  }
  EXPECT_EQ(handed->SpawnedCount(), 1);
  // The bare object was taken from the pool before the failure and put back, so the failed shot
  // leaks nothing.
  EXPECT_EQ(handed->DespawnedCount(), 1);

  // With no pool at all there is nothing to shoot from.
  hero->bulletPrefab = kBullet;
  // The handed pool is let go and the pool "Bullet" is destroyed, so neither source of bullets is
  // left.
  hero->_spawnPoolBullet.Reset();
  engine::Destroy(pool_->gameObject());
  host_.Step();
  EXPECT_NO_THROW(hero->SpinAttackEndEvent());
}

TEST_F(MainHeroIngameControllerTest, ThePassiveReplacesEveryShotAfterItsCountOfAttacks) {
  struct Case {
    const char* what;
    CharacterPassive::PasiveActiveType activation;
    int value;
    std::vector<int> passiveAttacks;
  };
  // A value of 4 means four normal shots and then the passive, so it takes attacks 5, 10 and 15. A
  // value of 0 leaves no normal shot in between. The other two types never use this count,
  // whatever their value.
  const Case cases[] = {
      {"after four shots", CharacterPassive::PasiveActiveType::AfterXShootTurn, 4, {5, 10, 15}},
      {"after every shot",
       CharacterPassive::PasiveActiveType::AfterXShootTurn,
       0,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"always active", CharacterPassive::PasiveActiveType::Always, 4, {}},
      {"by the castle's health", CharacterPassive::PasiveActiveType::CastleHP, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Bullets of the row before are still out, and the count at the end covers the whole pool.
    pool_->DespawnAll();
    // A new hero for every row, so the passive's count starts from zero.
    TestHero* hero = MakeHero();
    auto record = Record(2.0f);
    record->Passive->ActiveType = c.activation;
    record->Passive->ValueToActive = c.value;
    hero->SetMainHero(record);
    for (int attack = 1; attack <= 15; ++attack) {
      hero->attacksBegun = attack;
      hero->AttachNormal({0.0f, 1.0f});
      hero->SpinAttackEndEvent();
    }
    EXPECT_EQ(hero->passiveAttacks, c.passiveAttacks);
    // Each attack gives either a bullet or a passive shot: with the passive on 5, 10 and 15 there
    // are 15 - 3 = 12 bullets.
    EXPECT_EQ(pool_->SpawnedCount(), 15 - static_cast<int>(c.passiveAttacks.size()));
  }
}

TEST_F(MainHeroIngameControllerTest, AutomaticShotsNeedMoreThanAFullInterval) {
  TestHero* hero = MakeHero();
  hero->SetMainHero(Record(4.0f));  // 0.25 s = 16 frames
  GameObject* enemy = GameObject::Create("Enemy");
  enemy->transform()->SetPosition({2.0f, -8.0f});

  // The hero is asked to attack every frame and decides by itself when the time has come. The
  // point (9, 9) is a decoy: the aim must follow the enemy.
  const std::vector<int> frames = AttackFrames(hero, 80, [&](int) { hero->Attack({9.0f, 9.0f}, enemy); });
  ASSERT_GE(frames.size(), 3u);
  // After 16 frames exactly 0.25 s have passed, which is not more than the interval, so the attack
  // comes on the 17th.
  for (int gap : Gaps(frames)) EXPECT_EQ(gap, 17);

  // Aimed at the enemy, with the aim and the look-up point held above the wall.
  EXPECT_FLOAT_EQ(hero->attackDirection.x, 2.0f);
  EXPECT_FLOAT_EQ(hero->attackDirection.y, 0.0f);  // (2, -6) from the muzzle at (0, -6)
  const Vector2 look = hero->heroPointLookUp->transform()->position();
  EXPECT_FLOAT_EQ(look.x, 2.0f);
  // The enemy stands at y -8, but the look-up point is not allowed below -2.5.
  EXPECT_FLOAT_EQ(look.y, -2.5f);

  enemy->transform()->SetPosition({1.0f, 4.0f});
  // Twice the interval, so the next call is sure to attack and take the new aim.
  host_.Advance(0.5);
  hero->Attack({}, enemy);
  // An enemy above the wall is aimed at as it stands: (1, 4) minus the muzzle at (0, -6).
  EXPECT_EQ(hero->attackDirection, Vector2(1.0f, 10.0f));
  EXPECT_EQ(hero->heroPointLookUp->transform()->position(), Vector2(1.0f, 4.0f));
}

TEST_F(MainHeroIngameControllerTest, HoldingTheAreaOrBeingTiedUpPushesTheAutomaticShotBack) {
  constexpr int kHeldFrames = 30;
  auto* area = GameObject::Create("Area")->AddComponent<battle::InGameAreaClick>();
  GameObject* enemy = GameObject::Create("Enemy");
  host_.Step();
  for (const bool tiedUp : {false, true}) {
    SCOPED_TRACE(tiedUp ? "tied up" : "area held");
    TestHero* hero = MakeHero();
    hero->SetMainHero(Record(4.0f));  // 0.25 s = 16 frames
    // The interval has long passed when the hold begins, so a wait after it can only come from the
    // hold.
    host_.Advance(1.0);
    if (tiedUp) {
      // 30 frames of 1/64 s are 0.46875 s, which a float holds exactly, so the end is not blurred
      // by rounding.
      hero->TiedUpHero(kHeldFrames * static_cast<float>(kStep));
    } else {
      area->isHoldDown = true;
    }
    int lastHeld = 0;
    const std::vector<int> frames = AttackFrames(hero, 80, [&](int frame) {
      if (frame > kHeldFrames) area->isHoldDown = false;
      // Read before the attack call and with the area already released, so it tells whether this
      // very call was held back.
      const bool holding = area->isHoldDown || hero->CurHeroStatus() == MainHeroStatus::TiedUp;
      hero->Attack({}, enemy);
      if (holding) lastHeld = frame;
    });
    ASSERT_FALSE(frames.empty());
    // Guards the check below: a hold that never took effect would leave this at 0. A tie-up may
    // end one frame before its thirtieth.
    EXPECT_GE(lastHeld, kHeldFrames - 1);
    // Every held call starts the interval again, so the count runs from the last held frame and
    // needs its full 17 frames.
    EXPECT_EQ(frames.front(), lastHeld + 17)
        << "the first automatic shot comes a full interval after the hold";
  }
}

TEST_F(MainHeroIngameControllerTest, HeldShotsNeedMoreThanTheIntervalAndAMargin) {
  auto* area = GameObject::Create("Area")->AddComponent<battle::InGameAreaClick>();
  TestHero* hero = MakeHero();
  hero->SetMainHero(Record(2.5f));  // 0.4 s, plus 0.1 s: 32 frames
  host_.Step();
  area->isHoldDown = true;
  // The touch is given in pixels, so the world point is converted through the same camera that the
  // hero aims with.
  const Vector2 pixel = camera_->WorldToScreenPoint({3.0f, -5.0f});
  // Shooting by hand needs both the held area and a finger on the screen.
  host_.TouchDown(1, pixel.x, pixel.y);

  const std::vector<int> frames = AttackFrames(hero, 140);
  ASSERT_GE(frames.size(), 3u);
  // The wait is 0.4 + 0.1 = 0.5 s, which is 32 frames, and it has to be exceeded, so shots are 33
  // frames apart.
  for (int gap : Gaps(frames)) EXPECT_EQ(gap, 33);
  // The aim went from world to pixels and back, so it is compared with a small tolerance.
  EXPECT_NEAR(hero->attackDirection.x, 3.0f, 1e-3f);  // (3, -5) from the muzzle at (0, -6)
  EXPECT_NEAR(hero->attackDirection.y, 1.0f, 1e-3f);
  const Vector2 look = hero->heroPointLookUp->transform()->position();
  EXPECT_NEAR(look.x, 3.0f, 1e-3f);
  // A held aim at y -5 leaves the look-up point at -2, higher than the -2.5 an automatic attack
  // allows.
  EXPECT_FLOAT_EQ(look.y, -2.0f);

  // Released, or with the finger up, or tied up, the hero stops shooting by hand.
  area->isHoldDown = false;
  // 70 frames would hold two shots at 33 frames each, so an empty list means the shooting has
  // stopped.
  EXPECT_TRUE(AttackFrames(hero, 70).empty());
  area->isHoldDown = true;
  // Ten seconds outlast the 70 frames that follow, so the hero stays tied up throughout.
  hero->TiedUpHero(10.0f);
  EXPECT_TRUE(AttackFrames(hero, 70).empty());
}

TEST_F(MainHeroIngameControllerTest, AnAttackRateOfZeroNeverAttacks) {
  auto* area = GameObject::Create("Area")->AddComponent<battle::InGameAreaClick>();
  GameObject* enemy = GameObject::Create("Enemy");
  TestHero* hero = MakeHero();
  hero->SetMainHero(Record(0.0f));
  // One divided by a rate of zero gives infinity, and no waiting time is ever more than that.
  EXPECT_TRUE(std::isinf(hero->shootInterval) && hero->shootInterval > 0.0f);
  host_.Step();

  hero->AttachNormal({0.0f, 1.0f});
  EXPECT_NE(Playing(hero), "attack");
  EXPECT_EQ(hero->_passiveTurnCount, 0);
  // An infinite or undefined playback speed would break the skeleton's other animations too.
  EXPECT_TRUE(std::isfinite(hero->skeletonAnimation->timeScale));

  // Both ways to attack are tried for 200 frames, over three seconds: first the automatic call,
  // then the held area with a finger down.
  EXPECT_TRUE(AttackFrames(hero, 200, [&](int) { hero->Attack({}, enemy); }).empty());
  area->isHoldDown = true;
  host_.TouchDown(1, 540.0f, 400.0f);
  EXPECT_TRUE(AttackFrames(hero, 200).empty());

  // Skills are not attacks: they still play.
  hero->UsedSkill2();
  EXPECT_EQ(Playing(hero), "skill2");
}

TEST_F(MainHeroIngameControllerTest, SkillAnimationsBlockNormalAttacksUntilTheyEnd) {
  struct Case {
    const char* what;
    std::function<void(TestHero&)> use;
    const char* animation;
    float seconds;
  };
  // The last row calls the strike's animation directly, the way a dragged skill 1 reaches it; it
  // blocks attacks just as the skills do.
  const Case cases[] = {
      {"skill 1",
       [](TestHero& h) {
         h.UsedSkill1({1.0f, 1.0f});
       },
       "skill1", kSkill1Seconds},
      {"skill 2", [](TestHero& h) { h.UsedSkill2(); }, "skill2", kSkill2Seconds},
      {"skill 3", [](TestHero& h) { h.UsedSkill3({}); }, "skill3", kSkill3Seconds},
      {"skill 1's strike", [](TestHero& h) { h.UsedSkill1Anim(); }, "skill1", kSkill1Seconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHero* hero = MakeHero();
    hero->SetMainHero(Record(4.0f));
    // This attack would return to idle after 0.25 s, in the middle of every skill here, so that
    // pending return has to be dropped.
    hero->AttachNormal({0.0f, 1.0f});  // an attack's back-to-idle gives way to the skill
    c.use(*hero);
    EXPECT_TRUE(hero->GetUsingSkilState());
    EXPECT_EQ(Playing(hero), c.animation);
    // A skill plays once; the end of that one run is what frees the hero again.
    EXPECT_FALSE(hero->skeletonAnimation->state()->GetCurrent(0)->Loop);

    // Two frames before the end, the skill still has to block.
    host_.Advance(c.seconds - 2 * kStep);
    hero->AttachNormal({0.0f, 1.0f});
    // The 1 is the attack from before the skill; the refused one must not move the passive's
    // count.
    EXPECT_EQ(hero->_passiveTurnCount, 1) << "a normal attack during the skill";
    EXPECT_EQ(Playing(hero), c.animation);

    // One frame past the end, which leaves no room for a block that lasts noticeably longer than
    // the animation.
    host_.Advance(3 * kStep);
    EXPECT_FALSE(hero->GetUsingSkilState());
    EXPECT_EQ(Playing(hero), "idle");
    hero->AttachNormal({0.0f, 1.0f});
    EXPECT_EQ(hero->_passiveTurnCount, 2);
  }
}

TEST_F(MainHeroIngameControllerTest, ASkillThatIsNotReadyDoesNothingButItsStrikeStillPlays) {
  TestHero* hero = MakeHero();
  hero->SetMainHero(Record(4.0f));
  // All three are off together, so none of the skill calls may start its animation.
  hero->skill1Ready = hero->skill2Ready = hero->skill3Ready = false;
  hero->UsedSkill1({});
  hero->UsedSkill2();
  hero->UsedSkill3({});
  EXPECT_FALSE(hero->GetUsingSkilState());
  EXPECT_NE(Playing(hero), "skill1");
  // The strike belongs to a skill that was already used, so it does not ask whether skill 1 is
  // ready.
  hero->UsedSkill1Anim();
  EXPECT_TRUE(hero->GetUsingSkilState());
  EXPECT_EQ(Playing(hero), "skill1");
}

TEST_F(MainHeroIngameControllerTest, ATiedUpHeroStillUsesSkills) {
  TestHero* hero = MakeHero();
  hero->SetMainHero(Record(4.0f));
  // Five seconds keep the hero tied up while the skill is used.
  hero->TiedUpHero(5.0f);
  hero->UsedSkill3({});
  EXPECT_TRUE(hero->GetUsingSkilState());
  EXPECT_EQ(Playing(hero), "skill3");
}

TEST_F(MainHeroIngameControllerTest, TheFirstTieUpOrStunToEndFreesTheHero) {
  struct Case {
    const char* what;
    std::function<void(TestHero&)> hold;
    bool tiedUpShownAfter;  // after one second
    bool stunShownAfter;
  };
  // Both kinds of hold share one status but each has its own look. The shorter hold frees the hero
  // after 1 s, while the look of the longer one stays until its own 3 s are over. Two tie-ups
  // share a look, so the first to end hides it.
  const Case cases[] = {
      {"tie-ups of 3 s and 1 s",
       [](TestHero& h) {
         h.TiedUpHero(3.0f);
         h.TiedUpHero(1.0f);
       },
       false, false},
      {"a stun of 3 s and a tie-up of 1 s",
       [](TestHero& h) {
         h.StunHero(3.0f);
         h.TiedUpHero(1.0f);
       },
       false, true},
      {"a tie-up of 3 s and a stun of 1 s",
       [](TestHero& h) {
         h.TiedUpHero(3.0f);
         h.StunHero(1.0f);
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHero* hero = MakeHero();
    hero->SetMainHero(Record(4.0f));
    c.hold(*hero);
    // A stun gives the same status as a tie-up, so code that asks for TiedUp covers both.
    EXPECT_EQ(hero->CurHeroStatus(), MainHeroStatus::TiedUp);
    host_.Advance(0.9);
    EXPECT_EQ(hero->CurHeroStatus(), MainHeroStatus::TiedUp);
    // Now at 1.1 s, just past the end of the shorter hold.
    host_.Advance(0.2);
    EXPECT_EQ(hero->CurHeroStatus(), MainHeroStatus::Normal);
    EXPECT_EQ(hero->tiedUpObj->activeSelf(), c.tiedUpShownAfter);
    EXPECT_EQ(hero->stunObj->activeSelf(), c.stunShownAfter);
    // Now at 3.1 s: the longer hold has ended as well, and its late end must leave the freed hero
    // as it is.
    host_.Advance(2.0);
    EXPECT_FALSE(hero->tiedUpObj->activeSelf());
    EXPECT_FALSE(hero->stunObj->activeSelf());
    EXPECT_EQ(hero->CurHeroStatus(), MainHeroStatus::Normal);
  }
}

TEST_F(MainHeroIngameControllerTest, CallsBeforeSetUpAreSkipped) {
  GameObject* enemy = GameObject::Create("Enemy");
  RecordingAlly* ally = MakeCastleWithAlly();
  TestHero* hero = MakeHero();
  // Longer than the default interval of 0.5 s, so the attack below is skipped for the missing
  // record and not for the time.
  host_.Advance(1.0);
  hero->Attack({}, enemy);
  hero->SpinAttackEndEvent();
  hero->UsedSkill1({});
  hero->UsedSkill2();
  hero->UsedSkill3({});
  hero->UsedSkill1Anim();
  hero->UsedSkillBulfActive(RateBuff(3, SkillKind::Active, SkillType::BulfAll));
  hero->UsedPassiveSkill(RateBuff(4, SkillKind::Passive, SkillType::BulfAll));
  // A skipped attack must not start the interval, or the first real attack would come late.
  EXPECT_FLOAT_EQ(hero->lastShootTime, 0.0f);
  EXPECT_EQ(hero->_passiveTurnCount, 0);
  EXPECT_FALSE(hero->GetUsingSkilState());
  // No animation has started at all, not even idle.
  EXPECT_EQ(Playing(hero), "");
  EXPECT_EQ(pool_->SpawnedCount(), 0);
  EXPECT_FLOAT_EQ(hero->GetHeroDataModel().atkRate, 0.0f);
  // The castle and its ally are there, so an empty list shows that a buff without a set-up hero is
  // not passed on either.
  EXPECT_TRUE(ally->buffs.empty());
  EXPECT_EQ(hero->dpsRuns, 0);

  // A set-up hero with nothing to aim at skips the attack too.
  hero->SetMainHero(Record(4.0f));
  hero->Attack({}, nullptr);
  EXPECT_EQ(hero->_passiveTurnCount, 0);
}

TEST_F(MainHeroIngameControllerTest, PassiveBuffsActByTheirSkillType) {
  struct Case {
    const char* what;
    SkillKind kind;
    SkillTarget target;
    SkillType type;
    bool applied;
    bool toAllies;
    bool throws;
  };
  // The kind and the target are checked first: an active skill or one aimed at enemies is ignored.
  // Only the two buff types change the hero, and BulfAll also reaches the allies. Line, circle,
  // aura and time buyer do nothing, while Passive and unknown numbers throw.
  const Case cases[] = {
      {"a buff for all", SkillKind::Passive, SkillTarget::Hero, SkillType::BulfAll, true, true, false},
      {"a buff for one", SkillKind::Passive, SkillTarget::Hero, SkillType::BulfOne, true, false, false},
      {"a line", SkillKind::Passive, SkillTarget::Hero, SkillType::Line, false, false, false},
      {"a circle", SkillKind::Passive, SkillTarget::Hero, SkillType::CycleAoe, false, false, false},
      {"an aura", SkillKind::Passive, SkillTarget::Hero, SkillType::Aura, false, false, false},
      {"a time buyer", SkillKind::Passive, SkillTarget::Hero, SkillType::AOEBuyTime, false, false, false},
      {"the type Passive", SkillKind::Passive, SkillTarget::Hero, SkillType::Passive, false, false, true},
      {"a type past the list", SkillKind::Passive, SkillTarget::Hero, static_cast<SkillType>(42), false,
       false, true},
      {"an active skill", SkillKind::Active, SkillTarget::Hero, SkillType::BulfAll, false, false, false},
      {"a skill aimed at enemies", SkillKind::Passive, SkillTarget::Enemy, SkillType::BulfAll, false, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingAlly* ally = MakeCastleWithAlly();
    TestHero* hero = MakeHero();
    hero->SetMainHero(Record(2.0f));
    auto skill = RateBuff(11, c.kind, c.type);
    skill->targetType = c.target;
    if (c.throws) {
      // The checks after this hold for the throwing rows too: the rate stays at 2 and the ally
      // gets nothing.
      EXPECT_THROW(hero->UsedPassiveSkill(skill), std::out_of_range);
    } else {
      hero->UsedPassiveSkill(skill);
    }
    EXPECT_FLOAT_EQ(hero->GetHeroDataModel().atkRate, c.applied ? 4.0f : 2.0f);
    EXPECT_FLOAT_EQ(hero->shootInterval, c.applied ? 0.25f : 0.5f);
    // One run from set-up and one more if the buff changed the rate.
    EXPECT_EQ(hero->dpsRuns, c.applied ? 2 : 1);
    EXPECT_EQ(ally->buffs, c.toAllies ? std::vector<int>{11} : std::vector<int>{});
    // The castle is gone before the next row makes its own.
    engine::Destroy(battle::CastleIngameController::GetInstance()->gameObject());
    // The castle is destroyed by the end of this frame, so the next row's castle is the one that
    // GetInstance returns.
    host_.Step();
  }

  // Without a castle a buff for all still reaches the hero.
  TestHero* hero = MakeHero();
  hero->SetMainHero(Record(2.0f));
  hero->UsedPassiveSkill(RateBuff(12, SkillKind::Passive, SkillType::BulfAll));
  EXPECT_FLOAT_EQ(hero->GetHeroDataModel().atkRate, 4.0f);
}

TEST_F(MainHeroIngameControllerTest, AnActiveBuffLastsTheSkillsBaseDuration) {
  RecordingAlly* ally = MakeCastleWithAlly();
  TestHero* hero = MakeHero();
  hero->SetMainHero(Record(2.0f));
  auto skill = RateBuff(21, SkillKind::Active, SkillType::BulfAll);
  skill->duaration = 2.0f;
  skill->lvUpDuaration = 1.0f;
  // Growth by level would give 2 + 1 × (3 - 1) = 4 s, so a buff still running at 2.1 s would show
  // the wrong source.
  skill->level = 3;  // the skill's own bundle would last 4 s; the buff keeps to the record's 2 s

  hero->UsedSkillBulfActive(skill);
  EXPECT_FLOAT_EQ(hero->GetHeroDataModel().atkRate, 4.0f);
  EXPECT_FLOAT_EQ(hero->shootInterval, 0.25f);
  EXPECT_EQ(ally->buffs, std::vector<int>{21});
  EXPECT_EQ(hero->dpsRuns, 2);

  host_.Advance(1.9);
  EXPECT_FLOAT_EQ(hero->GetHeroDataModel().atkRate, 4.0f);
  // From 1.9 to 2.1 s, across the end of the buff.
  host_.Advance(0.2);
  EXPECT_FLOAT_EQ(hero->GetHeroDataModel().atkRate, 2.0f);
  EXPECT_FLOAT_EQ(hero->shootInterval, 0.5f);
  // Set-up, the buff's start and its end: each change of rate has the figure counted again.
  EXPECT_EQ(hero->dpsRuns, 3);

  // A passive one handed over the same way stays for the battle.
  hero->UsedSkillBulfActive(RateBuff(22, SkillKind::Passive, SkillType::BulfAll));
  host_.Advance(10.0);
  EXPECT_FLOAT_EQ(hero->GetHeroDataModel().atkRate, 4.0f);
}

TEST_F(MainHeroIngameControllerTest, SetUpFillsTheSkillBundles) {
  TestHero* hero = MakeHero();
  auto record = Record(2.0f);
  // Three different percentages, so that a bundle taken from the wrong skill shows in its damage.
  for (float percent : {150.0f, 200.0f, 50.0f}) {
    auto skill = std::make_shared<SkillModel>();
    skill->level = 1;
    skill->damagePercentIncrease = percent;
    record->skillList->push_back(skill);
  }
  hero->SetMainHero(record);
  struct Case {
    int index;
    float damage;
  };
  // Skills count from 1. Index 0 falls back to the first bundle and an index past the end to the
  // last, so 9 gives the 50 % of skill 3.
  for (const Case& c : {Case{0, 150.0f}, Case{1, 150.0f}, Case{2, 200.0f}, Case{3, 50.0f}, Case{9, 50.0f}})
    EXPECT_FLOAT_EQ(hero->GetSkillData(c.index).damage, c.damage) << "skill index " << c.index;
  EXPECT_FLOAT_EQ(hero->GetHeroDataModel().atkRate, 2.0f) << "active skills are no buffs at set-up";
}

TEST_F(MainHeroIngameControllerTest, LearnedPassiveSkillsBuffTheHeroAtSetUp) {
  struct Case {
    const char* what;
    size_t slot;
    int characterLevel;
    bool applied;
  };
  // The first skill is learned only when its level lies below the hero's, the other two already
  // when it equals it. At hero level 5 a first skill of level 5 is therefore left out, while a
  // second or third one of level 5 counts.
  const Case cases[] = {
      {"skill 1 at the hero's own level", 0, kHeroLevel, false},
      {"skill 1 below the hero's level", 0, kHeroLevel - 1, true},
      {"skill 2 at the hero's own level", 1, kHeroLevel, true},
      {"skill 3 at the hero's own level", 2, kHeroLevel, true},
      {"skill 2 not yet learned", 1, kHeroLevel + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHero* hero = MakeHero();
    auto record = Record(2.0f);
    // The other slots stay null, so set-up must also cope with gaps in the list.
    record->skillList->assign(3, nullptr);
    auto skill = RateBuff(31, SkillKind::Passive, SkillType::BulfOne);
    skill->characterLevel = c.characterLevel;
    (*record->skillList)[c.slot] = skill;
    hero->SetMainHero(record);
    EXPECT_FLOAT_EQ(hero->shootInterval, c.applied ? 0.25f : 0.5f);
  }
}

TEST_F(MainHeroIngameControllerTest, TheEvolutionStarsStandInARowUnderTheHero) {
  struct Case {
    int evolution;
    std::vector<float> xs;  // of the shown stars; the others are hidden
  };
  // Up to four stars stand 0.5 apart, centred on the hero: four start at -0.25 × 3 = -0.75. With
  // five or six all of them lie at 0. Evolutions 0 and 1 hide the whole row.
  const Case cases[] = {
      {1, {}},
      {3, {-0.5f, 0.0f, 0.5f}},
      {0, {}},
      {2, {-0.25f, 0.25f}},
      {4, {-0.75f, -0.25f, 0.25f, 0.75f}},
      {5, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {6, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
  };
  // One hero goes through all the rows, in mixed order, so stars shown for an earlier evolution
  // have to be hidden or moved again.
  TestHero* hero = MakeHero();
  for (const Case& c : cases) {
    SCOPED_TRACE("evolution " + std::to_string(c.evolution));
    hero->SetMainHero(Record(2.0f, c.evolution));
    EXPECT_EQ(hero->starParent->activeSelf(), !c.xs.empty());
    if (c.xs.empty()) continue;
    for (size_t i = 0; i < hero->starObj.size(); ++i) {
      const GameObject* star = hero->starObj[i].Get();
      ASSERT_EQ(star->activeSelf(), i < c.xs.size()) << "star " << i;
      if (i < c.xs.size()) {
        EXPECT_EQ(star->transform()->localPosition(), Vector2(c.xs[i], 0.0f)) << "star " << i;
      }
    }
  }

  // A template without a star row sets up all the same.
  TestHero* plain = MakeHero();
  // Checks that set-up looks whether there is a row before it touches the stars.
  plain->starParent.Reset();
  plain->SetMainHero(Record(2.0f, 3));
  EXPECT_TRUE(plain->GetCurHero());
}

TEST_F(MainHeroIngameControllerTest, TheFirstWeaponIsPutOnHalfASecondAfterSetUp) {
  engine::Sprite sword =
      engine::Sprite::Make(engine::SpriteShape::Diamond, engine::Color::White(), "Sword 2");
  sword.name = "sword_2";
  // Registered under the short path, without folder prefix or file ending, which is the form the
  // hero has to reduce an item's path to.
  services::SpriteSheets::Register("Items/Weapons/Swords/2", {sword});
  const auto item = [](data::ItemType type, int id, const char* path) {
    auto record = std::make_shared<data::ItemModel>();
    record->itemType = type;
    record->itemID = id;
    record->spritePath = path;
    return record;
  };

  TestHero* hero = MakeHero(true);
  ASSERT_EQ(hero->_weapon2Manager.size(), 1u);
  EXPECT_EQ(hero->_weapon2Manager[0].Get(), hero->GetComponent<HeroWeaponManager>());
  hero->SetMainHero(Record(2.0f));
  // Set after SetMainHero and still used: the items are read when the half second is over, not at
  // set-up.
  hero->_heroData->listItems = {
      item(data::ItemType::Armor, 201, "Items/Armors/Plate/201"),
      item(data::ItemType::Weapon, 2, "Assets/Resources/Items/Weapons/Swords/2.png"),
      item(data::ItemType::Weapon, 3, "Items/Weapons/Swords/3")};
  host_.Advance(0.4);
  EXPECT_TRUE(hero->_weaponPictures.empty());
  host_.Advance(0.2);
  ASSERT_EQ(hero->_weaponPictures.size(), 1u) << "only the first weapon is put on";
  // The item's "Assets/Resources/" and ".png" are gone from the key. The armour before it was
  // passed over, and the second weapon is ignored.
  EXPECT_EQ(hero->_weaponPictures.begin()->first, "Items/Weapons/Swords/2");
  EXPECT_EQ(hero->_weaponPictures.begin()->second, sword);

  // A hero without a weapon keeps the template's look.
  TestHero* unarmed = MakeHero(true);
  unarmed->SetMainHero(Record(2.0f));
  unarmed->_heroData->listItems = {item(data::ItemType::Armor, 201, "Items/Armors/Plate/201")};
  // Twice the delay, so the weapon step has surely had its turn and found nothing to put on.
  host_.Advance(1.0);
  EXPECT_TRUE(unarmed->_weaponPictures.empty());
}

TEST_F(MainHeroIngameControllerTest, TheLookUpPointEasesBackAfterThreeIdleSeconds) {
  GameObject* enemy = GameObject::Create("Enemy");
  enemy->transform()->SetPosition({4.0f, 4.0f});
  TestHero* hero = MakeHero();
  hero->SetMainHero(Record(4.0f));
  // Lets the first shot interval pass, since a refused attack would not move the look-up point.
  host_.Advance(0.5);
  hero->Attack({}, enemy);
  ASSERT_EQ(hero->heroPointLookUp->transform()->position(), Vector2(4.0f, 4.0f));
  host_.Advance(2.9);
  EXPECT_EQ(hero->heroPointLookUp->transform()->position(), Vector2(4.0f, 4.0f));
  // Without this second attack the point would ease back 0.1 s later, so its staying put for
  // another 2.9 s shows the new count.
  hero->Attack({}, enemy);  // an attack starts the idle count again
  host_.Advance(2.9);
  EXPECT_EQ(hero->heroPointLookUp->transform()->position(), Vector2(4.0f, 4.0f));
  // 3.2 s after the last attack: the wait is over and the short way back to its place above the
  // hero is done.
  host_.Advance(0.3);
  EXPECT_EQ(hero->heroPointLookUp->transform()->localPosition(), Vector2(0.0f, 2.0f));
}

TEST_F(MainHeroIngameControllerTest, TheCameraShakesAroundItsPlaceAndGoesBack) {
  camera_->transform()->SetPosition({1.0f, 2.0f});
  TestHero* hero = MakeHero();
  // Without this frame the hero would have no camera to shake and no place to put it back to.
  host_.Step();  // the hero keeps the camera and its place when it starts
  EXPECT_EQ(hero->originalCameraPosition, engine::Vector3(1.0f, 2.0f, 0.0f));

  hero->CameraShake();
  EXPECT_EQ(camera_->transform()->position(), Vector2(1.0f, 2.0f)) << "no amplitude, no shake";

  hero->shakeAmt = 0.5f;
  // The same seed is set twice: once to read the number that the shake will draw, and once more so
  // that the shake really draws it.
  engine::Random::InitState(99);
  const float r = engine::Random::value();
  engine::Random::InitState(99);
  hero->CameraShake();
  EXPECT_FLOAT_EQ(camera_->transform()->position().x, 1.0f);
  // The offset is r × 2 × 0.5 - 0.5, which lies between -0.5 and 0.5 and moves the camera up or
  // down only.
  EXPECT_FLOAT_EQ(camera_->transform()->position().y, 2.0f + (r * 2.0f * 0.5f - 0.5f));

  // Started under the class's own call name, as that is the name StopShaking cancels.
  hero->InvokeRepeating(MainHeroIngameController::kCameraShakeCall, 0.0f, 0.05f,
                        [hero] { hero->CameraShake(); });
  host_.Advance(0.3);
  hero->StopShaking();
  EXPECT_FALSE(hero->IsInvoking(MainHeroIngameController::kCameraShakeCall));
  // The camera is back on its kept place, not left wherever the last shake had put it.
  EXPECT_EQ(camera_->transform()->position(), Vector2(1.0f, 2.0f));
}

TEST_F(MainHeroIngameControllerTest, TheFigureAddsCriticalsAndThePassiveShare) {
  struct Case {
    float D, R, C, P, A;
    double dps;
  };
  // The rule is (D + D × R % × C % + P) × A. The second row gives 100 + 100 × 0.5 × 2 = 200; the
  // third gives (100 + 15 + 75) × 4 = 760. A rate of 0 makes the whole figure 0.
  const Case cases[] = {
      {100, 0, 0, 0, 2, 200},
      {100, 50, 200, 0, 1, 200},
      {100, 10, 150, 75, 4, 760},
      {100, 10, 150, 75, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(TestHero::DpsFigure(c.D, c.R, c.C, c.P, c.A), c.dps) << c.D << " " << c.R << " " << c.C;

  struct Share {
    float D, k;
    int32_t V;
    float P;
  };
  // The share is D × k / V, for example 100 × 5 / 4 = 125. A value of zero or less gives no share,
  // which keeps a division by zero out of the figure.
  const Share shares[] = {
      {100, 3, 4, 75}, {100, 5, 4, 125}, {100, 3, 1, 300}, {100, 3, 0, 0}, {100, 3, -2, 0}};
  for (const Share& s : shares)
    EXPECT_FLOAT_EQ(TestHero::PassiveDamageFigure(s.D, s.k, s.V), s.P) << "V " << s.V;
}

TEST_F(MainHeroIngameControllerTest, TheFigureBecomesTheNearestWholeNumberWithinRange) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double dps;
    int64_t value;
  };
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Converting a double of 2^63
  // or more, or NaN, to int64_t is undefined in C++, so large values and infinities are held at
  // the limits and NaN becomes 0.
  const Case cases[] = {
      {760.0, 760},
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {0.49, 0},
      {2.51, 3},
      {9.0e18, 9000000000000000000},
      {9223372036854775808.0, kMax},
      {1.0e19, kMax},
      {-9223372036854775808.0, kMin},
      {-1.0e19, kMin},
      {kInf, kMax},
      {-kInf, kMin},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TestHero::DpsToInteger(c.dps), c.value) << c.dps;
}

TEST_F(MainHeroIngameControllerTest, TheFigureIsReportedToTheStatisticsAndThePanel) {
  TestHero* hero = MakeHero();
  // Neither the statistics nor the panel exist yet, and the rounded figure is still returned.
  EXPECT_EQ(hero->ReportDps("Test DPS:", 12.0), 12) << "with neither, the figure is only logged";

  auto* stats = GameObject::Create("Stats")->AddComponent<battle::GameStats>();
  GameObject* canvas = engine::ui::UIFactory::CreateCanvas("DebugCanvas");
  auto* panel = canvas->AddComponent<battle::HeroDPSDebug>();
  panel->lblDPS = engine::ui::UIFactory::CreateText("lblDPS", canvas->transform(), "", 30, {0, 0}, {300, 50});
  panel->lblTime =
      engine::ui::UIFactory::CreateText("lblTime", canvas->transform(), "", 30, {0, -50}, {300, 50});
  panel->lbTotalDamage =
      engine::ui::UIFactory::CreateText("lbTotalDamage", canvas->transform(), "", 30, {0, -100}, {300, 50});
  // One frame lets the new statistics and panel start before a figure is sent to them.
  host_.Step();

  // The kinds' figure: damage 100, crit rate 10 %, crit 150 %, a passive worth 3 shots every 4, 4 a second.
  auto record = Record(4.0f);
  record->Passive->ValueToActive = 4;
  hero->SetMainHero(record);
  EXPECT_EQ(stats->mainHeroDPS, 760);
  EXPECT_EQ(panel->lblDPS->text, "760");

  // A buff's change of rate is counted again, and so is its end.
  auto buff = RateBuff(41, SkillKind::Active, SkillType::BulfOne);
  buff->duaration = 1.0f;
  hero->UsedSkillBulfActive(buff);
  // The buff doubles the rate to 8, so the figure goes from (100 + 15 + 75) × 4 = 760 to 190 × 8 =
  // 1520.
  EXPECT_EQ(stats->mainHeroDPS, 1520);
  host_.Advance(1.1);
  EXPECT_EQ(stats->mainHeroDPS, 760);
  EXPECT_EQ(panel->lblDPS->text, "760");

  // A passive that never waits adds no share instead of dividing by zero.
  TestHero* eager = MakeHero();
  auto eagerRecord = Record(4.0f);
  eagerRecord->Passive->ValueToActive = 0;
  eager->SetMainHero(eagerRecord);
  // The statistics keep one figure for the main hero, so the second hero's report replaces the
  // first one's.
  EXPECT_EQ(stats->mainHeroDPS, 460);  // (100 + 15) × 4
}

TEST_F(MainHeroIngameControllerTest, PlayCoroutineRunsTheActionOnceAfterItsDelay) {
  TestHero* hero = MakeHero();
  int runs = 0;
  hero->PlayCoroutine(0.5f, [&runs] { ++runs; });
  // Ends short of the half second, and the next advance crosses it.
  host_.Advance(0.45);
  EXPECT_EQ(runs, 0);
  host_.Advance(0.1);
  EXPECT_EQ(runs, 1);
  // A long wait afterwards shows that the action does not repeat.
  host_.Advance(2.0);
  EXPECT_EQ(runs, 1);
}

TEST_F(MainHeroIngameControllerTest, ACopyOfASetUpHeroFightsWithItsOwnCalculator) {
  TestHero* hero = MakeHero();
  hero->SetMainHero(Record(4.0f));
  // The copy is made after set-up, so it has to take over the state of a hero that is ready to
  // fight.
  auto* copy = engine::Instantiate(hero);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->_heroData.get(), hero->_heroData.get());
  // A bundle copied as it stands would still point at the original's calculator, and would be left
  // dangling once that hero was destroyed.
  EXPECT_EQ(copy->GetHeroDataModel().GetHeroData(), copy->_heroData.get());
  // The record itself is shared between the two; only the calculator is doubled.
  EXPECT_EQ(copy->_heroData->curHero, hero->GetCurHero());
  EXPECT_FLOAT_EQ(copy->GetHeroDataModel().damage, kHeroDamage);
  EXPECT_FLOAT_EQ(copy->shootInterval, 0.25f);
  EXPECT_EQ(copy->bulletStartPos->transform()->parent(), copy->transform()) << "its own muzzle";
}

}  // namespace
}  // namespace game::heroes
