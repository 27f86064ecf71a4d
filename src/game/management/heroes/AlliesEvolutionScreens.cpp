// The ally evolution screen in the menus' placeholder look. Top down: the back and buy-more buttons,
// the row of owned allies, the chosen ally at its next step between the two material slots, the
// chance and its bar, the price, the video and evolve buttons with the hints, and the row of the
// allies that can be spent as material. The confirmation popup lies over the whole panel.
#include "game/management/heroes/AlliesEvolutionScreens.h"

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/castle/LineUpScreens.h"
#include "game/management/heroes/AlliesEvolutionControl.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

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

// Placeholder look until there is art.
const Color kEmptySlot = Color::FromBytes(52, 60, 82, 160);
const Color kRemove = Color::FromBytes(190, 60, 60);
const Color kBarBack = Color::FromBytes(20, 22, 30);
const Color kBar = Color::FromBytes(250, 200, 70);
const Color kCoin = Color::FromBytes(250, 200, 60);
const Color kGem = Color::FromBytes(90, 200, 250);
const Color kVideo = Color::FromBytes(140, 90, 200);
const Color kHint = Color::FromBytes(200, 200, 210);
const Color kAlert = Color::FromBytes(250, 170, 90);
const Color kSuccess = Color::FromBytes(255, 220, 90, 220);
const Color kLose = Color::FromBytes(120, 120, 130, 220);

// Size of both ally rows. The owned row is centred at 480, so it spans 320 to 640 and its title at
// 665 starts just above it; the material row at -630 ends at -790, 10 units over the panel's lower
// edge at -800.
constexpr Vector2 kRowSize{1040, 320};
// Height shared by the two slots, the preview and both effects. kSlotX is the distance of a slot
// from the preview, negated for the left one, so moving either constant carries the views,
// placeholders and remove buttons along together.
constexpr float kSlotY = 130.0f;
constexpr float kSlotX = 330.0f;

// A picture that takes no touches, so one laid over or inside a control never catches its press.
// Callers that pass a sprite give white as `color`, because the sprite is already made in its own
// colour; without a sprite, `color` is the look itself.
Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color,
               std::optional<Sprite> sprite = std::nullopt) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color, std::move(sprite));
  image->raycastTarget = false;
  return image;
}

/// A row of hero cells named `name`, shown. Returns its "Content", where the cells go.
GameObject* BuildRow(const std::string& name, Transform* parent, Vector2 position) {
  // Relies on BuildCellRow giving the row a child named "Content". The caller gets that child and
  // not the row, so cells added to it land in the row's own content.
  GameObject* row = LineUpScreens::BuildCellRow(name, parent, position, kRowSize);
  row->SetActive(true);
  return row->transform()->Find("Content")->gameObject();
}

/// A hero cell that only shows: the preview or a slot view. Its face takes no touches, and it shows
/// no new-ally badge.
HeroCellTabCastleUI* ShowCell(const std::string& name, Transform* parent, Vector2 position) {
  // Hidden on return, so the placeholder lying at the same spot is what shows until the cell is
  // switched on.
  HeroCellTabCastleUI* cell = LineUpScreens::BuildHeroCell(parent);
  GameObject* object = cell->gameObject();
  object->name = name;
  object->GetComponent<RectTransform>()->SetAnchoredPosition(position);
  if (auto* button = object->GetComponent<Button>()) {
    button->onClick.RemoveAllListeners();
    button->enabled = false;
  }
  if (auto* face = object->GetComponent<Image>()) face->raycastTarget = false;
  // The badge is hidden first and the reference dropped after it: with imgNews null, the cell has
  // no badge left to switch on again.
  if (cell->imgNews) cell->imgNews->SetActive(false);
  cell->imgNews = nullptr;
  object->SetActive(false);
  return cell;
}

