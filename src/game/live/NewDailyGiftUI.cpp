/*
 * Runs the login calendar: it turns the player's count of login days into a week and a day, draws
 * the week being looked at and grants the gift that is due. Showing the window leads to ShowToday,
 * which reads the player and sets the active day, and then to ShowWeek, which redraws the cells;
 * the arrows change curWeek alone. Each grant goes through DayGiftClaim::Take with a callback that
 * gives the reward, then steps loginDay and saves. Currency and allies close the window
 * afterwards, while items are listed in the claim panel.
 */
#include "game/live/NewDailyGiftUI.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/live/DailyBonusItemUI.h"
#include "game/live/DayGiftClaim.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shop/ItemBonusPackUI.h"

namespace game::live {
namespace {

using Kind = data::BonusItems::BonusItemType;

// Days count from 1, as in Place::day. ShowWeek and ClaimDailyGift both switch on them, so a day
// whose gift changes has to change in both.
constexpr int kDayCoins = 1;
constexpr int kDayRareSet = 2;
constexpr int kDayRandomAlly = 3;
constexpr int kDayBigCoins = 4;
constexpr int kDayEpicItem = 5;
constexpr int kDayGems = 6;
constexpr int kDayAlly = 7;

// Day 3's first ally, and the zones from which the draw reaches further.
constexpr int32_t kFirstRandomAlly = 3;
constexpr int kMiddleZone = 4;
constexpr int kLastZones = 8;

// The rare sets share their ring.
constexpr int32_t kSilverRing = 408;

struct RareSetRow {
  int32_t weapon;
  int32_t armor;
};
// A row's index is the set the player picks; set 0 gives weapon 12, armour 209 and the shared ring
// 408.
constexpr RareSetRow kRareSetItems[NewDailyGiftUI::kRareSets] = {{12, 209}, {3, 203}, {21, 217}};

// Day 5's item of each week (week − 1) for main hero 3, main hero 2 and every other one.
struct EpicRow {
  Kind kind;
  int32_t hero3;
  int32_t hero2;
  int32_t others;
};
// In week 2 main hero 3 gets weapon 25, hero 2 gets 5 and the others 13; week 4 repeats that row,
// and in week 3 everyone gets 403.
constexpr EpicRow kEpicItems[NewDailyGiftUI::kWeeks] = {{Kind::ItemArmor, 218, 204, 211},
                                                        {Kind::ItemWeapon, 25, 5, 13},
                                                        {Kind::ItemArtifact, 403, 403, 403},
                                                        {Kind::ItemWeapon, 25, 5, 13}};
// The text and picture (`sprItem`: 0 armour, 1 weapon, 2 artifact) day 5 shows in each week.
constexpr const char* kEpicText[NewDailyGiftUI::kWeeks] = {"epic_armor", "epic_weapon", "epic_artifact",
                                                           "epic_weapon"};
// Entries must follow the kinds in kEpicItems, or the cell shows one sort of item and the claim
// gives another.
constexpr size_t kEpicPicture[NewDailyGiftUI::kWeeks] = {0, 1, 2, 1};

struct AllyRow {
  int32_t id;
  const char* name;
};
// The id does double duty: it is what the claim grants, and less one it is the index of the
// figure's art in ShowDay7Ally.
constexpr AllyRow kDay7Allies[NewDailyGiftUI::kWeeks] = {
    {8, "Green Dragon"}, {9, "Seraph"}, {7, "Giant Guardian"}, {6, "Ent"}};

// The first two weeks' allies are worth more.
constexpr int kDearWeeks = 2;

// Guards the week tables: week 1 gives index 0, and a week outside 1 to kWeeks throws instead of
// reading past a table.
size_t WeekIndex(int week) {
  if (week < 1 || week > NewDailyGiftUI::kWeeks)
    throw std::out_of_range("Login calendar: there is no week " + std::to_string(week));
  return static_cast<size_t>(week - 1);
}

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

// The name is not set here; NameFromContent adds it where the entry is to be listed.
data::BonusItems Entry(Kind kind, int32_t itemID) {
  data::BonusItems entry;
  entry.bonusItemTypes = kind;
  entry.itemID = itemID;
  entry.numbItems = 1;
  return entry;
}

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* shown = label.Get()) shown->text = text;
}

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Without a host in the scene this does nothing.
void CloseHostPopup() {
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) host->ClosePopup();
}

