#include "RecordClasses.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "game/data/GameConfiguration.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/records/ContentClasses.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/heroes/allies/AllyTemplateModel.h"
#include "game/heroes/main/MainHeroTemplateModel.h"
#include "game/services/JsonMapping.h"

namespace contentpack {

namespace {

using game::data::ContentClasses;
using Checker = std::function<void(const std::string& text, const std::string& file)>;

template <class T>
Checker CheckerFor() {
  return [](const std::string& text, const std::string& file) {
    game::services::MapJsonText<T>(text, file, game::services::UnknownKeys::Reject);
  };
}

// The classes the data layer's table leaves out: the configuration and the skeleton lists sit beside
// its records, and the object templates belong to the enemies and heroes, which it does not include.
const std::map<std::string, Checker>& MoreClasses() {
  static const std::map<std::string, Checker> table = {
      {"GameConfiguration", CheckerFor<game::data::GameConfiguration>()},
      {"ListAllyTemplate", CheckerFor<game::heroes::ListAllyTemplate>()},
      {"ListEnemyTemplate", CheckerFor<game::enemies::ListEnemyTemplate>()},
      {"ListMainHeroTemplate", CheckerFor<game::heroes::ListMainHeroTemplate>()},
      {"SkeletonListModel", CheckerFor<game::data::SkeletonListModel>()},
  };
  return table;
}

// The fields the battle hands to the sound manager as sound names, by the class whose files hold them.
const std::map<std::string, std::vector<std::string>>& SoundKeyTable() {
  static const std::map<std::string, std::vector<std::string>> table = {
      // The stone golem's first skill and the gnoll boss's power-up.
      {"ListEnemyTemplate", {"skill1Audio", "powerSound"}},
      // The knight's third skill, the ice priest's blast and storm.
      {"ListMainHeroTemplate", {"skill3Sound", "blastSound", "stormSound"}},
      // An ally's shot, the area, beam and volley skills, and the seraph's storm.
      {"ListAllyTemplate", {"soundShoot", "_soundEffect", "stormAudio"}},
  };
  return table;
}

}  // namespace

std::vector<std::string> RecordClasses::Names() {
  std::vector<std::string> names = ContentClasses::Names();
  for (const auto& [name, checker] : MoreClasses()) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

bool RecordClasses::Has(const std::string& className) {
  return ContentClasses::Has(className) || MoreClasses().count(className) != 0;
}

void RecordClasses::Check(const std::string& text, const std::string& className, const std::string& file) {
  if (ContentClasses::Has(className)) return ContentClasses::Check(text, className, file);
  const auto it = MoreClasses().find(className);
  if (it == MoreClasses().end()) throw std::invalid_argument("unknown record class \"" + className + "\"");
  it->second(text, file);
}

const std::vector<std::string>& RecordClasses::SoundKeys(const std::string& className) {
  static const std::vector<std::string> none;
  const auto it = SoundKeyTable().find(className);
  return it == SoundKeyTable().end() ? none : it->second;
}

}  // namespace contentpack
