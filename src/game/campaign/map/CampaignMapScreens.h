#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::data {
class SpriteDataByString;
}

namespace game::campaign {

class MapController;

/// The campaign's screens of the home scene, laid out in code until there is art:
///
///   FightTab/Map                 MapController on a vertical ScrollRect in the tab's middle column
///     Content/StageMap1..10      one MapZoneUI per zone, zone 1 at the bottom; its children are its
///                                nodes Stage1..Stage10 (MapLevel, each with its path piece "Line"
///                                towards the next stage); Hand0..Hand4 sit on Stage1..Stage5 of zone 1
///   WorldMap                     the panel under the currency bar, over the tabs (hidden)
///     Title, ButtonBack
///     Zones/Content/Zone1..10    MapListUI on a horizontal ScrollRect and ScrollSnap; each card a
///                                MapSelectorCell whose backdrop "BG" holds Name, Map, ButtonSelect,
///                                Stage, Stars and Lock
///     MapZone                    the zone map popup (PopupController, MapZoneUI): Panel/Title,
///                                Panel/ButtonClose, Panel/Map/Stage1..10, Panel/ButtonStageList
///     StageList                  LevelController and LevelMapController: Title, ButtonBack, PrevZone,
///                                NextZone, ZoneStar, Progress/Fill, ChestSilver, ChestGold,
///                                ChestDiamond, Levels/Content (the cells), and the list's own stage
///                                popup when its template is registered
///
/// The stage list's cells come from the template "LevelCell": a header "ButtonSelect" (Level, Star0..2,
/// Stamina, DailyPlay), "Title" (Caption, RaidTicket), "Info" (Coins, Gems, Recipe1..2, Material1..3,
/// ButtonPlay, ButtonRaidX1, ButtonRaidX10) and "Lock".
class CampaignMapScreens {
 public:
  /// Template name of a stage list cell.
  static constexpr const char* kLevelCellTemplate = "LevelCell";
  /// Zones of the campaign; hands of the map tutorial.
  static constexpr int kZones = 10;
  static constexpr int kTutorialHands = 5;
  /// Reward cells of a stage list cell: a stage drops at most two recipes and three materials.
  static constexpr int kRecipeCells = 2;
  static constexpr int kMaterialCells = 3;

  /// Registers the cell template `kLevelCellTemplate`.
  static void Register();
  /// Builds the map scroller "Map" in the fight tab's middle column; its tab bar is set by the caller.
  static MapController* BuildFightMap(engine::Transform* fightTab);
  /// Builds the hidden world map panel "WorldMap" under the home canvas and returns it.
  static engine::GameObject* BuildWorldMap(engine::Transform* canvas);
  /// The zone pictures (and other pictures by name), kept for the run: the screens point at them.
  static const data::SpriteDataByString& Pictures();
};

}  // namespace game::campaign
