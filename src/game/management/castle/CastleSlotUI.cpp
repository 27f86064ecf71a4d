/*
 * Keeps the castle row, the castle manager's line-up map and the five place widgets on the same
 * line-up. A load runs from the row outward: ally indexes go into `listHeroID`, are resolved to
 * the player's allies, and reach the widgets and the map. A pick runs the other way: the equip
 * methods hand the hero to a `HeroInCastleUI`, which sets the equip flags and, for an ally, calls
 * back into `UpdateAllies` to write the row. Both paths end in `ReloadCP`, which sums what the
 * widgets report and so must come after flags and widgets are up to date.
 */
#include "game/management/castle/CastleSlotUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/records/CastleModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/CastleManager.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/castle/ListAlliesUI.h"
#include "game/management/castle/ListMainHeroTabCastleUI.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroTiers.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/online/TopUserManager.h"
#include "game/services/MPHelper.h"
#include "platform/Analytics.h"

namespace game::management {
namespace {

using data::CastleDBModel;
using data::CharacterModel;

/// The row's column of ally slot `slot` (1 to 4); null for any other number.
int* SlotColumn(CastleDBModel& row, int slot) {
  // The pointer aims into `row` itself, so writing through it changes the row in memory but saves
  // nothing.
  switch (slot) {
    case CastleManager::kSlotLeftHero1:
      return &row.leftHero1;
    case CastleManager::kSlotRightHero1:
      return &row.rightHero1;
    case CastleManager::kSlotLeftHero2:
      return &row.leftHero2;
    case CastleManager::kSlotRightHero2:
      return &row.rightHero2;
    default:
      return nullptr;
  }
}

/// Ally slots open at castle level `level`. A level the steps do not cover reads the nearest step (a
/// row written by another version of the content may say more than this one has); a castle without
/// steps opens none.
int OpenSlots(const data::CastleModel& castle, int level) {
  // Steps count from 1, the vector from 0: with ten steps, level 0 reads element 0 and level 12
  // reads element 9. The empty check has to come first, because `std::clamp` needs an upper bound
  // that is not below the lower one.
  const auto& steps = *castle.listLevelUp;
  if (steps.empty()) return 0;
  const int step = std::clamp(level, 1, static_cast<int>(steps.size()));
  return steps[static_cast<size_t>(step - 1)].slot;
}

}  // namespace

// `ReloadCP` does nothing while the panel is hidden, so a load or pick made in that time is
// counted here.
void CastleSlotUI::OnEnable() { ReloadCP(); }

HeroInCastleUI* CastleSlotUI::Place(int slot) const {
  switch (slot) {
    case HeroInCastleUI::kMainSlot:
      return mainHero.Get();
    case CastleManager::kSlotLeftHero1:
      return leftHero1.Get();
    case CastleManager::kSlotRightHero1:
      return rightHero1.Get();
    case CastleManager::kSlotLeftHero2:
      return leftHero2.Get();
    case CastleManager::kSlotRightHero2:
      return rightHero2.Get();
    default:
      return nullptr;
  }
}

std::array<HeroInCastleUI*, 4> CastleSlotUI::AllySlots() const {
  return {leftHero1.Get(), rightHero1.Get(), leftHero2.Get(), rightHero2.Get()};
}

ListMainHeroTabCastleUI* CastleSlotUI::MainHeroList() {
  // The lists stay hidden until a place is picked, so the search takes hidden ones too.
  if (!lisHeroUI) lisHeroUI = engine::FindObjectOfType<ListMainHeroTabCastleUI>(true);
  return lisHeroUI.Get();
}

ListAlliesUI* CastleSlotUI::AlliesList() {
  if (!listAlliesUI) listAlliesUI = engine::FindObjectOfType<ListAlliesUI>(true);
  return listAlliesUI.Get();
}

void CastleSlotUI::LoadHeroSlotOnCastle() {
  CastleManager* castle = CastleManager::GetInstance();
  castle->GetCastleData();
  curCastleModel = castle->curCastleModel;
  curCastleDBModel = castle->curCastleDBModel;
  if (!curCastleModel || !curCastleDBModel) return;
  CastleDBModel& row = *curCastleDBModel;
  const int openSlots = OpenSlots(*curCastleModel, row.level);

  listHeroID.clear();
  for (int slot = CastleManager::kSlotLeftHero1; slot <= CastleManager::kSlotRightHero2; ++slot) {
    // The loop stays within slots 1 to 4, so `SlotColumn` cannot return null. A column of 0 means
    // an empty slot and gets no entry.
    if (*SlotColumn(row, slot) > 0) listHeroID[slot] = *SlotColumn(row, slot);
  }

  data::GameDataManager* game = data::GameDataManager::GetInstance();
  const std::shared_ptr<CharacterModel> hero = game->GetMainHero();
  // `GetHeroCp` counts a hero only while this flag is set, so it goes on before the recount at the
  // end.
  if (hero) hero->equip = true;
  if (mainHero) mainHero->SetHeroData(hero, false, curCastleDBModel);

  CastleManager::LineUp& lineUp = castle->GetListSupportHero();
  // This is the manager's own map, not a copy. It is emptied so that no ally from an earlier load
  // stays in a slot the row now leaves empty.
  lineUp.clear();
  const data::PlayerModel* player = game->playerData.get();
  const std::array<HeroInCastleUI*, 4> slots = AllySlots();
  for (int slot = CastleManager::kSlotLeftHero1; slot <= CastleManager::kSlotRightHero2; ++slot) {
    HeroInCastleUI* place = slots[static_cast<size_t>(slot - 1)];
    // With 2 open slots, slots 1 and 2 are open and 3 and 4 are locked.
    const bool locked = openSlots < slot;
    std::shared_ptr<CharacterModel> ally;
    if (auto found = listHeroID.find(slot); found != listHeroID.end()) {
      ally = player ? player->GetAlliesHeroWithID(found->second) : nullptr;
      if (!ally) {
        // The ally was given up since it was placed: the slot is empty from now on.
        *SlotColumn(row, slot) = 0;
        listHeroID.erase(found);
      }
    }
    if (place) place->SetHeroData(ally, locked, curCastleDBModel);
    if (ally) {
      ally->equip = true;
      // A widget has already stored the same ally through `SetHeroData`; storing it here as well
      // covers a slot whose widget is not set.
      lineUp[slot] = ally;
    }
  }

  // Picking the same place again keeps the player's choice, and its marker, across a reload.
  SelectHeroInLineUp(selectSlot);
  ReloadCP();
}

void CastleSlotUI::SelectHeroInLineUp(int slot) {
  for (size_t i = 0; i < heroSelectObjs.size(); ++i) {
    if (heroSelectObjs[i]) heroSelectObjs[i]->SetActive(static_cast<int>(i) == slot);
  }
  selectSlot = slot;
  if (slot == HeroInCastleUI::kMainSlot) {
    if (ListMainHeroTabCastleUI* list = MainHeroList()) list->LoadListMainHero();
  }
}

void CastleSlotUI::EquipMainHero(HeroUIController* _heroUI) {
  if (!_heroUI || !mainHero) return;
  const std::shared_ptr<CharacterModel> hero = _heroUI->GetCurentHero();
  // A hero the player does not own is only shown, never used: the place refuses it, and nothing is
  // reported.
  if (!hero || !hero_tiers::MainHeroRow(*hero)) return;
  mainHero->SelectHero(hero);
  ReloadCP();
  platform::Analytics::Get().LogEvent("castle_equip_hero", {{"hero_id", std::to_string(hero->charID)}});
}

void CastleSlotUI::EquipAlliesHero(HeroSupportDetailUI* _heroUI) {
  if (!_heroUI) return;
  const std::shared_ptr<CharacterModel> ally = _heroUI->GetCurentHero();
  if (!ally) return;
  if (ally->equip) {
    // An ally in the line-up only leaves it; the player picks its new slot afterwards.
    for (HeroInCastleUI* place : AllySlots()) {
      // A place ignores an ally it does not hold, so offering the ally to all four empties just
      // the one it stands in.
      if (place) place->UnEquipHero(ally);
    }
  } else {
    platform::Analytics::Get().LogEvent("castle_equip_allies", {{"allies_id", std::to_string(ally->charID)},
                                                                {"slot_id", std::to_string(selectSlot)}});
    if (selectSlot != HeroInCastleUI::kMainSlot) {
      // The place calls back into `UpdateAllies`, so the row has been written by the time this
      // returns. With the main place picked, no ally is placed.
      if (HeroInCastleUI* place = Place(selectSlot)) place->SelectHero(ally);
    }
  }
  ReloadCP();
}

void CastleSlotUI::UpdateAllies(const std::shared_ptr<CharacterModel>& /*_curAllies*/,
                                const std::shared_ptr<CharacterModel>& _newAllies, int slotID) {
  // A place can report a change before this panel has loaded, so the manager's row is used until
  // then.
  if (!curCastleDBModel) curCastleDBModel = CastleManager::GetInstance()->curCastleDBModel;
  if (!curCastleDBModel) return;
  listHeroID.erase(slotID);
  if (int* column = SlotColumn(*curCastleDBModel, slotID)) {
    *column = _newAllies ? _newAllies->index : 0;
    // Ally slots are keyed by `index`, the number `GetAlliesHeroWithID` is asked for on load, and
    // not by `charID`.
    if (_newAllies) listHeroID[slotID] = _newAllies->index;
  }
  CastleManager::GetInstance()->UpdateCastle(*curCastleDBModel);
}

void CastleSlotUI::ReloadCP() {
  if (!gameObject()->activeInHierarchy() || !txtTotalCP) return;
  int64_t total = 0;
  for (int slot = 0; slot < kPlaces; ++slot) {
    if (HeroInCastleUI* place = Place(slot)) total += place->GetHeroCp();
  }
  if (total == totalCp) {
    ShowTotal(total);
  } else {
    // A running count is stopped first, or two would write the label in turn. The new count starts
    // from the total the old one was heading for, not from the number on the label.
    StopRoutine(ChangeCP);
    ChangeCP = StartRoutine(ChangeCPText(totalCp, total));
  }
  online::TopUserManager::GetInstance()->CheckTopCP(total);
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  if (players->_gameStatsDBModel) {
    players->_gameStatsDBModel->totalCP = services::MPHelper::FormatGameMoney(static_cast<double>(total));
    players->SaveGameStats();
  }
}

void CastleSlotUI::ShowTotal(int64_t value) {
  if (!txtTotalCP) return;
  txtTotalCP->text = services::MPHelper::FormatArgs(
      kTeamCpText, {services::MPHelper::FormatGameMoney(static_cast<double>(value))});
}

engine::Routine CastleSlotUI::ChangeCPText(int64_t cur, int64_t nextCp) {
  totalCp = nextCp;
  int64_t shown = cur;
  // Whole-number division: a difference below 10 gives step 0, and the loop lands at once. From
  // 100 to 205 the step is 10, so the label climbs to 200, then shows 210, which is still short of
  // 205 + 10; the next sum, 220, lands on 205.
  const int64_t step = (nextCp - cur) / kCountSteps;
  // One step a frame: the engine has no fixed step apart from its frame.
  while (shown != nextCp) {
    shown += step;
    const bool past = step > 0 ? shown >= nextCp + kOvershoot : shown <= nextCp - kOvershoot;
    if (step == 0 || past) shown = nextCp;
    ShowTotal(shown);
    co_await engine::NextFrame();
  }
}

}  // namespace game::management
