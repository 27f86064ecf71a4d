#include "engine/ui/UILayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

void Fit(RectTransform& rt) {
  auto* fitter = rt.GetComponent<ContentSizeFitter>();
  if (!fitter) return;
  bool fitW = fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize;
  bool fitH = fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize;
  if (!fitW && !fitH) return;
  Vector2 pref{-1, -1};
  if (auto* group = rt.GetComponent<LayoutGroup>(); group && group->enabled) {
    pref = group->PreferredSize(rt, LayoutGroup::LayoutChildren(rt));
  } else {
    for (Graphic* g : rt.GetComponents<Graphic>()) {
      if (float w = g->PreferredWidth(); w >= 0) pref.x = w;
      if (float h = g->PreferredHeight(); h >= 0) pref.y = h;
    }
  }
  // The preferred size is the whole size; sizeDelta is what it adds to the anchors' span.
  Rect r = rt.rect();
  if (fitW && pref.x >= 0) rt.sizeDelta.x = pref.x - (r.width - rt.sizeDelta.x);
  if (fitH && pref.y >= 0) rt.sizeDelta.y = pref.y - (r.height - rt.sizeDelta.y);
}

void Visit(GameObject* object, const Rect& parentRect) {
  if (!object->activeSelf() || object->destroyRequested()) return;
  Rect childParent{};
  if (auto* rt = object->GetComponent<RectTransform>()) {
    // The anchors' span is needed to turn a preferred size into sizeDelta; lay out once to know it.
    if (rt->GetComponent<ContentSizeFitter>()) {
      rt->ApplyLayout(parentRect);
      Fit(*rt);
    }
    rt->ApplyLayout(parentRect);
    if (auto* group = rt->GetComponent<LayoutGroup>(); group && group->enabled) {
      group->Arrange(*rt, LayoutGroup::LayoutChildren(*rt));
    }
    childParent = rt->rect();
  }
  for (Transform* child : object->transform()->children()) Visit(child->gameObject(), childParent);
}

}  // namespace

void UILayout::LayoutCanvas(Canvas& canvas) {
  GameObject* root = canvas.gameObject();
  RectTransform* rt = EnsureRectTransform(root);
  Vector2 size = canvas.size();
  rt->anchorMin = {0.5f, 0.5f};
  rt->anchorMax = {0.5f, 0.5f};
  rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = size;
  rt->SetAnchoredPosition({0, 0});
  rt->ApplyLayout({0, 0, 0, 0});
  for (Transform* child : root->transform()->children()) Visit(child->gameObject(), rt->rect());
}

void UILayout::LayoutAll() {
  for (Canvas* c : Canvas::ActiveInDrawOrder()) LayoutCanvas(*c);
}

}  // namespace engine::ui
