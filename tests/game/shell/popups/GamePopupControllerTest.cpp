/*
 * Exercises the popup host of a scene canvas through its public calls and checks what a player
 * would notice: which popup is shown, whether the dark filter lies behind it, and whether the
 * opening lock drops a second request. The first fixture builds the canvas from its template,
 * points the host at test template names and a recording item popup, then steps one frame so that
 * the host starts. Tests open something, move the test clock past the lock with PassLock, and open
 * or close again. The second fixture does the same over a raid test bed for the stage popup. Popup
 * templates live in a static registry, so tests register, count and unregister them by name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/campaign/map/RaidTestSupport.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/PopupCraftReward.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupViews.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using data::ItemModel;
using data::ItemType;

/// The scene's item popup as the host sees it: records which view each item was shown in.
class RecordingItemPopup : public engine::ComponentOf<RecordingItemPopup>, public ItemPopupView {
 public:
  void showItemEquipDetail(const std::shared_ptr<ItemModel>& item) override {
    calls.push_back("worn " + item->name);
  }
  void showItemDetailWithCurEquip(const std::shared_ptr<ItemModel>& item,
                                  const std::shared_ptr<ItemModel>& worn) override {
    // Reads both names, so the host may pick this view only when the matching hero slot really
    // holds an item.
    calls.push_back("beside " + item->name + " / " + worn->name);
  }
  void showItemDetail(const std::shared_ptr<ItemModel>& item) override {
    calls.push_back("plain " + item->name);
  }
  // Grows with each view call in order, so a test sees dropped taps as absent entries and repeated
  // ones as extra entries.
  std::vector<std::string> calls;
};

/// A hero screen's slots.
struct FakeSlots : HeroSlotsView {
  std::shared_ptr<ItemModel> GetCurWeapon() const override { return weapon; }
  std::shared_ptr<ItemModel> GetCurArmor() const override { return armor; }
  std::shared_ptr<ItemModel> GetCurArtifact() const override { return artifact; }
  // A slot left unset is null, which stands for a hero wearing nothing of that kind.
  std::shared_ptr<ItemModel> weapon, armor, artifact;
};

// An equip of 0 makes an item that is not worn; the view table passes 1 for a worn one.
std::shared_ptr<ItemModel> Item(const std::string& name, ItemType kind, int equip = 0) {
  auto item = std::make_shared<ItemModel>();
  item->name = name;
  item->itemType = kind;
  item->equip = equip;
  return item;
}

/// Test popup templates: a plain panel named after the template, no popup component.
const std::vector<std::string> kTestPopups = {"TestEvolution", "TestStarBonus",    "TestDailyGift",
                                              "TestSetting",   "TestOfflineCoins", "TestTutorialHome"};

// The raw pointers below do not own what they point to. A test that destroys the canvas must not
// use them afterwards, except to compare addresses.
class GamePopupControllerTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    // Has to come before Instantiate, which looks the canvas up by its template name.
    ScenePopupTemplates::Register();
    canvas_ = engine::Instantiate(ScenePopupTemplates::kPopupCanvasTemplate);
    popupHost_ = canvas_->GetComponent<GamePopupController>();
    // These names are only assigned here, not registered. A test that wants the popups to open
    // calls RegisterTestPopup first; without that, the host finds no template under the name.
    popupHost_->popupEvolutionHeroTemplate = "TestEvolution";
    popupHost_->popupStarBonusTemplate = "TestStarBonus";
    popupHost_->popupDailyGiftTemplate = "TestDailyGift";
    popupHost_->popupSettingTemplate = "TestSetting";
    popupHost_->popupOfflineCoinInfoTemplate = "TestOfflineCoins";
    popupHost_->popupTutorialEquipHeroTemplate = "TestTutorialHome";
    engine::GameObject* itemPopup =
        engine::ui::UIFactory::CreatePanel("ItemPopup", canvas_->transform(), engine::Color::White())
            ->gameObject();
    itemPopup_ = itemPopup->AddComponent<RecordingItemPopup>();
    // Starts hidden, so an active item popup later proves that the host showed it.
    itemPopup->SetActive(false);
    popupHost_->popupItemDetail = itemPopup;
    // The host registers itself as the instance when it starts, which takes a frame. Everything
    // the host needs is set before that.
    host_.Step();
  }

  void TearDown() override {
    // The registry is static and outlives the fixture. Names left in it would let a later test
    // open popups it expects to be unavailable. Names that a test never registered are passed here
    // as well.
    for (const std::string& name : kTestPopups) engine::ui::PopupRegistry::Unregister(name);
  }

  /// Registers the test popup `name`.
  static void RegisterTestPopup(const std::string& name) {
    // The name is captured by value because the registry keeps the factory and runs it later, when
    // the reference parameter may be gone.
    engine::ui::PopupRegistry::Register(name, [name](engine::Transform* parent) {
      return engine::ui::UIFactory::CreatePanel(name, parent, engine::Color::White())->gameObject();
    });
  }

  /// Lets the opening lock run out.
  void PassLock() { host_.Advance(GamePopupController::kOpenLock + 0.1); }

  // Reads the reference anew on each call instead of keeping a pointer from SetUp.
  engine::GameObject* Filter() const { return popupHost_->blackFilter.Get(); }

  engine::TestHost host_;
  engine::GameObject* canvas_ = nullptr;
  GamePopupController* popupHost_ = nullptr;
  RecordingItemPopup* itemPopup_ = nullptr;
};

// The frame between Destroy and the second check gives the engine time to carry out the removal.
// After it the instance must read as null rather than as a pointer to the old host.
TEST_F(GamePopupControllerTest, HostRegistersWhenItStartsAndReadsAbsentOnceItsSceneIsGone) {
  EXPECT_EQ(GamePopupController::GetInstance(), popupHost_);
  engine::Destroy(canvas_);
  host_.Step();
  EXPECT_EQ(GamePopupController::GetInstance(), nullptr);
}

// The flag is stored before the canvas is made, and the host applies it during its first frame.
// Each round adds another canvas beside the one from SetUp.
TEST_F(GamePopupControllerTest, NotchedScreenMatchesTheCanvasToTheScreenWidth) {
  for (const int iphoneX : {0, 1}) {
    SCOPED_TRACE(iphoneX);
    engine::PlayerPrefs::SetInt("isIphoneX", iphoneX);
    engine::GameObject* canvas = engine::Instantiate(ScenePopupTemplates::kPopupCanvasTemplate);
    // Half is neither extreme, so a notched screen visibly changes it to 0 while an ordinary one
    // leaves it as it was.
    canvas->GetComponent<engine::ui::Canvas>()->matchWidthOrHeight = 0.5f;
    host_.Step();
    EXPECT_FLOAT_EQ(canvas->GetComponent<engine::ui::Canvas>()->matchWidthOrHeight,
                    iphoneX == 1 ? 0.0f : 0.5f);
    // With several hosts alive, the one that started last is the instance.
    EXPECT_EQ(GamePopupController::GetInstance(), canvas->GetComponent<GamePopupController>());
  }
}

// The lock goes by time, not by whether a popup is visible: the item popup is never closed here,
// yet the second item opens once the lock has run out.
TEST_F(GamePopupControllerTest, TwoTapsWithinOneSecondOpenOnlyTheFirstItem) {
  popupHost_->SelectItem(Item("Bow", ItemType::Weapon), nullptr);
  EXPECT_TRUE(popupHost_->isOpen);
  EXPECT_TRUE(Filter()->activeSelf());
  EXPECT_TRUE(itemPopup_->gameObject()->activeSelf());
  EXPECT_EQ(popupHost_->curPopup.Get(), itemPopup_->gameObject());
  host_.Advance(0.5);
  // Half a second in, this request is dropped and not queued. Were it kept for later, the final
  // list would hold "plain Robe" twice.
  popupHost_->SelectItem(Item("Robe", ItemType::Armor), nullptr);
  EXPECT_EQ(itemPopup_->calls, (std::vector<std::string>{"plain Bow"}));

  PassLock();
  EXPECT_FALSE(popupHost_->isOpen);
  popupHost_->SelectItem(Item("Robe", ItemType::Armor), nullptr);
  EXPECT_EQ(itemPopup_->calls, (std::vector<std::string>{"plain Bow", "plain Robe"}));
}

// Covers a lock whose timer cannot finish because its object was switched off halfway.
TEST_F(GamePopupControllerTest, AHostSwitchedOffDuringTheLockIsUnlockedWhenItComesBack) {
  popupHost_->SelectItem(Item("Bow", ItemType::Weapon), nullptr);
  host_.Advance(0.5);
  // The lock's routine dies with the object; the lock must not outlive it.
  canvas_->SetActive(false);
  host_.Step();
  canvas_->SetActive(true);
  host_.Step();
  // Only the half second and two frames have passed, less than the lock, so the unlocking must
  // come from switching the host back on and not from elapsed time.
  EXPECT_FALSE(popupHost_->isOpen);
  PassLock();
  popupHost_->SelectItem(Item("Robe", ItemType::Armor), nullptr);
  EXPECT_EQ(itemPopup_->calls, (std::vector<std::string>{"plain Bow", "plain Robe"}));
}

// The return value says whether the back key was used up. Within the lock it is true although
// nothing closes, so the same key press does not go on to open the quit dialog over a popup that
// has just appeared.
TEST_F(GamePopupControllerTest, BackWithinOneSecondIsConsumedButClosesNothing) {
  popupHost_->SelectItem(Item("Bow", ItemType::Weapon), nullptr);
  host_.Advance(0.5);
  EXPECT_TRUE(popupHost_->CloseCurrentPopup());
  // A frame is run before checking because the filter is hidden with a delay; a wrongly started
  // close would show up here.
  host_.Step();
  EXPECT_TRUE(itemPopup_->gameObject()->activeSelf());
  EXPECT_TRUE(Filter()->activeSelf());

  PassLock();
  EXPECT_TRUE(popupHost_->CloseCurrentPopup());
  EXPECT_FALSE(itemPopup_->gameObject()->activeSelf());
  host_.Step();
  EXPECT_FALSE(Filter()->activeSelf());
  // Nothing open any more: the key goes on to the quit dialog.
  EXPECT_FALSE(popupHost_->CloseCurrentPopup());
  // Closing leaves the reference in place. Whether something is open therefore has to be judged by
  // the popup being active, not by the reference being set.
  EXPECT_EQ(popupHost_->curPopup.Get(), itemPopup_->gameObject());
}

TEST_F(GamePopupControllerTest, NoCurrentPopupLetsTheBackKeyThrough) {
  EXPECT_FALSE(popupHost_->CloseCurrentPopup());
  engine::GameObject* own = engine::GameObject::Create("OwnPopup", canvas_->transform());
  // Sets the current popup without taking the lock, so the back key can close it straight away.
  popupHost_->SetCurPopup(own);
  EXPECT_TRUE(popupHost_->CloseCurrentPopup());
  EXPECT_FALSE(own->activeSelf());
  // The host still refers to this object when it is destroyed. The last call checks that a
  // reference to a destroyed popup counts as no popup.
  engine::Destroy(own);
  host_.Step();
  EXPECT_FALSE(popupHost_->CloseCurrentPopup());
}

// The choice goes in order: the worn flag first, then whether there is a hero screen, then whether
// its slot for that kind is filled. Only an unworn item facing a filled slot is shown beside
// another.
TEST_F(GamePopupControllerTest, ItemViewFollowsWornFlagKindAndHeroSlot) {
  FakeSlots slots;
  // The weapon slot stays empty on purpose. A worn Axe then has to give "worn Axe"; if the flag
  // were checked after the slot, the result would be "plain Axe".
  slots.armor = Item("Worn Mail", ItemType::Armor);
  slots.artifact = Item("Worn Orb", ItemType::Artifact);
  FakeSlots emptySlots;
  struct Case {
    const char* what;
    std::shared_ptr<ItemModel> item;
    HeroSlotsView* heroScreen;
    std::string expected;
  };
  // Each expected string is the exact entry that the recording popup writes, so it fixes both the
  // view and the items handed to it.
  const std::vector<Case> cases = {
      {"a worn weapon opens the worn view even on a hero screen", Item("Axe", ItemType::Weapon, 1), &slots,
       "worn Axe"},
      {"a worn item without a hero screen", Item("Axe", ItemType::Weapon, 1), nullptr, "worn Axe"},
      {"a weapon on a hero screen whose weapon slot is empty", Item("Bow", ItemType::Weapon), &slots,
       "plain Bow"},
      {"armour beside the armour worn", Item("Robe", ItemType::Armor), &slots, "beside Robe / Worn Mail"},
      {"an artifact beside the artifact worn", Item("Gem", ItemType::Artifact), &slots,
       "beside Gem / Worn Orb"},
      {"armour on a hero screen with no armour", Item("Robe", ItemType::Armor), &emptySlots, "plain Robe"},
      {"a material has no slot", Item("Iron", ItemType::Material), &slots, "plain Iron"},
      {"no hero screen", Item("Robe", ItemType::Armor), nullptr, "plain Robe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    itemPopup_->calls.clear();
    popupHost_->SelectItem(c.item, c.heroScreen);
    EXPECT_EQ(itemPopup_->calls, (std::vector<std::string>{c.expected}));
    // Without this the next row would fall within the lock, be dropped, and leave the cleared list
    // empty.
    PassLock();
  }
}

// The popup and the filter close at different moments: the popup within the call, the filter at
// the end of the frame.
TEST_F(GamePopupControllerTest, ClosingHidesTheFilterAtTheEndOfTheFrameAndItCatchesTouchesAgain) {
  popupHost_->SelectItem(Item("Bow", ItemType::Weapon), nullptr);
  PassLock();
  // Switched off by hand, so that the final check can only pass if closing turns it on again for
  // the next popup.
  Filter()->GetComponent<engine::ui::Image>()->raycastTarget = false;
  popupHost_->ClosePopup();
  EXPECT_FALSE(itemPopup_->gameObject()->activeSelf());
  EXPECT_TRUE(Filter()->activeSelf());  // still there for the rest of this frame
  host_.Step();
  EXPECT_FALSE(Filter()->activeSelf());
  EXPECT_TRUE(Filter()->GetComponent<engine::ui::Image>()->raycastTarget);
}

// Unlike ClosePopup, this needs no frame to take effect and leaves the popup itself showing.
TEST_F(GamePopupControllerTest, HideBlackFilterHidesItAtOnce) {
  popupHost_->SelectItem(Item("Bow", ItemType::Weapon), nullptr);
  popupHost_->HideBlackFilter();
  EXPECT_FALSE(Filter()->activeSelf());
  popupHost_->HideBlackFilter();  // already hidden: nothing to do
  EXPECT_FALSE(Filter()->activeSelf());
  EXPECT_TRUE(itemPopup_->gameObject()->activeSelf());
}

// Both failures must end before anything changes: no lock, no filter and no current popup. A lock
// taken for nothing would swallow the player's next tap.
TEST_F(GamePopupControllerTest, MissingItemPopupOrItemShowsNothingAndTakesNoLock) {
  testing::internal::CaptureStderr();
  popupHost_->SelectItem(nullptr, nullptr);
  popupHost_->popupItemDetail = nullptr;
  popupHost_->SelectItem(Item("Bow", ItemType::Weapon), nullptr);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("no item given"), std::string::npos) << log;
  EXPECT_NE(log.find("\"popupItemDetail\" not available yet"), std::string::npos) << log;
  EXPECT_FALSE(popupHost_->isOpen);
  EXPECT_FALSE(Filter()->activeSelf());
  EXPECT_EQ(popupHost_->curPopup.Get(), nullptr);
  EXPECT_TRUE(itemPopup_->calls.empty());
}

/// The popups the host makes on first use, by the call that opens them.
struct FirstUseCase {
  const char* templateName;
  std::function<void(GamePopupController&)> open;
  // Points at the member where the host keeps the made popup. Applying it to a host with ->* lets
  // one loop read a different field for each row.
  engine::ObjectRef<engine::GameObject> GamePopupController::*field;
  bool locked;  // locked open: current popup, filter and lock
};

// The last four calls share one template and one field: the tutorial and castle popups live in the
// same holder object. The number of rows is therefore larger than the number of popups made.
std::vector<FirstUseCase> FirstUseCases() {
  using H = GamePopupController;
  return {
      {"TestEvolution",
       [](H& h) { h.ShowPopupEvolutionHero(std::make_shared<data::CharacterModel>(), nullptr); },
       &H::popupEvolutionHero, true},
      {"TestStarBonus", [](H& h) { h.ShowPopupStarBonus(); }, &H::popupStarBonus, true},
      {"TestDailyGift", [](H& h) { h.ShowPopupDailyGift(); }, &H::popupDailyGift, true},
      {"TestSetting", [](H& h) { h.ShowPopupSetting(); }, &H::popupSetting, true},
      {"TestOfflineCoins", [](H& h) { h.ShowPoppupOfflieConInfo(12, 30); }, &H::popupOfflineCoinInfo, false},
      {"TestTutorialHome", [](H& h) { h.ShowPopupTutorialEquipHero(); }, &H::popupTutorialEquipHero, false},
      {"TestTutorialHome", [](H& h) { h.ShowPopupTutorialFight(); }, &H::popupTutorialEquipHero, false},
      {"TestTutorialHome", [](H& h) { h.ShowPopupTutorialEquipItems(); }, &H::popupTutorialEquipHero, false},
      {"TestTutorialHome", [](H& h) { h.ShowPopupCastle(); }, &H::popupTutorialEquipHero, false},
  };
}

// None of the test templates is registered here, so each call has to give up after the registry
// lookup.
TEST_F(GamePopupControllerTest, UnregisteredPopupLogsNotAvailableAndShowsNothing) {
  for (const FirstUseCase& c : FirstUseCases()) {
    SCOPED_TRACE(c.templateName);
    testing::internal::CaptureStderr();
    c.open(*popupHost_);
    const std::string log = testing::internal::GetCapturedStderr();
    // Compares the whole output, so an additional line, or a message printed twice, fails as well.
    EXPECT_EQ(log, std::string("GamePopupController: popup \"") + c.templateName + "\" not available yet\n");
    EXPECT_FALSE(popupHost_->isOpen);
    EXPECT_FALSE(Filter()->activeSelf());
    EXPECT_EQ(popupHost_->curPopup.Get(), nullptr);
    EXPECT_FALSE((popupHost_->*c.field));
  }
}

// Opens each popup twice and counts how often the registry had to build it.
TEST_F(GamePopupControllerTest, PopupIsMadeOnceUnderTheHostAndReused) {
  for (const std::string& name : kTestPopups) RegisterTestPopup(name);
  // The counts are kept in the registry and may hold openings from before; they must start at zero
  // for the totals below to mean anything.
  engine::ui::PopupRegistry::ResetCounts();
  for (const FirstUseCase& c : FirstUseCases()) {
    SCOPED_TRACE(c.templateName);
    // A locked row leaves its popup behind as the current one. Clearing it lets an unlocked row
    // prove that it does not set one.
    popupHost_->curPopup = nullptr;
    for (int time = 0; time < 2; ++time) {
      c.open(*popupHost_);
      engine::GameObject* popup = (popupHost_->*c.field).Get();
      ASSERT_NE(popup, nullptr);
      EXPECT_TRUE(popup->activeSelf());
      EXPECT_EQ(popup->transform()->parent(), canvas_->transform());
      EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1.0f);
      EXPECT_EQ(popupHost_->isOpen, c.locked);
      EXPECT_EQ(Filter()->activeSelf(), c.locked);
      EXPECT_EQ(popupHost_->curPopup.Get(), c.locked ? popup : nullptr);
      // The lock has to run out, and the popup and filter have to be hidden, so that the second
      // round really opens the popup instead of finding it still showing.
      PassLock();
      popup->SetActive(false);
      popupHost_->HideBlackFilter();
    }
  }
  for (const std::string& name : kTestPopups) {
    // TestTutorialHome is asked for eight times, by four calls in two rounds each, and still has
    // to be built just once.
    EXPECT_EQ(engine::ui::PopupRegistry::OpenCount(name), 1) << name;
  }
}

// The daily gift holds the lock, and the other three locking popups are tried in turn against it.
TEST_F(GamePopupControllerTest, LockedOpensAreDroppedDuringTheLockOfAnother) {
  for (const std::string& name : kTestPopups) RegisterTestPopup(name);
  popupHost_->ShowPopupDailyGift();
  for (const FirstUseCase& c : FirstUseCases()) {
    if (!c.locked || std::string(c.templateName) == "TestDailyGift") continue;
    SCOPED_TRACE(c.templateName);
    c.open(*popupHost_);
    // An empty field shows that the request was refused before the popup was even made, not made
    // and then hidden.
    EXPECT_FALSE((popupHost_->*c.field));
  }
  EXPECT_EQ(popupHost_->curPopup.Get(), popupHost_->popupDailyGift.Get());
  // The offline-coins popup and the tutorial holder take no lock and open regardless.
  popupHost_->ShowPoppupOfflieConInfo(5, 10);
  EXPECT_TRUE(popupHost_->popupOfflineCoinInfo);
}

// Two placement rules: a reused evolution popup goes back to the origin, and the star popup is put
// directly after the filter among the canvas's children.
TEST_F(GamePopupControllerTest, EvolutionPopupReturnsToTheMiddleAndStarChestSitsJustAboveTheFilter) {
  for (const std::string& name : kTestPopups) RegisterTestPopup(name);
  popupHost_->ShowPopupDailyGift();
  PassLock();
  popupHost_->ShowPopupEvolutionHero(std::make_shared<data::CharacterModel>(), nullptr);
  engine::GameObject* evolution = popupHost_->popupEvolutionHero.Get();
  // Moves the popup away from the origin, so that the second opening has something to reset.
  evolution->transform()->SetLocalPosition({300, 40});
  PassLock();
  popupHost_->ShowPopupEvolutionHero(std::make_shared<data::CharacterModel>(), nullptr);
  EXPECT_FLOAT_EQ(evolution->transform()->localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(evolution->transform()->localPosition().y, 0.0f);

  PassLock();
  popupHost_->ShowPopupStarBonus();
  EXPECT_EQ(canvas_->transform()->GetChild(0)->gameObject(), Filter());
  // The item, daily gift and evolution popups already exist under the canvas, so a popup merely
  // added at the end would have a higher index than 1.
  EXPECT_EQ(popupHost_->popupStarBonus->transform()->GetSiblingIndex(), 1);
}

// The host has no template to build this popup from. Until the scene sets the field, both calls
// log and show nothing; afterwards both open the same object.
TEST_F(GamePopupControllerTest, LootBoxPopupIsTheScenesOwn) {
  testing::internal::CaptureStderr();
  popupHost_->ShowPopupLootBoxInfo(nullptr, 1, false);
  popupHost_->ShowPopupLootBoxFreeInfo(nullptr, nullptr);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log,
            "GamePopupController: popup \"PopupLootBoxInfo\" not available yet\n"
            "GamePopupController: popup \"PopupLootBoxInfo\" not available yet\n");
  // Also shows that the first refused call took no lock.
  EXPECT_FALSE(popupHost_->isOpen);

  engine::GameObject* lootBox = engine::GameObject::Create("LootBoxInfo", canvas_->transform());
  lootBox->SetActive(false);
  popupHost_->popupLootBoxInfo = lootBox;
  popupHost_->ShowPopupLootBoxInfo(nullptr, 1, false);
  EXPECT_TRUE(lootBox->activeSelf());
  EXPECT_TRUE(popupHost_->isOpen);
  EXPECT_EQ(popupHost_->curPopup.Get(), lootBox);
  PassLock();
  // The free variant must bring back the same object, so it is closed first and its active state
  // afterwards comes from the next call.
  popupHost_->ClosePopup();
  popupHost_->ShowPopupLootBoxFreeInfo(nullptr, nullptr);
  EXPECT_TRUE(lootBox->activeSelf());
  EXPECT_TRUE(popupHost_->isOpen);
}

// Reward popups can appear while another popup is open, so they ignore the lock and do not replace
// the current popup.
TEST_F(GamePopupControllerTest, RewardPopupsAreMadeFromTheirTemplateAndLeaveTheLockAlone) {
  auto item = Item("Dragon Bow", ItemType::Weapon);
  auto ally = std::make_shared<data::CharacterModel>();
  ally->name = "Monk";
  ally->isSupport = true;

  // Takes away the shared reward template, so that both calls run into the unavailable case.
  engine::ui::PopupRegistry::Unregister(management::PopupCraftReward::kTemplateName);
  testing::internal::CaptureStderr();
  popupHost_->ShowPopupCraftReward(item);
  popupHost_->ShowPopupAlliesReward(ally);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "GamePopupController: popup \"PopupCraftReward\" not available yet\n"
            "GamePopupController: popup \"PopupCraftReward\" not available yet\n");
  EXPECT_FALSE(popupHost_->_craftRewardPopup);

  // Registers the scene's templates again, which brings the reward template back for the rest of
  // the test.
  ScenePopupTemplates::Register();
  popupHost_->SelectItem(Item("Bow", ItemType::Weapon), nullptr);  // a locked popup is open meanwhile
  popupHost_->ShowPopupCraftReward(item);
  popupHost_->ShowPopupAlliesReward(ally);
  management::PopupCraftReward* itemReward = popupHost_->_craftRewardPopup.Get();
  management::PopupCraftReward* allyReward = popupHost_->_alliesReward.Get();
  ASSERT_NE(itemReward, nullptr);
  ASSERT_NE(allyReward, nullptr);
  // Item and ally rewards come from one template but are kept as two objects, so one can show
  // "Dragon Bow" while the other shows "Monk".
  EXPECT_NE(itemReward, allyReward);
  EXPECT_EQ(itemReward->transform()->parent(), canvas_->transform());
  EXPECT_TRUE(itemReward->gameObject()->activeSelf());
  EXPECT_TRUE(allyReward->gameObject()->activeSelf());
  EXPECT_EQ(itemReward->_txtItemName->text, "Dragon Bow");
  EXPECT_EQ(allyReward->_txtItemName->text, "Monk");
  // The back key must still close the item popup, not a reward.
  EXPECT_EQ(popupHost_->curPopup.Get(), itemPopup_->gameObject());

  // Granting again reuses the same popups.
  popupHost_->ShowPopupCraftReward(Item("Iron", ItemType::Material));
  EXPECT_EQ(popupHost_->_craftRewardPopup.Get(), itemReward);
  // A reused popup has to be filled again; otherwise it would still read "Dragon Bow".
  EXPECT_EQ(itemReward->_txtItemName->text, "Iron");
}

// A popup already assigned to the field takes precedence over building one from the template.
TEST_F(GamePopupControllerTest, RewardPopupSetByTheSceneIsUsed) {
  engine::GameObject* own =
      engine::ui::PopupRegistry::Open(management::PopupCraftReward::kTemplateName, canvas_->transform());
  own->SetActive(false);
  popupHost_->_craftRewardPopup = own->GetComponent<management::PopupCraftReward>();
  // Must come after the Open above, which would otherwise be counted as a popup made by the host.
  engine::ui::PopupRegistry::ResetCounts();
  popupHost_->ShowPopupCraftReward(Item("Axe", ItemType::Weapon));
  EXPECT_TRUE(own->activeSelf());
  EXPECT_EQ(engine::ui::PopupRegistry::OpenCount(management::PopupCraftReward::kTemplateName), 0);
}

// ---- The stage popup, over a game ----

class GamePopupControllerStagePopupTest : public testing::Test {
 protected:
  // Uses the bed's own test host. The popup host is created first and then given one frame to
  // start.
  void SetUp() override {
    popupHost_ =
        engine::Instantiate(ScenePopupTemplates::kPopupCanvasTemplate)->GetComponent<GamePopupController>();
    bed_.host().Step();
  }

  engine::GameObject* Filter() const { return popupHost_->blackFilter.Get(); }
  void PassLock() { bed_.host().Advance(GamePopupController::kOpenLock + 0.1); }

  campaign::testing::RaidBed bed_;
  GamePopupController* popupHost_ = nullptr;
};

// Stages and entries are shared pointers, so the comparisons check that the popup holds the very
// objects passed in, not equal copies.
TEST_F(GamePopupControllerStagePopupTest, MadeOnceAsTheCurrentPopupWithTheFilterAndFilledWithItsStage) {
  auto level = campaign::testing::Stage();
  auto entry = campaign::testing::RaidBed::Entry(*level);
  engine::ui::PopupRegistry::ResetCounts();
  popupHost_->ShowPopupRaidLevel(level, entry, nullptr);
  engine::GameObject* popup = popupHost_->popupRaidLevel.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->name, "PopupRaidLevelScene");
  EXPECT_EQ(popup->transform()->parent(), popupHost_->transform());
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(popupHost_->curPopup.Get(), popup);
  EXPECT_TRUE(Filter()->activeSelf());
  EXPECT_TRUE(popupHost_->isOpen);
  auto* stage = popup->GetComponent<campaign::RaidLevelController>();
  EXPECT_EQ(stage->currentLevel, level);
  EXPECT_EQ(stage->curLevelModel, entry);
  EXPECT_EQ(bed_.host().TextOf("GamePopupController/PopupRaidLevelScene/TextLevel"),
            "Level 3 - Plays <size=40><color=#FFA800>0/10</color></size>");

  // Within the lock another stage is dropped; after it, the same popup shows the new stage.
  auto other = campaign::testing::Stage();
  other->id = 8;
  // Still within the lock from the first opening, so the popup must keep its first stage rather
  // than be refilled while it is showing.
  popupHost_->ShowPopupRaidLevel(other, campaign::testing::RaidBed::Entry(*other), nullptr);
  EXPECT_EQ(stage->currentLevel, level);
  PassLock();
  popupHost_->ShowPopupRaidLevel(other, campaign::testing::RaidBed::Entry(*other), nullptr);
  EXPECT_EQ(popupHost_->popupRaidLevel.Get(), popup);
  EXPECT_EQ(stage->currentLevel, other);
  EXPECT_EQ(engine::ui::PopupRegistry::OpenCount("PopupRaidLevelScene"), 1);
}

// The button inside the popup has to go through the host; if it hid just the popup, the filter
// would stay and cover the game.
TEST_F(GamePopupControllerStagePopupTest, ItsCloseButtonClosesItThroughTheHostWithTheFilter) {
  popupHost_->ShowPopupRaidLevel(campaign::testing::Stage(), nullptr, nullptr);
  engine::GameObject* popup = popupHost_->popupRaidLevel.Get();
  // Closing within the lock is refused, so the click has to wait.
  PassLock();
  bed_.host().Click("GamePopupController/PopupRaidLevelScene/ButtonClose");
  EXPECT_FALSE(Filter()->activeSelf());
  // The filter is already gone after the click, while the popup is given 0.6 seconds to finish
  // hiding.
  bed_.host().Advance(0.6);
  EXPECT_FALSE(popup->activeSelf());
}

// The two refusals have different causes and messages: no stage at all, and a stage whose popup
// template is not registered.
TEST_F(GamePopupControllerStagePopupTest, NoStageOrNoTemplateShowsNothingAndTakesNoLock) {
  testing::internal::CaptureStderr();
  popupHost_->ShowPopupRaidLevel(nullptr, nullptr, nullptr);
  popupHost_->popupRaidLevelTemplate = "NoSuchStagePopup";
  popupHost_->ShowPopupRaidLevel(campaign::testing::Stage(), nullptr, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "GamePopupController: no stage given to the stage popup; nothing shown\n"
            "GamePopupController: popup \"NoSuchStagePopup\" not available yet\n");
  EXPECT_FALSE(popupHost_->popupRaidLevel);
  EXPECT_FALSE(popupHost_->isOpen);
  EXPECT_FALSE(Filter()->activeSelf());
}

}  // namespace
}  // namespace game::shell
