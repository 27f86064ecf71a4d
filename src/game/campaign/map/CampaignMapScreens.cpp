/*
 * Builds the campaign screens in code: the fight tab's scrolling stage map, and the world map with
 * its zone cards, zone map popup and stage list. Helpers create the objects, add the controller
 * components and fill in their fields, and the two Build functions put the parts together. Parts
 * made later are drawn over earlier ones, so the order of creation matters. The lambda listeners
 * hold object references and test them at each press. `kZones` serves both as the number of zones
 * and as the number of stages in a zone. Register has to run before the stage list makes cells
 * from its template.
 */
#include "game/campaign/map/CampaignMapScreens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BattlePopupLook.h"
#include "game/campaign/map/LevelCell.h"
#include "game/campaign/map/LevelController.h"
#include "game/campaign/map/LevelMapController.h"
#include "game/campaign/map/MapController.h"
#include "game/campaign/map/MapLevel.h"
#include "game/campaign/map/MapLineUI.h"
#include "game/campaign/map/MapListUI.h"
#include "game/campaign/map/MapSelectorCell.h"
#include "game/campaign/map/MapZoneUI.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/data/GameConstant.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

namespace game::campaign {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Placeholder look until there is art.
const Color kBackdrop = Color::FromBytes(30, 36, 52);
const Color kCard = Color::FromBytes(44, 52, 72);
const Color kHeader = Color::FromBytes(52, 60, 82);
const Color kLockShade = Color{0.05f, 0.06f, 0.1f, 0.7f};
const Color kLockMark = Color::FromBytes(210, 50, 50);
const Color kDim = Color{0.0f, 0.0f, 0.0f, 0.6f};
const Color kClear = Color{1.0f, 1.0f, 1.0f, 0.0f};
const Color kPath = Color::FromBytes(120, 110, 90);
const Color kPathPassed = Color::FromBytes(255, 211, 77);
const Color kBarBack = Color::FromBytes(24, 28, 40);
const Color kChest = Color::FromBytes(190, 120, 50);

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
constexpr float kTopBarHeight = 160.0f;
// The world map covers everything below the currency bar, the tab bar included.
constexpr Vector2 kWorldSize{kCanvasWidth, kCanvasHeight - kTopBarHeight};
// The world is 1080 wide and 1920 - 160 = 1760 high. Measured from its centre, its top edge is at
// 880 and the header row at 800.
constexpr float kWorldTop = kWorldSize.y / 2.0f;
constexpr float kHeaderRowY = kWorldTop - 80.0f;

// The fight tab's middle column: between the shortcut columns at x ±400 (200 wide), above the
// bottom buttons and under the tab's title.
constexpr Vector2 kFightMapSize{560, 1140};
// The lower edge of the view, measured from the tab's centre. With a height of 1140 the upper edge
// comes to 630.
constexpr float kFightMapBottom = -510.0f;
constexpr Vector2 kStageMapSize{560, 1100};
constexpr float kFightNodeSize = 110.0f;
constexpr float kPopupNodeSize = 130.0f;

// Where the ten nodes of a zone lie on its map, as fractions of the map's size from its centre: a
// path winding up from the bottom.
constexpr std::array<float, 10> kNodeX = {-0.25f, 0.0f,   0.25f, 0.1f,  -0.18f,
                                          -0.3f,  -0.05f, 0.25f, 0.08f, -0.2f};
constexpr float kNodeLowestY = -0.41f;
// Ten nodes have nine gaps, so stage 1 lies at -0.41 of the height and stage 10 at 0.41. On the
// 560 × 1100 fight map stage 1 is at (-140, -451), and each next stage lies about 100 higher.
constexpr float kNodeRise = 0.82f / 9.0f;

// The zone's caption on its map, in the same fractions: right of stages 5 and 6, where the path bends
// farthest left, between the rows of stages 4 and 7. Their icons and stars stay outside it at both
// node sizes.
constexpr Vector2 kCaptionCentre{0.27f, 0.0f};
constexpr Vector2 kCaptionSize{0.38f, 0.1f};
// Font size per unit of the caption's width: "Zone 10" fits.
constexpr float kCaptionFontPerWidth = 0.2f;

// Zone cards: one centred at a time, with room at both ends so the first and last can be centred.
constexpr Vector2 kCardSize{640, 1200};
constexpr float kCardSpacing = 40.0f;
constexpr float kZoneListHeight = 1300.0f;

// A stage list cell is as wide as the list's content less its margins.
constexpr float kCellWidth = 960.0f;
constexpr float kRewardScale = 0.5f;

// A placeholder shape under the name of the drawn picture that replaces it.
Sprite Named(SpriteShape shape, Color color, const char* name, std::string label = {}) {
  Sprite sprite = Sprite::Make(shape, color, std::move(label));
  sprite.name = name;
  return sprite;
}

// A plain coloured bar as a named sprite: without art it looks as the bare rectangle did.
Sprite NamedBar(Color color, const char* name) {
  Sprite sprite = Named(SpriteShape::Rect, color, name);
  sprite.outline = 0.0f;
  return sprite;
}

struct NodeSprites {
  Sprite on = Named(SpriteShape::Circle, Color::FromBytes(90, 170, 100), "map_node_on");
  Sprite off = Named(SpriteShape::Circle, Color::FromBytes(110, 112, 124), "map_node_off");
  Sprite normal = Named(SpriteShape::Diamond, Color::FromBytes(170, 190, 220), "map_icon_normal");
  Sprite miniBoss = Named(SpriteShape::Triangle, Color::FromBytes(230, 150, 60), "map_icon_miniboss", "!");
  Sprite boss = Named(SpriteShape::Star, Color::FromBytes(220, 70, 70), "map_icon_boss", "!!");
  Sprite starOn = Named(SpriteShape::Star, Color::FromBytes(255, 211, 77), "map_star_on");
  Sprite starOff = Named(SpriteShape::Star, Color::FromBytes(80, 82, 94), "map_star_off");
};

// The set is built at the first call and kept for the rest of the run, so it does not depend on
// the order in which static objects are initialised. Map nodes and the stage list's stars take
// their pictures from it.
const NodeSprites& Nodes() {
  static const NodeSprites sprites;
  return sprites;
}
Button* MakeButton(const std::string& name, Transform* parent, const std::string& label, Vector2 position,
                   Vector2 size, Color color, int fontSize = 40) {
  return MenuLook::MakeButton(name, parent, label, position, size, color, fontSize);
}

// Touches pass through by default, so a picture laid over a button does not take its press. The
// scrolling views pass true, so that a drag that begins in a gap between their children still
// lands on them.
Image* MakeImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color,
                 bool catchesTouches = false) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color);
  image->raycastTarget = catchesTouches;
  return image;
}

