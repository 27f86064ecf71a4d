#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/GameStats.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossChannelsControl.h"
#include "game/enemies/bosses/BossMotherThornHunter.h"
#include "game/enemies/bosses/BossStoneGolemHunter.h"
#include "game/enemies/bosses/EnemyBossHunter.h"
#include "game/enemies/kinds/KindsTestField.h"
#include "game/enemies/projectiles/BigFireBall.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/management/CastleManager.h"

namespace game::enemies::testing {

/// Marks a hunter boss's egg, so its thrown copies can be found.
class HunterTestEgg : public engine::ComponentOf<HunterTestEgg> {};

/// The battle field of the hunter bosses: the battle scene of the kinds' field, a skeleton whose
/// animations have known lengths, a thorn projectile and a fireball that stay where they appear, an
/// effect, the battle header's hit-point number and bar, and hunter bosses built from templates the
/// way the content builds them (every part of the hunter section, the channel bar included), taken
/// from the pool "Enemy" and set up with a boss-hunter record as the director does.
class HunterBossField : public KindsTestField {
 public:
  static constexpr const char* kBossSkeleton = "HunterTestSkeleton";
  static constexpr const char* kFireBall = "HunterTestFireBall";
  static constexpr const char* kEffect = "HunterTestEffect";
  static constexpr const char* kThornHunter = "HunterTestThorn";
  static constexpr const char* kThornHunterBare = "HunterTestThornNoBar";
  static constexpr const char* kMinion = "HunterTestMinion";
  static constexpr const char* kGolemHunter = "HunterTestGolem";
  static constexpr const char* kGolemHunterBare = "HunterTestGolemNoBar";
  /// Animation lengths of the boss skeleton.
  static constexpr float kAttack = 1.0f;
  static constexpr float kSkill1 = 1.0f;
  static constexpr float kSkill2 = 1.2f;
  static constexpr float kSkill3 = 1.5f;
  /// The channel bar's full width.
  static constexpr float kBarWidth = 2.0f;
  static constexpr engine::Vector2 kVolleyMuzzle{0.0f, 1.8f};
  static constexpr engine::Vector2 kThornMuzzle{0.0f, 1.5f};
  static constexpr engine::Vector2 kRightMuzzle{1.0f, 1.2f};
  static constexpr engine::Vector2 kLeftMuzzle{-1.0f, 1.2f};

  void SetUp() override {
    auto skeleton = std::make_shared<engine::SkeletonData>(kBossSkeleton);
    skeleton->AddAnimation({"move", 1.0f});
    skeleton->AddAnimation({"attack", kAttack});
    skeleton->AddAnimation({"idle", 1.0f});
    skeleton->AddAnimation({"die", 0.5f});
    skeleton->AddAnimation({"skill1", kSkill1});
    skeleton->AddAnimation({"skill2", kSkill2});
    skeleton->AddAnimation({"skill3", kSkill3});
    engine::SkeletonDataRegistry::Register(skeleton);
    engine::Templates::Register(kFireBall, [](engine::GameObject& root) {
      root.tag = "BossSkillBullet";
      root.AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
      root.AddComponent<BigFireBall>()->velocity = 0.001f;  // stays about where it appears, to be counted
    });
    engine::Templates::Register(kEffect, [](engine::GameObject&) {});
    engine::Templates::Register(kMinion, [](engine::GameObject& root) { root.AddComponent<Enemy>(); });
    engine::Templates::Register(kThornHunter, [](engine::GameObject& root) { BuildThorn(root, true); });
    engine::Templates::Register(kThornHunterBare, [](engine::GameObject& root) { BuildThorn(root, false); });
    engine::Templates::Register(kGolemHunter, [](engine::GameObject& root) { BuildGolem(root, true); });
    engine::Templates::Register(kGolemHunterBare, [](engine::GameObject& root) { BuildGolem(root, false); });
    // The heroes stand but never shoot by themselves: a test's hits are its own, and the fireballs,
    // which heroes may shoot down, stay where they appear. No allies come.
    auto* castles = management::CastleManager::GetInstance();
    castles->GetCastleData();
    castles->listSupportHero.clear();
    KindsTestField::SetUp();
    for (auto* automatic : engine::FindObjectsOfType<heroes::MainHeroAuto>()) automatic->autoAttack = false;
    // The field's stage wave driver would come up once the heroes stand: this battle has none.
    if (battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance())
      if (castle->enemyWaveManager) engine::Destroy(castle->enemyWaveManager.Get());

    hud_ = engine::GameObject::Create("BossHud");
    blood_ = engine::GameObject::Create("Blood", hud_->transform())->AddComponent<engine::ui::Text>();
    bar_ = engine::GameObject::Create("Bar", hud_->transform())->AddComponent<engine::ui::Image>();
    host().Step();
  }
  void TearDown() override {
    KindsTestField::TearDown();
    for (const char* name :
         {kFireBall, kEffect, kMinion, kThornHunter, kThornHunterBare, kGolemHunter, kGolemHunterBare})
      engine::Templates::Unregister(name);
  }

