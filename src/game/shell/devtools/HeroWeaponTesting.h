#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/heroes/EquipAsset.h"

namespace game::heroes {
class HeroWeaponManager;
}

namespace game::shell {

/// Dresses a hero preview with a weapon picture to look at it: on its object's weapon manager it
/// equips `_asset` once when it starts, then removes itself, leaving the preview dressed.
class HeroWeaponTesting : public engine::ComponentOf<HeroWeaponTesting> {
 public:
  /// Takes the weapon manager on its object.
  void Awake() override;
  /// Equips the asset when there is both an asset and a weapon manager; then removes this component.
  void Start() override;

  /// The weapon picture to show; none equips nothing.
  std::optional<heroes::EquipAsset> _asset;
  engine::ObjectRef<heroes::HeroWeaponManager> _weaponManager;
};

}  // namespace game::shell
