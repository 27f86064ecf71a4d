#include "game/campaign/map/MapLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campaign/map/MapLineUI.h"
#include "game/campaign/map/StageOpenRule.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"

namespace game::campaign {
namespace {

/// The pulse of a stage still to be won: red, fading to this alpha and back, half a second each way.
constexpr float kPulseAlpha = 0.4f;
constexpr float kPulseTime = 0.5f;

}  // namespace

void MapLevel::UpdadeDataWithZone(int zoneID) {
  _zone = zoneID;
  isUpdateData = false;
  UpdateData();
}

void MapLevel::UpdateData() {
  if (isUpdateData) return;
  if (_imgBG) {
    _imgBG->color = engine::Color::White();
    engine::Tween::Kill(_imgBG.Get());  // ends a pulse of the earlier draw
  }
  isUpdateData = true;

  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  _levelSaveInfo = hub->_listLevelSave ? hub->_listLevelSave->GetLevel(_zone, _level) : nullptr;
  _levelUserDBInfo = data::GameStageManager::GetInstance()->GetGameStage(_zone, _level);
  _levelBaseInfo = nullptr;

  if (_txtLevel) _txtLevel->text = std::to_string(_zone) + "-" + std::to_string(_level);

  // A node the level index does not list has no stage to open: it stays locked.
  const data::PlayerDataModel* player = hub->playerData ? hub->playerData->_playerdata.get() : nullptr;
  const bool open = _levelSaveInfo && player && IsStageOpen(_zone, _level, player->zoneID, player->stageID);
  if (_imgBG) _imgBG->sprite = open ? _spriteMapOn : _spriteMapOff;
  if (levelLine) levelLine->SetLineState(open && _levelUserDBInfo->numbStar >= 1);

  if (_imgIcon && _levelSaveInfo) {
    switch (_levelSaveInfo->levelType) {
      case data::LevelType::bigBoss:
        _imgIcon->sprite = _spriteMapBoss;
        break;
      case data::LevelType::MiniBoss:
        _imgIcon->sprite = _spriteMapMiniBoss;
        break;
      case data::LevelType::Normal:
        _imgIcon->sprite = _spriteMapNormal;
        break;
      default:
        break;  // other kinds keep the icon they have
    }
  }

  if (_button) {
    _button->interactable = open;
    _button->onClick.RemoveAllListeners();
    if (open) _button->onClick.AddListener(engine::Bind(this, &MapLevel::OnClick));
  }
  if (open) {
    UpdateStars(_levelUserDBInfo->numbStar);
  } else {
    HideAllStars();
  }
}

void MapLevel::UpdateStars(int amount) {
  for (size_t i = 0; i < _imgStars.size(); ++i) {
    if (!_imgStars[i]) continue;
    _imgStars[i]->sprite = static_cast<int>(i) < amount ? _spriteStarOn : _spriteStarOff;
    _imgStars[i]->gameObject()->SetActive(true);
  }
  if (amount > 0 || !_imgBG) return;
  // An open stage without a star is the one to play next: its node pulses until it is drawn again.
  engine::Tween::Kill(_imgBG.Get());
  _imgBG->color = engine::Color::Red();
  engine::Tween::DOFade(_imgBG.Get(), kPulseAlpha, kPulseTime).SetLoops(-1, engine::LoopType::Yoyo);
}

void MapLevel::HideAllStars() {
  for (const auto& star : _imgStars) {
    if (star) star->gameObject()->SetActive(false);
  }
}

void MapLevel::OnClick() {
  if (!_levelSaveInfo) return;
  _levelBaseInfo = data::MapManager::GetInstance().GetLevel(_levelSaveInfo);
  if (!_levelBaseInfo) return;
  shell::MainController::GetInstance()->ShowPopupRaidLevel(_levelBaseInfo, _levelSaveInfo, gameObject());
  // The player found a stage on the map: the map lesson's hands are no longer wanted.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ShowMapTutorial, 0);
  engine::PlayerPrefs::Save();
}

}  // namespace game::campaign