// Anchors `rect` to its parent's top edge, `fromTop` below it: a cell's parts stay put while the
// cell grows downwards.
void AtTop(RectTransform* rect, Vector2 fromTop) {
  // `fromTop.y` counts downwards and is negated, because positions grow upwards. The pivot is the
  // middle, so a part lies flush with the top edge when `fromTop.y` is half its height. The size
  // is kept from the rect and has to be set beforehand.
  rect->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, rect->sizeDelta(), {fromTop.x, -fromTop.y});
}

std::string ZoneTitle(int zone) {
  return MenuLook::Localized("zone").text + " " + std::to_string(zone) + " - " +
         data::GameConstant::GetZoneName(zone);
}

Vector2 NodePosition(int stage, Vector2 mapSize) {
  // `stage` has to be 1 to 10, as the index is not checked. A `kZones` above ten would need more
  // entries in `kNodeX`, because the node loops run up to it.
  const size_t i = static_cast<size_t>(stage - 1);
  return {kNodeX[i] * mapSize.x, (kNodeLowestY + kNodeRise * static_cast<float>(i)) * mapSize.y};
}

// The path piece from a node to the next one, drawn under the node's backdrop: its own picture is
// the path still to walk, its first child "Pass" the path walked.
MapLineUI* MakePathPiece(Transform* node, Vector2 towardsNext) {
  // The piece is as long as the gap and centred half way along it. From stage 1 to stage 2 on the
  // fight map the step is about (140, 100), which gives a length of about 172.
  const float length = std::hypot(towardsNext.x, towardsNext.y);
  Image* path = UIFactory::CreateImage("Line", node, towardsNext * 0.5f, {length, 14}, Color::White(),
                                       NamedBar(kPath, "map_path"));
  path->raycastTarget = false;
  // The arctangent gives radians and the rotation takes degrees. The step (140, 100) turns the bar
  // by about 36 degrees.
  path->transform()->SetLocalRotation(std::atan2(towardsNext.y, towardsNext.x) * 180.0f /
                                      std::numbers::pi_v<float>);
  // As a child of the same size, the walked piece takes over the position and rotation of the path
  // and covers it fully once it is shown.
  Image* passed = UIFactory::CreateImage("Pass", path->transform(), {}, {length, 14}, Color::White(),
                                         NamedBar(kPathPassed, "map_path_passed"));
  passed->raycastTarget = false;
  passed->gameObject()->SetActive(false);
  auto* piece = path->gameObject()->AddComponent<MapLineUI>();
  piece->linePass = passed->gameObject();
  return piece;
}

