/*
 * Builds the two loss popups and the pause popup in code from the shared BattlePopupLook pieces.
 * For a loss, MakeLossParts lays out the common parts, the builder adds its controller to the
 * frame's root, and TakeParts hands the parts over and hooks up the two common buttons; each
 * builder then adds its own way out. The loss builders are reached by name through the popup
 * registry, while the pause popup is built directly for one battle and keeps its button actions in
 * lambdas.
 */
#include "game/battle/LossPopupTemplates.h"

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BattlePopupLook.h"
#include "game/battle/EndPopupSupport.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/battle/PopupLoseBossController.h"
#include "game/battle/PopupLoseController.h"
#include "game/battle/PopupPauseUI.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/services/Lang.h"
#include "game/services/TextCase.h"
#include "game/shell/popups/PopupController.h"

namespace game::battle {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Look = BattlePopupLook;

// The parts sit at fixed offsets, from y 470 down to -560, that are not derived from this size;
// change the two together.
constexpr Vector2 kLosePanel{900, 1400};

constexpr Vector2 kPausePanel{800, 900};

/// The parts both loss popups share, laid out top to bottom: the line of text (rank or taunt), the
/// time played, the coin and gem cells with the VIP mark, the x2 button, the upgrade button, and the
/// way out at the bottom.
struct LossParts {
  // Plain pointers are enough here: the struct lives only while one popup is being built, and what
  // must last is copied into the popup's fields.
  Look::Frame frame;
  engine::ui::Text* lblRank = nullptr;
  engine::ui::Text* lblTimePlay = nullptr;
  management::ItemEndGameRewardUI* itemCoins = nullptr;
  management::ItemEndGameRewardUI* itemGems = nullptr;
  GameObject* iconVip = nullptr;
  engine::ui::Button* btnX2Coins = nullptr;
  engine::ui::Button* btnUpgradeHero = nullptr;
};

// Title, rank and time start as empty text. The builder or the controller sets the title, and
// ShowPopupLose writes the other two, so a popup shown without that call has blank lines.
LossParts MakeLossParts(const std::string& name, Transform* parent) {
  LossParts parts;
  parts.frame = Look::MakeFrame(name, parent, kLosePanel, "");
  Transform* panel = parts.frame.panel;
  parts.lblRank = Look::MakeText("lblRank", panel, "", Look::kTextSize, {0, 470}, {820, 160});
  parts.lblTimePlay = Look::MakeText("lblTimePlay", panel, "", Look::kTextSize, {0, 350}, {600, 70});
  parts.itemCoins = Look::MakeAmountCell("itemCoins", panel, {-120, 150}, "Coins");
  parts.itemGems = Look::MakeAmountCell("itemGems", panel, {120, 150}, "Gems");
  engine::ui::Image* vip = engine::ui::UIFactory::CreateImage(
      "iconVip", panel, {-250, 240}, {90, 60}, Color::White(),
      engine::Sprite::Make(engine::SpriteShape::RoundedRect, Color::FromBytes(230, 180, 40), "VIP"));
  // The mark is only a picture, so it is kept from catching taps meant for something beneath it.
  vip->raycastTarget = false;
  parts.iconVip = vip->gameObject();
  // Hidden until ShowPopupLose finds a player with a VIP level of 2 or more.
  parts.iconVip->SetActive(false);
  parts.btnX2Coins = Look::MakeButton("btnX2Coins", panel, "x2", {0, -90}, Look::kAdvertButton);
  parts.btnUpgradeHero = Look::MakeButton("btnUpgradeHero", panel, endpopup::LangText("upgrade"), {0, -320});
  // Also hidden at first; ShowPopupLose shows it once the player's tutorial step is past
  // kTutorialDone.
  parts.btnUpgradeHero->gameObject()->SetActive(false);
  return parts;
}

/// Wires the parts into a loss popup's fields.
template <class Popup>
void TakeParts(Popup* popup, const LossParts& parts) {
  // A template because the two controllers have no common base that declares these fields, only
  // the same member names. Renaming a field or action in one controller alone stops this from
  // compiling.
  popup->lblRank = parts.lblRank;
  popup->lblTimePlay = parts.lblTimePlay;
  popup->itemCoins = parts.itemCoins;
  popup->itemGems = parts.itemGems;
  popup->iconVip = parts.iconVip;
  // The popup keeps the buttons' objects, which it shows, hides or disables as a whole. The click
  // listeners need the Button components, so they are added here while `parts` still has them.
  popup->btnX2Coins = parts.btnX2Coins->gameObject();
  popup->btnUpgradeHero = parts.btnUpgradeHero->gameObject();
  parts.btnX2Coins->onClick.AddListener(engine::Bind(popup, &Popup::X2GoldAction));
  parts.btnUpgradeHero->onClick.AddListener(engine::Bind(popup, &Popup::UpgradeHEro));
}

GameObject* BuildPopupLose(Transform* parent) {
  LossParts parts = MakeLossParts(LossPopupTemplates::kPopupLose, parent);
  Transform* panel = parts.frame.panel;
  auto* popup = parts.frame.root->AddComponent<PopupLoseController>();
  TakeParts(popup, parts);
  // The frame was made with an empty title; the controller's Start writes it, and the other
  // captions handed over below, in the language current at that moment.
  popup->langRewared = parts.frame.title;
  popup->langUpgrade = Look::CaptionOf(parts.btnUpgradeHero);
  // Left empty for Start to fill; it sits between the x2 button at y -90 and the upgrade button at
  // y -320.
  popup->langTips = Look::MakeText("langTips", panel, "", 36, {0, -200}, {820, 100});
  engine::ui::Button* replay =
      Look::MakeButton("ButtonReplay", panel, endpopup::LangText("replay"), {-200, -560});
  replay->onClick.AddListener(engine::Bind(popup, &PopupLoseController::ReplayAction));
  popup->langReplay = Look::CaptionOf(replay);
  engine::ui::Button* home =
      Look::MakeButton("ButtonHome", panel, endpopup::LangText("home"), {200, -560}, Look::kHomeButton);
  home->onClick.AddListener(engine::Bind(popup, &PopupLoseController::HomeAction));
  popup->langHome = Look::CaptionOf(home);
  return parts.frame.root;
}

// The boss popup's component sets no captions, so they are taken in the current language when the
// battle scene builds the popup. A lost boss-hunter battle is started again from the lobby, so it
// offers no replay.
GameObject* BuildPopupLoseBoss(Transform* parent) {
  LossParts parts = MakeLossParts(LossPopupTemplates::kPopupLoseBoss, parent);
  Transform* panel = parts.frame.panel;
  // Without this line the title would stay blank, since MakeLossParts passes an empty one.
  parts.frame.title->text = services::UpperCase(endpopup::LangText("rewared"));
  auto* popup = parts.frame.root->AddComponent<PopupLoseBossController>();
  TakeParts(popup, parts);
  // Centred at x 0 because it stands alone; in the stage popup replay and home share this row at x
  // -200 and 200.
  engine::ui::Button* home =
      Look::MakeButton("ButtonHome", panel, endpopup::LangText("home"), {0, -560}, Look::kHomeButton);
  home->onClick.AddListener(engine::Bind(popup, &PopupLoseBossController::HomeAction));
  return parts.frame.root;
}

}  // namespace

