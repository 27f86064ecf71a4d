/*
 * Pays out rewards from quests, shops, loot boxes and bonus lists, and takes sold items back out
 * of the player's stock. The claim methods choose a grant helper by the reward's kind; the helpers
 * for items, allies, main heroes and recipes look the id up in the content first and give nothing
 * for an unknown one. A helper then changes the rows in the player model and has them saved
 * through the player manager. Screens learn of it through notification flags, refresh hooks and
 * the popup presenter. The player model must be built before a helper touches it, and `SaveBatch`
 * groups saves that belong together.
 */
#include "game/data/GameItemManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/RewardPresenter.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/QuestModel.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/management/CraftManager.h"
#include "game/management/GameNotifiManager.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"
#include "game/shop/LootBoxManager.h"

namespace game::data {
namespace {

using Kind = BonusItems::BonusItemType;
using management::GameNotifiManager;
using Holder = services::SingletonHolder<GameItemManager>;

// A loot-box result with this item id is raid tickets, whatever its kind says.
constexpr int32_t kRaidTicketItemId = -1;
constexpr float kCollectRewardVolume = 1.0f;

// These four kinds share one id lookup and one grant path, so the claim methods test for them
// before their switch, which has no case for them.
bool IsItemKind(Kind kind) {
  return kind == Kind::ItemWeapon || kind == Kind::ItemArmor || kind == Kind::ItemArtifact ||
         kind == Kind::Material;
}

// A linear search that keeps the order of arrival. A stack topped up twice before the player has
// looked at it is listed once.
template <class Value>
void AddOnce(std::vector<Value>& list, Value value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

GameNotifiManager& Flags() { return *GameNotifiManager::GetInstance(); }

// The hooks may be unset, and calling an empty `std::function` throws, hence the test.
void Refresh(const std::function<void()>& screen) {
  if (screen) screen();
}

// The popups of a grant, when the shell has set its presenter.
template <class Show>
void Present(Show&& show) {
  // `show` runs before `Present` returns, so callers can capture their locals by reference.
  if (RewardPresenter* presenter = RewardPresenter::Get()) show(*presenter);
}

}  // namespace

// The connection is taken from the player manager once, when the manager is made; later calls
// return the same manager.
GameItemManager* GameItemManager::GetInstance() {
  return Holder::GetOrMake([] {
    auto manager = std::make_unique<GameItemManager>();
    manager->ds = PlayerManager::GetInstance()->ds;
    return manager;
  });
}

// After this the next `GetInstance` makes a new manager with the connection the player manager has
// by then.
void GameItemManager::ResetInstance() { Holder::Reset(); }

PlayerModel& GameItemManager::Model() {
  GameDataManager* hub = GameDataManager::GetInstance();
  // While the start-up's routine is pausing, the hub exists but may not have its player model yet;
  // a reward arriving then throws here instead of dereferencing null.
  if (!hub->playerData)
    throw std::logic_error("GameItemManager: a reward came before the player model was built");
  return *hub->playerData;
}

// The count comes from the item itself, which is not const because the ally case may write it
// back. `show` governs the item, ally and recipe popups; a loot box goes to the presenter either
// way, and coins and gems show no popup here.
void GameItemManager::ClaimBonusItem(BonusItems& item, bool show) {
  const Kind kind = item.bonusItemTypes;
  if (IsItemKind(kind)) {
    // Null means the id is in no item table, and then nothing is announced. The last argument
    // keeps a topped-up material stack out of the new-item list.
    std::shared_ptr<ItemModel> content = GrantItem(item.itemID, item.numbItems, item.levelBonus, false);
    if (!content) return;
    if (show) Present([&](RewardPresenter& popups) { popups.ShowPopupCraftReward(content); });
    // The player's stock has just changed, so what can be crafted is checked again before the
    // screen hook runs.
    management::CraftManager::GetInstance()->CheckCanCraftItem();
    Refresh(ScreenRefresh::checkNotifiCraftItem);
    return;
  }
  switch (kind) {
    case Kind::AllyHero: {
      // A pack that names no count still gives one ally, and says so from then on.
      if (item.numbItems == 0) item.numbItems = 1;
      // Allies do not stack: a count of 3 makes three rows, each with its own index. The list
      // refresh and the popup come once, after the loop.
      for (int32_t i = 0; i < item.numbItems; ++i) {
        GrantAlly(item.itemID);
        Flags().changeAllies = true;
      }
      Refresh(ScreenRefresh::reloadListAllies);
      if (show) {
        // The popup shows the content record, not the copies just granted; an unknown id finds
        // none and shows nothing.
        std::shared_ptr<CharacterModel> ally =
            GameDataManager::GetInstance()->GetAlliesHeroWithID(item.itemID);
        if (ally) Present([&](RewardPresenter& popups) { popups.ShowPopupAlliesReward(ally); });
      }
      break;
    }
    case Kind::MainHero:
      UnlockMainHero(item.itemID);
      break;
    case Kind::LootBox:
      if (auto box = shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(item.itemID))
        Present([&](RewardPresenter& popups) { popups.OpenLootBox(box, item.numbItems); });
      break;
    case Kind::Recipe:
      // The grant stands before `show` in the condition, so the recipe is given even when no popup
      // is wanted.
      if (GrantRecipe(item.itemID, item.numbItems) && show)
        Present([&](RewardPresenter& popups) { popups.ShowPopupItemDetail(item); });
      break;
    case Kind::Coins:
      GrantCurrency(false, item.numbItems);
      break;
    case Kind::Gem:
      GrantCurrency(true, item.numbItems);
      break;
    default:
      // Raid tickets, packs and black-market entries are paid out by the screens that sell them.
      break;
  }
}

void GameItemManager::ClaimBonusItem(BonusItems& item, int32_t amount) {
  // Without this overload, a non-const item with an int count would be ambiguous between the
  // `bool` overload and the const one. `std::as_const` picks the const one; without it the method
  // would call itself.
  ClaimBonusItem(std::as_const(item), amount);
}

// Here `amount` is the count and the item's own `numbItems` is not read. An ally reward is one
// ally per call. Unlike the `bool` overload, coins and gems show a popup.
void GameItemManager::ClaimBonusItem(const BonusItems& item, int32_t amount) {
  const Kind kind = item.bonusItemTypes;
  if (IsItemKind(kind)) {
    GrantItem(item.itemID, amount, item.levelBonus, false);
    return;
  }
  switch (kind) {
    case Kind::AllyHero:
      GrantAlly(item.itemID);
      Refresh(ScreenRefresh::reloadListAllies);
      break;
    case Kind::MainHero:
      UnlockMainHero(item.itemID);
      break;
    case Kind::LootBox:
      if (auto box = shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(item.itemID))
        Present([&](RewardPresenter& popups) { popups.OpenLootBox(box, amount); });
      break;
    case Kind::Recipe:
      GrantRecipe(item.itemID, amount);
      break;
    case Kind::Coins:
      GrantCurrency(false, amount);
      // Coins are the first argument and gems the second; the gem case below passes them the other
      // way round.
      Present([&](RewardPresenter& popups) { popups.ShowPopupAddMoney(amount, 0); });
      break;
    case Kind::Gem:
      GrantCurrency(true, amount);
      Present([&](RewardPresenter& popups) { popups.ShowPopupAddMoney(0, amount); });
      break;
    default:
      break;
  }
}

void GameItemManager::ClaimBonusItems(std::vector<BonusItems>& items, bool show) {
  // Lives until the loop is done, so the saves of the whole list go as one batch and one that
  // fails takes the others back. A batch per item could leave half a pack saved.
  PlayerManager::SaveBatch batch;
  for (BonusItems& item : items) ClaimBonusItem(item, show);
}

// The count is the draw's `numb`, not the entry's `numbItems`. The raid-ticket id is tested first
// because the kind of such an entry says nothing reliable. No popup is raised here.
void GameItemManager::ClaimTreasureItem(const TreasureItemModel& item) {
  const BonusItems& entry = item.items;
  if (entry.itemID == kRaidTicketItemId) {
    GrantRaidTicket(item.numb);
    return;
  }
  const Kind kind = entry.bonusItemTypes;
  if (IsItemKind(kind)) {
    // Box items come at level 1, and a topped-up material stack is marked as new. The flag is
    // raised only when the id was found.
    if (GrantItem(entry.itemID, item.numb, 1, true)) Flags().changeItem = true;
    return;
  }
  switch (kind) {
    case Kind::AllyHero:
      GrantAlly(entry.itemID);
      Flags().changeAllies = true;
      // `UnlockMainHero` asks for this check itself, while `GrantAlly` does not, so it is made
      // here.
      RecheckGatherQuests();
      break;
    case Kind::MainHero:
      UnlockMainHero(entry.itemID);
      break;
    case Kind::Recipe:
      if (!GrantRecipe(entry.itemID, item.numb))
        engine::Log::Error("===> null: " + std::to_string(entry.itemID));
      break;
    case Kind::Coins:
      // Coins and gems drawn from a box are paid here like every other result, so what the box's
      // popup lists is what the player gets.
      GrantCurrency(false, item.numb);
      break;
    case Kind::Gem:
      GrantCurrency(true, item.numb);
      break;
    default:
      // A box never holds another box.
      break;
  }
}

// Given at level 1 and marked as new even when it tops up an existing stack; an unknown id gives
// nothing.
void GameItemManager::ClaimItem(const BonusMaterial& material) {
  GrantItem(material.materialId, material.numbMaterial, 1, true);
}

void GameItemManager::ClaimBlackMarketItem(BlackMarketItemModel& offer) {
  // Tested first because `ClaimBonusItem` has no case that pays raid tickets.
  if (offer.items.itemID == kRaidTicketItemId) {
    GrantRaidTicket(offer.items.numbItems);
    return;
  }
  ClaimBonusItem(offer.items, true);
}

void GameItemManager::ClaimQuestReward(bool isDaily, const QuestTypeModel& quest, int32_t parentQuestId,
                                       const std::function<void()>& callback) {
  // A step already claimed ends the call early, with neither the callback nor the sound.
  PlayerManager* manager = PlayerManager::GetInstance();
  // A step is paid once: one the player's record holds as claimed already grants nothing.
  if (manager->CheckQuestClaimState(isDaily, parentQuestId, quest.Id)) {
    engine::Log::Error("GameItemManager::ClaimQuestReward: step " + std::to_string(quest.Id) + " of " +
                       (isDaily ? "daily" : "story") + " quest " + std::to_string(parentQuestId) +
                       " is claimed already");
    return;
  }
  {
    // The rewards and the claim land together: a claim saved without its rewards, or rewards saved
    // without the claim that stops them being claimed again, would both be wrong.
    PlayerManager::SaveBatch batch;
    // The count comes from the quest's reward entry, not from the item inside it.
    for (const QuestBonusItem& reward : quest.RewardItems) ClaimBonusItem(reward.items, reward.numb);
    if (isDaily) {
      manager->AddDailyQuestClaimList(parentQuestId, quest.Id);
    } else {
      manager->AddQuestClaimList(parentQuestId, quest.Id);
    }
  }
  // Called after the batch has closed, so a screen it redraws finds the step recorded as claimed.
  if (callback) callback();
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::CollectReward,
                                                   kCollectRewardVolume);
}

// Safe to repeat: a hero already owned, or an id without content, changes nothing.
void GameItemManager::UnlockMainHero(int32_t heroID) {
  PlayerManager* manager = PlayerManager::GetInstance();
  if (manager->GetMainHeroWithID(heroID)) return;
  std::shared_ptr<CharacterModel> content = GameDataManager::GetInstance()->GetMainHeroWithId(heroID);
  if (!content) return;

  auto row = std::make_shared<MainHeroesDBModel>();
  row->charID = heroID;
  row->level = 1;
  row->evolutionLevel = 1;
  row->skill1Level = 1;
  row->skill2Level = 1;
  row->skill3Level = 1;
  row->SetListSkill(*content);

  // The player gets a copy because the content record is shared; levelling that record would
  // change the content itself.
  auto hero = std::make_shared<CharacterModel>();
  hero->CopyDataFromOtherChar(*content);
  row->GetListSkill(*hero);

  PlayerModel& model = Model();
  // The model's map and the manager's list hold the same row object, so a change made through one
  // is seen through the other.
  model.listMainHeroesDB[row->charID] = row;
  manager->listMainHeroes.push_back(row);
  model.listMainCharacter.AddNewCharacterModel(hero);
  manager->SaveMainHeroes(row);
  Flags().changeHero = true;
  RecheckGatherQuests();
}

// Finds the row by `counterID`, the key of the owned row, not by the content id. It only takes the
// items away; no money is paid here.
void GameItemManager::SellItem(ItemModel& item, int32_t amount) {
  PlayerModel& model = Model();
  auto found = model.listAllItemsDB.find(item.counterID);
  if (found == model.listAllItemsDB.end() || !found->second) return;
  ItemsDBModel& row = *found->second;
  if (row.numb == 0) {
    // The row is already empty, so the caller's item is brought into line with it and nothing is
    // saved.
    item.numb = 0;
    return;
  }
  // A sale never takes more than the row holds, and a negative amount adds nothing.
  const int32_t taken = std::clamp(amount, 0, std::max(row.numb, 0));
  // With 5 held, selling 8 takes 5 and selling -2 takes 0. The `max` above keeps the upper bound
  // from falling below 0, since `std::clamp` is undefined when its bounds cross. A row sold out
  // stays in the map with 0.
  row.numb -= taken;
  item.numb -= taken;
  PlayerManager::GetInstance()->SaveItems(found->second);
  Flags().changeItem = true;
  Refresh(ScreenRefresh::reloadItemList);
}

// Returns the content record, not the owned copy, or null for an unknown id. `markStackNew` is
// read only where an owned material stack grows.
std::shared_ptr<ItemModel> GameItemManager::GrantItem(int32_t itemID, int32_t amount, int32_t level,
                                                      bool markStackNew) {
  std::shared_ptr<ItemModel> content = GameDataManager::GetInstance()->GetItemWithId(itemID);
  if (!content) return nullptr;
  PlayerModel& model = Model();
  // Levels below 1 count as 1: 0 becomes 1, while 4 stays 4.
  const int32_t itemLevel = level > 1 ? level : 1;
  std::shared_ptr<ItemsDBModel> owned = model.GetItemModelWithID(itemID);
  if (!owned) {
    model.AddNewItems(*content, amount, itemLevel);
  } else if (content->itemType == ItemType::Material) {
    // Materials stack in their one row.
    owned->numb += amount;
    PlayerManager::GetInstance()->SaveItems(owned);
    // The row holds the true count; the item model the screens show, when there is one, is set
    // from it.
    if (owned->_itemModel) owned->_itemModel->numb = owned->numb;
    if (markStackNew) AddOnce(GameDataManager::GetInstance()->listNewItemID, owned->counterID);
  } else if (itemLevel > 1) {
    // Equipment is never merged: one more copy, whatever the amount.
    model.AddNewItemsWithLevel(*content, itemLevel);
  } else {
    model.AddNewItems(*content);
  }
  return content;
}

std::shared_ptr<CharacterModel> GameItemManager::GrantAlly(int32_t allyID) {
  // A row for an id no ally has would be an owned ally nobody can see, yet counted by the shop.
  if (!GameDataManager::GetInstance()->GetAlliesHeroWithID(allyID)) {
    engine::Log::Error("GameItemManager: no ally has the id " + std::to_string(allyID) + "; nothing given");
    return nullptr;
  }
  PlayerModel& model = Model();
  auto row = std::make_shared<AllyHeroesDBModel>();
  row->charID = allyID;
  row->level = 1;
  row->items = "";
  row->skillLevel = "1";
  // The index is the key in both maps below, so it must be unused, or an ally already owned would
  // be replaced. Two copies of one ally share `charID` and differ here.
  row->indexHero = model.GetNewAllyIndex();
  model.listAllyHeroesDB[row->indexHero] = row;
  model.AddNewAllies(*row);
  // The player manager's rows are what the shop's ally counts read; they see the copy at once.
  PlayerManager* players = PlayerManager::GetInstance();
  players->listAlliesHeroes[row->indexHero] = row;
  players->SaveAllyHeroes(row);
  // Holds the new copy's index, not the ally's content id.
  GameDataManager::GetInstance()->listNewAlliesID.push_back(row->indexHero);
  return model.GetAlliesHeroWithID(row->indexHero);
}

bool GameItemManager::ClaimRecipe(const BonusRecipe& recipe) {
  return GrantRecipe(recipe.recipeID, recipe.numbRecipe);
}

// Keeps two records in step: the crafting manager's recipe, which the lists read, and the player's
// saved row. False means no recipe has that id, and nothing was changed.
bool GameItemManager::GrantRecipe(int32_t recipeID, int32_t amount) {
  std::shared_ptr<CraftModel> recipe = management::CraftManager::GetInstance()->GetCraftModelByID(recipeID);
  if (!recipe) return false;
  PlayerModel& model = Model();
  std::shared_ptr<CraftDBModel> row = model.GetCraftDBModel(recipe->craftId);
  if (!row) {
    // Made on the first grant only, which is also when the recipe is listed as new; later grants
    // add to this row.
    row = std::make_shared<CraftDBModel>();
    row->id = recipeID;
    row->craftID = recipeID;
    model.listCraftModel.push_back(row);
    AddOnce(GameDataManager::GetInstance()->listNewRecipeID, recipeID);
  }
  // The recipe lists put owned recipes first; a grant counts as owning it from now on, not from the
  // next start.
  recipe->isHave = true;
  // Both counts rise by the same amount: grants of 2 and then 3 add 5 to each.
  recipe->numbCraft += amount;
  row->craftNumb += amount;
  PlayerManager::GetInstance()->SaveCraft(row);
  Flags().changeItemRecipe = true;
  return true;
}

void GameItemManager::GrantRaidTicket(int32_t amount) {
  PlayerManager* manager = PlayerManager::GetInstance();
  Model()._playerdata->raidTicket += amount;
  manager->SavePlayerData();
}

// `gems` chooses diamonds, otherwise coins. The refresh comes last, so the screen reads the new
// balance.
void GameItemManager::GrantCurrency(bool gems, int32_t amount) {
  PlayerDataModel& player = *Model()._playerdata;
  if (gems) {
    player.IncreaseDiamond(amount, CurrencyDestination::Ingame);
  } else {
    player.IncreaseMoney(amount, CurrencyDestination::Ingame);
  }
  PlayerManager::GetInstance()->SavePlayerData();
  Refresh(ScreenRefresh::updatePlayerData);
}

void GameItemManager::RecheckGatherQuests() {
  // Held by reference, so the hook is not copied; it may be unset, hence the test before the call.
  const auto& recheck = campaign::QuestProgressCounters::updateNewClaimable;
  if (recheck) recheck(static_cast<int>(campaign::QuestType::Gather));
}

}  // namespace game::data
