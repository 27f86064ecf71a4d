#pragma once

#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "engine/render/Drawable2D.h"

namespace engine {

/// A skeleton-animated figure in the scene: the skeleton kind registered as `skeletonDataName`, its
/// pose and its animation state, advanced every frame by the game's scaled time (real time with
/// `unscaledTime`) times `timeScale`. Events, completions and ends come from `state()`; the game
/// logic sees only names, events and timing. While there is no art it is drawn as its kind's
/// placeholder shape, tinted by the skeleton's colour and labelled with the playing animation.
class SkeletonAnimation : public ComponentOf<SkeletonAnimation, Drawable2D> {
 public:
  SkeletonAnimation() = default;
  /// Copies the settings and the playing animation's name; the copy builds its own state.
  SkeletonAnimation(const SkeletonAnimation& other);

  /// Name of the registered skeleton data (set on the template).
  std::string skeletonDataName;
  /// Skin set when the skeleton is built ("" keeps the default skin).
  std::string initialSkinName;
  /// Animation played on track 0 when the skeleton is built ("" for none).
  std::string startingAnimation;
  /// Loop flag used by `startingAnimation` and by `SetAnimationName`.
  bool loop = false;
  /// Speed of the whole figure.
  float timeScale = 1.0f;
  /// Advances by real time instead of game time.
  bool unscaledTime = false;

  /// (Re)builds the skeleton and state from `skeletonDataName`; throws std::invalid_argument when it
  /// is not registered. Listeners on the old state are dropped with it.
  void Initialize();
  /// Switches to other skeleton data and builds anew.
  void SetSkeletonData(const std::string& dataName);
  /// Drops the skeleton and state (nothing plays or draws).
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

  /// World-space box of the drawn figure (its centre is where allies aim).
  Bounds bounds() const override;

  /// Builds the skeleton when `skeletonDataName` is set.
  void Awake() override;
  /// Advances the animation.
  void Update() override;
  /// Draws the placeholder figure.
  void Draw(Renderer& renderer, const Camera& camera) const override;

 private:
  SkeletonInstance instance_;
};

}  // namespace engine
