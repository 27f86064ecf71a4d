// The castle line-up's templates, in the menus' placeholder look. The panel is the castle wall seen
// from the front: the main hero stands in the middle, the two front slots beside it and the two back
// slots at the wall's ends, the team's combat power above them. Each place shows the hero's preview,
// stars, name and level, or a plus mark when it is open and empty, or a lock.
#include "game/management/castle/LineUpScreens.h"

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/management/CastleManager.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/castle/ListAlliesUI.h"
#include "game/management/castle/ListMainHeroTabCastleUI.h"
#include "game/management/heroes/HeroOutGameUI.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/MenuLook.h"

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
const Color kWall = Color::FromBytes(96, 92, 88);
const Color kFrontFace = Color::FromBytes(60, 70, 96);
const Color kBackFace = Color::FromBytes(52, 58, 78);
const Color kMainFace = Color::FromBytes(74, 84, 116);
const Color kCellFace = Color::FromBytes(52, 60, 82);
const Color kListBack = Color::FromBytes(24, 28, 40);
const Color kStar = Color::FromBytes(250, 210, 70);
const Color kCheck = Color::FromBytes(90, 200, 110);
const Color kBadge = Color::FromBytes(210, 50, 50);
// Alpha 0.3 lets whatever lies under a selection marker show through; the places and the cells
// share this shade.
const Color kSelectShade{1.0f, 0.83f, 0.3f, 0.3f};
const Color kLock = Color::FromBytes(150, 150, 160);

constexpr int kStarCount = 5;
constexpr Vector2 kPlaceSize{184, 420};
// One place is 184 wide, so a pitch of 196 leaves a gap of 12. Five places put the outer centres
// at -392 and 392 and the outer edges at 484 from the middle, inside the panel's half width of
// 500. Widening a place or the pitch means checking kPanelSize too.
constexpr float kPlacePitch = 196.0f;
// With a height of 420 a place reaches from -250 up to 170, which keeps it below the total power
// label, whose 60 high box around 235 starts at 205.
constexpr float kPlaceY = -40.0f;

Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color,
               std::optional<Sprite> sprite = std::nullopt) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color, std::move(sprite));
  // The pictures lie on top of buttons, so they must not catch the pointer; a press on a star or a
  // mark has to reach the button's own face.
  image->raycastTarget = false;
  return image;
}

/// A row of stars centred at `y`, each `side` wide.
std::vector<engine::ObjectRef<GameObject>> Stars(Transform* at, float y, float side) {
  std::vector<engine::ObjectRef<GameObject>> stars;
  for (int i = 0; i < kStarCount; ++i) {
    // Subtracting half of the last index centres the row on x = 0. With `side` 26 the step is 30,
    // so the five stars stand at -60, -30, 0, 30 and 60.
    const float x = (static_cast<float>(i) - (kStarCount - 1) * 0.5f) * (side + 4);
    stars.emplace_back(Picture("Star" + std::to_string(i + 1), at, {x, y}, {side, side}, Color::White(),
                               Sprite::Make(SpriteShape::Star, kStar))
                           ->gameObject());
  }
  return stars;
}

// One row of the table that BuildLineUpPanel loops over, holding what differs between the places.
struct PlaceEntry {
  const char* name;
  int slotID;
  float x;
  Color face;
  // Pointer to the panel's member that receives the built place, so one loop can fill five
  // separately named fields.
  engine::ObjectRef<HeroInCastleUI> CastleSlotUI::*field;
};

