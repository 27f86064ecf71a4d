/*
 * Shows a skeleton figure as a UI element: settings build a SkeletonInstance, Update advances it,
 * and Draw fills the rectangle of the draw context with it. Size, rotation and label scale come
 * from that context, not from the data's width and height.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Time.h"
#include "engine/render/FigureArt.h"
#include "engine/render/Renderer.h"

namespace engine {

// The copy starts without an instance. It takes over the name on track 0, or the source's
// startingAnimation when nothing plays there.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : ComponentOf<SkeletonGraphic, ui::Graphic>(other),
      skeletonDataName(other.skeletonDataName),
      initialSkinName(other.initialSkinName),
      startingAnimation(other.AnimationName().empty() ? other.startingAnimation : other.AnimationName()),
      loop(other.loop),
      timeScale(other.timeScale),
      unscaledTime(other.unscaledTime) {}

void SkeletonGraphic::Initialize() {
  instance_.Initialize(skeletonDataName);
  if (!instance_.valid()) return;
  if (!initialSkinName.empty()) instance_.skeleton()->SetSkin(initialSkinName);
  if (!startingAnimation.empty()) instance_.SetAnimationName(startingAnimation, loop);
}

void SkeletonGraphic::SetSkeletonData(const std::string& dataName) {
  skeletonDataName = dataName;
  Initialize();
}

void SkeletonGraphic::ClearState() { instance_.Clear(); }

void SkeletonGraphic::Awake() {
  ui::Graphic::Awake();
  // Skipped when the instance already exists, since building again would discard its state.
  if (!skeletonDataName.empty() && !instance_.valid()) Initialize();
}

void SkeletonGraphic::Update() {
  const float delta = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  instance_.Update(delta * timeScale);
}

void SkeletonGraphic::Draw(Renderer& renderer, const ui::DrawContext& context) const {
  const SkeletonData* data = instance_.data();
  const Skeleton* pose = instance_.skeleton();
  if (!data || !pose) return;
  Color tint = pose->color * color;
  // The context's alpha scales the element's own: 0.8 under 0.5 draws at 0.4, and a result of 0
  // draws nothing.
  tint.a *= context.alpha;
  if (tint.a <= 0.0f) return;
  const Sprite body = FigureArt::Look(instance_);
  const RectF& r = context.screenRect;
  // Only the pose can mirror the figure here; the plain sprite below is the fallback when this
  // returns false.
  if (FigureArt::Draw(renderer, instance_, r, tint, context.rotation, pose->scaleX < 0.0f)) {
    FigureArt::DrawLabelOver(renderer, body, r.CenterX(), r.CenterY(), r.w, r.h, context.pixelScale);
    return;
  }
  renderer.DrawSprite(body, r.CenterX(), r.CenterY(), r.w, r.h, tint, context.rotation, context.pixelScale);
}

}  // namespace engine
