/*
 * Fills a row's labels at once and fetches its picture either straight away or, when the cell is
 * hidden, on its next OnEnable, with pendingAvatar_ carrying the id between the two.
 */
#include "game/live/TopCellUI.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/live/ProfilePicture.h"
#include "game/services/MPHelper.h"

namespace game::live {
namespace {

// A label that is not set is skipped, so a cell may be built without some of them.
void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void TopCellUI::SetTopUserData(online::TopUserModel topUserModel) {
  SetText(lblRank, std::to_string(topUserModel.rank));
  SetText(lblUserName, topUserModel.userName);
  SetText(lblName, topUserModel.userName);
  SetText(lblRankValue, services::MPHelper::FormatGameMoney(static_cast<double>(topUserModel.point)));
  // Drops the id of an earlier row first, so a reused cell does not load that player's picture
  // once shown.
  pendingAvatar_.clear();
  if (services::MPHelper::checkInternetAvail() && !topUserModel.fbToken.empty()) {
    // A board read on for a hidden tab fills hidden cells; their pictures come once they show.
    if (gameObject()->activeInHierarchy()) {
      StartRoutine(LoadFacebookAvatar(topUserModel.fbToken));
    } else {
      pendingAvatar_ = topUserModel.fbToken;
    }
  }
  SetText(lblCountry, topUserModel.location);
}

void TopCellUI::OnEnable() {
  if (pendingAvatar_.empty()) return;
  // Empties the field while handing over the id, so showing the cell again does not repeat the
  // download.
  StartRoutine(LoadFacebookAvatar(std::exchange(pendingAvatar_, {})));
}

// Takes the id by value, as the routine can outlive the caller's string.
engine::Routine TopCellUI::LoadFacebookAvatar(std::string userId) {
  engine::Routine load = ProfilePicture::Load(std::move(userId), imgAvatar);
  co_await load;
}

}  // namespace game::live
