/*
 * Shows one line-up place and carries a change of its hero through to the saved rows.
 * `SetHeroData` only draws, binds the stat calculator and updates the manager's line-up map;
 * `SelectHero` and `UnEquipHero` change the equip flags around it and then save. Ally slots save
 * through the line-up panel's `UpdateAllies`, the main place through the player manager. The flags
 * must change before the lists reload and before the panel recounts, since both depend on them.
 */
#include "game/management/castle/HeroInCastleUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/CastleManager.h"
#include "game/management/castle/CastleScreenViews.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/ListAlliesUI.h"
#include "game/management/castle/ListMainHeroTabCastleUI.h"
#include "game/management/heroes/HeroCombatPower.h"
#include "game/management/heroes/HeroScreenViews.h"
#include "game/management/heroes/HeroTiers.h"
#include "game/services/SingletonClass.h"

namespace game::management {
namespace {

using data::CharacterModel;

void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void HeroInCastleUI::Update() {
  if (!curHero || !lvlLevel) return;
  const std::string shown = kLevelPrefix + std::to_string(curHero->level);
  // The text is assigned only when it differs, so an unchanged level does not touch the label each
  // frame.
  if (lvlLevel->text != shown) lvlLevel->text = shown;
}

void HeroInCastleUI::SetHeroData(const std::shared_ptr<CharacterModel>& heroModel, bool isLock,
                                 const std::shared_ptr<data::CastleDBModel>& castleRow) {
  _isLock = isLock;
  curHero = heroModel;
  curCastleDBModel = castleRow;
  if (button) button->interactable = !isLock;
  CastleManager::LineUp& lineUp = CastleManager::GetInstance()->GetListSupportHero();

  if (!curHero) {
    Show(heroInfoObj, false);
    Show(iconPlus, !isLock);
    Show(lockObj, isLock);
    Show(imgCheckMark, false);
    // An empty place must also leave the map, or the line-up would still name the hero that stood
    // here.
    lineUp.erase(slotID);
    return;
  }

  // At tier 2, stars 0 and 1 are shown and the rest hidden.
  for (size_t i = 0; i < heroStar.size(); ++i)
    Show(heroStar[i], static_cast<int>(i) < curHero->evolutionLevel);
  // A locked slot may still hold an ally from the row; its name group and check mark are then
  // hidden behind the lock.
  Show(heroInfoObj, !isLock);
  Show(iconPlus, false);
  if (slotID == kMainSlot) {
    _heroData.SetHeroModel(curHero);
  } else {
    _heroData.SetAlliesHeroModel(curHero);
  }
  Show(lockObj, isLock);
  if (lblHeroName) lblHeroName->text = hero_tiers::TierName(*curHero);
  if (lvlLevel) lvlLevel->text = kLevelPrefix + std::to_string(curHero->level);
  lineUp[slotID] = curHero;
  ShowPreview(curHero);
  Show(imgCheckMark, !isLock);
  // A cast from an unset guide gives null, so places without a tutorial skip this.
  if (auto* guide = dynamic_cast<EquipHeroTutorialView*>(_tutorialEquip.Get())) guide->EquipHero();
}

void HeroInCastleUI::ShowPreview(const std::shared_ptr<CharacterModel>& hero) {
  // Hero 3 falls back to the shared preview when the place has no preview of its own for it.
  if (hero->charID == kHeroWithOwnPreview && _hero3UI) {
    if (auto* preview = dynamic_cast<HeroPreviewWidget*>(_hero3UI.Get())) preview->setHeroData(hero);
    _hero3UI->gameObject()->SetActive(true);
    if (_heroUI) _heroUI->gameObject()->SetActive(false);
    return;
  }
  if (_hero3UI) _hero3UI->gameObject()->SetActive(false);
  if (!_heroUI || !gameObject()->activeInHierarchy()) return;
  if (auto* preview = dynamic_cast<HeroPreviewWidget*>(_heroUI.Get())) preview->setHeroData(hero);
  _heroUI->gameObject()->SetActive(true);
}

void HeroInCastleUI::SelectHero(const std::shared_ptr<CharacterModel>& _heroSelect) {
  if (!_heroSelect || _heroSelect == curHero) return;
  // Only a main hero the player owns may stand in the main place, so the player row never names one
  // the player cannot fight with.
  if (slotID == kMainSlot && !hero_tiers::MainHeroRow(*_heroSelect)) return;
  // This must come before `SetHeroData`, which overwrites `curHero` and with it the last link to
  // the hero leaving the place.
  if (curHero) curHero->equip = false;
  _heroSelect->equip = true;
  SetHeroData(_heroSelect, _isLock, curCastleDBModel);

  if (slotID != kMainSlot) {
    SaveAllySlot(_heroSelect);
    return;
  }
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  if (players->_playerdata) {
    // The main hero is stored by `charID`, unlike the ally slots, which store `index`.
    players->_playerdata->mainHero = _heroSelect->charID;
    players->SavePlayerData();
  }
  if (auto* list = services::SingletonClass<ListMainHeroTabCastleUI>::Instance()) list->ReloadListHero();
}

void HeroInCastleUI::UnEquipHero(const std::shared_ptr<CharacterModel>& _heroSelect) {
  // Records are compared by pointer, so the caller must pass the very record shown here; any other
  // hero changes nothing.
  if (!_heroSelect || _heroSelect != curHero) return;
  // The parameter is a reference and may be `curHero` itself, so the flag is cleared before
  // `curHero` is reset.
  _heroSelect->equip = false;
  curHero = nullptr;
  SetHeroData(nullptr, _isLock, curCastleDBModel);
  SaveAllySlot(nullptr);
}

void HeroInCastleUI::SaveAllySlot(const std::shared_ptr<CharacterModel>& newAlly) {
  // The list re-sorts on the equip flags just changed, before the row is written.
  if (auto* list = services::SingletonClass<ListAlliesUI>::Instance()) list->ReloadListAllies();
  // The place's own panel when it stands in one, else the scene's.
  CastleSlotUI* panel = GetComponentInParent<CastleSlotUI>(true);
  if (!panel) panel = services::SingletonClass<CastleSlotUI>::Instance();
  if (panel) panel->UpdateAllies(nullptr, newAlly, slotID);
}

int64_t HeroInCastleUI::GetHeroCp() {
  // Emptying a place leaves the calculator bound to the last hero, so `curHero` has to be checked
  // as well.
  if (!_heroData.GetCurHero() || !curHero || !curHero->equip) return 0;
  return HeroCombatPower(_heroData);
}

}  // namespace game::management