/// A price group: the currency's mark and the label beside it.
GameObject* PriceGroup(const std::string& name, Transform* parent, float x, Color mark, const char* sign,
                       const char* labelName, engine::ObjectRef<Text>* label) {
  // Returns the group and writes its label through `label`, which must not be null. Mark and label
  // share one parent, so switching the group off hides both. The mark ends at -110 + 27 = -83 and
  // the label starts at 40 - 110 = -70, which leaves 13 units between them.
  RectTransform* group = UIFactory::CreateRect(name, parent, {x, -205}, {300, 60});
  Picture("Icon", group->transform(), {-110, 0}, {54, 54}, Color::White(),
          Sprite::Make(SpriteShape::Circle, mark, sign));
  *label = MenuLook::MakeText(labelName, group->transform(), "--", 36, {40, 0}, {220, 60}, Color::White(),
                              Align::MiddleLeft);
  return group->gameObject();
}

// The builder handed to the registry. The question's text is left empty for the screen to fill.
// BuildAlliesEvolution finds the question, both answers and their captions by path, so the names
// "Frame", "lblAlertEvolution", "ButtonYes" and "ButtonNo" have to change in both places or in
// neither.
GameObject* BuildConfirm(Transform* parent) {
  Image* background = UIFactory::CreatePanel(AlliesEvolutionScreens::kPopupConfirm, parent, {0, 0, 0, 0.6f});
  GameObject* root = background->gameObject();
  // Stays hidden until the evolve button asks: its components wake with their fields set.
  root->SetActive(false);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  Transform* frame = Picture("Frame", root->transform(), {0, 0}, {860, 520}, MenuLook::kPanel)->transform();
  MenuLook::MakeText("lblAlertEvolution", frame, "", 40, {0, 80}, {780, 260});
  Button* yes =
      MenuLook::MakeButton("ButtonYes", frame, MenuLook::Localized("yes"), {-200, -170}, {300, 110});
  Button* no = MenuLook::MakeButton("ButtonNo", frame, MenuLook::Localized("no"), {200, -170}, {300, 110},
                                    MenuLook::kCloseButton);
  // Either answer closes it; the screen that asks adds what the accept does.
  const engine::ObjectRef<shell::PopupController> closing = popup;
  // Both buttons get the same listener. It holds an ObjectRef and tests it before the call, so a
  // press that comes after the popup is gone does nothing.
  for (Button* answer : {yes, no}) {
    answer->onClick.AddListener([closing] {
      if (closing) closing->ClosePopup();
    });
  }
  return root;
}

// Gives null when the path leads nowhere or its object has no Text, so a popup registered with
// another layout leaves the field empty instead of failing here.
Text* TextAt(GameObject* root, const char* path) {
  Transform* found = root->transform()->Find(path);
  return found ? found->gameObject()->GetComponent<Text>() : nullptr;
}

}  // namespace

// Stores only the builder; the popup itself is made when Open is called with this name.
void AlliesEvolutionScreens::Register() { engine::ui::PopupRegistry::Register(kPopupConfirm, BuildConfirm); }

