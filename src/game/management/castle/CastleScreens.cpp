#include "game/management/castle/CastleScreens.h"

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/management/castle/CastleController.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/castle/LineUpScreens.h"
#include "game/management/castle/ListAlliesUI.h"
#include "game/management/castle/ListMainHeroTabCastleUI.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroSupportDetailPanel.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/HeroesTabScreens.h"
#include "game/management/heroes/UpgradePopupControl.h"
#include "game/management/items/ItemArt.h"
#include "game/shell/popups/MenuLook.h"

namespace game::management {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Placeholder look until there is art.
const Color kViewFace = Color::FromBytes(44, 52, 72);
const Color kStatCaption = Color::FromBytes(190, 200, 220);
const Color kGain = Color::FromBytes(110, 220, 120);
const Color kUpgradeButton = Color::FromBytes(60, 160, 90);
const Color kSkillFace = Color::FromBytes(120, 150, 210);
const Color kBubbleFace = Color::FromBytes(20, 24, 34, 235);

constexpr float kViewWidth = 1040.0f;
constexpr float kViewHeight = CastleScreens::kViewHeight;
// The heroes view: the list of the picked place in a row at the top, its panel below.
constexpr float kListScale = 0.8f;
constexpr Vector2 kListSize{880, 300};
constexpr float kPickedPanelHeight = 700.0f;
constexpr float kHeroViewWidth = 760.0f;
// The heroes list on the upgrade frame's Heroes panel, placed as the battle's upgrade popup places it.
constexpr float kHeroesIconsY = 620.0f;
constexpr float kHeroesPanelY = -125.0f;
constexpr float kHeroesPanelScale = 0.66f;
// The battle's upgrade popup draws over the battle's own canvases.
constexpr int kBattleUpgradeSortingOrder = 20;
constexpr float kStatRowStep = 78.0f;
constexpr Vector2 kSkillIconSize{130, 130};
constexpr Vector2 kBubbleSize{560, 150};

Text* Label(const std::string& name, Transform* parent, int fontSize, Vector2 position, Vector2 box,
            Color color = Color::White(), TextAnchor alignment = TextAnchor::MiddleCenter) {
  return MenuLook::MakeText(name, parent, "", fontSize, position, box, color, alignment);
}

/// A price group under the upgrade button: the currency's picture and the amount, the label's parent
/// being the group the screen shows or hides.
Text* PriceGroup(const std::string& name, const std::string& labelName, Transform* parent, Vector2 position,
                 bool coin) {
  Transform* group = UIFactory::CreateRect(name, parent, position, {200, 70})->transform();
  Image* icon = UIFactory::CreateImage("Icon", group, {-70, 0}, {56, 56}, Color::White(),
                                       ItemArt::CurrencySprite(coin));
  icon->raycastTarget = false;
  return Label(labelName, group, 34, {30, 0}, {140, 60}, Color::White(), TextAnchor::MiddleLeft);
}

/// A castle skill: its icon as a button (the tap shows the bubble) and its label under it.
engine::ui::Button* Skill(const std::string& name, Transform* parent, Vector2 position, const char* glyph,
                          engine::ObjectRef<Image>& icon, engine::ObjectRef<Text>& label) {
  engine::ui::Button* button =
      MenuLook::MakeButton(name, parent, glyph, position, kSkillIconSize, kSkillFace, 56);
  icon = button->gameObject()->GetComponent<Image>();
  label =
      Label(name + "Label", parent, 30, {position.x, position.y - kSkillIconSize.y * 0.5f - 30}, {220, 44});
  return button;
}

/// A panel's height as its template builds it, for the scale that fits it into the heroes view.
float HeightOf(const engine::Component& panel) {
  return panel.gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta().y;
}

/// The two views below the line-up and how a press on a place switches them.
struct HeroesView {
  engine::ObjectRef<GameObject> castleView;
  engine::ObjectRef<GameObject> heroesView;
  engine::ObjectRef<ListMainHeroTabCastleUI> heroes;
  engine::ObjectRef<ListAlliesUI> allies;

