#include "game/heroes/HeroWeaponManager.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CharacterModel.h"

namespace game::heroes {

namespace {

/// Name of the working skin that receives the weapon attachments.
constexpr const char* kEquipsSkinName = "Skin";
/// Name of the skin that gathers the default and working skins before a merge.
constexpr const char* kCollectedSkinName = "Collected skin";
/// Name of the merged skin the skeleton draws.
constexpr const char* kRepackedSkinName = "Repacked skin";

/// True when the second-slot setting names a slot.
bool IsSlotSet(const std::string& slot) { return !slot.empty() && slot != HeroWeaponManager::kNoSlot; }

}  // namespace

void HeroWeaponManager::Awake() { Init(); }

void HeroWeaponManager::Init() {
  _isInited = false;
  _skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
  engine::SkeletonAnimation* animation = _skeletonAnimation.Get();
  if (animation == nullptr || animation->skeleton() == nullptr) return;
  engine::Skeleton* skeleton = animation->skeleton();

  _equipsSkin = std::make_shared<engine::Skin>(kEquipsSkinName);
  if (const auto ownLook = skeleton->data().FindSkin(_defaultSkin)) _equipsSkin->AddSkin(*ownLook);
  skeleton->SetSkin(_equipsSkin);
  RefreshSkeletonAttachments();
  _isInited = true;
}

void HeroWeaponManager::Equip(const EquipAsset& asset) {
  Init();
  if (!_isInited || asset.picture == nullptr) return;
  engine::Skeleton* skeleton = _skeletonAnimation->skeleton();

  const int slotIndex = skeleton->FindSlotIndex(_slot);
  const engine::Attachment* clone =
      GenerateAttachmentFromEquipAsset(asset, slotIndex, _templateSkin, _templateAttachment);
  if (clone == nullptr) return;
  _equipsSkin->SetAttachment(slotIndex, _templateAttachment, *clone);

  if (IsSlotSet(_slot2)) {
    const int slot2Index = skeleton->FindSlotIndex(_slot2);
    const engine::Attachment* clone2 =
        GenerateAttachmentFromEquipAsset(asset, slot2Index, _templateSkin, _templateAttachment2);
    if (clone2 == nullptr) return;
    _equipsSkin->SetAttachment(slot2Index, _templateAttachment2, *clone2);
  }

  skeleton->SetSkin(_equipsSkin);
  RefreshSkeletonAttachments();
  OptimizeSkin();
}

void HeroWeaponManager::EquipDefault(const data::CharacterModel* hero) {
  Init();
  if (!_isInited) return;

  // The registry's picture is the cache key for a given hero: it lives for the run, while the stored
  // copy below takes other pictures over time at one address.
  const engine::Sprite* picture = nullptr;
  if (hero != nullptr) {
    const data::GamePrefabsManager* registry = data::GamePrefabsManager::GetInstance();
    if (registry == nullptr) return;
    picture = registry->GetWeaponDefault(hero);
    if (_defaultSprite) CachedAttachments.erase(&*_defaultSprite);
    if (picture != nullptr) {
      _defaultSprite = *picture;
    } else {
      _defaultSprite.reset();
    }
  } else if (_defaultSprite) {
    picture = &*_defaultSprite;
  }
  if (picture == nullptr) return;

  const EquipAsset asset(EquipType::Bow, picture);
  const int slotIndex = _skeletonAnimation->skeleton()->FindSlotIndex(_slot);
  const engine::Attachment* clone =
      GenerateAttachmentFromEquipAsset(asset, slotIndex, _templateSkin, _templateAttachment);
  if (clone == nullptr) return;
  EquipWithAttachment(slotIndex, _templateAttachment, *clone);
  OptimizeSkin();
}

void HeroWeaponManager::EquipWithAttachment(int slotIndex, const std::string& attachmentName,
                                            const engine::Attachment& attachment) {
  if (!_isInited || !_equipsSkin || !_skeletonAnimation) return;
  _equipsSkin->SetAttachment(slotIndex, attachmentName, attachment);
  _skeletonAnimation->skeleton()->SetSkin(_equipsSkin);
  RefreshSkeletonAttachments();
}

const engine::Attachment* HeroWeaponManager::GenerateAttachmentFromEquipAsset(
    const EquipAsset& asset, int slotIndex, const std::string& templateSkinName,
    const std::string& templateAttachmentName) {
  if (asset.picture == nullptr || !_skeletonAnimation || _skeletonAnimation->skeleton() == nullptr) {
    return nullptr;
  }
  if (const auto cached = CachedAttachments.find(asset.picture); cached != CachedAttachments.end()) {
    return cached->second.get();
  }

  const engine::SkeletonData& data = _skeletonAnimation->skeleton()->data();
  std::shared_ptr<engine::Attachment> clone;
  const auto templateSkin = data.FindSkin(templateSkinName);
  if (const engine::Attachment* original =
          templateSkin ? templateSkin->GetAttachment(slotIndex, templateAttachmentName) : nullptr) {
    // The template keeps its name and place; only the picture is the weapon's.
    clone = std::make_shared<engine::Attachment>(*original);
    clone->sprite = *asset.picture;
  } else {
    engine::Log::Error("gameobject: " + gameObject()->name + ", asset: " + data.name() +
                       ", slot: " + std::to_string(slotIndex) + ", attachment: " + templateAttachmentName);
  }
  // A failure is remembered too, so a picture that cannot be worn is not tried again.
  CachedAttachments[asset.picture] = clone;
  return clone.get();
}

void HeroWeaponManager::RefreshSkeletonAttachments() {
  // The animations here only raise events and keep time, so the setup pose is the whole pose.
  if (_skeletonAnimation && _skeletonAnimation->skeleton())
    _skeletonAnimation->skeleton()->SetSlotsToSetupPose();
}

void HeroWeaponManager::OptimizeSkin() {
  if (!_isInited || !_equipsSkin || !_skeletonAnimation) return;
  engine::Skeleton* skeleton = _skeletonAnimation->skeleton();
  if (!_collectedSkin) _collectedSkin = std::make_shared<engine::Skin>(kCollectedSkinName);
  _collectedSkin->Clear();
  _collectedSkin->AddSkin(*skeleton->data().DefaultSkin());
  _collectedSkin->AddSkin(*_equipsSkin);

  _repackedSkin = std::make_shared<engine::Skin>(kRepackedSkinName);
  _repackedSkin->AddSkin(*_collectedSkin);
  _collectedSkin->Clear();
  skeleton->SetSkin(_repackedSkin);
  RefreshSkeletonAttachments();
}

}  // namespace game::heroes
