#include "game/management/heroes/SkillDetailUI.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/PopupBattleHold.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/management/heroes/SkillUIController.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "platform/Analytics.h"

namespace game::management {

namespace {

std::string LangText(std::string_view key) { return services::Lang::getInstance()->getString(key); }

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

/// Shows `row` when `value` is above 0 and writes `text` into its label; a panel without the row
/// skips it.
void WriteRow(const SkillDetailUI::StatRow& row, float value, const std::string& text) {
  if (!row.row) return;
  row.row->SetActive(value > 0);
  SetText(row.label, text);
}

/// `text` with the number culture's decimal mark and minus sign.
std::string Localized(const std::string& text) {
  const services::NumberCulture& culture = services::MPHelper::CurrentCulture();
  std::string out;
  for (char c : text) {
    if (c == '.') {
      out += culture.decimalSeparator;
    } else if (c == '-') {
      out += culture.negativeSign;
    } else {
      out += c;
    }
  }
  return out;
}

/// The player's row of `hero` when it is a main hero the player owns, else null.
std::shared_ptr<data::MainHeroesDBModel> OwnedRow(const data::CharacterModel& hero) {
  if (hero.isSupport) return nullptr;
  return data::PlayerManager::GetInstance()->GetMainHeroWithID(hero.charID);
}

// A gray picture marks a skill the hero cannot use yet.
const engine::Color kLockedTint = engine::Color::Gray();

}  // namespace

const std::array<SkillDetailUI::StatRowInfo, 17>& SkillDetailUI::StatRows() {
  using S = SkillDetailUI;
  static const std::array<StatRowInfo, 17> rows = {{
      {&S::damage, "damageObj", "lblDamage", "langDamage", "damage"},
      {&S::slow, "slowObj", "lblSlow", "langSlow", "slow"},
      {&S::slowDuration, "slowDurationObj", "lblSlowDuration", "langSlowDuration", "slow_duration"},
      {&S::stun, "stunObj", "lblStun", "langStun", "stun"},
      {&S::repel, "repelObj", "lblRepel", "langKnockback", "knockback"},
      {&S::range, "rangeObj", "lblRange", "langRange", "range"},
      {&S::coolDown, "coolDownObj", "lblCoolDown", "langCooldown", "cooldown"},
      {&S::damageBulf, "damageBulfObj", "lblDamgeBulf", "langDamageCrease", "damage_crease"},
      {&S::rateBulf, "rateBulfObj", "lblRateBulf", "langAttackSpeed", "attack_speed"},
      {&S::armorBulf, "armorBulfObj", "lblArmorBulf", "langArmor", "armor"},
      {&S::bloodBulf, "bloodBulfObj", "lblBloodBulf", "langBlood", "blood"},
      {&S::regainBulf, "regainBulfObj", "lblRegainBulf", "langRegain", "regain"},
      {&S::regainBulfPercent, "regainBulfPercentObj", "lblRegainBulfPecent", "langRegainPercent",
       "regain_percent"},
      {&S::critBulf, "critBulfObj", "lblCritBullf", "langCrit", "crit"},
      {&S::duarationBulf, "duarationBulfObj", "lblDurationBulf", "langDuariton", "duaration"},
      {&S::bonusKill, "bonusKillObj", "lblBonusKillDamage", "langBonusDamageKill", "bonus_damage_kill"},
      {&S::castleRegainPercent, "castleRegainPercent", "lblCastleRegainPercent", "langRegainCastle",
       "castle_regain_pecent"},
  }};
  return rows;
}

std::string SkillDetailUI::FormatTwoDecimals(float value) {
  // Halves round away from zero, as the panel's number format does (0.125 reads ".13").
  const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  std::string text = buffer;
  // "#.00" has no digit before the point for values below 1.
  const size_t start = text[0] == '-' ? 1 : 0;
  if (text.compare(start, 2, "0.") == 0) text.erase(start, 1);
  return Localized(text);
}

std::string SkillDetailUI::FormatGeneral(float value) { return services::MPHelper::FormatFloat(value); }

bool SkillDetailUI::IsLearned(const data::SkillModel& skill, const data::CharacterModel& hero) {
  if (hero.evolutionLevel < skill.characterEvolution) return false;
  return hero.level >= skill.characterLevel;
}

void SkillDetailUI::OnEnable() { LoadLanguage(); }

void SkillDetailUI::LoadLanguage() {
  for (const StatRowInfo& info : StatRows()) SetText((this->*info.row).caption, LangText(info.captionKey));
  SetText(langUpgrade, LangText("upgrade"));
}

void SkillDetailUI::SetSkillDetail(const std::shared_ptr<data::SkillModel>& skill,
                                   const std::shared_ptr<data::CharacterModel>& hero, SkillUIController* cell,
                                   int skillID, const std::optional<engine::Sprite>& picture) {
  curSkill = skill;
  curHero = hero;
  skillUI = cell;

  // A picture that cannot be found leaves the one shown before.
  if (imgSkill) {
    if (picture) {
      imgSkill->sprite = *picture;
    } else if (skill && !skill->spritePath.empty()) {
      if (std::optional<engine::Sprite> own = services::MPHelper::LoadSkillImage(skill->spritePath)) {
        imgSkill->sprite = std::move(own);
      }
    }
  }

  if (skillID > 0 && iconArrow && static_cast<size_t>(skillID) <= arroPos.size()) {
    engine::Transform* frame = iconArrow->transform()->parent();
    engine::Transform* holder = frame ? frame->parent() : nullptr;
    const auto& anchor = arroPos[static_cast<size_t>(skillID - 1)];
    if (holder && anchor) holder->SetPosition(anchor->transform()->position());
  }

  if (!skill) return;
  data::SkillModel& s = *skill;
  if (s.level <= 0) s.level = 1;
  const float steps = static_cast<float>(s.level - 1);

  const float damageValue = s.GetSkillDamage();
  WriteRow(damage, damageValue, FormatGeneral(damageValue) + "%");
  const float slowValue = s.GetSkillSlow();
  if (slow.row) {
    WriteRow(slow, slowValue, FormatGeneral(slowValue) + "%");
    // The slow lasts the skill's base duration; shown with any slow the skill has at its base.
    if (slowDuration.row) {
      slowDuration.row->SetActive(s.slow > 0);
      SetText(slowDuration.label, FormatGeneral(s.duaration));
    }
  }
  const float stunValue = s.GetSkillStun();
  WriteRow(stun, stunValue, FormatGeneral(stunValue) + "s");
  const float repelValue = s.GetSkillRepel();
  WriteRow(repel, repelValue, FormatGeneral(repelValue));
  const float rangeValue = s.GetSkillRange();
  WriteRow(range, rangeValue, FormatGeneral(rangeValue));
  const float coolDownValue = s.GetSkillCoolDown();
  WriteRow(coolDown, coolDownValue, FormatGeneral(coolDownValue) + "s");
  const float damageBulfValue = s.GetSkillDamageBulf();
  WriteRow(damageBulf, damageBulfValue, FormatGeneral(damageBulfValue) + "%");
  const float rateBulfValue = s.GetSkillRateBulf();
  WriteRow(rateBulf, rateBulfValue, FormatGeneral(rateBulfValue) + "%");
  const float armorValue = s.GetSkillArmorBulf();
  WriteRow(armorBulf, armorValue, FormatGeneral(armorValue));
  const float bloodValue = s.GetSkillBloodBulf();
  WriteRow(bloodBulf, bloodValue, FormatGeneral(bloodValue));
  const float regainValue = s.GetSkillRegainBulf();
  WriteRow(regainBulf, regainValue, FormatGeneral(regainValue) + "/s");
  const float regainPercentValue = s.GetSkillRegainBulfPecent();
  WriteRow(regainBulfPercent, regainPercentValue, FormatGeneral(regainPercentValue) + "%");
  const float critValue = s.GetSkillCritBulf();
  WriteRow(critBulf, critValue, FormatGeneral(critValue) + "%");
  // The duration the battle applies, which grows with the level (the record's display getter falls).
  const float durationValue = s.duaration + s.lvUpDuaration * steps;
  WriteRow(duarationBulf, durationValue, FormatGeneral(durationValue) + "s");
  const float bonusKillValue = s.GetBonusDamageKill();
  WriteRow(bonusKill, bonusKillValue, FormatTwoDecimals(bonusKillValue));
  const float castleRegainValue = s.GetCastleRegainBuff();
  WriteRow(castleRegainPercent, castleRegainValue, FormatTwoDecimals(castleRegainValue) + "%");

  const bool passive = s.skillTypes == data::SkillType::Passive;
  if (hero) {
    const std::string id = std::to_string(hero->charID);
    if (hero->isSupport) {
      SetText(lblName, passive ? "Passive" : LangText("allies_" + id + "_skill"));
      SetText(lblDes, LangText(passive ? "allies_" + id + "_des" : "allies_" + id + "_skill_des"));
    } else {
      const std::string key = "hero_" + id + "_skill_" + std::to_string(s.skillID);
      SetText(lblName, LangText(key + "_name"));
      SetText(lblDes, LangText(key + "_des"));
    }
  }
  SetText(lblLevel, "lv " + std::to_string(s.level));

  // Without a hero there is nobody to learn or upgrade the skill: the panel shows its stats only.
  if (!hero) return;

  if (!IsLearned(s, *hero)) {
    if (imgSkill) imgSkill->color = kLockedTint;
    SetActive(upgradeObj, false);
    // The request names the evolution and the hero level the skill needs.
    SetText(lblRequest, services::MPHelper::FormatArgs(LangText("skill_request_alert"),
                                                       std::to_string(s.characterEvolution),
                                                       std::to_string(s.characterLevel)));
    return;
  }
  if (imgSkill) imgSkill->color = engine::Color::White();
  SetActive(upgradeObj, true);
  SetText(lblRequest, "");

  engine::ui::Button* button = btnUpgrade ? btnUpgrade->GetComponent<engine::ui::Button>() : nullptr;
  if (s.level < s.maxLevel) {
    if (button) button->interactable = true;
    SetText(lblUpgradeCaption, LangText("upgrade"));
    SetText(lblUpgradeDetail, "");
  } else {
    if (button) button->interactable = false;
    SetText(lblUpgradeCaption, LangText("upgrade_max"));
    SetText(lblUpgradeDetail, LangText("skills") + " " + LangText("upgrade_max"));
  }

  // Prices in double: a level times a per-level price can pass the 32-bit range.
  SetText(lblGoldUpgrade, services::MPHelper::FormatGameMoney(static_cast<double>(s.level) * s.goldUpgrade));
  SetText(lblGemUpgrade, services::MPHelper::FormatGameMoney(static_cast<double>(s.gemUpgrade) * s.level));
  SetActive(gemUpgrade, s.gemUpgrade > 0);

  // Only a main hero the player owns can be upgraded here; the coin price goes with the button.
  const bool owned = OwnedRow(*hero) != nullptr;
  SetActive(btnUpgrade, owned);
  SetActive(goldUpgrade, owned);
}

void SkillDetailUI::ShowShortage(bool coins) {
  shell::MainController* main = shell::MainController::GetInstance();
  if (!main) return;
  if (coins) {
    main->ShowAlertNoCoins("", "");
  } else {
    main->ShowAlertNoGem("", "");
  }
  if (battle::PopupBattleHold* hold = battle::PopupBattleHold::GetInstance())
    hold->Hold(coins ? main->popupNoMoney.Get() : main->popupNoGem.Get());
}

void SkillDetailUI::UpgradeSkill() {
  if (!curSkill) return;
  data::SkillModel& s = *curSkill;
  if (s.level <= 0) s.level = 1;
  const std::string heroId = curHero ? std::to_string(curHero->charID) : "-1";
  auto report = [&](const char* success) {
    platform::Analytics::Get().LogEvent(
        "upgrade_hero_skill", {{"id", std::to_string(s.skillID)}, {"hero_id", heroId}, {"success", success}});
  };

  // Only an owned main hero's learned skill below its cap is paid for: anything else would take the
  // player's coins for a level no row keeps, or past the skill's last level.
  const std::shared_ptr<data::MainHeroesDBModel> row = curHero ? OwnedRow(*curHero) : nullptr;
  if (!row || !IsLearned(s, *curHero) || s.level >= s.maxLevel) return;

  data::PlayerDataModel& player = *data::GameDataManager::GetInstance()->playerData->_playerdata;
  const int32_t coins = s.goldUpgrade * s.level;
  const int32_t gems = s.gemUpgrade * s.level;
  if (player.money < coins) {
    ShowShortage(true);
    report("0");
    return;
  }
  if (player.diamond < gems) {
    ShowShortage(false);
    return;
  }
  report("1");

  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  {
    // The charge and the skill's new level reach the database together or not at all.
    data::PlayerManager::SaveBatch batch(*manager);
    player.DecreaseMoney(coins, data::CurrencyDestination::UpgradingHero);
    player.DecreaseDiamond(gems, data::CurrencyDestination::UpgradingHero);
    s.level += 1;
    manager->SavePlayerData();
    row->SaveListSkill();
    // The row maps the hero's own skill records; a skill shown from another copy reaches its column
    // all the same.
    if (s.skillID == 1) row->skill1Level = s.level;
    if (s.skillID == 2) row->skill2Level = s.level;
    if (s.skillID == 3) row->skill3Level = s.level;
    manager->SaveMainHeroes(row);
  }

  SetSkillDetail(curSkill, curHero, skillUI.Get(), -1, std::nullopt);
  if (skillUI) skillUI->ReloadSkill();
  manager->SaveCurrentUpgradeQuest(campaign::UpgradeQuestTarget::Skill, 1);
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::LevelUpItem, kUpgradeSoundVolume);
}

}  // namespace game::management
