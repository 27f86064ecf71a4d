/*
 * Switches an enemy's armour icon on for armour buffs and off again in HideAll, doing nothing when
 * no icon is set.
 */
#include "game/enemies/BuffDebuffIconController.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game::enemies {

void BuffDebuffIconController::ShowBuff(const std::vector<BuffInfo>& buffs) {
  // A list without an Armor entry, or an empty one, leaves an icon that is already on as it is.
  if (std::any_of(buffs.begin(), buffs.end(), [](const BuffInfo& b) { return b.Buff == BuffType::Armor; }))
    ShowArmorBuff();
}

void BuffDebuffIconController::ShowBuff(BuffType type) {
  if (type == BuffType::Armor) ShowArmorBuff();
}

void BuffDebuffIconController::ShowArmorBuff() {
  if (_armorIcon && !_armorIcon->activeSelf()) _armorIcon->SetActive(true);
}

void BuffDebuffIconController::HideAll() {
  if (_armorIcon) _armorIcon->SetActive(false);
}

}  // namespace game::enemies
