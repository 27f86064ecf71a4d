#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "game/data/records/ContentEnums.h"

namespace game::shop {

/// The lucky spin's numbers and choices that know no screen: which slot a draw lands on, the boost of
/// the counted spins, the day's turn allowance, the coin amounts, the golden wheel's slot order and
/// prizes. Both wheels read them; every draw goes through the engine's seeded generator.
struct LuckySpinRules {
  /// Slots on either wheel.
  static constexpr int kSlots = 12;
  /// Slots the golden wheel's prizes run through.
  static constexpr int kGoldenSlots = 8;
  /// The four coin slots, in the order of `coinsLucky`.
  static constexpr std::array<int, 4> kCoinSlots = {0, 2, 8, 11};
  /// Base coins of the four coin slots.
  static constexpr std::array<int32_t, 4> kCoinsLucky = {5000, 12000, 8000, 100000};
  /// Gems of the gem slots 4, 7, 9 and 10.
  static constexpr std::array<int, 4> kGemSlots = {4, 7, 9, 10};
  static constexpr std::array<int32_t, 4> kGemsLucky = {5, 40, 200, 50};
  /// Slots whose prize makes the player happy (the rating offer may follow).
  static constexpr std::array<int, 4> kHappySlots = {7, 8, 9, 11};
  /// The item slots and the ally slots.
  static constexpr int kItemSlot1 = 1;
  static constexpr int kItemSlot6 = 6;
  static constexpr int kAllySlot3 = 3;
  static constexpr int kAllySlot5 = 5;
  /// Ally ids the ally slots draw from, both ends included.
  static constexpr int kFirstPrizeAlly = 5;
  static constexpr int kLastPrizeAlly = 9;
  /// Seconds a turn waits once the day's allowance is used up.
  static constexpr int kWaitSeconds = 60;
  /// A paying player's allowance, and everybody else's when the zone list has no entry.
  static constexpr int kPayingAllowance = 4;
  static constexpr int kDefaultAllowance = 3;
  /// Torque per slot, as the wheels' art was tuned; kept for the record of each spin.
  static constexpr std::array<float, 12> kLuckySpinForce = {-1720, -1712, -1704, -1696, -1688, -1680,
                                                            -1672, -1664, -1656, -1650, -1642, -1634};
  static constexpr std::array<float, 12> kLuckySpinForceGolden = {-1902, -1891, -1880, -1867, -1855, -1843,
                                                                  -1832, -1821, -1809, -1804, -1795, -1784};
  /// The item lists the item slots draw from.
  static const std::vector<int32_t> kListITemKnight;
  static const std::vector<int32_t> kListITemArcher;
  static const std::vector<int32_t> kListITemMage;
  static const std::vector<int32_t> kListITemArtifact;

  /// The normal slot of draw `r` (0 to 1): the first slot whose range holds it. The rarer the two item
  /// slots' items, the narrower their own ranges.
  static int NormalSlot(float r, data::GameItemsType slot1Rarity, data::GameItemsType slot6Rarity);
  /// True when a chosen `slot` is boosted for spin count `totalSpin`: slots 0 to 5 on every third spin
  /// up to the third, on every seventh after it.
  static bool IsBoosted(int slot, int totalSpin);
  /// `slot`, or for a boosted one a draw from 6 to 10, drawn again (at most three more times) while it
  /// is the 200-gem slot 9.
  static int Boost(int slot, int totalSpin);
  /// Turns a day before each further one waits: 4 for a paying player; else the zone list's entry of
  /// `zone` (entry zone − 1) when zone ≥ 1 and the list has it; else 3.
  static int Allowance(bool paying, int zone, const std::vector<int>& byZone);
  /// Coins of a coin slot: `multiplier` × (`base` × (zone ÷ 2 + 1)), the zone halved in whole numbers,
  /// the fraction of the product dropped.
  static int64_t CoinAmount(float multiplier, int32_t base, int zone);
  /// Seconds left of the wait that began at `start` (60 − whole seconds since); 0 without a start.
  static int SecondsLeft(const std::optional<engine::Clock::TimePoint>& start, engine::Clock::TimePoint now);
  /// The golden slot after `previous`: one on, back to 0 after 7.
  static int NextGoldenSlot(int previous);
  /// The pack variant of a draw from 1 to 19: the draw mod 3.
  static int PackVariant(int draw);
  /// Draws a pack variant (1 to 19, mod 3).
  static int DrawPackVariant();
  /// One item of the item slots: one of the four lists with equal chance, then an id of it from the
  /// first to the last but one (a list of one gives its only id).
  static int32_t DrawPrizeItem();
  /// Item list `list` of the item slots: 0 knight, 1 archer, 2 mage, 3 artifact.
  static const std::vector<int32_t>& PrizeList(int list);
};

/// What one golden slot gives.
struct GoldenPrize {
  int32_t coins = 0;
  int32_t gems = 0;
  /// Catalogue packs whose reward entries it gives (for pack variant k).
  std::vector<int32_t> packs;
  /// Openings of the golden loot box.
  int32_t boxes = 0;

  /// The loot box the golden wheel gives.
  static constexpr int kLootBoxID = 4;

  /// The prize of golden slot `slot` with pack variant `k`; throws `std::out_of_range` for a slot or
  /// variant outside the wheel.
  static GoldenPrize OfSlot(int slot, int k);
};

}  // namespace game::shop
