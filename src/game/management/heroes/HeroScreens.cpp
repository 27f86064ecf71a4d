// The hero screens' templates, in the menus' placeholder look. The hero panel reads top to bottom:
// the name with the class badge, the level and the stars; the place of the preview beside the combat
// power and the stats; the description; the three equipment slots; the place of the skill row; then
// either the controls of an owned hero (the level-up panel, the evolution and use buttons) or the buy
// group with the hero's pack. The evolution popup sets two small hero views side by side above what
// the next tier adds and its price.
#include "game/management/heroes/HeroScreens.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SpriteData.h"
#include "game/management/heroes/EvolutionHeroUI.h"
#include "game/management/heroes/HeroDebugPlacement.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/management/heroes/UpgradeHeroController.h"
#include "game/management/items/ItemArt.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/HeroPackUI.h"

namespace game::management {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;
using Align = engine::TextAnchor;

constexpr int kStarCount = 5;
constexpr float kStarStep = 60.0f;
constexpr float kSlotSide = 200.0f;
// Centre to centre: slots of 200 keep a gap of 60, and a row of three spans x from -360 to 360.
constexpr float kSlotStep = 260.0f;
// Rows are 46 high, so this pitch leaves 4 between them.
constexpr float kStatPitch = 50.0f;

const Color kCaption = Color::FromBytes(200, 200, 210);
const Color kGain = Color::FromBytes(110, 220, 120);
const Color kArea = Color::FromBytes(48, 55, 72);
const Color kUpgradeButton = Color::FromBytes(60, 160, 90);
const Color kEvolutionButton = Color::FromBytes(150, 90, 200);
const Color kPopupFrame = Color::FromBytes(28, 32, 44);
const Color kStar = Color::FromBytes(250, 210, 70);

// Takes the alignment before the colour, the reverse of MakeText, so that a label needing only an
// alignment can leave the colour at white. An empty caption is used for labels whose text is
// written later.
Text* Label(const std::string& name, Transform* parent, const MenuLook::Caption& text, int fontSize,
            Vector2 position, Vector2 box, Align alignment = Align::MiddleCenter,
            Color color = Color::White()) {
  return MenuLook::MakeText(name, parent, text, fontSize, position, box, color, alignment);
}

/// A price group: the coin or gem picture and its amount label, the group's only text.
GameObject* PriceGroup(const std::string& name, Transform* parent, Vector2 position, bool coin,
                       int fontSize = 32) {
  // Positions inside the group count from its centre. The picture spans x from -92 to -48 and the
  // label's box starts at -45, just to its right, so the left-aligned amount stays next to its
  // currency.
  RectTransform* group = UIFactory::CreateRect(name, parent, position, {200, 50});
  Image* icon = MenuLook::MakePicture("ImgCurrency", group->transform(), {-70, 0}, {44, 44});
  icon->sprite = ItemArt::CurrencySprite(coin);
  // A white tint leaves the sprite in its own colours.
  icon->color = Color::White();
  // Another Text in this group could break LevelUpPanel, which finds the max button's price label
  // by searching the group for a Text.
  Label("TextPrice", group->transform(), "", fontSize, {30, 0}, {150, 50}, Align::MiddleLeft);
  return group->gameObject();
}

/// The evolution stars in a row centred at `y`.
void Stars(HeroUIController& panel, Transform* at, float y, float size) {
  for (int i = 0; i < kStarCount; ++i) {
    // Subtracting half of the last index centres the row on x = 0. With a size of 50 the step is
    // 60 and the stars stand at -120, -60, 0, 60 and 120.
    const float x = (static_cast<float>(i) - (kStarCount - 1) * 0.5f) * (size + 10);
    Image* star =
        UIFactory::CreateImage("Star" + std::to_string(i + 1), at, {x, y}, {size, size}, Color::White(),
                               data::PlaceholderArt::Picture("star", SpriteShape::Star, kStar));
    star->raycastTarget = false;
    // Index i holds the star numbered i + 1, from left to right. The stars are appended, so a
    // panel goes through here once; a second pass would leave it with ten.
    panel._evolutionStars.emplace_back(star->gameObject());
  }
}

/// The stat rows, each a caption and its value, from `top` down.
void StatRows(HeroUIController& panel, Transform* at, float x, float top, float width) {
  struct Row {
    const char* captionKey;
    const char* name;
    // A pointer to member names the panel's field that receives the value label, so one loop can
    // fill five different fields.
    engine::ObjectRef<Text> HeroUIController::*label;
  };
  // The array size has to match the rows listed. A row left out would be filled with null strings
  // and a null member pointer, which the loop below would then use.
  const std::array<Row, 5> rows = {{{"damage", "lblDamage", &HeroUIController::lblDamage},
                                    {"rate", "lblAttachSpeed", &HeroUIController::lblAttachSpeed},
                                    {"crit", "lblCrit", &HeroUIController::lblCrit},
                                    {"armor", "lblAmor", &HeroUIController::lblAmor},
                                    {"blood", "lblBlood", &HeroUIController::lblBlood}}};
  for (size_t i = 0; i < rows.size(); ++i) {
    const float y = top - kStatPitch * static_cast<float>(i);
    // Caption and value share the width 60 to 40 and meet without a gap. For x = 250 and width 440
    // the caption is centred at 162 and spans 30 to 294, and the value is centred at 382 and spans
    // 294 to 470.
    Label(std::string("Caption") + rows[i].name, at, MenuLook::Localized(rows[i].captionKey), 28,
          {x - width * 0.2f, y}, {width * 0.6f, 46}, Align::MiddleLeft, kCaption);
    panel.*rows[i].label =
        Label(rows[i].name, at, "", 30, {x + width * 0.3f, y}, {width * 0.4f, 46}, Align::MiddleRight);
  }
}

/// The three slots in a row centred at `y`.
void Slots(HeroUIController& panel, Transform* at, float y, float side, float step) {
  // `step` is the distance between slot centres, so it has to exceed `side` for the slots not to
  // touch. The kind given to each slot must agree with the field it is stored in, since the slot
  // keeps that kind as its item type.
  panel._itemEquipWeapon = HeroScreens::BuildSlot("SlotWeapon", at, data::ItemType::Weapon, {-step, y}, side);
  panel._itemEquipArmor = HeroScreens::BuildSlot("SlotArmor", at, data::ItemType::Armor, {0, y}, side);
  panel._itemEquipArtifact =
      HeroScreens::BuildSlot("SlotArtifact", at, data::ItemType::Artifact, {step, y}, side);
}

/// The level-up panel: the gains of one level, the one-level button with its prices and the max button.
UpgradeHeroController* LevelUpPanel(Transform* parent, Vector2 position) {
  // BuildHeroPanel calls this while its root is still inactive, so the controller added here gets
  // its labels, buttons and prices before the panel is turned on.
  RectTransform* rect = UIFactory::CreateRect("UpgradeHero", parent, position, {960, 240});
  auto* upgrade = rect->gameObject()->AddComponent<UpgradeHeroController>();
  Transform* at = rect->transform();

  struct Gain {
    const char* captionKey;
    const char* name;
    engine::ObjectRef<Text> UpgradeHeroController::*label;
  };
  // These rows follow the same rule as those in StatRows: the array size and the number of entries
  // go together, and each entry names the field its label is stored in.
  const std::array<Gain, 5> gains = {
      {{"damage", "lblIncreaseDamage", &UpgradeHeroController::lblIncreaseDamage},
       {"rate", "lblIncreaseRate", &UpgradeHeroController::lblIncreaseRate},
       {"crit", "lblIncreaseCrit", &UpgradeHeroController::lblIncreaseCrit},
       {"armor", "lblIncreaseArmor", &UpgradeHeroController::lblIncreaseArmor},
       {"blood", "lblIncreaseBlood", &UpgradeHeroController::lblIncreaseBlood}}};
  constexpr float kGainStep = 190.0f;
  for (size_t i = 0; i < gains.size(); ++i) {
    // 2 is the middle index of five, so the columns stand at -380, -190, 0, 190 and 380. With
    // boxes 180 wide the outer ones end at 470 either side, inside the panel's 480.
    const float x = (static_cast<float>(i) - 2.0f) * kGainStep;
    Label(std::string("Caption") + gains[i].name, at, MenuLook::Localized(gains[i].captionKey), 24, {x, 100},
          {kGainStep - 10, 36}, Align::MiddleCenter, kCaption);
    upgrade->*gains[i].label =
        Label(gains[i].name, at, "", 28, {x, 64}, {kGainStep - 10, 36}, Align::MiddleCenter, kGain);
  }

  // The caption turns into "max_level" at the cap: the panel writes it, it follows no key.
  upgrade->btnUpgrade =
      MenuLook::MakeButton("ButtonUpgrade", at, "Upgrade", {-230, -50}, {420, 130}, kUpgradeButton, 36);
  upgrade->btnUpgrade->onClick.AddListener(engine::Bind(upgrade, &UpgradeHeroController::UpgradeHero));
  Transform* one = upgrade->btnUpgrade->transform();
  // Raises the caption to make room for the prices in the lower part of the button. The search
  // runs before the price groups are added, while their labels cannot be mistaken for the caption.
  if (auto* caption = upgrade->btnUpgrade->gameObject()->GetComponentInChildren<Text>(true))
    caption->GetComponent<RectTransform>()->SetAnchoredPosition({0, 28});
  // The two groups are 200 wide and meet at x = 5: coins span -195 to 5 and gems 5 to 205, within
  // the button's 210 on either side.
  upgrade->goldUpgrade = PriceGroup("GoldPrice", one, {-95, -30}, true, 28);
  upgrade->gemUpgrade = PriceGroup("GemPrice", one, {105, -30}, false, 28);

  Button* max = MenuLook::MakeButton("ButtonUpgradeMax", at, MenuLook::Localized("upgrade_max"), {230, -50},
                                     {420, 130}, MenuLook::kButton, 36);
  max->onClick.AddListener(engine::Bind(upgrade, &UpgradeHeroController::UpgradeMaxLevel));
  // As on the one-level button, the caption is moved before the price group brings a second Text
  // under the button.
  if (auto* caption = max->gameObject()->GetComponentInChildren<Text>(true))
    caption->GetComponent<RectTransform>()->SetAnchoredPosition({0, 28});
  GameObject* maxPrice = PriceGroup("MaxPrice", max->transform(), {0, -30}, true, 28);
  // This button has a single coin price, and the controller gets its label directly rather than
  // the group around it.
  upgrade->lblUpgradeMaxPrice = maxPrice->GetComponentInChildren<Text>(true);
  // The controller holds the object and not the Button, so switching it off hides caption and
  // price with it. It starts hidden.
  upgrade->btnUpgradeMax = max->gameObject();
  upgrade->btnUpgradeMax->SetActive(false);

  Image* effect =
      UIFactory::CreateImage("upgradeParticle", at, {-230, -50}, {300, 300}, Color::White(),
                             Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 221, 87), "Lv +1"));
  // The picture is centred on the upgrade button and taller than it (300 against 130), so as a
  // touch target it would get in the way of the button's clicks.
  effect->raycastTarget = false;
  upgrade->upgradeParticle = effect->gameObject();
  upgrade->upgradeParticle->SetActive(false);
  return upgrade;
}

