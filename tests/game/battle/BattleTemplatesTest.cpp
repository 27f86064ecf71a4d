// The battle's templates built from the shipped content name every sprite they draw: the name is what
// the drawn art is found by, so an unnamed sprite could only ever show its placeholder shape.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "game/battle/BattleTemplates.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/heroes/allies/AllyTemplates.h"
#include "game/heroes/main/MainHeroTemplates.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

namespace fs = std::filesystem;

fs::path AssetsDir() {
  if (const char* env = std::getenv("STONEWATCH_ASSETS_DIR"); env && *env) return env;
  return fs::path(STONEWATCH_BUILD_DIR) / "assets";
}

// "Enemy_22/BigStone": the object's path from its template's root.
std::string PathOf(const engine::Transform* t) {
  std::string path = t->gameObject()->name;
  for (const engine::Transform* p = t->parent(); p; p = p->parent())
    path = p->gameObject()->name + "/" + path;
  return path;
}

class BattleTemplatesTest : public stonewatch::test::GameTest {
 protected:
  BattleTemplatesTest() {
    engine::Resources::SetRoot(AssetsDir());
    BattleTemplates::Register();
    enemies::EnemyTemplates::Register();
    heroes::MainHeroTemplates::Register();
    heroes::AllyTemplates::Register();
  }
  ~BattleTemplatesTest() override {
    engine::SkeletonDataRegistry::Clear();
    engine::Resources::SetRoot({});
  }

 public:
  // The sprite drawn by `path` ("Root/Child/...") in a copy of template `name`, or null.
  const engine::SpriteRenderer* SpriteAt(const std::string& name, const std::string& path) {
    engine::GameObject* copy = engine::Instantiate(name);
    if (!copy) return nullptr;
    for (auto* renderer : copy->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (PathOf(renderer->transform()) == path) return renderer;
    return nullptr;
  }

  engine::TestHost host_;
};

TEST_F(BattleTemplatesTest, EverySpriteOfTheShippedFightersProjectilesAndEffectsHasAName) {
  // Hit-point and channel bars are stretched by their fill, not pictures; the road is drawn only on a
  // field that has no art.
  const std::set<std::string> plain = {"HealthBar", "Fill", "Progress", "Road"};
  std::vector<std::string> unnamed;
  int sprites = 0;
  for (const std::string& name : engine::Templates::Names()) {
    engine::GameObject* copy = engine::Instantiate(name);
    ASSERT_NE(nullptr, copy) << name;
    for (auto* renderer : copy->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      ++sprites;
      if (plain.count(renderer->gameObject()->name)) continue;
      if (renderer->sprite.name.empty()) unnamed.push_back(name + ": " + PathOf(renderer->transform()));
    }
  }
  EXPECT_GT(sprites, 0) << "no template drew a sprite: the content did not load";
  for (const std::string& where : unnamed) ADD_FAILURE() << "an unnamed sprite in " << where;
}

struct NamedSprite {
  const char* templateName;
  const char* path;
  const char* sprite;
};

TEST_F(BattleTemplatesTest, SpritesAreNamedAfterTheirLabelOrElseTheirEntryOrPart) {
  const NamedSprite cases[] = {
      // The battle's own effects and the coin, which keeps its label's name.
      {BattleTemplates::kEnemyHitBlood, "EnemyHitBlood", "effect_hit_blood"},
      {BattleTemplates::kShowHeroEffect, "ShowHeroEffect", "effect_hero_show"},
      {BattleTemplates::kEnemyDie, "EnemyDie", "effect_enemy_die"},
      {BattleTemplates::kCritDamage, "CritDamage", "effect_crit"},
      {BattleTemplates::kEnemyCoin, "EnemyCoin", "coin_drop"},
      // An enemy's parts.
      {"Enemy_1", "Enemy_1/Shadow", "shadow"},
      {"Enemy_1", "Enemy_1/StunMark/Star", "stun_star"},
      // Projectiles and effects: the label when there is one, else the entry's name.
      {"ThornBullet", "ThornBullet", "ThornBullet"},
      {"HunterFireBall", "HunterFireBall", "fire"},
      {"BossThornSpawnEffect", "BossThornSpawnEffect", "Mother Thorn"},
      // A boss's unlabelled looks carry its skeleton's name and the part's.
      {"Enemy_22", "Enemy_22/BigStone", "StoneGolem_BigStone"},
      {"Enemy_26", "Enemy_26/ShieldProtect", "ElderGargoyle_ShieldProtect"},
      {"Enemy_21", "Enemy_21/ThornEgg", "egg"},
      {"Enemy_21", "Enemy_21/ThornEgg/Hatching", "MotherThorn_Hatching"},
      // Heroes' bullets and looks, allies' bullets and effects.
      {"HeroBullet1", "HeroBullet1/Projectile", "HeroBullet1"},
      {"HeroBullet1", "HeroBullet1/Hit", "bullet_hit"},
      {"RangerPiercingArrow", "RangerPiercingArrow/Projectile", "arrow"},
      {"ElfArrow", "ElfArrow/Projectile", "ElfArrow"},
      {"MeteorBurst", "MeteorBurst", "MeteorBurst"},
  };
  for (const NamedSprite& c : cases) {
    SCOPED_TRACE(std::string(c.templateName) + " " + c.path);
    const engine::SpriteRenderer* renderer = SpriteAt(c.templateName, c.path);
    ASSERT_NE(nullptr, renderer);
    EXPECT_EQ(c.sprite, renderer->sprite.name);
  }
}

}  // namespace
}  // namespace game::battle
