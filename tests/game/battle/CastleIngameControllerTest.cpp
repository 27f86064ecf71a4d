#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/CameraShake.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBulf.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/management/CastleManager.h"

namespace game::battle {
namespace {

using data::testing::HubTestBed;

// The main heroes: 1 for stage battles, 3 the tutorial's trial hero (it has three tiers and three
// skills, which the tutorial boosts).
const char* const kHeroes = R"({"listCharacters": [
  {"charID": 1, "name": "Ranger", "level": 1, "evolutionLevel": 1,
   "evolutionList": [{"evolutionID": 1, "blood": 1000, "armor": 100, "regain": 20, "atkRate": 1}]},
  {"charID": 3, "name": "Ice Priest", "level": 1, "evolutionLevel": 1,
   "skillList": [{"skillID": 1, "level": 1}, {"skillID": 2, "level": 1}, {"skillID": 3, "level": 1}],
   "evolutionList": [{"evolutionID": 1, "blood": 1000}, {"evolutionID": 2, "blood": 1000},
                     {"evolutionID": 3, "blood": 3000}]}
]})";

// Castle 1 (the packaged row's) with ten level steps: step n has 500 × n hit points, 10 × n armour
// and n regeneration a second.
std::string Castles() {
  std::string steps;
  for (int n = 1; n <= 10; ++n) {
    if (!steps.empty()) steps += ",";
    // Every step but the last names its look, as a resource path.
    const std::string look =
        n < 10 ? R"(, "spritePath": "Assets/Resources/Castle/Stonewatch_)" + std::to_string(n) + R"(.png")"
               : "";
    steps += R"({"level": )" + std::to_string(n) + R"(, "blood": )" + std::to_string(500 * n) +
             R"(, "armor": )" + std::to_string(10 * n) + R"(, "regain": )" + std::to_string(n) + look + "}";
  }
  return R"({"listCastle": [{"castleId": 1, "name": "Stonewatch", "level": 1, "listLevelUp": [)" + steps +
         "]}]}";
}

// Allies 1 to 9, all at level 1 and tier 1 (the tutorial lends 9, 6, 7 and 8).
std::string Allies() {
  std::string list;
  for (int id = 1; id <= 9; ++id) {
    if (!list.empty()) list += ",";
    list +=
        R"({"charID": )" + std::to_string(id) + R"(, "index": )" + std::to_string(id) +
        R"(, "name": "Ally", "level": 1, "evolutionLevel": 1, "isSupport": true, "evolutionList": [{"evolutionID": 1}]})";
  }
  return R"({"listCharacters": [)" + list + "]}";
}

// Starts from the shared fixture content and replaces three tables, so the sums in the tests rest
// on the numbers above while the other tables keep their fixture rows.
std::map<std::string, std::string> Content() {
  auto content = data::testing::FixtureContent();
  content["gameCharacters"] = kHeroes;
  content["gameAllies"] = Allies();
  content["gameCastle"] = Castles();
  return content;
}

/// An ally that fights with the bundle the test gives its content id, and counts what reaches it.
class TestAlly : public engine::ComponentOf<TestAlly, heroes::SupportHeroInGameController> {
 public:
  // Keyed by content id and static, because the allies are created from a template during the
  // battle's start and a test has no instance to fill beforehand. A test sets it before it loads
  // the battle.
  static inline std::map<int, std::pair<float, float>> bloodAndRegain;

  void SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero, bool showSkill) override {
    shownSkill = showSkill;
    // An id the test did not list gets a new entry of {0, 0} from the map's operator[], so such an
    // ally adds neither hit points nor regeneration.
    bundle.blood = bloodAndRegain[hero->charID].first;
    bundle.regain = bloodAndRegain[hero->charID].second;
  }
  // Hands out the bundle by reference. Its values are in place only after SetAlliesHero has run,
  // so the castle has to set an ally up before it adds up the allies' shares.
  heroes::HeroDataModel& GetHeroDataModel() override { return bundle; }
  void StunHero(float time) override { stuns.push_back(time); }
  void BulfFromMainHeroSkill(const std::shared_ptr<data::SkillModel>& skill) override {
    buffs.push_back(skill);
  }
  void UsedSkillBulf(const heroes::HeroDataModel&) override {}

  heroes::HeroDataModel bundle;
  bool shownSkill = false;
  std::vector<float> stuns;
  std::vector<std::shared_ptr<data::SkillModel>> buffs;
};

/// An enemy that records the lava trap's hits.
class TestEnemy : public engine::ComponentOf<TestEnemy, enemies::Enemy> {
 public:
  // The share is stored as given and no hit points are taken, so an enemy stays in the trap
  // however often it is hit and the length of the list is the number of hits.
  void AttackByLarvaTrap(float bloodPercent) override { hits.push_back(bloodPercent); }
  std::vector<float> hits;
};

/// A battle on the real battle scene with a chosen castle level and line-up (slot → ally id).
class CastleTest : public ::testing::Test {
 protected:
  CastleTest() : bed_(Content()) {}