  /// A place was pressed (and picked, by its own press): the heroes view shows its list, and the list
  /// its panel (the lists show and hide their panels as they show and hide).
  void Pick(HeroInCastleUI* place) const {
    if (castleView) castleView->SetActive(false);
    if (heroesView) heroesView->SetActive(true);
    if (place->slotID == HeroInCastleUI::kMainSlot) {
      if (allies) allies->gameObject()->SetActive(false);
      if (heroes) heroes->gameObject()->SetActive(true);
    } else {
      if (heroes) heroes->gameObject()->SetActive(false);
      // Again now the list is in the open view: the place's own press opened it while the view was
      // hidden, before the list could reload and mark the place's ally.
      if (allies) allies->SellectAllies(place);
    }
  }
  void Back() const {
    if (heroes) heroes->gameObject()->SetActive(false);
    if (allies) allies->gameObject()->SetActive(false);
    if (heroesView) heroesView->SetActive(false);
    if (castleView) castleView->SetActive(true);
  }
};

/// The heroes view "ViewHeroes" on `parent` at `y`, hidden: the two lists with their panels and the
/// back button.
std::shared_ptr<HeroesView> BuildHeroesView(Transform* parent, float y, CastleSlotUI* lineUp) {
  Image* face = UIFactory::CreateImage("ViewHeroes", parent, {0, y}, {kViewWidth, kViewHeight}, kViewFace);
  Transform* at = face->transform();
  const float top = kViewHeight * 0.5f;
  const float listY = top - 20 - kListSize.y * kListScale * 0.5f;
  const float panelY = listY - kListSize.y * kListScale * 0.5f - 20 - kPickedPanelHeight * 0.5f;
  constexpr float kPanelX = -120.0f;
  constexpr float kListX = 70.0f;

  // The main hero's panel, and beside it the button that puts the hero in the main place.
  HeroUIController* heroPanel = HeroScreens::BuildHeroView("HeroView", at, {kPanelX, panelY}, kHeroViewWidth);
  const float heroScale = kPickedPanelHeight / HeightOf(*heroPanel);
  heroPanel->transform()->SetLocalScale({heroScale, heroScale});
  heroPanel->gameObject()->SetActive(false);
  // The ally's panel; its own equip button puts the ally in the picked slot or takes it out.
  HeroSupportDetailUI* allyPanel = BuildHeroSupportDetailPanel(at);
  allyPanel->transform()->SetLocalPosition({kPanelX, panelY});
  const float allyScale = kPickedPanelHeight / HeightOf(*allyPanel);
  allyPanel->transform()->SetLocalScale({allyScale, allyScale});
  allyPanel->gameObject()->SetActive(false);
  if (allyPanel->btnEquip)
    allyPanel->btnEquip->onClick.AddListener([lineUp = engine::ObjectRef<CastleSlotUI>(lineUp),
                                              panel = engine::ObjectRef<HeroSupportDetailUI>(allyPanel)] {
      if (lineUp && panel) lineUp->EquipAlliesHero(panel.Get());
    });

  // Shared by the buttons that switch it; the castle view over it is set once it is built.
  auto shared = std::make_shared<HeroesView>();
  HeroesView& view = *shared;
  view.heroesView = face->gameObject();
  view.heroes = LineUpScreens::BuildMainHeroList(at, {kListX, listY}, kListSize, heroPanel);
  view.allies = LineUpScreens::BuildAlliesList(at, {kListX, listY}, kListSize, allyPanel);
  view.heroes->transform()->SetLocalScale({kListScale, kListScale});
  view.allies->transform()->SetLocalScale({kListScale, kListScale});
  lineUp->lisHeroUI = view.heroes.Get();

  // The use button stands beside the hero's panel and belongs to it, so it shows and hides with it (its
  // place is given in the view and brought into the panel's scaled frame).
  const Vector2 useAt{340, panelY};
  const Vector2 useInPanel{(useAt.x - kPanelX) / heroScale, 0};
  engine::ui::Button* use = MenuLook::MakeButton(
      "ButtonUseHero", heroPanel->transform(), HeroUIController::kUseText, useInPanel,
      {300 / heroScale, 180 / heroScale}, kUpgradeButton, static_cast<int>(44 / heroScale));
  use->onClick.AddListener([lineUp = engine::ObjectRef<CastleSlotUI>(lineUp),
                            panel = engine::ObjectRef<HeroUIController>(heroPanel)] {
    if (lineUp && panel) lineUp->EquipMainHero(panel.Get());
  });

  engine::ui::Button* back = MenuLook::MakeButton("ButtonBack", at, "<", {-kViewWidth * 0.5f + 80, listY},
                                                  {120, 200}, MenuLook::kButton, 60);
  back->onClick.AddListener([shared] { shared->Back(); });
  face->gameObject()->SetActive(false);
  return shared;
}

// The battle's upgrade popup: the upgrade frame over the battle, as the Upgrade tab holds it.
void BuildBattleUpgrade(GameObject& root) {
  engine::ui::EnsureRectTransform(&root);
  root.AddComponent<engine::ui::Canvas>()->sortingOrder = kBattleUpgradeSortingOrder;
  GameObject* popup = engine::ui::PopupRegistry::Open(HeroPreviewScreens::kPopupUpgrade, root.transform());
  Transform* frame = popup->transform()->Find("Frame");
  if (!frame) return;
  if (Transform* heroes = frame->Find(HeroPreviewScreens::kPanelHeroes))
    HeroesTabScreens::BuildHeroesList(heroes, nullptr, root.transform(), kHeroesIconsY, kHeroesPanelY,
                                      kHeroesPanelScale);
  if (Transform* castle = frame->Find(HeroPreviewScreens::kPanelCastle))
    CastleScreens::BuildCastleScreen(castle);
}

}  // namespace

