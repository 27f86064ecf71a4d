// The raid reward popup's template and its cell's object template, in the menus' placeholder look.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/PopupRaid.h"
#include "game/campaign/map/RaidRewardCell.h"
#include "game/campaign/map/RaidRewardShower.h"
#include "game/shell/popups/MenuLook.h"

namespace game::campaign {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Transform;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

constexpr Vector2 kCellSize{180, 200};
constexpr Vector2 kCellSpacing{20, 30};
constexpr int kCellsPerRow = 4;
constexpr Vector2 kPanelSize{900, 1000};

const Color kCellFace = Color::FromBytes(70, 78, 96);

Sprite CoinPicture() { return Sprite::Make(SpriteShape::Circle, Color::FromBytes(250, 210, 50), "Coin"); }
Sprite GemPicture() { return Sprite::Make(SpriteShape::Diamond, Color::FromBytes(230, 60, 130), "Gem"); }
Sprite DefaultBackdrop() { return Sprite::Make(SpriteShape::RoundedRect, kCellFace); }
// The fill is clear and only the outline is drawn, so the backdrop under the frame stays visible.
Sprite DefaultFrame() {
  Sprite frame = Sprite::Make(SpriteShape::RoundedRect, Color::Clear());
  frame.outlineColor = Color::FromBytes(180, 180, 190);
  frame.outline = 4;
  return frame;
}

// These pictures are decoration and take no touches themselves; the dim screen behind them is what
// catches a press.
Image* MakePicture(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                   const Sprite& sprite) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, Color::White(), sprite);
  image->raycastTarget = false;
  return image;
}

// What both the cell and the presenter show: backdrop, frame, picture and amount. The picture and
// the amount sit in `content`, which the popup hides until the reward lands.
struct RewardFace {
  Image* backdrop;
  Image* frame;
  Image* icon;
  Text* amount;
};

// Backdrop and frame go under `at`, picture and amount under `content`, so hiding `content` leaves
// an empty framed cell. Passing one transform for both keeps all four parts together. The frame is
// made after the backdrop to lie over it, and at 170 against 160 it stands out 5 on each side.
RewardFace MakeFace(Transform* at, Transform* content) {
  RewardFace face;
  face.backdrop = MakePicture("ImgBg", at, {0, 15}, {160, 160}, DefaultBackdrop());
  face.frame = MakePicture("ImgBorder", at, {0, 15}, {170, 170}, DefaultFrame());
  face.icon = MakePicture("ImgItemIcon", content, {0, 15}, {120, 120}, DefaultBackdrop());
  face.amount = UIFactory::CreateText("TextAmount", content, "", 36, {0, -80}, {180, 44},
                                      engine::TextAnchor::MiddleCenter);
  return face;
}

// Builds one pooled cell: the framed backdrop sits directly on the root, while picture and amount
// sit in a child that can be switched off alone. The parts are then wired into the RaidRewardCell,
// along with the default sprites.
void BuildCell(GameObject& root) {
  engine::ui::EnsureRectTransform(&root)->SetSizeDelta(kCellSize);
  auto* cell = root.AddComponent<RaidRewardCell>();
  Transform* at = root.transform();
  // Made before the face because the picture and amount need it as their parent; that puts it
  // ahead of the backdrop and frame among the children, which is why it is moved last afterwards.
  engine::ui::RectTransform* content = UIFactory::CreateRect("Content", at, {0, 0}, kCellSize);
  const RewardFace face = MakeFace(at, content->transform());
  // The content is drawn over the backdrop and frame.
  content->transform()->SetAsLastSibling();
  cell->_imgBg = face.backdrop;
  cell->_imgBorder = face.frame;
  cell->_content = content->gameObject();
  cell->_imgItemIcon = face.icon;
  cell->_txtAmount = face.amount;
  cell->_coinSprite = CoinPicture();
  cell->_gemSprite = GemPicture();
  cell->_defaultBGSprite = DefaultBackdrop();
  cell->_defaultBorderSprite = DefaultFrame();
  // Content starts hidden, so a new cell shows nothing but its frame until its reward lands.
  content->gameObject()->SetActive(false);
}