  void SetUp() override {
    // The map is static and would otherwise carry one test's values into the next. Tests fill it
    // in their own body, which runs after this.
    TestAlly::bloodAndRegain.clear();
    for (int id = 1; id <= 9; ++id) {
      engine::Templates::Register("TestAlly" + std::to_string(id),
                                  [](engine::GameObject& root) { root.AddComponent<TestAlly>(); });
    }
    GamePlayScene::Register();
  }
  void TearDown() override {
    for (int id = 1; id <= 9; ++id) engine::Templates::Unregister("TestAlly" + std::to_string(id));
  }

  engine::TestHost& host() { return bed_.host(); }

  /// Loads the battle; the castle starts on the next frame.
  CastleIngameController* StartBattle(int castleLevel, const std::map<int, int>& lineUp = {},
                                      bool tutorial = false) {
    data::GameDataManager* game = data::GameDataManager::GetInstance();
    game->playerData->_playerdata->mainHero = 1;
    auto* castles = management::CastleManager::GetInstance();
    // Has to come before curCastleModel is used. Tests that change a level step call it themselves
    // first and rely on this second call keeping their change.
    castles->GetCastleData();
    castles->curCastleModel->level = castleLevel;
    // The line-up belongs to the manager and not to the scene, so a test that starts several
    // battles would otherwise bring the earlier allies along.
    castles->listSupportHero.clear();
    for (const auto& [slot, allyId] : lineUp)
      castles->listSupportHero[slot] = game->GetAlliesHeroWithID(allyId);

    if (tutorial) {
      // The tutorial is built under a scene name of its own, because the flag is an argument of
      // Build and the regular scene is registered without it.
      engine::SceneManager::RegisterScene("TutorialBattle",
                                          [](engine::Scene&) { GamePlayScene::Build({.isTutorial = true}); });
      host().LoadScene("TutorialBattle");
    } else {
      host().LoadScene(GamePlayController::kSceneName);
    }
    auto* prefabs = host().Get("Battle/PrefabsInGame")->GetComponent<data::PrefabsInGame>();
    // The list counts from 0 and the ids from 1, so ally 9 is entry 8. The names are swapped after
    // the scene is built but before its first frame, in time for the castle to create its allies
    // from them.
    for (int id = 1; id <= 9; ++id) prefabs->prefabsSupport[id - 1] = "TestAlly" + std::to_string(id);
    return CastleIngameController::GetInstance();
  }

  /// Loads the battle and lets every hero stand.
  CastleIngameController* LoadedBattle(int castleLevel, const std::map<int, int>& lineUp = {}) {
    CastleIngameController* castle = StartBattle(castleLevel, lineUp);
    // The way in takes about 2.4 s, so 4 s leaves a margin. The castle is at its maximum during
    // the rest, so the regeneration of those seconds changes nothing.
    host().Advance(4.0);
    EXPECT_TRUE(castle->isFinishLoad);
    return castle;
  }

  HubTestBed bed_;
};

// Slots 1 and 4 are filled and 2 and 3 stay empty. The fractions .7 and .2 show that each ally is
// cut on its own: 300.7 + 200.2 gives 300 + 200 = 500 for supportBlood.
TEST_F(CastleTest, HitPointsArmourAndRegenerationAddUpFromHeroCastleLevelAndAllies) {
  TestAlly::bloodAndRegain = {{2, {300.7f, 10.0f}}, {5, {200.2f, 15.5f}}};
  CastleIngameController* castle = LoadedBattle(1, {{1, 2}, {4, 5}});

  // 1000 of the hero, 500 of the level step, 300 and 200 of the allies (each cut to a whole number).
  EXPECT_FLOAT_EQ(2000.0f, castle->blood);
  EXPECT_FLOAT_EQ(2000.0f, castle->curBlood);
  EXPECT_FLOAT_EQ(2000.0f, castle->maxCastleBlood);
  EXPECT_EQ(500, castle->supportBlood);
  EXPECT_FLOAT_EQ(100.0f + 10.0f, castle->castleArmor);
  // The allies' regeneration and the hero's.
  EXPECT_FLOAT_EQ(10.0f + 15.5f + 20.0f, castle->regainBuff);
  EXPECT_EQ("2000", host().TextOf("Canvas/CastleBlood/lblBlood"));
  EXPECT_FLOAT_EQ(1.0f,
                  host().Get("Canvas/CastleBlood/imgHeath")->GetComponent<engine::ui::Image>()->fillAmount);

  // Empty places are hidden; filled ones hold their ally, set up for battle.
  EXPECT_FALSE(host().Get("Battle/Castle/RightHero1")->activeSelf());
  EXPECT_FALSE(host().Get("Battle/Castle/LeftHero2")->activeSelf());
  ASSERT_TRUE(host().Get("Battle/Castle/LeftHero1")->activeSelf());
  auto* ally = host().Get("Battle/Castle/LeftHero1")->GetComponentInChildren<TestAlly>();
  ASSERT_NE(nullptr, ally);
  EXPECT_TRUE(ally->shownSkill);
}

