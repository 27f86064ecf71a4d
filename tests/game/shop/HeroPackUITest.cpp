// The hero-pack panel on the home screen's heroes tab: which pack it sells for which hero, its store
// price, a purchase through the store double shown as the bonus kind paid it, and the trial button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/GameStatus.h"
#include "game/battle/TrialScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/InAppModel.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/MapManager.h"
#include "game/management/heroes/HeroHomeTab.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/HeroPackTestSupport.h"
#include "game/shop/HeroPackUI.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PopupBonusPackUI.h"
#include "game/shop/PopupClaimIAPUI.h"
#include "game/shop/Tariff.h"

namespace game::shop {
namespace {

constexpr const char* kTab = "/Canvas/Panels/HeroesTab";

// Adds the way to the heroes tab to the fixture's store and analytics doubles. Every test goes
// through ShowHero or builds its own panel, and a null from ShowHero means that a step on the way
// failed.
class HeroPackUITest : public test::HeroPackFixture {
 public:
  /// A fresh home on the heroes tab, the player owning main hero 1 and playing it, hero `heroID`
  /// picked. Returns the hero panel on show.
  management::HeroUIController* ShowHero(int heroID) {
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    data::PlayerModel& model = *hub->playerData;
    // The player data lives on when ShowHero is called again in the same test, so hero 1 is
    // unlocked only if it is still missing.
    if (model.listMainHeroesDB.find(1) == model.listMainHeroesDB.end())
      data::GameItemManager::GetInstance()->UnlockMainHero(1);
    model._playerdata->mainHero = 1;
    // Clears a hero left over from an earlier trial, so the fresh home starts without one lent.
    hub->trialTestHero = 0;
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    if (!host().Click("/Canvas/Tabbar/Buttons/Tab3")) return nullptr;
    host().Advance(0.6);
    if (!host().Click(std::string(kTab) + "/HeroIcon" + std::to_string(heroID))) return nullptr;
    host().Advance(0.6);
    const management::HeroHomeTab* tab = management::HeroHomeTab::GetInstance();
    return tab ? tab->GetCurrentHeroPanel() : nullptr;
  }
  // The pack panel is a component of the hero's buy object, so it is found through that object,
  // and a hero without one gives null.
  static HeroPackUI* Panel(management::HeroUIController& hero) {
    return hero.listBtnBuy ? hero.listBtnBuy->GetComponent<HeroPackUI>() : nullptr;
  }
  static std::string PathOf(const engine::Component& component) {
    return stonewatch::test::PathOf(*component.gameObject());
  }
};

TEST_F(HeroPackUITest, AHeroNotOwnedIsSoldByItsPackAtTheStoresPrice) {
  struct Case {
    int heroID;
    int packID;  // 0: no pack
  };
  // Heroes 3, 4 and 2 are not owned and are sold by packs 34, 36 and 37. Hero 1 is unlocked by
  // ShowHero and must have neither a pack nor a visible buy object.
  const Case cases[] = {{3, 34}, {4, 36}, {2, 37}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heroID);
    management::HeroUIController* hero = ShowHero(c.heroID);
    ASSERT_NE(nullptr, hero);
    // Makes sure that the icon picked the intended hero before its panel is judged.
    ASSERT_EQ(c.heroID, hero->GetCurentHero()->charID);
    HeroPackUI* panel = Panel(*hero);
    ASSERT_NE(nullptr, panel);
    if (c.packID == 0) {
      EXPECT_EQ(nullptr, panel->bonusModel) << "an owned hero is sold by no pack";
      EXPECT_FALSE(hero->listBtnBuy->activeInHierarchy());
      continue;
    }
    ASSERT_NE(nullptr, panel->bonusModel);
    EXPECT_EQ(c.packID, panel->bonusModel->packID);
    EXPECT_TRUE(hero->listBtnBuy->activeInHierarchy());
    const std::shared_ptr<Tariff> tariff =
        IAPMoneyController::Instance()->GetProducId(panel->bonusModel->storePackName);
    ASSERT_NE(nullptr, tariff);
    // With an empty store price the panel falls back to the list price, so the comparison below
    // would no longer test the store's text.
    ASSERT_FALSE(tariff->realPrice.empty());
    EXPECT_EQ(tariff->realPrice, panel->lblPrice->text) << "the store's price";
    EXPECT_EQ("BUY", panel->langBuy->text);
  }
}

TEST_F(HeroPackUITest, WithoutTheStoresPriceThePanelShowsTheListPrice) {
  // The price is cleared before the hero is shown because the label is filled at that time. The
  // product belongs to pack 36, whose list price is $14.99.
  IAPMoneyController::Instance()->GetProducId("tavrel.linesorve.hero4")->realPrice.clear();
  management::HeroUIController* hero = ShowHero(4);
  ASSERT_NE(nullptr, hero);
  EXPECT_EQ("$14.99", Panel(*hero)->lblPrice->text);
}

TEST_F(HeroPackUITest, ThePreviewWearsOnlyThePacksEquipment) {
  // Pack 34 holds the Arcane Staff (item 23) and the hero itself (entry id 3, which is also an item's id).
  management::HeroUIController* hero = ShowHero(3);
  ASSERT_NE(nullptr, hero);
  ASSERT_NE(nullptr, hero->_itemEquipWeapon);
  ASSERT_NE(nullptr, hero->_itemEquipWeapon->itemEquip);
  // The weapon slot must take item 23 from the pack. The hero entry's id 3 must not be looked up
  // as an item, or equipment the pack does not hold would appear.
  EXPECT_EQ(23, hero->_itemEquipWeapon->itemEquip->itemID);
  for (const auto* slot : {&hero->_itemEquipArmor, &hero->_itemEquipArtifact}) {
    ASSERT_NE(nullptr, *slot);
    EXPECT_EQ(nullptr, (*slot)->itemEquip) << "the pack has no such item";
  }
}

TEST_F(HeroPackUITest, BuyingPack36UnlocksHero4AndShowsTheClaimPopupLater) {
  management::HeroUIController* hero = ShowHero(4);
  ASSERT_NE(nullptr, hero);
  HeroPackUI* panel = Panel(*hero);
  ASSERT_NE(nullptr, panel);
  // Taken before the press, so that the exact difference of 450 shows a single payment. The store
  // double completes the purchase within the click, and the checks follow without waiting.
  const int gems = player().diamond;
  ASSERT_TRUE(host().Click(PathOf(*panel) + "/ButtonBuy"));
  EXPECT_EQ(std::vector<std::string>{"tavrel.linesorve.hero4"}, store_->purchaseRequests);
  EXPECT_EQ(gems + 450, player().diamond) << "paid once";
  EXPECT_NE(nullptr, data::PlayerManager::GetInstance()->GetMainHeroWithID(4));
  EXPECT_TRUE(Shown("PopupAddMoney"));
  EXPECT_EQ(1, player().removeAds);
  // Booked as a bonus pack by the bonus range's kind.
  const auto success = Events("bonus_pack_success");
  ASSERT_EQ(1u, success.size());
  EXPECT_EQ("36", Parameter(success[0], "pack_id"));
  EXPECT_EQ("36", engine::PlayerPrefs::GetString("BuyBonusPack"));
  EXPECT_EQ(1u, Events("InAppPurchase").size());

  // The claim popup waits 2.4 s; then the hero view shows the hero as owned.
  host().Advance(2.2);
  PopupClaimIAPUI* claim = panel->popupClaim.Get();
  // Before the delay ends the popup may not exist yet or may exist hidden, and both are accepted.
  EXPECT_TRUE(!claim || !claim->gameObject()->activeSelf());
  host().Advance(0.4);
  claim = panel->popupClaim.Get();
  ASSERT_NE(nullptr, claim);
  EXPECT_TRUE(claim->gameObject()->activeInHierarchy());
  ASSERT_NE(nullptr, claim->bonusModel);
  EXPECT_EQ(36, claim->bonusModel->packID);
  // Pack 36 fills at least the first two claim slots.
  EXPECT_TRUE(claim->listItemBonusClaim[0]->gameObject()->activeSelf());
  EXPECT_TRUE(claim->listItemBonusClaim[1]->gameObject()->activeSelf());
  EXPECT_FALSE(hero->listBtnBuy->activeSelf()) << "reloaded: the hero is owned";
  EXPECT_TRUE(hero->listBtnUpgrade->activeSelf());

  // With the hero owned, the bonus-pack rotation no longer offers its pack.
  app().ShowPopupBonusSpecialPack();
  host().Advance(0.6);
  engine::GameObject* rotation = host().Find("MainController/PopupBonusSpecialPack");
  ASSERT_NE(nullptr, rotation);
  const PopupBonusPackUI* offers = rotation->GetComponentInChildren<PopupBonusPackUI>(true);
  ASSERT_NE(nullptr, offers);
  // Without this check an empty rotation would pass the loop below without proving anything.
  ASSERT_FALSE(offers->listBonusPack.empty());
  for (const auto& pack : offers->listBonusPack) EXPECT_NE(36, pack->packID);
}

TEST_F(HeroPackUITest, APurchaseOfAnotherProductLeavesThePanelAlone) {
  management::HeroUIController* hero = ShowHero(4);
  ASSERT_NE(nullptr, hero);
  HeroPackUI* panel = Panel(*hero);
  // The purchase goes straight to the store layer while hero 4's panel is on show. A panel that
  // reacted to any purchase, and not just to its own product, would open a claim popup here.
  IAPMoneyController::Instance()->BuyConsumable("tavrel.linesorve.ally7");
  // Longer than the 2.4 s claim delay, so a popup wrongly scheduled would have appeared by now.
  host().Advance(3.0);
  EXPECT_EQ(nullptr, panel->popupClaim.Get()) << "no claim popup for an ally pack";
  EXPECT_TRUE(hero->listBtnBuy->activeSelf());
  EXPECT_EQ(36, panel->bonusModel->packID);
}

TEST_F(HeroPackUITest, APackWithoutItemsClosesThePopupThePanelSitsOn) {
  // A panel in a popup, bound to a pack of coins and gems only (pack 30's product, its items left out).
  engine::GameObject* popupObject = engine::GameObject::Create("PackPopup", app().transform());
  engine::ui::EnsureRectTransform(popupObject)->Stretch();
  auto* popup = popupObject->AddComponent<shell::PopupController>();
  engine::GameObject* panelObject = engine::GameObject::Create("Panel", popupObject->transform());
  engine::ui::EnsureRectTransform(panelObject);
  auto* panel = panelObject->AddComponent<HeroPackUI>();
  popup->ShowPopup();
  host().Step();
  // Copies the catalogue entry, because clearing the items on the shared model would change pack
  // 30 for everyone who looks it up.
  auto pack = std::make_shared<data::InAppModel>(*ListIAPManager::GetInstance()->GetInAppModelWithPackID(30));
  pack->listBonusItems.clear();
  panel->SetHeroPack(pack);
  // Called directly, as this bare panel has no button to press.
  panel->BuyHeroPack();
  EXPECT_EQ(std::vector<std::string>{"tavrel.linesorve.bonus1"}, store_->purchaseRequests);
  EXPECT_TRUE(Shown("PopupAddMoney"));
  EXPECT_TRUE(popup->IsClosing()) << "nothing to claim: the popup goes";
  // Waits past the claim delay, which is also enough for the popup to finish closing. A claim
  // popup scheduled by mistake would show by then.
  host().Advance(HeroPackUI::kClaimDelay + 0.2);
  EXPECT_FALSE(popupObject->activeSelf());
  EXPECT_EQ(nullptr, panel->popupClaim.Get()) << "and no claim popup comes";
}

TEST_F(HeroPackUITest, TheTrialButtonLendsTheHeroOnShowAndLeavesForTheTrial) {
  // Both battle scenes must be registered before the press, since the trial button leaves the home
  // screen for one of them.
  battle::GamePlayScene::Register();
  battle::TrialScene::Register();
  management::HeroUIController* hero = ShowHero(4);
  ASSERT_NE(nullptr, hero);
  ASSERT_TRUE(host().Click(PathOf(*Panel(*hero)) + "/ButtonTrial"));
  EXPECT_EQ(4, data::GameDataManager::GetInstance()->trialTestHero);
  // Runs only until the scene switch is over, with 600 frames as a limit so that a stuck switch
  // ends in a failed check and not in an endless loop.
  for (int frame = 0; frame < 600 && app().IsSwitchingScene(); ++frame) host().Step();
  host().Step(2);
  EXPECT_EQ(std::string(battle::TrialScene::kSceneName), engine::SceneManager::GetActiveScene().name());
  const battle::GamePlayController* game = battle::GamePlayController::GetInstance();
  ASSERT_NE(nullptr, game);
  EXPECT_TRUE(game->isTrial);
  // The lent hero is written over the player's own choice, so the win has to restore hero 1, which
  // is checked at the end.
  EXPECT_EQ(4, player().mainHero) << "the hero is lent for the battle";

  // The trial plays its own level to the end; the win gives the player's hero back.
  auto won = [] {
    // The controller is looked up at each call and not captured, so the check simply gives false
    // when there is none.
    const battle::GamePlayController* running = battle::GamePlayController::GetInstance();
    return running && running->gameStatus == battle::GameStatus::Win;
  };
  // The battle plays by itself with no input from the test. The frame limit stops one that is
  // never won, and the assertion after it reports that case.
  for (int frame = 0; frame < 36000 && !won(); ++frame) host().Step();
  ASSERT_TRUE(won()) << "the trial battle was not won";
  const battle::EnemyWaveManager* waves = battle::EnemyWaveManager::Instance();
  ASSERT_NE(nullptr, waves);
  EXPECT_EQ(data::MapManager::GetInstance().dictAllLevel.at(battle::EnemyWaveManager::kTrialLevelFile),
            waves->GetCurrentLevel());
  host().Advance(5.0);
  EXPECT_EQ(1, player().mainHero);
  // The trial changes only which hero is played. Hero 4 must not be found among the owned ones, or
  // a trial would give the hero away.
  EXPECT_EQ(nullptr, data::PlayerManager::GetInstance()->GetMainHeroWithID(4)) << "tried, not given";
}

TEST_F(HeroPackUITest, EveryControlOfThePanelAnswersAPress) {
  battle::GamePlayScene::Register();
  battle::TrialScene::Register();
  // Paid in gems only here, so the hero stays unowned and its panel on show for every press.
  IapGrantRouter::Kind gemsOnly;
  // Registered under the name bonus for packs 30 to 39, which covers pack 34, the one sold for
  // hero 3.
  gemsOnly.name = "bonus";
  gemsOnly.firstPackID = 30;
  gemsOnly.lastPackID = 39;
  gemsOnly.grant = [](IapGrantContext& context) {
    // The grant does two things: it raises the player's gems and it reports the same amount in the
    // payout. A grant that left out the second would pay without saying so.
    data::PlayerManager::GetInstance()->_playerdata->IncreaseDiamond(context.tariff.getDiamond(),
                                                                     data::CurrencyDestination::IAP);
    context.payout.gems = context.tariff.getDiamond();
  };
  IapGrantRouter::Get().RegisterKind(gemsOnly);
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"hero-pack panel",
                                               [&]() -> engine::GameObject* {
                                                 // The sweep gets the panel through this function,
                                                 // which opens a fresh home on hero 3. That brings
                                                 // the panel back even after the trial button has
                                                 // left the scene, and a null says that it could not
                                                 // be reached.
                                                 management::HeroUIController* hero = ShowHero(3);
                                                 return hero ? hero->listBtnBuy.Get() : nullptr;
                                               },
                                               1.5,
                                               {}});
  for (const char* control : {"/ButtonBuy", "/ButtonTrial"}) {
    // Paths are matched by their endings, because the part before the button depends on where the
    // hero's panel sits in the scene.
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

}  // namespace
}  // namespace game::shop
