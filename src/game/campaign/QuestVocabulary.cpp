/*
 * Translates between quest types and the names stored in progress rows through one table, so
 * changing a spelling here would stop rows already stored from matching.
 */
#include "game/campaign/QuestVocabulary.h"

#include <array>
#include <utility>

namespace game::campaign {
namespace {

constexpr std::array<std::pair<QuestType, const char*>, 11> kNames{{
    {QuestType::Kill, "Kill"},
    {QuestType::CompleteStage, "CompleteStage"},
    {QuestType::Gather, "Gather"},
    {QuestType::Using, "Using"},
    {QuestType::Developement, "Developement"},
    {QuestType::Upgrade, "Upgrade"},
    {QuestType::Evovle, "Evovle"},
    {QuestType::Chest, "Chest"},
    {QuestType::Shop, "Shop"},
    {QuestType::CompleteAllDaily, "CompleteAllDaily"},
    {QuestType::LuckySpin, "LuckySpin"},
}};

}  // namespace

std::string QuestTypeName(QuestType type) {
  for (const auto& [value, name] : kNames) {
    if (value == type) return name;
  }
  // A value outside the table becomes its number as text, such as "42", which QuestTypeFromName
  // does not turn back into a type.
  return std::to_string(static_cast<int>(type));
}

std::optional<QuestType> QuestTypeFromName(const std::string& name) {
  for (const auto& [value, text] : kNames) {
    if (name == text) return value;
  }
  return std::nullopt;
}

}  // namespace game::campaign