TEST_F(CastleTest, TheBarShowsWholeHitPointsFromTheStart) {
  auto* castles = management::CastleManager::GetInstance();
  castles->GetCastleData();
  // The first entry is the step of level 1. The fraction is there to show up in the label if the
  // bar prints the raw value, and the change has to be made before the battle starts.
  castles->curCastleModel->listLevelUp->front().blood = 16525.1f;
  CastleIngameController* castle = StartBattle(1);
  // Every text the bar shows on the way in, from its first.
  std::set<std::string> shown;
  // The limit of 240 frames ends the loop if loading hangs; the assertion after it then reports
  // the failure.
  for (int frame = 0; frame < 240 && !castle->isFinishLoad; ++frame) {
    host().Step();
    if (const std::string text = host().TextOf("Canvas/CastleBlood/lblBlood"); !text.empty())
      shown.insert(text);
  }
  ASSERT_TRUE(castle->isFinishLoad);
  EXPECT_FLOAT_EQ(1000.0f + 16525.1f, castle->blood);
  // Comparing the whole set also rules out a passing wrong text, such as a 0 or the hit points
  // before the hero's 1000 are added.
  EXPECT_EQ(std::set<std::string>{"17525"}, shown);
  // A hit that leaves a fraction is shown whole too.
  castle->EnemyAttack(2.5f * (castle->castleArmor * 0.005f + 1.0f), 0.0f);
  EXPECT_EQ("17523", host().TextOf("Canvas/CastleBlood/lblBlood"));
}

TEST_F(CastleTest, RegenerationCapsTheHeroesShareAt100) {
  TestAlly::bloodAndRegain = {{2, {0.0f, 90.0f}}};
  CastleIngameController* castle = LoadedBattle(1, {{1, 2}});
  EXPECT_FLOAT_EQ(100.0f, castle->regainBuff);  // 90 + the hero's 20, capped at load
}

TEST_F(CastleTest, EnemiesReachTheFieldOnlyOnceTheHeroesStand) {
  TestAlly::bloodAndRegain = {{1, {1.0f, 0.0f}}};
  CastleIngameController* castle = StartBattle(1, {{1, 1}});
  engine::GameObject* enemySide = host().Get("Battle/EnemyWaveManager");
  // 0.1 + 1 s before the main hero's effect, 0.3 s to the hero, 0.5 s to the ally, 0.5 s to the enemies.
  host().Advance(2.3);
  // The delays add up to 2.4 s. The checks at 2.3 s and 2.5 s enclose that moment, so a change of
  // 0.1 s or more in a delay is noticed.
  EXPECT_FALSE(castle->isFinishLoad);
  EXPECT_FALSE(enemySide->activeSelf());
  host().Advance(0.2);
  EXPECT_TRUE(castle->isFinishLoad);
  EXPECT_TRUE(enemySide->activeSelf());
}

// One hit and what it should cost: the boosted damage ÷ (1 + (castleArmor + armorBulf) × 0.005).
// In the second row 100 + 100 armour gives a divisor of 2, so 100 damage takes 50.
struct HitCase {
  float damage;
  float damageBulf;
  float castleArmor;
  float armorBulf;
  float lost;
};

class CastleHitTest : public CastleTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CastleHitTest, AHitIsRaisedByTheEnemyBoostAndReducedByArmour) {
  const HitCase& c = GetParam();
  CastleIngameController* castle = LoadedBattle(1);
  // Set after loading, since the start works the armour out anew and would overwrite it.
  castle->castleArmor = c.castleArmor;
  castle->armorBulf = c.armorBulf;
  enemies::EnemyBulf::GetInstance()->damageBulf = c.damageBulf;
  const float before = castle->curBlood;
  castle->EnemyAttack(c.damage, 0.0f);
  EXPECT_FLOAT_EQ(c.lost, before - castle->curBlood);

  enemies::ThornBullet bullet;
  bullet.damage = c.damage;
  castle->EnemyAttack(bullet);
  // The projectile goes through the other overload and must cost the same as the blow, hence twice
  // the loss counted from the same starting value. No frame runs in between, so no regeneration
  // blurs the difference.
  EXPECT_FLOAT_EQ(2.0f * c.lost, before - castle->curBlood);
}

INSTANTIATE_TEST_SUITE_P(Hits, CastleHitTest,
                         ::testing::Values(HitCase{100.0f, 40.0f, 200.0f, 0.0f, 70.0f},  // 140 ÷ 2
                                           HitCase{100.0f, 0.0f, 100.0f, 100.0f, 50.0f},
                                           HitCase{50.0f, 0.0f, 0.0f, 0.0f, 50.0f}));

