/*
 * Builds the ally detail panel as a tree of UI elements and hands each part to one
 * `HeroSupportDetailUI` through its fields. Most labels start blank, because the controller writes
 * them when `SetHeroData` is called with an ally. The level-up button is bound here to the
 * controller's own method, while the equip button is left for the showing screen to bind.
 * Positions of related parts are derived from shared step constants, so rows and gains stay
 * aligned.
 */
#include "game/management/heroes/HeroSupportDetailPanel.h"

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/management/heroes/HeroDebugPlacement.h"
#include "game/management/heroes/HeroOutGameUI.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/SkillAlliesUI.h"
#include "game/management/heroes/SkillScreens.h"
#include "game/shell/components/ButtonSound.h"

namespace game::management {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;
using engine::ui::UIFactory;

// Also the most stars the panel can show, since `SetHeroData` only switches the ones built here.
constexpr int kStarCount = 5;
constexpr float kStarStep = 70.0f;
// Spaces both the stat rows and the gains beside them, so changing it moves the two together.
constexpr float kStatRowStep = 70.0f;

/// A stat row: its caption on the left and its value label.
engine::ui::Text* AddStatRow(engine::Transform* parent, const std::string& caption, const char* valueName,
                             float y) {
  // No field keeps the caption, so the controller never rewrites it. It spans x -410 to -110, and
  // the value label starts at -90.
  UIFactory::CreateText("Caption" + std::string(valueName), parent, caption, 34, {-260, y}, {300, 60},
                        TextAnchor::MiddleLeft, Color::FromBytes(200, 200, 210));
  return UIFactory::CreateText(valueName, parent, "", 38, {40, y}, {260, 60}, TextAnchor::MiddleLeft);
}

/// A price group of the level-up button: a coin or gem mark and the price label beside it.
engine::GameObject* AddPriceGroup(const char* name, const char* labelName, engine::Transform* parent,
                                  Color mark, engine::ObjectRef<engine::ui::Text>* label) {
  // Both groups sit at the button's centre and overlap; `ShowPrice` shows one and hides the other.
  engine::ui::RectTransform* group = UIFactory::CreateRect(name, parent, {0, 0}, {300, 80});
  UIFactory::CreateImage("Icon", group->transform(), {-100, 0}, {56, 56}, Color::White(),
                         engine::Sprite::Make(engine::SpriteShape::Circle, mark));
  *label = UIFactory::CreateText(labelName, group->transform(), "", 38, {40, 0}, {200, 70},
                                 TextAnchor::MiddleLeft);
  (*label)->raycastTarget = false;
  return group->gameObject();
}

}  // namespace

