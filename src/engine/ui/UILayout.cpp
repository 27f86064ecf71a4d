#include "engine/ui/UILayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// The elements whose contents a size fitter or a layout group reads, and which are compared each pass.
std::vector<RectTransform*>& Watched() {
  static std::vector<RectTransform*> watched;
  return watched;
}

LayoutGroup* ActiveGroup(const GameObject* object) {
  auto* group = object->GetComponent<LayoutGroup>();
  return group && group->enabled ? group : nullptr;
}

// What the layouts read of an element besides its RectTransform: its graphics' preferred sizes, its
// layout element, its size fitter and its own group's settings.
uint64_t ContentsOf(const RectTransform& rect) {
  const GameObject* object = rect.gameObject();
  LayoutDigest digest;
  object->VisitComponents<Graphic>([&digest](const Graphic* g) { digest.Add(g->PreferredSizeInputs()); });
  if (auto* element = object->GetComponent<LayoutElement>()) {
    digest.Add(element->ignoreLayout).Add(element->preferredWidth).Add(element->preferredHeight);
  }
  if (auto* fitter = object->GetComponent<ContentSizeFitter>()) {
    digest.Add(static_cast<int>(fitter->horizontalFit)).Add(static_cast<int>(fitter->verticalFit));
  }
  if (auto* group = object->GetComponent<LayoutGroup>()) {
    digest.Add(static_cast<bool>(group->enabled));
    group->AddSettings(digest);
  }
  return digest.value();
}

// The preferred size along one axis: the group's when it has one, else its graphics' (the last with a
// preference wins).
float Preferred(RectTransform& rt, bool width) {
  if (LayoutGroup* group = ActiveGroup(rt.gameObject())) {
    const Vector2 size = group->PreferredSize(rt, LayoutGroup::LayoutChildren(rt));
    return width ? size.x : size.y;
  }
  float preferred = -1.0f;
  rt.gameObject()->VisitComponents<Graphic>([&preferred, width](const Graphic* g) {
    if (float p = width ? g->PreferredWidth() : g->PreferredHeight(); p >= 0) preferred = p;
  });
  return preferred;
}

// Sizes a fitted element to its contents. The width comes first and is laid out before the height is
// measured, so a text that wraps is as tall as it is at its new width.
void Fit(RectTransform& rt, const ContentSizeFitter& fitter, const Rect& parentRect) {
  rt.ApplyLayout(parentRect);
  const bool fitW = fitter.horizontalFit == ContentSizeFitter::FitMode::PreferredSize;
  const bool fitH = fitter.verticalFit == ContentSizeFitter::FitMode::PreferredSize;
  // The preferred size is the whole size; sizeDelta is what it adds to the anchors' span.
  if (fitW) {
    if (const float w = Preferred(rt, true); w >= 0) {
      rt.SetSizeDelta({w - (rt.rect().width - rt.sizeDelta().x), rt.sizeDelta().y});
      rt.ApplyLayout(parentRect);
    }
  }
  if (fitH) {
    if (const float h = Preferred(rt, false); h >= 0) {
      rt.SetSizeDelta({rt.sizeDelta().x, h - (rt.rect().height - rt.sizeDelta().y)});
    }
  }
}

}  // namespace

// A friend of RectTransform: the passes below read and clear its layout marks.
struct LayoutPass {
  int count = 0;

  static void Watch(RectTransform& rt, bool watched) {
    if (!watched) {
      UILayout::Unwatch(rt);
      return;
    }
    rt.watchedInputs_ = ContentsOf(rt);
    if (rt.watchIndex_ < 0) {
      rt.watchIndex_ = static_cast<int>(Watched().size());
      Watched().push_back(&rt);
    }
  }

  // Lays out `object` and everything below it.
  void Visit(GameObject* object, const Rect& parentRect, bool placedByGroup) {
    if (!object->activeSelf() || object->destroyRequested()) return;
    Rect childParent{};
    bool grouped = false;
    if (auto* rt = object->GetComponent<RectTransform>()) {
      ++count;
      rt->layoutDirty_ = false;
      rt->childLayoutDirty_ = false;
      auto* fitter = object->GetComponent<ContentSizeFitter>();
      if (fitter) Fit(*rt, *fitter, parentRect);
      rt->ApplyLayout(parentRect);
      if (LayoutGroup* group = ActiveGroup(object)) {
        group->Arrange(*rt, LayoutGroup::LayoutChildren(*rt));
        grouped = true;
      }
      childParent = rt->rect();
      Watch(*rt, fitter || object->GetComponent<LayoutGroup>() || placedByGroup);
    }
    for (Transform* child : object->transform()->children()) Visit(child->gameObject(), childParent, grouped);
  }