TEST_F(CastleTest, RegenerationComesOnceASecondWithTheExtraCappedAt100) {
  CastleIngameController* castle = LoadedBattle(1);  // step regeneration 1
  castle->regainBuff = 60.0f;
  // The three extras of 60, 50 and 50 exceed 100 together, so a tick adds 100 for them. The step's
  // own 1 comes on top of the cap, which makes 101 a tick.
  castle->IncreaseAdditionRegenHP(80.0f);  // replaced, capped at 50
  EXPECT_FLOAT_EQ(50.0f, castle->_additionRegenHP);
  castle->regainBuffSkill = 50.0f;
  castle->curBlood = 200.0f;
  // Puts the regeneration clock at a known start, so the first tick falls between the checks at
  // 0.9 s and 1.1 s and the second before 2.1 s.
  castle->counterTime = 0.0f;

  host().Advance(0.9);
  EXPECT_FLOAT_EQ(200.0f, castle->curBlood);
  host().Advance(0.2);
  EXPECT_FLOAT_EQ(200.0f + 1.0f + 100.0f, castle->curBlood);
  EXPECT_EQ("301", host().TextOf("Canvas/CastleBlood/lblBlood"));
  host().Advance(1.0);
  EXPECT_FLOAT_EQ(402.0f, castle->curBlood);

  // Never above the ceiling.
  castle->curBlood = castle->maxCastleBlood - 5.0f;
  host().Advance(1.0);
  EXPECT_FLOAT_EQ(castle->maxCastleBlood, castle->curBlood);
}

TEST_F(CastleTest, TheLabelRoundsHalfToEven) {
  CastleIngameController* castle = LoadedBattle(1);
  // Drops the hero's 20, which leaves the step's 1 a second as the whole tick. The halves are
  // exact in a float, so 1000.5 and 1001.5 are true ties: one goes down to 1000, the other up to
  // 1002.
  castle->regainBuff = 0.0f;
  struct Row {
    float blood;
    const char* text;
  };
  for (const Row& row :
       {Row{1000.5f - 1.0f, "1000"}, Row{1001.5f - 1.0f, "1002"}, Row{1000.4f - 1.0f, "1000"}}) {
    castle->curBlood = row.blood;  // the tick adds the step's 1 a second
    // Places the clock just short of a second, so the single frame that follows brings the tick
    // and with it a new label.
    castle->counterTime = 0.99f;
    host().Step();
    EXPECT_EQ(row.text, host().TextOf("Canvas/CastleBlood/lblBlood")) << row.blood;
  }
}

TEST_F(CastleTest, RegenerationHoldsOutsidePlay) {
  CastleIngameController* castle = LoadedBattle(1);
  castle->curBlood = 100.0f;
  // Three seconds would bring three ticks in play. The status is changed after loading, so the
  // castle itself is ready and the pause alone holds the ticks back.
  GamePlayController::GetInstance()->gameStatus = GameStatus::Pause;
  host().Advance(3.0);
  EXPECT_FLOAT_EQ(100.0f, castle->curBlood);
}

// The castle level, whether the shield may rise at that level and, if so, how long it stays up.
struct ShieldCase {
  int level;
  bool rises;
  float seconds;
};

class CastleShieldTest : public CastleTest, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(CastleShieldTest, TheShieldRisesOnceAtFortyPercentFromLevelFour) {
  const ShieldCase& c = GetParam();
  CastleIngameController* castle = LoadedBattle(c.level);
  castle->regainBuff = 0.0f;
  // The start lies one tick below the threshold. At level 4 the maximum is 1000 + 2000 = 3000, 40
  // % of it is 1200, and 1196 + 4 reaches that exactly, so the border itself counts as low enough.
  // Level 3 starts at 1 hit point, where a missing shield can only be due to the level.
  castle->curBlood = c.level == 3 ? 1.0f : 0.4f * castle->maxCastleBlood - static_cast<float>(c.level);
  castle->counterTime = 0.0f;
  host().Advance(1.05);  // the tick (the step's regeneration brings it to 40 % exactly)
  engine::GameObject* shield = host().Get("Battle/Castle/CastleShield");
  if (!c.rises) {
    EXPECT_FALSE(castle->isUsedShield);
    EXPECT_FALSE(castle->shieldEffect);
    return;
  }
  ASSERT_TRUE(castle->shieldEffect);
  EXPECT_TRUE(shield->activeSelf());
  const float hitPoints = castle->curBlood;
  castle->EnemyAttack(500.0f, 0.0f);
  EXPECT_FLOAT_EQ(hitPoints, castle->curBlood) << "hits are dropped under the shield";

  // The tick came about 0.05 s before the previous wait ended. This check therefore falls about
  // 0.05 s before the shield's end and the next one 0.15 s after it.
  host().Advance(c.seconds - 0.1);
  EXPECT_TRUE(castle->shieldEffect);
  host().Advance(0.2);
  EXPECT_FALSE(castle->shieldEffect);
  EXPECT_FALSE(shield->activeSelf());

  // Once a battle.
  castle->curBlood = 1.0f;
  host().Advance(2.0);
  EXPECT_FALSE(castle->shieldEffect);
}

INSTANTIATE_TEST_SUITE_P(Levels, CastleShieldTest,
                         ::testing::Values(ShieldCase{3, false, 0.0f}, ShieldCase{4, true, 2.0f},
                                           ShieldCase{6, true, 3.0f}, ShieldCase{10, true, 5.0f}));

TEST_F(CastleTest, TheShieldWaitsForARegenerationTick) {
  CastleIngameController* castle = LoadedBattle(6);
  castle->counterTime = 0.0f;
  // The factor cancels the armour, so exactly 70 % is lost. At level 6 that is 2800 of 4000, which
  // leaves 1200, below the threshold of 1600. The shield is still down because the threshold is
  // looked at in the regeneration tick and not in the hit.
  castle->EnemyAttack(0.7f * castle->maxCastleBlood * (castle->castleArmor * 0.005f + 1.0f), 0.0f);
  EXPECT_FALSE(castle->shieldEffect);
  host().Advance(1.05);
  EXPECT_TRUE(castle->shieldEffect);
}

