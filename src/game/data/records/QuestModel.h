#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/campaign/QuestVocabulary.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/JsonMapping.h"

namespace game::data {

// The quest vocabulary is the campaign's; the records use the same enumerations.
using campaign::QuestSequenceType;
using campaign::QuestType;

/// One reward of a quest step.
struct QuestBonusItem {
  int32_t numb = 0;
  BonusItems items;
  GameItemsType itemRate = GameItemsType::Common;

  static constexpr auto JsonFields() {
    using Q = QuestBonusItem;
    return std::tuple{Field("numb", &Q::numb), Field("items", &Q::items), Field("itemRate", &Q::itemRate)};
  }
};

/// One step of a quest: what is counted, its parameters and its reward.
struct QuestTypeModel {
  int32_t Id = 0;
  QuestType questType = QuestType::Kill;
  int32_t RequestValue1 = 0;
  int32_t RequestValue2 = 0;
  int32_t TargetID = 0;
  std::vector<QuestBonusItem> RewardItems;

  static constexpr auto JsonFields() {
    using T = QuestTypeModel;
    return std::tuple{Field("Id", &T::Id),
                      Field("questType", &T::questType),
                      Field("RequestValue1", &T::RequestValue1),
                      Field("RequestValue2", &T::RequestValue2),
                      Field("TargetID", &T::TargetID),
                      Field("RewardItems", &T::RewardItems)};
  }
};

/// One quest and its steps.
struct QuestModel {
  using GatherQuestTarget = campaign::GatherQuestTarget;
  using UsingQuestTarget = campaign::UsingQuestTarget;
  using DevEvolveQuestTarget = campaign::DevEvolveQuestTarget;
  using UpgradeQuestTarget = campaign::UpgradeQuestTarget;
  using ShopQuestTarget = campaign::ShopQuestTarget;
  using ShopQuestAction = campaign::ShopQuestAction;

  int32_t id = 0;
  std::string name;
  std::string description;
  QuestSequenceType SequenceType = QuestSequenceType::Complete;
  std::vector<std::shared_ptr<QuestTypeModel>> listQuestType;

  static constexpr auto JsonFields() {
    using Q = QuestModel;
    return std::tuple{Field("id", &Q::id), Field("name", &Q::name), Field("description", &Q::description),
                      Field("SequenceType", &Q::SequenceType), Field("listQuestType", &Q::listQuestType)};
  }
};

/// The root of the story-quest and daily-quest tables.
struct ListQuestModel {
  int32_t Version = 0;
  std::vector<std::shared_ptr<QuestModel>> listQuestModel;

  static constexpr auto JsonFields() {
    return std::tuple{Field("Version", &ListQuestModel::Version),
                      Field("listQuestModel", &ListQuestModel::listQuestModel)};
  }
};

}  // namespace game::data