AlliesEvolutionControl* AlliesEvolutionScreens::BuildAlliesEvolution(Transform* parent) {
  // Each is registered only when absent, so a popup or cell template registered earlier under the
  // same name is kept. Both must be known before the build goes on: the control is given the
  // template by name, and the popup is opened by name at the end.
  if (!engine::ui::PopupRegistry::Has(kPopupConfirm)) Register();
  if (!engine::Templates::Has(LineUpScreens::kHeroCellTemplate)) LineUpScreens::RegisterTemplates();

  // The panel's face takes the touches, so nothing beneath the screen is pressed through it.
  Image* face = UIFactory::CreateImage("PanelAlliesEvolution", parent, {0, 0}, kPanelSize, MenuLook::kPanel);
  GameObject* root = face->gameObject();
  // Hidden until it is opened: the screen starts then, with every part below set.
  root->SetActive(false);
  auto* screen = root->AddComponent<AlliesEvolutionControl>();
  Transform* at = root->transform();
  screen->alliesCell = LineUpScreens::kHeroCellTemplate;

  Button* back = MenuLook::MakeButton("ButtonBack", at, MenuLook::Localized("back"), {-400, 740}, {220, 90},
                                      MenuLook::kCloseButton, 34);
  const engine::ObjectRef<GameObject> panel = root;
  // Back only hides the panel. The screen and its wiring stay alive, so the same panel can be
  // shown again without a rebuild.
  back->onClick.AddListener([panel] {
    if (panel) panel->SetActive(false);
  });
  // The argument `true` includes inactive objects. The whole panel is hidden while it is being
  // built, so a search among active ones would not find the caption.
  screen->langBack = back->gameObject()->GetComponentInChildren<Text>(true);
  Button* buyMore = MenuLook::MakeButton("ButtonBuyMoreAllies", at, MenuLook::Localized("buy_more_allies"),
                                         {330, 740}, {360, 90}, MenuLook::kButton, 28);
  buyMore->onClick.AddListener(engine::Bind(screen, &AlliesEvolutionControl::BuyMoreAllies));
  screen->langBuyMoreAllies = buyMore->gameObject()->GetComponentInChildren<Text>(true);

  screen->langSellectAllies = MenuLook::MakeText("langSellectAllies", at, "", 34, {0, 665}, {1000, 44},
                                                 MenuLook::kTitle, Align::MiddleLeft);
  screen->_listAllies = BuildRow("ListAllies", at, {0, 480});

  // The slots' placeholders lie under their views; the preview's placeholder under the preview.
  screen->matNothing1 = Picture("matNothing1", at, {-kSlotX, kSlotY}, LineUpScreens::kCellSize,
                                Color::White(), Sprite::Make(SpriteShape::RoundedRect, kEmptySlot, "+"))
                            ->gameObject();
  screen->matNothing2 = Picture("matNothing2", at, {kSlotX, kSlotY}, LineUpScreens::kCellSize, Color::White(),
                                Sprite::Make(SpriteShape::RoundedRect, kEmptySlot, "+"))
                            ->gameObject();
  screen->heroEvoNothing = Picture("heroEvoNothing", at, {0, kSlotY}, LineUpScreens::kCellSize,
                                   Color::White(), Sprite::Make(SpriteShape::RoundedRect, kEmptySlot, "?"))
                               ->gameObject();
  screen->heroMat1 = ShowCell("heroMat1", at, {-kSlotX, kSlotY});
  screen->heroMat2 = ShowCell("heroMat2", at, {kSlotX, kSlotY});
  screen->heroUpgradate = ShowCell("heroUpgradate", at, {0, kSlotY});
  // Offset from a cell's centre to a point 20 units in from its upper right corner. A remove
  // button is 60 wide and centred there, so it reaches 30 - 20 = 10 units past the cell on both
  // sides. The buttons are made after the cells and therefore lie above them.
  const Vector2 corner{LineUpScreens::kCellSize.x / 2 - 20, LineUpScreens::kCellSize.y / 2 - 20};
  Button* remove1 = MenuLook::MakeButton("btnRemoveMat1", at, "X", {-kSlotX + corner.x, kSlotY + corner.y},
                                         {60, 60}, kRemove, 30);
  // Each remove button is bound to the reset of its own slot: the left one to ResetHeroMat1, the
  // right one to ResetHeroMat2.
  remove1->onClick.AddListener(engine::Bind(screen, &AlliesEvolutionControl::ResetHeroMat1));
  screen->btnRemoveMat1 = remove1->gameObject();
  Button* remove2 = MenuLook::MakeButton("btnRemoveMat2", at, "X", {kSlotX + corner.x, kSlotY + corner.y},
                                         {60, 60}, kRemove, 30);
  remove2->onClick.AddListener(engine::Bind(screen, &AlliesEvolutionControl::ResetHeroMat2));
  screen->btnRemoveMat2 = remove2->gameObject();
  // Both effects are centred on the preview and start hidden. Being made after it they cover it,
  // and at 380 units high they reach from -60 to 320, down into the name label, which is made
  // later and so stays readable on top.
  screen->evoSuccessParticle = Picture("evoSuccessParticle", at, {0, kSlotY}, {380, 380}, Color::White(),
                                       data::PlaceholderArt::Picture("sparkle", SpriteShape::Star, kSuccess))
                                   ->gameObject();
  screen->evoSuccessParticle->SetActive(false);
  screen->evoLoseParticle = Picture("evoLoseParticle", at, {0, kSlotY}, {380, 380}, Color::White(),
                                    Sprite::Make(SpriteShape::Circle, kLose))
                                ->gameObject();
  screen->evoLoseParticle->SetActive(false);
  screen->lblHeroName = MenuLook::MakeText("lblHeroName", at, "", 38, {0, -45}, {700, 50}, MenuLook::kTitle);

  screen->langSuccesRate = MenuLook::MakeText("langSuccesRate", at, "", 34, {-150, -100}, {440, 50},
                                              Color::White(), Align::MiddleRight);
  screen->lblSuccessRate = MenuLook::MakeText("lblSuccessRate", at, "", 40, {210, -100}, {240, 50},
                                              Color::White(), Align::MiddleLeft);
  Image* bar = Picture("Progress", at, {0, -150}, {800, 30}, kBarBack);
  Image* fill = Picture("imgProgress", bar->transform(), {0, 0}, {800, 30}, kBar);
  // fillAmount counts only for a Filled image; with another type the bar would look full at any
  // chance. The amount runs from 0 to 1, so 0.25 shows 200 of the 800 units, and the dark back
  // shows through for the rest.
  fill->type = Image::Type::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillAmount = 0.0f;
  screen->imgProgress = fill;

  // The two groups are 300 wide and centred at -180 and 180, so they span -330 to -30 and 30 to
  // 330 and never overlap when both are shown.
  screen->coinsEvoObj = PriceGroup("coinsEvoObj", at, -180, kCoin, "$", "lblCoinsEvo", &screen->lblCoinsEvo);
  screen->gemEvoObj = PriceGroup("gemEvoObj", at, 180, kGem, "G", "lblGemEvo", &screen->lblGemEvo);

  // The caption is literal text, not a localized key, and the screen is given the button and not
  // its label. A change to the 10 has to be made here by hand.
  Button* ads = MenuLook::MakeButton("btnAds", at, "Video +10%", {-330, -285}, {280, 100}, kVideo, 30);
  ads->onClick.AddListener(engine::Bind(screen, &AlliesEvolutionControl::ShowVideoAds));
  screen->btnAds = ads;
  Button* evolve = MenuLook::MakeButton("ButtonEvolution", at, MenuLook::Localized("evolution"), {80, -285},
                                        {400, 110}, MenuLook::kButton, 40);
  evolve->onClick.AddListener(engine::Bind(screen, &AlliesEvolutionControl::EvolutionHeroAction));
  screen->langEvolution = evolve->gameObject()->GetComponentInChildren<Text>(true);
  screen->lblAlert = MenuLook::MakeText("lblAlert", at, "", 30, {0, -360}, {1000, 44}, kAlert);
  screen->langNotes = MenuLook::MakeText("langNotes", at, "", 24, {0, -400}, {1000, 36}, kHint);

  screen->langSelectMaterial = MenuLook::MakeText("langSelectMaterial", at, "", 32, {0, -440}, {1000, 40},
                                                  MenuLook::kTitle, Align::MiddleLeft);
  screen->_listAlliesMat = BuildRow("ListAlliesMat", at, {0, -630});

  // Opened once, after every other part, so that it is the last child and covers them all. It is
  // hidden at once and kept in alertPercent, which lets the screen show this same popup each time
  // it asks.
  GameObject* confirm = engine::ui::PopupRegistry::Open(kPopupConfirm, at);
  confirm->SetActive(false);
  screen->alertPercent = confirm;
  screen->lblAlertEvolution = TextAt(confirm, "Frame/lblAlertEvolution");
  screen->langYes = TextAt(confirm, "Frame/ButtonYes/Text");
  screen->langNo = TextAt(confirm, "Frame/ButtonNo/Text");
  // Adds to the listener that BuildConfirm already put on this button, so one press both closes
  // the popup and calls EvolitionHero. The "no" button keeps the closing alone.
  if (Transform* yes = confirm->transform()->Find("Frame/ButtonYes")) {
    yes->gameObject()->GetComponent<Button>()->onClick.AddListener(
        engine::Bind(screen, &AlliesEvolutionControl::EvolitionHero));
  }
  return screen;
}

}  // namespace game::management
