#include "game/management/heroes/HeroesTabScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"
#include "game/management/heroes/AlliesDetailControl.h"
#include "game/management/heroes/AlliesItemUI.h"
#include "game/management/heroes/AlliesScreens.h"
#include "game/management/heroes/HeroHomeTab.h"
#include "game/management/heroes/HeroOutGameUI.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/ListHeroesController.h"
#include "game/management/heroes/ListSkillUIController.h"
#include "game/management/heroes/SkillScreens.h"
#include "game/management/heroes/SmallHeroUI.h"
#include "game/management/items/ListItemTabController.h"
#include "game/shell/popups/MenuLook.h"

namespace game::management {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::UIFactory;
using shell::MenuLook;

namespace {

constexpr float kSwitchesY = 740.0f;
constexpr Vector2 kSwitchSize{250, 100};
constexpr float kIconsY = 595.0f;
// The icons of the heroes row, drawn smaller than the widget's own size to leave the panel its room.
constexpr float kIconScale = 0.65f;
constexpr float kIconSpacing = 170.0f;
constexpr float kPanelY = -165.0f;
// The ally row, between the switches and the panel where the heroes' icons stand.
constexpr float kAlliesRowY = 580.0f;
// The ally side's button to the ally evolution screen, in the hero panel's level-up group.
constexpr engine::Vector2 kAllyEvolutionAt{-230, -170};
constexpr engine::Vector2 kAllyEvolutionSize{420, 130};
const engine::Color kAllyEvolutionFace = engine::Color::FromBytes(150, 90, 190);

// Where the panel template leaves the preview and the skill row, in the panel's own units.
constexpr Vector2 kPreviewSize{420, 420};

Vector2 SpotOf(const Transform* panel, const char* name) {
  const Transform* spot = panel->Find(name);
  return spot ? spot->localPosition() : Vector2{};
}

GameObject* OpenSkillPopup(Transform* popups) {
  GameObject* skillPopup = engine::ui::PopupRegistry::Open(SkillScreens::kPopupSkillDetail, popups);
  if (skillPopup) skillPopup->SetActive(false);
  return skillPopup;
}

// A hero panel at `panelY` scaled by `panelScale`, with the preview and the skill row in the places
// its template leaves; the row's icons open `skillPopup`.
HeroUIController* BuildDressedPanel(Transform* at, GameObject* skillPopup, float panelY, float panelScale) {
  HeroUIController* panel = HeroScreens::BuildHeroPanel(at);
  Transform* panelAt = panel->transform();
  panelAt->SetLocalPosition({0, panelY});
  panelAt->SetLocalScale({panelScale, panelScale});
  Transform* frame = panelAt->Find("Frame");
  Transform* inside = frame ? frame : panelAt;
  panel->_heroUI = HeroPreviewScreens::BuildHeroPreview("HeroPreview", inside, SpotOf(inside, "PreviewSpot"),
                                                        kPreviewSize);
  panel->listSkillUI =
      SkillScreens::BuildSkillRow("ListSkill", inside, SpotOf(inside, "SkillRowSpot"), skillPopup);
  return panel;
}

ListHeroesController* BuildHeroesListWith(Transform* at, ListItemTabController* inventory,
                                          GameObject* skillPopup, float iconsY, float panelY,
                                          float panelScale);

}  // namespace

HeroHomeTab* HeroesTabScreens::BuildHeroesTab(Transform* tab, ListItemTabController* inventory,
                                              Transform* popups, GameObject* alliesEvolution) {
  GameObject* root = tab->gameObject();
  // Built switched off, so the tab and its list first switch on with their icons and panel in place.
  const bool wasActive = root->activeSelf();
  root->SetActive(false);
  // The heroes list first: the tab, woken after it, then hides whichever side its sub-tab does not
  // show, whatever the list showed of its own when it switched on.
  GameObject* skillPopup = OpenSkillPopup(popups);
  ListHeroesController* heroes =
      BuildHeroesListWith(tab, inventory, skillPopup, kIconsY, kPanelY, kPanelScale);
  auto* home = root->AddComponent<HeroHomeTab>();
  GameObject* alliesButton = nullptr;

  // The sub-tab switches, the inventory and the auto-equip.
  auto* group = root->AddComponent<engine::ui::ToggleGroup>();
  const struct {
    const char* name;
    const char* key;
    int subTab;
  } switches[] = {{"ButtonHeroes", "heroes", 0}, {"ButtonAllies", "allies", 1}};
  float x = -405.0f;
  for (const auto& entry : switches) {
    Button* button = MenuLook::MakeButton(entry.name, tab, MenuLook::LocalizedCaps(entry.key),
                                          {x, kSwitchesY}, kSwitchSize, MenuLook::kButton, 36);
    auto* toggle = button->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->SetGroup(group);
    toggle->SetIsOnWithoutNotify(entry.subTab == 0);
    const int subTab = entry.subTab;
    button->onClick.AddListener([home = engine::ObjectRef<HeroHomeTab>(home), subTab] {
      if (home) home->ChangeHeroTab(subTab);
    });
    if (subTab == 0)
      home->langHEROES = button->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>();
    if (subTab == 1) {
      home->btnAlliesDetail = toggle;
      home->langALLIES = button->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>();
      alliesButton = button->gameObject();
    }
    x += 270.0f;
  }
  Button* openInventory = MenuLook::MakeButton("ButtonInventory", tab, MenuLook::Localized("inventory"),
                                               {x, kSwitchesY}, kSwitchSize, MenuLook::kButton, 36);
  if (inventory) {
    openInventory->onClick.AddListener([inventory = engine::ObjectRef<GameObject>(inventory->gameObject())] {
      if (inventory) inventory->SetActive(true);
    });
  }
  x += 270.0f;
  Button* autoEquip = MenuLook::MakeButton("ButtonAutoEquip", tab, MenuLook::Localized("auto_equip"),
                                           {x, kSwitchesY}, kSwitchSize, MenuLook::kButton, 36);
  autoEquip->onClick.AddListener([home = engine::ObjectRef<HeroHomeTab>(home)] {
    if (home) home->AutoEquipItem();
  });

  home->heroesController = heroes->_heroUISelect;
  heroes->btnAlliesDetail = alliesButton;
  for (const auto& icon : heroes->heroSmallIcons) home->heroesSide.push_back(icon);
  home->heroesSide.emplace_back(heroes->_heroUISelect->gameObject());

  // The ally side: its row of cells where the icons stand, its own hero panel where the heroes' is;
  // one skill detail popup serves both sides.
  AlliesDetailControl* allies = AlliesScreens::BuildAlliesDetail(tab, kAlliesRowY);
  HeroUIController* allyPanel = BuildDressedPanel(allies->transform(), skillPopup, kPanelY, kPanelScale);
  AlliesScreens::FitAllyPanel(*allyPanel);
  if (alliesEvolution && allyPanel->listBtnUpgrade) {
    // Where a main hero's evolution button stands: an ally evolves on a screen of its own.
    Button* evolve = MenuLook::MakeButton("ButtonAlliesEvolution", allyPanel->listBtnUpgrade->transform(),
                                          MenuLook::Localized("evolution"), kAllyEvolutionAt,
                                          kAllyEvolutionSize, kAllyEvolutionFace, 40);
    evolve->onClick.AddListener([screen = engine::ObjectRef<GameObject>(alliesEvolution)] {
      if (screen) screen->SetActive(true);
    });
  }
  allies->heroDetailUI = allyPanel;
  allies->listItemTab = inventory;
  for (const auto& cell : allies->listITemAllies)
    if (cell) cell->heroUIDetail = allyPanel;
  home->alliesDetailControl = allies;
  root->SetActive(wasActive);
  return home;
}

ListHeroesController* HeroesTabScreens::BuildHeroesList(Transform* at, ListItemTabController* inventory,
                                                        Transform* popups, float iconsY, float panelY,
                                                        float panelScale) {
  return BuildHeroesListWith(at, inventory, OpenSkillPopup(popups), iconsY, panelY, panelScale);
}

namespace {

ListHeroesController* BuildHeroesListWith(Transform* at, ListItemTabController* inventory,
                                          GameObject* skillPopup, float iconsY, float panelY,
                                          float panelScale) {
  GameObject* root = at->gameObject();
  auto* heroes = root->AddComponent<ListHeroesController>();
  Transform* tab = at;
  HeroUIController* panel = BuildDressedPanel(tab, skillPopup, panelY, panelScale);
  heroes->_heroUISelect = panel;
  heroes->listHero.emplace_back(panel);
  heroes->listItemTab = inventory;
  if (inventory) {
    if (Transform* weaponTab = inventory->transform()->Find("Tabs/TabWeapon"))
      heroes->_btnWeapon = weaponTab->gameObject()->GetComponent<Button>();
  }

  // The heroes row: icon i stands for main hero i + 1.
  auto* iconGroup = root->AddComponent<engine::ui::ToggleGroup>();
  constexpr int kIcons = HeroesTabScreens::kHeroIcons;
  for (int i = 0; i < kIcons; ++i) {
    const float iconX = (static_cast<float>(i) - (kIcons - 1) / 2.0f) * kIconSpacing;
    SmallHeroUI* small =
        HeroPreviewScreens::BuildSmallHero("HeroIcon" + std::to_string(i + 1), tab, {iconX, iconsY});
    GameObject* icon = small->gameObject();
    icon->transform()->SetLocalScale({kIconScale, kIconScale});
    auto* toggle = icon->AddComponent<engine::ui::Toggle>();
    toggle->SetGroup(iconGroup);
    const int heroID = i + 1;
    toggle->onValueChanged.AddListener(
        [heroes = engine::ObjectRef<ListHeroesController>(heroes), heroID](bool on) {
          if (on && heroes) heroes->OnSelectHero(heroID);
        });
    heroes->heroSmallIcons.emplace_back(icon);
  }
  return heroes;
}

}  // namespace

}  // namespace game::management