// The content item of a gift entry, with its name for the listing; a gift the content lacks is a
// content error, found before anything is paid.
void NameFromContent(data::BonusItems& entry) {
  std::shared_ptr<data::ItemModel> item = data::GameDataManager::GetInstance()->GetItemWithId(entry.itemID);
  if (!item) throw std::runtime_error("Login calendar: no item has the id " + std::to_string(entry.itemID));
  entry.itemName = item->name;
}

}  // namespace

// Login days run on and wrap here, so the day after kCalendarDays is week 1, day 1 again; zero or
// less counts as day 1. With seven days to a week, login day 10 gives 10 / 7 + 1 = week 2 and 10 %
// 7 = day 3.
NewDailyGiftUI::Place NewDailyGiftUI::PlaceOf(int loginDay) {
  const int d = (std::max(loginDay, 1) - 1) % kCalendarDays + 1;
  Place place;
  place.week = d / kDaysInWeek + 1;
  place.day = d % kDaysInWeek;
  // The last day of a week divides evenly and lands one week too far: day 14 first gives week 3,
  // day 0, which becomes week 2, day 7.
  if (place.day == 0) {
    place.day = kDaysInWeek;
    place.week -= 1;
  }
  return place;
}

int32_t NewDailyGiftUI::Day1Coins(int week) {
  // Called just for its range check. The amount grows with the week, so week 3 pays three times
  // day1CoinsGift.
  WeekIndex(week);
  return week * online::RemoteSettingSaveGame::GetInstance()->day1CoinsGift;
}

std::vector<data::BonusItems> NewDailyGiftUI::RareSet(int index) {
  // A negative index, which ClaimSetRare treats as no choice made, yields an empty list as well.
  if (index < 0 || index >= kRareSets) return {};
  const RareSetRow& row = kRareSetItems[index];
  return {Entry(Kind::ItemWeapon, row.weapon), Entry(Kind::ItemArmor, row.armor),
          Entry(Kind::ItemArtifact, kSilverRing)};
}

data::BonusItems NewDailyGiftUI::EpicItem(int week, int mainHero) {
  const EpicRow& row = kEpicItems[WeekIndex(week)];
  const int32_t id = mainHero == 3 ? row.hero3 : mainHero == 2 ? row.hero2 : row.others;
  return Entry(row.kind, id);
}

int32_t NewDailyGiftUI::Day7AllyID(int week) { return kDay7Allies[WeekIndex(week)].id; }

const char* NewDailyGiftUI::Day7AllyName(int week) { return kDay7Allies[WeekIndex(week)].name; }

// The result is the highest id that can be drawn, itself included: zone 3 gives 5, zones 4 to 7
// give 6, and from zone 8 on it is 8.
int32_t NewDailyGiftUI::RandomAllyMaxID(int zoneID) {
  if (zoneID < kMiddleZone) return 5;
  if (zoneID < kLastZones) return 6;
  return 8;
}

int32_t NewDailyGiftUI::DrawRandomAlly(int zoneID) {
  // Range leaves out its upper end, hence the + 1: in zone 3 the call is Range(3, 6) and draws 3,
  // 4 or 5.
  return engine::Random::Range(kFirstRandomAlly, RandomAllyMaxID(zoneID) + 1);
}

std::string NewDailyGiftUI::Day7WorthText(int week) {
  // Weeks 1 and 2 have the indexes 0 and 1, below kDearWeeks, and show the higher price.
  const char* price = WeekIndex(week) < kDearWeeks ? "19.99" : "9.99";
  return std::string("Get <b>FREE</b> worth <size=90><color=white><sup>$</sup>") + price + "</size>";
}

