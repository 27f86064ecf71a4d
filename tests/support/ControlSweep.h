#pragma once

// Presses every control of a screen, one at a time, each from the same fresh start, and names those
// whose press leaves the screen as it would have been without it: a control that answers nothing.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace stonewatch::test {

/// The path `TestHost::Find` reads back as this object: anchored at its root ("/Canvas/Panel/Button").
inline std::string PathOf(const engine::GameObject& object) {
  std::string path;
  for (const engine::Transform* t = object.transform(); t; t = t->parent())
    path = "/" + t->gameObject()->name + path;
  return path;
}

/// False for a branch drawn at no size or fully transparent (a window hidden by its scale or its
/// canvas group): the player sees nothing of it, whatever it holds.
inline bool Visible(const engine::GameObject& object) {
  const engine::Vector2 scale = object.transform()->localScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  const auto* group = object.GetComponent<engine::ui::CanvasGroup>();
  return !group || group->alpha > 0.0f;
}

/// What the player sees, one line per object: every active object under every canvas by path (leaving
/// out the branches it cannot see), with its text and, for a switch, where it stands.
struct ScreenLine {
  std::string path;
  std::string shown;
};

/// The active scene's name and the lines of what the player sees. Two screens that read the same are
/// the same to the player. The texts of `ticking` paths (a countdown that moves by itself) are left
/// out, while the objects themselves still count.
struct ScreenReading {
  std::string scene;
  std::vector<ScreenLine> lines;

  bool SameAs(const ScreenReading& other, const std::set<std::string>& ticking) const {
    if (scene != other.scene || lines.size() != other.lines.size()) return false;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].path != other.lines[i].path) return false;
      if (lines[i].shown != other.lines[i].shown && !ticking.contains(lines[i].path)) return false;
    }
    return true;
  }
};

inline ScreenReading ReadScreen() {
  ScreenReading reading{engine::SceneManager::GetActiveScene().name(), {}};
  std::function<void(const engine::GameObject&, const std::string&)> walk =
      [&](const engine::GameObject& object, const std::string& path) {
        if (!object.activeSelf() || !Visible(object)) return;
        ScreenLine line{path, {}};
        if (const auto* text = object.GetComponent<engine::ui::Text>()) line.shown = "\"" + text->text + "\"";
        if (const auto* toggle = object.GetComponent<engine::ui::Toggle>())
          line.shown += toggle->isOn() ? " on" : " off";
        reading.lines.push_back(std::move(line));
        for (const engine::Transform* child : object.transform()->children())
          walk(*child->gameObject(), path + "/" + child->gameObject()->name);
      };
  for (const engine::ui::Canvas* canvas : engine::FindObjectsOfType<engine::ui::Canvas>()) {
    // A canvas nested in another is walked with its parent.
    const engine::Transform* parent = canvas->transform()->parent();
    if (parent && parent->gameObject()->GetComponentInParent<engine::ui::Canvas>()) continue;
    walk(*canvas->gameObject(), PathOf(*canvas->gameObject()));
  }
  return reading;
}

/// The texts that changed between two readings of the same objects: what moves by itself.
inline void AddTicking(const ScreenReading& before, const ScreenReading& after,
                       std::set<std::string>& ticking) {
  if (before.scene != after.scene || before.lines.size() != after.lines.size()) return;
  for (size_t i = 0; i < before.lines.size(); ++i)
    if (before.lines[i].path == after.lines[i].path && before.lines[i].shown != after.lines[i].shown)
      ticking.insert(before.lines[i].path);
}

/// True when the middle of `object` lies outside the rectangle of a mask above it: a scroll view's
/// entry the player must scroll to before pressing it.
inline bool OutOfView(const engine::GameObject& object) {
  const auto* rect = object.GetComponent<engine::ui::RectTransform>();
  if (!rect) return false;
  const engine::RectF area = rect->ScreenRect();
  for (const engine::Transform* t = object.transform()->parent(); t; t = t->parent()) {
    const auto* mask = t->gameObject()->GetComponent<engine::ui::Mask>();
    const auto* maskRect = t->gameObject()->GetComponent<engine::ui::RectTransform>();
    if (mask && mask->enabled && maskRect && !maskRect->ScreenRect().Contains(area.CenterX(), area.CenterY()))
      return true;
  }
  return false;
}

