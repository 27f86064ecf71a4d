#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Skin.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "game/heroes/EquipAsset.h"

namespace engine {
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

namespace game::data {
class CharacterModel;
}

namespace game::heroes {

/// Dresses a hero's skeleton with a weapon picture: a clone of the skeleton's template attachment
/// remapped onto the picture goes into a working skin, and the default and working skins are merged
/// into one so the hero still draws in one batch. Every equip starts from the hero's own look, so
/// nothing accumulates. Sits on the hero's skeleton-animation object.
class HeroWeaponManager : public engine::ComponentOf<HeroWeaponManager> {
 public:
  /// Marks the slot setting that means "no second slot".
  static constexpr const char* kNoSlot = "<None>";

  /// Shows `asset`'s picture on `_slot` (and `_slot2` when set); a null picture leaves the hero in its
  /// own look without a weapon.
  void Equip(const EquipAsset& asset);
  /// Shows `hero`'s default weapon (from the game's picture registry, and stores it), or the stored
  /// `_defaultSprite` when no hero is given; first slot only. Before the registry exists it only sets up.
  void EquipDefault(const data::CharacterModel* hero);
  /// Puts `attachment` into the working skin under `slotIndex` and `attachmentName`, makes the working
  /// skin the skeleton's and refreshes the pose.
  void EquipWithAttachment(int slotIndex, const std::string& attachmentName,
                           const engine::Attachment& attachment);
  /// The clone of the template attachment for `asset`'s picture, cached per picture; null (and
  /// remembered, and logged) when the template attachment does not exist.
  const engine::Attachment* GenerateAttachmentFromEquipAsset(const EquipAsset& asset, int slotIndex,
                                                             const std::string& templateSkinName,
                                                             const std::string& templateAttachmentName);
  /// Every slot back to its setup attachment; the animations pose nothing here, so that is the pose.
  void RefreshSkeletonAttachments();
  /// Merges the default skin and the working skin into the one skin the skeleton draws.
  void OptimizeSkin();
  /// Takes the skeleton and builds an empty working skin with the hero's own look; runs when the
  /// component wakes and at the start of every equip.
  void Init();

  /// Sets itself up.
  void Awake() override;

  /// Skin with the hero's own look.
  std::string _defaultSkin = "default";
  /// Skin holding the template attachments.
  std::string _templateSkin;
  /// Slot that carries the weapon, and its template attachment.
  std::string _slot;
  std::string _templateAttachment;
  /// Optional second slot (a hero that shows the weapon twice); ignored when empty or "<None>".
  std::string _slot2;
  std::string _templateAttachment2;
  /// Whether the clone uses premultiplied alpha.
  bool ApplyPma = true;
  /// The default weapon picture; replaced by `EquipDefault` when a hero is given.
  std::optional<engine::Sprite> _defaultSprite;

  engine::ObjectRef<engine::SkeletonAnimation> _skeletonAnimation;
  /// Clones already made (null for a picture whose clone failed), by picture. Keyed by the picture,
  /// not by the short-lived asset record: a record's address can be reused by a record of another
  /// picture, which would then show the old one.
  std::map<const engine::Sprite*, std::shared_ptr<engine::Attachment>> CachedAttachments;
  /// The working skin receiving the weapon attachments.
  std::shared_ptr<engine::Skin> _equipsSkin;
  /// Gathers the default and working skins before a merge.
  std::shared_ptr<engine::Skin> _collectedSkin;
  /// The merged skin the skeleton draws after the last `OptimizeSkin`.
  std::shared_ptr<engine::Skin> _repackedSkin;
  bool _isInited = false;
};

}  // namespace game::heroes