void NewDailyGiftUI::OnEnable() {
  SetText(langClaim, Localized("claim"));
  // Each showing starts on the calendar itself, not on a list or choice left open last time.
  SetShown(popupClaim, false);
  SetShown(popupListItemRare, false);
  ShowToday();
}

void NewDailyGiftUI::ShowToday() {
  // The manager as it is: showing the window must not open the database by itself.
  const std::shared_ptr<data::PlayerManager>& players = data::PlayerManager::_instance;
  // The pointer is borrowed from the manager and fetched again on each call. It is null when there
  // is no manager or no data; the calendar then shows day 1 and the claim methods pay nothing.
  myPlayer = players ? players->_playerdata.get() : nullptr;
  const Place today = PlaceOf(myPlayer ? myPlayer->loginDay : 1);
  activeWeek = today.week;
  activeDayOnWeek = today.day;
  curWeek = activeWeek;
  ShowWeek();
}

void NewDailyGiftUI::NextWeek() {
  if (curWeek >= kWeeks) return;
  ++curWeek;
  ShowWeek();
}

void NewDailyGiftUI::PrevWeek() {
  if (curWeek <= 1) return;
  --curWeek;
  ShowWeek();
}

// Leafing to another week makes this false even while today's gift waits, so a gift is claimed
// from its own week's page.
bool NewDailyGiftUI::Claimable(int day) const {
  return curWeek == activeWeek && activeDayOnWeek == day && DayGiftClaim::Waiting(DayGift::Login);
}

void NewDailyGiftUI::ShowWeek() {
  if (btnNextWeek) btnNextWeek->interactable = curWeek < kWeeks;
  if (btnPrevWeek) btnPrevWeek->interactable = curWeek > 1;
  const bool todayWaits = curWeek == activeWeek && DayGiftClaim::Waiting(DayGift::Login);
  SetText(lblClaim, Localized(todayWaits ? "claim" : "close"));
  SetText(lblWeek, Localized("week") + " " + std::to_string(curWeek));

  for (size_t i = 0; i < listDailyBonusItem.size(); ++i) {
    DailyBonusItemUI* cell = listDailyBonusItem[i].Get();
    if (!cell) continue;
    // With week 2, day 3 active, week 1 shows all its days collected, week 2 shows days 1 and 2,
    // and week 3 none.
    const int day = static_cast<int>(i) + 1;
    // Every day of a week before today's was collected.
    const bool collected = activeWeek > curWeek || (activeWeek == curWeek && day < activeDayOnWeek);
    // After a claim loginDay has already moved on, so the day just claimed counts as collected,
    // and the new day is not marked claimable until a gift waits again.
    cell->SetNewDailyGift(todayWaits && day == activeDayOnWeek, collected, day);
    switch (day) {
      case kDayCoins:
        cell->SetItemPrize(services::MPHelper::FormatNumber(Day1Coins(curWeek)));
        break;
      case kDayRareSet:
        cell->SetItemPrize(Localized("rare_set"));
        break;
      case kDayRandomAlly:
        cell->SetItemPrize(Localized("random_allies"));
        break;
      case kDayEpicItem:
        cell->SetItemPrize(Localized(kEpicText[WeekIndex(curWeek)]));
        if (imgRandomItem) imgRandomItem->sprite = sprItem[kEpicPicture[WeekIndex(curWeek)]];
        break;
      case kDayAlly:
        cell->SetItemPrize(Day7AllyName(curWeek));
        break;
      default:
        // Days 4 and 6 keep the texts the scene gave them.
        break;
    }
  }
  SetText(lbl7DayWorth, Day7WorthText(curWeek));
  ShowDay7Ally(Day7AllyID(curWeek));
}