/// One place of the wall: its face is its button; the hero's group, the plus mark, the lock and the
/// check mark lie on it, and its selection marker over it.
HeroInCastleUI* BuildPlace(CastleSlotUI& panel, Transform* parent, const PlaceEntry& entry) {
  Button* button =
      UIFactory::CreateButton(entry.name, parent, "", {entry.x, kPlaceY}, kPlaceSize, entry.face);
  button->gameObject()->AddComponent<shell::ButtonSound>();
  // The place component sits on the button's own object, so the place, its button and its press
  // sound live and die together.
  auto* place = button->gameObject()->AddComponent<HeroInCastleUI>();
  place->slotID = entry.slotID;
  place->button = button;
  Transform* at = button->transform();

  // The hero's group holds its preview and stars too, so an emptied or locked place shows none of them.
  RectTransform* info = UIFactory::CreateRect("HeroInfo", at, {0, 0}, kPlaceSize);
  // Preview, stars and texts are parented here and not to the button, so switching this one group
  // off hides them all.
  Transform* inInfo = info->transform();
  place->heroInfoObj = info->gameObject();
  HeroOutGameUI* preview = HeroPreviewScreens::BuildHeroPreview("HeroPreview", inInfo, {0, 60}, {150, 200});
  place->_heroUI = static_cast<engine::Component*>(preview);
  preview->gameObject()->SetActive(false);
  place->heroStar = Stars(inInfo, -70, 26);
  place->lblHeroName = MenuLook::MakeText("lblHeroName", inInfo, "", 26, {0, -115}, {176, 40});
  place->lvlLevel = MenuLook::MakeText("lvlLevel", inInfo, "", 24, {0, -155}, {176, 36}, MenuLook::kTitle);
  info->gameObject()->SetActive(false);

  // The plus is the only mark left active. With the hero group, lock, check mark and selection
  // marker switched off, a fresh place reads as open and empty until its data says otherwise.
  place->iconPlus = Picture("IconPlus", at, {0, 0}, {100, 100}, Color::White(),
                            Sprite::Make(SpriteShape::Circle, kCheck, "+"))
                        ->gameObject();
  place->lockObj = Picture("Lock", at, {0, 0}, {110, 110}, Color::White(),
                           Sprite::Make(SpriteShape::RoundedRect, kLock, "Lock"))
                       ->gameObject();
  place->lockObj->SetActive(false);
  place->imgCheckMark = Picture("CheckMark", at, {64, 182}, {44, 44}, Color::White(),
                                Sprite::Make(SpriteShape::Circle, kCheck, "OK"))
                            ->gameObject();
  place->imgCheckMark->SetActive(false);

  // The marker is 12 larger than the place both ways, 196 by 432, so a rim of 6 shows on each
  // side. Its width equals kPlacePitch, so it touches the neighbouring place's marker area without
  // overlapping it.
  Image* marker = Picture("Select", at, {0, 0}, {kPlaceSize.x + 12, kPlaceSize.y + 12}, kSelectShade);
  marker->gameObject()->SetActive(false);
  // Indexed by slot ID and not by position in the table. The vector must already be resized and
  // the ID must lie in 0 to kPlaces - 1, because operator[] does not check.
  panel.heroSelectObjs[static_cast<size_t>(entry.slotID)] = marker->gameObject();

  // The listener captures handles that turn empty when their object is gone, and a copy of the
  // slot number. Capturing `entry` by reference would dangle, since the table is a local of
  // BuildLineUpPanel and is gone before a press can come.
  const engine::ObjectRef<CastleSlotUI> lineUp = &panel;
  const engine::ObjectRef<HeroInCastleUI> picked = place;
  const int slot = entry.slotID;
  button->onClick.AddListener([lineUp, picked, slot] {
    if (!lineUp) return;
    lineUp->SelectHeroInLineUp(slot);
    // The main place stops here: its press only changes the line-up's selection, as the ally list
    // has nothing to offer for it.
    if (slot == HeroInCastleUI::kMainSlot || !picked) return;
    // Without an ally list the slot is still selected; just the opening of the list is skipped.
    if (ListAlliesUI* list = lineUp->AlliesList()) list->SellectAllies(picked.Get());
  });
  return place;
}

