/*
 * Builds the inventory screen and the item cells that its lists and the selling screen show.
 * RegisterTemplates hands over two cell builders that share FillCell; the selling cell also gets
 * the price and selection mark from AddSellPart. BuildInventory makes a hidden holder with a
 * button, a panel and a list for each tab, and BuildList places each list on a scrolling grid from
 * BuildGridView. A list refers to its cell by template name, so the templates have to be
 * registered before a list creates cells. The tab index ties button, mark, panel and list
 * together.
 */
#include "game/management/items/ItemScreens.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/management/items/ItemUI.h"
#include "game/management/items/ListItemTab.h"
#include "game/management/items/ListItemTabController.h"
#include "game/management/items/ListItemUIController.h"
#include "game/management/items/SellItemUI.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/MenuLook.h"

namespace game::management {
namespace {

using engine::Color;
using engine::GameObject;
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
const Color kCellFace = Color::FromBytes(52, 60, 82);
const Color kCardFace = Color::FromBytes(70, 78, 96);
const Color kListBack = Color::FromBytes(24, 28, 40);
const Color kBadge = Color::FromBytes(210, 50, 50);
const Color kSelectMark = Color::FromBytes(90, 200, 110);
const Color kTabMark = Color::FromBytes(255, 211, 77);
const Color kSellButton = Color::FromBytes(60, 160, 90);

// The holder fills the home panels' area: the screen between the currency bar and the tab bar.
constexpr Vector2 kHolderSize{1080, 1600};
// Five tabs with gaps of 12 span 5 * 196 + 4 * 12 = 1028 of the holder's 1080, so a wider tab soon
// runs over the edge.
constexpr Vector2 kTabSize{196, 110};
constexpr Vector2 kListSize{1020, 1110};
// The list reaches from 495 down to -615, between the tabs, which end at 505, and the sell button,
// which starts at -635.
constexpr float kListY = -60.0f;

Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color);
  image->raycastTarget = false;
  return image;
}

// The card a cell shows: rarity backdrop and frame, picture, name or count, level and combat power.
ItemUI* FillCell(GameObject& root) {
  RectTransform* rect = engine::ui::EnsureRectTransform(&root);
  rect->SetSizeDelta(ItemScreens::kCellSize);
  // The cell's face is its rarity backdrop, and the part that takes the tap; the backdrop's colour
  // says the rarity, so the cell has no frame of its own. Every object less per cell counts when a
  // list of hundreds of items opens.
  auto* face = root.AddComponent<Image>();
  face->sprite = engine::Sprite::Make(engine::SpriteShape::RoundedRect, kCardFace);
  auto* button = root.AddComponent<Button>();
  root.AddComponent<shell::ButtonSound>();
  auto* cell = root.AddComponent<ItemUI>();
  // Image, button and ItemUI all sit on the root, so a tap anywhere on the face selects the item.
  // The pictures made by Picture take no touches and cannot get in the way of it.
  button->onClick.AddListener(engine::Bind(cell, &ItemUI::SelectItem));
  Transform* at = root.transform();
  cell->_imgBg = face;
  cell->imgItem = Picture("ImgItem", at, {0, 45}, {160, 160}, Color::White());
  cell->lblNumb = MenuLook::MakeText("TextNumb", at, "", 28, {0, -85}, {220, 40});
  cell->lblLevel = MenuLook::MakeText("TextLevel", at, "", 24, {-55, -125}, {110, 34}, MenuLook::kTitle,
                                      TextAnchor::MiddleLeft);
  cell->lblCP = MenuLook::MakeText("TextCP", at, "", 24, {45, -125}, {130, 34}, Color::White(),
                                   TextAnchor::MiddleRight);
  Image* badge = Picture("ImgNews", at, {90, 92}, {36, 36}, kBadge);
  badge->gameObject()->SetActive(false);
  cell->imgNews = badge->gameObject();
  return cell;
}

// Drops the pointer that FillCell returns, as a template builder returns nothing.
void BuildItemCell(GameObject& root) { FillCell(root); }

// A cell of the selling screen: the card, its price along the top and the selection mark over it.
void BuildSellCell(GameObject& root) {
  ItemUI* cell = FillCell(root);
  // The sell part is added after the card, so its price bar and mark draw over the picture. The
  // link is set for this cell alone; in a plain item cell `_sellItemUI` is left as it was.
  cell->_sellItemUI = ItemScreens::AddSellPart(root, ItemScreens::kCellSize, 130.0f);
}

