#include "game/shell/devtools/HeroWeaponTesting.h"

#include "engine/core/GameObject.h"
#include "game/heroes/HeroWeaponManager.h"

namespace game::shell {

void HeroWeaponTesting::Awake() {
  if (!_weaponManager) _weaponManager = GetComponent<heroes::HeroWeaponManager>();
}

void HeroWeaponTesting::Start() {
  if (_asset && _weaponManager) _weaponManager->Equip(*_asset);
  // Only this hook goes: the preview it dressed stays as it is.
  engine::Destroy(this);
}

}  // namespace game::shell
