/*
 * Builds the ally-pack popup in code and registers what it needs. Register stores
 * BuildPopupPackAllies under the popup's name; when the registry runs it, it makes the root with
 * its keeper, the panel, one row per pack in a scrolling column, and last the reward popup. The
 * builder hands its labels and the reward popup to AlliesPackControl and PackAlliesUI through
 * their public fields, and the buttons call straight into those components. Positions are offsets
 * from the parent's centre.
 */
#include "game/shop/AlliesPackScreens.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/PopupCraftReward.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/AlliesPackControl.h"
#include "game/shop/AllyPackKind.h"
#include "game/shop/PackAlliesUI.h"

namespace game::shop {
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
const Color kDim = Color::FromBytes(0, 0, 0, 150);
const Color kListBack = Color::FromBytes(30, 34, 46);
const Color kRowFace = Color::FromBytes(56, 64, 86);
const Color kBuy = Color::FromBytes(60, 150, 90);
const Color kAllyFace = Color::FromBytes(90, 110, 150);

constexpr Vector2 kPanelSize{1000, 1700};
// With kScrollY the area spans y -790 to 650 inside a panel that spans -850 to 850. The title and
// the close button occupy 720 to 820, so a taller area soon runs under them.
constexpr Vector2 kScrollSize{960, 1440};
constexpr float kScrollY = -70.0f;
// The column is 960 wide with 10 of padding on each side, which leaves 940 for a row of 930.
constexpr float kRowWidth = 930.0f;
// Nine rows of 148, eight gaps of 8 and 20 of padding make 1416, just under the 1440 of the scroll
// area. A tenth row would bring it to 1572, and the list would then have to scroll.
constexpr float kRowHeight = 148.0f;
constexpr float kRowSpacing = 8.0f;
constexpr Vector2 kAllySize{96, 96};
constexpr Vector2 kBuySize{240, 110};

Text* Label(const std::string& name, Transform* parent, const MenuLook::Caption& text, int size,
            Vector2 position, Vector2 box, Color color = Color::White(),
            TextAnchor anchor = TextAnchor::MiddleCenter) {
  return MenuLook::MakeText(name, parent, text, size, position, box, color, anchor);
}

// The clipped scroll area and its column, which grows with its rows; returns the column.
Transform* BuildColumn(Transform* parent) {
  RectTransform* area = UIFactory::CreateRect("Scroll", parent, {0, kScrollY}, kScrollSize);
  Image* viewport = UIFactory::CreateImage("Viewport", area->transform(), {}, kScrollSize, kListBack);
  viewport->gameObject()->AddComponent<engine::ui::Mask>();
  RectTransform* content = UIFactory::CreateRect("Content", viewport->transform());
  // Anchors and pivot all sit at the top centre, so the column keeps its top edge in place and
  // grows downwards. Its height starts at 0 and is left to the size fitter below.
  content->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {kScrollSize.x, 0}, {0, 0});
  auto* column = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = kRowSpacing;
  column->padding = {10, 10, 10, 10};
  column->childAlignment = TextAnchor::UpperCenter;
  // The fitter copies the height the layout group asks for onto the column. Without it the height
  // would stay 0 and the scroll area would have no extent to scroll over.
  content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = area->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport->GetComponent<RectTransform>();
  scroll->horizontal = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  return content->transform();
}

// The ally's portrait, or a plain face with its name when the pictures have none.
void AllyPicture(Transform* at, int32_t ally, Vector2 position) {
  const data::GamePrefabsManager* pictures = data::GamePrefabsManager::GetInstance();
  Image* image = MenuLook::MakePicture("ImgAlly", at, position, kAllySize);
  // Ally ids start at 1 and the list at 0, so pack 201 gives ally 1 and picture 0. The lower bound
  // is needed for id 0, which would pass the size test and then index with -1 cast to a huge
  // number.
  if (pictures && ally >= 1 && static_cast<size_t>(ally) <= pictures->GetListImgSupport().size()) {
    image->sprite = pictures->GetListImgSupport()[static_cast<size_t>(ally - 1)];
    image->color = Color::White();
  } else {
    image->sprite = Sprite::Make(SpriteShape::Circle, kAllyFace);
    image->color = Color::White();
  }
}

