/*
 * Builds the skill detail popup in code and hands its widgets to a `SkillDetailUI`.
 * `BuildSkillDetailPanel` makes an inactive root carrying the popup controller and the panel
 * component, then fills a frame from top to bottom and stores in the panel's public fields what
 * `SkillDetailUI` later writes to, shows or hides. The stat rows come from the table
 * `SkillDetailUI::StatRows`, which the panel also walks for its captions, so both sides agree on
 * the rows. Texts mostly start empty: `LoadLanguage` fills the fixed captions and `SetSkillDetail`
 * the values.
 */
#include "game/management/heroes/SkillDetailPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/PopupController.h"

namespace game::management {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::ui::UIFactory;

constexpr const char* kPanelName = "PanelSkillDetail";
/// The three skill icons the arrow can point at, left to right above the frame.
constexpr float kArrowY = 830.0f;
constexpr float kArrowX[] = {-300.0f, 0.0f, 300.0f};
// With every stat shown, the 17 rows and their 2-unit gaps take 17 * 34 + 16 * 2 = 610 units,
// which fits the 640 of "Stats". A taller row or a few more table entries would overrun it.
constexpr float kRowHeight = 34.0f;

/// A price group: a coin or gem mark and the price label beside it.
engine::GameObject* AddPriceGroup(const char* name, const char* labelName, engine::Transform* parent, float x,
                                  Color mark, engine::ObjectRef<engine::ui::Text>* label) {
  // The mark and the label are children of one group, so switching off the returned object hides
  // the whole price.
  engine::ui::RectTransform* group = UIFactory::CreateRect(name, parent, {x, -30}, {300, 60});
  UIFactory::CreateImage("Icon", group->transform(), {-120, 0}, {56, 56}, Color::White(),
                         engine::Sprite::Make(engine::SpriteShape::Circle, mark));
  *label = UIFactory::CreateText(labelName, group->transform(), "", 36, {30, 0}, {230, 60},
                                 TextAnchor::MiddleLeft);
  return group->gameObject();
}

}  // namespace

