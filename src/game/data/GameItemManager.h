#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game::data {

class BonusItems;
class CharacterModel;
class DataService;
class ItemModel;
class PlayerModel;
class TreasureItemModel;
struct BlackMarketItemModel;
struct BonusMaterial;
struct BonusRecipe;
struct QuestTypeModel;

/// The one place where a reward reaches the player's inventory: equipment, materials, recipes, allies,
/// main heroes, raid tickets, coins, gems and loot boxes, and where sold items leave it. It changes the
/// player model in memory at once, queues the saves of what changed through `PlayerManager`, sets the
/// new-content marks of the list screens and refreshes or opens the screens a reward concerns. A grant
/// of several rewards at once (a quest reward, a pack) is saved as one: all of it or none of it.
/// Keeps no state between calls. Main thread only.
class GameItemManager {
 public:
  /// The manager; the first call makes it and takes the player manager's database service.
  static GameItemManager* GetInstance();
  /// Forgets the manager, so the next `GetInstance` makes a new one (a new run, tests).
  static void ResetInstance();

  /// The player manager's database service when the manager was made; the grants save through the
  /// player manager instead.
  std::shared_ptr<DataService> ds;

  /// Grants one reward entry by its kind (packs, gifts, lucky spin, offers, the win popup, the black
  /// market). With `show`, a new item, ally or recipe is presented in its reward popup. An ally entry
  /// whose `numbItems` is 0 grants one and is set to 1.
  void ClaimBonusItem(BonusItems& item, bool show);
  /// Grants `amount` of the entry's reward (quest rewards); coins and gems open the reward counter.
  void ClaimBonusItem(const BonusItems& item, int32_t amount);
  /// The same as the form above for an entry that may change.
  void ClaimBonusItem(BonusItems& item, int32_t amount);
  /// Keeps a fixed entry from reaching the amount form with a show flag read as an amount of 1.
  void ClaimBonusItem(const BonusItems& item, bool show) = delete;
  /// Grants every entry of a list as `ClaimBonusItem(entry, show)` does, saved as one grant.
  void ClaimBonusItems(std::vector<BonusItems>& items, bool show);
  /// Grants one loot-box result: `numb` of its entry (coins and gems included), or `numb` raid tickets
  /// when its `itemID` is -1.
  void ClaimTreasureItem(const TreasureItemModel& item);
  /// Grants a stage's material drop; the material is marked new.
  void ClaimItem(const BonusMaterial& material);
  /// Grants a stage's recipe drop (a new recipe row is marked new) and raises the recipe flag; false,
  /// granting nothing, when no recipe has the drop's id.
  bool ClaimRecipe(const BonusRecipe& recipe);
  /// Grants a bought black-market offer: raid tickets when its reward's `itemID` is -1, else the
  /// reward as `ClaimBonusItem` with the show flag.
  void ClaimBlackMarketItem(BlackMarketItemModel& offer);
  /// Grants every reward of a quest step, records the claim of step `quest.Id` of quest
  /// `parentQuestId` (the daily list when `isDaily`), all saved as one; then runs `callback` (may be
  /// empty) and plays the collect sound. A step the player's record holds as claimed already grants
  /// nothing, runs no callback and is logged as an error.
  void ClaimQuestReward(bool isDaily, const QuestTypeModel& quest, int32_t parentQuestId,
                        const std::function<void()>& callback);
  /// Makes the player the owner of a main hero at level 1 with every skill at level 1; nothing when
  /// the hero is owned already or no such hero exists.
  void UnlockMainHero(int32_t heroID);
  /// Takes `amount` copies of an owned item (by its `counterID`) off its row, at most what the row holds
  /// and nothing for a negative amount; the row stays at 0. The caller pays for the sale.
  void SellItem(ItemModel& item, int32_t amount);
  /// Every grant of an ally goes through here (rewards, stage unlocks, push gifts, packs, the castle):
  /// adds one new copy of ally `allyID` at level 1 under the next owned index, to the player's ally
  /// records and rows and to the player manager's rows (so the ally counts see it at once), queues its
  /// row's save and marks it new. Returns the owned copy; an id no ally has gives nothing (logged) and
  /// returns null.
  std::shared_ptr<CharacterModel> GrantAlly(int32_t allyID);

 private:
  /// Adds `amount` of a content item at `level` (above 1) as the item rules say; the content item, or
  /// null when no item has that id. `markStackNew` marks a material added to its stack as new.
  std::shared_ptr<ItemModel> GrantItem(int32_t itemID, int32_t amount, int32_t level, bool markStackNew);
  /// Adds `amount` copies of a recipe; false when no recipe has that id.
  bool GrantRecipe(int32_t recipeID, int32_t amount);
  /// Adds raid tickets and saves the player row.
  void GrantRaidTicket(int32_t amount);
  /// Adds coins (`gems` false) or gems earned in play, saves the player row and refreshes the bar.
  void GrantCurrency(bool gems, int32_t amount);
  /// Asks the quest window, when it is open, to look again at its gathering quests.
  static void RecheckGatherQuests();

  static PlayerModel& Model();
};

}  // namespace game::data
