#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/database/DataService.h"
#include "game/data/database/PackSaleOffDBModel.h"
#include "game/services/SingletonHolder.h"

namespace game::shop {

/// The day's personal sale-off offer and every earlier day's offer row.
///
/// Once a run, when it is first asked for (the start-up's last loading step), it reads every offer row
/// and finds the one made today; when there is none it makes one. The pack is chosen by what the player
/// lacks (coins, gems, epic allies, epic or legendary items) and how far the player has come, and on
/// consecutive days of the same need it rotates through four pack groups. The offer runs only while the
/// remote switch "SaleOff" is on. The pack popups mark the day's row bought and write it back through
/// `SaveSaleOffDBModel`. Main thread only.
class SaleOffManager {
 public:
  /// Kind codes written to an offer row's `userType`: the need the offer answers.
  static constexpr int kUserTypeNoGem = 14;
  static constexpr int kUserTypeNoCoins = 15;
  static constexpr int kUserTypeLessAllies = 16;
  static constexpr int kUserTypeLessItem = 17;

  /// The singleton; the first call loads (or makes) the day's offer.
  static SaleOffManager* GetInstance();
  /// Drops the singleton.
  static void ResetInstance();

  /// The singleton's holder; the run's reset drops it.
  using Holder = services::SingletonHolder<SaleOffManager>;
  /// The one instance (the holder's handle); null until the first `GetInstance` has loaded it.
  static std::unique_ptr<SaleOffManager>& instance;

  /// Takes the player database's service from the player manager; `LoadSaleOffPack` does the rest.
  SaleOffManager();
  SaleOffManager(const SaleOffManager&) = delete;
  SaleOffManager& operator=(const SaleOffManager&) = delete;

  /// Copies the two remote switches, reads every offer row and picks today's (same day and month; the
  /// year is not compared). Rows of other days are marked finished in memory only. With "SaleOff" off no
  /// row is made and there is no current offer; otherwise, when no row is today's, makes one.
  void LoadSaleOffPack();
  /// Makes today's offer row from the player's needs and zone, makes it the current one and inserts it
  /// into the table (it is not added to `listSaleOffDBModel`). An insert that fails propagates.
  void CreateSaleOffPack();
  /// The id for a new row: the highest id among the loaded rows plus 1, or 1 when there are none.
  int GetPackSaleID() const;
  /// Writes the row back by its id (an update); a failure is logged on stderr and not passed on.
  void SaveSaleOffDBModel(const data::PackSaleOffDBModel& row);

  /// The item pack for the player's main hero: the legendary one from zone 6 on, else the epic one.
  int GetEpicItemWithMainHero() const;
  /// The legendary item pack for the player's main hero.
  int GetLegendDaryItemWithMainHero() const;

  // The pick operations, one per need and zone band. Each fills the current row's `packID` and
  // `userType` from the group that follows the last row's pack in its own rotation, or from its first
  // group when there is no last row or the last row answered another need. Each needs a current row
  // (else `std::logic_error`).
  /// Coin-poor player of zones 1 and 2: coins, gems, item, allies.
  void GetPackNoCoinsNewUser(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Gem-poor player of zones 1 and 2: gems, item, allies, coins.
  void GetPackNoGemNewUser(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Item-poor player of zones 1 and 2: item, allies, coins, gems.
  void GetPackLessItemNewUser(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Ally-poor player of zones 1 and 2: allies, coins, gems, item.
  void GetPackLessAlliesNewUser(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Gem-poor player of zones 3 and 4: gems, item, coins, allies.
  void GetPackNoGemNormal(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Item-poor player of zones 3 and 4: item, coins, allies, gems.
  void GetPackLessItemNormal(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Coin-poor player of zones 3 and 4: coins, allies, gems, item.
  void GetPackNoCoinsNormal(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Ally-poor player of zones 3 and 4: allies, gems, item, coins.
  void GetPackLessAlliesNormal(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Ally-poor player of zones 5 and 6: allies, item, gems, coins.
  void GetPackLessAlliesHigh(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Item-poor player of zones 5 and 6: item, gems, coins, allies.
  void GetPackLessItemHigh(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Gem-poor player of zones 5 and 6: gems, coins, allies, item.
  void GetPackNoGemHigh(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Coin-poor player of zones 5 and 6: coins, allies, item, gems.
  void GetPackNoCoinsHigh(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Item-poor player of zone 7 and above: item, allies, gems, coins.
  void GetPackLessItemSuperHigh(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Ally-poor player of zone 7 and above: allies, gems, coins, item.
  void GetPackLessAlliesSuperHigh(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Gem-poor player of zone 7 and above: gems, coins, item, allies.
  void GetPackNoGemSuperHigh(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);
  /// Coin-poor player of zone 7 and above: coins, item, allies, gems.
  void GetPackNoCoinsSuperHigh(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff);

  /// The player database's service.
  std::shared_ptr<data::DataService> ds;
  /// Whether players who have paid still see the offer ("SpendUserSaleOff"), as it stood at load.
  /// Read-only outside this class.
  bool spendUserSaleOff = false;
  /// Whether the offer runs ("SaleOff"), as it stood at load. Read-only outside this class.
  bool saleOff = false;
  /// Every offer row in table order, as read at load.
  std::vector<std::shared_ptr<data::PackSaleOffDBModel>> listSaleOffDBModel;
  /// Today's offer row, or null while the offer does not run.
  std::shared_ptr<data::PackSaleOffDBModel> curSaleOffDBModel;

  /// The sale-off pack groups. The last entry of the coin, gem and ally groups is never offered.
  const std::vector<int> packCoins{300, 301};
  const std::vector<int> packGem{302, 303};
  const std::vector<int> packAllies{304, 305, 306, 307};
  /// One pack per main hero 1, 2 and 3.
  const std::vector<int> packEpicItem{308, 309, 310};
  const std::vector<int> packLegendaryItem{311, 312, 313};

 private:
  /// Coins, gems, allies, and the main hero's item pack.
  enum class PackGroup { Coins, Gem, Allies, Item };
  using Cycle = std::array<PackGroup, 4>;

  /// Fills the current row from the group after the last row's one in `cycle` (see the pick operations).
  /// `lowIdsAreCoins`: any pack id up to 301 counts as the coin group.
  void Pick(const std::shared_ptr<data::PackSaleOffDBModel>& lastSaleOff, int userType, const Cycle& cycle,
            bool lowIdsAreCoins = false);
  /// The group a stored pack id belongs to, or none.
  static std::optional<PackGroup> GroupOf(int packID, bool lowIdsAreCoins);
  /// A pack of the group: a random entry but the last of the coin, gem and ally groups, or the main
  /// hero's item pack.
  int TakePack(PackGroup group) const;
  /// The entry of an item group for the player's main hero.
  int ItemPackForMainHero(const std::vector<int>& group) const;
};

}  // namespace game::shop
