#include "engine/render/FigureArt.h"

#include "engine/anim/SkeletonInstance.h"
#include "engine/render/ArtLibrary.h"

namespace engine {

bool FigureArt::Has(const SkeletonInstance& figure) {
  (void)figure;
  return false;
}

bool FigureArt::Draw(Renderer& renderer, const SkeletonInstance& figure, const RectF& box, Color tint,
                     float degrees, bool flipX) {
  (void)renderer;
  (void)box;
  (void)tint;
  (void)degrees;
  (void)flipX;
  return Has(figure);
}

}  // namespace engine