// Builds an enemy with the two marks the trap looks for, its layer and its tag. Each can be
// replaced on its own to show that one of them is not enough.
engine::GameObject* MakeEnemy(const std::string& name, engine::Vector2 position, const char* layer = "Enemy",
                              const char* tag = "Enemy") {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->layer = engine::LayerMask::NameToLayer(layer);
  object->tag = tag;
  object->transform()->SetPosition(position);
  object->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
  object->AddComponent<TestEnemy>();
  return object;
}

TEST_F(CastleTest, TheLavaTrapHitsEnemiesInItsBoxOnceASecondFromLevelEight) {
  CastleIngameController* castle = StartBattle(8);
  engine::GameObject* inside = MakeEnemy("Inside", {5.5f, -5.5f});
  engine::GameObject* above = MakeEnemy("Above", {0.0f, -3.5f});
  // This enemy and the next stand where the level 10 test has its enemy hit, so their place is
  // inside the box and it is the layer or the tag that spares them.
  engine::GameObject* otherLayer = MakeEnemy("OtherLayer", {0.0f, -5.0f}, "Default");
  engine::GameObject* otherTag = MakeEnemy("OtherTag", {0.0f, -5.0f}, "Enemy", "Untagged");
  host().Advance(1.5);  // the trap starts with the castle's stats, 1.4 s in
  ASSERT_TRUE(host().Get("Battle/Castle/CastleLarva")->activeSelf());
  EXPECT_TRUE(inside->GetComponent<TestEnemy>()->hits.empty()) << "the first hit comes 1 s after the start";
  // With the trap starting at 1.4 s, the hits come at about 2.4 s and 3.4 s. The checks at 2.5 s
  // and 3.5 s each find exactly one more.
  host().Advance(1.0);
  EXPECT_EQ(1u, inside->GetComponent<TestEnemy>()->hits.size());
  host().Advance(1.0);
  const std::vector<float>& hits = inside->GetComponent<TestEnemy>()->hits;
  ASSERT_EQ(2u, hits.size());
  EXPECT_FLOAT_EQ(0.005f, hits[0]);
  EXPECT_TRUE(above->GetComponent<TestEnemy>()->hits.empty());
  EXPECT_TRUE(otherLayer->GetComponent<TestEnemy>()->hits.empty());
  EXPECT_TRUE(otherTag->GetComponent<TestEnemy>()->hits.empty());
  EXPECT_GT(castle->curBlood, 0.0f);
}

TEST_F(CastleTest, TheLavaTrapIsStrongerAtLevelTenAndAbsentBelowEight) {
  StartBattle(10);
  engine::GameObject* enemy = MakeEnemy("Enemy", {0.0f, -5.0f});
  // Long enough for the way in and several hits, so the empty list in the level 7 half below means
  // that no trap is there and not that it has yet to start.
  host().Advance(5.0);
  ASSERT_FALSE(enemy->GetComponent<TestEnemy>()->hits.empty());
  EXPECT_FLOAT_EQ(0.015f, enemy->GetComponent<TestEnemy>()->hits.front());

  // A second battle in the same test; it loads the scene again and the castle must be worked out
  // afresh from the new level.
  StartBattle(7);
  engine::GameObject* spared = MakeEnemy("Spared", {0.0f, -5.0f});
  host().Advance(5.0);
  EXPECT_FALSE(host().Get("Battle/Castle/CastleLarva")->activeSelf());
  EXPECT_TRUE(spared->GetComponent<TestEnemy>()->hits.empty());
}

TEST_F(CastleTest, TheWallWearsTheLookOfItsLevelStep) {
  // The content names a full asset path, and the wall's picture is that path without
  // "Assets/Resources/" at the front and ".png" at the end.
  const std::pair<int, const char*> cases[] = {
      {1, "Castle/Stonewatch_1"},
      {4, "Castle/Stonewatch_4"},
      {9, "Castle/Stonewatch_9"},
      {10, "castle_wall"}};  // a step without a look keeps the wall's own
  for (const auto& [level, picture] : cases) {
    SCOPED_TRACE("castle level " + std::to_string(level));
    StartBattle(level);
    // Two frames are enough, because the wall gets its look as the castle starts and does not wait
    // for the heroes.
    host().Step();
    host().Step();
    engine::GameObject* wall = host().Get("Battle/Castle/Wall");
    ASSERT_NE(nullptr, wall);
    EXPECT_EQ(picture, wall->GetComponent<engine::SpriteRenderer>()->sprite.name);
  }
}

