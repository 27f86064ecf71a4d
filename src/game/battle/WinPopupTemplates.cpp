/*
 * Builds the object trees of the stage win popup and the new-ally popup, and registers the two
 * builders under their popup names. The win builder puts the controller on the popup's root first,
 * then passes it through the helpers, which store each part the controller drives in its fields
 * and bind the buttons to its actions. Parts that depend on the battle's outcome, such as stars,
 * VIP mark, mode button and tutorial hand, start inactive. The ally popup has no controller of its
 * own here: it reuses the PopupController on its frame for closing.
 */
#include "game/battle/WinPopupTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BattlePopupLook.h"
#include "game/battle/PopupWinController.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/management/heroes/HeroSupportDetailPanel.h"
#include "game/services/Lang.h"
#include "game/shell/popups/PopupController.h"

namespace game::battle {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::UIFactory;
using Look = BattlePopupLook;

// Reads the text at the moment of the call, so a caption made with it holds the language in force
// when the popup was built.
std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

constexpr Vector2 kWinPanel{980, 1720};
const Color kStarColor = Color::FromBytes(255, 205, 60);

GameObject* Group(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
  return UIFactory::CreateRect(name, parent, position, size)->gameObject();
}

// The three stars, hidden until the reveal, each with its burst.
void BuildStars(PopupWinController& win, Transform* panel) {
  GameObject* row = Group("Stars", panel, {0, 590}, {700, 220});
  for (int i = 0; i < 3; ++i) {
    // Centres the row on the middle star: i = 0, 1, 2 gives x = -220, 0, 220, which leaves 40
    // units between stars 180 wide. The middle one is raised by 30.
    const float x = (static_cast<float>(i) - 1.0f) * 220.0f;
    const float y = i == 1 ? 30.0f : 0.0f;
    // The slot stays active under its star, so an unearned star still shows as a dark shape.
    engine::ui::Image* slot = UIFactory::CreateImage("StarSlot" + std::to_string(i + 1), row->transform(),
                                                     {x, y}, {180, 180}, Color::FromBytes(60, 66, 82));
    slot->raycastTarget = false;
    engine::ui::Image* star = UIFactory::CreateImage(
        "Star" + std::to_string(i + 1), row->transform(), {x, y}, {180, 180}, Color::White(),
        data::PlaceholderArt::Picture("star", engine::SpriteShape::Star, kStarColor));
    star->raycastTarget = false;
    star->gameObject()->SetActive(false);
    // Star and burst are appended in the same pass, so the same index in both lists means the same
    // place, counted from the left. Keep the two lists in step.
    win.listStar.emplace_back(star->gameObject());
    engine::ui::Image* burst = UIFactory::CreateImage(
        "StarParticle" + std::to_string(i + 1), row->transform(), {x, y}, {240, 240}, Color::White(),
        engine::Sprite::Make(engine::SpriteShape::Circle, Color::FromBytes(255, 240, 170, 70), ""));
    burst->raycastTarget = false;
    burst->gameObject()->SetActive(false);
    win.listStarParticle.emplace_back(burst->gameObject());
  }
}

void BuildRewards(PopupWinController& win, Transform* panel) {
  GameObject* rewards = Group("rewardObj", panel, {0, 40}, {940, 700});
  win.rewardObj = rewards;
  Transform* at = rewards->transform();
  win.langRewared = Look::MakeText("langRewared", at, "", Look::kTextSize, {0, 320}, {600, 60});
  // The currencies and the improved-star mark on top, the recipes and then the materials below.
  win.itemCoins = Look::MakeAmountCell("itemCoins", at, {-230, 170}, Localized("coins"));
  win.itemGems = Look::MakeAmountCell("itemGems", at, {0, 170}, Localized("gem"));
  win.itemStar = Look::MakeAmountCell("itemStar", at, {230, 170}, "+1");
  // Four columns centred on the group: i = 0 to 3 gives x = -345, -115, 115, 345. The start value
  // fits four cells only; a fifth would land at 575, beyond the group's half width of 470, so a
  // new cell count needs new numbers here.
  auto column = [](int i) { return -345.0f + 230.0f * static_cast<float>(i); };
  for (int i = 0; i < WinPopupTemplates::kRecipeCells; ++i)
    win.listBonusRecipeUI.emplace_back(
        Look::MakeRewardCell("Recipe" + std::to_string(i + 1), at, {column(i), -60}, "recipe"));
  for (int i = 0; i < WinPopupTemplates::kMaterialCells; ++i)
    win.listMaterialsItemUI.emplace_back(
        Look::MakeRewardCell("Material" + std::to_string(i + 1), at, {column(i), -290}, "item"));
  // Shares the height of the reward caption, at its left, and stays hidden until the controller
  // turns it on through iconVip.
  engine::ui::Image* vip = UIFactory::CreateImage(
      "iconVip", at, {-400, 320}, {110, 60}, Color::White(),
      engine::Sprite::Make(engine::SpriteShape::RoundedRect, Color::FromBytes(200, 120, 220), "VIP"));
  vip->raycastTarget = false;
  vip->gameObject()->SetActive(false);
  win.iconVip = vip->gameObject();
}

void BuildButtons(PopupWinController& win, Transform* panel) {
  GameObject* bar = Group("buttonObj", panel, {0, -680}, {940, 320});
  win.buttonObj = bar;
  Transform* at = bar->transform();
  engine::ui::Button* home =
      Look::MakeButton("ButtonHome", at, Localized("home"), {-320, -80}, Look::kHomeButton);
  // The caption is kept apart from the button so the controller can rewrite the text without
  // searching the tree.
  win.langHome = Look::CaptionOf(home);
  // The listener holds a plain pointer to the controller, which sits on the root of the same popup
  // as the button.
  home->onClick.AddListener(engine::Bind(&win, &PopupWinController::HomeAction));
  engine::ui::Button* replay = Look::MakeButton("ButtonReplay", at, Localized("replay"), {0, -80});
  replay->onClick.AddListener(engine::Bind(&win, &PopupWinController::ReplayAction));
  engine::ui::Button* next = Look::MakeButton("ButtonNextStage", at, Localized("next_level"), {320, -80});
  win.langNextLevel = Look::CaptionOf(next);
  next->onClick.AddListener(engine::Bind(&win, &PopupWinController::NextStageAction));
  engine::ui::Button* upgrade = Look::MakeButton("btnUpgradeHero", at, Localized("upgrade"), {-320, 80});
  win.langUpgrade = Look::CaptionOf(upgrade);
  win.btnUpgradeHero = upgrade->gameObject();
  upgrade->onClick.AddListener(engine::Bind(&win, &PopupWinController::UpgradeHEro));
  // Wider than the other buttons and centred at 160, midway between Replay at 0 and Next at 320 in
  // the row below. The controller keeps the whole button, since the advert is offered only in some
  // battles.
  engine::ui::Button* x2 =
      Look::MakeButton("btnX2Coins", at, "X2 Gold Rewarded", {160, 80}, Look::kAdvertButton, {460, 120});
  win.btnX2Coins = x2->gameObject();
  x2->onClick.AddListener(engine::Bind(&win, &PopupWinController::X2GoldAction));
}

GameObject* BuildPopupWin(Transform* parent) {
  Look::Frame frame = Look::MakeFrame(WinPopupTemplates::kPopupWin, parent, kWinPanel, Localized("victory"));
  // Must come before the helpers: they fill this controller's fields and bind its address into the
  // button listeners.
  auto* win = frame.root->AddComponent<PopupWinController>();
  BuildStars(*win, frame.panel);
  GameObject* time = Group("timeplayObj", frame.panel, {0, 440}, {600, 60});
  win->timeplayObj = time;
  win->lblTimePlay = Look::MakeText("lblTimePlay", time->transform(), "", Look::kTextSize, {0, 0}, {600, 60});
  BuildRewards(*win, frame.panel);
  win->lblRank = Look::MakeText("lblRank", frame.panel, "", 40, {0, -380}, {900, 100});
  engine::ui::Button* mode = Look::MakeButton("btnUnlockMode", frame.panel, Localized("unlock_normal_mode"),
                                              {0, -480}, Look::kButton, {620, 90});
  win->btnUnlockMode = mode->gameObject();
  win->lblUnlockMode = Look::CaptionOf(mode);
  mode->onClick.AddListener(engine::Bind(win, &PopupWinController::PlayNewMode));
  // Inactive by default, so a win that unlocks no mode needs no extra step to hide it.
  mode->gameObject()->SetActive(false);
  BuildButtons(*win, frame.panel);
  // Placed over the Next button: the button bar stands at y -680 and the button at (320, -80)
  // inside it, which adds up to (320, -760). Moving either means moving the hand too.
  engine::ui::Image* hand = UIFactory::CreateImage("handTutorial", frame.panel, {320, -760}, {120, 120},
                                                   Color::FromBytes(255, 255, 255, 200));
  // Without this the hand would catch the touch meant for the button beneath it.
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);
  win->handTutorial = hand->gameObject();
  return frame.root;
}

