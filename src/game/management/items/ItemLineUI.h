#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::management {

/// One stat line of the item detail: the stat's name, its value at the item's level and, on a badge,
/// what the next level adds.
class ItemLineUI : public engine::ComponentOf<ItemLineUI> {
 public:
  /// The mark before a gain.
  static constexpr const char* kGainMark = "▲";

  /// `lblName` = `name`; `lblIndex` = `value` in the game-money form; a gain above 0 shows the badge
  /// with the mark and the gain (`FormatGain`), any other gain hides it and writes "0".
  void SetItemLineData(const std::string& name, float value, float gain);

  /// A gain with up to two decimals and no trailing zeros, halves rounded away from zero, in the
  /// current number culture: 2 → "2", 0.5 → "0.5", 1.256 → "1.26".
  static std::string FormatGain(float gain);

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblIndex;
  /// The gain; its parent object is the badge.
  engine::ObjectRef<engine::ui::Text> lblLvUp;
};

}  // namespace game::management