void NewDailyGiftUI::ShowDay7Ally(int allyID) {
  engine::SkeletonGraphic* figure = day7Allies.Get();
  if (!figure) return;
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  // Ids start at 1. An id of 0 would wrap round to a huge size_t, which the size check below turns
  // away as well.
  const size_t index = static_cast<size_t>(allyID - 1);
  if (!art || index >= art->listHeroSupportDataAssets.size()) {
    figure->ClearState();
    return;
  }
  const std::string& asset = art->listHeroSupportDataAssets[index];
  // Each change of week comes through here; if the asset is the same, the figure is kept and its
  // animation runs on.
  if (figure->valid() && figure->skeletonDataName == asset) return;
  // A figure that cannot be built leaves the cell without it; the gift is unchanged.
  try {
    figure->SetSkeletonData(asset);
    // at() throws if the idle list is shorter than the asset list, and the catch below logs that.
    // An animation the skeleton lacks is skipped, and the figure stands without it.
    const std::string& idle = art->idleAlliesAnim.at(index);
    if (figure->skeleton() && figure->skeleton()->data().FindAnimation(idle)) {
      figure->loop = true;
      figure->SetAnimationName(idle);
    }
  } catch (const std::exception& error) {
    engine::Log::Error("NewDailyGiftUI: day 7's figure: " + std::string(error.what()));
  }
}

void NewDailyGiftUI::ClaimDailyGift() {
  // Apart from a missing player, these are the conditions under which ShowWeek labels the button
  // close, so the press does what the label says.
  if (!DayGiftClaim::Waiting(DayGift::Login) || curWeek != activeWeek || !myPlayer) {
    ClosePopup();
    return;
  }
  switch (activeDayOnWeek) {
    case kDayCoins:
      ClaimCurrency(Day1Coins(activeWeek), 0);
      break;
    case kDayBigCoins:
      ClaimCurrency(kDay4Coins, 0);
      break;
    case kDayGems:
      ClaimCurrency(0, kDay6Gems);
      break;
    case kDayRareSet:
      // Day 2 grants nothing yet: the player picks a set first, and ClaimSetRare finishes the
      // claim.
      ShowListRareEquipment();
      break;
    case kDayRandomAlly:
      ClaimAlly(DrawRandomAlly(myPlayer->zoneID));
      break;
    case kDayAlly:
      ClaimAlly(Day7AllyID(activeWeek));
      break;
    case kDayEpicItem:
      ClaimItems({EpicItem(activeWeek, myPlayer->mainHero)});
      break;
    default:
      break;
  }
}

void NewDailyGiftUI::ClaimCurrency(int32_t coins, int32_t gems) {
  // The callback pays first and moves the calendar last, so a grant that throws leaves loginDay as
  // it was. When Take returns false nothing is announced and the window stays open.
  if (!DayGiftClaim::Take(DayGift::Login, [&] {
        if (coins > 0) myPlayer->IncreaseMoney(coins, data::CurrencyDestination::Others);
        if (gems > 0) myPlayer->IncreaseDiamond(gems, data::CurrencyDestination::Others);
        MoveCalendarOn();
      }))
    return;
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  if (shell::MainController* app = shell::MainController::GetInstance())
    app->ShowPopupAddMoney(coins, gems, 0, 0, "");
  ClosePopup();
}

void NewDailyGiftUI::ClaimAlly(int32_t allyID) {
  // Looked up before Take, so an id the content lacks throws while the gift is still unclaimed.
  std::shared_ptr<data::CharacterModel> ally =
      data::GameDataManager::GetInstance()->GetAlliesHeroWithID(allyID);
  if (!ally) throw std::runtime_error("Login calendar: no ally has the id " + std::to_string(allyID));
  if (!DayGiftClaim::Take(DayGift::Login, [&] {
        data::BonusItems entry = Entry(Kind::AllyHero, allyID);
        data::GameItemManager::GetInstance()->ClaimBonusItem(entry, false);
        MoveCalendarOn();
      }))
    return;
  // Closing comes first because both calls go to the same host; closing after the reward popup is
  // up could shut that one instead.
  ClosePopup();
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance())
    host->ShowPopupAlliesReward(ally);
}

