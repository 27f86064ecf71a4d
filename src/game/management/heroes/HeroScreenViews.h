#pragma once

#include <memory>

namespace game::data {
class CharacterModel;
class ItemModel;
}  // namespace game::data

// What the hero panel asks of the widgets inside it that are built beside it: the animated preview of
// the hero with its weapon, and the row of skill icons. The widgets implement these views; the panel
// holds them as optional references and skips what it would ask of one it does not have.
namespace game::management {

/// The animated hero preview (`HeroOutGameUI`).
class HeroPreviewWidget {
 public:
  virtual ~HeroPreviewWidget() = default;
  /// Shows `hero`; the skeleton is rebuilt only when the hero's kind changes.
  virtual void setHeroData(const std::shared_ptr<data::CharacterModel>& hero) = 0;
  /// Takes `item` as the weapon shown when it differs from the stored one; `forceUpdateUI` puts its
  /// picture on the skeleton at once.
  virtual void UpdateAnimationWithItem(const std::shared_ptr<data::ItemModel>& item, bool forceUpdateUI) = 0;
  /// Puts the hero's default weapon picture back on the skeleton.
  virtual void UpdateToDefaultWeapon() = 0;
};

/// The row of skill icons (`ListSkillUIController`).
class SkillListWidget {
 public:
  virtual ~SkillListWidget() = default;
  /// Fills the icons with `hero`'s skills.
  virtual void SetListSkillData(const std::shared_ptr<data::CharacterModel>& hero) = 0;
};

}  // namespace game::management
