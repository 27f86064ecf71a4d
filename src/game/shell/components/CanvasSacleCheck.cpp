/*
 * Turns a saved preference into the canvas's scaling match once, when the component starts: 0
 * follows the width, 1 the height.
 */
#include "game/shell/components/CanvasSacleCheck.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::shell {
namespace {

constexpr float kMatchWidth = 0.0f;
constexpr float kMatchHeight = 1.0f;

}  // namespace

void CanvasSacleCheck::Start() {
  auto* canvas = GetComponent<engine::ui::Canvas>();
  if (!canvas) return;
  // A preference that was never saved reads as 0 and so gives the height match.
  canvas->matchWidthOrHeight = engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::isIphoneX, 0) == 1
                                   ? kMatchWidth
                                   : kMatchHeight;
}

}  // namespace game::shell