/// The controls of an owned hero: the level-up area, the evolution button and the use button.
void OwnedControls(HeroUIController& panel, Transform* parent, Vector2 position) {
  RectTransform* group =
      UIFactory::CreateRect("listBtnUpgrade", parent, position, {HeroScreens::kPanelWidth, 520});
  Transform* at = group->transform();
  // The panel gets this group as a whole: hiding it takes the level-up area, the evolution button
  // and the use button away together.
  panel.listBtnUpgrade = group->gameObject();

  RectTransform* levelUp = UIFactory::CreateRect("LevelUp", at, {0, 90}, {960, 340});
  // A group of its own within listBtnUpgrade, so the title and the level-up panel can be hidden
  // while the evolution and use buttons stay.
  panel.btnLevelUp = levelUp->gameObject();
  panel.lblUpgradeTitle = Label("lblUpgradeTitle", levelUp->transform(), "", 36, {0, 140}, {900, 50},
                                Align::MiddleCenter, MenuLook::kTitle);
  panel.upgradeHeroController = LevelUpPanel(levelUp->transform(), {0, -20});

  // Made without a caption because the panel writes the text through langEvolution. That label
  // sits 28 above the centre, which leaves the lower part of the button to the two prices.
  Button* evolution =
      MenuLook::MakeButton("ButtonEvolution", at, "", {-230, -170}, {420, 130}, kEvolutionButton);
  evolution->onClick.AddListener(engine::Bind(&panel, &HeroUIController::EvolutionHero));
  panel.btnEvolution = evolution->gameObject();
  panel.langEvolution = Label("langEvolution", evolution->transform(), "", 36, {0, 28}, {400, 50});
  panel.goldEvolution = PriceGroup("GoldEvolution", evolution->transform(), {-95, -30}, true, 28);
  panel.gemEvolution = PriceGroup("GemEvolution", evolution->transform(), {105, -30}, false, 28);
  panel.btnEvolution->SetActive(false);

  // The caption is the use state ("Use" or "Using"); the button is found as its parent.
  Button* use = MenuLook::MakeButton("ButtonUse", at, "", {230, -170}, {420, 130});
  use->onClick.AddListener(engine::Bind(&panel, &HeroUIController::UsedHeroAction));
  panel.btnUsed = Label("btnUsed", use->transform(), HeroUIController::kUseText, 40, {0, 0}, {400, 110});
}

