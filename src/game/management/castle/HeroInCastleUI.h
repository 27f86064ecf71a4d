#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/heroes/HeroData.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
struct CastleDBModel;
}  // namespace game::data

namespace game::management {

/// One place of the castle line-up: the main hero's (`slotID` 0) or one of the four ally slots (1 left
/// front, 2 right front, 3 left back, 4 right back). It shows the hero standing there, or a plus mark
/// when the slot is open and empty, or a lock when the castle's level does not open it yet; it puts a
/// hero into the place and takes one out, keeping the castle's line-up map in step. Every display part
/// is optional. Main thread only.
class HeroInCastleUI : public engine::ComponentOf<HeroInCastleUI> {
 public:
  /// The main hero's place.
  static constexpr int kMainSlot = 0;
  /// The level label's prefix.
  static constexpr const char* kLevelPrefix = "lv ";
  /// The hero shown on `_hero3UI` when the place has one.
  static constexpr int kHeroWithOwnPreview = 3;

  /// While a hero is shown, rewrites the level label, so level-ups elsewhere show at once.
  void Update() override;

  /// Shows `heroModel` (or the empty place when null), locked or open, on the castle row `castleRow`.
  /// The hero goes into the castle's line-up map under this place's number; an empty place leaves it.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& heroModel, bool isLock,
                   const std::shared_ptr<data::CastleDBModel>& castleRow);
  /// Puts `_heroSelect` into this place: the hero shown so far leaves it. In an ally slot the ally list
  /// reloads and the castle row is written; in the main place the player row's main hero changes. A
  /// main hero the player does not own is refused (nothing changes), as is the hero already here.
  void SelectHero(const std::shared_ptr<data::CharacterModel>& _heroSelect);
  /// Takes `_heroSelect` out of this place when it stands here (its slot column becomes 0).
  void UnEquipHero(const std::shared_ptr<data::CharacterModel>& _heroSelect);
  /// This place's combat power: 0 without a hero standing here, else the hero's combat power.
  int64_t GetHeroCp();
  /// The hero shown, or null.
  std::shared_ptr<data::CharacterModel> GetCurentHero() const { return curHero; }
  /// True while the castle's level keeps this place shut.
  bool IsLock() const { return _isLock; }

  /// 0 for the main hero, 1 to 4 for the ally slots.
  int slotID = kMainSlot;
  /// The hero shown, or null.
  std::shared_ptr<data::CharacterModel> curHero;
  /// The castle row the place writes through the line-up panel.
  std::shared_ptr<data::CastleDBModel> curCastleDBModel;
  /// The stat calculator of the hero shown.
  heroes::HeroData _heroData;

  engine::ObjectRef<engine::ui::Text> lblHeroName;
  /// "lv " and the level.
  engine::ObjectRef<engine::ui::Text> lvlLevel;
  /// Star i is shown while i is below the hero's evolution tier.
  std::vector<engine::ObjectRef<engine::GameObject>> heroStar;
  /// The name and level group, shown for a hero in an open place.
  engine::ObjectRef<engine::GameObject> heroInfoObj;
  /// The empty-and-open mark.
  engine::ObjectRef<engine::GameObject> iconPlus;
  engine::ObjectRef<engine::GameObject> lockObj;
  engine::ObjectRef<engine::GameObject> imgCheckMark;
  /// The previews: components implementing `HeroPreviewWidget`; `_hero3UI` serves hero 3 only.
  engine::ObjectRef<engine::Component> _heroUI;
  engine::ObjectRef<engine::Component> _hero3UI;
  /// The castle tutorial's guide on this place: a component implementing `EquipHeroTutorialView`.
  engine::ObjectRef<engine::Component> _tutorialEquip;
  /// The place's own control; pressable exactly when the place is open.
  engine::ObjectRef<engine::ui::Button> button;

 private:
  /// Shows `hero` on the preview it belongs to.
  void ShowPreview(const std::shared_ptr<data::CharacterModel>& hero);
  /// Reloads the scene's ally list and writes this slot's column through the line-up panel.
  void SaveAllySlot(const std::shared_ptr<data::CharacterModel>& newAlly);

  bool _isLock = true;
};

}  // namespace game::management