// A stage node: backdrop, kind icon, "zone-stage" label and three stars, pressed to open the stage.
MapLevel* MakeNode(Transform* map, Vector2 mapSize, int zone, int stage, float size) {
  const Vector2 position = NodePosition(stage, mapSize);
  RectTransform* rect = UIFactory::CreateRect("Stage" + std::to_string(stage), map, position, {size, size});
  GameObject* object = rect->gameObject();
  auto* node = object->AddComponent<MapLevel>();
  // The pair identifies the stage the node stands for. In the zone popup `_zone` is also read
  // back, to learn which zone the stage list should open.
  node->_zone = zone;
  node->_level = stage;
  // The line is made before the backdrop so that it is drawn beneath it. The last stage has no
  // next node: it gets no line, and NodePosition is never asked for a stage past the end of its
  // table.
  if (stage < CampaignMapScreens::kZones)
    node->levelLine = MakePathPiece(rect->transform(), NodePosition(stage + 1, mapSize) - position);

  const NodeSprites& sprites = Nodes();
  Image* backdrop =
      UIFactory::CreateImage("BG", rect->transform(), {}, {size, size}, Color::White(), sprites.off);
  backdrop->preserveAspect = true;
  // The button sits on the node's own object, while the backdrop child serves as its graphic. The
  // icon and the stars let touches through, so pressing on them still reaches the node.
  auto* button = object->AddComponent<Button>();
  button->targetGraphic = backdrop;
  object->AddComponent<shell::ButtonSound>();
  node->_button = button;
  node->_imgBG = backdrop;
  node->_imgIcon = UIFactory::CreateImage("Icon", rect->transform(), {size * 0.4f, size * 0.4f},
                                          {size * 0.36f, size * 0.36f}, Color::White(), sprites.normal);
  node->_imgIcon->raycastTarget = false;
  node->_txtLevel = MenuLook::MakeText("Level", rect->transform(), "", static_cast<int>(size * 0.3f), {},
                                       {size, size * 0.5f});
  // Stars are 0.3 of the node's size and stand side by side under it. For a node of 110 they are
  // 33 wide, at x = -33, 0 and 33 and y = -66. They start hidden.
  const float star = size * 0.3f;
  for (int i = 0; i < 3; ++i) {
    Image* picture = UIFactory::CreateImage("Star" + std::to_string(i), rect->transform(),
                                            {(static_cast<float>(i) - 1.0f) * star, -size * 0.6f},
                                            {star, star}, Color::White(), sprites.starOff);
    picture->raycastTarget = false;
    picture->gameObject()->SetActive(false);
    node->_imgStars[static_cast<size_t>(i)] = picture;
  }
  node->_spriteMapNormal = sprites.normal;
  node->_spriteMapMiniBoss = sprites.miniBoss;
  node->_spriteMapBoss = sprites.boss;
  node->_spriteMapOn = sprites.on;
  node->_spriteMapOff = sprites.off;
  node->_spriteStarOn = sprites.starOn;
  node->_spriteStarOff = sprites.starOff;
  return node;
}

// The zone's caption on `map` (a picture whose pivot is its middle), made in `parent`, the map's own
// parent: a sibling of the map, so the map's children stay its nodes alone.
Text* MakeZoneCaption(Transform* parent, const RectTransform& map, const std::string& name) {
  // All measures follow from the map's size, so both maps share the code. The 560 × 1100 map gives
  // a caption of about 213 × 110 in font size 42, and the 920 × 1240 one about 350 × 124 in size
  // 69.
  const Vector2 mapSize = map.sizeDelta();
  const Vector2 size{kCaptionSize.x * mapSize.x, kCaptionSize.y * mapSize.y};
  const Vector2 offset{kCaptionCentre.x * mapSize.x, kCaptionCentre.y * mapSize.y};
  Text* caption = MenuLook::MakeText(name, parent, "", static_cast<int>(size.x * kCaptionFontPerWidth), {},
                                     size, MenuLook::kTitle);
  caption->raycastTarget = false;
  RectTransform* rect = caption->rectTransform();
  // With the map's own anchors, the map's position plus the offset lands on the same spot of the
  // picture. The map therefore has to be in its final place before the caption is made.
  rect->SetAnchorMin(map.anchorMin());
  rect->SetAnchorMax(map.anchorMax());
  rect->SetAnchoredPosition(map.anchoredPosition() + offset);
  return caption;
}

std::optional<Sprite> ZonePicture(int zone) {
  // Pictures are looked up by the zone's name. An unknown name gives an empty result, and the
  // callers then skip ShowZonePicture.
  const Sprite* picture = CampaignMapScreens::Pictures().GetSprite(data::GameConstant::GetZoneName(zone));
  return picture ? std::optional<Sprite>(*picture) : std::nullopt;
}

// ---- Fight tab ----

GameObject* MakeHand(Transform* node, int index) {
  // Hangs at the lower right of its node and moves with it. It takes no touches, so a tap on the
  // hand goes to the node. `index` starts at 0, one less than the stage.
  Image* hand = UIFactory::CreateImage(
      "Hand" + std::to_string(index), node, {kFightNodeSize * 0.45f, -kFightNodeSize * 0.5f}, {80, 80},
      Color::White(), Named(SpriteShape::Triangle, Color::FromBytes(255, 230, 190), "hand", "TAP"));
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);
  return hand->gameObject();
}

// ---- World map ----

GameObject* MakeZoneMapPopup(Transform* world, MapZoneUI*& zoneMap, Button*& stageListButton) {
  Image* root = UIFactory::CreateImage("MapZone", world, {}, kWorldSize, kDim);
  root->rectTransform()->Stretch();
  GameObject* object = root->gameObject();
  // The popup starts closed; building it must not show it.
  object->SetActive(false);
  object->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = object->AddComponent<shell::PopupController>();
  popup->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  zoneMap = object->AddComponent<MapZoneUI>();
  zoneMap->mapSprite = &CampaignMapScreens::Pictures();

  Image* panel = UIFactory::CreateImage("Panel", root->transform(), {}, {1000, 1600}, MenuLook::kPanel);
  Transform* at = panel->transform();
  zoneMap->lblMapName = MenuLook::MakeText("Title", at, "", 56, {0, 730}, {700, 90}, MenuLook::kTitle);
  Button* close = MakeButton("ButtonClose", at, "X", {430, 730}, {100, 100}, MenuLook::kCloseButton, 48);
  // The listener keeps a reference that can be tested, so a press after the popup is gone does
  // nothing.
  close->onClick.AddListener([popup = engine::ObjectRef<shell::PopupController>(popup)] {
    if (shell::PopupController* shown = popup.Get()) shown->ClosePopup();
  });

  constexpr Vector2 kMapSize{920, 1240};
  Image* picture = UIFactory::CreateImage("Map", at, {0, 20}, kMapSize, Color::White());
  zoneMap->imgMap = picture;
  // The popup has a single set of nodes, built with zone 1 in each. They go into the list in stage
  // order, and the stage list button later relies on the first entry to tell the zone.
  for (int stage = 1; stage <= CampaignMapScreens::kZones; ++stage)
    zoneMap->listMapLevel.emplace_back(MakeNode(picture->transform(), kMapSize, 1, stage, kPopupNodeSize));
  zoneMap->lblZoneCaption = MakeZoneCaption(at, *picture->rectTransform(), "ZoneCaption");
  if (const std::optional<Sprite> first = ZonePicture(1)) zoneMap->ShowZonePicture(*first, 1);

  // The button is handed back without a listener, because the stage list it opens does not exist
  // yet. BuildWorldMap connects it once both are built.
  stageListButton = MakeButton("ButtonStageList", at, MenuLook::Localized("stage_list"), {0, -700},
                               {440, 120}, MenuLook::kButton, 44);
  return object;
}