Button* TabButton(const std::string& name, Transform* strip, const MenuLook::Caption& caption, float x,
                  Text*& label, GameObject*& mark) {
  Button* button = MenuLook::MakeButton(name, strip, "", {x, 0}, kTabSize);
  // The label is made apart from the button so that the caller gets it back. It sits 6 above the
  // middle to leave room for the mark, a bar 12 high centred 8 above the tab's lower edge.
  label = MenuLook::MakeText("Text", button->transform(), caption, 32, {0, 6}, kTabSize);
  Image* underline =
      Picture("Select", button->transform(), {0, -kTabSize.y / 2 + 8}, {kTabSize.x - 20, 12}, kTabMark);
  mark = underline->gameObject();
  return button;
}

}  // namespace

void ItemScreens::RegisterTemplates() {
  engine::Templates::Register(kItemCellTemplate, &BuildItemCell);
  engine::Templates::Register(kSellCellTemplate, &BuildSellCell);
}

SellItemUI* ItemScreens::AddSellPart(GameObject& root, Vector2 cellSize, float priceY) {
  auto* sell = root.AddComponent<SellItemUI>();
  Transform* at = root.transform();
  const Vector2 barSize{cellSize.x - 10, 40};
  Image* priceBar = Picture("Price", at, {0, priceY}, barSize, Color{0, 0, 0, 0.55f});
  sell->lblMoneySell =
      MenuLook::MakeText("TextPrice", priceBar->transform(), "", 26, {}, barSize, MenuLook::kTitle);
  // Made after the price bar, so the translucent green covers the whole cell, price included. The
  // check is its child and appears and vanishes with it.
  Image* mark = Picture("ImgSelect", at, {}, cellSize, Color{0.35f, 0.78f, 0.43f, 0.35f});
  Picture("Check", mark->transform(), {70, 0}, {60, 60}, kSelectMark)->sprite =
      engine::Sprite::Make(engine::SpriteShape::Circle, kSelectMark, "OK");
  mark->gameObject()->SetActive(false);
  sell->imgSelect = mark->gameObject();
  return sell;
}

// Returns the content that the cells go into, not the view around it; a caller that needs the view
// takes the content's parent, as BuildList does.
engine::ui::RectTransform* ItemScreens::BuildGridView(const std::string& name, Transform* parent,
                                                      Vector2 position, Vector2 size, Vector2 cellSize) {
  // The view takes the drags; the cells inside it are clipped to it.
  Image* view = UIFactory::CreateImage(name, parent, position, size, kListBack);
  view->gameObject()->AddComponent<engine::ui::Mask>();
  RectTransform* content = UIFactory::CreateRect("Content", view->transform());
  // The content hangs from the middle of the view's top edge and grows downwards. Its height
  // starts at 0 because the size fitter below sets it from the rows.
  content->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {size.x, 0}, {0, 0});
  auto* grid = content->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = cellSize;
  grid->spacing = {kCellSpacing, kCellSpacing};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kColumns;
  // Centres the columns by splitting the leftover width. For example, 4 columns of 240 with gaps
  // of 12 in a width of 1020 would leave (1020 - 960 - 36) / 2 = 12 on each side. Columns and gaps
  // have to fit into `size.x`, or the padding turns negative.
  const float side = (size.x - kColumns * cellSize.x - (kColumns - 1) * kCellSpacing) / 2.0f;
  grid->padding = {side, side, kCellSpacing, kCellSpacing};
  content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  return content;
}

ListItemUIController* ItemScreens::BuildList(const std::string& name, Transform* parent, Vector2 position,
                                             Vector2 size, data::CharacterType heroType,
                                             std::optional<data::ItemType> kind,
                                             const std::string& cellTemplate) {
  RectTransform* content = BuildGridView(name, parent, position, size, kCellSize);
  GameObject* view = content->transform()->parent()->gameObject();

  auto* list = view->AddComponent<ListItemUIController>();
  list->listItemUI = content->gameObject();
  list->cellTemplate = cellTemplate;
  list->heroType = heroType;
  list->onlyKind = kind;
  // Both fields carry the same choice and have to agree: with no kind given, `onlyKind` stays
  // empty and `itemType` becomes All.
  list->itemType = kind.value_or(data::ItemType::All);
  return list;
}