// Builder handed to the template registry: it fits out the root object it is given and creates no
// root of its own. Whatever the lists expect on a cell, the cell component and the button, must be
// added here on the root, because they look it up there with GetComponent.
void BuildCell(GameObject& root) {
  RectTransform* rect = engine::ui::EnsureRectTransform(&root);
  rect->SetSizeDelta(LineUpScreens::kCellSize);
  auto* face = root.AddComponent<Image>();
  face->sprite = Sprite::Make(SpriteShape::RoundedRect, kCellFace);
  auto* button = root.AddComponent<Button>();
  root.AddComponent<shell::ButtonSound>();
  auto* cell = root.AddComponent<HeroCellTabCastleUI>();
  const engine::ObjectRef<HeroCellTabCastleUI> tapped = cell;
  // This is the cell's own press handling, and the main hero list relies on it because it adds no
  // listener. ListAlliesUI::CellAt adds a second listener to the same button, so a press there
  // runs both.
  button->onClick.AddListener([tapped] {
    if (tapped) tapped->SelectHero();
  });
  Transform* at = root.transform();
  const Vector2 size = LineUpScreens::kCellSize;

  Image* mark = Picture("Select", at, {0, 0}, size, kSelectShade);
  mark->gameObject()->SetActive(false);
  cell->selectHero = mark->gameObject();
  cell->imgHero = MenuLook::MakePicture("imgHero", at, {0, 45}, {150, 150});
  cell->imgHero->color = Color::White();
  cell->heroStar = Stars(at, -45, 24);
  // The text boxes are 10 narrower than the cell, 190 of 200, which leaves 5 free at either side.
  cell->lblName = MenuLook::MakeText("lblName", at, "", 24, {0, -80}, {size.x - 10, 36});
  cell->lblLevel = MenuLook::MakeText("lblLevel", at, "", 22, {0, -110}, {size.x - 10, 30}, MenuLook::kTitle);
  cell->_txtCP = MenuLook::MakeText("txtCP", at, "", 20, {0, -135}, {size.x - 10, 26});
  // Check mark and badge sit in opposite upper corners and stay inside the 200 by 300 cell: the
  // check mark's right edge is at 72 + 20 = 92 of 100, the badge's left edge at -66 - 28 = -94.
  Image* check = Picture("CheckMark", at, {72, 125}, {40, 40}, Color::White(),
                         Sprite::Make(SpriteShape::Circle, kCheck, "OK"));
  check->gameObject()->SetActive(false);
  cell->checkMarkObj = check->gameObject();
  Image* badge = Picture("ImgNews", at, {-66, 125}, {56, 34}, Color::White(),
                         Sprite::Make(SpriteShape::RoundedRect, kBadge, "New"));
  badge->gameObject()->SetActive(false);
  cell->imgNews = badge->gameObject();
}

// Registers on first need, so callers need no set-up step. A template already registered under the
// name is kept and not replaced.
void EnsureCellTemplate() {
  if (!engine::Templates::Has(LineUpScreens::kHeroCellTemplate)) LineUpScreens::RegisterTemplates();
}

}  // namespace

GameObject* LineUpScreens::BuildCellRow(const std::string& name, Transform* parent, Vector2 position,
                                        Vector2 size) {
  Image* view = UIFactory::CreateImage(name, parent, position, size, kListBack);
  GameObject* root = view->gameObject();
  // Hidden, so the list its user adds wakes when the row is shown.
  root->SetActive(false);
  root->AddComponent<engine::ui::Mask>();
  RectTransform* content = UIFactory::CreateRect("Content", view->transform());
  // Anchors and pivot are all at the left middle, so the content keeps its left edge on the view's
  // left edge and grows to the right. The width can start at 0 because the size fitter below sets
  // it.
  content->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, size.y}, {0, 0});
  auto* row = content->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  // Centres the cells vertically: a view 340 high gives (340 - 300) / 2 = 20 above and below. The
  // view should be at least kCellSize.y high, otherwise the margin turns negative.
  const float margin = (size.y - kCellSize.y) / 2.0f;
  row->padding = {kCellSpacing, kCellSpacing, margin, margin};
  row->spacing = kCellSpacing;
  // The fitter widens the content with its cells, which gives the scroll view something to scroll.
  // Three cells 200 wide need 16 + 3 * 200 + 2 * 16 + 16 = 664.
  content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->horizontalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = root->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  // The content is exactly as high as the view, so sideways is the one direction worth dragging;
  // clamping stops the row at its first and last cell.
  scroll->vertical = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  return root;
}

void LineUpScreens::RegisterTemplates() { engine::Templates::Register(kHeroCellTemplate, &BuildCell); }

