// The recipe screens' templates, in the menus' placeholder look. A recipe cell reads top to bottom:
// the kind icon and the new badge in its corners, the picture of what the recipe makes on its rarity
// card with the craftable mark beside it, then the recipe's name and the copies held.
#include "game/management/crafting/RecipeListScreens.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/management/crafting/ItemRecipeUI.h"
#include "game/management/crafting/ListItemRecipeUI.h"
#include "game/management/crafting/RecipeDetailUI.h"
#include "game/management/items/ItemScreens.h"
#include "game/management/items/SellItemUI.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/MenuLook.h"

namespace game::management {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Placeholder look until there is art.
const Color kCardFace = Color::FromBytes(70, 78, 96);
const Color kBadge = Color::FromBytes(210, 50, 50);
const Color kCraftMark = Color::FromBytes(90, 200, 110);
const Color kWeaponIcon = Color::FromBytes(220, 120, 80);
const Color kArmorIcon = Color::FromBytes(90, 150, 220);
const Color kArtifactIcon = Color::FromBytes(190, 110, 220);
const Color kMaterialIcon = Color::FromBytes(170, 170, 120);

constexpr Vector2 kIconSize{48, 48};

Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color);
  image->raycastTarget = false;
  return image;
}

// The kind icons, each with its own label so a player (and a test) tells them apart: weapons and
// armour for archers (and every class), knights and mages, then artifacts and materials.
void KindIcons(ItemRecipeUI& cell) {
  cell.sprWeapon = {Sprite::Make(SpriteShape::Triangle, kWeaponIcon, "Bow"),
                    Sprite::Make(SpriteShape::Triangle, kWeaponIcon, "Sword"),
                    Sprite::Make(SpriteShape::Triangle, kWeaponIcon, "Staff")};
  cell.sprArmor = {Sprite::Make(SpriteShape::RoundedRect, kArmorIcon, "Vest"),
                   Sprite::Make(SpriteShape::RoundedRect, kArmorIcon, "Plate"),
                   Sprite::Make(SpriteShape::RoundedRect, kArmorIcon, "Robe")};
  cell.sprArtifact = Sprite::Make(SpriteShape::Diamond, kArtifactIcon, "Relic");
  cell.sprMaterial = Sprite::Make(SpriteShape::Circle, kMaterialIcon, "Ore");
}

ItemRecipeUI* FillCell(GameObject& root) {
  RectTransform* rect = engine::ui::EnsureRectTransform(&root);
  rect->SetSizeDelta(RecipeListScreens::kCellSize);
  // The card face is the cell's rarity backdrop and the part that takes the tap.
  auto* face = root.AddComponent<Image>();
  face->sprite = Sprite::Make(SpriteShape::RoundedRect, kCardFace);
  root.AddComponent<engine::ui::Button>();
  root.AddComponent<shell::ButtonSound>();
  auto* cell = root.AddComponent<ItemRecipeUI>();
  KindIcons(*cell);
  Transform* at = root.transform();
  cell->imgCenter = face;
  cell->imgBoder = Picture("ImgBoder", at, {}, RecipeListScreens::kCellSize, Color::White());
  cell->imgRecipe = Picture("ImgRecipe", at, {0, 25}, {140, 140}, Color::White());
  cell->imgRecipeType = Picture("ImgRecipeType", at, {-82, 78}, kIconSize, Color::White());
  cell->imgRecipeType->sprite = cell->sprWeapon.front();
  cell->lblName = MenuLook::MakeText("TextName", at, "", 24, {0, -70}, {220, 40});
  cell->lblNumb = MenuLook::MakeText("TextNumb", at, "", 28, {0, -110}, {220, 40}, MenuLook::kTitle);
  Image* badge = Picture("ImgNews", at, {92, 82}, {32, 32}, kBadge);
  badge->gameObject()->SetActive(false);
  cell->imgNews = badge->gameObject();
  Image* craftable = Picture("CanCraft", at, {88, -20}, {40, 40}, Color::White());
  craftable->sprite = data::PlaceholderArt::Picture("badge_alert", SpriteShape::Circle, kCraftMark, "!");
  craftable->gameObject()->SetActive(false);
  cell->canCraftObj = craftable->gameObject();
  return cell;
}

void BuildRecipeCell(GameObject& root) { FillCell(root); }

// A cell of the selling screen: the card, its price along the top and the selection mark over it.
void BuildSellRecipeCell(GameObject& root) {
  ItemRecipeUI* cell = FillCell(root);
  cell->_sellItemUI = ItemScreens::AddSellPart(root, RecipeListScreens::kCellSize, 120.0f);
}

}  // namespace

void RecipeListScreens::RegisterTemplates() {
  engine::Templates::Register(kRecipeCellTemplate, &BuildRecipeCell);
  engine::Templates::Register(kSellRecipeCellTemplate, &BuildSellRecipeCell);
}

ListItemRecipeUI* RecipeListScreens::BuildRecipeList(const std::string& name, Transform* parent,
                                                     Vector2 position, Vector2 size,
                                                     const std::string& cellTemplate) {
  RectTransform* content = ItemScreens::BuildGridView(name, parent, position, size, kCellSize);
  GameObject* root = content->transform()->parent()->gameObject();
  // Switched off while the list is added, so it wakes up with its pool in place.
  root->SetActive(false);
  auto* list = root->AddComponent<ListItemRecipeUI>();
  list->listItemUI = content->gameObject();
  // The pool's first cell, the template of the others; hidden until the list fills it.
  GameObject* first = engine::Instantiate(cellTemplate, content->transform());
  first->SetActive(false);
  list->listItemRecipeUI.emplace_back(first->GetComponent<ItemRecipeUI>());
  root->SetActive(true);
  return list;
}

GameObject* RecipeListScreens::BuildRecipeDetailPanel(const std::string& name, Transform* parent) {
  constexpr Vector2 kPanelSize{800, 1100};
  constexpr Vector2 kCardSize{360, 360};
  RectTransform* rect = UIFactory::CreateRect(name, parent, {0, 90}, kPanelSize);
  GameObject* root = rect->gameObject();
  root->SetActive(false);
  auto* panel = root->AddComponent<RecipeDetailUI>();
  Transform* at = root->transform();
  panel->_txtRarity = MenuLook::MakeText("TextRarity", at, "", 44, {0, 480}, {760, 70});
  panel->imgCenter = Picture("ImgCenter", at, {0, 220}, kCardSize, Color::White());
  panel->imgBoder = Picture("ImgBoder", at, {0, 220}, kCardSize, Color::White());
  panel->imgItems = Picture("ImgItems", at, {0, 220}, {280, 280}, Color::White());
  panel->lblItemName = MenuLook::MakeText("TextName", at, "", 48, {0, -20}, {760, 80}, MenuLook::kTitle);
  panel->lblHeroType = MenuLook::MakeText("TextHeroType", at, "", 34, {0, -90}, {760, 50});
  panel->lblItemDes = MenuLook::MakeText("TextDescription", at, "", 32, {0, -250}, {740, 220}, Color::White(),
                                         TextAnchor::UpperCenter);
  return root;
}

}  // namespace game::management
