/*
 * Draws the canvases, finds what lies under a point, and turns pointer events into calls on
 * handler components. Walk is shared by drawing and hit testing, so both see the same order, clips
 * and group state. A press chooses its targets once in Down; Move and Up then keep to them, and Up
 * clears them. One press is followed at a time, with data_ passed by reference to its handlers
 * from start to end.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace engine::ui {

// Distance from the press point at which a drag starts, in the units of pointer positions: a move
// of (6, 8) has length 10 and just reaches it.
float UISystem::dragThreshold = 10.0f;
bool UISystem::cullHidden = true;

namespace {

// Passed by value down the tree, so what a group or mask changes reaches its descendants but not
// its siblings.
struct WalkState {
  float alpha = 1.0f;
  bool blocks = true;
  std::optional<RectF> clip;
};

// Walks a canvas's tree in drawing order, calling `visit(object, rect, state)` for every active object
// with a RectTransform; the state carries canvas-group alpha and raycast blocking and the clip. The
// objects below one are walked unless `visit` returns false.
template <class Visit, class Enter, class Leave>
void Walk(GameObject* object, WalkState state, Visit& visit, Enter& enter, Leave& leave) {
  if (!object->activeSelf() || object->destroyRequested()) return;
  if (auto* group = object->GetComponent<CanvasGroup>()) {
    if (group->ignoreParentGroups) {
      state.alpha = group->alpha;
      state.blocks = group->blocksRaycasts;
    } else {
      state.alpha *= group->alpha;
      state.blocks = state.blocks && group->blocksRaycasts;
    }
  }
  auto* rt = object->GetComponent<RectTransform>();
  RectF rect = rt ? rt->ScreenRect() : RectF{};
  // Leaving here comes before enter, so no leave is owed for the skipped branch.
  if (rt && !visit(object, rect, state)) return;
  bool clipped = false;
  if (auto* mask = object->GetComponent<Mask>(); rt && mask && mask->enabled) {
    // Set after the visit: a mask cuts what lies below it, not its own graphics. Nested masks
    // narrow the clip to their common part.
    state.clip = state.clip ? state.clip->Intersect(rect) : rect;
    clipped = true;
    enter(state.clip);
  }
  for (Transform* child : object->transform()->children())
    Walk(child->gameObject(), state, visit, enter, leave);
  if (clipped) leave();
}

bool InClip(const std::optional<RectF>& clip, Vector2 p) { return !clip || clip->Contains(p.x, p.y); }

bool Overlaps(const RectF& a, const RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

template <class I>
GameObject* FindHandler(GameObject* start) {
  // Starts with the object itself and climbs, so a press on a label reaches the button above it;
  // disabled handlers are passed over.
  for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
    GameObject* o = t->gameObject();
    for (Component* c : o->components()) {
      if (dynamic_cast<I*>(c) && c->isActiveAndEnabled()) return o;
    }
  }
  return nullptr;
}

template <class I, class F>
void Execute(GameObject* target, F call) {
  if (!target) return;
  for (Component* c : target->components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (I* h = dynamic_cast<I*>(c)) call(*h);
  }
}

}  // namespace

UISystem::UISystem(App&) {}
UISystem::~UISystem() = default;

void UISystem::DrawCanvases(Renderer& renderer) {
  // What can show: the screen, cut by the clip in force.
  const RectF screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  for (Canvas* canvas : Canvas::ActiveInDrawOrder()) {
    std::vector<std::optional<RectF>> clips;
    auto visit = [&](GameObject* o, const RectF& rect, const WalkState& st) {
      // Still walks on: a group below that ignores its parents may have an alpha of its own.
      if (st.alpha <= 0.0f) return true;
      const RectF visible = st.clip ? st.clip->Intersect(screen) : screen;
      const bool shows = !cullHidden || Overlaps(rect, visible);
      // A mask clips what lies below it to its own rectangle: nothing below shows when it doesn't.
      if (!shows) {
        if (auto* mask = o->GetComponent<Mask>(); mask && mask->enabled) return false;
      }
      auto* rt = o->GetComponent<RectTransform>();
      Rect local = rt->rect();
      // Pixels per canvas unit at this element: the canvas scale times the scale between them.
      Vector2 ls = o->transform()->lossyScale();
      Vector2 cs = canvas->transform()->lossyScale();
      // With a canvas scale factor of 2, and an element scaled 1.5 against its canvas, a unit
      // covers 3 pixels and a width of 100 becomes 300. A canvas scale of 0 skips the division.
      float sx = canvas->scaleFactor() * std::fabs(cs.x != 0 ? ls.x / cs.x : ls.x);
      float sy = canvas->scaleFactor() * std::fabs(cs.y != 0 ? ls.y / cs.y : ls.y);
      float rotation = o->transform()->rotation() - canvas->transform()->rotation();
      DrawContext ctx{rect, sy, st.alpha, rotation, local.width * sx, local.height * sy};
      o->VisitComponents<Graphic>([&](const Graphic* g) {
        if (!g->enabled) return;
        // Only a graphic that paints past its rectangle (a text that overflows) is asked where it paints.
        if (shows || Overlaps(g->PaintBounds(ctx), visible)) g->Draw(renderer, ctx);
      });
      return true;
    };
    auto enter = [&](const std::optional<RectF>& clip) {
      clips.push_back(clip);
      renderer.SetClip(clip);
    };
    auto leave = [&]() {
      clips.pop_back();
      renderer.SetClip(clips.empty() ? std::nullopt : clips.back());
    };
    Walk(canvas->gameObject(), WalkState{}, visit, enter, leave);
    renderer.SetClip(std::nullopt);
  }
}

std::vector<GameObject*> UISystem::RaycastAll(Vector2 p) {
  std::vector<GameObject*> hits;
  for (Canvas* canvas : Canvas::ActiveInDrawOrder()) {
    // Collected bottom to top, then put reversed at the front of hits: a canvas with a1, a2 and a
    // later one with b1 give b1, a2, a1.
    std::vector<GameObject*> canvasHits;
    auto visit = [&](GameObject* o, const RectF& rect, const WalkState& st) {
      // A miss doesn't end the branch, since children may reach outside their parent's rectangle.
      if (!st.blocks || !InClip(st.clip, p) || !rect.Contains(p.x, p.y)) return true;
      bool hit = false;
      // Alpha isn't asked, so a fully transparent graphic still catches touches.
      o->VisitComponents<Graphic>(
          [&hit](const Graphic* g) { hit = hit || (g->enabled && g->raycastTarget); });
      if (hit) canvasHits.push_back(o);
      return true;
    };
    auto enter = [](const std::optional<RectF>&) {};
    auto leave = []() {};
    Walk(canvas->gameObject(), WalkState{}, visit, enter, leave);
    // Later canvases and later elements are drawn on top.
    hits.insert(hits.begin(), canvasHits.rbegin(), canvasHits.rend());
  }
  return hits;
}

GameObject* UISystem::Raycast(Vector2 p) {
  auto hits = RaycastAll(p);
  return hits.empty() ? nullptr : hits.front();
}

bool UISystem::IsPointerOverUI() { return Raycast(Input::pointerPosition()) != nullptr; }

void UISystem::OnLayout() { UILayout::LayoutAll(); }

void UISystem::OnInput() {
  for (const InputEvent& e : Input::frameEvents()) {
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        Down({e.x, e.y});
        break;
      case InputEvent::Type::PointerMove:
        Move({e.x, e.y});
        break;
      case InputEvent::Type::PointerUp:
        Up({e.x, e.y});
        break;
      default:
        break;
    }
  }
}

void UISystem::Down(Vector2 p) {
  // A second press before a release ends the first at its last known position, so its handlers
  // still get their pointer up.
  if (pressed_) Up(last_);
  // Layout may be stale for objects made since the last frame; bring it up to date before hitting.
  UILayout::LayoutAll();
  pressed_ = true;
  last_ = p;
  data_ = PointerEventData{};
  data_.position = p;
  data_.pressPosition = p;
  data_.eligibleForClick = true;
  GameObject* hit = Raycast(p);
  data_.pointerCurrentRaycast = hit;
  GameObject* downTarget = FindHandler<IPointerDownHandler>(hit);
  click_ = FindHandler<IPointerClickHandler>(hit);
  drag_ = FindHandler<IDragHandler>(hit);
  // With no down handler the click target stands in, so press_ can still be told of the release
  // and given up to a drag.
  press_ = downTarget ? downTarget : click_.Get();
  Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void UISystem::Move(Vector2 p) {
  if (!pressed_) return;
  data_.delta = p - last_;
  data_.position = p;
  last_ = p;
  if (!drag_) return;
  if (!data_.dragging) {
    Vector2 moved = p - data_.pressPosition;
    if (moved.magnitude() < dragThreshold) return;
    data_.dragging = true;
    // The first delta covers the whole way since the press: from 100 by way of 104 to 112 it is
    // 12, not 8, so content doesn't lag behind the pointer.
    data_.delta = p - data_.pressPosition;
    Execute<IBeginDragHandler>(drag_.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    if (press_ && press_.Get() != drag_.Get()) {
      // The drag belongs to the scroll view: the pressed button lets go and gets no click.
      Execute<IPointerUpHandler>(press_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
      press_.Reset();
      click_.Reset();
      data_.eligibleForClick = false;
    }
  }
  if (drag_) Execute<IDragHandler>(drag_.Get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void UISystem::Up(Vector2 p) {
  if (!pressed_) return;
  // A release away from the last position counts as a move first, so a drag gets its final point,
  // and may even start here.
  if (!(p == last_)) Move(p);
  pressed_ = false;
  data_.position = p;
  GameObject* hit = Raycast(p);
  data_.pointerCurrentRaycast = hit;
  if (press_) Execute<IPointerUpHandler>(press_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  // Compares handlers rather than hit objects: pressing one child of a button and releasing on
  // another part of it is still a click.
  if (data_.eligibleForClick && click_ && FindHandler<IPointerClickHandler>(hit) == click_.Get()) {
    Execute<IPointerClickHandler>(click_.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  if (data_.dragging && drag_) {
    Execute<IEndDragHandler>(drag_.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
  }
  data_.dragging = false;
  press_.Reset();
  click_.Reset();
  drag_.Reset();
}

// Goes straight to the target without a raycast, so masks, covering elements and blocksRaycasts
// play no part, and a press in progress keeps its own data. With no click handler at or above the
// target nothing is sent.
bool SendClick(GameObject* target) {
  GameObject* handler = FindHandler<IPointerClickHandler>(target);
  if (!handler) return false;
  PointerEventData data;
  if (auto* rt = target->GetComponent<RectTransform>()) {
    RectF r = rt->ScreenRect();
    data.position = data.pressPosition = {r.CenterX(), r.CenterY()};
  }
  data.pointerCurrentRaycast = target;
  data.eligibleForClick = true;
  GameObject* down = FindHandler<IPointerDownHandler>(target);
  Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  Execute<IPointerUpHandler>(down, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  Execute<IPointerClickHandler>(handler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  return true;
}

}  // namespace engine::ui
