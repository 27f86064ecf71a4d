#include "game/live/DailyBonusItemUI.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/DailyGiftController.h"
#include "game/live/DayGiftClaim.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SoundManager.h"
#include "game/shop/RewardPictures.h"

namespace game::live {
namespace {

using Kind = data::BonusItems::BonusItemType;
using engine::PlayerPrefs;
using services::PlayerPreferDefined;

// The claim mark's pulse: down to this transparency and back, over this many seconds each way.
constexpr float kPulseAlpha = 0.5f;
constexpr float kPulseTime = 0.5f;

data::PlayerDataModel* Player() {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  return manager && manager->_playerdata ? manager->_playerdata.get() : nullptr;
}

std::string DayText(int day) {
  return services::Lang::getInstance()->getString("day") + " " + std::to_string(day);
}

void SetShown(engine::ObjectRef<engine::GameObject>& mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

// The claim mark fades to half and back for as long as it is shown; a mark shown again starts afresh
// from full.
void Pulse(engine::GameObject* mark) {
  if (auto* group = mark->GetComponent<engine::ui::CanvasGroup>()) {
    engine::Tween::Kill(group);
    group->alpha = 1.0f;
    engine::Tween::DOFade(group, kPulseAlpha, kPulseTime).SetLoops(-1, engine::LoopType::Yoyo);
  } else if (auto* graphic = mark->GetComponent<engine::ui::Graphic>()) {
    engine::Tween::Kill(graphic);
    graphic->color.a = 1.0f;
    engine::Tween::DOFade(graphic, kPulseAlpha, kPulseTime).SetLoops(-1, engine::LoopType::Yoyo);
  }
}

}  // namespace

void DailyBonusItemUI::SetDailyBonusItem(const data::BonusItems& entry, int day) {
  _items = entry;
  _itemBonusItem = entry;
  const data::PlayerDataModel* player = Player();
  const int today = player ? DailyGiftController::WindowDay(player->loginDay) : 0;
  todayGift = PlayerPrefs::GetInt(PlayerPreferDefined::DailyGiftLogin) == 1 && day == today;
  if (lblNumbItem) lblNumbItem->text = std::to_string(entry.numbItems);
  if (day < today) {
    SetShown(hasCollectObj, true);
    SetShown(canCollectObj, false);
  } else {
    SetShown(hasCollectObj, false);
    SetShown(canCollectObj, day == today && todayGift);
  }
  if (lblDay) lblDay->text = DayText(day);
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  shop::reward::SetPicture(imgItem, art ? art->GetBonusItemSprite(entry) : nullptr);
  // Coins and gems are drawn as rare; the kinds without a record of their own as common.
  data::GameItemsType rarity = shop::reward::RarityOfReward(entry);
  if (entry.bonusItemTypes == Kind::Coins || entry.bonusItemTypes == Kind::Gem)
    rarity = data::GameItemsType::Rare;
  if (art) {
    shop::reward::SetPicture(imgBoder, shop::reward::ByRarity(art->GetListImgRareBoder(), rarity));
    shop::reward::SetPicture(_imgBG, shop::reward::ByRarity(art->GetListImgRareBg(), rarity));
  }
}

void DailyBonusItemUI::CollectDailyGift() {
  if (!todayGift || !_itemBonusItem) return;
  try {
    data::PlayerDataModel* player = Player();
    if (!player) return;
    // A second tap, or a claim another window took first, pays nothing.
    if (!DayGiftClaim::Begin(DayGift::Login)) {
      todayGift = false;
      SetShown(canCollectObj, false);
      return;
    }
    todayGift = false;
    data::BonusItems entry = *_itemBonusItem;
    const bool lootBox = entry.bonusItemTypes == Kind::LootBox;
    // The grant and the moved counter are queued in this frame, so they are written together.
    data::GameItemManager::GetInstance()->ClaimBonusItem(entry, true);
    player->loginDay = player->loginDay == DailyGiftController::kDays ? 1 : player->loginDay + 1;
    data::PlayerManager::GetInstance()->SavePlayerData();
    DayGiftClaim::Settle(DayGift::Login);
    SetShown(hasCollectObj, true);
    SetShown(canCollectObj, false);
    PlayerPrefs::SetInt(PlayerPreferDefined::DailyGiftLogin, 0);
    PlayerPrefs::Save();
    if (!lootBox) {
      DailyGiftController* window = GetComponentInParent<DailyGiftController>(true);
      if (!window) window = engine::FindObjectOfType<DailyGiftController>();
      if (window) window->ShowBonusItem(entry, gameObject());
    }
    services::SoundManager::GetInstance()->PlaySound(services::SoundManager::OpenBox, 1.0f);
  } catch (const std::exception& error) {
    // The window stays as it is; a claim that did not reach the database is offered again at the
    // next start.
    engine::Log::Error(std::string("DailyBonusItemUI: the daily gift failed: ") + error.what());
  }
}

void DailyBonusItemUI::SetNewDailyGift(bool canClaim, bool hasClaim, int day) {
  SetShown(hasCollectObj, hasClaim);
  SetShown(canCollectObj, canClaim);
  if (canClaim && canCollectObj) Pulse(canCollectObj.Get());
  if (lblDay) lblDay->text = DayText(day);
}

void DailyBonusItemUI::SetItemPrize(const std::string& text) {
  if (lblNumbItem) lblNumbItem->text = text;
}

}  // namespace game::live