void CastleScreens::RegisterBattleUpgrade() {
  LineUpScreens::RegisterTemplates();
  engine::Templates::Register(kBattleUpgradeTemplate, &BuildBattleUpgrade);
}

CastleController* CastleScreens::BuildCastleScreen(Transform* panel) {
  GameObject* root = panel->gameObject();
  auto* castle = root->AddComponent<CastleController>();
  const float top = HeroPreviewScreens::kFramePanelHeight * 0.5f;
  const float lineUpHeight = LineUpScreens::kPanelSize.y * kLineUpScale;
  CastleSlotUI* lineUp = LineUpScreens::BuildLineUpPanel(panel, {0, top - lineUpHeight * 0.5f});
  lineUp->transform()->SetLocalScale({kLineUpScale, kLineUpScale});
  castle->castleSlotUI = static_cast<engine::Component*>(lineUp);

  const float viewY = top - lineUpHeight - kViewHeight * 0.5f;
  std::shared_ptr<HeroesView> view = BuildHeroesView(panel, viewY, lineUp);
  view->castleView = BuildCastleView(panel, viewY, castle);
  castle->heroUISelect = view->heroes->heroUI;

  // Pressing a place opens its list; the place's own press has picked it first.
  for (const engine::ObjectRef<HeroInCastleUI>* place :
       {&lineUp->mainHero, &lineUp->leftHero1, &lineUp->rightHero1, &lineUp->leftHero2,
        &lineUp->rightHero2}) {
    if (!*place || !(*place)->button) continue;
    (*place)->button->onClick.AddListener([view, widget = *place] {
      if (widget) view->Pick(widget.Get());
    });
  }
  return castle;
}

void CastleScreens::BuildUpgradeTab(Transform* tab, ListItemTabController* inventory) {
  GameObject* root = tab->gameObject();
  // Built switched off, so its screens first wake with their parts in place.
  const bool wasActive = root->activeSelf();
  root->SetActive(false);
  auto* frame = root->AddComponent<UpgradePopupControl>();
  HeroPreviewScreens::BuildUpgradeFrame(tab, frame);
  // Its skill detail popup stays inside the tab: the scene's popup host holds the heroes tab's own.
  if (Transform* heroes = tab->Find(HeroPreviewScreens::kPanelHeroes))
    HeroesTabScreens::BuildHeroesList(heroes, inventory, tab, kHeroesIconsY, kHeroesPanelY,
                                      kHeroesPanelScale);
  if (Transform* castle = tab->Find(HeroPreviewScreens::kPanelCastle)) BuildCastleScreen(castle);
  root->SetActive(wasActive);
}

