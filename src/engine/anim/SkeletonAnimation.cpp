/*
 * Puts a skeleton figure into the scene: the component's settings feed a SkeletonInstance, Update
 * advances it by the chosen clock, and Draw turns its pose and data into screen pixels. Awake,
 * SetSkeletonData or a direct Initialize builds the instance; until then Draw returns at once.
 * Draw takes its size from bounds, so the world box and the picture agree.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FigureArt.h"
#include "engine/render/Renderer.h"

namespace engine {

// The instance is not copied, so the copy stays invalid until it is initialised. A source playing
// "run" with startingAnimation "idle" gives a copy that starts with "run"; a source playing
// nothing passes on "idle".
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : ComponentOf<SkeletonAnimation, Drawable2D>(other),
      skeletonDataName(other.skeletonDataName),
      initialSkinName(other.initialSkinName),
      startingAnimation(other.AnimationName().empty() ? other.startingAnimation : other.AnimationName()),
      loop(other.loop),
      timeScale(other.timeScale),
      unscaledTime(other.unscaledTime) {}

void SkeletonAnimation::Initialize() {
  instance_.Initialize(skeletonDataName);
  // An empty data name clears the instance instead of throwing, which leaves no skeleton to dress.
  if (!instance_.valid()) return;
  if (!initialSkinName.empty()) instance_.skeleton()->SetSkin(initialSkinName);
  if (!startingAnimation.empty()) instance_.SetAnimationName(startingAnimation, loop);
}

void SkeletonAnimation::SetSkeletonData(const std::string& dataName) {
  skeletonDataName = dataName;
  Initialize();
}

void SkeletonAnimation::ClearState() { instance_.Clear(); }

void SkeletonAnimation::Awake() {
  // A figure built before Awake keeps its state and the listeners attached to it.
  if (!skeletonDataName.empty() && !instance_.valid()) Initialize();
}

void SkeletonAnimation::Update() {
  const float delta = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  instance_.Update(delta * timeScale);
}

Bounds SkeletonAnimation::bounds() const {
  const SkeletonData* data = instance_.data();
  const Vector2 scale = transform()->lossyScale();
  const float w = data ? data->width : 0.0f;
  const float h = data ? data->height : 0.0f;
  const Skeleton* pose = instance_.skeleton();
  // A mirrored figure has a negative scale, but its box needs a positive size: scale.x -2, pose
  // scaleX 1 and width 1 give 2.
  const float sx = std::fabs(scale.x * (pose ? pose->scaleX : 1.0f));
  const float sy = std::fabs(scale.y * (pose ? pose->scaleY : 1.0f));
  // The figure stands on its position: the box rises from its feet.
  const Vector2 feet = transform()->position();
  return {{feet.x, feet.y + h * sy * 0.5f}, {w * sx, h * sy}};
}

void SkeletonAnimation::Draw(Renderer& renderer, const Camera& camera) const {
  const SkeletonData* data = instance_.data();
  const Skeleton* pose = instance_.skeleton();
  if (!data || !pose || pose->color.a <= 0.0f) return;
  const Bounds box = bounds();
  const float ppu = camera.PixelsPerUnit();
  const float w = box.size.x * ppu;
  const float h = box.size.y * ppu;
  if (w < 0.5f || h < 0.5f) return;
  // Labels follow the zoom down to a floor: ppu 108 gives 2, ppu 54 gives 1, and ppu 20 gives 0.5.
  const float labelScale = std::max(0.5f, ppu / 54.0f);
  const Vector2 centre = camera.WorldToDrawPoint(box.center);
  const Vector2 scale = transform()->lossyScale();
  // Mirroring in both the transform and the pose cancels out.
  const bool flipX = scale.x * pose->scaleX < 0.0f;
  const Sprite body = FigureArt::Look(instance_);
  const RectF figure{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  // A true result ends the drawing here, so the badges below accompany only the plain sprite.
  if (FigureArt::Draw(renderer, instance_, figure, pose->color, transform()->rotation(), flipX)) {
    FigureArt::DrawLabelOver(renderer, body, centre.x, centre.y, w, h, labelScale);
    return;
  }
  renderer.DrawSprite(body, centre.x, centre.y, w, h, pose->color, transform()->rotation(), labelScale);

  // Attachments that carry a look (a weapon) are drawn as small badges along the figure's side.
  float y = centre.y - h * 0.25f;
  const float badge = std::min(w, h) * 0.35f;
  for (std::size_t slot = 0; slot < data->slots().size(); ++slot) {
    const Attachment* attachment = pose->GetAttachment(static_cast<int>(slot));
    if (!attachment || attachment->sprite.label.empty()) continue;
    renderer.DrawSprite(attachment->sprite, centre.x + w * 0.5f, y, badge, badge, pose->color, 0.0f,
                        labelScale);
    y += badge;
  }
}

}  // namespace engine
