/*
 * Chooses one sale pack a day for the player and stores it as a row in the player database.
 * Loading reads the stored rows, looks for today's, and falls through to creation when there is
 * none. Creation measures the player's needs, picks an operation by zone band and need, and lets
 * Pick rotate the pack group from the last loaded row before the finished row is inserted. The
 * operations differ only in their user type, their cycle and, for one of them, how low pack ids
 * are read. The player's data must be loaded before an offer can be created.
 */
#include "game/shop/SaleOffManager.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/TimeText.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::shop {

// A reference to the holder's own handle, not a copy, so a reset through the holder is seen here
// as well.
std::unique_ptr<SaleOffManager>& SaleOffManager::instance = Holder::Held();

namespace {

using data::PackSaleOffDBModel;
using PickOperation = void (SaleOffManager::*)(const std::shared_ptr<PackSaleOffDBModel>&);

// Coins below this many per zone reached make a coin-poor player.
constexpr int kCoinsPerZone = 20000;
// Gems below this make a gem-poor player, as does being told "not enough gems" more than that often.
constexpr int kFewGems = 100;
// The test is strictly greater: a count of 10 is still tolerated, 11 makes the player gem-poor.
constexpr int kNoGemAlertsTolerated = 10;
// Allies count from zone 3 on; fewer epic ones than this make an ally-poor player.
constexpr int kFirstZoneNeedingAllies = 3;
constexpr int kEnoughEpicAllies = 2;
// From this zone on the item packs are the legendary ones.
constexpr int kFirstLegendaryZone = 6;

// The flags are independent and several can be set at once; the order of the tests in
// CreateSaleOffPack decides which one is answered.
struct Needs {
  bool coinPoor = false;
  bool gemPoor = false;
  bool allyPoor = false;
  bool itemPoor = false;
};

// Throws when the player's model or its row is missing, so code using the result may dereference
// _playerdata without another check.
data::PlayerModel& Player() {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  if (!hub->playerData || !hub->playerData->_playerdata)
    throw std::logic_error("sale-off: the player's data is not loaded");
  return *hub->playerData;
}

// The coin and item thresholds grow with the zone. In zone 3 a player is coin-poor below 60000
// coins and item-poor with fewer than 3 epic items, while the gem limit stays at 100 in every
// zone.
Needs NeedsOf(data::PlayerModel& player) {
  const data::PlayerDataModel& row = *player._playerdata;
  const int zone = row.zoneID;
  Needs needs;
  needs.coinPoor = row.money < kCoinsPerZone * zone;
  needs.gemPoor =
      engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::NoGemCount, 0) > kNoGemAlertsTolerated ||
      row.diamond < kFewGems;
  needs.allyPoor = zone >= kFirstZoneNeedingAllies &&
                   data::PlayerManager::GetInstance()->GetNumbAlliesEpic() < kEnoughEpicAllies;
  needs.itemPoor = player.GetNumbEpicItem() < zone;
  return needs;
}

// One of four needs, each as likely.
PickOperation AnyOf(const std::array<PickOperation, 4>& picks) { return picks[engine::Random::Range(0, 4)]; }

// Month and day of the month of a moment, in local time.
std::pair<int, int> MonthAndDay(engine::Clock::TimePoint when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_mon, local.tm_mday};
}

}  // namespace

SaleOffManager* SaleOffManager::GetInstance() {
  // The maker loads the offer before handing the object over, so the holder receives a manager
  // whose rows and current offer are already settled.
  return Holder::GetOrMake([] {
    auto made = std::make_unique<SaleOffManager>();
    made->LoadSaleOffPack();
    return made;
  });
}

void SaleOffManager::ResetInstance() { Holder::Reset(); }

SaleOffManager::SaleOffManager() : ds(data::PlayerManager::GetInstance()->ds) {}

