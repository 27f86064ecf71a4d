/*
 * Appends heroes to a list, as new records or as the given pointer, and works out the next free
 * index.
 */
#include "game/data/records/ListCharacter.h"

#include <algorithm>
#include <stdexcept>

namespace game::data {

void ListCharacter::CopyDataFromOther(const ListCharacter& other) {
  // Reserve first: `other` may be this very list.
  const size_t count = other.listCharacters.size();
  listCharacters.reserve(listCharacters.size() + count);
  // The count was taken before the loop, so appending a list of 3 to itself stops at 6.
  for (size_t i = 0; i < count; ++i) {
    auto hero = std::make_shared<CharacterModel>();
    hero->CopyDataFromOtherChar(*other.listCharacters[i]);
    listCharacters.push_back(std::move(hero));
  }
}

void ListCharacter::AddNewCharacterModel(std::shared_ptr<CharacterModel> hero) {
  // The other methods dereference entries unchecked, so null is kept out here.
  if (!hero) throw std::invalid_argument("ListCharacter::AddNewCharacterModel: no hero given");
  listCharacters.push_back(std::move(hero));
}

int32_t ListCharacter::GetNewHeroIndex() const {
  if (listCharacters.empty()) return 1;
  // Gaps are not refilled: indexes 1, 2 and 7 give 8.
  int32_t highest = listCharacters.front()->index;
  for (const auto& hero : listCharacters) highest = std::max(highest, hero->index);
  return highest + 1;
}

}  // namespace game::data