// The stage list shows `zone` and names it in its title.
void ShowZone(const engine::ObjectRef<LevelMapController>& pager,
              const engine::ObjectRef<LevelController>& list, const engine::ObjectRef<Text>& title,
              int zone) {
  LevelMapController* pages = pager.Get();
  LevelController* levels = list.Get();
  // The pager and the list are both needed, and without either nothing changes. A missing title
  // only leaves the text unwritten.
  if (!pages || !levels) return;
  // Clamping stops the arrows at the ends: "<" on zone 1 asks for 0 and stays on 1. The title is
  // written afterwards from `stageID`, which here holds the zone, so it names the zone the list
  // has after the change.
  pages->OnSelectZone(std::clamp(zone, 1, CampaignMapScreens::kZones));
  if (Text* label = title.Get()) label->text = ZoneTitle(levels->stageID);
}

Button* MakeChest(const char* name, Transform* parent, int stars, float barLeft, float barWidth, float y,
                  LevelController* list) {
  // A chest stands on the bar at its share of the diamond chest's stars. With the bar starting at
  // -320 and 760 wide, 15 of 30 stars gives x = 60, 20 gives about 187, and 30 gives 440, the
  // right end.
  const float x = barLeft + barWidth * static_cast<float>(stars) /
                                static_cast<float>(LevelController::kDiamondChestStars);
  Button* chest = MakeButton(name, parent, std::to_string(stars), {x, y}, {90, 80}, kChest, 36);
  // Chests start disabled. All three call the same claim method, which is not told which chest was
  // pressed.
  chest->interactable = false;
  chest->onClick.AddListener(engine::Bind(list, &LevelController::ClaimTreasureBonusStar));
  return chest;
}

