/*
 * Keeps one shared record of the window size, the wanted shape and the resulting area. The two
 * setters clamp their input, store it and recompute the area at once, while the queries and
 * conversions only read it, so SetSize and SetAspect may come in either order.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Fit {
  // Portrait default, the size of the game's window.
  int windowWidth = 540;
  int windowHeight = 960;
  int aspectWidth = 0;
  int aspectHeight = 0;
  int x = 0;
  int y = 0;
  int width = 540;
  int height = 960;

  void Update() {
    x = 0;
    y = 0;
    width = windowWidth;
    height = windowHeight;
    if (aspectWidth <= 0 || aspectHeight <= 0) return;
    // Compared in whole numbers, so a window of exactly the shape keeps every pixel.
    const long long wide = static_cast<long long>(windowWidth) * aspectHeight;
    const long long tall = static_cast<long long>(windowHeight) * aspectWidth;
    // A 1920x1080 window with shape 9:16 compares 30720 with 9720, so the width becomes 9720 / 16
    // = 607.5, rounded to 608, and x is 656. An odd remainder leaves its extra pixel on the right
    // or bottom band.
    if (wide > tall) {
      width = std::max(1, static_cast<int>(std::lround(static_cast<double>(tall) / aspectHeight)));
      x = (windowWidth - width) / 2;
    } else if (wide < tall) {
      height = std::max(1, static_cast<int>(std::lround(static_cast<double>(wide) / aspectWidth)));
      y = (windowHeight - height) / 2;
    }
  }
};

Fit& F() {
  static Fit fit;
  return fit;
}

}  // namespace

int Screen::width() { return F().width; }
int Screen::height() { return F().height; }
int Screen::windowWidth() { return F().windowWidth; }
int Screen::windowHeight() { return F().windowHeight; }

RectF Screen::area() {
  const Fit& f = F();
  return {static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.width),
          static_cast<float>(f.height)};
}

void Screen::SetSize(int windowWidth, int windowHeight) {
  Fit& f = F();
  f.windowWidth = std::max(1, windowWidth);
  f.windowHeight = std::max(1, windowHeight);
  f.Update();
}

void Screen::SetAspect(int width, int height) {
  Fit& f = F();
  f.aspectWidth = std::max(0, width);
  f.aspectHeight = std::max(0, height);
  f.Update();
}

// Shifts without scaling; a point on a band gives a coordinate below zero or past the area's size.
Vector2 Screen::WindowToArea(Vector2 window) {
  return {window.x - static_cast<float>(F().x), window.y - static_cast<float>(F().y)};
}

Vector2 Screen::AreaToWindow(Vector2 area) {
  return {area.x + static_cast<float>(F().x), area.y + static_cast<float>(F().y)};
}

bool Screen::InArea(Vector2 window) { return area().Contains(window.x, window.y); }

}  // namespace engine