SkillDetailUI* BuildSkillDetailPanel(engine::Transform* parent) {
  engine::ui::Image* background = UIFactory::CreatePanel(kPanelName, parent, {0, 0, 0, 0.6f});
  engine::GameObject* root = background->gameObject();
  // Stays inactive until a skill is shown: its components wake with their fields set.
  root->SetActive(false);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  auto* panel = root->AddComponent<SkillDetailUI>();

  engine::Transform* frame =
      UIFactory::CreateImage("Frame", root->transform(), {0, 0}, {960, 1560}, Color::FromBytes(40, 44, 60))
          ->transform();

  // `SetSkillDetail` climbs two parents from `iconArrow` to find the object it moves, so this
  // nesting must stay: with one level less it would move the whole frame.
  engine::ui::RectTransform* holder =
      UIFactory::CreateRect("ArrowHolder", frame, {kArrowX[0], kArrowY}, {80, 60});
  engine::ui::RectTransform* arrow = UIFactory::CreateRect("Arrow", holder->transform(), {}, {80, 60});
  panel->iconArrow = UIFactory::CreateImage(
                         "iconArrow", arrow->transform(), {}, {80, 60}, Color::White(),
                         engine::Sprite::Make(engine::SpriteShape::Triangle, Color::FromBytes(240, 200, 80)))
                         ->gameObject();
  const char* anchorNames[] = {"ArrowPos1", "ArrowPos2", "ArrowPos3"};
  // The order matters: `SetSkillDetail` looks up `arroPos[skillID - 1]`, so skill 1 puts the arrow
  // at x -300 and skill 3 at x 300. An ID past the last anchor leaves the arrow where it is.
  for (int i = 0; i < 3; ++i) {
    panel->arroPos.push_back(
        UIFactory::CreateRect(anchorNames[i], frame, {kArrowX[i], kArrowY}, {10, 10})->gameObject());
  }

  // This drawn sprite stays visible until a skill brings a picture that can be loaded.
  panel->imgSkill = UIFactory::CreateImage(
      "imgSkill", frame, {-300, 560}, {220, 220}, Color::White(),
      engine::Sprite::Make(engine::SpriteShape::RoundedRect, Color::FromBytes(90, 110, 160), "Skill"));
  panel->lblName =
      UIFactory::CreateText("lblName", frame, "", 52, {110, 620}, {560, 80}, TextAnchor::MiddleLeft);
  panel->lblLevel =
      UIFactory::CreateText("lblLevel", frame, "", 40, {110, 530}, {560, 60}, TextAnchor::MiddleLeft);
  panel->lblDes = UIFactory::CreateText("lblDes", frame, "", 36, {0, 360}, {880, 200}, TextAnchor::UpperLeft);

  // Rows without a value are hidden; the column closes up over them.
  engine::ui::RectTransform* stats = UIFactory::CreateRect("Stats", frame, {0, -60}, {880, 640});
  // The layout group places the rows, which is why they are created without a position of their
  // own.
  auto* column = stats->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = 2.0f;
  for (const SkillDetailUI::StatRowInfo& info : SkillDetailUI::StatRows()) {
    engine::ui::RectTransform* row =
        UIFactory::CreateRect(info.rowName, stats->transform(), {}, {880, kRowHeight});
    // `info.row` is a pointer to a member, so this reference is the panel's own field: the first
    // entry fills `panel->damage`. A new table entry gets its row here without further code.
    SkillDetailUI::StatRow& target = panel->*info.row;
    target.row = row->gameObject();
    // Caption and value share the 880-wide row without overlapping: -200 ± 240 ends at 40, where
    // 240 ± 200 begins.
    target.caption = UIFactory::CreateText(info.captionName, row->transform(), "", 30, {-200, 0},
                                           {480, kRowHeight}, TextAnchor::MiddleLeft);
    target.label = UIFactory::CreateText(info.labelName, row->transform(), "", 30, {240, 0},
                                         {400, kRowHeight}, TextAnchor::MiddleRight);
  }

  panel->lblRequest = UIFactory::CreateText("lblRequest", frame, "", 34, {0, -430}, {880, 70},
                                            TextAnchor::MiddleCenter, Color::FromBytes(240, 120, 100));

  engine::ui::RectTransform* upgrade = UIFactory::CreateRect("upgradeObj", frame, {0, -600}, {880, 260});
  engine::Transform* group = upgrade->transform();
  panel->upgradeObj = upgrade->gameObject();
  panel->langUpgrade = UIFactory::CreateText("langUpgrade", group, "", 40, {0, 100}, {880, 50});
  panel->lblUpgradeDetail = UIFactory::CreateText("lblUpgradeDetail", group, "", 32, {0, 45}, {880, 50});
  // The two prices are kept as separate objects because they hide for different reasons: gems when
  // the skill has no gem price, coins when the player does not own the hero.
  panel->goldUpgrade = AddPriceGroup("goldUpgrade", "lblGoldUpgrade", group, -220,
                                     Color::FromBytes(240, 200, 60), &panel->lblGoldUpgrade);
  panel->gemUpgrade = AddPriceGroup("gemUpgrade", "lblGemUpgrade", group, 220, Color::FromBytes(90, 200, 240),
                                    &panel->lblGemUpgrade);
  engine::ui::Button* button = UIFactory::CreateButton("btnUpgrade", group, "Upgrade", {0, -100}, {360, 90});
  button->gameObject()->AddComponent<shell::ButtonSound>();
  button->onClick.AddListener(engine::Bind(panel, &SkillDetailUI::UpgradeSkill));
  panel->btnUpgrade = button->gameObject();
  // `CreateButton` makes the caption itself, so it is looked up among the button's children;
  // `SetSkillDetail` then switches it between the upgrade and the maximum text.
  panel->lblUpgradeCaption = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true);

  engine::ui::Button* close = UIFactory::CreateButton("ButtonClose", frame, "X", {410, 710}, {100, 100});
  close->gameObject()->AddComponent<shell::ButtonSound>();
  // The listener keeps an `ObjectRef` and tests it on each click instead of holding the raw
  // `popup` pointer.
  engine::ObjectRef<shell::PopupController> closing = popup;
  close->onClick.AddListener([closing] {
    if (closing) closing->ClosePopup();
  });
  return panel;
}

}  // namespace game::management