/// The buy group of a hero not owned: the pack that sells it and its price, the buy button and the
/// trial button.
void BuyGroup(HeroUIController& panel, Transform* parent, Vector2 position) {
  Image* group = UIFactory::CreateImage("listBtnBuy", parent, position, {900, 300}, kArea);
  group->raycastTarget = false;
  // The pack component sits on the group's own object, so it is switched on and off together with
  // the group the panel holds in listBtnBuy.
  auto* pack = group->gameObject()->AddComponent<shop::HeroPackUI>();
  Label("TextPackTitle", group->transform(), "Hero Pack", 40, {0, 100}, {860, 60}, Align::MiddleCenter,
        MenuLook::kTitle);
  pack->lblPrice = Label("lblPrice", group->transform(), "", 48, {0, 30}, {600, 70});
  Button* buy = MenuLook::MakeButton("ButtonBuy", group->transform(), MenuLook::LocalizedCaps("buy"),
                                     {-210, -85}, {380, 110}, kUpgradeButton, 40);
  buy->onClick.AddListener(engine::Bind(pack, &shop::HeroPackUI::BuyHeroPack));
  // This lookup depends on the caption's object being a child of the button named "Text".
  pack->langBuy = buy->transform()->Find("Text")->gameObject()->GetComponent<Text>();
  Button* trial = MenuLook::MakeButton("ButtonTrial", group->transform(), "Try", {210, -85}, {380, 110},
                                       MenuLook::kButton, 40);
  trial->onClick.AddListener(engine::Bind(pack, &shop::HeroPackUI::TrialAction));
  panel.listBtnBuy = group->gameObject();
  // Starts hidden because it lies over the place of the owned hero's controls; see where
  // BuildHeroPanel positions both groups.
  panel.listBtnBuy->SetActive(false);
}

}  // namespace

