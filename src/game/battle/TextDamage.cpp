#include "game/battle/TextDamage.h"

// Placeholder body; the damage text's animation is being written.
namespace game::battle {
void TextDamage::Awake() {}
}  // namespace game::battle
