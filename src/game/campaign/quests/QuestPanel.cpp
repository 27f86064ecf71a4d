/*
 * Runs the quest window: it builds one cell per quest in a story list and a daily list, and keeps
 * the counts of claimable quests shown on the badges. Init builds the cells once, when the game's
 * content is available; later openings refresh them. Cells must be refreshed before counting,
 * because GetClaimableTotal only reads the flags they hold. Between openings, the hook set in
 * Awake lets progress counters report a task type, and RecheckCells then adds the cells that
 * became claimable. Claims lower the counts through RemoveNotification.
 */
#include "game/campaign/quests/QuestPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/campaign/quests/QuestCell.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/QuestModel.h"
#include "game/services/Lang.h"
#include "game/services/SingletonHolder.h"
#include "game/services/TextCase.h"
#include "platform/Analytics.h"

namespace game::campaign {
namespace {

using Holder = services::ComponentHolder<QuestPanel>;
using Cells = std::vector<engine::ObjectRef<QuestCell>>;

// The scroll area a tab shows: the container's grandparent.
engine::GameObject* ScrollAreaOf(const engine::ObjectRef<engine::ui::RectTransform>& content) {
  // A missing container, parent or grandparent gives null, which SetActive accepts.
  engine::ui::RectTransform* rect = content.Get();
  engine::Transform* parent = rect ? rect->transform()->parent() : nullptr;
  engine::Transform* area = parent ? parent->parent() : nullptr;
  return area ? area->gameObject() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// A count in its label, the label's parent shown while the count is above 0.
void ShowCount(engine::ui::Text* label, int count) {
  if (!label) return;
  label->text = std::to_string(count);
  if (engine::Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(count > 0);
}

void SetCaption(const engine::ObjectRef<engine::ui::Text>& label, const char* key) {
  if (engine::ui::Text* text = label.Get())
    text->text = services::UpperCase(services::Lang::getInstance()->getString(key));
}

bool Claimable(QuestCell& cell) {
  // A finished quest can keep its claimable flag from the last task, so the done check is needed
  // to keep it out of the counts.
  return cell.CheckClaimable(false) && cell.CheckUpdatedData() && !cell.CheckIsDone();
}

void Report(const char* event) { platform::Analytics::Get().LogEvent(event, {}); }

}  // namespace

QuestPanel* QuestPanel::Instance() { return Holder::Get(); }

void QuestPanel::Awake() {
  QuestPanel* live = Holder::Get();
  // A live window wins over a newcomer, but one already marked for destruction is replaced.
  if (live && live != this && !live->destroyRequested()) {
    engine::Destroy(gameObject());
    return;
  }
  Holder::Held() = this;
  // The hook holds an object reference instead of a plain pointer, so a call after the window is
  // gone does nothing.
  QuestProgressCounters::updateNewClaimable = [self = engine::ObjectRef<QuestPanel>(this)](int type) {
    if (self) self->UpdateNewClaimable(static_cast<QuestType>(type));
  };
  _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
}

void QuestPanel::Start() {
  if (engine::ui::Button* close = _btnClose.Get())
    close->onClick.AddListener(engine::Bind(this, &QuestPanel::Hide));
  Init();
}

void QuestPanel::OnDestroy() {
  // A window that gave way to a live one never held the hook; a newer window keeps its own.
  if (Holder::Get() == this) QuestProgressCounters::updateNewClaimable = {};
}

// Hiding only makes the window transparent, untouchable and zero in size. Its object is not
// deactivated, and the cells and counts are kept.
void QuestPanel::SetVisible(bool shown) {
  if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
    group->interactable = shown;
  }
  const float scale = shown ? 1.0f : 0.0f;
  transform()->SetLocalScale({scale, scale});
}

void QuestPanel::Show() {
  SetVisible(true);
  if (_isInited) {
    // The order matters: cells first, then the counts read from their flags, then the badges drawn
    // from the counts.
    UpdateData();
    GetClaimableTotal();
    UpdateNotificationsBadge();
  } else {
    Init();
  }
  // Captions are fetched at each opening, so they follow the language in use at that moment.
  LoadLanguage();
  ScrollToTop(_progressionQuestContent);
  ScrollToTop(_dailyQuestContent);
}

void QuestPanel::Hide() { SetVisible(false); }

void QuestPanel::ScrollToTop(const engine::ObjectRef<engine::ui::RectTransform>& content) {
  engine::ui::RectTransform* rect = content.Get();
  if (!rect) return;
  // The lists are anchored at their top: at rest there, the claimable quests on top are in view.
  rect->SetAnchoredPosition({0.0f, 0.0f});
  // Movement left over from an earlier swipe would otherwise carry the list away from the top
  // again.
  if (engine::GameObject* area = ScrollAreaOf(content))
    if (auto* scroll = area->GetComponent<engine::ui::ScrollRect>()) scroll->StopMovement();
}

void QuestPanel::LoadLanguage() {
  SetCaption(langQuest, "quest");
  SetCaption(langDaily, "daily");
  SetCaption(langStory, "story");
}

void QuestPanel::ShowLists(bool story) {
  SetActive(ScrollAreaOf(_progressionQuestContent), story);
  SetActive(ScrollAreaOf(_dailyQuestContent), !story);
}

void QuestPanel::OnToggleStoryChanged() {
  ShowLists(true);
  Report("show_progress_quest");
}

void QuestPanel::OnToggleDailyChanged() {
  ShowLists(false);
  Report("show_daily_quest");
}

void QuestPanel::Init() {
  if (_isInited) return;
  data::GameDataManager* hub = data::GameDataManager::instance.get();
  if (!hub) {
    // Opened before the game's content is loaded (a popup preview): nothing to list yet; the next
    // opening builds the cells.
    engine::Log::Info("QuestPanel: no content loaded yet, no quests to list");
    return;
  }
  ShowLists(true);
  _progressionQuestCells.clear();
  _dailyQuestCells.clear();
  if (const auto& story = hub->GetListQuestModel())
    BuildCells(story->listQuestModel, _progressionQuestContent.Get(), _progressionQuestCells);
  if (const auto& daily = hub->GetListDailyQuestModel())
    BuildCells(daily->listQuestModel, _dailyQuestContent.Get(), _dailyQuestCells);
  GetClaimableTotal();
  UpdateNotificationsBadge();
  // Set only after the lists are built, so an early return above leaves the next opening free to
  // try again.
  _isInited = true;
}

void QuestPanel::BuildCells(const std::vector<std::shared_ptr<data::QuestModel>>& quests,
                            engine::ui::RectTransform* content, Cells& cells) {
  for (const auto& quest : quests) {
    if (!quest) continue;
    engine::GameObject* object = engine::Instantiate(_questCellTemplate);
    object->name = quest->name;
    auto* cell = object->GetComponent<QuestCell>();
    if (!cell) {
      engine::Log::Error("QuestPanel: the template \"" + _questCellTemplate + "\" makes no quest cell");
      engine::Destroy(object);
      // The same template serves the whole list, so the remaining quests are not tried.
      return;
    }
    // Refreshed before it joins the list, so the list starts in table order whatever the cell's state.
    cell->Init(quest);
    object->SetActive(true);
    cells.emplace_back(cell);
    if (content) object->transform()->SetParent(content->transform(), false);
    object->transform()->SetLocalScale({1.0f, 1.0f});
  }
}

void QuestPanel::UpdateData() {
  // A refresh may reorder cells within their container, but the vectors keep the table order.
  for (const auto& cell : _progressionQuestCells)
    if (cell) cell->UpdateData();
  for (const auto& cell : _dailyQuestCells)
    if (cell) cell->UpdateData();
}

void QuestPanel::GetClaimableTotal() {
  // Starting from zero makes a recount repeatable. The total is the sum of both lists: two story
  // quests and one daily give 3, 2 and 1.
  _currentNotification = 0;
  _dailyNotifi = 0;
  _progressNotifi = 0;
  for (const auto& cell : _progressionQuestCells) {
    if (cell && Claimable(*cell)) {
      ++_currentNotification;
      ++_progressNotifi;
    }
  }
  for (const auto& cell : _dailyQuestCells) {
    if (cell && Claimable(*cell)) {
      ++_currentNotification;
      ++_dailyNotifi;
    }
  }
}

int QuestPanel::RecheckCells(const Cells& cells, QuestType type) {
  int newlyClaimable = 0;
  for (const auto& cell : cells) {
    if (!cell) continue;
    const auto task = cell->GetCurrentChildQuest();
    // Cells already claimable are in the counts, so only a change from not claimable to claimable
    // adds one. A kill task going from 9 to 10 of 10 returns 1 here, and a second call returns 0.
    if (!task || task->questType != type || cell->CheckClaimable(false)) continue;
    cell->UpdateData();
    if (cell->CheckClaimable(false)) ++newlyClaimable;
  }
  return newlyClaimable;
}

void QuestPanel::UpdateNewClaimable(QuestType type) {
  const int story = RecheckCells(_progressionQuestCells, type);
  _currentNotification += story;
  _progressNotifi += story;
  const int daily = RecheckCells(_dailyQuestCells, type);
  _currentNotification += daily;
  _dailyNotifi += daily;
  UpdateNotificationsBadge();
}

void QuestPanel::RemoveNotification(int count, int daily, int progress) {
  // Clamped at 0, so a removal with nothing counted cannot make a later increase fall short.
  _currentNotification = std::max(_currentNotification - count, 0);
  _dailyNotifi = std::max(_dailyNotifi - daily, 0);
  _progressNotifi = std::max(_progressNotifi - progress, 0);
  UpdateNotificationsBadge();
}

void QuestPanel::UpdateNotificationsBadge() {
  // The button is hidden while nothing can be claimed in either list.
  SetActive(_btnDaily.Get(), _currentNotification > 0);
  // These labels show the total of both lists; the daily count alone goes to the labels in the
  // next loop.
  for (const auto& label : _txtDailyNotification) ShowCount(label.Get(), _currentNotification);
  for (const auto& label : _lblDailyQuestNotification) ShowCount(label.Get(), _dailyNotifi);
  ShowCount(_lblProgressQuestNotification.Get(), _progressNotifi);
}

void QuestPanel::UpdateNotifications(bool updateFromData) {
  // Recounts from the flags the cells hold and does not refresh the cells themselves.
  if (updateFromData) GetClaimableTotal();
  UpdateNotificationsBadge();
}

bool QuestPanel::CheckAllDailyIsCompleted() const {
  return std::all_of(_dailyQuestCells.begin(), _dailyQuestCells.end(), [](const auto& cell) {
    // The closing daily quest is left out, as it would otherwise wait for itself. Empty references
    // do not block completion, and an empty list counts as complete.
    return !cell || cell->IsTheLastDailyQuest() || cell->CheckIsDone();
  });
}

}  // namespace game::campaign
