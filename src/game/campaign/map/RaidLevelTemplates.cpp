// The stage popup's template, in the menus' placeholder look: the stage, its stars and modes, the
// rewards a raid can bring, the raid tickets and the raid and play buttons. Registered under the
// app-wide popup table's name and under the home popup host's name; both build the same popup.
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
#include "game/campaign/map/PopupRaid.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

namespace game::campaign {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

constexpr Vector2 kPanelSize{960, 1560};
constexpr Vector2 kModeButtonSize{260, 110};
constexpr Vector2 kRaidButtonSize{300, 120};
constexpr Vector2 kCellSize{180, 220};
constexpr int kRecipeCells = 3;
constexpr int kMaterialCells = 4;
constexpr float kCellPitch = 190.0f;
constexpr int kTitleSize = 60;
constexpr int kTextSize = 44;

const Color kMarker = Color::FromBytes(255, 211, 77);
const Color kCellFace = Color::FromBytes(70, 78, 96);
const Color kPlayButton = Color::FromBytes(60, 160, 90);
// A reward cell: picture, name and the rarity face and frame; pressed, it shows the detail of what it
// shows. No count: the popup shows what a raid can bring, not how much. Hidden until the popup shows it.
management::ItemEndGameRewardUI* MakeRewardCell(const std::string& name, Transform* parent, Vector2 position,
                                                const Sprite& picture, const std::string& caption) {
  Button* button = UIFactory::CreateButton(name, parent, "", position, kCellSize, MenuLook::kPanel);
  GameObject* cell = button->gameObject();
  auto* reward = cell->AddComponent<management::ItemEndGameRewardUI>();
  Transform* at = cell->transform();
  reward->imgCenter = UIFactory::CreateImage("ImgCenter", at, {0, 20}, {160, 160}, kCellFace);
  reward->imgBoder = UIFactory::CreateImage("ImgBoder", at, {0, 20}, {170, 170}, Color{1, 1, 1, 0});
  reward->imgItem = UIFactory::CreateImage("ImgItem", at, {0, 20}, {130, 130}, Color::White(), picture);
  reward->lblName = MenuLook::MakeText("TextName", at, caption, 30, {0, -90}, {200, 44});
  for (Image* image : {reward->imgCenter.Get(), reward->imgBoder.Get(), reward->imgItem.Get()})
    image->raycastTarget = false;
  button->onClick.AddListener(engine::Bind(reward, &management::ItemEndGameRewardUI::ShowItemsDetail));
  cell->SetActive(false);
  return reward;
}

// A cell of coins or gems: it only shows, since an amount has no detail to open.
management::ItemEndGameRewardUI* MakeAmountCell(const std::string& name, Transform* parent, Vector2 position,
                                                const Sprite& picture, const std::string& caption) {
  management::ItemEndGameRewardUI* reward = MakeRewardCell(name, parent, position, picture, caption);
  reward->GetComponent<Button>()->enabled = false;
  return reward;
}

// A mode button with the marker behind it that shows while the mode is chosen.
Button* MakeModeButton(RaidLevelController& popup, Transform* at, int mode, const std::string& name, float x,
                       engine::ObjectRef<Text>& caption) {
  Sprite glow = Sprite::Make(SpriteShape::Rect, kMarker);
  glow.name = "raid_mode_marker";
  glow.outline = 0.0f;
  GameObject* marker = UIFactory::CreateImage("ModeMarker" + std::to_string(mode), at, {x, 330}, {290, 140},
                                              Color::White(), glow)
                           ->gameObject();
  marker->GetComponent<Image>()->raycastTarget = false;
  marker->SetActive(false);
  popup.listLevelModeSelect[static_cast<size_t>(mode)] = marker;
  Button* button = MenuLook::MakeButton(name, at, "", {x, 330}, kModeButtonSize);
  caption = MenuLook::MakeText("Text", button->transform(), "", kTextSize, {0, 0}, kModeButtonSize);
  engine::ObjectRef<RaidLevelController> target = &popup;
  button->onClick.AddListener([target, mode] {
    if (target) target->SelectGameMode(mode);
  });
  return button;
}

GameObject* BuildStagePopup(const std::string& name, Transform* parent) {
  GameObject* root = GameObject::Create(name, parent);
  // Built hidden, so its components wake when it is first shown, with every field set.
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  // A dim screen that takes every touch meant for the screen beneath.
  root->AddComponent<Image>()->color = Color::FromBytes(0, 0, 0, 150);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  root->AddComponent<shell::PopupController>()->curPopupType =
      shell::PopupController::PoopupType::PopupCenter;
  auto* popup = root->AddComponent<RaidLevelController>();
  popup->raidPopupTemplate = PopupRaid::kTemplateName;
  Transform* at = root->transform();
  UIFactory::CreateImage("Panel", at, {0, 0}, kPanelSize, MenuLook::kPanel);

  popup->langStage =
      MenuLook::MakeText("TextZone", at, "", kTitleSize, {0, 700}, {640, 100}, MenuLook::kTitle);
  Button* close =
      MenuLook::MakeButton("ButtonClose", at, "X", {410, 700}, {110, 110}, MenuLook::kCloseButton);
  popup->btnClose.emplace_back(close);
  engine::ObjectRef<RaidLevelController> target = popup;
  close->onClick.AddListener([target] {
    if (target) target->ClosePopup();
  });
  popup->_txtLevel = MenuLook::MakeText("TextLevel", at, "", kTextSize, {0, 590}, {900, 80});

  popup->_starOn = Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 211, 77));
  popup->_starOn.name = "map_star_on";
  popup->_starOff = Sprite::Make(SpriteShape::Star, Color::FromBytes(90, 96, 110));
  popup->_starOff.name = "map_star_off";
  const Vector2 stars[] = {{-140, 465}, {0, 485}, {140, 465}};
  for (size_t i = 0; i < popup->_stars.size(); ++i) {
    Image* star = UIFactory::CreateImage("Star" + std::to_string(i), at, stars[i], {120, 120}, Color::White(),
                                         popup->_starOff);
    star->raycastTarget = false;
    popup->_stars[i] = star;
  }

  MakeModeButton(*popup, at, 0, "ButtonEasy", -300, popup->langEasy);
  MakeModeButton(*popup, at, 1, "ButtonNormal", 0, popup->langNormal);
  MakeModeButton(*popup, at, 2, "ButtonHard", 300, popup->langHard);

  popup->langReward =
      MenuLook::MakeText("TextRewards", at, "", kTextSize, {0, 200}, {640, 70}, MenuLook::kTitle);
  // Coins, gems and the recipes on the first row, the materials on the second.
  float x = -2.0f * kCellPitch;
  popup->itemCoins = MakeAmountCell("ItemCoins", at, {x, 40},
                                    Sprite::Make(SpriteShape::Circle, Color::FromBytes(250, 210, 50), "Coin"),
                                    MenuLook::Localized("coins"));
  x += kCellPitch;
  popup->itemGems = MakeAmountCell("ItemGems", at, {x, 40},
                                   Sprite::Make(SpriteShape::Diamond, Color::FromBytes(230, 60, 130), "Gem"),
                                   MenuLook::Localized("gem"));
  const Sprite unknown = Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(120, 130, 150), "?");
  for (int i = 0; i < kRecipeCells; ++i) {
    x += kCellPitch;
    popup->listBonusRecipeUI.emplace_back(
        MakeRewardCell("Recipe" + std::to_string(i), at, {x, 40}, unknown, ""));
  }
  for (int i = 0; i < kMaterialCells; ++i) {
    const float materialX = (static_cast<float>(i) - (kMaterialCells - 1) / 2.0f) * kCellPitch;
    popup->listMaterialsItemUI.emplace_back(
        MakeRewardCell("Material" + std::to_string(i), at, {materialX, -210}, unknown, ""));
  }

  UIFactory::CreateImage("ImgTicket", at, {-120, -380}, {90, 70}, Color::White(),
                         Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(200, 120, 220), "Ticket"))
      ->raycastTarget = false;
  popup->_txtTicket = MenuLook::MakeText("TextTicket", at, "", kTextSize, {40, -380}, {200, 70});

  popup->btnRaidX1 =
      MenuLook::MakeButton("ButtonRaidX1", at, MenuLook::Localized("raid_x1"), {-220, -510}, kRaidButtonSize);
  popup->btnRaidX10 = MenuLook::MakeButton("ButtonRaidX10", at, MenuLook::Localized("raid_x10"), {220, -510},
                                           kRaidButtonSize);
  for (auto [button, count] :
       {std::pair{popup->btnRaidX1.Get(), 1}, std::pair{popup->btnRaidX10.Get(), 10}}) {
    // Clang 14 can't capture a structured binding, so the count is captured by name.
    button->onClick.AddListener([target, raids = count] {
      if (target) target->RaidLevel(raids);
    });
  }
  // The play button's click is attached by the popup itself when it first runs.
  popup->_btnPlay =
      MenuLook::MakeButton("BtnPlay", at, MenuLook::Localized("play"), {0, -660}, {420, 130}, kPlayButton);
  return root;
}

}  // namespace

void RaidLevelController::RegisterTemplates() {
  using engine::ui::PopupRegistry;
  PopupRegistry::Register(kTemplateName,
                          [](Transform* parent) { return BuildStagePopup(kTemplateName, parent); });
  PopupRegistry::Register(kSceneTemplateName,
                          [](Transform* parent) { return BuildStagePopup(kSceneTemplateName, parent); });
  PopupRaid::RegisterTemplates();
}

}  // namespace game::campaign
