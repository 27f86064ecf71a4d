#include "game/management/items/GameItemDetail.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemLineUI.h"
#include "game/services/Lang.h"

namespace game::management {
namespace {

using data::ItemModel;

/// One stat of the lines: its name as the player reads it, its value at the item's level and the
/// gain of one level.
struct StatLine {
  std::string label;
  float value = 0;
  float gain = 0;
};

/// Where each stat's value and gain come from, in the order the lines list them.
struct StatSource {
  const char* labelKey;
  float (ItemModel::*value)(int32_t) const;
  float ItemModel::*gain;
};

constexpr StatSource kStats[] = {
    {"damage", &ItemModel::GetItemDamage, &ItemModel::lvUpDamage},
    {"armor", &ItemModel::GetItemArmorBulf, &ItemModel::lvUpArmorBulf},
    {"rate", &ItemModel::GetItemAtkRate, &ItemModel::lvUpAtkRate},
    {"crit", &ItemModel::GetItemCrit, &ItemModel::lvUpCrit},
    {"blood", &ItemModel::GetItemBloodBulf, &ItemModel::lvUpBloodBulf},
    {"damage_percent", &ItemModel::GetItemDamagePecentBulf, &ItemModel::lvUpInCreaseDamage},
    {"armor_percent", &ItemModel::GetItemArmorBulfPecent, &ItemModel::lvUpArmorBulfPecent},
    {"rate_percent", &ItemModel::GetItemAtkRatePecentBulf, &ItemModel::lvUpAtkRateBulfPecent},
    {"blood_percent", &ItemModel::GetItemBloodBulfPecent, &ItemModel::lvUpBloodBulfPecent},
    {"regain_percent", &ItemModel::GetItemRegain, &ItemModel::lvUpRegainBulf},
    {"crit_bulf_percent", &ItemModel::GetItemCritBulf, &ItemModel::lvUpCritBufPecent},
    {"slow_percent", &ItemModel::GetItemSlow, &ItemModel::lvUpSlow},
    {"stun_duration", &ItemModel::GetItemStun, &ItemModel::lvUpStun},
    {"knockback", &ItemModel::GetItemFailBack, &ItemModel::lvUpFallBack},
    {"dps", &ItemModel::GetItemDps, &ItemModel::lvUpDpsDamage},
};

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

/// Every stat of `item` by its label text. Two stats whose names read the same in the current
/// language share one line: it keeps the first one's place and the later one's numbers.
std::vector<StatLine> StatTable(const ItemModel& item) {
  std::vector<StatLine> table;
  for (const StatSource& stat : kStats) {
    StatLine line{Localized(stat.labelKey), (item.*stat.value)(item.level), item.*stat.gain};
    bool shared = false;
    for (StatLine& earlier : table) {
      if (earlier.label == line.label) {
        earlier = line;
        shared = true;
        break;
      }
    }
    if (!shared) table.push_back(std::move(line));
  }
  return table;
}

/// The label key of the stat an item shows first; null for kinds that have none.
const char* MainStatKey(const ItemModel& item) {
  switch (item.itemType) {
    case data::ItemType::Weapon:
      return "damage";
    case data::ItemType::Armor:
      return item.GetItemArmorBulf(item.level) != 0 ? "armor" : "blood";
    case data::ItemType::Artifact:
      if (item.GetItemAtkRate(item.level) > 0) return "rate";
      if (item.GetItemCrit(item.level) > 0) return "crit";
      return "damage";
    default:
      return nullptr;
  }
}

void SetShown(ItemLineUI* line, bool shown) {
  if (line) line->gameObject()->SetActive(shown);
}

}  // namespace

void GameItemDetail::SetItemDetail(const std::shared_ptr<data::ItemModel>& item,
                                   const std::shared_ptr<data::ItemModel>& /*compared*/) {
  if (!item) {
    engine::Log::Error("GameItemDetail: no item given; the lines stay as they were");
    return;
  }
  curItem = item;
  const std::vector<StatLine> table = StatTable(*item);
  std::string mainLabel;
  if (const char* mainKey = MainStatKey(*item)) {
    mainLabel = Localized(mainKey);
    if (!listItemLineUI.empty()) {
      if (ItemLineUI* line = listItemLineUI.front().Get()) {
        for (const StatLine& stat : table) {
          if (stat.label != mainLabel) continue;
          line->SetItemLineData(stat.label, stat.value, stat.gain);
          SetShown(line, true);
          break;
        }
      }
    }
  }
  size_t next = 1;
  for (const StatLine& stat : table) {
    if (next >= listItemLineUI.size()) break;
    if (stat.label == mainLabel || !(stat.value > 0)) continue;
    if (ItemLineUI* line = listItemLineUI[next].Get()) {
      line->SetItemLineData(stat.label, stat.value, stat.gain);
      SetShown(line, true);
    }
    ++next;
  }
  for (size_t i = next; i < listItemLineUI.size(); ++i) SetShown(listItemLineUI[i].Get(), false);
}

}  // namespace game::management
