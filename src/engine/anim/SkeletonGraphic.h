#pragma once

#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A skeleton-animated figure drawn inside the UI (hero previews): the same skeleton and state as
/// `SkeletonAnimation`, drawn in its RectTransform's rectangle, advanced by real time times
/// `timeScale` unless `unscaledTime` is off (UI previews keep moving while a battle is paused).
class SkeletonGraphic : public ComponentOf<SkeletonGraphic, ui::Graphic> {
 public:
  SkeletonGraphic() = default;
  /// Copies the settings and the playing animation's name; the copy builds its own state.
  SkeletonGraphic(const SkeletonGraphic& other);

  /// Name of the registered skeleton data ("" for none).
  std::string skeletonDataName;
  /// Skin set when the skeleton is built ("" keeps the default skin).
  std::string initialSkinName;
  /// Animation played on track 0 when the skeleton is built.
  std::string startingAnimation;
  /// Loop flag used by `startingAnimation` and `SetAnimationName`.
  bool loop = true;
  /// Speed of the figure.
  float timeScale = 1.0f;
  /// Advances by real time (default) or by game time.
  bool unscaledTime = true;

  /// (Re)builds from `skeletonDataName`; throws std::invalid_argument when it is not registered.
  void Initialize();
  /// Switches to other skeleton data and builds anew.
  void SetSkeletonData(const std::string& dataName);
  /// Drops the skeleton and state.
  void ClearState();
  /// True when a skeleton is built.
  bool valid() const { return instance_.valid(); }
  /// The animation on track 0 ("" for none).
  const std::string& AnimationName() const { return instance_.AnimationName(); }
  /// Plays `name` on track 0 with `loop` unless it already plays there with that flag.
  void SetAnimationName(const std::string& name) { instance_.SetAnimationName(name, loop); }
  /// The animation state (null before the skeleton is built).
  AnimationState* state() const { return instance_.state(); }
  /// The skeleton's pose (null before the skeleton is built).
  Skeleton* skeleton() const { return instance_.skeleton(); }

  /// Builds the skeleton when `skeletonDataName` is set.
  void Awake() override;
  /// Advances the animation.
  void Update() override;
  /// Draws the placeholder figure in the element's rectangle.
  void Draw(Renderer& renderer, const ui::DrawContext& context) const override;

 private:
  SkeletonInstance instance_;
};

}  // namespace engine
