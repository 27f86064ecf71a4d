#include "game/shop/TabShopController.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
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
  if (pending_) {
    const engine::ObjectRef<engine::GameObject> section = pending_;
    pending_ = {};
    ScrollTo(section);
  }
}

void TabShopController::Start() {
  const data::PlayerDataModel* player = data::PlayerManager::GetInstance()->_playerdata.get();
  if (tutorialTreasure && player && player->Tutorial == kTreasureTutorialStep &&
      engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::ReadyTutorial) == 1)
    tutorialTreasure->SetActive(true);
}

void TabShopController::ScrollToLootBox() { ScrollTo(lootBoxObj); }
void TabShopController::ScrollToGem() { ScrollTo(gemObj); }
void TabShopController::ScrollToBlackMarket() { ScrollTo(blackMarketObj); }

void TabShopController::ScrollTo(const engine::ObjectRef<engine::GameObject>& section) {
  engine::ui::RectTransform* content = contentPanel.Get();
  const engine::GameObject* target = section.Get();
  if (!content || !target) return;
  // A jump asked for while the tab is away (on its way in) is made when it shows, laid out.
  if (!gameObject()->activeInHierarchy()) {
    pending_ = section;
    return;
  }
  const auto* rect = target->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  engine::ui::Canvas::ForceUpdateCanvases();
  if (engine::ui::ScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();
  // The section's distance below the column's top, in the column's own units.
  const engine::RectF column = content->ScreenRect();
  const float scale = content->sizeDelta().x > 0.0f ? column.w / content->sizeDelta().x : 1.0f;
  if (scale <= 0.0f) return;
  const float below = (rect->ScreenRect().y - column.y) / scale;
  // The column stops where its end meets the view's.
  float furthest = below;
  if (engine::ui::ScrollRect* scroll = scrollRect.Get()) {
    const engine::ui::RectTransform* view = scroll->viewport ? scroll->viewport.Get() : content;
    furthest = std::max(0.0f, (column.h - view->ScreenRect().h) / scale);
  }
  content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(below, 0.0f, furthest)});
}

}  // namespace game::shop
