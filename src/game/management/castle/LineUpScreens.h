#pragma once

#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::management {

class CastleSlotUI;
class HeroCellTabCastleUI;
class HeroSupportDetailUI;
class HeroUIController;
class ListAlliesUI;
class ListMainHeroTabCastleUI;

/// The castle line-up's templates in the menus' placeholder look: the line-up panel (the castle wall
/// seen from the front, the main hero in the middle, the front slots beside it, the back slots at the
/// edges, the team's combat power above), the hero cell of the castle screen's lists and the two
/// scrolling rows of cells, the main heroes and the owned allies.
class LineUpScreens {
 public:
  /// Template of a hero cell (a `HeroCellTabCastleUI` with its button).
  static constexpr const char* kHeroCellTemplate = "HeroCellTabCastle";
  /// Size of the line-up panel.
  static constexpr engine::Vector2 kPanelSize{1000, 560};
  /// A cell's size and the gap between cells.
  static constexpr engine::Vector2 kCellSize{200, 300};
  static constexpr float kCellSpacing = 16.0f;

  /// Registers the cell template (registering again replaces it).
  static void RegisterTemplates();

  /// The line-up panel "PanelLineUp" at `position` under `parent` (a UI element), shown: the places
  /// "SlotMain", "SlotLeft1", "SlotRight1", "SlotLeft2", "SlotRight2" and the label "txtTotalCP". A
  /// place's press picks it; an ally slot's also opens the scene's ally list on it.
  static CastleSlotUI* BuildLineUpPanel(engine::Transform* parent, engine::Vector2 position);
  /// A scrolling row of hero cells named `name` of `size` at `position` under `parent`, hidden: the
  /// view clips and takes the drags, its "Content" lays the cells out left to right and grows with
  /// them. Returns the view's object.
  static engine::GameObject* BuildCellRow(const std::string& name, engine::Transform* parent,
                                          engine::Vector2 position, engine::Vector2 size);
  /// A hero cell under `parent`, made from the cell template; its press calls `SelectHero()`.
  static HeroCellTabCastleUI* BuildHeroCell(engine::Transform* parent);
  /// The row of main heroes "ListMainHero" of `size` at `position` under `parent`, hidden; its picks
  /// are shown on `heroUI` (may be null).
  static ListMainHeroTabCastleUI* BuildMainHeroList(engine::Transform* parent, engine::Vector2 position,
                                                    engine::Vector2 size, HeroUIController* heroUI);
  /// The row of owned allies "ListAllies" of `size` at `position` under `parent`, hidden; its picks are
  /// shown on `alliesUI` (may be null).
  static ListAlliesUI* BuildAlliesList(engine::Transform* parent, engine::Vector2 position,
                                       engine::Vector2 size, HeroSupportDetailUI* alliesUI);
};

}  // namespace game::management
