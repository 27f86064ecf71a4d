#include "game/campaign/map/LevelController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campaign/map/LevelCell.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/data/database/ZoneDBModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/heroes/HeroData.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/LootBoxManager.h"

namespace game::campaign {
namespace {

/// Stars a zone's ten stages hold at most.
constexpr int kZoneStars = 30;

/// True when the cell is gone or on its way out (a cell without a level definition removes itself).
bool Gone(const engine::ObjectRef<LevelCell>& cell) {
  return !cell || cell->gameObject()->destroyRequested();
}

/// The button on an object named `name` in the cell's branch, or null.
engine::ui::Button* ButtonNamed(LevelCell& cell, const std::string& name) {
  for (engine::ui::Button* button : cell.GetComponentsInChildren<engine::ui::Button>(true)) {
    if (button->gameObject()->name == name) return button;
  }
  return nullptr;
}

}  // namespace

void LevelController::Start() {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  if (hub->playerData && hub->playerData->_mainHeroData) {
    if (std::shared_ptr<data::CharacterModel> hero = hub->GetMainHero())
      hub->playerData->_mainHeroData->SetHeroModel(hero);
  }
  _listLevelSave = hub->_listLevelSave;
  LoadListLevel();
}

void LevelController::OnEnable() {
  if (!Gone(_curLevelCell)) _curLevelCell->ShowLevelDetail(true);
}

void LevelController::LoadListLevel() {
  data::GameStageManager* stages = data::GameStageManager::GetInstance();
  auto zoneRow = stages->listZoneID.find(stageID);
  curZoneDBModel = zoneRow != stages->listZoneID.end() ? zoneRow->second : nullptr;

  // A cell destroyed since the last build is never shown again; a fresh one takes its place.
  std::erase_if(listLevelCell, Gone);
  if (Gone(_curLevelCell)) _curLevelCell.Reset();

  const data::PlayerDataModel* player = nullptr;
  if (data::GameDataManager* hub = data::GameDataManager::GetInstance(); hub->playerData)
    player = hub->playerData->_playerdata.get();

  int target = 0;
  size_t position = 0;
  if (_listLevelSave) {
    for (const std::shared_ptr<data::LevelSaveModel>& entry : _listLevelSave->listLevelSaveModel) {
      if (!entry || entry->zoneID != stageID) continue;
      LevelCell* cell = position < listLevelCell.size() ? listLevelCell[position].Get() : MakeCell();
      cell->gameObject()->SetActive(true);

      std::shared_ptr<data::LevelModel> level = data::MapManager::GetInstance().GetLevel(entry);
      std::shared_ptr<data::GameStageDBModel> row = stages->GetGameStage(entry->zoneID, entry->id);
      cell->SetLevelData(level, entry);
      if (cell->gameObject()->destroyRequested()) {
        // The cell took itself away: it leaves the list, so the next stage fills this position.
        if (position < listLevelCell.size()) listLevelCell.erase(listLevelCell.begin() + position);
        continue;
      }
      if (player && row->stageID == player->stageID + 1 && row->zoneID == player->zoneID) {
        _curLevelCell = cell;
        target = static_cast<int>(position);
      }
      ++position;
    }
  }

  if (_curLevelCell) _curLevelCell->ShowLevelDetail(true);
  SnapTo(target);

  totalStar = stages->GetStarOnZone(stageID);
  if (imgProgress) imgProgress->fillAmount = static_cast<float>(totalStar) / static_cast<float>(kZoneStars);
  if (lblZoneStar) lblZoneStar->text = std::to_string(totalStar) + "/" + std::to_string(kZoneStars);
  CheckTreasureClaim();
}

LevelCell* LevelController::MakeCell() {
  if (!listLevelUI) throw std::logic_error("LevelController: no parent for the stage cells (listLevelUI)");
  engine::GameObject* object = engine::Instantiate(levelCell, listLevelUI->transform());
  object->transform()->SetLocalScale({1.0f, 1.0f});
  object->transform()->SetLocalPosition({0.0f, 0.0f});
  auto* cell = object->GetComponent<LevelCell>();
  if (!cell) {
    engine::Destroy(object);
    throw std::logic_error("LevelController: the cell template \"" + levelCell + "\" has no LevelCell");
  }
  listLevelCell.emplace_back(cell);

  const engine::ObjectRef<LevelController> self = this;
  const engine::ObjectRef<LevelCell> pressed = cell;
  if (engine::ui::Button* header = ButtonNamed(*cell, kButtonSelect)) {
    header->onClick.AddListener([self, pressed] {
      if (self && pressed) self->SelectCell(pressed.Get());
    });
  }
  auto raid = [self, pressed](int count) {
    return [self, pressed, count] {
      if (!self || !pressed) return;
      // The popup opens for the cell whose button was pressed, which stays expanded.
      if (self->_curLevelCell != pressed) self->SelectCell(pressed.Get());
      self->RaidLevel(count);
    };
  };
  if (cell->btnRaidX1) cell->btnRaidX1->onClick.AddListener(raid(1));
  if (cell->btnRaidX10) cell->btnRaidX10->onClick.AddListener(raid(10));
  return cell;
}

void LevelController::SetZoneID(int zoneid) {
  if (zoneid == stageID) return;
  stageID = zoneid;
  LoadListLevel();
}

void LevelController::SnapTo(int target) {
  engine::ui::Canvas::ForceUpdateCanvases();
  if (contentPanel)
    contentPanel->transform()->SetLocalPosition({0.0f, kCellPitch * static_cast<float>(target)});
}

void LevelController::CheckTreasureClaim() {
  engine::ui::Button* open = nullptr;
  bool due = false;
  if (curZoneDBModel) {
    const int claimed = curZoneDBModel->treasureClaim;
    // The chests open strictly in order: the next one unclaimed, once its star total is reached.
    if (claimed <= 0 && totalStar >= kSilverChestStars) {
      open = btnTreasureSilver.Get();
      due = true;
    } else if (claimed == 1 && totalStar >= kGoldChestStars) {
      open = btnTreasureGold.Get();
      due = true;
    } else if (claimed == 2 && totalStar >= kDiamondChestStars) {
      open = btnTreasureDiamond.Get();
      due = true;
    }
  }
  for (engine::ui::Button* button :
       {btnTreasureSilver.Get(), btnTreasureGold.Get(), btnTreasureDiamond.Get()}) {
    if (button) button->interactable = due && button == open;
  }
  canClaimTreasure = due;
}

void LevelController::ClaimTreasureBonusStar() {
  if (!canClaimTreasure || !curZoneDBModel) return;
  // Chest n (from 1) is the loot box n + 1: silver, gold, then the platinum box.
  const int claim = curZoneDBModel->treasureClaim + 1;
  std::shared_ptr<shop::TreaSureModel> box =
      shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(claim + 1);
  // Checked before anything changes, so a missing box never costs the player the chest.
  if (!box)
    throw std::runtime_error("LevelController: no loot box " + std::to_string(claim + 1) +
                             " for star chest " + std::to_string(claim));
  canClaimTreasure = false;
  // The claim, the box's rolls and everything they grant reach the file in one transaction: a crash at
  // any point leaves the chest claimable with nothing granted, or claimed with all of it. The box is
  // rolled and granted while it is opened, inside this transaction; its popup only shows the results.
  data::SQLiteTransaction transaction = data::PlayerManager::GetInstance()->ds->BeginTransaction();
  curZoneDBModel->treasureClaim = claim;
  shell::MainController::GetInstance()->OpenLootBox(box, 1);
  CheckTreasureClaim();
  data::GameStageManager::GetInstance()->SaveZoneDbModel(curZoneDBModel);
  transaction.Commit();
}

void LevelController::SelectCell(LevelCell* _levelSelect) {
  if (!_levelSelect) return;
  if (!Gone(_curLevelCell) && _curLevelCell != _levelSelect) _curLevelCell->ShowLevelDetail(false);
  if (_curLevelCell == _levelSelect) {
    _levelSelect->ShowHideLevel();
  } else {
    _curLevelCell = _levelSelect;
    _levelSelect->ShowLevelDetail(true);
  }
  engine::ui::Canvas::ForceUpdateCanvases();
}

void LevelController::RaidLevel(int /*numbRaid*/) {
  // The count is the stage popup's own choice: its raid buttons ask for 1 or 10.
  if (Gone(_curLevelCell) || !popupRaidLevel) return;
  engine::GameObject* popup = popupRaidLevel.Get();
  popup->SetActive(true);
  if (auto* show = popup->GetComponent<shell::PopupController>()) show->ShowPopup();
  if (auto* raid = popup->GetComponent<RaidLevelController>())
    raid->SetLevelData(_curLevelCell->currentLevel, _curLevelCell->_levelModel);
}

}  // namespace game::campaign
