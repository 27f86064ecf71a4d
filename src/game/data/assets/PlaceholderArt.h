#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/data/records/ContentEnums.h"

namespace game::data {

class GamePrefabsManager;
class SpriteData;
class SpriteDataByString;

/// The pictures the game draws while it has no art: coloured shapes with a short label, coloured by
/// kind (items, heroes, currencies) and by rarity (cell backdrops and frames), covering every id the
/// content tables use. Real art replaces these by filling the same registries.
class PlaceholderArt {
 public:
  /// Name of the object template of the app-wide picture registry.
  static constexpr const char* kGamePrefabsTemplate = "GamePrefabsManager";

  /// Fills every picture list, skeleton kind and effect template name of the registry.
  static void Fill(GamePrefabsManager& registry);
  /// Registers the template `kGamePrefabsTemplate`: an object with a filled `GamePrefabsManager`,
  /// and the picture sheets (`RegisterSheets`).
  static void RegisterTemplates();
  /// Registers the picture sheets that content pictures name as "Sheet+picture" (skills, boss
  /// skills, passives, castle skills) in `services::SpriteSheets`, one named picture per entry.
  static void RegisterSheets();
  /// Class-and-rarity hero frames: one per hero class (Knight, Archer, Magic) and rarity.
  static SpriteData HeroFrames();
  /// Flags keyed by language name, zone maps keyed by zone name, class pictures keyed by class name.
  static SpriteDataByString NamedPictures();

  /// Fill colour of a rarity's cell backdrop.
  static engine::Color RarityFill(GameItemsType rarity);
  /// Colour of a rarity's cell frame.
  static engine::Color RarityFrame(GameItemsType rarity);
  /// A sprite that shows the drawn picture `name`, and the labelled `shape` while there is none.
  static engine::Sprite Picture(std::string name, engine::SpriteShape shape, engine::Color color,
                                std::string label = {});
  /// The picture of an item of a kind and id.
  static engine::Sprite ItemPicture(ItemType kind, int itemID);

  /// Pictures made per item kind: each kind's ids lie in a block of this many.
  static constexpr int kItemsPerKind = 200;
  static constexpr int kMainHeroes = 10;
  static constexpr int kAllies = 20;
  static constexpr int kLootBoxKinds = 5;
};

}  // namespace game::data