GameObject* MakeStageList(Transform* world, LevelController*& listOut, LevelMapController*& pagerOut,
                          Text*& titleOut) {
  Image* root = UIFactory::CreateImage("StageList", world, {}, kWorldSize, kBackdrop);
  root->rectTransform()->Stretch();
  GameObject* object = root->gameObject();
  object->SetActive(false);
  Transform* at = root->transform();
  auto* list = object->AddComponent<LevelController>();
  auto* pager = object->AddComponent<LevelMapController>();
  pager->levelMapController = list;
  // The list knows its cells by template name only, the one that Register ties to BuildLevelCell.
  list->levelCell = CampaignMapScreens::kLevelCellTemplate;

  Text* title = MenuLook::MakeText("Title", at, "", 44, {0, kHeaderRowY}, {440, 90}, MenuLook::kTitle);
  Button* back = MakeButton("ButtonBack", at, MenuLook::Localized("back"), {-440, kHeaderRowY}, {180, 100},
                            MenuLook::kCloseButton);
  back->onClick.AddListener([self = engine::ObjectRef<GameObject>(object)] {
    if (GameObject* shown = self.Get()) shown->SetActive(false);
  });
  // Both arrows capture these references by value. The zone is read from the list at the time of
  // the press, so the arrows go on from whatever zone is shown then, including one opened from the
  // zone popup.
  const engine::ObjectRef<LevelMapController> pagerRef(pager);
  const engine::ObjectRef<LevelController> listRef(list);
  const engine::ObjectRef<Text> titleRef(title);
  Button* previous = MakeButton("PrevZone", at, "<", {-290, kHeaderRowY}, {90, 90}, MenuLook::kButton, 48);
  previous->onClick.AddListener([pagerRef, listRef, titleRef] {
    if (LevelController* levels = listRef.Get()) ShowZone(pagerRef, listRef, titleRef, levels->stageID - 1);
  });
  Button* next = MakeButton("NextZone", at, ">", {290, kHeaderRowY}, {90, 90}, MenuLook::kButton, 48);
  next->onClick.AddListener([pagerRef, listRef, titleRef] {
    if (LevelController* levels = listRef.Get()) ShowZone(pagerRef, listRef, titleRef, levels->stageID + 1);
  });

  // The zone's stars: a bar to 30 with the three chests standing at 15, 20 and 30.
  constexpr float kBarLeft = -320.0f;
  constexpr float kBarWidth = 760.0f;
  // 880 - 240 puts the bar at 640. The chests stand 70 above it, and the cells begin 50 below it.
  constexpr float kBarY = kWorldTop - 240.0f;
  list->lblZoneStar = MenuLook::MakeText("ZoneStar", at, "0/30", 40, {-430, kBarY}, {200, 60});
  Image* bar = MakeImage("Progress", at, {kBarLeft + kBarWidth / 2.0f, kBarY}, {kBarWidth, 30}, kBarBack);
  Image* fill = MakeImage("Fill", bar->transform(), {}, {kBarWidth, 30}, MenuLook::kTitle);
  fill->rectTransform()->Stretch();
  // As a filled image the bar keeps its full rect and shows only the fraction in `fillAmount`,
  // which starts at 0. A fraction of 0.5 stands for 15 of the 30 stars.
  fill->type = Image::Type::Filled;
  fill->fillAmount = 0.0f;
  list->imgProgress = fill;
  list->btnTreasureSilver =
      MakeChest("ChestSilver", at, LevelController::kSilverChestStars, kBarLeft, kBarWidth, kBarY + 70, list);
  list->btnTreasureGold =
      MakeChest("ChestGold", at, LevelController::kGoldChestStars, kBarLeft, kBarWidth, kBarY + 70, list);
  list->btnTreasureDiamond = MakeChest("ChestDiamond", at, LevelController::kDiamondChestStars, kBarLeft,
                                       kBarWidth, kBarY + 70, list);

  // The cells, top down; the list scrolls by moving its content's top edge up from the view's top.
  constexpr float kLevelsTop = kBarY - 50.0f;
  // The view runs from 590 down to 20 above the world's lower edge at -880, which makes it 590 +
  // 880 - 20 = 1450 high.
  constexpr float kLevelsHeight = kLevelsTop + kWorldTop - 20.0f;
  Image* view = MakeImage("Levels", at, {}, {1000, kLevelsHeight}, kBarBack, true);
  view->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.0f}, {1000, kLevelsHeight},
                             {0, kLevelsTop});
  RectTransform* content = UIFactory::CreateRect("Content", view->transform());
  // The content begins with no height, and the fitter below sets it to what the column needs. With
  // its pivot on the top edge, it grows downwards when cells are added or expanded.
  content->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {1000, 0}, {0, 0});
  auto* column = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  // Side margins of 20 leave 1000 - 40 = 960, which is `kCellWidth`. Changing one means changing
  // the other.
  column->padding = {20, 20, 10, 10};
  column->spacing = 10;
  content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  list->scrollRect = scroll;
  list->listLevelUI = content->gameObject();
  list->contentPanel = content->gameObject();

  // The list's own stage popup, over the list, when the stage popup's template is there.
  if (engine::ui::PopupRegistry::Has(RaidLevelController::kSceneTemplateName)) {
    // Opened as the last child, so it lies over the list, and hidden again at once. Without the
    // template `popupRaidLevel` stays unset.
    GameObject* popup = engine::ui::PopupRegistry::Open(RaidLevelController::kSceneTemplateName, at);
    popup->SetActive(false);
    list->popupRaidLevel = popup;
  }

  // BuildWorldMap needs these three parts to connect the zone popup's button, so they go out
  // beside the screen itself.
  listOut = list;
  pagerOut = pager;
  titleOut = title;
  return object;
}

MapSelectorCell* MakeZoneCard(Transform* content, int zone) {
  RectTransform* rect = UIFactory::CreateRect("Zone" + std::to_string(zone), content, {}, kCardSize);
  auto* card = rect->gameObject()->AddComponent<MapSelectorCell>();
  card->zoneID = zone;
  card->mapSprite = &CampaignMapScreens::Pictures();

  Image* backdrop = UIFactory::CreateImage("BG", rect->transform(), {}, kCardSize, kCard);
  card->_imgBG = backdrop;
  Transform* at = backdrop->transform();
  card->lblName = MenuLook::MakeText("Name", at, "", 52, {0, 520}, {600, 90}, MenuLook::kTitle);
  card->imgMap = MakeImage("Map", at, {0, 60}, {560, 760}, Color::White());
  // A fully transparent button of the same size and place as the picture, made after it, so that
  // the whole picture can be pressed.
  Button* select = MakeButton("ButtonSelect", at, "", {0, 60}, {560, 760}, kClear);
  card->btnSelect = select;
  MenuLook::MakeText("StageCaption", at, MenuLook::Localized("stage"), 36, {-150, -400}, {280, 60});
  card->lblStage = MenuLook::MakeText("Stage", at, "", 52, {-150, -475}, {280, 80});
  MenuLook::MakeText("StarCaption", at, MenuLook::Localized("star_collect"), 32, {150, -400}, {300, 60});
  card->lblTotalStar = MenuLook::MakeText("Stars", at, "", 52, {150, -475}, {280, 80});
  // Made last, so the shade covers the card's other parts. It takes no touches itself: it changes
  // only the look and does not block the select button beneath.
  Image* lock = MakeImage("Lock", at, {}, kCardSize, kLockShade);
  UIFactory::CreateImage("Icon", lock->transform(), {0, 60}, {120, 120}, Color::White(),
                         NamedBar(kLockMark, "zone_lock"))
      ->raycastTarget = false;
  lock->gameObject()->SetActive(false);
  card->lockObj = lock->gameObject();
  return card;
}

