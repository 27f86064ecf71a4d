#pragma once

#include <optional>
#include <string>

namespace game::campaign {

/// The kind of a quest task; progress rows store the name of the value as their `Type`.
enum class QuestType {
  Kill = 0,
  CompleteStage = 1,
  Gather = 2,
  Using = 3,
  Developement = 4,
  Upgrade = 5,
  Evovle = 6,
  Chest = 7,
  Shop = 8,
  CompleteAllDaily = 9,
  LuckySpin = 10,
};

/// Story quests are measured on totals, daily quests on today's counts.
enum class QuestSequenceType { Complete = 0, Daily = 1 };

enum class GatherQuestTarget { Heroes = 0, Allies = 1, Stars = 2 };
enum class UsingQuestTarget { Coin = 0, Gem = 1 };
enum class DevEvolveQuestTarget { Heroes = 0, Allies = 1 };
enum class UpgradeQuestTarget { Heroes = 0, Allies = 1, Items = 2, Castle = 3, Skill = 4 };
/// `Something` counts once per purchase; `Coin` and `Gem` count the amounts.
enum class ShopQuestTarget { Something = 0, Coin = 1, Gem = 2 };
enum class ShopQuestAction { Buy = 0, Sell = 1 };

/// The name of a quest type exactly as the progress rows spell it ("Evovle" included).
std::string QuestTypeName(QuestType type);
/// The quest type of a stored name (exact, case-sensitive), if it is one.
std::optional<QuestType> QuestTypeFromName(const std::string& name);

}  // namespace game::campaign
