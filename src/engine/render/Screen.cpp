#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
// Portrait default, the size of the game's window.
int gWidth = 540;
int gHeight = 960;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::SetSize(int width, int height) {
  gWidth = std::max(1, width);
  gHeight = std::max(1, height);
}

}  // namespace engine
