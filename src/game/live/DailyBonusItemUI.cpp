#include "game/live/DailyBonusItemUI.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/live/DailyGiftController.h"
#include "game/live/DayGiftClaim.h"
#include "game/live/Popup7DayBonusUI.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shop/ItemBonusPackUI.h"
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
  // The running manager only: a window shown before the player is loaded makes none.
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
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

// The counter after a thirty-day collection: the thirtieth day starts the window again; a counter the
// calendar took past 30 moves on by one.
int NextLoginDay(int loginDay) { return loginDay == DailyGiftController::kDays ? 1 : loginDay + 1; }

// Grants a thirty-day entry with its own popup. Raid tickets are paid out as a loot box pays them: the
// entry form has no grant of its own for them, and the day would give nothing.
void GrantDayGift(data::BonusItems& entry) {
  if (entry.bonusItemTypes == Kind::RaidTicket) {
    data::TreasureItemModel tickets;
    tickets.items = entry;
    tickets.items.itemID = shop::ItemBonusPackUI::kRaidTicketItemID;
    tickets.numb = entry.numbItems;
    data::GameItemManager::GetInstance()->ClaimTreasureItem(tickets);
    return;
  }
  data::GameItemManager::GetInstance()->ClaimBonusItem(entry, true);
}

// Grants the seven-day gift of `index` and shows it: the gain popup for coins and gems and the hero
// reward for the main hero, both closing `popup`; the items are granted and listed on `popup`'s claim
// panel, which stays open.
void ClaimBonus7Day(int index, Popup7DayBonusUI* popup) {
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::OpenBox, 1.0f);
  Popup7DayBonusUI::Gift gift = Popup7DayBonusUI::GiftOf(index);
  data::PlayerDataModel* player = Player();
  if (gift.coins > 0 || gift.gems > 0) {
    if (gift.coins > 0) player->IncreaseMoney(gift.coins, data::CurrencyDestination::Others);
    if (gift.gems > 0) player->IncreaseDiamond(gift.gems, data::CurrencyDestination::Others);
    if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
    data::PlayerManager::GetInstance()->SavePlayerData();
    shell::MainController::GetInstance()->ShowPopupAddMoney(gift.coins, gift.gems, 0, 0, "");
    if (popup) popup->ClosePopup();
  } else if (!gift.items.empty()) {
    if (popup) {
      popup->ShowListItemBonus(gift.items);
    } else {
      data::GameItemManager::GetInstance()->ClaimBonusItems(gift.items, false);
    }
  } else if (gift.mainHero > 0) {
    data::GameItemManager::GetInstance()->UnlockMainHero(gift.mainHero);
    std::shared_ptr<data::CharacterModel> hero =
        data::GameDataManager::GetInstance()->GetMainHeroWithId(gift.mainHero);
    shell::GamePopupController* host = shell::GamePopupController::GetInstance();
    if (hero && host) host->ShowPopupAlliesReward(hero);
    if (popup) popup->ClosePopup();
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
  // Before the content is loaded no record has a rarity.
  data::GameItemsType rarity =
      data::GameDataManager::instance ? shop::reward::RarityOfReward(entry) : data::GameItemsType::Common;
  if (entry.bonusItemTypes == Kind::Coins || entry.bonusItemTypes == Kind::Gem)
    rarity = data::GameItemsType::Rare;
  if (art) {
    shop::reward::SetPicture(imgBoder, shop::reward::ByRarity(art->GetListImgRareBoder(), rarity));
    shop::reward::SetPicture(_imgBG, shop::reward::ByRarity(art->GetListImgRareBg(), rarity));
  }
}

void DailyBonusItemUI::CollectDailyGift() {
  if (!todayGift || !_itemBonusItem) return;
  data::PlayerDataModel* player = Player();
  if (!player) return;
  data::BonusItems entry = *_itemBonusItem;
  const bool lootBox = entry.bonusItemTypes == Kind::LootBox;
  // A second tap, or a claim another window took first, pays nothing.
  todayGift = false;
  const bool paid = DayGiftClaim::Take(DayGift::Login, [&] {
    GrantDayGift(entry);
    player->loginDay = NextLoginDay(player->loginDay);
    data::PlayerManager::GetInstance()->SavePlayerData();
  });
  if (!paid) {
    SetShown(canCollectObj, false);
    return;
  }
  SetShown(hasCollectObj, true);
  SetShown(canCollectObj, false);
  try {
    if (!lootBox) {
      DailyGiftController* window = GetComponentInParent<DailyGiftController>(true);
      if (!window) window = engine::FindObjectOfType<DailyGiftController>();
      if (window) window->ShowBonusItem(entry, gameObject());
    }
    services::SoundManager::GetInstance()->PlaySound(services::SoundManager::OpenBox, 1.0f);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("DailyBonusItemUI: the daily gift's reward could not be shown: ") +
                       error.what());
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

void DailyBonusItemUI::SeBonusGift7Day(bool canClaim, int day, Popup7DayBonusUI* popup) {
  if (lblDay) lblDay->text = DayText(day + 1);
  popup7dayGift = popup;
  todayGift = canClaim;
  const data::PlayerDataModel* player = Player();
  const int taken = player ? player->gift7day : 0;
  if (day < taken) {
    SetShown(hasCollectObj, true);
    SetShown(canCollectObj, false);
  } else {
    SetShown(hasCollectObj, false);
    SetShown(canCollectObj, day == taken && todayGift);
  }
}

void DailyBonusItemUI::CollectGift7Day() {
  if (!todayGift) return;
  data::PlayerDataModel* player = Player();
  if (!player) return;
  todayGift = false;
  const bool paid = DayGiftClaim::Take(DayGift::SevenDay, [&] {
    const int index = player->gift7day;
    ClaimBonus7Day(index, popup7dayGift.Get());
    player->gift7day = index + 1;
    data::PlayerManager::GetInstance()->SavePlayerData();
  });
  if (!paid) {
    SetShown(canCollectObj, false);
    return;
  }
  SetShown(hasCollectObj, true);
  SetShown(canCollectObj, false);
}

}  // namespace game::live