MapListUI* MakeZoneList(Transform* world) {
  Image* view = MakeImage("Zones", world, {0, -40}, {kCanvasWidth, kZoneListHeight}, kBackdrop, true);
  RectTransform* content = UIFactory::CreateRect("Content", view->transform());
  // Padding of (1080 - 640) / 2 = 220 on each side lets the end cards reach the middle. With ten
  // zones the content is 440 + 6400 + 360 = 7200 wide, and card centres lie at 540, 1220 and so on
  // up to 6660, which is 540 from the right end.
  const float padding = (kCanvasWidth - kCardSize.x) / 2.0f;
  const float width = 2.0f * padding + static_cast<float>(CampaignMapScreens::kZones) * kCardSize.x +
                      static_cast<float>(CampaignMapScreens::kZones - 1) * kCardSpacing;
  content->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {width, kZoneListHeight}, {0, 0});
  auto* row = content->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  // Splits the spare height evenly: (1300 - 1200) / 2 leaves 50 above and below the cards.
  const float margin = (kZoneListHeight - kCardSize.y) / 2.0f;
  row->padding = {padding, padding, margin, margin};
  row->spacing = kCardSpacing;

  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->vertical = false;
  // The snapping goes on the same object as the scroll view, and the list gets both it and the
  // content to work with.
  auto* snap = view->gameObject()->AddComponent<engine::ui::ScrollSnap>();
  auto* list = view->gameObject()->AddComponent<MapListUI>();
  list->_worldScroll = snap;
  list->_worldScrollContent = content;
  // Cards are added in zone order, so the entry at index i belongs to zone i + 1.
  for (int zone = 1; zone <= CampaignMapScreens::kZones; ++zone)
    list->mapCell.emplace_back(MakeZoneCard(content->transform(), zone));
  return list;
}

// ---- The stage list's cell ----

engine::ui::Toggle* MakeStar(Transform* parent, int index, Vector2 position) {
  const NodeSprites& sprites = Nodes();
  Image* off = UIFactory::CreateImage("Star" + std::to_string(index), parent, position, {70, 70},
                                      Color::White(), sprites.starOff);
  // The stars show; the press goes to the header under them.
  off->raycastTarget = false;
  // The lit star lies over the unlit one at the same size. The toggle switches only this child, so
  // the unlit star shows whenever the toggle is off.
  Image* on = MakeImage("On", off->transform(), {}, {70, 70}, Color::White());
  on->sprite = sprites.starOn;
  auto* toggle = off->gameObject()->AddComponent<engine::ui::Toggle>();
  toggle->graphic = on->gameObject();
  // The toggle only displays a state, and the player cannot switch it.
  toggle->interactable = false;
  return toggle;
}

// A reward of the stage list, smaller than the popups' (`amount`: coins or gems, which only show).
management::ItemEndGameRewardUI* MakeReward(const std::string& name, Transform* parent, Vector2 position,
                                            const std::string& label, bool amount = false) {
  management::ItemEndGameRewardUI* cell =
      amount ? battle::BattlePopupLook::MakeAmountCell(name, parent, position, label)
             : battle::BattlePopupLook::MakeRewardCell(name, parent, position, label);
  // Scaling the finished cell shrinks its picture and label together, so the cell builders need no
  // second set of sizes.
  cell->transform()->SetLocalScale({kRewardScale, kRewardScale});
  return cell;
}

