#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game::data {
class LevelModel;
struct LevelSaveModel;
struct GameStageDBModel;
}  // namespace game::data

namespace game::campaign {

class MapLineUI;

/// One stage node on a zone map: the stage's number, kind and stars; an open node opens the stage
/// popup, a locked one can't be pressed, and an open node without a star pulses red.
class MapLevel : public engine::ComponentOf<MapLevel> {
 public:
  /// Moves the node to `zoneID` and draws it again.
  void UpdadeDataWithZone(int zoneID);
  /// Draws the node for its current zone, once per zone assignment.
  void UpdateData();
  /// Star picture i shows on when i < `amount`, else off; all three made visible.
  void UpdateStars(int amount);
  /// Hides the three star pictures.
  void HideAllStars();
  /// The node's press: the stage popup for the node's stage; "ShowMapTutorial" 0.
  void OnClick();

  /// Zone (replaced when the zone map is switched) and stage number 1..10.
  int _zone = 1;
  int _level = 1;

  engine::ObjectRef<engine::ui::Button> _button;
  engine::ObjectRef<engine::ui::Image> _imgBG;
  engine::ObjectRef<engine::ui::Image> _imgIcon;
  std::array<engine::ObjectRef<engine::ui::Image>, 3> _imgStars;
  engine::ObjectRef<engine::ui::Text> _txtLevel;
  engine::Sprite _spriteMapNormal, _spriteMapMiniBoss, _spriteMapBoss;
  engine::Sprite _spriteMapOn, _spriteMapOff;
  engine::Sprite _spriteStarOn, _spriteStarOff;
  /// The path piece drawn for this node; may be absent.
  engine::ObjectRef<MapLineUI> levelLine;

  std::shared_ptr<data::LevelSaveModel> _levelSaveInfo;
  std::shared_ptr<data::LevelModel> _levelBaseInfo;
  std::shared_ptr<data::GameStageDBModel> _levelUserDBInfo;
  /// The node is drawn for its current zone.
  bool isUpdateData = false;
};

}  // namespace game::campaign