  // Lays out what changed at or below `object`, whose parent's rectangle is `parentRect`.
  void Refresh(GameObject* object, const Rect& parentRect, bool placedByGroup) {
    if (!object->activeSelf() || object->destroyRequested()) return;
    auto* rt = object->GetComponent<RectTransform>();
    if (!rt) {
      // Nothing is kept on an object without a rectangle: look below it.
      for (Transform* child : object->transform()->children()) Refresh(child->gameObject(), Rect{}, false);
      return;
    }
    if (rt->layoutDirty_) {
      Visit(object, parentRect, placedByGroup);
      return;
    }
    if (!rt->childLayoutDirty_) return;
    rt->childLayoutDirty_ = false;
    const bool grouped = ActiveGroup(object) != nullptr;
    for (Transform* child : object->transform()->children())
      Refresh(child->gameObject(), rt->rect(), grouped);
  }

  // Marks the watched elements whose contents changed since they were laid out.
  static void CheckWatched() {
    for (RectTransform* rt : Watched()) {
      const uint64_t now = ContentsOf(*rt);
      if (now == rt->watchedInputs_) continue;
      rt->watchedInputs_ = now;
      UILayout::MarkDirty(*rt);
    }
  }

  static bool& Dirty(RectTransform& rt) { return rt.layoutDirty_; }
  static bool& ChildDirty(RectTransform& rt) { return rt.childLayoutDirty_; }
};

void UILayout::MarkDirty(RectTransform& rect) {
  if (inPass_ || !rect.gameObject()) return;
  // The element, and every layout group that places it (its size is what they read), up the tree.
  RectTransform* top = &rect;
  LayoutPass::Dirty(*top) = true;
  for (Transform* parent = top->transform()->parent(); parent; parent = parent->parent()) {
    GameObject* above = parent->gameObject();
    auto* rt = above->GetComponent<RectTransform>();
    if (!rt || !ActiveGroup(above)) break;
    LayoutPass::Dirty(*rt) = true;
    top = rt;
  }
  for (Transform* parent = top->transform()->parent(); parent; parent = parent->parent()) {
    if (auto* rt = parent->gameObject()->GetComponent<RectTransform>()) LayoutPass::ChildDirty(*rt) = true;
  }
}

void UILayout::NoteStructureChanged(GameObject* object) {
  // The nearest element at or above the object is laid out again (an object without a rectangle
  // takes its nearest ancestor's).
  for (Transform* t = object->transform(); t; t = t->parent()) {
    if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) {
      MarkDirty(*rt);
      return;
    }
  }
}

void UILayout::Unwatch(RectTransform& rect) {
  if (rect.watchIndex_ < 0) return;
  auto& watched = Watched();
  const auto at = static_cast<size_t>(rect.watchIndex_);
  if (at < watched.size() && watched[at] == &rect) {
    watched[at] = watched.back();
    watched[at]->watchIndex_ = rect.watchIndex_;
    watched.pop_back();
  }
  rect.watchIndex_ = -1;
}

void UILayout::LayoutCanvas(Canvas& canvas) {
  GameObject* root = canvas.gameObject();
  RectTransform* rt = EnsureRectTransform(root);
  inPass_ = true;
  LayoutPass pass;
  // The canvas fills the screen: a new screen size is a change of its own size.
  const Vector2 size = canvas.size();
  const Vector2 half{0.5f, 0.5f};
  if (!(rt->anchorMin_ == half && rt->anchorMax_ == half && rt->pivot_ == half && rt->sizeDelta_ == size)) {
    rt->layoutDirty_ = true;
  }
  if (!onlyWhatChanged || rt->layoutDirty_) {
    rt->SetAnchors(half, half);
    rt->SetPivot(half);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition({0, 0});
    rt->ApplyLayout({0, 0, 0, 0});
    rt->layoutDirty_ = false;
    rt->childLayoutDirty_ = false;
    ++pass.count;
    for (Transform* child : root->transform()->children()) pass.Visit(child->gameObject(), rt->rect(), false);
  } else if (rt->childLayoutDirty_) {
    rt->childLayoutDirty_ = false;
    for (Transform* child : root->transform()->children())
      pass.Refresh(child->gameObject(), rt->rect(), false);
  }
  inPass_ = false;
  lastPassCount_ += pass.count;
}

void UILayout::LayoutAll() {
  lastPassCount_ = 0;
  if (onlyWhatChanged) LayoutPass::CheckWatched();
  for (Canvas* c : Canvas::ActiveInDrawOrder()) LayoutCanvas(*c);
}

}  // namespace engine::ui