void SaleOffManager::LoadSaleOffPack() {
  const online::RemoteSettingSaveGame* settings = online::RemoteSettingSaveGame::GetInstance();
  spendUserSaleOff = settings->spendUserSaleOff;
  saleOff = settings->saleOff;

  listSaleOffDBModel.clear();
  ds = data::PlayerManager::GetInstance()->ds;
  for (PackSaleOffDBModel& row : ds->ReadAll<PackSaleOffDBModel>()) {
    listSaleOffDBModel.push_back(std::make_shared<PackSaleOffDBModel>(std::move(row)));
  }

  // Cleared before the switch is tested, so a reload with the sale turned off also drops an offer
  // left from an earlier load. In that case the loop below does not run either, and no row is
  // marked finished.
  curSaleOffDBModel = nullptr;
  if (!saleOff) return;

  const engine::Clock::TimePoint now = engine::Clock::Now();
  const std::pair<int, int> today = MonthAndDay(now);
  for (const std::shared_ptr<PackSaleOffDBModel>& row : listSaleOffDBModel) {
    // A row without a date is passed over: it can be neither today's offer nor marked finished
    // here.
    if (row->dateCreate.empty()) continue;
    std::optional<engine::Clock::TimePoint> made = data::TimeText::ParseDate(row->dateCreate);
    if (!made) {
      engine::Log::Error("SaleOffManager: offer row " + std::to_string(row->id) + " has the date \"" +
                         row->dateCreate + "\", not MM/dd/yyyy; taken as today");
      made = now;
    }
    // Day and month only: a row from this date of an earlier year is still today's offer.
    if (MonthAndDay(*made) == today) {
      // The loop goes on after a match, so if several rows carry today's date the last one in
      // table order becomes the offer.
      curSaleOffDBModel = row;
    } else {
      // An earlier day's offer is over; the stored row keeps what it had.
      row->finish = 1;
    }
  }
  if (!curSaleOffDBModel) CreateSaleOffPack();
}

// Fills a new row in stages: id and date first, then the pack and user type through the chosen
// operation, and the insert last so that the stored row is complete. The new id comes from the
// loaded list, which does not gain this row, so the list must be reloaded before another row is
// made.
void SaleOffManager::CreateSaleOffPack() {
  auto row = std::make_shared<PackSaleOffDBModel>();
  row->id = GetPackSaleID();
  row->dateCreate = data::TimeText::FormatDate(engine::Clock::Now());
  row->buy = 0;
  row->finish = 0;
  // Must be set before the operation runs, because Pick writes into the current row and throws
  // when there is none.
  curSaleOffDBModel = row;
  // The previous offer is the last row in table order, whatever its date; with an empty table it
  // is null and the rotation starts at its first group.
  const std::shared_ptr<PackSaleOffDBModel> last =
      listSaleOffDBModel.empty() ? nullptr : listSaleOffDBModel.back();

  data::PlayerModel& player = Player();
  const int zone = player._playerdata->zoneID;
  const Needs needs = NeedsOf(player);

  PickOperation pick = nullptr;
  // Each band ranks the needs differently, and the first one met wins. A player short of both
  // coins and gems gets the coin operation in zone 2 but the gem operation in zone 3. With no need
  // met one of the four is drawn, and the row then carries the drawn operation's user type, which
  // the next day's rotation compares against.
  if (zone <= 2) {
    if (needs.coinPoor) {
      pick = &SaleOffManager::GetPackNoCoinsNewUser;
    } else if (needs.gemPoor) {
      pick = &SaleOffManager::GetPackNoGemNewUser;
    } else if (needs.itemPoor) {
      pick = &SaleOffManager::GetPackLessItemNewUser;
    } else if (needs.allyPoor) {
      pick = &SaleOffManager::GetPackLessAlliesNewUser;
    } else {
      pick = AnyOf({&SaleOffManager::GetPackNoCoinsNewUser, &SaleOffManager::GetPackNoGemNewUser,
                    &SaleOffManager::GetPackLessItemNewUser, &SaleOffManager::GetPackLessAlliesNewUser});
    }
  } else if (zone <= 4) {
    if (needs.gemPoor) {
      pick = &SaleOffManager::GetPackNoGemNormal;
    } else if (needs.itemPoor) {
      pick = &SaleOffManager::GetPackLessItemNormal;
    } else if (needs.coinPoor) {
      pick = &SaleOffManager::GetPackNoCoinsNormal;
    } else if (needs.allyPoor) {
      pick = &SaleOffManager::GetPackLessAlliesNormal;
    } else {
      pick = AnyOf({&SaleOffManager::GetPackNoGemNormal, &SaleOffManager::GetPackLessItemNormal,
                    &SaleOffManager::GetPackNoCoinsNormal, &SaleOffManager::GetPackLessAlliesNormal});
    }
  } else if (zone <= 6) {
    if (needs.allyPoor) {
      pick = &SaleOffManager::GetPackLessAlliesHigh;
    } else if (needs.itemPoor) {
      pick = &SaleOffManager::GetPackLessItemHigh;
    } else if (needs.gemPoor) {
      pick = &SaleOffManager::GetPackNoGemHigh;
    } else {
      // Coin-poor or lacking nothing, the same draw: a player who lacks nothing still gets a real pack
      // rather than an empty row.
      pick = AnyOf({&SaleOffManager::GetPackNoCoinsHigh, &SaleOffManager::GetPackLessAlliesHigh,
                    &SaleOffManager::GetPackLessItemHigh, &SaleOffManager::GetPackNoGemHigh});
    }
  } else {
    if (needs.itemPoor) {
      pick = &SaleOffManager::GetPackLessItemSuperHigh;
    } else if (needs.allyPoor) {
      pick = &SaleOffManager::GetPackLessAlliesSuperHigh;
    } else if (needs.gemPoor) {
      pick = &SaleOffManager::GetPackNoGemSuperHigh;
    } else if (needs.coinPoor) {
      pick = &SaleOffManager::GetPackNoCoinsSuperHigh;
    } else {
      pick = AnyOf({&SaleOffManager::GetPackNoCoinsSuperHigh, &SaleOffManager::GetPackNoGemSuperHigh,
                    &SaleOffManager::GetPackLessItemSuperHigh, &SaleOffManager::GetPackLessAlliesSuperHigh});
    }
  }
  (this->*pick)(last);
  ds->Insert(*row);
}

