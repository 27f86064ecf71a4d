/*
 * Holds the quest tables as plain records that nest from a versioned root down to quests, their
 * steps and each step's rewards. Each record describes itself to the JSON mapping through a
 * constexpr JsonFields tuple, which pairs a text key with a member pointer. Quests and steps sit
 * behind shared_ptr, so copying a list leaves both copies pointing at the same objects, while
 * rewards are held by value and are copied with their step.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/campaign/QuestVocabulary.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/ContentEnums.h"
#include "game/services/JsonMapping.h"

namespace game::data {

// The quest vocabulary is the campaign's; the records use the same enumerations.
using campaign::QuestSequenceType;
using campaign::QuestType;

/// One reward of a quest step.
struct QuestBonusItem {
  int32_t numb = 0;
  BonusItems items;
  GameItemsType itemRate = GameItemsType::Common;

  // A member added to the record has to be added here too, or the mapping isn't told of it. The
  // key is a separate string, so renaming a member doesn't change the key in the data.
  static constexpr auto JsonFields() {
    using Q = QuestBonusItem;
    return std::tuple{services::Field("numb", &Q::numb), services::Field("items", &Q::items),
                      services::Field("itemRate", &Q::itemRate)};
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
    // Key spelling differs between records: a step uses "Id" where a quest uses "id".
    return std::tuple{services::Field("Id", &T::Id),
                      services::Field("questType", &T::questType),
                      services::Field("RequestValue1", &T::RequestValue1),
                      services::Field("RequestValue2", &T::RequestValue2),
                      services::Field("TargetID", &T::TargetID),
                      services::Field("RewardItems", &T::RewardItems)};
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
  // Copying a quest shares its steps, so a step changed through one copy changes in the other as
  // well.
  std::vector<std::shared_ptr<QuestTypeModel>> listQuestType;

  static constexpr auto JsonFields() {
    using Q = QuestModel;
    return std::tuple{services::Field("id", &Q::id), services::Field("name", &Q::name),
                      services::Field("description", &Q::description),
                      services::Field("SequenceType", &Q::SequenceType),
                      services::Field("listQuestType", &Q::listQuestType)};
  }
};

/// The root of the story-quest and daily-quest tables.
struct ListQuestModel {
  int32_t Version = 0;
  std::vector<std::shared_ptr<QuestModel>> listQuestModel;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("Version", &ListQuestModel::Version),
                      services::Field("listQuestModel", &ListQuestModel::listQuestModel)};
  }
};

}  // namespace game::data