TEST_F(CastleTest, TheCastleFallsOnceAndOnlyInPlay) {
  CastleIngameController* castle = LoadedBattle(1);
  GamePlayController* game = GamePlayController::GetInstance();

  game->gameStatus = GameStatus::Pause;
  // Damage counts while the game is paused and stops at 0 instead of going below it, but the loss
  // is not declared then. The castle stays at 0 until a hit arrives in play.
  castle->EnemyAttack(1.0e6f, 0.0f);
  EXPECT_FLOAT_EQ(0.0f, castle->curBlood);
  EXPECT_FALSE(castle->isGameOver);
  EXPECT_EQ(GameStatus::Pause, game->gameStatus);

  game->gameStatus = GameStatus::Play;
  // The castle has no hit points left at this moment. The loss must still be declared, so it hangs
  // on the hit points being 0 after a hit and not on the hit taking some away.
  castle->EnemyAttack(1.0e6f, 0.0f);
  EXPECT_TRUE(castle->isGameOver);
  EXPECT_EQ(GameStatus::GameOver, game->gameStatus);
  EXPECT_FLOAT_EQ(0.0f, castle->curBlood);
  EXPECT_EQ("0", host().TextOf("Canvas/CastleBlood/lblBlood"));
  EXPECT_FALSE(host().Get("Canvas/CastleTakeDmg")->activeSelf()) << "the loss resets the overlay";
}

TEST_F(CastleTest, AProjectileCanEndTheBattleToo) {
  CastleIngameController* castle = LoadedBattle(1);
  enemies::ThornBullet bullet;
  bullet.damage = 1.0e6f;
  castle->EnemyAttack(bullet);
  EXPECT_TRUE(castle->isGameOver);
  EXPECT_EQ(GameStatus::GameOver, GamePlayController::GetInstance()->gameStatus);
  EXPECT_FLOAT_EQ(0.0f, castle->curBlood);
}

TEST_F(CastleTest, AHitBlinksTheOverlayAndItFadesBack) {
  CastleIngameController* castle = LoadedBattle(1);
  engine::GameObject* overlay = host().Get("Canvas/CastleTakeDmg");
  castle->EnemyAttack(10.0f, 0.0f);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_TRUE(castle->_isCastleBlinking);
  // Halfway through the blink the overlay must still be clearly visible; by 1.1 s it has to be
  // switched off and the flag cleared, so that the next hit can blink again.
  host().Advance(0.5);
  EXPECT_GT(overlay->GetComponent<engine::ui::Image>()->color.a, 0.3f);
  host().Advance(0.6);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_FALSE(castle->_isCastleBlinking);
}

TEST_F(CastleTest, BlowsShakeTheCameraOnceInTheirGuardTimeAndProjectilesEveryTime) {
  CastleIngameController* castle = LoadedBattle(1);
  castle->EnemyAttack(1.0f, 0.0f);
  castle->EnemyAttack(1.0f, 0.0f);
  host().Step();
  EXPECT_TRUE(engine::CameraShake::IsShaking());
  EXPECT_TRUE(castle->isCastleTakeHit);
  host().Advance(0.35);  // the shake is over, its guard not yet
  ASSERT_FALSE(engine::CameraShake::IsShaking());
  // This blow falls into the guard time, so it starts no shake. It does not extend the guard
  // either: the flag is down 0.1 s later, counted from the first blow.
  castle->EnemyAttack(1.0f, 0.0f);
  host().Step();
  EXPECT_FALSE(engine::CameraShake::IsShaking());
  host().Advance(0.1);
  EXPECT_FALSE(castle->isCastleTakeHit);
  castle->EnemyAttack(1.0f, 0.0f);
  host().Step();
  EXPECT_TRUE(engine::CameraShake::IsShaking());

  host().Advance(0.35);
  enemies::ThornBullet bullet;
  bullet.damage = 1.0f;
  // No frame is run before the check, unlike with the blows above, whose shake is looked at one
  // frame later. The guard of the last blow is still running here.
  castle->EnemyAttack(bullet);
  EXPECT_TRUE(engine::CameraShake::IsShaking()) << "a projectile shakes at once, guard or not";
}

TEST_F(CastleTest, DamageOverTimeTicksFourTimesForThreeSecondsAndSkipsUnderTheShield) {
  CastleIngameController* castle = LoadedBattle(1);
  // Both sources of regeneration are switched off, since 21 hit points a second would hide a loss
  // of 10.
  castle->regainBuff = 0.0f;
  castle->_castleLevel->regain = 0.0f;  // the test's own copy of the content
  enemies::ThornBullet bullet;
  bullet.damage = 0.0f;
  bullet.dpsDamage = 10.0f;
  bullet.dpsTime = 3.0f;
  const float start = castle->curBlood;
  castle->EnemyAttack(bullet);
  host().Advance(0.9);
  EXPECT_FLOAT_EQ(start, castle->curBlood);
  host().Advance(0.2);
  // The full 10 are taken although the castle has 110 armour, so armour does not reduce damage
  // over time.
  EXPECT_FLOAT_EQ(start - 10.0f, castle->curBlood);
  castle->shieldEffect = true;
  host().Advance(1.0);
  EXPECT_FLOAT_EQ(start - 10.0f, castle->curBlood) << "the shield skips the tick, the clock counts on";
  castle->shieldEffect = false;
  host().Advance(5.0);
  // A dpsTime of 3 gives four ticks, and the one under the shield is lost and not made up for
  // later: 3 × 10 = 30.
  EXPECT_FLOAT_EQ(start - 30.0f, castle->curBlood) << "four ticks in all, one of them under the shield";
}

