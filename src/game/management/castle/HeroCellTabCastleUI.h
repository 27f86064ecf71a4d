#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/heroes/HeroData.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
}

namespace game::management {

/// One cell of the castle screen's hero and ally lists (and of the ally evolution screen): a hero's
/// portrait, name, level, evolution stars, a check mark while it stands in the line-up, a selection
/// mark, a new-ally badge and its combat power. Every part but the record is optional. Its tap shows
/// the hero on the castle screen and selects the cell in the main-hero list. Main thread only.
class HeroCellTabCastleUI : public engine::ComponentOf<HeroCellTabCastleUI> {
 public:
  /// The combat power label reads this and the number.
  static constexpr const char* kCpText = "CP {0}";

  /// Redraws the level and combat power when the hero's level changed since they were drawn.
  void Update() override;

  /// Fills the cell for main hero `_hero`.
  void SetMainHeroData(const std::shared_ptr<data::CharacterModel>& _hero);
  /// Fills the cell for ally `_hero` (with the new-ally badge when the ally is new).
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& _hero);
  /// The cell's tap: the selection mark, the badge cleared, the hero shown on the castle screen, the
  /// cell selected in the main-hero list (each screen only when the scene has it shown).
  void SelectHero();
  /// Shows or hides the selection mark.
  void SelectHero(bool select);
  /// The hero shown.
  std::shared_ptr<data::CharacterModel> GetCurrentHero() const { return curHero; }

  /// The hero shown.
  std::shared_ptr<data::CharacterModel> curHero;
  engine::ObjectRef<engine::ui::Text> lblName;
  /// The bare level.
  engine::ObjectRef<engine::ui::Text> lblLevel;
  engine::ObjectRef<engine::ui::Image> imgHero;
  /// Star i is shown while i is below the hero's evolution tier.
  std::vector<engine::ObjectRef<engine::GameObject>> heroStar;
  /// Shown while the hero stands in the line-up.
  engine::ObjectRef<engine::GameObject> checkMarkObj;
  /// The selection mark.
  engine::ObjectRef<engine::GameObject> selectHero;
  /// The new-ally badge.
  engine::ObjectRef<engine::GameObject> imgNews;
  /// "CP " and the combat power.
  engine::ObjectRef<engine::ui::Text> _txtCP;
  /// The hero's stat calculator, bound when the cell has a combat power label.
  heroes::HeroData _heroData;
  /// The level the labels were last drawn for; -1 until the first draw.
  int curHeroLevel = -1;

 private:
  /// What both fills share; `isMainHero` picks the portraits and the way the calculator binds.
  void Fill(const std::shared_ptr<data::CharacterModel>& hero, bool isMainHero);
};

}  // namespace game::management
