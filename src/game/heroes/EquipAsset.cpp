/*
 * Pairs an equipment kind with a picture pointer it merely borrows.
 */
#include "game/heroes/EquipAsset.h"

#include <stdexcept>

namespace game::heroes {

EquipAsset::EquipAsset(Kind kind, const engine::Sprite* picture) : EquipType(kind), picture(picture) {}

}  // namespace game::heroes
