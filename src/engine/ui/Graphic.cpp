#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return EnsureRectTransform(gameObject()); }

void Graphic::Awake() { EnsureRectTransform(gameObject()); }

}  // namespace engine::ui
