/*
 * Swaps a path piece between its own picture and the passed overlay, which is looked up on the
 * first call that needs it.
 */
#include "game/campaign/map/MapLineUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game::campaign {

void MapLineUI::SetLineState(bool highlight) {
  if (!linePass && transform()->childCount() > 0) linePass = transform()->GetChild(0)->gameObject();
  if (linePass) linePass->SetActive(highlight);
  if (auto* path = GetComponent<engine::ui::Image>()) path->enabled = !highlight;
}

}  // namespace game::campaign
