#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Color.h"

namespace engine {
class SpriteRenderer;
}

namespace game::battle {

/// The floating damage number: it grows, rises while shrinking, fades and goes back to its pool
/// ("IngameItems"), each step starting when the previous one ends.
class TextDamage : public engine::ComponentOf<TextDamage> {
 public:
  /// Seconds and sizes of the animation's steps.
  static constexpr float kGrowScale = 1.5f;
  static constexpr float kGrowTime = 0.2f;
  static constexpr float kRise = 1.0f;
  static constexpr float kShrinkScale = 0.7f;
  static constexpr float kRiseTime = 0.3f;
  static constexpr float kFadeTime = 0.3f;

  /// Takes the text from its own object when none is set and makes its sprite show only the label.
  void Awake() override;
  /// Shows `damage` in decimal and animates.
  void Show(int32_t damage, bool isCrit);
  /// Shows `content` and animates.
  void Show(const std::string& content, bool isCrit);

  /// The number, drawn in the field as the label of a sprite without fill.
  engine::ObjectRef<engine::SpriteRenderer> _txtNumber;
  engine::Color _colorNormal = engine::Color::White();
  engine::Color _colorCrit = engine::Color::FromBytes(255, 210, 40);

 private:
  /// Second step: up by one unit while shrinking.
  void Rise();
  /// Third step: fades the number out.
  void Fade();
  /// Last step: back into the pool.
  void Despawn();
};

}  // namespace game::battle