void NewDailyGiftUI::ClaimItems(std::vector<data::BonusItems> items) {
  // Only what the claim panel can list is given, so the player sees all of it.
  if (items.size() > listITemBonusUI.size()) items.resize(listITemBonusUI.size());
  // All names are looked up before Take, so one missing item stops the whole gift rather than half
  // of it. `items` is a copy, so neither the names nor the cut reach the caller.
  for (data::BonusItems& entry : items) NameFromContent(entry);
  if (!DayGiftClaim::Take(DayGift::Login, [&] {
        data::GameItemManager* grants = data::GameItemManager::GetInstance();
        for (data::BonusItems& entry : items) grants->ClaimBonusItem(entry, false);
        MoveCalendarOn();
      }))
    return;
  ListItems(items);
  // loginDay has moved, so the calendar behind the claim panel is redrawn: after week 1, day 7 it
  // stands at week 2, day 1.
  ShowToday();
}

void NewDailyGiftUI::MoveCalendarOn() {
  // myPlayer must not be null here; ClaimDailyGift and ClaimSetRare check it before a claim
  // starts. The save comes after the step so that it sees the new day.
  myPlayer->loginDay += 1;
  data::PlayerManager::GetInstance()->SavePlayerData();
}

void NewDailyGiftUI::ListItems(const std::vector<data::BonusItems>& items) {
  for (size_t i = 0; i < listITemBonusUI.size(); ++i) {
    shop::ItemBonusPackUI* cell = listITemBonusUI[i].Get();
    if (!cell) continue;
    cell->gameObject()->SetActive(i < items.size());
    if (i < items.size()) cell->SetItemBonus(items[i], items[i].levelBonus);
  }
  SetShown(popupClaim, true);
  // A set claim starts from the choice layer, which has to go once the granted items are listed.
  SetShown(popupListItemRare, false);
}

void NewDailyGiftUI::ShowListRareEquipment() {
  // When day 2 is not due the list is a plain preview: no veils, no note, and a button that reads
  // close.
  const bool claimable = Claimable(kDayRareSet);
  SetText(lblClaimItemRare, Localized(claimable ? "claim" : "close"));
  if (engine::ui::Text* note = lblNotesListItemRare.Get()) {
    note->text = Localized("select_set");
    note->gameObject()->SetActive(claimable);
  }
  // Before a choice is made curRareSet is negative and matches no row, so on the claim day every
  // row is veiled.
  for (size_t i = 0; i < listImgBg.size(); ++i)
    SetShown(listImgBg[i], claimable && static_cast<int>(i) != curRareSet);
  for (size_t set = 0; set < listSetItemUI.size(); ++set) {
    std::vector<data::BonusItems> items = RareSet(static_cast<int>(set));
    const std::vector<engine::ObjectRef<shop::ItemBonusPackUI>>& cells = listSetItemUI[set];
    for (size_t i = 0; i < cells.size() && i < items.size(); ++i) {
      if (!cells[i]) continue;
      // An id the content lacks throws here, before the layer is shown.
      NameFromContent(items[i]);
      cells[i]->SetItemBonus(items[i], items[i].levelBonus);
    }
  }
  SetShown(popupListItemRare, true);
}

void NewDailyGiftUI::SelectSetItemRare(int index) {
  // Choosing grants nothing by itself; ClaimSetRare reads the index when the claim button is
  // pressed.
  curRareSet = index;
  for (size_t i = 0; i < listImgBg.size(); ++i) SetShown(listImgBg[i], static_cast<int>(i) != index);
}

void NewDailyGiftUI::ClaimSetRare() {
  // When day 2 is not due the button reads close, so the press puts this layer away and leaves the
  // calendar open.
  if (!Claimable(kDayRareSet) || !myPlayer) {
    SetShown(popupListItemRare, false);
    return;
  }
  // Without a choice the press is ignored and the layer stays open for the player to pick.
  if (curRareSet < 0) return;
  ClaimItems(RareSet(curRareSet));
}

void NewDailyGiftUI::ClosePopup() { CloseHostPopup(); }

}  // namespace game::live
