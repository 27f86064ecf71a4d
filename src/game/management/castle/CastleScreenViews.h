#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
}

// What the castle screen's parts ask of each other: the screen shows the hero picked in its lists,
// the lists and the line-up panel fill themselves, and the castle tutorial hears when a hero is put
// in place. Each part's component implements its view; callers find the view among the scene's active
// components (`FindSceneView`) and skip the call when the scene has none.
namespace game::management {

/// The castle screen (`CastleController`): the hero panel that shows a main hero picked in a list.
class CastleHeroPickView {
 public:
  virtual ~CastleHeroPickView() = default;
  /// Shows a main hero on the screen's hero panel; an ally is ignored. `selectCell` is the cell tapped.
  virtual void SelectHero(const std::shared_ptr<data::CharacterModel>& hero,
                          engine::GameObject* selectCell) = 0;
};

/// The castle line-up panel (`CastleSlotUI`).
class CastleLineUpView {
 public:
  virtual ~CastleLineUpView() = default;
  /// Fills the five places from the castle row and the level's open slots.
  virtual void LoadHeroSlotOnCastle() = 0;
  /// Recounts the line-up's combat power (after a hero on it changed).
  virtual void ReloadCP() = 0;
};

/// The castle tutorial's guide on a place of the line-up (`TutorialEquipHero`).
class EquipHeroTutorialView {
 public:
  virtual ~EquipHeroTutorialView() = default;
  /// A hero was put into the place the guide points at.
  virtual void EquipHero() = 0;
};

}  // namespace game::management