// Takes the maximum rather than the row count, so gaps in the ids do not matter: loaded ids 1, 2
// and 7 give 8.
int SaleOffManager::GetPackSaleID() const {
  int highest = 0;
  for (const std::shared_ptr<PackSaleOffDBModel>& row : listSaleOffDBModel)
    highest = std::max(highest, row->id);
  return highest + 1;
}

// Failures derived from std::exception end here, so a caller gets no sign that the row was not
// written. The insert in CreateSaleOffPack has no such guard.
void SaleOffManager::SaveSaleOffDBModel(const PackSaleOffDBModel& row) {
  try {
    ds->Update(row);
  } catch (const std::exception& error) {
    engine::Log::Error("error save PackSaleOffDBModel: row " + std::to_string(row.id) + ": " + error.what());
  }
}

// In zone 5 main hero 2 gets pack 309; in zone 6 the same hero gets 312.
int SaleOffManager::GetEpicItemWithMainHero() const {
  if (Player()._playerdata->zoneID >= kFirstLegendaryZone) return GetLegendDaryItemWithMainHero();
  return ItemPackForMainHero(packEpicItem);
}

int SaleOffManager::GetLegendDaryItemWithMainHero() const { return ItemPackForMainHero(packLegendaryItem); }

// The group must hold at least three entries, in hero order. Any hero number other than 2 or 3
// falls back to the first entry.
int SaleOffManager::ItemPackForMainHero(const std::vector<int>& group) const {
  switch (Player()._playerdata->mainHero) {
    case 3:
      return group[2];
    case 2:
      return group[1];
    default:
      return group[0];
  }
}

// Turns a stored pack id back into its group so that the rotation can continue. Epic and legendary
// item packs share one group, so reaching zone 6 does not disturb the cycle. With lowIdsAreCoins
// an id such as 0 counts as coins; without it that id has no group. Pack 307 has none in either
// case.
std::optional<SaleOffManager::PackGroup> SaleOffManager::GroupOf(int packID, bool lowIdsAreCoins) {
  if (lowIdsAreCoins ? packID <= 301 : packID == 300 || packID == 301) return PackGroup::Coins;
  if (packID == 302 || packID == 303) return PackGroup::Gem;
  if (packID >= 304 && packID <= 306) return PackGroup::Allies;
  if (packID >= 308 && packID <= 313) return PackGroup::Item;
  return std::nullopt;
}

int SaleOffManager::TakePack(PackGroup group) const {
  const std::vector<int>* packs = nullptr;
  switch (group) {
    case PackGroup::Coins:
      packs = &packCoins;
      break;
    case PackGroup::Gem:
      packs = &packGem;
      break;
    case PackGroup::Allies:
      packs = &packAllies;
      break;
    case PackGroup::Item:
      // Returns directly because the item pack is fixed by hero and zone; no draw takes place and
      // packs stays null.
      return GetEpicItemWithMainHero();
  }
  // The group's last pack is left out of the draw.
  const int size = static_cast<int>(packs->size());
  // The upper bound of Range is exclusive, as AnyOf also relies on. Three ally candidates remain,
  // 304 to 306, while the coin and gem groups of two always give 300 and 302. A group needs at
  // least two entries for this draw.
  return (*packs)[engine::Random::Range(0, size - 1)];
}