void HeroScreens::Register() {
  // The same constant names the registry entry and the root object of the popup built for it.
  engine::ui::PopupRegistry::Register(kPopupEvolutionHeroTemplate, BuildPopupEvolutionHero);
}

std::shared_ptr<const data::SpriteData> HeroScreens::EmptySlotPictures() {
  // Built on the first call and then shared: later calls return the same table, and slots hold it
  // as const, so no slot can alter the pictures of another.
  static const std::shared_ptr<const data::SpriteData> pictures = [] {
    auto table = std::make_shared<data::SpriteData>();
    struct Kind {
      data::ItemType type;
      SpriteShape shape;
      const char* label;
    };
    const Kind kinds[] = {{data::ItemType::Weapon, SpriteShape::Triangle, "Weapon"},
                          {data::ItemType::Armor, SpriteShape::RoundedRect, "Armor"},
                          {data::ItemType::Artifact, SpriteShape::Diamond, "Artifact"}};
    const data::CharacterType classes[] = {data::CharacterType::Knight, data::CharacterType::Archer,
                                           data::CharacterType::Magic, data::CharacterType::All};
    // The picture depends on the item kind alone, while entries are keyed by class and kind. Four
    // classes times three kinds give 12 entries, so a lookup by a class listed here, All included,
    // finds its picture.
    for (data::CharacterType hero : classes) {
      for (const Kind& kind : kinds) {
        table->Sprites.push_back(
            {hero, kind.type, Sprite::Make(kind.shape, Color::FromBytes(150, 150, 160), kind.label)});
      }
    }
    return table;
  }();
  return pictures;
}

