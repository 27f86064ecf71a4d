/*
 * Follows PrefabsInGame::GetInstance through two scenes: one without a registry, where an empty
 * instance is made on demand, and then one whose builder adds a filled registry. The order
 * matters, because the second half shows that the scene's registry takes the place of the instance
 * made earlier.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/data/assets/PrefabsInGame.h"

namespace game::data {
namespace {

TEST(PrefabsInGameTest, BattleRegistryReplacesTheEmptyOneAndLooksUpById) {
  engine::SceneManager::RegisterScene("PrefabsInGameBattle", [](engine::Scene&) {
    auto* registry = engine::GameObject::Create("Prefabs")->AddComponent<PrefabsInGame>();
    registry->prefabsEnemyHitBlood = "EnemyHitBlood";
    registry->prefabsEnemyDie = "EnemyDie";
    registry->prefabsMainHero = {"MainHeroArcher", "MainHeroKnight"};
    registry->prefabsSupport = {"AllyElfArcher"};
  });
  engine::SceneManager::RegisterScene("PrefabsInGameEmpty", [](engine::Scene&) {});
  engine::TestHost host;
  host.LoadScene("PrefabsInGameEmpty");

  // No battle registry: an empty one, made once.
  PrefabsInGame* empty = PrefabsInGame::GetInstance();
  ASSERT_NE(nullptr, empty);
  // The second call must return the same pointer, so the empty registry is kept and not made anew.
  EXPECT_EQ(empty, PrefabsInGame::GetInstance());
  EXPECT_EQ("", empty->GetPrefabEnemyDie());
  // An empty name is returned as it is, but a lookup by id in an empty list throws.
  EXPECT_THROW(empty->GetMainHero(1), std::out_of_range);

  host.LoadScene("PrefabsInGameBattle");
  host.Step();
  PrefabsInGame* battle = PrefabsInGame::GetInstance();
  ASSERT_NE(nullptr, battle);
  EXPECT_EQ("EnemyHitBlood", battle->GetPrefabEnemyHitBlood());
  EXPECT_EQ("EnemyDie", battle->GetPrefabEnemyDie());
  EXPECT_EQ("MainHeroArcher", battle->GetMainHero(1));
  EXPECT_EQ("MainHeroKnight", battle->GetMainHero(2));
  EXPECT_EQ("AllyElfArcher", battle->GetPrefabsSupport(1));
  // Ids count from one: with two main heroes 1 and 2 are valid, while 3 and 0 lie just outside.
  EXPECT_THROW(battle->GetMainHero(3), std::out_of_range);
  EXPECT_THROW(battle->GetMainHero(0), std::out_of_range);
  EXPECT_THROW(battle->GetPrefabsSupport(2), std::out_of_range);
}

}  // namespace
}  // namespace game::data