TEST_F(CastleTest, DamageOverTimeNeverDeclaresTheLoss) {
  CastleIngameController* castle = LoadedBattle(1);
  enemies::ThornBullet bullet;
  bullet.dpsDamage = 1.0e6f;
  bullet.dpsTime = 5.0f;
  castle->EnemyAttack(bullet);
  // Time for one tick, which is far more than the castle has. The hit points stop at 0 and the
  // game goes on, unlike after a direct hit of the same size.
  host().Advance(1.1);
  EXPECT_FLOAT_EQ(0.0f, castle->curBlood);
  EXPECT_FALSE(castle->isGameOver);
  EXPECT_EQ(GameStatus::Play, GamePlayController::GetInstance()->gameStatus);
}

TEST_F(CastleTest, StunsAndBuffsReachOnlyOccupiedAllyPlaces) {
  CastleIngameController* castle = LoadedBattle(1, {{2, 1}, {3, 4}});
  // A blow passes its stun as the second argument, a projectile carries it as a field. Both must
  // arrive, in this order, at each filled place.
  castle->EnemyAttack(1.0f, 1.5f);
  enemies::ThornBullet bullet;
  bullet.stun = 2.0f;
  castle->EnemyAttack(bullet);
  auto skill = std::make_shared<data::SkillModel>();
  castle->SetBuffForAllies(skill);
  for (const char* place : {"Battle/Castle/RightHero1", "Battle/Castle/LeftHero2"}) {
    auto* ally = host().Get(place)->GetComponentInChildren<TestAlly>();
    ASSERT_NE(nullptr, ally) << place;
    EXPECT_EQ((std::vector<float>{1.5f, 2.0f}), ally->stuns) << place;
    ASSERT_EQ(1u, ally->buffs.size());
    EXPECT_EQ(skill, ally->buffs[0]);
  }
  EXPECT_EQ(nullptr, host().Get("Battle/Castle/LeftHero1")->GetComponentInChildren<TestAlly>(true));
}

// The expected regeneration is regainBulf + lvUpRegainBulf × (level − 1), plus the percentage,
// raised by its own step a level, of the hero's damage, kept at 50 or less. The armour is
// armorBulf + lvUpArmorBulf × (level − 1), as in 30 + 5 × 1 = 35.
struct SupportCase {
  int level;
  float regainBulf, lvUpRegainBulf, regainBulfPercent, lvUpRegainBulfPecent, armorBulf, lvUpArmorBulf;
  float heroDamage;
  float regeneration, armour;
};

class CastleSupportSkillTest : public CastleTest, public ::testing::WithParamInterface<SupportCase> {};

TEST_P(CastleSupportSkillTest, ASupportSkillGivesArmourAndRegenerationForItsDuration) {
  const SupportCase& c = GetParam();
  CastleIngameController* castle = LoadedBattle(1);
  data::SkillModel skill;
  skill.level = c.level;
  skill.regainBulf = c.regainBulf;
  skill.lvUpRegainBulf = c.lvUpRegainBulf;
  skill.regainBulfPercent = c.regainBulfPercent;
  skill.lvUpRegainBulfPecent = c.lvUpRegainBulfPecent;
  skill.armorBulf = c.armorBulf;
  skill.lvUpArmorBulf = c.lvUpArmorBulf;
  heroes::HeroDataModel model;
  model.damage = c.heroDamage;
  model.duration = 4.0f;
  castle->UsedSkillSupport(skill, model);
  EXPECT_FLOAT_EQ(c.regeneration, castle->regainBuffSkill);
  EXPECT_FLOAT_EQ(c.armour, castle->armorBulf);
  // A skill that gives nothing has no duration to follow, so the timer part is left out for it.
  if (c.regeneration <= 0.0f && c.armour <= 0.0f) return;

  // A second use restarts the timer.
  host().Advance(3.0);
  castle->UsedSkillSupport(skill, model);
  // Six seconds after the first use its 4 s would be over, so the boost is still there thanks to
  // the second use. That one ends at 7 s, just before the check at 7.2 s. The values equal a
  // single use, so uses do not add up.
  host().Advance(3.0);
  EXPECT_FLOAT_EQ(c.regeneration, castle->regainBuffSkill);
  host().Advance(1.2);
  EXPECT_FLOAT_EQ(0.0f, castle->regainBuffSkill);
  EXPECT_FLOAT_EQ(0.0f, castle->armorBulf);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, CastleSupportSkillTest,
    ::testing::Values(SupportCase{1, 0, 0, 10, 0, 0, 0, 800, 50, 0},  // 80, kept at 50
                      SupportCase{3, 5, 2, 0, 0, 0, 0, 800, 9, 0},    // 5 + 2 × 2
                      SupportCase{2, 4, 0, 1, 1, 0, 0, 100, 6, 0},    // 4 + (1 + 1) × 100 ÷ 100
                      SupportCase{2, 0, 0, 0, 0, 30, 5, 0, 0, 35},    // armour only
                      SupportCase{1, 0, 0, 0, 0, 0, 0, 800, 0, 0}));  // nothing: no change