void BuildLevelCell(GameObject& root) {
  RectTransform* rect = engine::ui::EnsureRectTransform(&root);
  // The cell starts folded. Its parts are placed from the top edge, so a taller root uncovers room
  // below the header without moving it.
  rect->SetSizeDelta({kCellWidth, LevelCell::kFoldedHeight});
  // Stretched to the root, so the background grows with the cell when it expands.
  UIFactory::CreateImage("Background", root.transform(), {}, {kCellWidth, LevelCell::kFoldedHeight}, kCard)
      ->rectTransform()
      ->Stretch();
  auto* cell = root.AddComponent<LevelCell>();

  // The header shows while folded; the list binds its press (select, expand or fold) when it makes the
  // cell, and the raid buttons' with it.
  Button* header = MakeButton(LevelController::kButtonSelect, root.transform(), "", {},
                              {kCellWidth, LevelCell::kFoldedHeight}, kHeader);
  // Half the folded height puts the header's top edge on the cell's top edge, so it fills the
  // folded cell exactly.
  AtTop(header->gameObject()->GetComponent<RectTransform>(), {0, LevelCell::kFoldedHeight / 2.0f});
  Transform* top = header->transform();
  cell->lblLevel = MenuLook::MakeText("Level", top, "", 48, {-300, 40}, {320, 70}, MenuLook::kTitle,
                                      TextAnchor::MiddleLeft);
  for (int i = 0; i < 3; ++i)
    cell->listStar[static_cast<size_t>(i)] = MakeStar(top, i, {-20.0f + 85.0f * static_cast<float>(i), 40});
  MenuLook::MakeText("StaminaCaption", top, MenuLook::Localized("stamina"), 32, {-360, -45}, {200, 50},
                     Color::White(), TextAnchor::MiddleLeft);
  cell->lblStamina = MenuLook::MakeText("Stamina", top, "", 40, {-180, -45}, {140, 50}, Color::White(),
                                        TextAnchor::MiddleLeft);
  MenuLook::MakeText("TurnCaption", top, MenuLook::Localized("turn"), 32, {180, -45}, {160, 50},
                     Color::White(), TextAnchor::MiddleRight);
  cell->lblDailyPlay = MenuLook::MakeText("DailyPlay", top, "", 40, {340, -45}, {140, 50}, Color::White(),
                                          TextAnchor::MiddleLeft);

  // Shown while expanded: the three-star rewards and drops, the play and raid buttons.
  RectTransform* title = UIFactory::CreateRect("Title", root.transform(), {}, {kCellWidth, 40});
  // The title row is 40 high and centred 20 below the header, so it takes up the first 40 units
  // beneath it.
  AtTop(title, {0, LevelCell::kFoldedHeight + 20});
  MenuLook::MakeText("Caption", title->transform(), MenuLook::Localized("rewards"), 32, {-360, 0}, {220, 40},
                     MenuLook::kTitle, TextAnchor::MiddleLeft);
  MenuLook::MakeText("TicketCaption", title->transform(), MenuLook::Localized("raid_ticket"), 28, {250, 0},
                     {220, 40}, Color::White(), TextAnchor::MiddleRight);
  cell->lblRaidTicket = MenuLook::MakeText("RaidTicket", title->transform(), "", 32, {420, 0}, {100, 40},
                                           Color::White(), TextAnchor::MiddleLeft);
  title->gameObject()->SetActive(false);
  cell->titleObj = title->gameObject();

  // What remains of the expanded height after the header and the title row. The body begins 40
  // below the header and ends exactly at the expanded cell's lower edge.
  constexpr float kInfoHeight = LevelCell::kExpandedHeight - LevelCell::kFoldedHeight - 40.0f;
  RectTransform* info = UIFactory::CreateRect("Info", root.transform(), {}, {kCellWidth, kInfoHeight});
  AtTop(info, {0, LevelCell::kFoldedHeight + 40 + kInfoHeight / 2.0f});
  Transform* body = info->transform();
  // Rewards stand in one row, 95 apart: coins at -425, gems at -330, and recipes from index 2 at
  // -235. Materials follow the last recipe, so a larger `kRecipeCells` pushes them to the right,
  // towards the buttons.
  auto column = [](int i) { return -425.0f + 95.0f * static_cast<float>(i); };
  cell->itemCoins = MakeReward("Coins", body, {column(0), 0}, MenuLook::Localized("coins"), true);
  cell->itemGems = MakeReward("Gems", body, {column(1), 0}, MenuLook::Localized("gem"), true);
  for (int i = 0; i < CampaignMapScreens::kRecipeCells; ++i)
    cell->listRecipeItemUI.emplace_back(MakeReward("Recipe" + std::to_string(i + 1), body, {column(2 + i), 0},
                                                   MenuLook::Localized("recipe")));
  for (int i = 0; i < CampaignMapScreens::kMaterialCells; ++i)
    cell->listMaterialsItemUI.emplace_back(MakeReward("Material" + std::to_string(i + 1), body,
                                                      {column(2 + CampaignMapScreens::kRecipeCells + i), 0},
                                                      MenuLook::Localized("material")));
  Button* play =
      MakeButton("ButtonPlay", body, MenuLook::Localized("play"), {335, 35}, {260, 64}, MenuLook::kButton);
  play->onClick.AddListener(engine::Bind(cell, &LevelCell::SelectLevel));
  cell->btnRaidX1 = MakeButton("ButtonRaidX1", body, "x1", {270, -40}, {125, 60}, kChest);
  cell->btnRaidX10 = MakeButton("ButtonRaidX10", body, "x10", {400, -40}, {125, 60}, kChest);
  // Hidden to match the folded height set at the start, as is the title row. The cell keeps both
  // objects in its fields.
  info->gameObject()->SetActive(false);
  cell->infoPlayObj = info->gameObject();

  // Over the header of a stage still locked.
  Image* lock = MakeImage("Lock", root.transform(), {}, {kCellWidth, LevelCell::kFoldedHeight}, kLockShade);
  // Covers the header area only, and is made after the header so that it is drawn over it. Touches
  // go through the shade to the header.
  AtTop(lock->rectTransform(), {0, LevelCell::kFoldedHeight / 2.0f});
  UIFactory::CreateImage("Icon", lock->transform(), {}, {80, 80}, Color::White(),
                         NamedBar(kLockMark, "zone_lock"))
      ->raycastTarget = false;
  lock->gameObject()->SetActive(false);
  cell->lockObj = lock->gameObject();
}

}  // namespace

// Makes BuildLevelCell available under the template's name. It builds nothing itself; the function
// runs on the root object it is handed.
void CampaignMapScreens::Register() { engine::Templates::Register(kLevelCellTemplate, &BuildLevelCell); }

const data::SpriteDataByString& CampaignMapScreens::Pictures() {
  // Made once and never destroyed before the program ends. Zone maps and cards keep its address,
  // so it has to outlive them.
  static const data::SpriteDataByString pictures = data::PlaceholderArt::NamedPictures();
  return pictures;
}