GameObject* CastleScreens::BuildCastleView(Transform* parent, float y, CastleController* castle) {
  Image* face = UIFactory::CreateImage("ViewCastle", parent, {0, y}, {kViewWidth, kViewHeight}, kViewFace);
  Transform* at = face->transform();
  const float top = kViewHeight * 0.5f;

  // Name and level over the castle's picture.
  castle->lblCastleName = Label("lblCastleName", at, 52, {-250, top - 60}, {500, 70}, MenuLook::kTitle);
  Image* badge = UIFactory::CreateImage(
      "LevelBadge", at, {-250, top - 135}, {120, 60}, Color::White(),
      engine::Sprite::Make(engine::SpriteShape::RoundedRect, Color::FromBytes(70, 80, 110)));
  badge->raycastTarget = false;
  castle->lblCastleLevel = Label("lblCastleLevel", badge->transform(), 38, {}, {120, 60});
  engine::Sprite castlePicture =
      engine::Sprite::Make(engine::SpriteShape::RoundedRect, Color::FromBytes(120, 110, 100), "Castle");
  castlePicture.name = "castle_view";
  Image* picture =
      UIFactory::CreateImage("imgCastle", at, {-250, top - 330}, {380, 300}, Color::White(), castlePicture);
  picture->raycastTarget = false;
  castle->imgCastle = picture;

  // The level's stats, and beside them what the next level adds.
  const float statsTop = top - 90;
  castle->langLvUp = Label("langLvUp", at, 30, {400, statsTop + 10}, {200, 44}, kGain);
  engine::ObjectRef<Text>* captions[] = {&castle->langCastleHP, &castle->langArmor, &castle->langRegen};
  engine::ObjectRef<Text>* values[] = {&castle->lblHP, &castle->lblArmor, &castle->lblRegain};
  engine::ObjectRef<Text>* gains[] = {&castle->lblUpgradeHP, &castle->lblUpgradeArmor,
                                      &castle->lblUpgradeRegain};
  const char* captionNames[] = {"langCastleHP", "langArmor", "langRegen"};
  const char* valueNames[] = {"lblHP", "lblArmor", "lblRegain"};
  const char* gainNames[] = {"lblUpgradeHP", "lblUpgradeArmor", "lblUpgradeRegain"};
  Transform* gainGroup =
      UIFactory::CreateRect("upgradeInfoObj", at, {400, statsTop - 2 * kStatRowStep}, {200, 3 * kStatRowStep})
          ->transform();
  castle->upgradeInfoObj = gainGroup->gameObject();
  for (int i = 0; i < 3; ++i) {
    const float rowY = statsTop - static_cast<float>(i + 1) * kStatRowStep;
    *captions[i] =
        Label(captionNames[i], at, 32, {30, rowY}, {220, 60}, kStatCaption, TextAnchor::MiddleLeft);
    *values[i] = Label(valueNames[i], at, 36, {220, rowY}, {160, 60}, Color::White(), TextAnchor::MiddleLeft);
    *gains[i] = Label(gainNames[i], gainGroup, 34, {0, (1 - i) * kStatRowStep}, {200, 60}, kGain,
                      TextAnchor::MiddleLeft);
  }
  castle->lblInfo = Label("lblInfo", at, 30, {200, statsTop - 4 * kStatRowStep - 20}, {600, 90},
                          Color::White(), TextAnchor::UpperLeft);

  // The two skills, with the bubble that tells what each does.
  const float skillsY = -90;
  engine::ui::Button* shield =
      Skill("SkillShield", at, {-380, skillsY}, "S", castle->imgSkillShield, castle->lbbShield);
  shield->onClick.AddListener(engine::Bind(castle, &CastleController::ShowSkillShieldData));
  engine::ui::Button* lava =
      Skill("SkillLavaTrap", at, {-200, skillsY}, "L", castle->imgSkillLarva, castle->lblLarvaTrap);
  lava->onClick.AddListener(engine::Bind(castle, &CastleController::ShowSkillLarvarTrapData));
  const float bubbleY = skillsY - 200;
  castle->skillPos1 = UIFactory::CreateRect("skillPos1", at, {-240, bubbleY}, {1, 1})->gameObject();
  castle->skillPos2 = UIFactory::CreateRect("skillPos2", at, {-60, bubbleY}, {1, 1})->gameObject();

  // The upgrade: the button, and under it the prices of the next level.
  engine::ui::Button* upgrade = MenuLook::MakeButton("ButtonUpgrade", at, MenuLook::Localized("upgrade"),
                                                     {250, skillsY}, {440, 140}, kUpgradeButton, 44);
  castle->langUpgrade = upgrade->gameObject()->GetComponentInChildren<Text>(true);
  upgrade->onClick.AddListener(engine::Bind(castle, &CastleController::UpgradeCastle));
  castle->lblUpgradeGem = PriceGroup("GemPrice", "lblUpgradeGem", at, {140, skillsY - 120}, false);
  castle->lblUpgradeCoin = PriceGroup("CoinPrice", "lblUpgradeCoin", at, {360, skillsY - 120}, true);

  // Last, so it draws over the view.
  Image* bubble = UIFactory::CreateImage("infoSkillObj", at, {-240, bubbleY}, kBubbleSize, kBubbleFace);
  castle->lblSkillDetail =
      Label("lblSkillDetail", bubble->transform(), 28, {}, {kBubbleSize.x - 30, kBubbleSize.y - 20});
  castle->infoSkillObj = bubble->gameObject();
  bubble->gameObject()->SetActive(false);
  return face->gameObject();
}

}  // namespace game::management
