#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game::shop {

/// The home screen's shop tab: its sections (loot boxes, gems, black market) in one scrolling column,
/// and the jumps to each. A section the tab does not hold is not jumped to.
class TabShopController : public engine::ComponentOf<TabShopController> {
 public:
  /// The tutorial step at which the treasure lesson points at the loot boxes.
  static constexpr int kTreasureTutorialStep = 7;

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

  /// Bring the section to the top of the scrolling view, below the column's top margin (as far as the
  /// column scrolls), at the end of the frame, laid out; asked while the tab is hidden, when it next
  /// shows.
  void ScrollToLootBox();
  void ScrollToGem();
  void ScrollToBlackMarket();

  /// The tutorial pointer at the loot boxes.
  engine::ObjectRef<engine::GameObject> tutorialTreasure;
  engine::ObjectRef<engine::ui::ScrollRect> scrollRect;
  /// The scrolling column.
  engine::ObjectRef<engine::ui::RectTransform> contentPanel;
  engine::ObjectRef<engine::GameObject> lootBoxObj;
  engine::ObjectRef<engine::GameObject> gemObj;
  engine::ObjectRef<engine::GameObject> blackMarketObj;
  engine::ObjectRef<engine::ui::Text> langLblTreasureBoxes;

 private:
  void ScrollTo(const engine::ObjectRef<engine::GameObject>& section);
  engine::ObjectRef<engine::GameObject> pending_;
};

}  // namespace game::shop