HeroSupportDetailUI* BuildHeroSupportDetailPanel(engine::Transform* parent) {
  engine::ui::RectTransform* rootRect =
      UIFactory::CreateRect("PanelHeroSupportDetail", parent, {0, 0}, {960, 1500});
  engine::GameObject* root = rootRect->gameObject();
  engine::Transform* at =
      UIFactory::CreateImage("Frame", root->transform(), {0, 0}, {960, 1500}, Color::FromBytes(40, 44, 60))
          ->transform();
  // The controller goes on the root, above the frame, because it looks for a developer panel among
  // its own object's children.
  auto* panel = root->AddComponent<HeroSupportDetailUI>();

  panel->lblHeroName = UIFactory::CreateText("lblHeroName", at, "", 52, {0, 680}, {880, 80});
  for (int i = 0; i < kStarCount; ++i) {
    // Centres the row on x = 0: with five stars, i = 0 gives (0 - 2) * 70 = -140 and i = 4 gives
    // 140.
    const float x = (static_cast<float>(i) - (kStarCount - 1) * 0.5f) * kStarStep;
    // Stars must be added from left to right, because the controller shows those whose index is
    // below the tier: tier 3 lights x = -140, -70 and 0.
    panel->_evolutionStars.emplace_back(
        UIFactory::CreateImage(
            "Star" + std::to_string(i + 1), at, {x, 600}, {60, 60}, Color::White(),
            engine::Sprite::Make(engine::SpriteShape::Circle, Color::FromBytes(250, 210, 70)))
            ->gameObject());
  }

  // Kept as a plain component; `SetHeroData` recovers the preview interface with a `dynamic_cast`.
  panel->_heroUI = static_cast<engine::Component*>(
      HeroPreviewScreens::BuildHeroPreview("HeroPreview", at, {0, 330}, {420, 420}));

  panel->lvlLevel = UIFactory::CreateText("lvlLevel", at, "", 40, {0, 90}, {300, 60});
  panel->lblDes = UIFactory::CreateText("lblDes", at, "", 30, {0, 10}, {880, 100}, TextAnchor::UpperLeft);

  // The four rows fall at y = -90, -160, -230 and -300.
  const float top = -90.0f;
  panel->lblDamage = AddStatRow(at, "Damage", "lblDamage", top);
  panel->lblAttachSpeed = AddStatRow(at, "Attack speed", "lblAttachSpeed", top - kStatRowStep);
  panel->lblCrit = AddStatRow(at, "Critical", "lblCrit", top - 2 * kStatRowStep);
  panel->lblBlood = AddStatRow(at, "Hit points", "lblBlood", top - 3 * kStatRowStep);

  // The next level's gains, beside the values they add to.
  engine::Transform* gains =
      UIFactory::CreateRect("lvUpObj", at, {300, top - 1.5f * kStatRowStep}, {200, 4 * kStatRowStep})
          ->transform();
  // Holding the container lets one switch hide all four gains at the level cap.
  panel->lvUpObj = gains->gameObject();
  const Color gainColor = Color::FromBytes(110, 220, 120);
  // Names and fields are paired by index and must follow the order of the stat rows.
  const char* gainNames[] = {"lblLvUpDamage", "lblLvUpRate", "lblLvUpCrit", "lblLvUpBlood"};
  engine::ObjectRef<engine::ui::Text>* gainLabels[] = {&panel->lblLvUpDamage, &panel->lblLvUpRate,
                                                       &panel->lblLvUpCrit, &panel->lblLvUpBlood};
  // The container's centre is at y = -195, so gain 0 lands at -195 + 105 = -90 and gain 3 at -195
  // - 105 = -300, level with their rows.
  for (int i = 0; i < 4; ++i) {
    *gainLabels[i] =
        UIFactory::CreateText(gainNames[i], gains, "", 34, {0, 1.5f * kStatRowStep - i * kStatRowStep},
                              {200, 60}, TextAnchor::MiddleLeft, gainColor);
  }

  // The ally's skill sits below the stats; the equipment slots join it once they exist.
  panel->allieSkillUI = static_cast<engine::Component*>(SkillScreens::BuildAllySkillPanel(at, {0, -420}));

  engine::ui::Button* upgrade =
      UIFactory::CreateButton("btnUpgrade", at, "", {200, -620}, {360, 120}, Color::FromBytes(60, 160, 90));
  upgrade->gameObject()->AddComponent<shell::ButtonSound>();
  // The button needs no disabling at the cap, as `UpgradeHero` itself returns before spending
  // anything.
  upgrade->onClick.AddListener(engine::Bind(panel, &HeroSupportDetailUI::UpgradeHero));
  panel->lblUpgrade = UIFactory::CreateText("lblUpgrade", at, "", 30, {200, -530}, {360, 50});
  // `ShowPrice` tests only `gemUpgrade` before switching either group, so the coin group depends
  // on this one being set.
  panel->gemUpgrade = AddPriceGroup("gemUpgrade", "lblGemUpgrade", upgrade->transform(),
                                    Color::FromBytes(90, 200, 250), &panel->lblGemUpgrade);
  panel->coinUpgrade = AddPriceGroup("coinUpgrade", "lblCoinUpgrade", upgrade->transform(),
                                     Color::FromBytes(250, 200, 60), &panel->lblCoinUpgrade);

  // The equip button is wired by the screen that shows the panel: it knows where the ally goes.
  panel->btnEquip = UIFactory::CreateButton("btnEquip", at, "", {-200, -620}, {360, 120});
  panel->btnEquip->gameObject()->AddComponent<shell::ButtonSound>();
  panel->langEquip =
      UIFactory::CreateText("langEquip", panel->btnEquip->transform(), "", 40, {0, 0}, {340, 100});
  panel->langEquip->raycastTarget = false;

  engine::ui::Image* effect =
      UIFactory::CreateImage("upgradeParticle", at, {0, 330}, {460, 460}, Color::White(),
                             engine::Sprite::Make(engine::SpriteShape::Circle, {1.0f, 0.95f, 0.5f, 0.5f}));
  effect->raycastTarget = false;
  panel->upgradeParticle = effect->gameObject();
  // Stays hidden as a template: `PlayUpgradeEffect` activates a copy and destroys that after two
  // seconds.
  panel->upgradeParticle->SetActive(false);
  // Runs last, so the optional hook receives a panel whose fields above are already filled.
  if (HeroDebugPlacement::allyScreen) HeroDebugPlacement::allyScreen(*panel);
  return panel;
}

}  // namespace game::management