  /// The hunter section of the test templates.
  static BossHunterTemplate HunterSection(bool withBar) {
    BossHunterTemplate hunter;
    hunter.protectShield = Look();
    hunter.skill1Bullet = kBullet;
    hunter.skill1BulletPos = {kVolleyMuzzle.x, kVolleyMuzzle.y};
    hunter.skill2Bullet = kFireBall;
    hunter.skillLaser.startBeam = {{0.0f, 2.0f}};
    hunter.skillLaser.fireBeamImpact = Look();
    if (withBar) {
      hunter.channelBar = std::make_shared<BossChannelsTemplate>();
      hunter.channelBar->width = kBarWidth;
      hunter.channelBar->particleChanels = Look();
    }
    hunter.bossClone = kMinion;
    hunter.showBossEvolution = kEffect;
    return hunter;
  }
  static EnemyLookModel Look() {
    EnemyLookModel look;
    look.shape = "Circle";
    look.color = "white";
    look.width = 1.0f;
    look.height = 1.0f;
    return look;
  }

  /// The boss body every test template shares: skeleton, collider, a walk straight down, shadow.
  template <class Kind>
  static Kind* BuildBody(engine::GameObject& root) {
    root.tag = "Enemy";
    root.layer = engine::LayerMask::NameToLayer("Enemy");
    auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = kBossSkeleton;
    root.AddComponent<engine::CircleCollider2D>()->radius = 0.8f;
    auto* walk = root.AddComponent<MoveObject>();
    walk->move = MoveObject::Move::LoopVertical;
    walk->isMoveUp = false;
    auto* boss = root.AddComponent<Kind>();
    boss->skeletonAnimation = skeleton;
    boss->_moveObj = walk;
    boss->attack = "attack";
    boss->idle = "idle";
    boss->move = "move";
    boss->die = "die";
    engine::GameObject* stun = engine::GameObject::Create("Stun", root.transform());
    stun->SetActive(false);
    boss->stunObj = stun;
    return boss;
  }

  static void BuildThorn(engine::GameObject& root, bool withBar) {
    auto* boss = BuildBody<BossMotherThornHunter>(root);
    BossMotherThornHunterTemplate section;
    section.thorn.thornBossSpawnEffect = kEffect;
    section.thorn.skill1 = "skill1";
    section.thorn.skill2 = "skill2";
    section.thorn.skill3 = "skill3";
    section.thorn.thornBulletPos = {kThornMuzzle.x, kThornMuzzle.y};
    section.thorn.skill1BulletPosLeft = {kLeftMuzzle.x, kLeftMuzzle.y};
    section.thorn.skill1BulletPosRight = {kRightMuzzle.x, kRightMuzzle.y};
    section.thorn.thornBulletPrefab = kBullet;
    section.thorn.thornEnemyPrefab = kMinion;
    section.thorn.thornEgg = Look();
    section.thorn.thornEgg.y = 2.0f;
    section.thorn.thornEggHatch = Look();
    section.hunter = HunterSection(withBar);
    static const EnemyTemplateModel model;
    BossMotherThornHunter::BuildTemplate(*boss, KindTemplateBuild{root, model, 2.0f, 2.5f}, section);
    boss->thornEgg->AddComponent<HunterTestEgg>();
  }

  static void BuildGolem(engine::GameObject& root, bool withBar) {
    auto* boss = BuildBody<BossStoneGolemHunter>(root);
    BossStoneGolemHunterTemplate section;
    section.golem.bulletPrefab = kBullet;
    section.golem.curBigStone = Look();
    section.golem.listPosAtackNomalPos = {{1.0f, 1.0f}, {0.5f, 3.0f}, {0.8f, 3.4f}};
    section.golem.shieldProtectObj = Look();
    section.golem.bossGolemSkill.startBeam = {{-0.3f, 2.4f}, {0.3f, 2.4f}};
    section.golem.bossGolemSkill.fireBeamImpact = Look();
    section.golem.counterTimeSkill = 5.0f;
    section.golem.timeDelay2Attack = 4.0f;
    section.hunter = HunterSection(withBar);
    static const EnemyTemplateModel model;
    BossStoneGolemHunter::BuildTemplate(*boss, KindTemplateBuild{root, model, 2.0f, 2.5f}, section);
  }

  /// A skill of the record's list.
  static std::shared_ptr<data::SkillModel> Skill(int id, float percent = 100.0f, float duration = 3.0f,
                                                 float timeProgress = 10.0f) {
    auto skill = std::make_shared<data::SkillModel>();
    skill->skillID = id;
    skill->damagePercentIncrease = percent;
    skill->duaration = duration;
    skill->timeProgress = timeProgress;
    return skill;
  }

