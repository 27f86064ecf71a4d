#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/records/BonusItems.h"

namespace game::shop {
class ItemBonusPackUI;
}

namespace game::live {

class DailyBonusItemUI;

/// The seven-day gift for new players: seven fixed gifts, one per day the game is opened online,
/// counted by the player row's `gift7day` and offered while "Gift7DayLogin" is 1. Coins and gems show
/// the gain popup and close this one, items are listed on the claim panel, the last day's main hero
/// shows the hero-reward popup. Main thread only.
class Popup7DayBonusUI : public engine::ComponentOf<Popup7DayBonusUI> {
 public:
  /// The number of gifts.
  static constexpr int kDays = 7;
  /// The content id of the main hero of the last day.
  static constexpr int32_t kMainHeroID = 3;

  /// What the gift of one index gives.
  struct Gift {
    int coins = 0;
    int gems = 0;
    std::vector<data::BonusItems> items;
    /// The main hero unlocked; 0 for none.
    int32_t mainHero = 0;
  };
  /// The gift of index `index` (0 to 6); an empty gift for any other index.
  static Gift GiftOf(int index);

  /// Sets the cells and the claim text each time the popup shows: the app-wide popup is kept and
  /// shown again, and the day may have been claimed since.
  void OnEnable() override;
  /// Today's cell claimable while "Gift7DayLogin" is 1, the cells before it collected, the button
  /// reading "Claim" while a gift waits and "Close" otherwise.
  void Setup();
  /// The claim button: claims today's cell while a gift waits; otherwise closes the popup.
  void ClaimAction();
  /// Grants each entry without its own popup and shows it in the next reward cell, as far as there
  /// are cells; hides the other cells and shows the claim panel.
  void ShowListItemBonus(std::vector<data::BonusItems>& listBonusItems);
  /// Closes the popup through its popup component.
  void ClosePopup();
  /// Scrolls the row so that `target` comes to the middle of the view (kept inside the row's ends).
  void SnapTo(engine::ui::RectTransform* target);

  /// The seven cells, gift index 0 to 6.
  std::vector<engine::ObjectRef<DailyBonusItemUI>> listDailyBonus;
  engine::ObjectRef<engine::ui::Text> lblClaim;
  /// The panel that lists the granted items, and its reward cells.
  engine::ObjectRef<engine::GameObject> popupClaim;
  std::vector<engine::ObjectRef<shop::ItemBonusPackUI>> listITemBonusUI;
  engine::ObjectRef<engine::ui::ScrollRect> scrollRect;
  engine::ObjectRef<engine::ui::RectTransform> contentPanel;
  /// Set when a claim starts.
  bool isCollect = false;
};

}  // namespace game::live
