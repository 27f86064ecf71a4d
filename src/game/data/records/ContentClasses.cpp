/*
 * Checks content text against a record class picked by name at run time. One table pairs each name
 * with a function that maps JSON onto that C++ type, and the listing, the lookup and the check all
 * read this table, so they agree on which names exist. A check finds the function first and then
 * runs it, and a misfit comes back as an exception. The test for packed text stands apart and
 * looks only at the first characters.
 */
#include "game/data/records/ContentClasses.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/CastleModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/DailyBonusModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/EventModel.h"
#include "game/data/records/InAppModel.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/data/records/ListCraftRecipeModel.h"
#include "game/data/records/ListItemModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/ListPrizeDetailModel.h"
#include "game/data/records/QuestModel.h"
#include "game/data/records/SkillModel.h"
#include "game/data/records/SpecialOfferModel.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/shop/ListTreaSureModelSave.h"

namespace game::data {

namespace {

using Checker = std::function<void(const std::string& text, const std::string& file)>;

// Turns a compile-time type into a function of one common signature, which lets record types that
// share no base class sit in the same map.
template <class T>
Checker CheckerFor() {
  return [](const std::string& text, const std::string& file) {
    // The mapped record is dropped, since only the exceptions matter here. `Reject` makes a key
    // that the record's field table lacks an error, so a misspelt key is reported instead of being
    // ignored.
    services::MapJsonText<T>(text, file, services::UnknownKeys::Reject);
  };
}

const std::map<std::string, Checker>& Table() {
  // Built on the first call and kept for the rest of the run. A new record class is known to the
  // checks only once it has a row here.
  static const std::map<std::string, Checker> table = {
      {"BlackMarketModel", CheckerFor<BlackMarketModel>()},
      {"BonusItems", CheckerFor<BonusItems>()},
      {"BossHunterModel", CheckerFor<BossHunterModel>()},
      {"CastleModel", CheckerFor<CastleModel>()},
      {"CharacterModel", CheckerFor<CharacterModel>()},
      {"CraftModel", CheckerFor<CraftModel>()},
      {"EnemyModel", CheckerFor<EnemyModel>()},
      {"EventModel", CheckerFor<EventModel>()},
      {"InAppModel", CheckerFor<InAppModel>()},
      {"ItemModel", CheckerFor<ItemModel>()},
      {"LevelModel", CheckerFor<LevelModel>()},
      {"LevelSaveModel", CheckerFor<LevelSaveModel>()},
      {"ListBossModel", CheckerFor<ListBossModel>()},
      {"ListCastle", CheckerFor<ListCastle>()},
      {"ListCharacter", CheckerFor<ListCharacter>()},
      {"ListCraftRecipeModel", CheckerFor<ListCraftRecipeModel>()},
      {"ListDailyEventModel", CheckerFor<ListDailyEventModel>()},
      {"ListDailyGiftModel", CheckerFor<ListDailyGiftModel>()},
      {"ListEnemy", CheckerFor<ListEnemy>()},
      {"ListInAppIAPSave", CheckerFor<ListInAppIAPSave>()},
      {"ListItemModel", CheckerFor<ListItemModel>()},
      {"ListLevelSave", CheckerFor<ListLevelSave>()},
      {"ListPrizeDetailModel", CheckerFor<ListPrizeDetailModel>()},
      {"ListQuestModel", CheckerFor<ListQuestModel>()},
      {"ListSpecialOfferModel", CheckerFor<ListSpecialOfferModel>()},
      {"ListTreaSureModelSave", CheckerFor<shop::ListTreaSureModelSave>()},
      {"QuestModel", CheckerFor<QuestModel>()},
      {"SkillModel", CheckerFor<SkillModel>()},
      {"SkillModel[]", CheckerFor<SkillList>()},
      {"TreasureItemModel", CheckerFor<TreasureItemModel>()},
      {"TreaSureModel", CheckerFor<shop::TreaSureModel>()},
      {"WaveModel", CheckerFor<WaveModel>()},
  };
  return table;
}

}  // namespace

std::vector<std::string> ContentClasses::Names() {
  std::vector<std::string> names;
  // The map iterates in byte order, so the names come out sorted without a further step; capitals
  // go before small letters, which puts "TreaSureModel" ahead of "TreasureItemModel".
  for (const auto& [name, checker] : Table()) names.push_back(name);
  return names;
}

bool ContentClasses::Has(const std::string& className) { return Table().count(className) != 0; }

void ContentClasses::Check(const std::string& text, const std::string& className, const std::string& file) {
  auto it = Table().find(className);
  // Thrown before the text is looked at, so an unknown class is reported even when the text is
  // malformed too. Names must match exactly, including case and the "[]" suffix.
  if (it == Table().end()) throw std::invalid_argument("unknown record class \"" + className + "\"");
  it->second(text, file);
}

bool ContentClasses::LooksPacked(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Empty or all-blank text has no first character to judge and counts as not packed.
  if (first == std::string::npos) return false;
  // A UTF-8 byte-order mark before plain JSON still reads as plain.
  if (text.compare(first, 3, "\xEF\xBB\xBF") == 0) return false;
  // For "\n {}" `first` is 2 and the brace there means plain, while "abc" is taken as packed. A
  // bare JSON number or string would also be taken as packed.
  return text[first] != '{' && text[first] != '[';
}

}  // namespace game::data
