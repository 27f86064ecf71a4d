#include "game/heroes/HeroWeaponManager.h"

#include <stdexcept>

namespace game::heroes {

void HeroWeaponManager::Equip(const EquipAsset& asset) {}
void HeroWeaponManager::EquipDefault(const data::CharacterModel* hero) {}
void HeroWeaponManager::EquipWithAttachment(int slotIndex, const std::string& attachmentName,
                                            const engine::Attachment& attachment) {}
void HeroWeaponManager::RefreshSkeletonAttachments() {}
void HeroWeaponManager::OptimizeSkin() {}
void HeroWeaponManager::Init() {}
void HeroWeaponManager::Awake() {}

}  // namespace game::heroes
