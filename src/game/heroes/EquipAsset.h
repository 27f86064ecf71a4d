#pragma once

#include <cstdint>

#include "engine/render/Sprite.h"

namespace game::heroes {

/// Kind of an equipment picture put on a hero's skeleton.
enum class EquipType : int32_t { Sword = 0, Bow = 1 };

/// A picture to dress a hero with and its kind. The picture is the registry's own (or the owner's),
/// so the weapon looks can cache their clones by it.
struct EquipAsset {
  using Kind = game::heroes::EquipType;

  /// A record of `kind` showing `picture`; null `picture` means no picture.
  EquipAsset(Kind kind, const engine::Sprite* picture);

  Kind EquipType = Kind::Sword;
  /// The picture; null when there is none. Not owned.
  const engine::Sprite* picture = nullptr;
};

}  // namespace game::heroes
