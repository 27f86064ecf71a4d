#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game::data {

/// The battle scene's registry of hero templates and hit effects (template names). Each battle scene
/// registers its own when it starts; without one, `GetInstance` makes an empty registry.
class PrefabsInGame : public engine::ComponentOf<PrefabsInGame> {
 public:
  /// The registered registry; when none is registered, a new empty one (on its own object) is
  /// registered and returned.
  static PrefabsInGame* GetInstance();

  /// Registers this registry in place of the previous one.
  void Start() override;

  /// Template of the blood splash on a hit enemy.
  const std::string& GetPrefabEnemyHitBlood() const { return prefabsEnemyHitBlood; }
  /// Template of the enemy death effect.
  const std::string& GetPrefabEnemyDie() const { return prefabsEnemyDie; }
  /// Template of a main hero (element heroId − 1); throws `std::out_of_range` past the list.
  const std::string& GetMainHero(int heroId) const;
  /// Template of an ally (element supportId − 1); throws `std::out_of_range` past the list.
  const std::string& GetPrefabsSupport(int supportId) const;

  std::string prefabsCritDamage;
  std::string prefabsEnemyHitBlood;
  std::string prefabsEnemyDie;
  std::vector<std::string> prefabsMainHero;  ///< element heroID − 1
  std::vector<std::string> prefabsSupport;   ///< element heroID − 1
};

}  // namespace game::data