MapController* CampaignMapScreens::BuildFightMap(Transform* fightTab) {
  Image* view = MakeImage("Map", fightTab, {}, kFightMapSize, kBackdrop, true);
  // The view's reference point is its bottom edge: a node snapped to rests 600 above it.
  view->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, kFightMapSize, {0, kFightMapBottom});
  RectTransform* content = UIFactory::CreateRect("Content", view->transform());
  // With ten zones the content is 560 × 11000, one stage map on top of another.
  const Vector2 contentSize{kStageMapSize.x, kStageMapSize.y * static_cast<float>(kZones)};
  // Anchor and pivot are on the lower edge, so at position 0 the view shows the bottom of zone 1,
  // and higher zones are reached by moving the content down.
  content->Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, contentSize, {0, 0});
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;

  auto* map = view->gameObject()->AddComponent<MapController>();
  map->scrollRect = scroll;
  map->contentPanel = content;
  for (int zone = 1; zone <= kZones; ++zone) {
    // Zone 1 is centred at 550, zone 2 at 1650 and zone 10 at 10450, so the maps touch without a
    // gap. Stage 10 of zone 1 then lies at 1001 and stage 1 of zone 2 at 1199.
    const float centre = kStageMapSize.y * (static_cast<float>(zone) - 0.5f);
    Image* stageMap = UIFactory::CreateImage("StageMap" + std::to_string(zone), content->transform(), {},
                                             kStageMapSize, Color::White());
    stageMap->rectTransform()->Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, kStageMapSize, {0, centre});
    auto* zoneMap = stageMap->gameObject()->AddComponent<MapZoneUI>();
    zoneMap->imgMap = stageMap;
    // Made after the map has its final place, since the caption copies its anchors and position.
    // It goes into the content beside the map.
    zoneMap->lblZoneCaption = MakeZoneCaption(content->transform(), *stageMap->rectTransform(),
                                              "ZoneCaption" + std::to_string(zone));
    if (const std::optional<Sprite> picture = ZonePicture(zone)) zoneMap->ShowZonePicture(*picture, zone);
    for (int stage = 1; stage <= kZones; ++stage) {
      MapLevel* node = MakeNode(stageMap->transform(), kStageMapSize, zone, stage, kFightNodeSize);
      zoneMap->listMapLevel.emplace_back(node);
      // The hands live on their nodes: a stage map's own children are its nodes alone.
      if (zone == 1 && stage <= kTutorialHands)
        map->listHandTutorial.emplace_back(MakeHand(node->transform(), stage - 1));
    }
    // Added in zone order, so the map of zone z is at index z - 1.
    map->listStageMap.emplace_back(stageMap->gameObject());
  }
  return map;
}

GameObject* CampaignMapScreens::BuildWorldMap(Transform* canvas) {
  // Lowered by half the bar's height: the centre at -80 puts the upper edge at 800, right under
  // the bar, and the lower edge on the canvas's edge at -960.
  Image* world =
      UIFactory::CreateImage("WorldMap", canvas, {0, -kTopBarHeight / 2.0f}, kWorldSize, kBackdrop);
  GameObject* object = world->gameObject();
  // The finished screen is returned hidden, and the back button hides it again instead of
  // destroying it, so it can be opened many times.
  object->SetActive(false);
  Transform* at = world->transform();
  MenuLook::MakeText("Title", at, MenuLook::Localized("world_map"), 64, {0, kHeaderRowY}, {600, 100},
                     MenuLook::kTitle);
  Button* back = MakeButton("ButtonBack", at, MenuLook::Localized("back"), {-440, kHeaderRowY}, {180, 100},
                            MenuLook::kCloseButton);
  back->onClick.AddListener([self = engine::ObjectRef<GameObject>(object)] {
    if (GameObject* shown = self.Get()) shown->SetActive(false);
  });

  // In drawing order: the zone list, the zone map over it, the stage list over both.
  MapListUI* zones = MakeZoneList(at);
  MapZoneUI* zoneMap = nullptr;
  Button* openStageList = nullptr;
  MakeZoneMapPopup(at, zoneMap, openStageList);
  // All cards share the one popup. It is made after the cards so that it is drawn over them, which
  // is why the link is set here and not in MakeZoneCard.
  for (const auto& card : zones->mapCell) card->mapZoneUI = zoneMap;
  LevelController* list = nullptr;
  LevelMapController* pager = nullptr;
  Text* title = nullptr;
  GameObject* stageList = MakeStageList(at, list, pager, title);

  // The locals are captured as references by value, since the listener runs long after this
  // function has returned.
  openStageList->onClick.AddListener(
      [zoneRef = engine::ObjectRef<MapZoneUI>(zoneMap), stageRef = engine::ObjectRef<GameObject>(stageList),
       pagerRef = engine::ObjectRef<LevelMapController>(pager),
       listRef = engine::ObjectRef<LevelController>(list), titleRef = engine::ObjectRef<Text>(title)] {
        const MapZoneUI* shownMap = zoneRef.Get();
        GameObject* screen = stageRef.Get();
        if (!shownMap || !screen) return;
        // The popup's first node tells which zone is on show. With no node the stage list opens on
        // zone 1.
        const MapLevel* first =
            shownMap->listMapLevel.empty() ? nullptr : shownMap->listMapLevel.front().Get();
        screen->SetActive(true);
        ShowZone(pagerRef, listRef, titleRef, first ? first->_zone : 1);
      });
  return object;
}

}  // namespace game::campaign
