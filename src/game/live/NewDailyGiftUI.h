#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/BonusItems.h"

namespace game::data {
struct PlayerDataModel;
}
namespace game::shop {
class ItemBonusPackUI;
}

namespace game::live {

class DailyBonusItemUI;

/// The login gift calendar: four weeks of seven days, one gift for each day the player opens the game
/// (coins, a rare set of the player's choice, a random ally, a large coin sum, an epic item, gems and a
/// named ally on the seventh day). It shares the player row's `loginDay` and today's flag with the
/// thirty-day window; a claim goes through `DayGiftClaim`, so it pays once. Main thread only.
class NewDailyGiftUI : public engine::ComponentOf<NewDailyGiftUI> {
 public:
  static constexpr int kWeeks = 4;
  static constexpr int kDaysInWeek = 7;
  /// The calendar's length: later login days take the same places again.
  static constexpr int kCalendarDays = kWeeks * kDaysInWeek;
  static constexpr int kRareSets = 3;
  static constexpr int32_t kDay4Coins = 250000;
  static constexpr int32_t kDay6Gems = 500;

  /// A login day's place in the calendar.
  struct Place {
    int week = 1;
    int day = 1;
  };
  /// The place of login day `loginDay`: days 1 to 28 are week 1 day 1 to week 4 day 7, and every
  /// later day takes the place of ((loginDay − 1) mod 28) + 1. A day below 1 (a row that was never
  /// given its first day) is day 1.
  static Place PlaceOf(int loginDay);
  // The lookups by week throw std::out_of_range for a week outside 1 to 4.

  /// Day 1's coins in `week`: the week number times the remote setting `day1CoinsGift`.
  static int32_t Day1Coins(int week);
  /// The three items (weapon, armour, ring; one of each) of rare set `index`; none for an index that
  /// is no set.
  static std::vector<data::BonusItems> RareSet(int index);
  /// Day 5's epic item in `week` for a player whose main hero is `mainHero`, of its own item kind.
  static data::BonusItems EpicItem(int week, int mainHero);
  /// Day 7's ally in `week`.
  static int32_t Day7AllyID(int week);
  /// The name day 7's cell shows for `week`.
  static const char* Day7AllyName(int week);
  /// The highest ally id day 3 may give a player in zone `zoneID`.
  static int32_t RandomAllyMaxID(int zoneID);
  /// Day 3's ally for a player in zone `zoneID`, drawn from 3 up to `RandomAllyMaxID` (both ends) on
  /// the engine's generator.
  static int32_t DrawRandomAlly(int zoneID);
  /// Day 7's "worth" text in `week`.
  static std::string Day7WorthText(int week);

  /// Works out today's place and shows its week, with the set choice and the list of granted items
  /// put away; the claim texts follow the language.
  void OnEnable() override;

  /// Shows the next week (while the week shown is below 4).
  void NextWeek();
  /// Shows the previous week (while the week shown is above 1).
  void PrevWeek();
  /// The claim button: today's gift when it waits and today's week is shown, else only closes.
  void ClaimDailyGift();
  /// Opens the set-choice panel; its note and markers show only while day 2 waits to be claimed.
  void ShowListRareEquipment();
  /// A set's button in the set-choice panel: chooses the set, whose marker alone goes.
  void SelectSetItemRare(int index);
  /// The set-choice panel's claim button: grants the chosen set while day 2 waits; closes the panel
  /// when it does not wait; nothing while no set is chosen.
  void ClaimSetRare();
  /// Closes the popup host's current popup.
  void ClosePopup();

  /// The player row; taken from the player manager when the window shows.
  data::PlayerDataModel* myPlayer = nullptr;
  /// The week shown, 1 to 4.
  int curWeek = 1;
  /// Today's place.
  int activeWeek = 1;
  int activeDayOnWeek = 1;
  /// The set chosen on day 2; -1 while none is.
  int curRareSet = -1;

  /// The seven day cells, day 1 first.
  std::vector<engine::ObjectRef<DailyBonusItemUI>> listDailyBonusItem;
  /// The claim button's text.
  engine::ObjectRef<engine::ui::Text> lblClaim;
  engine::ObjectRef<engine::ui::Text> lblWeek;
  engine::ObjectRef<engine::ui::Button> btnNextWeek;
  engine::ObjectRef<engine::ui::Button> btnPrevWeek;
  /// Day 5's picture, one of `sprItem` (0 armour, 1 weapon, 2 artifact).
  engine::ObjectRef<engine::ui::Image> imgRandomItem;
  std::array<engine::Sprite, 3> sprItem;
  /// Day 7's figure: the ally's own skeleton.
  engine::ObjectRef<engine::SkeletonGraphic> day7Allies;
  engine::ObjectRef<engine::ui::Text> lbl7DayWorth;
  /// The reward cells of the claim panel.
  std::vector<engine::ObjectRef<shop::ItemBonusPackUI>> listITemBonusUI;
  /// The panel that lists the items granted.
  engine::ObjectRef<engine::GameObject> popupClaim;
  /// The set-choice panel, its note, its claim button's text and the markers over the sets.
  engine::ObjectRef<engine::GameObject> popupListItemRare;
  engine::ObjectRef<engine::ui::Text> lblNotesListItemRare;
  engine::ObjectRef<engine::ui::Text> lblClaimItemRare;
  std::vector<engine::ObjectRef<engine::GameObject>> listImgBg;
  /// The reward cells that show each set's three items, set by set.
  std::vector<std::vector<engine::ObjectRef<shop::ItemBonusPackUI>>> listSetItemUI;
  /// The claim panel's title.
  engine::ObjectRef<engine::ui::Text> langClaim;

 private:
  /// Today's place from `loginDay`, and that week shown.
  void ShowToday();
  void ShowWeek();
  void ShowDay7Ally(int allyID);
  /// Today's week shown and day `day` waiting to be claimed.
  bool Claimable(int day) const;
  /// Pays today's coins or gems, moves the calendar on and closes the window.
  void ClaimCurrency(int32_t coins, int32_t gems);
  /// Adds ally `allyID`, moves the calendar on, closes the window and shows the ally.
  void ClaimAlly(int32_t allyID);
  /// Grants `items` and moves the calendar on in one go, then lists them on the claim panel.
  void ClaimItems(std::vector<data::BonusItems> items);
  /// `loginDay` + 1 and the player row's save; the caller has begun the claim and granted the gift.
  void MoveCalendarOn();
  /// Lists `items` on the reward cells (as far as there are cells) and shows the claim panel.
  void ListItems(const std::vector<data::BonusItems>& items);
};

}  // namespace game::live
