/*
 * Reads the setting and keeps one process-wide flag, which Register raises before it registers the
 * scenes and screens and Unregister lowers.
 */
#include "game/shell/devtools/DevTools.h"

#include <cstdlib>
#include <string_view>

#include "game/shell/devtools/CheatScreens.h"
#include "game/shell/devtools/CurveScenes.h"
#include "game/shell/devtools/DebugScene.h"
#include "game/shell/devtools/HeroDebugScreens.h"

namespace game::shell {

namespace {
bool placed = false;
}

bool DevTools::Enabled() {
  const char* value = std::getenv(kSetting);
  return value && std::string_view(value) == "1";
}

void DevTools::Register() {
  placed = true;
  HeroDebugScreens::Register();
  CheatScreens::Register();
  DebugScene::Register();
  CurveScenes::Register();
}

// Only the flag is lowered; the hero screen hooks stay set and test it when they run.
void DevTools::Unregister() { placed = false; }

bool DevTools::Placed() { return placed; }

}  // namespace game::shell