ItemEquipController* HeroScreens::BuildSlot(const std::string& name, Transform* parent, data::ItemType kind,
                                            Vector2 position, float side) {
  // The button's own face is clear; it serves as the touch area, and what is seen are the pictures
  // added beneath it as children.
  Button* button = UIFactory::CreateButton(name, parent, "", position, {side, side}, Color::Clear());
  auto* slot = button->gameObject()->AddComponent<ItemEquipController>();
  slot->gameItemsType = kind;
  slot->btnSelect = button;
  Transform* at = button->transform();
  slot->_imgBg = MenuLook::MakePicture("ImgBg", at, {0, 0}, {side, side});
  // The background is tinted white here, while the item and border pictures keep the tint
  // MakePicture gave them.
  slot->_imgBg->color = Color::White();
  // The sizes follow `side`, so one builder serves both screens: the item picture is 144 wide in
  // the panel's slots of 200 and about 100 in the evolution popup's slots of 140.
  slot->imgItem = MenuLook::MakePicture("ImgItem", at, {0, 6}, {side * 0.72f, side * 0.72f});
  slot->imgBoder = MenuLook::MakePicture("ImgBoder", at, {0, 0}, {side, side});
  // The cast drops the fraction of the font size: a side of 140 gives 19.6 and so 19. The label is
  // centred 38% of the side below the middle, which keeps its box inside the lower edge.
  slot->lblLevel =
      Label("lblLevel", at, "", static_cast<int>(side * 0.14f), {0, -side * 0.38f}, {side, side * 0.2f});
  slot->heroSpriteData = EmptySlotPictures();
  button->onClick.AddListener(engine::Bind(slot, &ItemEquipController::SelectItem));
  // Puts the slot in its state without a hero or an item. It comes last because an earlier call
  // would find the kind, the pictures or the empty-slot table still unset.
  slot->EquipItem2(nullptr, nullptr);
  return slot;
}

HeroUIController* HeroScreens::BuildHeroPanel(Transform* parent) {
  RectTransform* rect = UIFactory::CreateRect("PanelHero", parent, {0, 0}, {kPanelWidth, kPanelHeight});
  GameObject* root = rect->gameObject();
  // Built inactive, so the panel wakes up with its parts set.
  root->SetActive(false);
  auto* panel = root->AddComponent<HeroUIController>();
  Transform* at = UIFactory::CreateImage("Frame", root->transform(), {0, 0}, {kPanelWidth, kPanelHeight},
                                         MenuLook::kPanel)
                      ->transform();
  at->gameObject()->GetComponent<Image>()->raycastTarget = false;
  // The name, badge, level and stars hang from the upper edge, while the parts below use fixed
  // distances from the centre. A change to kPanelHeight therefore moves the header rows but not
  // the rest.
  const float top = kPanelHeight / 2;

  panel->_txtHeroName =
      Label("_txtHeroName", at, "", 54, {0, top - 60}, {760, 80}, Align::MiddleCenter, MenuLook::kTitle);
  panel->_imgClassBagde =
      MenuLook::MakePicture("_imgClassBagde", at, {-kPanelWidth / 2 + 80, top - 60}, {90, 90});
  panel->_classSprites = data::PlaceholderArt::NamedPictures();
  panel->_txtLevel = Label("_txtLevel", at, "", 34, {0, top - 125}, {400, 50});
  Stars(*panel, at, top - 180, 50);

  // The preview widget goes here; the screen that holds the panel sets it.
  Image* previewSpot = UIFactory::CreateImage("PreviewSpot", at, {-250, 430}, {440, 440}, kArea);
  previewSpot->raycastTarget = false;
  Image* effect = UIFactory::CreateImage(
      "evolutionParticle", at, {-250, 430}, {460, 460}, Color::White(),
      data::PlaceholderArt::Picture("sparkle", SpriteShape::Star, {0.8f, 0.6f, 1.0f, 0.6f}));
  // The effect shares the preview spot's centre and is larger by 10 on each side, so it is kept
  // from catching touches meant for what lies there.
  effect->raycastTarget = false;
  panel->evolutionParticle = effect->gameObject();
  panel->evolutionParticle->SetActive(false);

  panel->_txtCP = Label("_txtCP", at, "", 44, {250, 620}, {440, 60}, Align::MiddleCenter, MenuLook::kTitle);
  // Five rows from y = 550 down to 350, in the right half beside the preview spot, which ends at x
  // = -30 while the captions begin at 30.
  StatRows(*panel, at, 250, 550, 440);
  panel->lblHeroDes = Label("lblHeroDes", at, "", 28, {0, 170}, {920, 90});

  panel->langEquipment =
      Label("langEquipment", at, "", 32, {0, 112}, {600, 46}, Align::MiddleCenter, kCaption);
  // The row spans y from -120 to 80, between the equipment heading, whose box ends at 89, and the
  // skills heading, whose box starts at -135.
  Slots(*panel, at, -20, kSlotSide, kSlotStep);
  panel->langSkills = Label("langSkills", at, "", 32, {0, -158}, {600, 46}, Align::MiddleCenter, kCaption);
  // The skill row goes here; the screen that holds the panel sets it.
  Image* skillSpot = UIFactory::CreateImage("SkillRowSpot", at, {0, -235}, {920, 110}, kArea);
  skillSpot->raycastTarget = false;

  // This group spans y from -860 to -340 and the buy group below spans -710 to -410, so the two
  // share the same area and are meant to be shown one at a time.
  OwnedControls(*panel, at, {0, -600});
  BuyGroup(*panel, at, {0, -560});
  // An optional hook, skipped when unset. It receives the panel with its parts in place but before
  // the root is turned on, so what it adds is there when the panel wakes.
  if (HeroDebugPlacement::heroScreen) HeroDebugPlacement::heroScreen(*panel);
  root->SetActive(true);
  return panel;
}