ListItemTabController* ItemScreens::BuildInventory(Transform* parent) {
  RectTransform* frame = UIFactory::CreateRect("Inventory", parent, {}, kHolderSize);
  GameObject* root = frame->gameObject();
  // Built hidden: the lists' first loads wait until the player opens it.
  root->SetActive(false);
  UIFactory::CreateImage("Background", root->transform(), {}, kHolderSize, MenuLook::kPanel);
  auto* holder = root->AddComponent<ListItemTabController>();
  auto* strip = root->AddComponent<ListItemTab>();
  Transform* at = root->transform();

  MenuLook::MakeText("TextTitle", at, MenuLook::Localized("inventory"), 64, {0, 700}, {700, 100},
                     MenuLook::kTitle);
  Button* close =
      MenuLook::MakeButton("ButtonClose", at, "X", {450, 700}, {110, 110}, MenuLook::kCloseButton);
  // Closing just hides the holder, so its lists and the chosen tab are still there when it is
  // shown again.
  engine::ObjectRef<GameObject> shown = root;
  close->onClick.AddListener([shown] {
    if (shown) shown->SetActive(false);
  });

  // The tabs: all equipment (the equipment caption), the three kinds, the materials.
  RectTransform* tabs = UIFactory::CreateRect("Tabs", at, {0, 560}, {kHolderSize.x, kTabSize.y});
  struct TabEntry {
    const char* name;
    const char* panel;
    MenuLook::Caption caption;
    data::CharacterType heroType;
    std::optional<data::ItemType> kind;
  };
  // The order must match the kTab constants, because the loop's index picks the entry here and the
  // constants pick the finished lists further down. Swapping two entries alone would put a list
  // into the wrong field of the holder.
  const std::array<TabEntry, kTabCount> entries{{
      {"TabAll", "ContentAll", MenuLook::Localized("equipment"), data::CharacterType::All, std::nullopt},
      {"TabWeapon", "ContentWeapon", "Weapon", data::CharacterType::All, data::ItemType::Weapon},
      {"TabArmor", "ContentArmor", MenuLook::Localized("armor"), data::CharacterType::All,
       data::ItemType::Armor},
      {"TabArtifact", "ContentArtifact", "Artifact", data::CharacterType::All, data::ItemType::Artifact},
      {"TabMaterial", "ContentMaterial", MenuLook::Localized("material"), data::CharacterType::Material,
       std::nullopt},
  }};
  const float pitch = kTabSize.x + 12.0f;
  std::array<ListItemUIController*, kTabCount> lists{};
  for (int tab = 0; tab < kTabCount; ++tab) {
    const TabEntry& entry = entries[static_cast<size_t>(tab)];
    Text* label = nullptr;
    GameObject* mark = nullptr;
    // The tabs are centred around 0: with five of them and a pitch of 208, the first sits at -416,
    // the third at 0 and the last at 416.
    Button* button = TabButton(entry.name, tabs->transform(), entry.caption,
                               (static_cast<float>(tab) - (kTabCount - 1) / 2.0f) * pitch, label, mark);
    if (tab == kTabAll) holder->langEquipment.emplace_back(label);
    if (tab == kTabMaterial) holder->langMaterial.emplace_back(label);
    engine::ObjectRef<ListItemTabController> target = holder;
    engine::ObjectRef<ListItemTab> tabStrip = strip;
    // A tap has to tell both components: the holder which tab is current, and the strip which mark
    // and panel to show. The index is captured by value, so each button keeps its own.
    button->onClick.AddListener([target, tabStrip, tab] {
      if (target) target->SetCurTab(tab);
      if (tabStrip) tabStrip->OnSelectTab(tab);
    });

    RectTransform* panel = UIFactory::CreateRect(entry.panel, at, {0, kListY}, kListSize);
    lists[static_cast<size_t>(tab)] =
        BuildList("List", panel->transform(), {}, kListSize, entry.heroType, entry.kind, kItemCellTemplate);
    // The scene opens on the first tab.
    mark->SetActive(tab == kTabAll);
    panel->gameObject()->SetActive(tab == kTabAll);
    // The two lists run in step, so a tab's index finds both its mark and its panel.
    strip->listITemTabSelect.emplace_back(mark);
    strip->listITemTabContent.emplace_back(panel->gameObject());
  }
  holder->listItemAll = lists[kTabAll];
  holder->listItemWeapon = lists[kTabWeapon];
  holder->listItemArmor = lists[kTabArmor];
  holder->listItemArtifact = lists[kTabArtifact];
  holder->listItemMetarial = lists[kTabMaterial];

  Button* sellAll = MenuLook::MakeButton("ButtonSellAll", at, MenuLook::Localized("sell_title"), {0, -700},
                                         {520, 130}, kSellButton);
  sellAll->onClick.AddListener(engine::Bind(holder, &ListItemTabController::SellAllItem));
  return holder;
}

}  // namespace game::management
