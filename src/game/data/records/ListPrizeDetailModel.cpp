/*
 * Draws event prizes by rarity. The first draw prepares the rarity lists, and later draws only
 * choose a list and pick from it. The lists share the table's records, so a drawn prize is the
 * table's own and not a copy.
 */
#include "game/data/records/ListPrizeDetailModel.h"

#include "engine/core/Random.h"

namespace game::data {

void ListPrizeDetailModel::SplitByRarity() {
  for (const auto& prize : listPrizeModel) {
    switch (prize->PrizeRare) {
      case GameItemsType::Common:
        listItemCommon.push_back(prize);
        break;
      case GameItemsType::Rare:
        listItemRare.push_back(prize);
        break;
      case GameItemsType::Epic:
        listItemEpic.push_back(prize);
        break;
      case GameItemsType::Legendary:
        listItemLegendary.push_back(prize);
        break;
    }
  }
}

std::shared_ptr<EventPrizeModel> ListPrizeDetailModel::GetRandomPrize(int rarity) {
  // Split once per table: a table without Common prizes would otherwise be appended to its own
  // rarity lists again at every draw.
  if (!splitDone_) {
    // The rarity lists are JSON fields too, so they may arrive filled; Common entries present here
    // mean no split is made.
    if (listItemCommon.empty()) SplitByRarity();
    splitDone_ = true;
  }
  const PrizeList* list = &listPrizeModel;
  switch (rarity) {
    case 0:
      list = &listItemCommon;
      break;
    case 1:
      list = &listItemRare;
      break;
    case 2:
      list = &listItemEpic;
      break;
    case 3:
      list = &listItemLegendary;
      break;
    default:
      break;
  }
  // Tested before the draw, since an empty list has no valid index.
  if (list->empty()) return nullptr;
  const int index = engine::Random::Range(0, static_cast<int>(list->size()) - 1);
  return (*list)[static_cast<size_t>(index)];
}

}  // namespace game::data
