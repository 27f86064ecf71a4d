#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/online/TopUserModel.h"

namespace engine::ui {
class Text;
}

namespace game::live {

class PopupTopUserUI;
class TopCellUI;

/// The game service's leaderboards, by their type on the wire.
enum class TopUserType { Star = 1, Level = 2, CombatPower = 3 };

/// One tab of the leaderboard popup: it asks the game service for its board the first time it is
/// shown, and again the first time it is shown after each opening of the popup, fills its row cells
/// and shows the player's own rank. Main thread only.
class TopUserTypeUI : public engine::ComponentOf<TopUserTypeUI> {
 public:
  /// The alert shown when the board can't be read.
  static constexpr const char* kErrorText = "You have encountered an error please try again later.";
  /// The player's rank before any answer gave one.
  static constexpr const char* kNoRank = "UnRank";

  /// Starts the load again and shows the kept rank.
  void OnEnable() override;
  /// Stops the load (a fetch already started goes on: the popup owns it).
  void OnDisable() override;

  /// Fetches the board when the tab holds no rows or the popup asks for this tab again.
  engine::Routine LoadTopUser();
  /// Asks the game service for the board behind the loading overlay and reads the answer.
  engine::Routine GetTopUserFromSever();
  /// Reads one answer: on success the rows, the cells and the rank; a status other than 0 is the
  /// alert; a malformed answer ends the reading silently, keeping the rows read so far.
  void ProgressDataTopUser(std::string dataJson);

  engine::ObjectRef<PopupTopUserUI> popupTopUserUI;
  engine::ObjectRef<engine::GameObject> popupLoading;
  TopUserType topUserType = TopUserType::Star;
  /// The row cells in display order; the tab shows at most that many rows.
  std::vector<engine::ObjectRef<TopCellUI>> listTopCell;
  engine::ObjectRef<engine::ui::Text> lblRank;

  /// The rows of the last answer.
  std::vector<online::TopUserModel> listTopUserModel;
  /// The running load routine.
  engine::RoutineHandle loadTopuserEnumerator;
  /// The player's rank text of the last answer that had one.
  std::string rank = kNoRank;

 private:
  void ShowLoading(bool shown);
  void ShowAlert();
};

}  // namespace game::live
