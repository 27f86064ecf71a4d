/*
 * Fills a panel's inputs from a hero record; a save parses them, writes the values into that
 * record and the player's matching row, and refreshes the screen around it. SetHeroData must run
 * first: it sets the hero that saving and the readouts work on, and hides the skill inputs that do
 * not apply, which the main hero save then skips. Save picks the main hero or ally path by the
 * hero's isSupport flag. Both paths read their inputs before they change the record, so a bad
 * number leaves it as it was.
 */
#include "game/shell/devtools/HeroDebugInfo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/management/heroes/HeroUIController.h"

namespace game::shell {

namespace {

using engine::ObjectRef;
using engine::ui::InputField;

constexpr const char* kSaved = "Saved";

// The skill in slot `slot` (1 to 3) of the hero's list, by its skill id; null when it lacks one.
std::shared_ptr<data::SkillModel> SkillOf(const data::CharacterModel& hero, int slot) {
  if (!hero.skillList) return nullptr;
  // The match is by skill id, not by place in the list, and null entries are passed over.
  for (const auto& skill : *hero.skillList)
    if (skill && skill->skillID == slot) return skill;
  return nullptr;
}

// A whole number, all of the text (no sign but a leading minus, no spaces); none otherwise.
std::optional<int32_t> WholeNumber(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that is no digit, so "12a" is refused because the end was
  // not reached; a number too large for 32 bits is refused through the error code.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// One input to read: its field, the name a refusal gives it, and the value once read.
struct Entry {
  // Points at the panel's own member, so an entry must not outlive the panel. AnyEmpty and ReadAll
  // follow it without a null check: only fields known to be set may be listed.
  const ObjectRef<InputField>* field;
  const char* name;
  int32_t value = 0;
};

// Tests the active flag that SetHeroData sets on a skill input, so a skill hidden there is neither
// read nor saved.
bool Shown(const ObjectRef<InputField>& field) { return field && field->gameObject()->activeSelf(); }

bool AnyEmpty(const std::vector<Entry>& entries) {
  return std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return (*e.field)->text.empty(); });
}

// Reads every entry as a whole number of 1 or more; the first that is not one is named in `why`.
bool ReadAll(std::vector<Entry>& entries, std::string& why) {
  // On a refusal the entries before the bad one already hold their values, so the values may be
  // used only after a true result.
  for (Entry& e : entries) {
    const std::optional<int32_t> value = WholeNumber((*e.field)->text);
    if (!value) {
      why = std::string("Not saved: ") + e.name + " \"" + (*e.field)->text + "\" is not a whole number";
      return false;
    }
    if (*value < 1) {
      why = std::string("Not saved: ") + e.name + " must be 1 or more";
      return false;
    }
    e.value = *value;
  }
  return true;
}

void Show(const ObjectRef<InputField>& field, int32_t value) {
  if (field) field->SetTextWithoutNotify(std::to_string(value));
}

void SetText(const ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// An evolution past the hero's last tier is its last tier: every screen reads its tier's row.
int32_t CappedEvolution(const data::CharacterModel& hero, int32_t evolution) {
  // With 3 tiers an evolution of 5 becomes 3 and 2 stays 2; without a tier list there is nothing
  // to cap by and the value is kept.
  const auto tiers = static_cast<int32_t>(hero.evolutionList ? hero.evolutionList->size() : 0);
  return tiers > 0 ? std::min(evolution, tiers) : evolution;
}

// Takes its numbers from the hero after they were written, so a capped evolution shows as stored,
// as in "Saved: level 12, evolution 3 (its last tier)".
std::string SavedText(const data::CharacterModel& hero, bool capped) {
  std::string text = std::string(kSaved) + ": level " + std::to_string(hero.level) + ", evolution " +
                     std::to_string(hero.evolutionLevel);
  if (capped) text += " (its last tier)";
  return text;
}

data::PlayerModel* Player() {
  data::GameDataManager* hub = data::GameDataManager::instance.get();
  return hub ? hub->playerData.get() : nullptr;
}

}  // namespace

void HeroDebugInfo::Awake() {
  // The button must be set before the panel wakes; without one nothing is wired.
  if (btnSave) btnSave->onClick.AddListener(engine::Bind(this, &HeroDebugInfo::Save));
}

void HeroDebugInfo::Save() {
  if (!screen || !curHero) return;
  auto* heroUI = dynamic_cast<management::HeroUIController*>(screen.Get());
  // The hero decides the path, not the screen. A main hero is saved only when the panel sits in a
  // HeroUIController; in another screen the press does nothing.
  if (!curHero->isSupport) {
    if (heroUI) SaveNewData(heroUI);
    return;
  }
  // The heroes tab shows its allies in a hero screen: they are saved as allies all the same, and
  // that screen reloads to show the saved level.
  SaveAlliesNewData(dynamic_cast<management::HeroSupportDetailUI*>(screen.Get()));
  if (heroUI) heroUI->ReloadData();
}

// The hero goes to both curHero and the calculator before ShowReadouts runs, because coins are
// counted from the one and damage from the other. The status is cleared so that a message about
// the previous hero does not stay.
void HeroDebugInfo::SetHeroData(const std::shared_ptr<data::CharacterModel>& hero) {
  curHero = hero;
  _heroData.SetHeroModel(hero);
  SetText(lblStatus, "");
  if (!hero) {
    for (const auto* field : {&txtLevel, &txtEvo, &txtSkill1, &txtSkill2, &txtSkill3})
      if (*field) (*field)->SetTextWithoutNotify("");
    ShowReadouts();
    return;
  }
  Show(txtLevel, hero->level);
  Show(txtEvo, hero->evolutionLevel);
  const std::array<const ObjectRef<InputField>*, 3> skills{&txtSkill1, &txtSkill2, &txtSkill3};
  for (int slot = 1; slot <= 3; ++slot) {
    const ObjectRef<InputField>& field = *skills[static_cast<size_t>(slot - 1)];
    if (!field) continue;
    // An ally gets no skill here whatever its list holds, so its three inputs are hidden.
    const std::shared_ptr<data::SkillModel> skill = hero->isSupport ? nullptr : SkillOf(*hero, slot);
    field->gameObject()->SetActive(skill != nullptr);
    if (skill) Show(field, skill->level);
  }
  if (skillCaption) skillCaption->SetActive(!hero->isSupport);
  ShowReadouts();
}

// Works in three steps: collect and parse the shown inputs, write them to the hero record, then
// copy them to the player's row and save it.
void HeroDebugInfo::SaveNewData(management::HeroUIController* heroUI) {
  if (!curHero || curHero->isSupport) return;
  std::vector<Entry> entries{{&txtLevel, "level"}, {&txtEvo, "evolution"}};
  const std::array<const ObjectRef<InputField>*, 3> skills{&txtSkill1, &txtSkill2, &txtSkill3};
  const std::array<const char*, 3> skillNames{"skill 1", "skill 2", "skill 3"};
  // The place of each skill's input in `entries`, or -1 when it is not shown. With skill 2 hidden
  // the entries are level, evolution, skill 1, skill 3, and this holds 2, -1, 3.
  std::array<int, 3> skillEntry{-1, -1, -1};
  for (size_t i = 0; i < skills.size(); ++i) {
    if (!Shown(*skills[i])) continue;
    skillEntry[i] = static_cast<int>(entries.size());
    entries.push_back({skills[i], skillNames[i]});
  }
  // The null tests must come first, since AnyEmpty reads through both fields. Hidden skill inputs
  // are not in the list, so an empty one does not block the save.
  if (!txtLevel || !txtEvo || AnyEmpty(entries)) return;
  std::string why;
  if (!ReadAll(entries, why)) {
    Refuse(why);
    return;
  }

  data::CharacterModel& hero = *curHero;
  hero.level = entries[0].value;
  hero.evolutionLevel = CappedEvolution(hero, entries[1].value);
  const bool capped = hero.evolutionLevel != entries[1].value;
  if (capped) Show(txtEvo, hero.evolutionLevel);
  // 0 means the skill was not read; a value that was read is at least 1.
  std::array<int32_t, 3> skillLevels{0, 0, 0};
  for (int slot = 1; slot <= 3; ++slot) {
    const int entry = skillEntry[static_cast<size_t>(slot - 1)];
    if (entry < 0) continue;
    skillLevels[static_cast<size_t>(slot - 1)] = entries[static_cast<size_t>(entry)].value;
    if (auto skill = SkillOf(hero, slot)) skill->level = entries[static_cast<size_t>(entry)].value;
  }

  data::PlayerModel* player = Player();
  if (!player) {
    Refuse("Not saved: no player is loaded");
    return;
  }
  // A reference to the player's own slot, so a row made below is held by the player's list too.
  std::shared_ptr<data::MainHeroesDBModel>& row = player->listMainHeroesDB[hero.charID];
  if (!row) {
    row = std::make_shared<data::MainHeroesDBModel>();
    row->charID = hero.charID;
  }
  row->level = hero.level;
  row->evolutionLevel = hero.evolutionLevel;
  // A skill the hero lacks keeps the row's column.
  for (int slot = 1; slot <= 3; ++slot) {
    const int32_t level = skillLevels[static_cast<size_t>(slot - 1)];
    if (level < 1) continue;
    (slot == 1 ? row->skill1Level : slot == 2 ? row->skill2Level : row->skill3Level) = level;
  }
  row->GetListSkill(hero);
  data::PlayerManager::GetInstance()->SaveMainHeroes(row);

  if (heroUI) heroUI->ReloadData();
  ShowReadouts();
  // Written after the reload: SetHeroData clears the status, so a message set earlier would be
  // lost if the reload shows the hero again.
  SetText(lblStatus, SavedText(hero, capped));
}

void HeroDebugInfo::SaveAlliesNewData(management::HeroSupportDetailUI* heroUI) {
  if (!curHero || !txtLevel || txtLevel->text.empty()) return;
  std::vector<Entry> entries{{&txtLevel, "level"}};
  // Evolution is optional for an ally: left empty, the record keeps the one it has.
  if (txtEvo && !txtEvo->text.empty()) entries.push_back({&txtEvo, "evolution"});
  std::string why;
  if (!ReadAll(entries, why)) {
    Refuse(why);
    return;
  }
  // Tested before the record is touched, so this refusal changes nothing.
  data::PlayerModel* player = Player();
  if (!player) {
    Refuse("Not saved: no player is loaded");
    return;
  }

  data::CharacterModel& ally = *curHero;
  ally.level = entries[0].value;
  bool capped = false;
  if (entries.size() > 1) {
    ally.evolutionLevel = CappedEvolution(ally, entries[1].value);
    capped = ally.evolutionLevel != entries[1].value;
    if (capped) Show(txtEvo, ally.evolutionLevel);
  }

  // Allies are looked up by their own index, not by charID, which the new row below takes over
  // from the record. `find` adds no empty slot for an unknown index.
  auto found = player->listAllyHeroesDB.find(ally.index);
  std::shared_ptr<data::AllyHeroesDBModel> row =
      found != player->listAllyHeroesDB.end() ? found->second : nullptr;
  if (!row) {
    row = std::make_shared<data::AllyHeroesDBModel>();
    row->charID = ally.charID;
    row->level = ally.level;
    row->items = "";
    row->skillLevel = "1";
    // The new index is the key of the row in the list, so it has to be taken before the row is
    // stored.
    row->indexHero = player->listSupportCharacter.GetNewHeroIndex();
    player->listAllyHeroesDB[row->indexHero] = row;
    player->AddNewAllies(*row);
    data::PlayerManager::GetInstance()->SaveAllyHeroes(row);
    // The record shown now stands for that copy, so the next save updates the same row.
    ally.index = row->indexHero;
  }
  row->level = ally.level;
  row->evolutionLevel = ally.evolutionLevel;
  // A new row is saved a second time here, now with its evolution.
  data::PlayerManager::GetInstance()->SaveAllyHeroes(row);
  // The player's own copy of the ally (made from the content when the row was new) agrees with its row.
  if (auto owned = player->GetAlliesHeroWithID(row->indexHero)) {
    owned->level = ally.level;
    owned->evolutionLevel = ally.evolutionLevel;
  }

  ShowReadouts();
  if (heroUI) heroUI->SetHeroData(curHero, 0);
  // Set last, because the screen's refresh may come back through this panel's SetHeroData, which
  // empties the status.
  SetText(lblStatus, SavedText(ally, capped));
}

// The base is damage times attack rate, plus the share that crits add. With damage 100, crit 50,
// crit rate 20 and attack rate 2 that is 200 + 100 * 0.5 * 0.2 * 2 = 220. The skill terms below
// leave crits out: ally 5 adds 2 * 100 * 2 = 400, for 620. Allies and main heroes have separate
// switches because the same charID can occur in both.
float HeroDebugInfo::DamagePerSecond(heroes::HeroData& heroData) {
  const std::shared_ptr<data::CharacterModel>& hero = heroData.GetCurHero();
  if (!hero) return 0.0f;
  const float d = heroData.GetHeroDamage();
  const float c = heroData.GetHeroCrit();
  const float r = heroData.GetHeroCritRate();
  const float a = heroData.GetHeroAtkRate();
  float value = d * a + d * (c / 100.0f) * (r / 100.0f) * a;
  // The heroes whose skill adds steady damage count it in.
  if (hero->isSupport) {
    switch (hero->charID) {
      case 5:
        value += 2.0f * d * a;
        break;
      case 6:
      case 7:
        value += 3.0f * d * a;
        break;
      case 8:
        value += 0.25f * d * a;
        break;
      default:
        break;
    }
  } else {
    switch (hero->charID) {
      case 3:
        value += 3.0f * d * a;
        break;
      case 2:
        value += d * (a / 5.0f * 5.0f);
        break;
      case 1:
        value += d * (a / 20.0f * 5.0f);
        break;
      default:
        break;
    }
  }
  return value;
}

int64_t HeroDebugInfo::LevelCoins(const data::CharacterModel& hero) {
  if (!hero.evolutionList) return 0;
  const auto& tiers = *hero.evolutionList;
  int64_t sum = 0;
  // Stops at the shorter of the evolution and the tier list, so an evolution past the last tier
  // reads no row that is not there.
  for (int32_t t = 0; t < hero.evolutionLevel && t < static_cast<int32_t>(tiers.size()); ++t) {
    const auto& tier = tiers[static_cast<size_t>(t)];
    if (!tier) continue;
    // A completed tier was levelled to its cap; the current one up to the hero's level.
    const int32_t top = t < hero.evolutionLevel - 1 ? tier->maxLevel : hero.level;
    // Counting starts at level 2 again in each tier, as level 1 costs nothing. The division drops
    // the remainder, so the extra 1000 begins at level 10: with goldLvUp 50, level 9 costs 450 and
    // level 10 costs 1500.
    for (int64_t level = 2; level <= top; ++level) sum += (level / 10) * 1000 + level * tier->goldLvUp;
  }
  return sum;
}

int64_t HeroDebugInfo::SkillCoins(int32_t level, int32_t goldUpgrade) {
  int64_t sum = 0;
  // A skill at level 4 with an upgrade price of 100 gives 200 + 300 + 400 = 900; level 1 gives 0.
  // The 64-bit counter keeps the products from overflowing 32 bits.
  for (int64_t l = 2; l <= level; ++l) sum += l * goldUpgrade;
  return sum;
}

void HeroDebugInfo::ShowReadouts() {
  if (!curHero) {
    for (const auto* label : {&lblDamages, &lblCoinsUsed, &lblUpgradeHeroCoins, &lblUpgradeSkill1,
                              &lblUpgradeSkill2, &lblUpgradeSkill3})
      SetText(*label, "");
    return;
  }
  // The cast drops the fraction: 220.9 is shown as "220/s".
  const auto perSecond = static_cast<int64_t>(DamagePerSecond(_heroData));
  SetText(lblDamages, std::to_string(perSecond) + "/s");
  const int64_t levels = LevelCoins(*curHero);
  int64_t total = levels;
  SetText(lblUpgradeHeroCoins, std::to_string(levels));
  const std::array<const ObjectRef<engine::ui::Text>*, 3> skillLabels{&lblUpgradeSkill1, &lblUpgradeSkill2,
                                                                      &lblUpgradeSkill3};
  for (int slot = 1; slot <= 3; ++slot) {
    int64_t coins = 0;
    // An ally's skill is paid for on its own screen, not counted here.
    if (!curHero->isSupport) {
      if (auto skill = SkillOf(*curHero, slot); skill && skill->level > 1)
        coins = SkillCoins(skill->level, skill->goldUpgrade);
    }
    total += coins;
    SetText(*skillLabels[static_cast<size_t>(slot - 1)], std::to_string(coins));
  }
  SetText(lblCoinsUsed, std::to_string(total));
}

void HeroDebugInfo::Refuse(const std::string& why) { SetText(lblStatus, why); }

}  // namespace game::shell