/// The paths of the controls a player can press under `root` now: active buttons and switches that
/// take presses and are in view, in hierarchy order.
inline std::vector<std::string> PressableControls(const engine::GameObject& root) {
  engine::ui::Canvas::ForceUpdateCanvases();
  std::vector<std::string> controls;
  std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& object) {
    if (!object.activeSelf()) return;
    const auto* button = object.GetComponent<engine::ui::Button>();
    const auto* toggle = object.GetComponent<engine::ui::Toggle>();
    if ((button && button->enabled && button->IsInteractable()) ||
        (toggle && toggle->enabled && toggle->IsInteractable())) {
      if (!OutOfView(object)) controls.push_back(PathOf(object));
    }
    for (const engine::Transform* child : object.transform()->children()) walk(*child->gameObject());
  };
  walk(root);
  return controls;
}

/// One screen to sweep: `open` brings the host to the screen from a fresh start (a new scene, the
/// app-wide popups closed) and returns the object whose controls are pressed; every call must lead to
/// the same screen. `answerSeconds` is how long a press may take to show its answer. `shownAlready`,
/// when set, names the controls whose answer is on the screen before the press (the choice already
/// made of a row of choices), asked on the fresh screen just before the press.
struct SweptScreen {
  std::string name;
  std::function<engine::GameObject*()> open;
  double answerSeconds = 1.5;
  std::function<bool(const std::string& path)> shownAlready;
};

/// How many spans of `answerSeconds` a fresh screen may take to come to rest.
inline constexpr int kRestLooks = 8;

/// Presses each control of `screen` once, from a fresh `open` each time, and fails naming every
/// control whose press changes nothing the player sees: once the screen reads the same over
/// `answerSeconds` (at rest), the screen `answerSeconds` after the press is compared with it. A control that
/// a press on its middle does not reach (covered) fails too. Returns the paths pressed.
inline std::vector<std::string> SweepControls(engine::TestHost& host, const SweptScreen& screen) {
  engine::GameObject* root = screen.open();
  if (!root) {
    ADD_FAILURE() << screen.name << ": the screen did not open";
    return {};
  }
  const std::vector<std::string> controls = PressableControls(*root);

  for (const std::string& path : controls) {
    SCOPED_TRACE(screen.name + ": " + path);
    if (!screen.open()) {
      ADD_FAILURE() << screen.name << ": the screen did not open again";
      return controls;
    }
    // The screen must have come to rest first: what changes by itself is no answer. A text that keeps
    // changing while the objects stay (a countdown) is left out of the comparison.
    std::set<std::string> ticking;
    ScreenReading untouched = ReadScreen();
    bool resting = false;
    for (int look = 0; look < kRestLooks && !resting; ++look) {
      host.Advance(screen.answerSeconds);
      ScreenReading now = ReadScreen();
      AddTicking(untouched, now, ticking);
      resting = now.SameAs(untouched, ticking);
      untouched = std::move(now);
    }
    if (!resting) {
      ADD_FAILURE() << screen.name << ": the screen never comes to rest";
      return controls;
    }
    engine::GameObject* control = host.Find(path);
    if (!control || !control->activeInHierarchy()) {
      ADD_FAILURE() << screen.name << ": " << path << " is not there on a fresh start";
      continue;
    }
    if (screen.shownAlready && screen.shownAlready(path)) continue;
    if (!host.Click(path)) {
      ADD_FAILURE() << screen.name << ": " << path << " cannot be pressed: something lies over it";
      continue;
    }
    host.Advance(screen.answerSeconds - host.step());
    EXPECT_FALSE(untouched.SameAs(ReadScreen(), ticking))
        << screen.name << ": " << path << " answers nothing when pressed";
  }
  return controls;
}

}  // namespace stonewatch::test
