#include "game/management/heroes/HeroOutGameUI.h"

#include <exception>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/heroes/EquipAsset.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/services/MPHelper.h"
#include "game/services/SpriteSheets.h"

namespace game::management {

namespace {

/// Element `charID` − 1 of `list`, or null past it.
const std::string* AssetOf(const std::vector<std::string>& list, int charID) {
  const int index = charID - 1;
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(index)];
}

/// Makes `skinName` the skeleton's skin when its kind has one by that name; a kind without it keeps
/// its own look.
void SetSkinIfPresent(engine::Skeleton* skeleton, const std::string& skinName) {
  if (skeleton && skeleton->data().FindSkin(skinName)) skeleton->SetSkin(skinName);
}

/// Whether the built skeleton's kind has an animation called `name`: a kind without it stands still
/// rather than reporting the name it lacks every time it is shown.
bool HasAnimation(const engine::Skeleton* skeleton, const std::string& name) {
  return skeleton && skeleton->data().FindAnimation(name) != nullptr;
}

/// The ally's idle animation from the picture registry ("Idle" past its table).
std::string AllyIdle(int charID) {
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  const int index = charID - 1;
  if (!art || index < 0 || index >= static_cast<int>(art->idleAlliesAnim.size())) return "Idle";
  return art->idleAlliesAnim[static_cast<size_t>(index)];
}

}  // namespace

std::optional<float> HeroOutGameUI::MainHeroUIScale(int charID) {
  switch (charID) {
    case 1:
      return 240.0f;
    case 2:
      return 250.0f;
    case 3:
      return 200.0f;
    default:
      return std::nullopt;
  }
}

void HeroOutGameUI::Awake() { UpdateReferences(); }

void HeroOutGameUI::Start() { _isInited = true; }

void HeroOutGameUI::UpdateReferences() {
  if (!_skeletonAnimation) _skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
  if (!_skeletonGraphic) _skeletonGraphic = GetComponent<engine::SkeletonGraphic>();
  if (!_weaponManager) _weaponManager = GetComponent<heroes::HeroWeaponManager>();
}

void HeroOutGameUI::setHeroData(const std::shared_ptr<data::CharacterModel>& hero) {
  if (!hero) return;
  const bool changed = !curHero || curHero->charID != hero->charID;
  curHero = hero;
  _heroData.SetHeroModel(hero);

  _weaponItem = nullptr;
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  listHeroMainDataAsset = art ? art->listMainDataAssets : std::vector<std::string>{};
  listHeroDataAssets = art ? (hero->isSupport ? art->listHeroSupportDataAssets : art->listMainDataAssets)
                           : std::vector<std::string>{};
  for (const std::shared_ptr<data::ItemModel>& item : _heroData.listItems) {
    if (item && item->itemType == data::ItemType::Weapon) _weaponItem = item;
  }

  // Another copy of the same kind keeps the skeleton, its skin and the weapon drawn on it; a new
  // weapon of that kind comes through `UpdateAnimationWithItem`.
  if (!changed) return;
  UpdateReferences();
  if (_skeletonGraphic) {
    ShowOnPanel(*hero);
  } else if (_skeletonAnimation) {
    ShowInScene(*hero);
  }
}

void HeroOutGameUI::ShowOnPanel(const data::CharacterModel& hero) {
  engine::SkeletonGraphic& graphic = *_skeletonGraphic;
  graphic.ClearState();
  const std::string* asset =
      AssetOf(hero.isSupport ? listHeroDataAssets : listHeroMainDataAsset, hero.charID);
  if (!asset) return;
  // A skeleton that cannot be built or an animation it lacks leaves the preview as far as it got.
  try {
    graphic.skeletonDataName = *asset;
    graphic.initialSkinName.clear();
    graphic.startingAnimation.clear();
    graphic.Initialize();
    transform()->SetLocalScale(hero.isSupport ? engine::Vector2{kPanelAllyScale, kPanelAllyScale}
                                              : engine::Vector2{kPanelMainHeroScale, kPanelMainHeroScale});
    SetSkinIfPresent(graphic.skeleton(), hero.isSupport ? kAllySkin : kMainHeroSkin);
    if (graphic.skeleton()) graphic.skeleton()->SetSlotsToSetupPose();
    if (hero.isSupport && HasAnimation(graphic.skeleton(), AllyIdle(hero.charID))) {
      graphic.loop = true;
      graphic.SetAnimationName(AllyIdle(hero.charID));
    }
  } catch (const std::exception& error) {
    engine::Log::Error("HeroOutGameUI '" + name() + "': " + error.what());
  }
}

