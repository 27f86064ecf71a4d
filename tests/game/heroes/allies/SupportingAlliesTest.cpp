/*
 * Checks the allies that help the whole team: the seraph with a lasting buff and a storm skill,
 * and the white mage with castle regeneration and a timed team buff. `TeamField` builds a small
 * castle with a main hero and four numbered places, and `Seat` puts an ally on one and enters it
 * in the castle's lists, through which shared buffs find their receivers. The tests then advance
 * the clock and compare the stats of the hero and of the allies, or the castle's
 * `_additionRegenHP`. A team buff needs the castle to exist and not to be in its tutorial.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllyTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle/CastleIngameController.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/allies/SupportingAllies.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/skills/MageSkillEffects.h"

namespace game::heroes {
namespace {

using data::SkillKind;
using engine::GameObject;
using engine::Vector2;
using testing::AllyRecord;
using testing::kAllyAt;
using testing::kMuzzleOffset;
using testing::kStep;
using testing::RecordingBullet;

// Differs from the allies' damage, so a percentage taken from the wrong fighter's stats would
// show.
constexpr float kHeroDamage = 200.0f;
constexpr float kHeroRate = 2.0f;
constexpr float kAllyRate = 1.0f;
/// Where the four ally places stand, slots 1 to 4.
constexpr Vector2 kPlaces[] = {{-2.0f, -6.0f}, {2.0f, -6.0f}, {-3.0f, -7.5f}, {3.0f, -7.5f}};

/// A main hero record: damage 200 and two attacks a second.
std::shared_ptr<data::CharacterModel> MainRecord() {
  // The damage and the attack rate sit in the evolution row, not in the record itself, so the list
  // needs a row for evolution level 1.
  auto hero = std::make_shared<data::CharacterModel>();
  hero->charID = 1;
  hero->level = 1;
  hero->evolutionLevel = 1;
  auto row = std::make_shared<data::EvolutionLevel>();
  row->damage = kHeroDamage;
  row->atkRate = kHeroRate;
  hero->evolutionList->push_back(row);
  return hero;
}

/// A small castle of the battle: its main-hero place with a set-up hero and its four ally places,
/// empty until `Seat` fills one. The castle is switched off once it has registered, so it never
/// starts a battle of its own.
class TeamField : public testing::AllyField {
 protected:
  // Wires by hand the references the shared buffs go through: the castle to its main-hero place,
  // that place to its controller, and the castle to its four ally slots.
  TeamField() {
    GameObject* castleObject = GameObject::Create("Castle");
    castle_ = castleObject->AddComponent<battle::CastleIngameController>();
    castleObject->SetActive(false);

    GameObject* heroPlace = GameObject::Create("MainHero");
    heroPlace->transform()->SetPosition({0.0f, -7.0f});
    auto* place = heroPlace->AddComponent<MainHeroIngame>();
    hero_ = GameObject::Create("Hero", heroPlace->transform())->AddComponent<MainHeroIngameController>();
    // The hero gets its stats before any ally is seated, so the tests can compare against known
    // values from the start.
    hero_->SetMainHero(MainRecord());
    place->_mainHeroController = hero_;
    castle_->mainHero = place;

    // The order fixes the numbering: 1 left front, 2 right front, 3 left back, 4 right back.
    // `Seat` repeats it and `kPlaces` matches it at `key - 1`.
    engine::ObjectRef<AlliesHeroIngame>* slots[] = {&castle_->leftHero1, &castle_->rightHero1,
                                                    &castle_->leftHero2, &castle_->rightHero2};
    for (int key = 1; key <= 4; ++key) {
      GameObject* object = GameObject::Create("AllyPlace" + std::to_string(key));
      object->transform()->SetPosition(kPlaces[key - 1]);
      auto* slot = object->AddComponent<AlliesHeroIngame>();
      slot->slotID = key;
      *slots[key - 1] = slot;
    }
  }

  /// Puts an ally of kind `Ally` on slot `key` and sets it up for battle with `record`.
  template <class Ally>
  Ally* Seat(int key, const std::shared_ptr<data::CharacterModel>& record) {
    engine::ObjectRef<AlliesHeroIngame>* slots[] = {&castle_->leftHero1, &castle_->rightHero1,
                                                    &castle_->leftHero2, &castle_->rightHero2};
    // `key` has to be 1 to 4; it indexes both arrays without a check.
    AlliesHeroIngame* slot = slots[key - 1]->Get();
    Ally* ally = MakeAlly<Ally>(kPlaces[key - 1]);
    ally->transform()->SetParent(slot->transform());
    slot->curHero = record;
    slot->heroController = ally;
    // The record is entered under the slot number and the controller in the slot before
    // `SetAlliesHero` runs, so a buff sent later finds the ally in both places.
    castle_->listSupportHero[key] = record;
    ally->SetAlliesHero(record, true);
    return ally;
  }

  battle::CastleIngameController* castle_ = nullptr;
  MainHeroIngameController* hero_ = nullptr;
};

// ---- The seraph.

class SeraphTest : public TeamField {};

// The shared buff goes out 1 s after set-up, apart from the skill cycle, so a locked skill does
// not hold it back. The hero goes from 200 to 240 damage and from 2 to 2.4 attacks a second.
TEST_F(SeraphTest, ItsSharedBuffReachesTheMainHeroAndEveryAllyEvenWithItsSkillLocked) {
  StartBattle();
  // Its skill needs evolution 3: locked.
  SeraphHero* seraph = Seat<SeraphHero>(1, AllyRecord(kAllyRate, 1, 10.0f, 3));
  SupportHeroInGameController* other = Seat<SupportHeroInGameController>(4, AllyRecord(kAllyRate));

  host_.Advance(0.9);
  EXPECT_FLOAT_EQ(hero_->GetHeroDataModel().damage, kHeroDamage);
  host_.Advance(0.2);
  // +20 % of each one's damage, attack rate × 1.2.
  EXPECT_FLOAT_EQ(hero_->GetHeroDataModel().damage, kHeroDamage * 1.2f);
  EXPECT_FLOAT_EQ(hero_->GetHeroDataModel().atkRate, kHeroRate * 1.2f);
  EXPECT_FLOAT_EQ(hero_->shootInterval, 1.0f / (kHeroRate * 1.2f));
  // The seraph is in the list because its buff reaches itself too. The cast gives both entries one
  // pointer type, which the braced list needs.
  for (SupportHeroInGameController* ally : {static_cast<SupportHeroInGameController*>(seraph), other}) {
    EXPECT_FLOAT_EQ(ally->GetHeroDataModel().damage, testing::kAllyDamage * 1.2f);
    EXPECT_FLOAT_EQ(ally->GetHeroDataModel().atkRate, kAllyRate * 1.2f);
    EXPECT_FLOAT_EQ(ally->shootInterval, 1.0f / (kAllyRate * 1.2f));
  }
  EXPECT_FALSE(seraph->canUsedSkill);

  // It is never taken back.
  host_.Advance(60.0);
  EXPECT_FLOAT_EQ(hero_->GetHeroDataModel().atkRate, kHeroRate * 1.2f);
  EXPECT_FLOAT_EQ(other->GetHeroDataModel().atkRate, kAllyRate * 1.2f);
  EXPECT_FALSE(seraph->canUsedSkill);
}

// Two seraphs add up differently by stat: damage gains 20 % + 20 % of the base, 200 to 280, while
// the rate is multiplied twice, 2 × 1.2 × 1.2 = 2.88.
TEST_F(SeraphTest, TwoSeraphsSendTwoBuffsThatBothStay) {
  StartBattle();
  SeraphHero* first = Seat<SeraphHero>(1, AllyRecord(kAllyRate));
  SeraphHero* second = Seat<SeraphHero>(2, AllyRecord(kAllyRate));
  host_.Advance(30.0);
  EXPECT_FLOAT_EQ(hero_->GetHeroDataModel().damage, kHeroDamage * 1.4f);
  EXPECT_FLOAT_EQ(hero_->GetHeroDataModel().atkRate, kHeroRate * 1.2f * 1.2f);
  for (SeraphHero* seraph : {first, second}) {
    EXPECT_FLOAT_EQ(seraph->GetHeroDataModel().damage, testing::kAllyDamage * 1.4f);
    EXPECT_FLOAT_EQ(seraph->GetHeroDataModel().atkRate, kAllyRate * 1.2f * 1.2f);
  }
}

TEST_F(SeraphTest, NothingReachesTheHeroesInTheTutorialOrWithoutACastle) {
  StartBattle();
  // Set before the seraph is seated, so the flag already holds when its buff falls due after 1 s.
  castle_->isTutorial = true;
  SeraphHero* seraph = Seat<SeraphHero>(1, AllyRecord(kAllyRate));
  host_.Advance(3.0);
  EXPECT_FLOAT_EQ(hero_->GetHeroDataModel().damage, kHeroDamage);
  EXPECT_FLOAT_EQ(hero_->GetHeroDataModel().atkRate, kHeroRate);
  EXPECT_FLOAT_EQ(seraph->GetHeroDataModel().atkRate, kAllyRate);

  // Shown outside a battle: no castle to send it through.
  engine::Destroy(castle_->gameObject());
  // The step lets the castle's destruction take effect; the assertion after it makes sure that no
  // instance is left for the seraph to find.
  host_.Step();
  ASSERT_EQ(battle::CastleIngameController::GetInstance(), nullptr);
  SeraphHero* shown = MakeAlly<SeraphHero>();
  shown->SetAlliesHero(AllyRecord(kAllyRate), false);
  EXPECT_NO_THROW(host_.Advance(3.0));
  EXPECT_FLOAT_EQ(shown->GetHeroDataModel().atkRate, kAllyRate);
  EXPECT_FALSE(shown->canUsedSkill);
}

TEST_F(SeraphTest, ItsSkillShowsTheStormAndRestartsTheCycle) {
  engine::PlayerPrefs::SetInt("AutoSkill", 0);
  StartBattle();
  GameObject* storm = GameObject::Create("Storm");
  auto* control = storm->AddComponent<MageSkill3Control>();
  // Hidden first, so that finding it active later shows that the skill switched it on.
  storm->SetActive(false);

  // Wired step by step here, since `Seat` sets the ally up at once and the storm has to be
  // attached before that.
  engine::ObjectRef<AlliesHeroIngame> slot = castle_->leftHero1;
  SeraphHero* seraph = MakeAlly<SeraphHero>(kPlaces[0]);
  seraph->skill3Controll = control;
  slot->heroController = seraph;
  castle_->listSupportHero[1] = AllyRecord(kAllyRate, 1, 6.0f);
  seraph->SetAlliesHero(castle_->listSupportHero[1], true);
  // Half of the 6 s cool-down is 3 s. After the tap the full 6 s count, which the waits of 5.9 s
  // and 0.2 s bracket.
  host_.Advance(3.1);
  ASSERT_TRUE(seraph->canUsedSkill);
  TapAt(kPlaces[0]);
  EXPECT_TRUE(storm->activeSelf());
  EXPECT_FALSE(seraph->canUsedSkill);
  EXPECT_FALSE(Shown(seraph->iconSkill));
  host_.Advance(5.9);
  EXPECT_FALSE(seraph->canUsedSkill);
  host_.Advance(0.2);
  EXPECT_TRUE(seraph->canUsedSkill);

  // A seraph whose template lost its storm still takes the tap.
  seraph->skill3Controll = nullptr;
  EXPECT_NO_THROW(TapAt(kPlaces[0]));
  EXPECT_FALSE(seraph->canUsedSkill);
}

// ---- The white mage.

class WhiteMageTest : public TeamField {
 protected:
  /// A white mage of damage `damage` on slot `key`.
  WhiteMageHero* Mage(int key, float damage) {
    auto record = AllyRecord(kAllyRate);
    // Changed before set-up, so the mage's calculator starts from this damage.
    record->evolutionList->front()->damage = damage;
    return Seat<WhiteMageHero>(key, record);
  }
  void Damaged() {
    // 900 of 1000: the mage acts on the castle being below its maximum, not on how much is
    // missing.
    castle_->maxCastleBlood = 1000.0f;
    castle_->curBlood = 900.0f;
  }
  void Full() { castle_->curBlood = castle_->maxCastleBlood; }
};

// The grant is half the damage with a ceiling of 50: 60 gives 30, 100 gives exactly 50, and 120
// would give 60 but is held at 50.
TEST_F(WhiteMageTest, ADamagedCastleRegeneratesHalfTheMagesLiveDamageUpTo50) {
  struct Case {
    float damage;
    float regen;
  };
  for (const Case& c : {Case{60.0f, 30.0f}, Case{100.0f, 50.0f}, Case{120.0f, 50.0f}}) {
    SCOPED_TRACE(c.damage);
    WhiteMageHero* mage = Mage(1, c.damage);
    Damaged();
    host_.Step();
    EXPECT_TRUE(mage->_isCastleHPDown);
    EXPECT_FALSE(mage->_isRestoredCastleRegen);
    EXPECT_FLOAT_EQ(castle_->_additionRegenHP, c.regen);
    // The mage goes before the regeneration is cleared, so it cannot grant it again and carry a
    // value into the next case.
    engine::Destroy(mage->gameObject());
    Full();
    castle_->RemoveAdditionRegenHP();
    host_.Step();
  }

  // The value follows the mage's damage frame by frame, buffs included.
  WhiteMageHero* mage = Mage(2, 40.0f);
  Damaged();
  host_.Step();
  EXPECT_FLOAT_EQ(castle_->_additionRegenHP, 20.0f);
  HeroDataModel buff;
  // A plain amount: 40 + 20 = 60 damage, and half of that is the 30 expected below. When the buff
  // ends after 1 s the value falls back to 20.
  buff.damage = 20.0f;
  buff.duration = 1.0f;
  mage->UsedSkillBulf(buff);
  host_.Step();
  EXPECT_FLOAT_EQ(castle_->_additionRegenHP, 30.0f);
  host_.Advance(1.1);
  EXPECT_FLOAT_EQ(castle_->_additionRegenHP, 20.0f);
}

// The mage remembers that it has taken its grant back. Without that it would clear the castle's
// value in each frame at full health and wipe out what others grant.
TEST_F(WhiteMageTest, AFullCastleGetsItsRegenerationTakenBackOnce) {
  WhiteMageHero* mage = Mage(1, 40.0f);
  host_.Step();
  EXPECT_FALSE(mage->_isCastleHPDown);
  Damaged();
  host_.Step();
  ASSERT_FLOAT_EQ(castle_->_additionRegenHP, 20.0f);
  Full();
  host_.Step();
  EXPECT_FLOAT_EQ(castle_->_additionRegenHP, 0.0f);
  EXPECT_TRUE(mage->_isRestoredCastleRegen);
  // Something else grants the castle regeneration now: the mage leaves it alone.
  castle_->IncreaseAdditionRegenHP(7.0f);
  // Ten frames at full health give the mage ample chances to clear the value a second time.
  host_.Step(10);
  EXPECT_FLOAT_EQ(castle_->_additionRegenHP, 7.0f);
}

// Each mage sets the castle's value instead of adding to it, so 40 ÷ 2 = 20 and 80 ÷ 2 = 40 end as
// 40. Each keeps its own flag for having taken it back.
TEST_F(WhiteMageTest, TwoMagesDoNotAddUpAndBothTakeItBackOnce) {
  WhiteMageHero* first = Mage(1, 40.0f);
  WhiteMageHero* second = Mage(2, 80.0f);
  Damaged();
  host_.Step();
  // The later call of the frame wins: never 20 + 40.
  EXPECT_FLOAT_EQ(castle_->_additionRegenHP, 40.0f);
  host_.Step(5);
  EXPECT_FLOAT_EQ(castle_->_additionRegenHP, 40.0f);
  Full();
  host_.Step();
  EXPECT_FLOAT_EQ(castle_->_additionRegenHP, 0.0f);
  EXPECT_TRUE(first->_isRestoredCastleRegen);
  EXPECT_TRUE(second->_isRestoredCastleRegen);
  castle_->IncreaseAdditionRegenHP(7.0f);
  host_.Step(10);
  EXPECT_FLOAT_EQ(castle_->_additionRegenHP, 7.0f);
}

TEST_F(WhiteMageTest, WithoutACastleOrBeforeSetUpTheMageLeavesRegenerationAlone) {
  // Never set up, so it has no stats to grant from and does not even note that the castle is
  // damaged.
  WhiteMageHero* early = MakeAlly<WhiteMageHero>();
  Damaged();
  host_.Step(3);
  EXPECT_FALSE(early->_isCastleHPDown);
  EXPECT_FLOAT_EQ(castle_->_additionRegenHP, 0.0f);

  engine::Destroy(castle_->gameObject());
  host_.Step();
  WhiteMageHero* shown = MakeAlly<WhiteMageHero>();
  shown->SetAlliesHero(AllyRecord(kAllyRate), false);
  EXPECT_NO_THROW(host_.Step(3));
  EXPECT_TRUE(shown->_isRestoredCastleRegen);
}

TEST_F(WhiteMageTest, ItsSkillBuffsTheMainHeroAndEveryAllyForTheStoredDuration) {
  engine::PlayerPrefs::SetInt("AutoSkill", 0);
  StartBattle();
  auto record = AllyRecord(kAllyRate, 1, 10.0f);
  data::SkillModel& skill = *record->skillList->front();
  // An active skill of this type and target goes to the whole team, the mage included.
  skill.Kind = SkillKind::Active;
  skill.skillTypes = data::SkillType::BulfAll;
  skill.targetType = data::SkillTarget::Hero;
  skill.atkRate = 50.0f;
  skill.duaration = 4.0f;
  skill.lvUpDuaration = 2.0f;
  // The bundle would count 4 + 2 × (2 - 1) = 6 s.
  skill.level = 2;  // its bundle would last 6 s; the buff keeps to the stored 4 s
  WhiteMageHero* mage = Seat<WhiteMageHero>(1, record);
  SupportHeroInGameController* other = Seat<SupportHeroInGameController>(3, AllyRecord(kAllyRate));
  // Just past half of the 10 s cool-down.
  host_.Advance(5.1);
  ASSERT_TRUE(mage->canUsedSkill);

  TapAt(kPlaces[0]);
  // The tap takes a step of the clock, so the buff began one step before the present time.
  const float tappedAt = engine::Time::time() - kStep;
  EXPECT_FALSE(mage->canUsedSkill);
  EXPECT_FLOAT_EQ(hero_->GetHeroDataModel().atkRate, kHeroRate * 1.5f);
  EXPECT_FLOAT_EQ(mage->GetHeroDataModel().atkRate, kAllyRate * 1.5f);
  EXPECT_FLOAT_EQ(other->GetHeroDataModel().atkRate, kAllyRate * 1.5f);
  EXPECT_FLOAT_EQ(other->shootInterval, 1.0f / (kAllyRate * 1.5f));

  // Stops four steps before the buff's end; the eight steps after it lead to four steps past the
  // end.
  host_.Advance(tappedAt + 4.0 - 4 * kStep - engine::Time::time());
  EXPECT_FLOAT_EQ(other->GetHeroDataModel().atkRate, kAllyRate * 1.5f);
  host_.Advance(8 * kStep);
  EXPECT_FLOAT_EQ(hero_->GetHeroDataModel().atkRate, kHeroRate);
  EXPECT_FLOAT_EQ(mage->GetHeroDataModel().atkRate, kAllyRate);
  EXPECT_FLOAT_EQ(other->GetHeroDataModel().atkRate, kAllyRate);
  EXPECT_FLOAT_EQ(other->shootInterval, 1.0f / kAllyRate);
}

// The skill is spent and its cool-down restarts as usual; it is the delivery to the team that the
// tutorial stops.
TEST_F(WhiteMageTest, InTheTutorialItsSkillReachesNoOne) {
  engine::PlayerPrefs::SetInt("AutoSkill", 0);
  StartBattle();
  castle_->isTutorial = true;
  auto record = AllyRecord(kAllyRate, 1, 10.0f);
  data::SkillModel& skill = *record->skillList->front();
  skill.Kind = SkillKind::Active;
  skill.skillTypes = data::SkillType::BulfAll;
  skill.targetType = data::SkillTarget::Hero;
  skill.atkRate = 50.0f;
  skill.duaration = 4.0f;
  WhiteMageHero* mage = Seat<WhiteMageHero>(1, record);
  host_.Advance(5.1);
  TapAt(kPlaces[0]);
  EXPECT_FALSE(mage->canUsedSkill);  // the tap was taken
  EXPECT_FLOAT_EQ(hero_->GetHeroDataModel().atkRate, kHeroRate);
  EXPECT_FLOAT_EQ(mage->GetHeroDataModel().atkRate, kAllyRate);
}

// Unlike the plain ally, which aims at the middle of a drawn body, the mage aims at the enemy's
// own position even when there is a body.
TEST_F(WhiteMageTest, ItsShotAimsAtTheEnemysFeet) {
  StartBattle();
  WhiteMageHero* mage = Seat<WhiteMageHero>(1, AllyRecord(kAllyRate));
  host_.Advance(1.5);
  engine::audio::AudioManager::Null()->ClearRecords();
  enemies::Enemy* enemy = MakeEnemy({1.0f, 4.0f});  // with a drawn body above its feet
  mage->AttachNormal(enemy);
  // At rate 1 the bullet leaves after 0.6 ÷ 1.5 = 0.4 s.
  host_.Advance(0.5);
  const std::vector<RecordingBullet*> bullets = Bullets();
  ASSERT_EQ(bullets.size(), 1u);
  const Vector2 muzzle = kPlaces[0] + kMuzzleOffset;
  EXPECT_FLOAT_EQ(bullets[0]->aimedFrom.x, muzzle.x);
  EXPECT_FLOAT_EQ(bullets[0]->aimedFrom.y, muzzle.y);
  EXPECT_FLOAT_EQ(bullets[0]->aimedAlong.x, 1.0f - muzzle.x);
  EXPECT_FLOAT_EQ(bullets[0]->aimedAlong.y, 4.0f - muzzle.y);
  EXPECT_EQ(bullets[0]->_heroDataModel, &mage->GetHeroDataModel());
  EXPECT_EQ(SoundsOf(testing::kShotSound).size(), 1u);
}

}  // namespace
}  // namespace game::heroes
