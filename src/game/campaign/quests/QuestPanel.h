#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/campaign/QuestVocabulary.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace game::data {
struct QuestModel;
}

namespace game::campaign {

class QuestCell;

/// The home scene's quest window: a story list and a daily list with one cell per quest of the two
/// quest tables, and the counts of claimable quests shown as badges (on the home screen's quest
/// button and the window's tabs). It is built once with the scene and only ever hidden and shown:
/// hidden, it is not drawn, takes no touches and has scale 0, while its cells and counts live on.
class QuestPanel : public engine::ComponentOf<QuestPanel> {
 public:
  /// The live window, or null (also once its object is destroyed). Callers check it before use.
  static QuestPanel* Instance();

  /// The containers of the story and the daily cells; each list's scroll area, which the tabs show
  /// and hide, is its container's grandparent.
  engine::ObjectRef<engine::ui::RectTransform> _progressionQuestContent;
  engine::ObjectRef<engine::ui::RectTransform> _dailyQuestContent;
  /// Templates of a quest cell and of a reward cell (every reward row takes the latter from here).
  std::string _questCellTemplate;
  std::string _rewardCellTemplate;
  std::vector<engine::ObjectRef<QuestCell>> _progressionQuestCells;
  std::vector<engine::ObjectRef<QuestCell>> _dailyQuestCells;
  /// What draws the window and lets touches reach it, taken when the window wakes: its canvas group,
  /// whose alpha is the drawing switch and whose raycast and interactable flags are the touch switch.
  engine::ObjectRef<engine::ui::CanvasGroup> _canvasGroup;
  engine::ObjectRef<engine::ui::Button> _btnClose;
  bool _isInited = false;
  /// Claimable quests: all, daily, story; never below 0.
  int _currentNotification = 0;
  int _dailyNotifi = 0;
  int _progressNotifi = 0;
  /// Badges, each optional: shown while the total is above 0; labels of the total, of the daily count
  /// and of the story count, each label's parent shown while its count is above 0.
  engine::ObjectRef<engine::GameObject> _btnDaily;
  std::vector<engine::ObjectRef<engine::ui::Text>> _txtDailyNotification;
  std::vector<engine::ObjectRef<engine::ui::Text>> _lblDailyQuestNotification;
  engine::ObjectRef<engine::ui::Text> _lblProgressQuestNotification;
  /// The title and the two tab captions.
  engine::ObjectRef<engine::ui::Text> langQuest;
  engine::ObjectRef<engine::ui::Text> langDaily;
  engine::ObjectRef<engine::ui::Text> langStory;

  /// Becomes the live window (and the quest counters' way to reach it) unless one lives already; then
  /// this one removes itself.
  void Awake() override;
  /// Binds the close button and builds the cells and badges while the window is still hidden.
  void Start() override;
  /// Lets go of the counters' hook unless a newer window holds it.
  void OnDestroy() override;

  /// Opens the window with every cell and count brought up to date, each list at its top.
  void Show();
  void Hide();
  /// Re-checks the cells whose task on show is of `type` and counts those that have become claimable.
  void UpdateNewClaimable(QuestType type);
  /// Refreshes every story cell, then every daily cell (the counts stay).
  void UpdateData();
  /// Counts the claimable quests again from the cells.
  void GetClaimableTotal();
  void UpdateNotificationsBadge();
  /// Recounts when `updateFromData`, then redraws the badges.
  void UpdateNotifications(bool updateFromData);
  /// Lowers the counts after a claim (never below 0) and redraws the badges.
  void RemoveNotification(int count, int daily, int progress);
  /// Whether every daily quest other than the all-daily ones was done at its cell's last refresh.
  bool CheckAllDailyIsCompleted() const;
  /// The story tab: its list shows and the daily one hides.
  void OnToggleStoryChanged();
  void OnToggleDailyChanged();
  /// Builds the cells once.
  void Init();
  /// Writes the title and the tab captions in the player's language, in capitals.
  void LoadLanguage();

 private:
  void ShowLists(bool story);
  void BuildCells(const std::vector<std::shared_ptr<data::QuestModel>>& quests,
                  engine::ui::RectTransform* content, std::vector<engine::ObjectRef<QuestCell>>& cells);
  int RecheckCells(const std::vector<engine::ObjectRef<QuestCell>>& cells, QuestType type);
  void SetVisible(bool shown);
  static void ScrollToTop(const engine::ObjectRef<engine::ui::RectTransform>& content);
};

}  // namespace game::campaign
