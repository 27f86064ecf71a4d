#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "game/data/records/CharacterModel.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// The root of the main-hero and ally tables, and the player's own hero lists.
class ListCharacter {
 public:
  std::vector<std::shared_ptr<CharacterModel>> listCharacters;

  /// Appends, for each hero of `other`, a new record filled with `CopyDataFromOtherChar`; existing entries
  /// stay.
  void CopyDataFromOther(const ListCharacter& other);
  /// Appends the given record itself.
  void AddNewCharacterModel(std::shared_ptr<CharacterModel> hero);
  /// 1 for an empty list, else the highest `index` plus 1: the number of the next ally copy.
  int32_t GetNewHeroIndex() const;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listCharacters", &ListCharacter::listCharacters)};
  }
};

}  // namespace game::data
