/*
 * Grants the copies of a bought ally and, after a delay, shows that ally and refreshes the ally
 * lists. BuyAllies does both halves; AddAllies is static and only grants, so it works with no
 * popup open, and ShowBoughtAllies does the showing half for allies granted elsewhere. The showing
 * half depends on one field, heroUnlock, which ReloadAllies reads when the delay ends.
 */
#include "game/shop/AlliesPackControl.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/PopupCraftReward.h"
#include "game/management/heroes/AlliesEvolutionControl.h"
#include "game/services/Lang.h"
#include "game/services/SingletonHolder.h"
#include "game/services/TextCase.h"

namespace game::shop {
namespace {

using Holder = services::ComponentHolder<AlliesPackControl>;

}  // namespace

void AlliesPackControl::Start() {
  Holder::Held() = this;
  if (management::PopupCraftReward* popup = popupAlliesClaim.Get()) popup->gameObject()->SetActive(false);
}

void AlliesPackControl::OnEnable() {
  if (langTitle)
    langTitle->text = services::UpperCase(services::Lang::getInstance()->getString("allies_pack"));
}

void AlliesPackControl::OnDestroy() {
  // Only the registered instance clears the holder, so destroying another one leaves the current
  // registration in place.
  if (Holder::Get() == this) Holder::Held() = nullptr;
}

AlliesPackControl* AlliesPackControl::GetInstance() { return Holder::Get(); }

std::vector<int32_t> AlliesPackControl::AddAllies(int32_t allyID, int numb) {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  // Both checks stand ahead of the loop, so an unknown id or an unloaded player is refused before
  // the first copy is granted.
  if (!hub->GetAlliesHeroWithID(allyID))
    throw std::invalid_argument("no ally has the id " + std::to_string(allyID));
  if (!hub->playerData) throw std::logic_error("allies were added before the player was loaded");
  std::vector<int32_t> indexes;
  for (int i = 0; i < numb; ++i) {
    const std::shared_ptr<data::CharacterModel> ally =
        data::GameItemManager::GetInstance()->GrantAlly(allyID);
    if (!ally) throw std::logic_error("ally " + std::to_string(allyID) + " could not be added");
    indexes.push_back(ally->index);
  }
  return indexes;
}

void AlliesPackControl::BuyAllies(int32_t heroUnlock, int numb) {
  this->heroUnlock = heroUnlock;
  AddAllies(heroUnlock, numb);
  ShowBoughtAllies(heroUnlock);
}

void AlliesPackControl::ShowBoughtAllies(int32_t heroUnlock) {
  this->heroUnlock = heroUnlock;
  // No id is captured here: a second call inside the delay changes heroUnlock, and a show still
  // pending then presents the newer ally.
  Invoke("ReloadAllies", kRewardDelay, [this] { ReloadAllies(); });
}

void AlliesPackControl::ReloadAllies() {
  const std::shared_ptr<data::CharacterModel> ally =
      data::GameDataManager::GetInstance()->GetAlliesHeroWithID(heroUnlock);
  if (management::PopupCraftReward* popup = popupAlliesClaim.Get(); popup && ally) {
    popup->transform()->SetAsLastSibling();
    popup->ShowAlliesHero(ally, true);
  }
  // These refreshes stand outside the popup's check, so an open list picks up the new rows even
  // when there is no popup to show.
  if (management::AlliesEvolutionControl* screen = management::AlliesEvolutionControl::GetInstance())
    screen->ReloadListAlliesFromBuyNew();
  if (data::ScreenRefresh::reloadListAllies) data::ScreenRefresh::reloadListAllies();
}

}  // namespace game::shop