// One pack row: the ally on the left with its detail button under the name, the goods in the middle,
// the buy button on the right.
void BuildRow(Transform* column, int32_t packID) {
  RectTransform* rect =
      UIFactory::CreateRect("PackAllies" + std::to_string(packID), column, {}, {kRowWidth, kRowHeight});
  auto* face = rect->gameObject()->AddComponent<Image>();
  face->sprite = Sprite::Make(SpriteShape::RoundedRect, kRowFace);
  // The face takes no pointer hits, so a press beside the buttons goes to whatever lies behind the
  // row.
  face->raycastTarget = false;
  auto* panel = rect->gameObject()->AddComponent<PackAlliesUI>();
  panel->packID = packID;
  Transform* at = rect->transform();
  // Offsets run from the row's centre, so its left edge is -465. The goods text covers -275 to 145
  // and the buy button 201 to 441, which leaves 24 to the right edge; widening either one uses up
  // the gap of 56 between them.
  const float left = -kRowWidth / 2;
  const int32_t ally = PackAlliesUI::AllyOfPack(packID);
  AllyPicture(at, ally, {left + 85, 16});
  // The content may not be loaded yet when the popup is made: the name is then left out.
  const data::GameDataManager* hub = data::GameDataManager::instance.get();
  const std::shared_ptr<data::CharacterModel> record = hub ? hub->GetAlliesHeroWithID(ally) : nullptr;
  Label("TextName", at, record ? record->name : std::string(), 20, {left + 85, -52}, {176, 28});
  // The button starts at left + 126 while the portrait ends at left + 133. It is made after the
  // portrait so that it lies on top where they overlap.
  Button* detail =
      MenuLook::MakeButton("ButtonDetail", at, "i", {left + 150, 46}, {48, 48}, MenuLook::kButton, 28);
  detail->onClick.AddListener(engine::Bind(panel, &PackAlliesUI::ShowAlliesDetail));
  // This label, the buy caption and the price are created empty and handed to the panel; the
  // builder itself never fills them.
  panel->langDes =
      Label("TextDes", at, "", 28, {left + 400, 0}, {420, 136}, Color::White(), TextAnchor::MiddleLeft);
  Button* buy =
      MenuLook::MakeButton("ButtonBuy", at, "", {kRowWidth / 2 - kBuySize.x / 2 - 24, 0}, kBuySize, kBuy);
  buy->onClick.AddListener(engine::Bind(panel, &PackAlliesUI::BuyPackBonus));
  panel->langBuyNow = Label("TextBuy", buy->transform(), "", 28, {0, 24}, {kBuySize.x - 10, 40});
  panel->lblPriceSale = Label("TextPrice", buy->transform(), "", 34, {0, -22}, {kBuySize.x - 10, 46});
}

GameObject* BuildPopupPackAllies(Transform* parent) {
  GameObject* root = GameObject::Create(AlliesPackScreens::kTemplateName, parent);
  // The root is switched off before any component is added. The keeper captions its title in
  // OnEnable and skips a missing label, so it must not be enabled before langTitle is set further
  // down.
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  root->AddComponent<Image>()->color = kDim;
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  popup->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  auto* keeper = root->AddComponent<AlliesPackControl>();

  Image* panel = UIFactory::CreateImage("Panel", root->transform(), {}, kPanelSize, MenuLook::kPanel);
  Transform* at = panel->transform();
  keeper->langTitle =
      Label("TextTitle", at, "", 60, {0, kPanelSize.y / 2 - 80}, {760, 100}, MenuLook::kTitle);
  Button* close = MenuLook::MakeButton("ButtonClose", at, "X", {kPanelSize.x / 2 - 80, kPanelSize.y / 2 - 80},
                                       {100, 100}, MenuLook::kCloseButton, 48);
  // The cast picks the form of ClosePopup that takes no arguments, giving Bind one exact function
  // type to work with.
  close->onClick.AddListener(engine::Bind(
      popup, static_cast<void (shell::PopupController::*)()>(&shell::PopupController::ClosePopup)));
  Transform* column = BuildColumn(at);
  for (int32_t pack = AlliesPackScreens::kFirstPack; pack <= AlliesPackScreens::kLastPack; ++pack)
    BuildRow(column, pack);

  // The ally reward popup over the list, hidden until the bought ally is shown.
  if (GameObject* reward =
          engine::ui::PopupRegistry::Open(management::PopupCraftReward::kTemplateName, root->transform())) {
    reward->SetActive(false);
    keeper->popupAlliesClaim = reward->GetComponent<management::PopupCraftReward>();
  }
  return root;
}

}  // namespace

void AlliesPackScreens::Register() {
  // The ally reward popup is the ally screens' own; this popup carries a copy.
  if (!engine::ui::PopupRegistry::Has(management::PopupCraftReward::kTemplateName))
    management::PopupCraftReward::RegisterTemplate();
  engine::ui::PopupRegistry::Register(kTemplateName, BuildPopupPackAllies);
  RegisterAllyPackKind();
}

}  // namespace game::shop
