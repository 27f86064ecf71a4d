#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Text;
}

namespace game::data {
class CharacterModel;
}

namespace game::management {

/// A small hero icon with the hero's name and "Level {0}". It looks at the hero's level every tenth
/// frame, so the label follows a level-up made elsewhere within ten frames.
class SmallHeroUI : public engine::ComponentOf<SmallHeroUI> {
 public:
  /// Frames between two looks at the hero's level.
  static constexpr int kCheckFrames = 10;

  /// Shows `hero`'s name and level; nothing for no hero.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero);
  /// Counts frames and rewrites the level label when the hero's level changed.
  void Update() override;

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblLevel;
  std::shared_ptr<data::CharacterModel> curHero;
  /// The level last shown.
  int curLevel = 0;
  /// Frames since the last look.
  int temd = 0;

 private:
  void ShowLevel();
};

}  // namespace game::management
