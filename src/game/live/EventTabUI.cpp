/*
 * Fills one tab of the events popup from the manager's task lists and animates its opening and
 * closing. OnEnable runs FillTab, which hands the tasks to the cells and counts the claimable
 * ones; a header press runs ShowOrHideTab, which tweens the body's height. Both end up in
 * FitHeight, which keeps the tab's own height in step so the tabs below move along.
 */
#include "game/live/EventTabUI.h"

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/live/EventCell.h"

namespace game::live {

const DailyEventManager::TaskList& EventTabUI::TasksOf(const DailyEventManager& manager,
                                                       data::DailyEventType type) {
  // The function returns a reference, so the empty list for an unknown kind has to outlive the
  // call.
  static const DailyEventManager::TaskList kNone;
  switch (type) {
    case data::DailyEventType::Time:
      return manager.listDailyEventTime;
    case data::DailyEventType::LevelPass:
      return manager.listDailyEventLevelPass;
    case data::DailyEventType::HardLevelPass:
      return manager.listDailyLevelHardPass;
    case data::DailyEventType::KillEnemy:
      return manager.listDailyEventKillEnemy;
    case data::DailyEventType::KillBoss:
      return manager.listDailyEventKillBoss;
  }
  return kNone;
}

void EventTabUI::OnEnable() { FillTab(); }

void EventTabUI::FillTab() {
  numbNotifi = 0;
  listDailyEventModel = TasksOf(*DailyEventManager::GetInstance(), eventType);
  const bool any = !listDailyEventModel.empty();
  if (tabBody) tabBody->gameObject()->SetActive(any);
  if (headerTab) headerTab->SetActive(any);
  // Runs before the early return, so a tab without tasks shrinks to height 0 and leaves no gap in
  // the column.
  FitHeight();
  // The badge needs no update here: it hangs under the header, which has just been hidden.
  if (!any) return;
  for (size_t k = 0; k < listEventCell.size(); ++k) {
    EventCell* cell = listEventCell[k].Get();
    if (!cell) continue;
    if (k >= listDailyEventModel.size()) {
      cell->gameObject()->SetActive(false);
      continue;
    }
    cell->gameObject()->SetActive(true);
    cell->SetEventData(listDailyEventModel[k]);
    // Status 1 is the one counted as claimable, and the count restarts from 0 at each fill.
    if (listDailyEventModel[k]->eventDBModel->eventStatus == 1) ++numbNotifi;
  }
  ShowNotifi();
}

void EventTabUI::ShowOrHideTab() {
  engine::ui::RectTransform* body = tabBody.Get();
  if (!body) return;
  const bool wasShown = isShow;
  isShow = !isShow;
  // The target follows the number of tasks: two tasks open the body to 310 × 2 = 620, and closing
  // goes to 0.
  const float to =
      wasShown ? 0.0f : static_cast<float>(height) * static_cast<float>(listDailyEventModel.size());
  // A closed body shows nothing: its cells are seen from the moment it starts opening until it has
  // closed.
  auto* group = body->gameObject()->GetComponent<engine::ui::CanvasGroup>();
  if (group && !wasShown) group->alpha = 1.0f;
  engine::ObjectRef<EventTabUI> self = this;
  engine::ObjectRef<engine::ui::CanvasGroup> fade = group;
  // A press while the tab is still moving turns it round from where it is.
  sizeTween_.Kill();
  // The tween starts from the body's present height, so a close interrupted at 400 opens again
  // from 400. The tab and the fade group are held as ObjectRefs and tested before use, since the
  // callbacks run in later frames.
  sizeTween_ = engine::Tween::To([body] { return body->sizeDelta().y; },
                                 [self, body](float h) {
                                   body->SetSizeDelta({body->sizeDelta().x, h});
                                   if (self) self->FitHeight();
                                 },
                                 to, kTweenSeconds)
                   .SetTarget(body)
                   .OnComplete([fade, wasShown] {
                     if (fade && wasShown) fade->alpha = 0.0f;
                     // The tabs below move to their new places in the same frame.
                     engine::ui::Canvas::ForceUpdateCanvases();
                   });
}

// Example: header 110, gap 8, body opened for two tasks 620 and 16 below give 754; closed, the
// same tab takes 134.
void EventTabUI::FitHeight() {
  auto* rect = GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  float total = 0.0f;
  const bool header = headerTab && headerTab->activeSelf();
  const bool body = tabBody && tabBody->gameObject()->activeSelf();
  if (header) total += headerTab->GetComponent<engine::ui::RectTransform>()->sizeDelta().y;
  if (header && body) total += kHeaderGap;
  if (body) total += tabBody->sizeDelta().y;
  if (header) total += kTabGap;
  rect->SetSizeDelta({rect->sizeDelta().x, total});
}

// Changes the count without a refill, so a claim passes -1 and the badge disappears when the count
// reaches 0.
void EventTabUI::UpgradeNotifi(int32_t count) {
  numbNotifi += count;
  ShowNotifi();
}

void EventTabUI::ShowNotifi() {
  if (!lblNotifi) return;
  lblNotifi->text = std::to_string(numbNotifi);
  if (engine::Transform* badge = lblNotifi->transform()->parent())
    badge->gameObject()->SetActive(numbNotifi > 0);
}

}  // namespace game::live