TEST_F(CastleTest, HealingIsCappedAtTheMaximumAndAMaximumOfZeroChangesNothing) {
  CastleIngameController* castle = LoadedBattle(1);
  castle->curBlood = 0.5f * castle->blood;
  // The amount is a percentage of the castle's hit points: 50 % + 30 % = 80 %. The next 50 would
  // lead to 130 % and is cut at the maximum.
  castle->HealFromHero(30.0f);
  EXPECT_FLOAT_EQ(0.8f * castle->blood, castle->curBlood);
  EXPECT_FLOAT_EQ(80.0f, castle->GetBloodPecent());
  castle->HealFromHero(50.0f);
  EXPECT_FLOAT_EQ(castle->blood, castle->curBlood);
  EXPECT_FALSE(castle->IsCastleHPDown());

  auto* bar = host().Get("Canvas/CastleBlood/imgHeath")->GetComponent<engine::ui::Image>();
  // A value no calculation here would give, so finding it again proves that the bar was left alone
  // when the division by a maximum of 0 was avoided.
  bar->fillAmount = 0.25f;
  castle->blood = 0.0f;
  castle->maxCastleBlood = 0.0f;
  castle->curBlood = 0.0f;
  castle->HealFromHero(10.0f);
  EXPECT_FLOAT_EQ(0.25f, bar->fillAmount) << "no NaN in the bar";
  EXPECT_FLOAT_EQ(0.0f, castle->GetBloodPecent());
}

TEST_F(CastleTest, ASecondCastleDestroysItself) {
  CastleIngameController* castle = LoadedBattle(1);
  engine::GameObject* second = engine::GameObject::Create("SecondCastle");
  second->AddComponent<CastleIngameController>();
  // The removal is seen after a frame. It takes the whole game object along, and the instance must
  // still be the first castle.
  host().Step();
  EXPECT_EQ(nullptr, host().Find("SecondCastle"));
  EXPECT_EQ(castle, CastleIngameController::GetInstance());
}

TEST_F(CastleTest, TheTutorialCastleCannotFallAndItsBoostsAreUndoneWhenItEnds) {
  auto* castles = management::CastleManager::GetInstance();
  castles->GetCastleData();
  // A reference into the shared table, not a copy, so the test sees both the boost during the
  // tutorial and its undoing afterwards.
  data::CastleLevelupModel& lastStep = castles->curCastleModel->listLevelUp->back();
  const float stepArmor = lastStep.armor;
  data::GameDataManager* game = data::GameDataManager::GetInstance();
  auto seraph = game->GetAlliesHeroWithID(9);
  seraph->level = 3;
  seraph->evolutionLevel = 1;

  // Level 2 is chosen to differ from the 10 the tutorial fights with; the castle raises the level
  // in its own model.
  CastleIngameController* castle = StartBattle(2, {}, /*tutorial=*/true);
  host().Advance(3.0);
  ASSERT_TRUE(castle->isFinishLoad);
  EXPECT_EQ(3, game->playerData->_playerdata->mainHero) << "the trial hero fights";
  EXPECT_EQ(1, game->curMainHero);
  // The step's own armour is 100, so 500 shows that the shared table itself is changed for the
  // time of the tutorial.
  EXPECT_FLOAT_EQ(500.0f, lastStep.armor);
  EXPECT_EQ(10, castle->curCastleModel.level);
  EXPECT_EQ(25, seraph->level);
  EXPECT_EQ(2, seraph->evolutionLevel);
  auto hero = game->GetMainHero();
  EXPECT_EQ(35, hero->level);
  EXPECT_EQ(3, hero->evolutionLevel);
  EXPECT_EQ(30, (*hero->skillList)[1]->level);
  // The boosted hero (tier 3: 3000) and the last step (5000) make the castle.
  EXPECT_FLOAT_EQ(3000.0f + 5000.0f, castle->blood);

  // The hit falls 20 damage short of the full amount, which would leave fewer than 20 hit points
  // after the armour's division. The castle ends at 100 instead, and a far larger hit cannot push
  // it lower.
  castle->EnemyAttack(castle->curBlood * (castle->castleArmor * 0.005f + 1.0f) - 20.0f, 0.0f);
  EXPECT_FLOAT_EQ(100.0f, castle->curBlood);
  castle->EnemyAttack(1.0e7f, 0.0f);
  EXPECT_FLOAT_EQ(100.0f, castle->curBlood);
  EXPECT_FALSE(castle->isGameOver);

  // Leaving the scene is what ends the tutorial and brings the changed records back. The castle's
  // pointer is not used from here on.
  engine::SceneManager::RegisterScene("Elsewhere", [](engine::Scene&) {});
  host().LoadScene("Elsewhere");
  host().Step();
  EXPECT_FLOAT_EQ(stepArmor, lastStep.armor) << "the table's own armour comes back";
  EXPECT_EQ(3, seraph->level);
  EXPECT_EQ(1, seraph->evolutionLevel);
  // The default passed is 1, so a missing entry would fail too: the 0 must really have been
  // stored.
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt("AutoAttack", 1));
}

}  // namespace
}  // namespace game::battle
