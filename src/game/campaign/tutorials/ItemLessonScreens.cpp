/*
 * Builds the guides of the craft, equipment, castle and treasure lessons and ties their copies and
 * hands to the real controls. For a tab, Build first looks up the controls a lesson needs and
 * gives the lesson up with a log line if one is absent. It then fills a hidden guide and hands its
 * root to the tab's controller or hook. The treasure guide is a registered template instead, and
 * PlaceTreasureGuide binds it to a shop cell and popup. Listeners mostly press the real control
 * first and then tell the guide, and they test their references because a guide may be gone by
 * then.
 */
#include "game/campaign/tutorials/ItemLessonScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/tutorials/GuideLook.h"
#include "game/campaign/tutorials/TutorialCraft.h"
#include "game/campaign/tutorials/TutorialEquipItems.h"
#include "game/campaign/tutorials/TutorialTreasure.h"
#include "game/campaign/tutorials/TutorialUpgradeCastle.h"
#include "game/campaign/tutorials/UpgradeTabController.h"
#include "game/data/database/CastleDBModel.h"
#include "game/management/castle/CastleController.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/crafting/CraftTabController.h"
#include "game/management/crafting/DetailCraftUI.h"
#include "game/management/crafting/ItemRecipeUI.h"
#include "game/management/crafting/ListItemRecipeUI.h"
#include "game/management/crafting/RecipeListScreens.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/management/heroes/ListHeroesController.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemScreens.h"
#include "game/management/items/ItemUI.h"
#include "game/management/items/ItemUpgradeController.h"
#include "game/management/items/ListItemTabController.h"
#include "game/management/items/ListItemUIController.h"
#include "game/management/items/PopupItemsController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shop/LootBoxItemUI.h"
#include "game/shop/PopupLootBoxInfo.h"