CastleSlotUI* LineUpScreens::BuildLineUpPanel(Transform* parent, Vector2 position) {
  RectTransform* rect = UIFactory::CreateRect("PanelLineUp", parent, position, kPanelSize);
  GameObject* root = rect->gameObject();
  // Built inactive, so the panel wakes up (and counts its total) with its places set.
  root->SetActive(false);
  auto* panel = root->AddComponent<CastleSlotUI>();
  // Just the wall is parented to the frame. The places and the total label go directly under the
  // panel's root, so their paths do not contain "Frame".
  Transform* at = Picture("Frame", root->transform(), {0, 0}, kPanelSize, MenuLook::kPanel)->transform();

  panel->txtTotalCP =
      MenuLook::MakeText("txtTotalCP", root->transform(), "", 40, {0, 235}, {700, 60}, MenuLook::kTitle);
  // The strip covers -260 to -140 over the full panel width, behind the lower part of the places.
  Picture("Wall", at, {0, -200}, {kPanelSize.x, 120}, kWall);

  // Must come before the loop below, because BuildPlace writes its marker into this vector by
  // index.
  panel->heroSelectObjs.resize(CastleSlotUI::kPlaces);
  // Listed from left to right, with x counted in pitches from the main place at 0. Position and
  // slot ID are independent, so moving a place on screen must not change its ID.
  const std::array<PlaceEntry, CastleSlotUI::kPlaces> places{{
      {"SlotLeft2", CastleManager::kSlotLeftHero2, -2 * kPlacePitch, kBackFace, &CastleSlotUI::leftHero2},
      {"SlotLeft1", CastleManager::kSlotLeftHero1, -kPlacePitch, kFrontFace, &CastleSlotUI::leftHero1},
      {"SlotMain", HeroInCastleUI::kMainSlot, 0, kMainFace, &CastleSlotUI::mainHero},
      {"SlotRight1", CastleManager::kSlotRightHero1, kPlacePitch, kFrontFace, &CastleSlotUI::rightHero1},
      {"SlotRight2", CastleManager::kSlotRightHero2, 2 * kPlacePitch, kBackFace, &CastleSlotUI::rightHero2},
  }};
  for (const PlaceEntry& entry : places) panel->*entry.field = BuildPlace(*panel, root->transform(), entry);
  root->SetActive(true);
  return panel;
}

HeroCellTabCastleUI* LineUpScreens::BuildHeroCell(Transform* parent) {
  EnsureCellTemplate();
  return engine::Instantiate(kHeroCellTemplate, parent)->GetComponent<HeroCellTabCastleUI>();
}

ListMainHeroTabCastleUI* LineUpScreens::BuildMainHeroList(Transform* parent, Vector2 position, Vector2 size,
                                                          HeroUIController* heroUI) {
  EnsureCellTemplate();
  // The row comes back inactive, so the list's OnEnable does not run while the fields below are
  // still unset; it runs once the caller shows the row.
  GameObject* root = BuildCellRow("ListMainHero", parent, position, size);
  auto* list = root->AddComponent<ListMainHeroTabCastleUI>();
  // The name must match the child that BuildCellRow creates, since the result of Find is used
  // without a check.
  list->listHero = root->transform()->Find("Content")->gameObject();
  list->cellTemplate = kHeroCellTemplate;
  // With a null `heroUI` the list's OnEnable returns before filling, so showing the row makes no
  // cells; LoadListMainHero or ReloadListHero then has to be called.
  list->heroUI = heroUI;
  return list;
}

ListAlliesUI* LineUpScreens::BuildAlliesList(Transform* parent, Vector2 position, Vector2 size,
                                             HeroSupportDetailUI* alliesUI) {
  EnsureCellTemplate();
  GameObject* root = BuildCellRow("ListAllies", parent, position, size);
  auto* list = root->AddComponent<ListAlliesUI>();
  list->listAllies = root->transform()->Find("Content")->gameObject();
  list->cellTemplate = kHeroCellTemplate;
  // Unlike the main hero list, this one fills and selects without its panel; a null `alliesUI`
  // just means that no details are shown.
  list->alliesUI = alliesUI;
  return list;
}

}  // namespace game::management
