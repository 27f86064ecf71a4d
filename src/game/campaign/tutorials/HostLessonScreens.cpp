#include "game/campaign/tutorials/HostLessonScreens.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/MapController.h"
#include "game/campaign/tutorials/GuideLook.h"
#include "game/campaign/tutorials/TutorialEquipHero.h"
#include "game/campaign/tutorials/TutorialHomeUI.h"
#include "game/campaign/tutorials/TutorialUnlockQuest.h"
#include "game/campaign/tutorials/UpgradeTabController.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/castle/ListMainHeroTabCastleUI.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/ListHeroesController.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/management/heroes/SkillUIController.h"
#include "game/management/heroes/UpgradeHeroController.h"
#include "game/shell/home/FightTabController.h"
#include "game/shell/popups/MenuLook.h"

namespace game::campaign {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Placeholder look until there is art.
const Color kBubbleFace = Color::FromBytes(24, 30, 44, 240);
const Color kSkipFace = Color::FromBytes(110, 110, 124);
const Color kGoFace = Color::FromBytes(60, 160, 90);
const Color kVeil = Color::FromBytes(0, 0, 0, 110);
// A copy lies over the real control and lets its caption show through.
const Color kCopyFace = Color::FromBytes(255, 211, 77, 90);

// The tabs' panels are the screen between the currency bar and the tab bar.
constexpr Vector2 kTabSize{1080, 1600};
constexpr Vector2 kScreenSize{1080, 1920};
constexpr Vector2 kSkipSize{200, 90};

// The host's panels: what each says and the tab its go button opens, by panel number.
struct HostPanel {
  const char* chatKey;
  const char* goKey;
  void (TutorialEquipHero::*go)();
};
const std::array<HostPanel, TutorialHomeUI::kPanelCount> kHostPanels{{
    {"tutorial_15", "castle", &TutorialEquipHero::ShowTabCastle},  // put a hero in the castle; allies
    {"tutorial_6", "heroes", &TutorialEquipHero::ShowTabHero},     // upgrade a hero
    {"tutorial_9", "craft", &TutorialEquipHero::ShowTabCraft},     // craft an item
    {"tutorial_12", "battle", &TutorialEquipHero::ShowTabFight},   // go and fight
    {"tutorial_7", "heroes", &TutorialEquipHero::ShowTabHero},     // equip and upgrade a weapon
    {"tutorial_20", "shop", &TutorialEquipHero::ShowTabShop},      // open a treasure box
}};
constexpr Vector2 kHostPanelSize{940, 380};
constexpr float kHostPanelY = -420.0f;

template <class C>
engine::ObjectRef<C> Ref(C* component) {
  return engine::ObjectRef<C>(component);
}

/// A copy laid over a real control: a see-through frame that takes the press.
Button* Copy(const std::string& name, Transform* parent, const MenuLook::Caption& caption = "") {
  Button* copy = MenuLook::MakeButton(name, parent, caption, {}, {100, 100}, kCopyFace, 36);
  copy->gameObject()->SetActive(false);
  return copy;
}

/// The parts every guide has: its root over the tab, the bubble with its text and resting place, and
/// the skip button. Built inactive; the tab's hook activates it.
template <class Guide>
Guide* GuideRoot(const std::string& name, Transform* tab, int chat, float chatY) {
  RectTransform* root = UIFactory::CreateRect(name, tab, {}, kTabSize);
  root->gameObject()->SetActive(false);
  auto* guide = root->gameObject()->template AddComponent<Guide>();
  Transform* at = root->transform();

  GuideLook::MakeChat(*guide, at, chat, {0, chatY});
  guide->handObj = GuideLook::MakeHand("Hand", at)->gameObject();
  GuideLook::MakeSkip(*guide, at);
  return guide;
}

/// The centre of `rect` in its parent, for a rectangle anchored at one point of a parent of the tab's
/// size (the fight tab's controls).
Vector2 CentreOf(const RectTransform& rect) {
  const Vector2 size = rect.sizeDelta();
  const Vector2 pivot = rect.pivot();
  const Vector2 anchor = rect.anchorMin();
  const Vector2 at = rect.anchoredPosition();
  return {at.x + (0.5f - pivot.x) * size.x + (anchor.x - 0.5f) * kTabSize.x,
          at.y + (0.5f - pivot.y) * size.y + (anchor.y - 0.5f) * kTabSize.y};
}

/// Lays `copy` over `real`, both in frames of the tab's size at the same place.
void LayOver(GameObject* copy, const GameObject* real) {
  const auto* rect = real->GetComponent<RectTransform>();
  auto* copyRect = copy->GetComponent<RectTransform>();
  copyRect->SetSizeDelta(rect->sizeDelta());
  copy->transform()->SetLocalPosition(CentreOf(*rect));
}

// ---- The host ----

GameObject* BuildHost(Transform* parent) {
  RectTransform* rect = UIFactory::CreateRect(HostLessonScreens::kHostTemplate, parent, {}, kScreenSize);
  GameObject* root = rect->gameObject();
  // Built switched off: the popup host activates it before each of its calls.
  root->SetActive(false);
  auto* host = root->AddComponent<TutorialHomeUI>();
  // The go buttons' tab switches: on a child of the host, so a switch hides the host.
  GameObject* switches = UIFactory::CreateRect("TabSwitches", root->transform(), {}, {10, 10})->gameObject();
  auto* tabs = switches->AddComponent<TutorialEquipHero>();

  for (int i = 0; i < TutorialHomeUI::kPanelCount; ++i) {
    const HostPanel& entry = kHostPanels[static_cast<size_t>(i)];
    // A panel holds the screen until its go button (or the skip button) is pressed.
    Image* panel =
        UIFactory::CreateImage("Panel" + std::to_string(i), root->transform(), {}, kScreenSize, kVeil);
    Transform* at = panel->transform();
    Image* bubble = UIFactory::CreateImage("Bubble", at, {0, kHostPanelY}, kHostPanelSize, kBubbleFace);
    bubble->raycastTarget = false;
    MenuLook::MakeText("TextChat", at, MenuLook::Localized(entry.chatKey), 40, {0, kHostPanelY + 70},
                       {kHostPanelSize.x - 60, 180});
    Button* go = MenuLook::MakeButton("ButtonGo", at, MenuLook::Localized(entry.goKey),
                                      {0, kHostPanelY - 110}, {420, 120}, kGoFace, 44);
    go->onClick.AddListener([tabs = Ref(tabs), go = entry.go] {
      if (tabs) (tabs.Get()->*go)();
    });
    panel->gameObject()->SetActive(false);
    host->listTutorialObj.emplace_back(panel->gameObject());
  }

  Button* skip =
      MenuLook::MakeButton("ButtonSkip", root->transform(), MenuLook::Localized("skip"),
                           {400, kHostPanelY + kHostPanelSize.y / 2 + 70}, kSkipSize, kSkipFace, 36);
  skip->onClick.AddListener([host = Ref(host)] {
    if (host) host->SkipAllTutorial();
  });
  host->btnSkip = skip->gameObject();
  host->langSkip = skip->gameObject()->GetComponentInChildren<Text>(true);
  skip->gameObject()->SetActive(false);
  return root;
}

// ---- Step 1: the castle ----

void BuildEquipHeroGuide(Transform* upgradeTab) {
  GameObject* tabObject = upgradeTab->gameObject();
  auto* hook = tabObject->GetComponent<UpgradeTabController>();
  if (!hook) hook = tabObject->AddComponent<UpgradeTabController>();

  Transform* castle = upgradeTab->Find(management::HeroPreviewScreens::kPanelCastle);
  auto* lineUp =
      castle ? castle->gameObject()->GetComponentInChildren<management::CastleSlotUI>(true) : nullptr;
  if (!lineUp || !lineUp->mainHero) return;
  management::HeroInCastleUI* place = lineUp->mainHero.Get();

  auto* guide = GuideRoot<TutorialEquipHero>(HostLessonScreens::kEquipHeroGuide, upgradeTab,
                                             HostLessonScreens::kEquipHeroChat, -640);
  Transform* at = guide->transform();
  guide->mainHeroPlace = place->gameObject();
  if (management::ListMainHeroTabCastleUI* list = lineUp->lisHeroUI.Get())
    guide->tabHero = list->listHero ? list->listHero.Get() : list->gameObject();
  if (Transform* tab = upgradeTab->Find("TabCastle"))
    guide->btnShowScreen = tab->gameObject()->GetComponent<Button>();

  // The frame over the list's first cell, pressed as the cell is.
  Button* frame = Copy("HeroSelect", at);
  frame->onClick.AddListener([guide = Ref(guide)] {
    if (guide) guide->SelectHero();
  });
  guide->heroSelect = frame->gameObject();
  // Drawn over the frame.
  guide->handObj->transform()->SetAsLastSibling();
  guide->btnSkip->GetComponent<Button>()->onClick.AddListener([guide = Ref(guide)] {
    if (guide) guide->SkipAllTutorial();
  });

  place->_tutorialEquip = static_cast<engine::Component*>(guide);
  // The place's press opens the hero list (its own listeners run first); the hand moves to it.
  if (place->button)
    place->button->onClick.AddListener([guide = Ref(guide)] {
      if (guide && guide->isActiveAndEnabled()) guide->ShowTutorialEquip();
    });
  // The lesson's hero may be the one standing in the place already: the castle then refuses it as
  // no change, and the use press is the placement the lesson waits for.
  Transform* heroView = castle->Find("ViewHeroes/HeroView");
  auto* heroPanel = heroView ? heroView->gameObject()->GetComponent<management::HeroUIController>() : nullptr;
  Transform* use = heroView ? heroView->Find("ButtonUseHero") : nullptr;
  if (heroPanel && use) {
    use->gameObject()->GetComponent<Button>()->onClick.AddListener(
        [guide = Ref(guide), panel = Ref(heroPanel), place = Ref(place)] {
          if (!guide || !panel || !place) return;
          const auto shown = panel->GetCurentHero();
          const auto standing = place->GetCurentHero();
          if (shown && standing && shown->charID == standing->charID) guide->EquipHero();
        });
  }
  hook->tutorialEquipHero = guide->gameObject();
}

// ---- Step 2: the hero's level and skill ----

void BuildUpgradeHeroGuide(Transform* heroesTab) {
  auto* heroes = heroesTab->gameObject()->GetComponent<management::ListHeroesController>();
  management::HeroUIController* panel = heroes ? heroes->_heroUISelect.Get() : nullptr;
  if (!panel) return;
  management::UpgradeHeroController* levelUp = panel->upgradeHeroController.Get();
  Button* realUpgrade = levelUp ? levelUp->btnUpgrade.Get() : nullptr;
  Transform* skillIcon = panel->transform()->Find("Frame/ListSkill/Skill1");
  auto* skill = skillIcon ? skillIcon->gameObject()->GetComponent<management::SkillUIController>() : nullptr;
  if (!realUpgrade || !skill) return;

  auto* guide = GuideRoot<TutorialEquipHero>(HostLessonScreens::kEquipHeroGuide, heroesTab,
                                             HostLessonScreens::kUpgradeHeroChat, -720);
  Transform* at = guide->transform();
  guide->lblChat = guide->langTutorial;
  guide->btnUpgradePos = realUpgrade->gameObject();
  guide->skillPos = skill->gameObject();

  // The upgrade copy levels the hero up as the real button does, then moves the lesson on.
  Button* upgrade = Copy("ButtonUpgrade", at, MenuLook::Localized("upgrade"));
  upgrade->onClick.AddListener([guide = Ref(guide), real = Ref(realUpgrade)] {
    if (real) real->onClick.Invoke();
    if (guide) guide->UpgradeHero();
  });
  guide->btnUpgrade = upgrade->gameObject();
  guide->langUpgrade = upgrade->gameObject()->GetComponentInChildren<Text>(true);
  // The skill marker opens the skill's detail as the icon does.
  Button* marker = Copy("ButtonSkill", at);
  marker->onClick.AddListener([guide = Ref(guide), skill = Ref(skill)] {
    if (guide) guide->SelectSkillInfo();
    if (skill) skill->SelectSkill();
  });
  guide->skillObj = marker->gameObject();
  guide->handObj->transform()->SetAsLastSibling();
  guide->btnSkip->GetComponent<Button>()->onClick.AddListener([guide = Ref(guide)] {
    if (guide) guide->SkipAllTutorial();
  });

  // The hand on the skill's upgrade lies in the skill popup, over its upgrade button.
  GameObject* popup = skill->popupSkillDetail.Get();
  auto* detail = popup ? popup->GetComponent<management::SkillDetailUI>() : nullptr;
  GameObject* skillUpgrade = detail ? detail->btnUpgrade.Get() : nullptr;
  if (skillUpgrade) {
    Image* hand = GuideLook::MakeHand("HandUpgradeSkill", skillUpgrade->transform()->parent());
    hand->transform()->SetLocalPosition(skillUpgrade->transform()->localPosition());
    guide->handUpgradeSkill = hand->gameObject();
    if (auto* button = skillUpgrade->GetComponent<Button>())
      button->onClick.AddListener([guide = Ref(guide)] {
        if (guide) guide->FinishUpgradeSkill();
      });
  }
  heroes->popupTutorial = guide->gameObject();
}

// ---- Step 3: the quests ----

void BuildUnlockQuestGuide(Transform* fightTab, MapController* map, Button* questButton) {
  auto* fight = fightTab->gameObject()->GetComponent<shell::FightTabController>();
  if (!fight || !questButton) return;
  auto* guide = GuideRoot<TutorialUnlockQuest>(HostLessonScreens::kUnlockQuestGuide, fightTab,
                                               HostLessonScreens::kUnlockQuestChat, -380);
  Transform* at = guide->transform();
  guide->mapController = map;
  guide->langQuest = GuideLook::MakeChatTitle(*guide, "TextQuest");

  // The map area: its press moves the hand on to the quests.
  if (map) {
    Button* area = Copy("ButtonMap", at);
    area->gameObject()->GetComponent<Image>()->color = Color::Clear();
    LayOver(area->gameObject(), map->gameObject());
    area->gameObject()->SetActive(true);
    area->onClick.AddListener([guide = Ref(guide)] {
      if (guide) guide->ShowMenu();
    });
    guide->handObj->transform()->SetLocalPosition(
        CentreOf(*map->gameObject()->GetComponent<RectTransform>()));
  }
  // The copy of the quest button ends the lesson and opens the quests as the real button does.
  Button* copy = Copy("ButtonQuest", at, MenuLook::Localized("quest"));
  LayOver(copy->gameObject(), questButton->gameObject());
  copy->onClick.AddListener([guide = Ref(guide), real = Ref(questButton)] {
    if (guide) guide->FinishShowQuest();
    if (real) real->onClick.Invoke();
  });
  guide->btnQuest = copy->gameObject();
  Image* hand2 = GuideLook::MakeHand("Hand2", at);
  hand2->transform()->SetLocalPosition(CentreOf(*questButton->gameObject()->GetComponent<RectTransform>()));
  guide->handObj2 = hand2->gameObject();
  guide->handObj->transform()->SetAsLastSibling();
  guide->btnSkip->transform()->SetAsLastSibling();
  guide->btnSkip->GetComponent<Button>()->onClick.AddListener([guide = Ref(guide)] {
    if (guide) guide->SkipAllTutorial();
  });
  fight->tutorialQuest = guide->gameObject();
}

}  // namespace

void HostLessonScreens::Register() { engine::ui::PopupRegistry::Register(kHostTemplate, &BuildHost); }

void HostLessonScreens::Build(const HomeLessonAnchors& anchors) {
  if (anchors.upgradeTab) BuildEquipHeroGuide(anchors.upgradeTab);
  if (anchors.heroesTab) BuildUpgradeHeroGuide(anchors.heroesTab);
  if (anchors.fightTab) BuildUnlockQuestGuide(anchors.fightTab, anchors.map, anchors.questButton);
}

}  // namespace game::campaign