GameObject* BuildPopupUnlockSupport(Transform* parent) {
  Look::Frame frame =
      Look::MakeFrame(WinPopupTemplates::kPopupUnlockSupport, parent, {960, 1400}, Localized("new_ally"));
  // Above the win popup it opens over, so it takes the touches until closed.
  auto* dim = frame.root->GetComponent<engine::ui::Image>();
  // Relies on MakeFrame having put an Image on the root. Alpha 150 of 255 darkens the win popup
  // but leaves it visible behind.
  dim->color = Color::FromBytes(0, 0, 0, 150);
  GameObject* card = Group("Card", frame.panel, {0, 20}, {900, 1100});
  management::BuildHeroSupportDetailPanel(card->transform());
  engine::ui::Button* close = Look::MakeButton("ButtonClose", frame.panel, Localized("close"), {0, -600});
  auto* controller = frame.root->GetComponent<shell::PopupController>();
  // The cast selects the ClosePopup that takes no arguments, the form a click listener can call.
  close->onClick.AddListener(engine::Bind(
      controller, static_cast<void (shell::PopupController::*)()>(&shell::PopupController::ClosePopup)));
  return frame.root;
}

}  // namespace

// Hands over only names and builder functions; no popup is built here. It has to run before either
// popup is opened by name.
void WinPopupTemplates::Register() {
  shell::PopupController::RegisterAnimations();
  engine::ui::PopupRegistry::Register(kPopupWin, BuildPopupWin);
  engine::ui::PopupRegistry::Register(kPopupUnlockSupport, BuildPopupUnlockSupport);
}

}  // namespace game::battle