// The pause popup is not registered: a registry builder receives only a parent, and that popup
// also needs the battle its buttons act on.
void LossPopupTemplates::Register() {
  engine::ui::PopupRegistry::Register(kPopupLose, BuildPopupLose);
  engine::ui::PopupRegistry::Register(kPopupLoseBoss, BuildPopupLoseBoss);
}

engine::GameObject* LossPopupTemplates::BuildPopupPause(engine::Transform* parent, GamePlayController* game) {
  Look::Frame frame = Look::MakeFrame("PopupPause", parent, kPausePanel, "");
  // This component receives only the captions; what the buttons do is set by the lambdas below.
  auto* captions = frame.root->AddComponent<PopupPauseUI>();
  captions->langTitle = frame.title;
  // The lambdas hold these references by value and test them at each press, so a button pressed
  // after the battle object is gone does nothing to it.
  engine::ObjectRef<GamePlayController> battle = game;
  engine::ObjectRef<shell::PopupController> closing = frame.root->GetComponent<shell::PopupController>();

  engine::ui::Button* resume =
      Look::MakeButton("ButtonContinue", frame.panel, endpopup::LangText("continue"), {0, 150});
  resume->onClick.AddListener([battle, closing] {
    // The host closes the popup and hides the dark filter behind it; a popup shown without a host
    // closes itself.
    if (GamePopupInGameController* host = GamePopupInGameController::GetInstance()) {
      host->ClosePopup();
    } else if (closing) {
      closing->ClosePopup();
    }
    // Runs whichever way the popup was closed, and also when there was neither a host nor a
    // controller to close it, so the battle is not left paused.
    if (battle) battle->ContinueGame();
  });
  captions->langContinue = Look::CaptionOf(resume);

  engine::ui::Button* replay =
      Look::MakeButton("ButtonReplay", frame.panel, endpopup::LangText("replay"), {0, -20});
  // Unlike resume, replay and home do not close the popup; they only pass the press on to the
  // battle.
  replay->onClick.AddListener([battle] {
    if (battle) battle->ReplayGame();
  });
  captions->langReplay = Look::CaptionOf(replay);

  engine::ui::Button* home =
      Look::MakeButton("ButtonHome", frame.panel, endpopup::LangText("home"), {0, -190}, Look::kHomeButton);
  home->onClick.AddListener([battle] {
    if (battle) battle->HomeScene();
  });
  captions->langHome = Look::CaptionOf(home);
  return frame.root;
}

}  // namespace game::battle
