#include "game/shop/TabShopController.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/BlackMarketManager.h"

namespace game::shop {

void TabShopController::OnEnable() {
  BlackMarketManager::GetInstance();
  if (langLblTreasureBoxes)
    langLblTreasureBoxes->text = services::Lang::getInstance()->getString("treasure_boxes");
}

void TabShopController::LateUpdate() {
  // Made after the frame's starts and updates, so that the sections that fill themselves when they
  // start (the gem rows) are laid out at their full height.
  if (!pending_) return;
  const engine::ObjectRef<engine::GameObject> section = pending_;
  pending_ = {};
  ScrollTo(section);
}

void TabShopController::Start() {
  const data::PlayerDataModel* player = data::PlayerManager::GetInstance()->_playerdata.get();
  if (tutorialTreasure && player && player->Tutorial == kTreasureTutorialStep &&
      engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::ReadyTutorial) == 1)
    tutorialTreasure->SetActive(true);
}

void TabShopController::ScrollToLootBox() { pending_ = lootBoxObj; }
void TabShopController::ScrollToGem() { pending_ = gemObj; }
void TabShopController::ScrollToBlackMarket() { pending_ = blackMarketObj; }

void TabShopController::ScrollTo(const engine::ObjectRef<engine::GameObject>& section) {
  engine::ui::RectTransform* content = contentPanel.Get();
  const engine::GameObject* target = section.Get();
  if (!content || !target) return;
  const auto* rect = target->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  engine::ui::Canvas::ForceUpdateCanvases();
  if (engine::ui::ScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();
  const engine::RectF column = content->ScreenRect();
  const float scale = content->sizeDelta().x > 0.0f ? column.w / content->sizeDelta().x : 1.0f;
  if (scale <= 0.0f) return;
  // The section's distance below the column's top, in the column's own units, less the column's top
  // margin: the first section's jump is the column's own start.
  float margin = 0.0f;
  if (const auto* layout = content->GetComponent<engine::ui::VerticalLayoutGroup>())
    margin = layout->padding.top;
  const float below = (rect->ScreenRect().y - column.y) / scale - margin;
  // The column stops where its end meets the view's.
  float furthest = below;
  if (engine::ui::ScrollRect* scroll = scrollRect.Get()) {
    const engine::ui::RectTransform* view = scroll->viewport ? scroll->viewport.Get() : content;
    furthest = std::max(0.0f, (column.h - view->ScreenRect().h) / scale);
  }
  content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(below, 0.0f, furthest)});
}

}  // namespace game::shop