// Uses the same controller as the full panel but sets fewer of its fields: the description, the
// badge, the headings, the level-up, evolution and use controls and the buy group stay unset.
// HeroUIController therefore has to test such a field before using it.
HeroUIController* HeroScreens::BuildHeroView(const std::string& name, Transform* parent, Vector2 position,
                                             float width) {
  constexpr float kHeight = 900.0f;
  RectTransform* rect = UIFactory::CreateRect(name, parent, position, {width, kHeight});
  GameObject* root = rect->gameObject();
  root->SetActive(false);
  auto* view = root->AddComponent<HeroUIController>();
  Transform* at =
      UIFactory::CreateImage("Frame", root->transform(), {0, 0}, {width, kHeight}, MenuLook::kPanel)
          ->transform();
  at->gameObject()->GetComponent<Image>()->raycastTarget = false;
  const float top = kHeight / 2;

  view->_txtHeroName = Label("_txtHeroName", at, "", 40, {0, top - 50}, {width - 30, 60}, Align::MiddleCenter,
                             MenuLook::kTitle);
  view->_txtLevel = Label("_txtLevel", at, "", 30, {0, top - 105}, {width - 30, 44});
  Stars(*view, at, top - 155, 40);
  view->_txtCP =
      Label("_txtCP", at, "", 38, {0, top - 220}, {width - 30, 54}, Align::MiddleCenter, MenuLook::kTitle);
  // The first row is at 450 - 290 = 160 and the last at -40, which stays clear of the slots in the
  // lower part of the frame.
  StatRows(*view, at, 0, top - 290, width - 40);
  // Three slots with gaps of 10 and a margin on both sides: a width of 500 gives a side of 140 and
  // a step of 150, so the row spans -220 to 220 inside a frame reaching 250.
  const float side = (width - 80) / 3;
  // Keeps the slots 40 above the frame's lower edge: for a side of 140 the centre is at -450 + 70
  // + 40 = -340.
  Slots(*view, at, -kHeight / 2 + side / 2 + 40, side, side + 10);
  root->SetActive(true);
  return view;
}