  /// A boss-hunter record of boss 21 with `levels` level rows (row n: blood 1000·(n+1), damage
  /// 10·(n+1), armour n), at `level`, with bonus skills `skills`.
  static std::shared_ptr<data::BossHunterModel> Hunt(const std::vector<int>& skills, int level = 1,
                                                     int levels = 3) {
    auto record = std::make_shared<data::BossHunterModel>();
    record->bossID = 21;
    record->curLevel = level;
    for (int n = 0; n < levels; ++n) {
      data::BossModel row;
      row.bossLevel = n + 1;
      row.blood = 1000.0f * static_cast<float>(n + 1);
      row.damage = 10.0f * static_cast<float>(n + 1);
      row.armor = static_cast<float>(n);
      record->listBossModel.push_back(row);
    }
    for (int id : skills) record->skillList.push_back(Skill(id));
    return record;
  }

  /// The boss's own model: `blood` hit points, damage 20, a volley a second.
  static std::shared_ptr<data::EnemyModel> BossModel(float blood = 1000.0f, float atkRate = 1.0f) {
    auto model = KindsTestField::Record(0.0f);
    model->charID = 21;
    model->enemyType = data::EnemyType::Boss;
    model->blood = blood;
    model->trueBlood = blood;
    model->damage = 20.0f;
    model->atkRate = atkRate;
    model->stun = 2.0f;
    return model;
  }

  /// Takes a hunter boss of `templateName` from the pool "Enemy" and sets it up as the director does.
  template <class Kind>
  Kind* SpawnBoss(const std::string& templateName, std::shared_ptr<data::BossHunterModel> record,
                  std::shared_ptr<data::EnemyModel> model = BossModel(),
                  const std::vector<engine::Vector2>& positions = {{0.0f, 5.0f}}) {
    engine::GameObject* object = engine::PoolManager::Get("Enemy")->Spawn(templateName, {0.0f, 12.0f});
    auto* boss = object->GetComponent<Kind>();
    EXPECT_NE(nullptr, boss);
    boss->_curEnemy = model;
    boss->SetBossData(blood_.Get(), bar_.Get());
    boss->SetBossPos(positions);
    boss->SetBossHunterModel(std::move(record));
    boss->SetEnemy(model);
    return boss;
  }
  BossMotherThornHunter* SpawnThorn(std::shared_ptr<data::BossHunterModel> record,
                                    std::shared_ptr<data::EnemyModel> model = BossModel(),
                                    const std::vector<engine::Vector2>& positions = {{0.0f, 5.0f}}) {
    return SpawnBoss<BossMotherThornHunter>(kThornHunter, std::move(record), std::move(model), positions);
  }

  /// A director for the routines that need one: its object holds the spawn grid (21 × 15 cells half a
  /// unit apart from (−5, −3.5), inside the screen); the component is kept switched off.
  battle::EndlessWaveManager* MakeDirector() {
    engine::GameObject* object = engine::GameObject::Create("EndlessWaveManager");
    for (int i = 0; i < 21 * 15; ++i) {
      engine::GameObject* cell = engine::GameObject::Create("Cell" + std::to_string(i), object->transform());
      cell->transform()->SetPosition(
          {0.5f * static_cast<float>(i % 21 - 10), 0.5f * static_cast<float>(i / 21 - 7)});
    }
    auto* director = object->AddComponent<battle::EndlessWaveManager>();
    director->enabled = false;
    EXPECT_EQ(director, battle::EndlessWaveManager::Instance());
    return director;
  }

  /// A hero whose damage stat is `damage`, no critical hits.
  static heroes::HeroDataModel Hero(float damage) {
    heroes::HeroDataModel hero;
    hero.damage = damage;
    hero.CritRate = 0.0f;
    return hero;
  }

  /// The castle with its hero up, no armour and hit points enough for any test: a blow of d takes d.
  battle::CastleIngameController* ReadyCastle() {
    battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance();
    for (int i = 0; i < 600 && !castle->isFinishLoad; ++i) host().Step();
    EXPECT_TRUE(castle->isFinishLoad);
    castle->castleArmor = 0.0f;
    castle->armorBulf = 0.0f;
    castle->maxCastleBlood = 1e7f;
    castle->curBlood = 1e7f;
    return castle;
  }

  engine::ui::Text* blood() { return blood_.Get(); }
  engine::ui::Image* bar() { return bar_.Get(); }
  static double Now() { return engine::Time::timeAsDouble(); }
  static engine::SpawnPool* Bullets() { return engine::PoolManager::Get("Bullet"); }

  /// The projectiles out of the pool "Bullet" now with component `T`.
  template <class T>
  static std::vector<T*> Shots() {
    std::vector<T*> shots;
    for (engine::Transform* child : Bullets()->transform()->children())
      if (child->gameObject()->activeSelf())
        if (auto* shot = child->gameObject()->GetComponent<T>()) shots.push_back(shot);
    return shots;
  }

  /// Steps frame by frame until `done` holds or `seconds` pass; the seconds it took.
  template <class F>
  double Until(F done, double seconds) {
    const double start = Now();
    while (!done() && Now() - start < seconds) host().Step();
    return Now() - start;
  }

 private:
  engine::ObjectRef<engine::GameObject> hud_;
  engine::ObjectRef<engine::ui::Text> blood_;
  engine::ObjectRef<engine::ui::Image> bar_;
};

}  // namespace game::enemies::testing
