#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/enemies/BuffInfo.h"

namespace engine {
class GameObject;
}

namespace game::enemies {

/// The icon above an enemy that shows it is armoured by a buff area. Shown when the enemy enters an
/// armour area; hidden only at death and at the pool reset.
class BuffDebuffIconController : public engine::ComponentOf<BuffDebuffIconController> {
 public:
  engine::ObjectRef<engine::GameObject> _armorIcon;

  /// Shows the armour icon if hidden and `buffs` holds an Armor entry.
  void ShowBuff(const std::vector<BuffInfo>& buffs);
  /// Shows the armour icon if hidden and `type` is Armor.
  void ShowBuff(BuffType type);
  /// Shows the armour icon if hidden.
  void ShowArmorBuff();
  /// Hides it.
  void HideAll();
};

}  // namespace game::enemies