// Advances the rotation only when the last row answered the same need; otherwise the cycle starts
// at its first entry. The zone band is not compared, so a player who moves up a band continues
// from the last group's place in the new band's cycle.
void SaleOffManager::Pick(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff, int userType,
                          const Cycle& cycle, bool lowIdsAreCoins) {
  if (!curSaleOffDBModel) throw std::logic_error("sale-off: no offer row to choose a pack for");
  PackGroup group = cycle[0];
  if (lastSaleOff && lastSaleOff->userType == userType) {
    if (const std::optional<PackGroup> lastGroup = GroupOf(lastSaleOff->packID, lowIdsAreCoins)) {
      // The search relies on each cycle naming all four groups. The step wraps round: with coins,
      // allies, gems, item and a last pack of 312, the position is 3 and (3 + 1) % 4 leads back to
      // coins, pack 300.
      const auto at = std::find(cycle.begin(), cycle.end(), *lastGroup);
      group = cycle[(static_cast<size_t>(at - cycle.begin()) + 1) % cycle.size()];
    }
  }
  curSaleOffDBModel->packID = TakePack(group);
  curSaleOffDBModel->userType = userType;
}

// The one operation that reads every id up to 301 as coins, so a last row of this user type with
// pack id 0 moves on to gems instead of restarting at coins.
void SaleOffManager::GetPackNoCoinsNewUser(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeNoCoins, {PackGroup::Coins, PackGroup::Gem, PackGroup::Item, PackGroup::Allies},
       true);
}

// After pack 302 the next offer is the item group, which in these zones means an epic pack: 308,
// 309 or 310 by main hero.
void SaleOffManager::GetPackNoGemNewUser(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeNoGem, {PackGroup::Gem, PackGroup::Item, PackGroup::Allies, PackGroup::Coins});
}

void SaleOffManager::GetPackLessItemNewUser(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeLessItem,
       {PackGroup::Item, PackGroup::Allies, PackGroup::Coins, PackGroup::Gem});
}

void SaleOffManager::GetPackLessAlliesNewUser(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeLessAllies,
       {PackGroup::Allies, PackGroup::Coins, PackGroup::Gem, PackGroup::Item});
}

void SaleOffManager::GetPackNoGemNormal(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeNoGem, {PackGroup::Gem, PackGroup::Item, PackGroup::Coins, PackGroup::Allies});
}

void SaleOffManager::GetPackLessItemNormal(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeLessItem,
       {PackGroup::Item, PackGroup::Coins, PackGroup::Allies, PackGroup::Gem});
}

void SaleOffManager::GetPackNoCoinsNormal(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeNoCoins, {PackGroup::Coins, PackGroup::Allies, PackGroup::Gem, PackGroup::Item});
}

void SaleOffManager::GetPackLessAlliesNormal(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeLessAllies,
       {PackGroup::Allies, PackGroup::Gem, PackGroup::Item, PackGroup::Coins});
}

// This band spans the change of item packs: the step after allies gives an epic pack in zone 5 and
// a legendary one in zone 6.
void SaleOffManager::GetPackLessAlliesHigh(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeLessAllies,
       {PackGroup::Allies, PackGroup::Item, PackGroup::Gem, PackGroup::Coins});
}

void SaleOffManager::GetPackLessItemHigh(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeLessItem,
       {PackGroup::Item, PackGroup::Gem, PackGroup::Coins, PackGroup::Allies});
}

void SaleOffManager::GetPackNoGemHigh(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeNoGem, {PackGroup::Gem, PackGroup::Coins, PackGroup::Allies, PackGroup::Item});
}

void SaleOffManager::GetPackNoCoinsHigh(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeNoCoins, {PackGroup::Coins, PackGroup::Allies, PackGroup::Item, PackGroup::Gem});
}

// Item steps in this band are always legendary, since the zone is past 6. A last pack of 311 is
// followed by a random ally pack from 304 to 306.
void SaleOffManager::GetPackLessItemSuperHigh(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeLessItem,
       {PackGroup::Item, PackGroup::Allies, PackGroup::Gem, PackGroup::Coins});
}

void SaleOffManager::GetPackLessAlliesSuperHigh(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeLessAllies,
       {PackGroup::Allies, PackGroup::Gem, PackGroup::Coins, PackGroup::Item});
}

void SaleOffManager::GetPackNoGemSuperHigh(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeNoGem, {PackGroup::Gem, PackGroup::Coins, PackGroup::Item, PackGroup::Allies});
}

// A last pack of 302 for the same need is at the end of this cycle, so the next offer wraps to
// coins, pack 300.
void SaleOffManager::GetPackNoCoinsSuperHigh(const std::shared_ptr<PackSaleOffDBModel>& lastSaleOff) {
  Pick(lastSaleOff, kUserTypeNoCoins, {PackGroup::Coins, PackGroup::Item, PackGroup::Allies, PackGroup::Gem});
}

}  // namespace game::shop
