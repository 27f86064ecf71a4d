/*
 * Decides what an opened loot box gives: `GetRandomItem` picks a rarity tier, then
 * `GetItemTreasure` picks an entry from that tier's list. The tier odds depend on counters in the
 * box's saved row, which grow with each opening that misses a tier and return to 0 when it comes
 * up, so a long run without a rare tier raises its chance. The tutorial's reward bypasses both
 * draws and leaves the counters alone.
 */
#include "game/shop/TreaSureModel.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/shop/LootBoxManager.h"

namespace game::shop {

int TreaSureModel::GetRandomItem() {
  LootBoxManager* manager = LootBoxManager::GetInstance();
  // A reference to the manager's own slot, so a row made here for a first opening is also the one
  // the next opening finds.
  std::shared_ptr<data::LootBoxDBModel>& slot = manager->listLootBoxDBModel[id];
  if (!slot) {
    slot = std::make_shared<data::LootBoxDBModel>();
    slot->id = id;
  }
  _lootBoxDBModel = slot;
  data::LootBoxDBModel& row = *slot;
  row.numbOpen += 1;

  // The super-hard and hard increases come out of the normal share first; only while that share stays
  // non-negative does the medium increase apply too. A negative remainder is taken from the medium base
  // and then the hard base.
  const float a = increasesuperHardRate * row.numbSuperHardOpen;
  const float b = increaseHardRare * row.numbHardOpen;
  const float c = normalRare - a - b;
  float medium = mediumRare;
  float hard = hardRare;
  float d = 0;
  // With a normal share of 70 and increases of 10 and 65, `c` is -5, so a medium base of 20 drops
  // to 15. Had it been 3, it would become 0 and the hard base would lose the other 2.
  if (c < 0) {
    medium = mediumRare + c;
    if (medium < 0) {
      hard = hardRare + medium;
      medium = 0;
    }
  } else {
    d = increaseMediumRare * row.numbMediumOpen;
  }

  // Each increase stops at its tier's ceiling.
  const float dM = medium + d > maxMediumRare ? maxMediumRare - medium : d;
  // With a base of 8, an increase of 5 and a ceiling of 10, just 2 is added.
  const float bH = hard + b > MaxHardRare ? MaxHardRare - hard : b;
  const float aS = superHardRate + a > MaxsuperHardRate ? MaxsuperHardRate - superHardRate : a;

  int tier;
  // The rates are percentages, and each test makes its own draw. With bases 70, 20, 8 and 2 and no
  // increases, normal comes at 0.7; of the rest, medium takes 20 / 30, and hard then takes 8 / 10
  // against super hard.
  if (engine::Random::value() <= (normalRare - dM - bH - aS) / 100) {
    tier = 1;
    row.numbMediumOpen += 1;
    row.numbHardOpen += 1;
    row.numbSuperHardOpen += 1;
  } else if (engine::Random::value() <= (medium + dM) / (superHardRate + hard + medium + dM + bH + aS)) {
    tier = 2;
    row.numbMediumOpen = 0;
    row.numbHardOpen += 1;
    row.numbSuperHardOpen += 1;
  } else {
    const float r3 = engine::Random::value();
    row.numbMediumOpen += 1;
    if (r3 <= (hard + bH) / (superHardRate + hard + bH + aS)) {
      tier = 3;
      row.numbHardOpen = 0;
      row.numbSuperHardOpen += 1;
    } else {
      tier = 4;
      row.numbHardOpen += 1;
      row.numbSuperHardOpen = 0;
    }
  }
  manager->SaveLootBoxDbModel(row);
  return tier;
}

data::TreasureItemModel TreaSureModel::GetItemTreasure(const std::vector<data::TreasureItemModel>& listItem,
                                                       int numbRaidTicket) {
  // Sorts pointers, so the caller's list keeps its order and entries are not copied. Equal rates
  // stay in list order.
  std::vector<const data::TreasureItemModel*> ordered;
  ordered.reserve(listItem.size());
  for (const data::TreasureItemModel& entry : listItem) ordered.push_back(&entry);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto* x, const auto* y) { return x->dropRate > y->dropRate; });

  const float r = engine::Random::value();
  float sum = 0;
  for (const data::TreasureItemModel* entry : ordered) {
    // Rates add up as percentages: with 50, 30 and 20 a draw of 0.65 passes 0.5 and stops at 0.8,
    // the second entry.
    sum += entry->dropRate / 100;
    if (r <= sum) return *entry;
  }
  // Nothing reached (no entries, or rates short of the draw): the tier's raid tickets, which the reward
  // granting recognises by the id -1.
  data::TreasureItemModel tickets;
  tickets.numb = numbRaidTicket;
  tickets.items.itemID = -1;
  tickets.items.itemName = "Raid Ticket";
  tickets.items.bonusItemTypes = data::BonusItems::BonusItemType::RaidTicket;
  return tickets;
}

data::TreasureItemModel TreaSureModel::GetItemLootBox() {
  switch (GetRandomItem()) {
    case 1:
      return GetItemTreasure(listItemsNormal, raidTicketNormal);
    case 2:
      return GetItemTreasure(listItemsMedium, raidTicketMedium);
    case 3:
      return GetItemTreasure(listItemsHard, raidTicketHard);
    default:
      return GetItemTreasure(listItemsSuperHard, raidTicketSuperHard);
  }
}

data::TreasureItemModel TreaSureModel::GetItemLootBoxTutorial() {
  data::TreasureItemModel ally;
  ally.numb = 1;
  ally.items.itemID = 1;
  ally.items.numbItems = 1;
  ally.items.bonusItemTypes = data::BonusItems::BonusItemType::AllyHero;
  return ally;
}

}  // namespace game::shop
