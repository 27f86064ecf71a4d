#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "game/data/records/EventModel.h"
#include "game/live/DailyEventManager.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game::live {

class EventCell;

/// One collapsible tab of the events popup: the tasks of one kind, a cell each, under a header whose
/// press opens or closes the tab, and a badge with the tab's claimable tasks. The tab's object holds
/// the header and the body of cells; the body's height is what opens and closes, the tab's height
/// follows it, and the list the tab sits in moves the tabs below. Main thread only.
class EventTabUI : public engine::ComponentOf<EventTabUI> {
 public:
  /// Height of one cell row, in layout units.
  static constexpr int32_t kRowHeight = 310;
  /// Seconds the tab takes to open or close.
  static constexpr float kTweenSeconds = 0.25f;
  /// Layout units between the header and the body.
  static constexpr float kHeaderGap = 8.0f;
  /// Layout units below a shown tab, before the next one (a hidden tab takes no room at all).
  static constexpr float kTabGap = 16.0f;

  /// Fills the cells each time the tab is shown.
  void OnEnable() override;

  /// Takes today's tasks of `eventType`: hides the tab and its header when there are none, else shows
  /// a cell per task (as far as the cells go), hides the rest and counts the claimable tasks into the
  /// badge.
  void FillTab();
  /// The header's press: opens the tab to a row per task, or closes it to nothing.
  void ShowOrHideTab();
  /// Adds `count` (1 or -1) to the tab's claimable tasks; the badge shows while there is one.
  void UpgradeNotifi(int32_t count);

  /// Which of today's task lists the tab shows.
  data::DailyEventType eventType = data::DailyEventType::Time;
  /// The header, whose press opens and closes the tab.
  engine::ObjectRef<engine::GameObject> headerTab;
  /// The part that opens and closes: the cells' column, clipped to its height. The tab's object holds
  /// it and the header, and stays active when both are hidden, so it fills again each time it shows.
  engine::ObjectRef<engine::ui::RectTransform> tabBody;
  /// The badge's count; its parent object is the badge.
  engine::ObjectRef<engine::ui::Text> lblNotifi;
  /// The tab's cells; the tab shows at most that many tasks.
  std::vector<engine::ObjectRef<EventCell>> listEventCell;
  /// The tasks shown: the manager's tasks of the tab's kind as they were when the tab was filled (the
  /// task objects themselves are the manager's, changed in place).
  DailyEventManager::TaskList listDailyEventModel;
  /// Height of one cell row.
  int32_t height = kRowHeight;
  /// Whether the tab is open.
  bool isShow = false;
  /// Claimable tasks of this tab.
  int32_t numbNotifi = 0;

  /// The manager's list of today's tasks of `type`.
  static const DailyEventManager::TaskList& TasksOf(const DailyEventManager& manager,
                                                    data::DailyEventType type);

 private:
  /// Writes `numbNotifi` into the badge and shows it only above 0.
  void ShowNotifi();
  /// The tab's own height: its header and body as they show, so the list it sits in places the tabs
  /// below it.
  void FitHeight();

  /// The body's opening or closing, while it runs.
  engine::Tween sizeTween_;
};

}  // namespace game::live