GameObject* HeroScreens::BuildPopupEvolutionHero(Transform* parent) {
  // Clear: the scene popup host's dark filter lies behind it; the frame still takes the touches.
  Image* background = UIFactory::CreatePanel(kPopupEvolutionHeroTemplate, parent, Color::Clear());
  GameObject* root = background->gameObject();
  // Kept inactive until the end so that the popup's components find their fields set when they
  // wake. BuildHeroView turns its own root on, but that root stays under this inactive one until
  // then.
  root->SetActive(false);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  auto* evolution = root->AddComponent<EvolutionHeroUI>();
  Transform* at = root->transform();

  UIFactory::CreateImage("Frame", at, {0, 0}, {1040, 1700}, kPopupFrame);
  Label("TextTitle", at, MenuLook::LocalizedCaps("evolution"), 56, {0, 780}, {900, 80}, Align::MiddleCenter,
        MenuLook::kTitle);
  // Two views 500 wide centred at -262 and 262 span -512 to -12 and 12 to 512. They fit the
  // frame's 1040 and leave a gap of 24 around the arrow.
  evolution->curEvolutionHero = HeroScreens::BuildHeroView("CurEvolutionHero", at, {-262, 270}, 500);
  evolution->nextEvolutionHero = HeroScreens::BuildHeroView("NextEvolutionHero", at, {262, 270}, 500);
  Label("TextArrow", at, ">", 60, {0, 270}, {40, 80}, Align::MiddleCenter, MenuLook::kTitle);

  // What the next tier adds, in two columns.
  struct Increase {
    const char* captionKey;
    const char* name;
    engine::ObjectRef<Text> EvolutionHeroUI::*label;
  };
  const std::array<Increase, 5> increases = {
      {{"damage", "lblIncreaseDamage", &EvolutionHeroUI::lblIncreaseDamage},
       {"rate", "lblIncreaseRate", &EvolutionHeroUI::lblIncreaseRate},
       {"crit", "lblIncreaseCrit", &EvolutionHeroUI::lblIncreaseCrit},
       {"armor", "lblIncreaseArmor", &EvolutionHeroUI::lblIncreaseArmor},
       {"blood", "lblIncreaseBlood", &EvolutionHeroUI::lblIncreaseBlood}}};
  Image* area = UIFactory::CreateImage("Increases", at, {0, -325}, {980, 200}, kArea);
  area->raycastTarget = false;
  for (size_t i = 0; i < increases.size(); ++i) {
    // Even indices go left and odd ones right, and the integer division i / 2 gives the row. Index
    // 3 lands at (240, 0), and index 4 stands alone on the left at (-240, -60).
    const float x = i % 2 == 0 ? -240.0f : 240.0f;
    const float y = 60.0f - 60.0f * static_cast<float>(i / 2);
    // Caption and value are placed around the column's x. In the left column they span -470 to
    // -190 and -180 to 0, in the right one 10 to 290 and 300 to 480, so neighbouring columns do
    // not overlap.
    Label(std::string("Caption") + increases[i].name, area->transform(),
          MenuLook::Localized(increases[i].captionKey), 28, {x - 90, y}, {280, 50}, Align::MiddleLeft,
          kCaption);
    evolution->*increases[i].label = Label(increases[i].name, area->transform(), "", 30, {x + 150, y},
                                           {180, 50}, Align::MiddleRight, kGain);
  }

  evolution->langNotes = Label("langNotes", at, "", 28, {0, -470}, {960, 50});
  evolution->langWarning = Label("langWarning", at, "", 26, {0, -525}, {960, 50}, Align::MiddleCenter,
                                 Color::FromBytes(240, 150, 120));
  // The popup gets the whole groups, so hiding one removes the currency picture along with the
  // amount.
  evolution->goldUpgrade = PriceGroup("GoldPrice", at, {-140, -600}, true, 36);
  evolution->gemUpgrade = PriceGroup("GemPrice", at, {140, -600}, false, 36);

  // The caption reads "Max Evolution" at the last tier: the popup writes it, it follows no key.
  evolution->btnEvolution = MenuLook::MakeButton("ButtonEvolution", at, EvolutionHeroUI::kEvolutionText,
                                                 {-230, -720}, {420, 120}, kEvolutionButton, 40);
  evolution->btnEvolution->onClick.AddListener(engine::Bind(evolution, &EvolutionHeroUI::EvolutionHero));
  Button* close = MenuLook::MakeButton("ButtonClose", at, MenuLook::Localized("close"), {230, -720},
                                       {420, 120}, MenuLook::kCloseButton, 40);
  const engine::ObjectRef<shell::PopupController> closing = popup;
  // The host is looked up at each click rather than when the popup is built, so the choice follows
  // whether a host exists at that moment.
  close->onClick.AddListener([closing] {
    // The host's close keeps its lock and its filter right; a popup opened without a host closes itself.
    if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) {
      host->ClosePopup();
    } else if (closing) {
      closing->ClosePopup();
    }
  });
  root->SetActive(true);
  return root;
}

}  // namespace game::management
