#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "game/heroes/HeroData.h"
#include "game/management/heroes/HeroScreenViews.h"
#include "game/shell/popups/PopupViews.h"

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace engine

namespace game::heroes {
class HeroWeaponManager;
}

namespace game::management {

/// The animated preview of a hero outside battle: the hero's skeleton (main hero or ally) in its
/// idle animation and, on a scene skeleton, the worn weapon's picture. It uses a skeleton drawn in
/// the UI (`_skeletonGraphic`) or one drawn in the scene (`_skeletonAnimation`), whichever its object
/// carries. The skeleton is rebuilt only when the hero's kind changes; another copy of the same kind
/// only rebinds the stats and the stored weapon.
class HeroOutGameUI : public engine::ComponentOf<HeroOutGameUI>,
                      public HeroPreviewWidget,
                      public shell::HeroPreviewView {
 public:
  /// Scale of an ally in a scene skeleton, by content id 1 to 9 (`GameConstant::alliesUIScale`).
  static constexpr std::array<float, 9> alliesUIScale = {140, 140, 140, 140, 130, 140, 140, 140, 120};
  /// Scale of a main hero in a scene skeleton by content id; ids without one keep the scene's scale.
  static std::optional<float> MainHeroUIScale(int charID);
  /// Scale of the widget's object when its UI skeleton shows an ally or a main hero.
  static constexpr float kPanelAllyScale = 1.0f;
  static constexpr float kPanelMainHeroScale = 3.0f;
  /// Skins and the main hero's idle animation (an ally's comes from the picture registry).
  static constexpr const char* kAllySkin = "default";
  static constexpr const char* kMainHeroSkin = "Skin";
  static constexpr const char* kMainHeroIdle = "Idle";
  /// Seconds a preview asked to show a hero before it started waits to put the weapon on.
  static constexpr float kLateWeaponDelay = 0.2f;
  /// Heroes that draw their own weapon in the skeleton: hero 3 unless it wears one, hero 4 always.
  static constexpr int kOwnWeaponHero = 3;
  static constexpr int kNoItemWeaponHero = 4;

  /// Takes the skeletons and the weapon dresser from its own object for each one the scene left unset.
  void Awake() override;
  /// From now on a weapon is put on at once.
  void Start() override;

  /// Shows `hero`: binds its stats and worn weapon, and builds its skeleton when its kind changed.
  void setHeroData(const std::shared_ptr<data::CharacterModel>& hero) override;
  /// Puts the stored weapon's picture on the skeleton, or the hero's default weapon without one.
  void UpdateWeapon();
  /// Takes `item` as the weapon when it differs from the stored one; `forceUpdateUI` puts it on now.
  void UpdateAnimationWithItem(const std::shared_ptr<data::ItemModel>& item, bool forceUpdateUI) override;
  /// Puts the hero's default weapon back (the stored weapon item is kept).
  void UpdateToDefaultWeapon() override;
  /// Fills each unset reference from the widget's own object.
  void UpdateReferences();

  /// The skeleton drawn in the UI, or none.
  engine::ObjectRef<engine::SkeletonGraphic> _skeletonGraphic;
  /// The skeleton drawn in the scene, or none.
  engine::ObjectRef<engine::SkeletonAnimation> _skeletonAnimation;
  /// Dresses the scene skeleton with a weapon picture; may be absent.
  engine::ObjectRef<heroes::HeroWeaponManager> _weaponManager;
  /// Skeleton kinds of the shown hero's sort (allies or main heroes), element content id − 1.
  std::vector<std::string> listHeroDataAssets;
  /// Main-hero skeleton kinds, element content id − 1.
  std::vector<std::string> listHeroMainDataAsset;
  /// The hero shown.
  std::shared_ptr<data::CharacterModel> curHero;
  /// The hero's stat calculator; its `listItems` are the worn items.
  heroes::HeroData _heroData;
  /// The weapon whose picture is shown, or none.
  std::shared_ptr<data::ItemModel> _weaponItem;
  /// Set once the widget has started.
  bool _isInited = false;

 private:
  /// Builds the UI skeleton for `hero`.
  void ShowOnPanel(const data::CharacterModel& hero);
  /// Builds the scene skeleton for `hero`.
  void ShowInScene(const data::CharacterModel& hero);
  /// The picture of `item` to dress the skeleton with: the packaged picture at its path, else the
  /// registry's picture of the item; kept here so the dresser can cache its clone by it.
  const engine::Sprite* WeaponPicture(const data::ItemModel& item);

  /// Packaged weapon pictures already loaded, by cleaned path.
  std::map<std::string, engine::Sprite> _weaponPictures;
};

}  // namespace game::management
