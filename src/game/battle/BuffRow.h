#pragma once

namespace engine {
class Transform;
}

namespace game::battle {

class BuffDebuffUIController;

/// The battle screen's row of buff icons: its icon template and its place on the battle canvas.
class BuffRow {
 public:
  /// The icon template's name, the icons' pool and the row object.
  static constexpr const char* kIconTemplate = "BuffInfoUI";
  static constexpr const char* kPoolName = "BuffUIPool";
  static constexpr const char* kRowName = "BuffRow";
  /// The row's centre on the canvas (relative to its centre) and its size, canvas units: near the top,
  /// between the skill toggle on the left and the speed button on the right, the row's width clear of
  /// both.
  static constexpr float kRowX = 0.0f;
  static constexpr float kRowY = 770.0f;
  static constexpr float kRowWidth = 700.0f;
  /// An icon's side, the picture's side inside its frame, and the gap between icons.
  static constexpr float kIconSize = 90.0f;
  static constexpr float kPictureSize = 76.0f;
  static constexpr float kSpacing = 12.0f;
};

/// Registers the icon template "BuffInfoUI": a framed square whose `BuffInfoUI` shows the skill's
/// picture on the inner image.
void RegisterBuffIconTemplate();

/// Builds the row "BuffRow" (icons side by side, centred) and the icons' pool "BuffUIPool" under the
/// battle canvas `canvas`, and returns the row's controller wired to both.
BuffDebuffUIController* BuildBuffRow(engine::Transform* canvas);

}  // namespace game::battle