void HeroOutGameUI::ShowInScene(const data::CharacterModel& hero) {
  engine::SkeletonAnimation& body = *_skeletonAnimation;
  body.ClearState();
  const std::string* asset = AssetOf(listHeroDataAssets, hero.charID);
  if (!asset) return;
  engine::Transform* figure = body.transform();
  if (hero.isSupport) {
    const int index = hero.charID - 1;
    if (index >= 0 && index < static_cast<int>(alliesUIScale.size())) {
      const float s = alliesUIScale[static_cast<size_t>(index)];
      figure->SetLocalScale({s, s});
    }
  } else if (const std::optional<float> s = MainHeroUIScale(hero.charID)) {
    figure->SetLocalScale({*s, *s});
  }
  try {
    body.skeletonDataName = *asset;
    body.initialSkinName.clear();
    body.startingAnimation.clear();
    body.Initialize();
    SetSkinIfPresent(body.skeleton(), hero.isSupport ? kAllySkin : kMainHeroSkin);
    const std::string idle = hero.isSupport ? AllyIdle(hero.charID) : std::string(kMainHeroIdle);
    if (HasAnimation(body.skeleton(), idle)) {
      body.loop = true;
      body.SetAnimationName(idle);
    }
  } catch (const std::exception& error) {
    engine::Log::Error("HeroOutGameUI '" + name() + "': " + error.what());
    return;
  }
  if (_isInited) {
    UpdateWeapon();
  } else {
    // Before the widget has started its dresser may not have its skeleton yet.
    CancelInvoke("UpdateWeapon");
    Invoke("UpdateWeapon", kLateWeaponDelay, [this] {
      UpdateReferences();
      UpdateWeapon();
    });
  }
}

void HeroOutGameUI::UpdateWeapon() {
  if (!curHero) return;
  if (_weaponItem) {
    if (!_weaponManager || curHero->charID == kNoItemWeaponHero) return;
    // A weapon without a picture leaves the one on the skeleton.
    if (const engine::Sprite* picture = WeaponPicture(*_weaponItem)) {
      _weaponManager->Equip(heroes::EquipAsset(heroes::EquipType::Sword, picture));
    }
    return;
  }
  if (_weaponManager && curHero->charID != kOwnWeaponHero && curHero->charID != kNoItemWeaponHero) {
    _weaponManager->EquipDefault(curHero.get());
  }
}

void HeroOutGameUI::UpdateAnimationWithItem(const std::shared_ptr<data::ItemModel>& item,
                                            bool forceUpdateUI) {
  // No item differs from a stored weapon: the hero took it off.
  if (!item || !_weaponItem || _weaponItem->itemID != item->itemID) _weaponItem = item;
  if (forceUpdateUI) UpdateWeapon();
}

void HeroOutGameUI::UpdateToDefaultWeapon() {
  if (_weaponManager && curHero && curHero->charID != kNoItemWeaponHero)
    _weaponManager->EquipDefault(curHero.get());
}

const engine::Sprite* HeroOutGameUI::WeaponPicture(const data::ItemModel& item) {
  const std::string path = services::StringExtensions::RemoveRedundantResourceLink(item.spritePath);
  if (auto kept = _weaponPictures.find(path); kept != _weaponPictures.end()) return &kept->second;
  std::vector<engine::Sprite> sheet = services::SpriteSheets::LoadAll(path);
  if (!sheet.empty()) return &_weaponPictures.emplace(path, std::move(sheet.front())).first->second;
  if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance()) {
    if (const engine::Sprite* picture = art->GetItemSprite(&item)) return picture;
  }
  return nullptr;
}

}  // namespace game::management
