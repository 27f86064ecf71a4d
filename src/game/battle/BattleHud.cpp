/*
 * Assembles the battle HUD under one canvas, piece by piece, and hands back references to the
 * parts that other battle code drives. Small builders create the rects, images and texts, attach
 * the matching component and store the created parts in its fields, so the component finds them
 * without searching. BuildBattleHud calls the builders in turn and collects their results in a
 * BattleHud. Creation order matters throughout, because siblings made later are drawn over earlier
 * ones. Apart from the skill buttons, the graphics made here have raycastTarget off, so presses
 * pass through them.
 */
#include "game/battle/BattleHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/CoinGroup.h"
#include "game/battle/PanelWaveStep.h"
#include "game/battle/ProgressBarFill.h"
#include "game/battle/SkillGroupUI.h"
#include "game/battle/WaveProgressBar.h"
#include "game/battle/WaveProgressPointer.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"

namespace game::battle {
namespace {

using engine::Color;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;

// Canvas units from the canvas centre (1080 × 1920). The top row holds the toggles on the left, the
// pause and speed buttons on the right and the frame rate in the middle, above y 895; the wall fills
// the bottom 384 units.
constexpr Vector2 kStageBanner{0.0f, 250.0f};
constexpr Vector2 kStageFrameSize{760.0f, 170.0f};
constexpr Vector2 kWaveBanner{0.0f, 120.0f};
// The wave frame fits directly under the stage frame: its top is 120 + 45 = 165, and the stage
// frame's bottom is 250 - 85 = 165. Changing either height or centre makes the two banners overlap
// or part.
constexpr Vector2 kWaveFrameSize{560.0f, 90.0f};

// The bar runs down the left edge below the toggles; the pointer's travel (−51 × 10) spans it.
constexpr float kBarX = -500.0f;
constexpr float kBarTop = 650.0f;
// With the top at 650, the bar ends at y 140 and its centre is 650 - 255 = 395, which is the
// position its rect is created with.
constexpr float kBarHeight = 510.0f;
constexpr float kBarWidth = 40.0f;
constexpr float kFillWidth = 28.0f;
// Wider than the 40-unit bar, so a mark sticks out 8 units on both sides and stays visible over
// the fill.
constexpr Vector2 kMarkSize{56.0f, 8.0f};
constexpr Vector2 kIconSize{60.0f, 60.0f};
// Enough marks for the longest stage: the generated stages have at most seven waves, the tutorial and
// trial battles four.
constexpr int kMileStones = 10;

// The 220-unit coin plate spans x -290 to -70, and the label plate begins at 100 - 160 = -60,
// which leaves 10 units between them.
constexpr Vector2 kCoinGroup{-180.0f, 862.0f};
constexpr Vector2 kLevelName{100.0f, 870.0f};
constexpr Vector2 kWaveNumb{100.0f, 826.0f};
constexpr Vector2 kLabelSize{320.0f, 40.0f};

// The skill group's pivot is its bottom edge, so its buttons stack upward from the anchored position
// and the lowest one clears the wall.
constexpr Vector2 kSkillGroupSize{150.0f, 520.0f};
constexpr Vector2 kSkillButtonSize{130.0f, 130.0f};
constexpr float kFirstButtonAbovePivot = 135.0f;
// Buttons are 130 high, so this spacing leaves gaps of 20 units.
constexpr float kButtonSpacing = 150.0f;

// Makes a display-only image. The tint is the image's own colour, separate from the colour baked
// into the sprite, which lets a clear tint hide a frame whose sprite is already coloured. Without
// the raycast switch the picture would take presses meant for what lies beneath it.
Image* Picture(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size, Color tint,
               SpriteShape shape, Color color, const std::string& label) {
  Image* image =
      UIFactory::CreateImage(name, parent, position, size, tint, Sprite::Make(shape, color, label));
  image->raycastTarget = false;
  return image;
}

// The text counterpart of Picture: it never becomes the raycast target, so a label lying over the
// field or a button does not take the press.
Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
            Vector2 position, Vector2 size, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  Text* label = UIFactory::CreateText(name, parent, text, fontSize, position, size, alignment);
  label->raycastTarget = false;
  return label;
}

// Builds both banners inside a rect as large as the canvas. That rect has no image of its own, and
// the frames and texts ignore raycasts, so this full-screen panel does not block the battle.
PanelWaveStep* BuildPanelWaveStep(engine::Transform* canvas) {
  RectTransform* panel = UIFactory::CreateRect("PanelWaveStep", canvas, {}, {1080.0f, 1920.0f});
  auto* step = panel->gameObject()->AddComponent<PanelWaveStep>();

  // The frames start transparent: their banners fade them in.
  const Color clear = Color::White().WithAlpha(0.0f);
  Image* stageFrame = Picture("StageFrame", panel->transform(), kStageBanner, kStageFrameSize, clear,
                              SpriteShape::RoundedRect, Color::FromBytes(26, 32, 56, 230), "");
  stageFrame->sprite->outlineColor = Color::FromBytes(222, 180, 70);
  stageFrame->sprite->outline = 4.0f;
  step->_imgStageFrame = stageFrame;
  // The two lines share the 170-unit frame without touching: this one covers y 0 to 70 from the
  // frame's centre, and the content line covers -75 to -5.
  step->_txtStage = Label("txtStage", stageFrame->transform(), "", 60, {0.0f, 35.0f}, {720.0f, 70.0f});
  step->_txtStageContent =
      Label("txtStageContent", stageFrame->transform(), "", 32, {0.0f, -40.0f}, {720.0f, 70.0f});
  // Only the frame is switched off. The panel that carries PanelWaveStep stays active, so the
  // component can bring the frame back.
  stageFrame->gameObject()->SetActive(false);

  Image* waveFrame = Picture("WaveFrame", panel->transform(), kWaveBanner, kWaveFrameSize, clear,
                             SpriteShape::RoundedRect, Color::FromBytes(120, 36, 36, 220), "");
  step->_imgWaveFrame = waveFrame;
  Text* wave = Label("txtWave", waveFrame->transform(), "", 54, {}, {540.0f, 80.0f});
  wave->color = Color::White().WithAlpha(0.0f);
  step->_txtWave = wave;
  waveFrame->gameObject()->SetActive(false);
  return step;
}

// Builds the marker that travels along the bar. Its anchor is the middle of the bar's top edge, so
// an offset of zero is the start of the stage and moving down means a negative y.
WaveProgressPointer* BuildPointer(engine::Transform* bar) {
  RectTransform* rect = UIFactory::CreateRect("Pointer", bar, {}, kIconSize);
  rect->SetAnchors({0.5f, 1.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  auto* pointer = rect->gameObject()->AddComponent<WaveProgressPointer>();
  pointer->_trans = rect;
  pointer->_imgIcons[0] = Picture("IconNormal", rect->transform(), {}, kIconSize, Color::White(),
                                  SpriteShape::Circle, Color::FromBytes(90, 170, 230), "o");
  pointer->_imgIcons[1] = Picture("IconMiniBoss", rect->transform(), {}, kIconSize, Color::White(),
                                  SpriteShape::Diamond, Color::FromBytes(235, 150, 40), "B");
  pointer->_imgIcons[2] = Picture("IconBigBoss", rect->transform(), {}, kIconSize, Color::White(),
                                  SpriteShape::Star, Color::FromBytes(220, 50, 50), "BOSS");
  // Called once the three icon slots are filled. The icons lie on the same spot, so one has to be
  // chosen or they would cover each other.
  pointer->ShowNormalIcon();
  return pointer;
}

// Builds the bar in drawing order: background, fill, milestones, then the pointer on top. The
// component receives the background's rect, the fill and the milestone rects, while the pointer is
// reached through the fill.
WaveProgressBar* BuildWaveProgressBar(engine::Transform* canvas) {
  RectTransform* rect = UIFactory::CreateRect("WaveProgressBar", canvas, {kBarX, kBarTop - kBarHeight * 0.5f},
                                              {kBarWidth, kBarHeight});
  auto* bar = rect->gameObject()->AddComponent<WaveProgressBar>();
  engine::Transform* parent = rect->transform();

  Image* background = UIFactory::CreateImage("Background", parent, {}, {}, kHudPlateColor);
  background->raycastTarget = false;
  // Stretching makes the plate follow the bar's rect, which is why it is created with an empty
  // size.
  background->rectTransform()->Stretch();
  bar->_bgTrans = background->rectTransform();

  // The fill grows down from the bar's top, as the pointer moves down.
  Image* fillImage =
      UIFactory::CreateImage("Fill", parent, {}, {kFillWidth, kBarHeight}, Color::FromBytes(230, 170, 50));
  fillImage->raycastTarget = false;
  fillImage->type = Image::Type::Filled;
  fillImage->fillMethod = engine::FillMethod::Vertical;
  // For this vertical fill, origin 1 is the top edge. The amount starts at 0, so the bar is empty
  // until progress is reported.
  fillImage->fillOrigin = 1;
  fillImage->fillAmount = 0.0f;
  auto* fill = fillImage->gameObject()->AddComponent<ProgressBarFill>();
  bar->_progressFill = fill;

  // Hidden until set-up places them for the level's waves.
  for (int i = 0; i < kMileStones; ++i) {
    Image* mark = UIFactory::CreateImage("MileStone" + std::to_string(i), parent, {}, kMarkSize,
                                         Color::FromBytes(240, 240, 240));
    mark->raycastTarget = false;
    RectTransform* markRect = mark->rectTransform();
    // Same anchor as the pointer, so an offset from the bar's top means the same height for marks
    // and pointer.
    markRect->SetAnchors({0.5f, 1.0f});
    markRect->SetAnchoredPosition({0.0f, 0.0f});
    mark->gameObject()->SetActive(false);
    bar->_mileStoneTrans.emplace_back(markRect);
  }

  // Created after the milestones so that the icon is drawn over them.
  fill->_pointer = BuildPointer(parent);
  return bar;
}

// The plate itself carries CoinGroup. Inside its half width of 110, the icon covers x -102 to -48
// and the text -40 to 110. Left alignment keeps the first digit beside the icon as the number
// grows.
CoinGroup* BuildCoinGroup(engine::Transform* canvas) {
  Image* plate = UIFactory::CreateImage("CoinGroup", canvas, kCoinGroup, {220.0f, 60.0f}, kHudPlateColor);
  plate->raycastTarget = false;
  RectTransform* rect = plate->rectTransform();
  auto* group = rect->gameObject()->AddComponent<CoinGroup>();
  Picture("IconCoin", rect->transform(), {-75.0f, 0.0f}, {54.0f, 54.0f}, Color::White(), SpriteShape::Circle,
          Color::FromBytes(240, 200, 60), "$");
  group->_textContent = Label("txtCoin", rect->transform(), "0", 40, {35.0f, 0.0f}, {150.0f, 56.0f},
                              engine::TextAnchor::MiddleLeft);
  return group;
}

// Builds one skill button whose centre is y units from the group's centre. The picture, the
// cool-down cover and the level text are created in that order, so the cover darkens the picture
// but not the level. None of them takes raycasts, which leaves the press to the button.
heroes::SkillHeroInGameUI* BuildSkillButton(int skillID, engine::Transform* group, float y) {
  const std::string number = std::to_string(skillID);
  engine::ui::Button* button = UIFactory::CreateButton("ButtonSkill" + number, group, "", {0.0f, y},
                                                       kSkillButtonSize, Color::FromBytes(50, 58, 80));
  engine::Transform* parent = button->transform();
  auto* skill = button->gameObject()->AddComponent<heroes::SkillHeroInGameUI>();
  skill->skillID = skillID;
  skill->imgSkill = Picture("imgSkill", parent, {}, {116.0f, 116.0f}, Color::White(),
                            SpriteShape::RoundedRect, Color::FromBytes(110, 140, 200), "Skill " + number);
  // The cool-down cover: a dark dial over the picture that empties clockwise.
  Image* cover =
      UIFactory::CreateImage("imgBgFill", parent, {}, {116.0f, 116.0f}, Color{0.0f, 0.0f, 0.0f, 0.6f});
  cover->raycastTarget = false;
  cover->type = Image::Type::Filled;
  cover->fillMethod = engine::FillMethod::Radial360;
  cover->fillOrigin = 2;
  // Zero means no part of the cover is drawn, so the skill looks ready at the start.
  cover->fillAmount = 0.0f;
  skill->imgBgFill = cover;
  skill->lblLevel = Label("lblLevel", parent, "", 26, {0.0f, -48.0f}, {120.0f, 32.0f});
  return skill;
}

// Attaches the group to the middle of the canvas's right edge and fills it from the bottom up. The
// button centres stand 135, 285 and 435 above the pivot; less the half height of 260, that gives
// child positions -125, 25 and 175. The top button ends at 500, inside the group's 520.
SkillGroupUI* BuildSkillGroup(engine::Transform* canvas) {
  RectTransform* rect = UIFactory::CreateRect("SkillGroup", canvas, {}, kSkillGroupSize);
  rect->SetPivot({0.5f, 0.0f});
  rect->SetAnchors({1.0f, 0.5f});
  // Measured from the anchor to the pivot, so it is set after both. The offsets are SkillGroupUI's
  // own constants; move the group there, not here.
  rect->SetAnchoredPosition({-SkillGroupUI::kEdgeX, SkillGroupUI::kEdgeY});
  auto* group = rect->gameObject()->AddComponent<SkillGroupUI>();
  group->_rectTransform = rect;
  // Children sit from the group's centre; the pivot is the bottom edge.
  const float centreAbovePivot = kSkillGroupSize.y * 0.5f;
  heroes::SkillHeroInGameUI* buttons[3] = {};
  for (int i = 0; i < 3; ++i) {
    const float y = kFirstButtonAbovePivot + kButtonSpacing * static_cast<float>(i) - centreAbovePivot;
    // Skill IDs count from 1 while the array counts from 0, so heroSkill1 gets ID 1 and is the
    // lowest button.
    buttons[i] = BuildSkillButton(i + 1, rect->transform(), y);
  }
  group->heroSkill1 = buttons[0];
  group->heroSkill2 = buttons[1];
  group->heroSkill3 = buttons[2];
  return group;
}

}  // namespace

BattleHud BuildBattleHud(engine::Transform* canvas) {
  BattleHud hud;
  hud.panelWaveStep = BuildPanelWaveStep(canvas);
  hud.waveProgressBar = BuildWaveProgressBar(canvas);
  hud.coinGroup = BuildCoinGroup(canvas);
  hud.skillGroup = BuildSkillGroup(canvas);
  // One plate behind both labels, drawn before them.
  const Vector2 platePosition = (kLevelName + kWaveNumb) * 0.5f;
  // Covers both label boxes exactly: 870 - 826 + 40 = 84 high around y 848, so from 806 to 890.
  const Vector2 plateSize{kLabelSize.x, kLevelName.y - kWaveNumb.y + kLabelSize.y};
  UIFactory::CreateImage("LabelPlate", canvas, platePosition, plateSize, kHudPlateColor)->raycastTarget =
      false;
  hud.lblLevelName = Label("lblLevelName", canvas, "", 30, kLevelName, kLabelSize);
  hud.lblWaveNumb = Label("lblWaveNumb", canvas, "", 30, kWaveNumb, kLabelSize);
  return hud;
}

}  // namespace game::battle
