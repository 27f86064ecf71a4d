#include "game/shop/LuckySpinRules.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"

namespace game::shop {
namespace {

using data::GameItemsType;

// How far the first item slot's range reaches: the rarer its item, the more of the coin range before
// it is given to slot 0.
float Slot1Start(GameItemsType rarity) {
  switch (rarity) {
    case GameItemsType::Rare:
      return 0.3f;
    case GameItemsType::Epic:
      return 0.38f;
    case GameItemsType::Legendary:
      return 0.398f;
    default:
      return 0.2f;
  }
}

// How much the second item slot's range loses at its top end to the 40-gem slot.
float Slot6Cut(GameItemsType rarity) {
  switch (rarity) {
    case GameItemsType::Rare:
      return 0.05f;
    case GameItemsType::Epic:
      return 0.11f;
    case GameItemsType::Legendary:
      return 0.118f;
    default:
      return 0.0f;
  }
}

// The boost's draw: slots 6 to 10.
constexpr int kFirstBoostSlot = 6;
constexpr int kLastBoostSlot = 10;
constexpr int kBigGemSlot = 9;
constexpr int kBoostRedraws = 3;
constexpr int kLastBoostableSlot = 5;
constexpr int kEarlyBoostEvery = 3;
constexpr int kLateBoostEvery = 7;
// Pack variants: a draw from 1 to 19.
constexpr int kFirstVariantDraw = 1;
constexpr int kLastVariantDraw = 19;
constexpr int kVariants = 3;

}  // namespace

const std::vector<int32_t> LuckySpinRules::kListITemKnight = {3, 4, 5, 6, 7, 204, 205};
const std::vector<int32_t> LuckySpinRules::kListITemArcher = {12, 13, 14, 15, 16, 211, 212};
const std::vector<int32_t> LuckySpinRules::kListITemMage = {21, 22, 23, 24, 25, 218, 219};
const std::vector<int32_t> LuckySpinRules::kListITemArtifact = {401, 402, 403, 404, 405};

int LuckySpinRules::NormalSlot(float r, GameItemsType slot1Rarity, GameItemsType slot6Rarity) {
  const float a = Slot1Start(slot1Rarity);
  const float b = Slot6Cut(slot6Rarity);
  // Upper ends of the slots' ranges; each range starts just above the one before.
  const std::array<float, kSlots> upTo = {a,         0.4f, 0.455f, 0.46f,   0.555f, 0.56f,
                                          0.68f - b, 0.7f, 0.95f,  0.9502f, 0.99f,  1.0f};
  for (int slot = 0; slot < kSlots; ++slot)
    if (r <= upTo[static_cast<size_t>(slot)]) return slot;
  return kSlots - 1;
}

bool LuckySpinRules::IsBoosted(int slot, int totalSpin) {
  if (slot > kLastBoostableSlot) return false;
  const int every = totalSpin <= kEarlyBoostEvery ? kEarlyBoostEvery : kLateBoostEvery;
  return totalSpin % every == 0;
}

int LuckySpinRules::Boost(int slot, int totalSpin) {
  if (!IsBoosted(slot, totalSpin)) return slot;
  int boosted = engine::Random::Range(kFirstBoostSlot, kLastBoostSlot + 1);
  for (int redraw = 0; redraw < kBoostRedraws && boosted == kBigGemSlot; ++redraw)
    boosted = engine::Random::Range(kFirstBoostSlot, kLastBoostSlot + 1);
  return boosted;
}

int LuckySpinRules::Allowance(bool paying, int zone, const std::vector<int>& byZone) {
  if (paying) return kPayingAllowance;
  if (zone >= 1 && static_cast<size_t>(zone) <= byZone.size()) return byZone[static_cast<size_t>(zone - 1)];
  return kDefaultAllowance;
}

int64_t LuckySpinRules::CoinAmount(float multiplier, int32_t base, int zone) {
  const float amount = multiplier * static_cast<float>(base * (zone / 2 + 1));
  return static_cast<int64_t>(amount);
}

int LuckySpinRules::SecondsLeft(const std::optional<engine::Clock::TimePoint>& start,
                                engine::Clock::TimePoint now) {
  if (!start) return 0;
  const auto since = std::chrono::duration_cast<std::chrono::seconds>(now - *start).count();
  return kWaitSeconds - static_cast<int>(since);
}

int LuckySpinRules::NextGoldenSlot(int previous) { return (previous + 1) % kGoldenSlots; }

int LuckySpinRules::PackVariant(int draw) { return draw % kVariants; }

int LuckySpinRules::DrawPackVariant() {
  return PackVariant(engine::Random::Range(kFirstVariantDraw, kLastVariantDraw + 1));
}

const std::vector<int32_t>& LuckySpinRules::PrizeList(int list) {
  switch (list) {
    case 0:
      return kListITemKnight;
    case 1:
      return kListITemArcher;
    case 2:
      return kListITemMage;
    case 3:
      return kListITemArtifact;
    default:
      throw std::out_of_range("LuckySpinRules::PrizeList: no item list " + std::to_string(list));
  }
}

int32_t LuckySpinRules::DrawPrizeItem() {
  const std::vector<int32_t>& list = PrizeList(engine::Random::Range(0, 4));
  // The last id of a list is never drawn; a list of one gives its only id (Range(0, 0) is 0).
  const int last = static_cast<int>(list.size()) - 1;
  return list[static_cast<size_t>(engine::Random::Range(0, last))];
}

GoldenPrize GoldenPrize::OfSlot(int slot, int k) {
  if (k < 0 || k >= kVariants)
    throw std::out_of_range("GoldenPrize::OfSlot: no pack variant " + std::to_string(k));
  // The two pack prizes: packs 43 to 45 on slot 2, 40 to 42 on slot 6.
  const int32_t pack2 = 43 + k;
  const int32_t pack6 = 40 + k;
  switch (slot) {
    case 0:
      return {1000000, 0, {}, 0};
    case 1:
      return {0, 500, {}, 0};
    case 2:
      return {0, 0, {pack2}, 0};
    case 3:
      return {5000000, 0, {}, 0};
    case 4:
      return {0, 0, {}, 1};
    case 5:
      return {0, 1000, {}, 0};
    case 6:
      return {0, 0, {pack6}, 0};
    case 7:
      return {6000000, 1500, {pack2, pack6}, 1};
    default:
      throw std::out_of_range("GoldenPrize::OfSlot: no golden slot " + std::to_string(slot));
  }
}

}  // namespace game::shop