namespace game::campaign {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Placeholder look until there is art.
const Color kGuideButton = Color::FromBytes(90, 170, 90);
// The bubble rests near the top of the tab.
constexpr Vector2 kChatRest{0, 500};

// Callers return after a missing part is logged, so one tab loses its lesson while the other tabs
// still get theirs.
void Log(const std::string& message) { engine::Log::Error("ItemLessonScreens: " + message); }

/// The guide's root: the tab's size, hidden, taking no touches of its own.
GameObject* GuideRoot(const char* name, Transform* parent) {
  engine::ui::RectTransform* rect = UIFactory::CreateRect(name, parent, {}, {1080, 1600});
  // Hidden before the guide component is added, so the guide is not active while its fields are
  // still being filled.
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

/// The first object named `name` below `root`, depth first.
Transform* FindBelow(Transform* root, const std::string& name) {
  // A child is tested before its descendants, and those before the next sibling, so of two matches
  // the one in the earlier branch wins even when it lies deeper. `root` itself is not tested; null
  // means no match.
  for (Transform* child : root->children()) {
    if (child->gameObject()->name == name) return child;
    if (Transform* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

// A template because SkipAllTutorial is called on the guide's own type: HomeGuide declares no such
// method. The builders call it after MakeSkip, and a guide without a skip button is left alone.
template <class Guide>
void BindSkip(Guide* guide) {
  if (!guide->btnSkip) return;
  guide->btnSkip->template GetComponent<Button>()->onClick.AddListener(
      [ref = engine::ObjectRef<Guide>(guide)] {
        if (ref) ref->SkipAllTutorial();
      });
}

// ---- The craft guide ----

void BuildCraftGuide(Transform* tab) {
  // Each lookup passes a null on to the next, so one test at the end covers the whole chain.
  auto* controller = tab->gameObject()->GetComponent<management::CraftTabController>();
  Transform* recipes = tab->Find("ContentRecipe");
  auto* list = recipes ? recipes->Find("ListRecipe") : nullptr;
  auto* recipeList = list ? list->gameObject()->GetComponent<management::ListItemRecipeUI>() : nullptr;
  auto* panelAt = recipes ? recipes->Find("DetailCraft") : nullptr;
  auto* panel = panelAt ? panelAt->gameObject()->GetComponent<management::DetailCraftUI>() : nullptr;
  // An empty list counts as missing because front() is called on it below. The recipe cells must
  // therefore exist before Build runs.
  if (!controller || !recipeList || recipeList->listItemRecipeUI.empty() || !panel) {
    Log("the Craft tab has no recipe list or crafting panel; no craft lesson");
    return;
  }
  GameObject* root = GuideRoot("TutorialCraft", tab);
  auto* guide = root->AddComponent<TutorialCraft>();
  Transform* at = root->transform();
  GuideLook::MakeChat(*guide, at, ItemLessonScreens::kCraftChat, kChatRest);
  GuideLook::MakeSkip(*guide, at);
  // The lesson is about the first recipe in the list, whichever that is when the guide is built.
  guide->itemRecipeInListItem = recipeList->listItemRecipeUI.front();
  guide->btnListRecipe = controller->btnRecipe;
  guide->btnCraft = panel->btnCraft;

  // The copy's own tap shows its recipe in the crafting panel, as the listed cell's does.
  GameObject* copy = engine::Instantiate(management::RecipeListScreens::kRecipeCellTemplate, at);
  copy->name = "ItemRecipe";
  // Stays hidden until the lesson shows it; the same goes for the craft button made below.
  copy->SetActive(false);
  guide->itemRecipe = copy->GetComponent<management::ItemRecipeUI>();
  const engine::ObjectRef<TutorialCraft> ref(guide);
  if (auto* tap = copy->GetComponent<Button>()) {
    tap->onClick.AddListener([ref] {
      if (ref) ref->SelectRecipe();
    });
  }

  // Used only when the real button or its rectangle is absent; otherwise the guide's button takes
  // the real one's size so that it can cover it.
  Vector2 craftSize{300, 100};
  if (panel->btnCraft) {
    if (auto* rect = panel->btnCraft->gameObject()->GetComponent<engine::ui::RectTransform>())
      craftSize = rect->sizeDelta();
  }
  Button* craft = MenuLook::MakeButton("ButtonCraftGuide", at, MenuLook::Localized("craft"), {}, craftSize,
                                       kGuideButton, 44);
  guide->langCraft = craft->gameObject()->GetComponentInChildren<Text>(true);
  craft->onClick.AddListener([ref] {
    if (!ref) return;
    // The real craft first, so the lesson ends on an item made.
    if (ref->btnCraft) ref->btnCraft->onClick.Invoke();
    // Runs even when there is no real button to press, so the lesson does not get stuck on this
    // step.
    ref->CraftAction();
  });
  craft->gameObject()->SetActive(false);
  guide->btnCraftGuide = craft;
  // Made after the recipe copy and the craft button, so it is drawn over both without being moved
  // among its siblings.
  guide->handObj = GuideLook::MakeHand("Hand", at)->gameObject();
  BindSkip(guide);
  // Handed over last, when the guide is complete: this field is how the tab's controller reaches
  // the lesson.
  controller->tutorialCraft = root;
}

// ---- The equip-items guide ----

/// The item popup's view that shows now among those an unworn item opens in.
management::ItemDetailUIController* ShownPickView(const management::PopupItemsController& popup) {
  // Looks at activeInHierarchy, so a view that is switched on inside a closed popup does not
  // count. If both views were showing, itemDetail would win. The view for worn items is left out
  // on purpose: its button is not the one that equips a new weapon.
  for (const engine::ObjectRef<GameObject>* view : {&popup.itemDetail, &popup.itemDetailSelect}) {
    if (*view && (*view)->activeInHierarchy())
      return (*view)->GetComponent<management::ItemDetailUIController>();
  }
  return nullptr;
}

// One guide serves two steps. For EquipItems (5) the player taps the weapon copy, then the equip
// hand in the popup; for UpgradeItems (6) the player taps the worn weapon's slot, then the real
// upgrade button. The controls are spread over the tab and the popup canvas, so both are searched
// before anything is built.
void BuildEquipItemsGuide(Transform* tab, Transform* popups) {
  auto* heroes = tab->gameObject()->GetComponent<management::ListHeroesController>();
  Transform* inventoryAt = tab->Find("Inventory");
  auto* inventory =
      inventoryAt ? inventoryAt->gameObject()->GetComponent<management::ListItemTabController>() : nullptr;
  // The popup host sits on the popup canvas itself. Without that canvas `host` and `popup` stay
  // null and the lesson is given up below.
  auto* host = popups ? popups->gameObject()->GetComponent<shell::GamePopupController>() : nullptr;
  auto* popup = host && host->popupItemDetail
                    ? host->popupItemDetail->GetComponent<management::PopupItemsController>()
                    : nullptr;
  management::HeroUIController* heroPanel = heroes ? heroes->_heroUISelect.Get() : nullptr;
  // Past this test `inventoryAt` is set as well, because `inventory` was found through it; the tab
  // lookup below relies on that.
  if (!heroes || !inventory || !inventory->listItemWeapon || !popup || !heroPanel) {
    Log("the Heroes tab has no inventory, hero panel or item popup; no equipment lesson");
    return;
  }
  GameObject* root = GuideRoot("TutorialEquipItems", tab);
  auto* guide = root->AddComponent<TutorialEquipItems>();
  Transform* at = root->transform();
  GuideLook::MakeChat(*guide, at, ItemLessonScreens::kEquipItemsChat, kChatRest);
  GuideLook::MakeSkip(*guide, at);
  guide->listItemWeapon = inventory->listItemWeapon;
  if (Transform* open = tab->Find("ButtonInventory"))
    guide->btnListItem = open->gameObject()->GetComponent<Button>();
  // The lesson's list is the weapons: the filter it switches on is the weapon tab, which the copy's
  // place in the list depends on.
  if (Transform* weapons = inventoryAt->Find("Tabs/TabWeapon"))
    guide->btnAllItems = weapons->gameObject()->GetComponent<Button>();
  const engine::ObjectRef<TutorialEquipItems> ref(guide);

  // The copy's own tap opens the item popup for its weapon, as the listed cell's does; the equip hand
  // then stands on the equip button of the view the popup shows.
  GameObject* copy = engine::Instantiate(management::ItemScreens::kItemCellTemplate, at);
  copy->name = "ItemUI";
  // Hidden until the lesson puts it over the listed weapon.
  copy->SetActive(false);
  guide->itemUI = copy->GetComponent<management::ItemUI>();
  const engine::ObjectRef<management::PopupItemsController> items(popup);
  if (auto* tap = copy->GetComponent<Button>()) {
    tap->onClick.AddListener([ref, items] {
      if (!ref || !items) return;
      // The view is looked up on each tap, as the popup may open in either of two. If neither
      // shows, the equip button and the hand keep what they had, and the lesson still moves on.
      if (management::ItemDetailUIController* view = ShownPickView(*items.Get())) {
        ref->btnEquip = view->btnEquip;
        if (view->btnEquip) HomeGuide::PutOn(ref->equipHand.Get(), view->btnEquip->gameObject());
      }
      // Comes last, so that the guide already knows the equip button and the hand is in place when
      // it reacts.
      ref->SelectITem();
    });
  }

  // The worn weapon: its slot's tap opens the popup on it; the lesson follows.
  if (management::ItemEquipController* slot = heroPanel->_itemEquipWeapon.Get()) {
    // Optional: without a slot the guide is still built, but nothing here follows a tap on the
    // worn weapon.
    guide->itemWeapon = slot->gameObject();
    if (slot->btnSelect) {
      slot->btnSelect->onClick.AddListener([ref] {
        // The slot can be tapped outside the lesson too. At step 5, for example, the tap does only
        // its usual work and the guide is not told.
        if (ref && HomeLesson::Step() == TutorialStep::UpgradeItems) ref->SelectITem();
      });
    }
  }
  guide->handObj = GuideLook::MakeHand("Hand", at)->gameObject();
  guide->handObj2 = GuideLook::MakeHand("Hand2", at)->gameObject();

  // The hands in the item popup, over which the guide on the tab would draw nothing.
  Transform* popupAt = popup->transform();
  // A child of the popup and not of the guide's root, so hiding the root does not hide it. The
  // guide has to switch it through equipHand.
  Button* equip = GuideLook::MakeHandButton("TutorialEquipHand", popupAt);
  equip->onClick.AddListener([ref] {
    if (!ref) return;
    // The real equip first (it is held from presses while this hand stands on it).
    if (ref->btnEquip) ref->btnEquip->onClick.Invoke();
    // Called after the real equip, so the guide finds the weapon already handled by the button's
    // own listeners.
    ref->FinishEquipItem();
  });
  guide->equipHand = equip->gameObject();
  // The worn item has its own view in the popup. The hand is made a child of that view's upgrade
  // button, so it moves and disappears with the button.
  auto* wornView = popup->itemDetailEquip
                       ? popup->itemDetailEquip->GetComponent<management::ItemDetailUIController>()
                       : nullptr;
  if (wornView && wornView->btnUpgrade)
    guide->upgradeHand =
        GuideLook::MakeHand("TutorialUpgradeHand", wornView->btnUpgrade->transform())->gameObject();
  if (management::ItemUpgradeController* upgrade = popup->itemUpgradeController.Get()) {
    if (upgrade->btnUpgrade) {
      upgrade->btnUpgrade->onClick.AddListener([ref] {
        // Only the lesson's upgrade ends the lesson; any other upgrade is just an upgrade.
        if (ref && ref->gameObject()->activeInHierarchy() && HomeLesson::Step() == TutorialStep::UpgradeItems)
          ref->FinishUpgradeItems();
      });
    }
  }
  BindSkip(guide);
  // The Heroes tab's other guide, for the hero upgrade, has a field of its own, so the two do not
  // replace each other.
  heroes->popupTutorialEquipItems = root;
}

// ---- The castle guide ----

void BuildCastleGuide(Transform* tab) {
  // Builds three hands for three presses in a row: upgrade the castle, select the ally slot, equip
  // the hero. Each hand is a button that does the real control's work and then calls the guide's
  // matching Finish method.
  Transform* castleAt = tab->Find(management::HeroPreviewScreens::kPanelCastle);
  auto* castle = castleAt ? castleAt->gameObject()->GetComponent<management::CastleController>() : nullptr;
  // The controller's field does not have the type that knows the hero places, hence the cast. A
  // line-up of another type gives null, and the lesson is given up below.
  auto* lineUp = castle ? dynamic_cast<management::CastleSlotUI*>(castle->castleSlotUI.Get()) : nullptr;
  Transform* upgradeAt = castleAt ? castleAt->Find("ViewCastle/ButtonUpgrade") : nullptr;
  auto* allyPanel =
      castleAt ? castleAt->gameObject()->GetComponentInChildren<management::HeroSupportDetailUI>(true)
               : nullptr;
  // The equip button is required here because its position is read below without a further test.
  if (!castle || !lineUp || !lineUp->leftHero1 || !upgradeAt || !allyPanel || !allyPanel->btnEquip) {
    Log("the Upgrade tab has no castle screen with an ally slot; no castle lesson");
    return;
  }
  // On the tab, not in the castle's panel: the frame may show its heroes panel when the lesson opens.
  GameObject* root = GuideRoot("TutorialUpgradeCastle", tab);
  auto* guide = root->AddComponent<TutorialUpgradeCastle>();
  Transform* at = root->transform();
  GuideLook::MakeChat(*guide, at, ItemLessonScreens::kUpgradeCastleChat, kChatRest);
  GuideLook::MakeSkip(*guide, at);
  // The castle's chat is its own label; the base's stays unset.
  guide->lblChat = guide->langTutorial;
  // The label must be copied to lblChat first. With the base's label unset, OpenGuide's SetText
  // skips it and does not write the "tutorial_" text over the castle's own.
  guide->langTutorial = {};
  guide->btnUpgrade = upgradeAt->gameObject()->GetComponent<Button>();
  management::HeroInCastleUI* slot = lineUp->leftHero1.Get();
  guide->leftAllies = slot->gameObject();
  guide->btnSelectAllies = slot->button;
  guide->btnEquipAllys = allyPanel->btnEquip;
  // Searched at any depth, so the button is found even when it is not a direct child of the tab.
  // Without it the guide is still built.
  if (Transform* castleTab = FindBelow(tab, "TabCastle"))
    guide->btnTabCastle = castleTab->gameObject()->GetComponent<Button>();
  const engine::ObjectRef<TutorialUpgradeCastle> ref(guide);
  const engine::ObjectRef<management::CastleController> castleRef(castle);

  // Each hand is the control it points at while the real one is held.
  Button* upgrade = GuideLook::MakeHandButton("HandUpgrade", at);
  // The hand and the button have different parents, so PutOn converts the position. It does so
  // once, now: a button that moves later leaves the hand behind.
  HomeGuide::PutOn(upgrade->gameObject(), upgradeAt->gameObject());
  upgrade->onClick.AddListener([ref, castleRef] {
    // The press works only on a level 1 castle. At level 2, say, neither call below is made, so
    // the castle is not upgraded again and the lesson does not move.
    if (!ref || !castleRef || !castleRef->curCastleDBModel || castleRef->curCastleDBModel->level != 1) return;
    castleRef->UpgradeCastleTutorial();
    ref->FinishUpgradeCastle();
  });
  guide->handObj = upgrade->gameObject();
  // Given no position here, unlike the other two hands.
  Button* select = GuideLook::MakeHandButton("HandSelectAllies", at);
  select->onClick.AddListener([ref] {
    // While the equip hand shows, the lesson is already past this press. Ignoring it keeps the
    // slot from being pressed a second time.
    if (!ref || (ref->handEquipHero && ref->handEquipHero->activeSelf())) return;
    if (ref->btnSelectAllies) ref->btnSelectAllies->onClick.Invoke();
    ref->FinishSelectAllies();
  });
  guide->handSelectAllies = select->gameObject();
  Button* place = GuideLook::MakeHandButton("HandEquipHero", at);
  HomeGuide::PutOn(place->gameObject(), allyPanel->btnEquip->gameObject());
  place->onClick.AddListener([ref] {
    if (!ref) return;
    if (ref->btnEquipAllys) ref->btnEquipAllys->onClick.Invoke();
    ref->FinishEquipHero();
  });
  guide->handEquipHero = place->gameObject();
  BindSkip(guide);

  // Only looked up, never added. HostLessonScreens::Build adds the hook when the tab has none, so
  // it has to run before this unless the tab brings its own.
  auto* hook = tab->gameObject()->GetComponent<UpgradeTabController>();
  if (!hook) {
    Log("the Upgrade tab has no lesson hook; the castle lesson is built but nothing opens it");
    return;
  }
  hook->tutorialUpgradeCastle = root;
}

// ---- The treasure guide ----

void BuildTreasureGuide(GameObject& root) {
  // Unlike the other builders, this one is given its root by the template registry, so it makes
  // sure of the rectangle and sets the size itself.
  engine::ui::EnsureRectTransform(&root)->SetSizeDelta({1080, 1600});
  root.SetActive(false);
  auto* guide = root.AddComponent<TutorialTreasure>();
  Transform* at = root.transform();
  GuideLook::MakeChat(*guide, at, ItemLessonScreens::kTreasureChat, kChatRest);
  engine::ui::RectTransform* copy = UIFactory::CreateRect("ItemTreasureOpen", at, {}, {420, 520});
  // A bare cell: just a picture and an empty name, with no popup set. The guide shows it in place
  // of the real shop cell.
  auto* cell = copy->gameObject()->AddComponent<shop::LootBoxItemUI>();
  cell->imgLootBox = UIFactory::CreateImage("Picture", copy->transform(), {}, {320, 320}, Color::White());
  cell->lblName = UIFactory::CreateText("TextName", copy->transform(), "", 48, {0, -210}, {420, 80},
                                        engine::TextAnchor::MiddleCenter);
  copy->gameObject()->AddComponent<Button>();
  copy->gameObject()->SetActive(false);
  guide->itemTreasureOpen = cell;
  guide->handObj = GuideLook::MakeHand("Hand", at)->gameObject();
}

}  // namespace

// Must run before the first treasure guide is made from the template. The other three guides need
// no registration, as Build makes them directly.
void ItemLessonScreens::Register() {
  engine::Templates::Register(kTutorialTreasureTemplate, &BuildTreasureGuide);
}

// The tabs do not depend on each other: a null one is passed over in silence, while a tab that
// lacks a part is logged by its builder.
void ItemLessonScreens::Build(const HomeLessonAnchors& anchors) {
  if (anchors.craftTab) BuildCraftGuide(anchors.craftTab);
  if (anchors.heroesTab) BuildEquipItemsGuide(anchors.heroesTab, anchors.popups);
  if (anchors.upgradeTab) BuildCastleGuide(anchors.upgradeTab);
}

// Call this once for each placed guide. Listeners are added, not replaced, so after a second call
// one tap on the copy would run OpenLootBoxTutorial twice.
void ItemLessonScreens::PlaceTreasureGuide(TutorialTreasure& guide, shop::LootBoxItemUI& cell,
                                           shop::PopupLootBoxInfo& popup, engine::ui::Button* freeButton) {
  guide.itemTreasure = &cell;
  cell.popupLootBoxInfo = &popup;
  guide.btnOpenFree = freeButton;
  const engine::ObjectRef<TutorialTreasure> ref(&guide);
  const engine::ObjectRef<shop::LootBoxItemUI> cellRef(&cell);
  // Templates are copied without their listeners: the copy is bound here, where the guide is placed.
  if (guide.itemTreasureOpen) {
    if (auto* tap = guide.itemTreasureOpen->GetComponent<Button>()) {
      // Holds both references because the cell belongs to the shop and the guide does not own it:
      // either may go first, and then the tap does nothing.
      tap->onClick.AddListener([ref, cellRef] {
        if (!ref || !cellRef) return;
        // The real cell opens its box first, so the guide's next step starts with that already
        // done.
        cellRef->OpenLootBoxTutorial();
        ref->showLootBoxInfo();
      });
    }
  }
  if (popup.btnOpen) {
    // A hand the guide already has is kept, so no second one is laid on the button.
    if (!guide.handOpenLootBox)
      guide.handOpenLootBox =
          GuideLook::MakeHand("HandOpenLootBox", popup.btnOpen->transform())->gameObject();
    popup.btnOpen->onClick.AddListener([ref] {
      // The listener stays on the popup's button after the lesson. Once the guide is hidden,
      // opening a box no longer reaches it.
      if (ref && ref->gameObject()->activeInHierarchy()) ref->OpenLootBox();
    });
  }
}

}  // namespace game::campaign