// Builds the large copy of a reward that is shown before it lands in its cell. Glow and container
// are siblings, so the presenter can switch or move either without the other.
void BuildPresenter(Transform* popup, PopupRaid& raid) {
  engine::ui::RectTransform* rect = UIFactory::CreateRect("RaidRewardPresenter", popup, {0, 80}, kCellSize);
  auto* presenter = rect->gameObject()->AddComponent<RaidRewardShower>();
  engine::ui::RectTransform* container =
      UIFactory::CreateRect("Container", rect->transform(), {0, 0}, kCellSize);
  Sprite glow = Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 230, 120, 160));
  glow.name = "raid_reward_glow";
  presenter->_particle = MakePicture("Particle", rect->transform(), {0, 15}, {260, 260}, glow)->gameObject();
  // The glow is made after the container, so it is moved first to be drawn behind the reward.
  presenter->_particle->transform()->SetAsFirstSibling();
  // The container is passed twice: here backdrop, frame, picture and amount form one object that
  // appears and moves as a whole, unlike in a cell.
  const RewardFace face = MakeFace(container->transform(), container->transform());
  presenter->_container = container->gameObject();
  presenter->_imgBg = face.backdrop;
  presenter->_imgBorder = face.frame;
  presenter->_imgItemIcon = face.icon;
  presenter->_txtAmount = face.amount;
  // Container and glow both start switched off, so opening the popup shows neither during the wait
  // before the first reward.
  presenter->_container->SetActive(false);
  presenter->_particle->SetActive(false);
  raid._raidRewardPresenter = presenter;
}

// Builds the popup from back to front: dim screen, panel, title, grid, presenter. Children made
// later are drawn over earlier ones, so a new part has to be inserted where it should appear in
// that stack.
GameObject* BuildPopupRaid(Transform* parent) {
  // A dim screen that takes every touch while the rewards are presented: the stage popup beneath
  // waits until the popup has hidden itself.
  Image* dim = UIFactory::CreatePanel(PopupRaid::kTemplateName, parent, Color::FromBytes(0, 0, 0, 170));
  GameObject* root = dim->gameObject();
  // Built hidden; PopupRaid::Show switches the object on once the cells are filled.
  root->SetActive(false);
  auto* raid = root->AddComponent<PopupRaid>();
  raid->_cellTemplate = RaidRewardCell::kTemplateName;
  Transform* at = root->transform();
  UIFactory::CreateImage("Panel", at, {0, 0}, kPanelSize, MenuLook::kPanel)->raycastTarget = false;
  UIFactory::CreateText("TextTitle", at, MenuLook::Localized("rewards"), 60, {0, 420}, {820, 100},
                        engine::TextAnchor::MiddleCenter, MenuLook::kTitle);

  // The grid has room for three rows of four: 4 * 180 + 3 * 20 = 780 wide and 3 * 200 + 2 * 30 =
  // 660 high, which fits the 900 by 1000 panel.
  engine::ui::RectTransform* grid =
      UIFactory::CreateRect("RewardGrid", at, {0, -100},
                            {kCellsPerRow * kCellSize.x + (kCellsPerRow - 1) * kCellSpacing.x,
                             3 * kCellSize.y + 2 * kCellSpacing.y});
  auto* layout = grid->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  layout->cellSize = kCellSize;
  layout->spacing = kCellSpacing;
  layout->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = kCellsPerRow;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  // FreeCell puts new cells under this object. Without it they would go under the popup's root,
  // where no layout group arranges them.
  raid->_rewardGrid = grid->gameObject();

  // Last, so the large copy flies over the cells.
  BuildPresenter(at, *raid);
  return root;
}

}  // namespace

// Registers the builders by name. This has to happen before the popup is first requested and
// before FreeCell makes its first cell, because `_cellTemplate` holds just the name registered
// here.
void PopupRaid::RegisterTemplates() {
  engine::Templates::Register(RaidRewardCell::kTemplateName, BuildCell);
  engine::ui::PopupRegistry::Register(kTemplateName, BuildPopupRaid);
}

}  // namespace game::campaign
