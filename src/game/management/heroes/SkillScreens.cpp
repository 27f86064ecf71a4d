/*
 * Builds the skill widgets in code and wires them: each builder creates its objects under the
 * given parent, adds the controlling component and fills that component's references, so the
 * controller finds its labels and lock cover already set. A row is assembled from single icons,
 * and icons and the ally panel share one lock cover helper. No skill is bound here, so the name
 * and level labels start empty and the covers hidden. A tap on an icon runs its SelectSkill, which
 * opens the popup handed in at build time; the popup's own builder goes to the registry instead.
 */
#include "game/management/heroes/SkillScreens.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/management/heroes/ListSkillUIController.h"
#include "game/management/heroes/SkillAlliesUI.h"
#include "game/management/heroes/SkillDetailPanel.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/management/heroes/SkillUIController.h"
#include "game/shell/popups/MenuLook.h"

namespace game::management {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::UIFactory;
using shell::MenuLook;

// Placeholder look until there is art.
const Color kIconFace = Color::FromBytes(90, 110, 160);
// Alpha 170 of 255 is about two thirds opaque, so the picture stays visible under the lock.
const Color kLockCover = Color::FromBytes(20, 20, 28, 170);
const Color kLevelBadge = Color::FromBytes(30, 34, 46, 220);
const Color kPassiveFace = Color::FromBytes(150, 100, 200);

/// A lock cover over a picture of `size`: a dark veil with a lock mark.
engine::GameObject* LockCover(Transform* parent, Vector2 size) {
  Image* cover = UIFactory::CreateImage("lockObj", parent, {0, 0}, size, kLockCover);
  // Neither the veil nor the mark takes raycasts, so a tap on a locked icon still reaches the
  // button below and opens the details.
  cover->raycastTarget = false;
  // The mark scales with the cover: 68 across on a 170 icon, 56 on the ally panel's 140 picture.
  Image* mark = UIFactory::CreateImage(
      "Lock", cover->transform(), {0, 0}, size * 0.4f, Color::White(),
      engine::Sprite::Make(engine::SpriteShape::Rect, Color::FromBytes(200, 200, 210), "lock"));
  mark->raycastTarget = false;
  // Starts hidden; on an icon, SetSkillData switches it by whether the hero has learned the skill.
  cover->gameObject()->SetActive(false);
  return cover->gameObject();
}

engine::GameObject* BuildPopupSkillDetail(Transform* parent) {
  return BuildSkillDetailPanel(parent)->gameObject();
}

}  // namespace

void SkillScreens::Register() {
  engine::ui::PopupRegistry::Register(kPopupSkillDetail, BuildPopupSkillDetail);
}

SkillUIController* SkillScreens::BuildSkillIcon(const std::string& name, Transform* parent, Vector2 position,
                                                int skillID, engine::GameObject* popup) {
  engine::ui::Button* button = MenuLook::MakeButton(name, parent, "", position, kIconSize, kIconFace);
  auto* icon = button->gameObject()->AddComponent<SkillUIController>();
  icon->skillID = skillID;
  icon->popupSkillDetail = popup;
  // The button's own face is the skill's picture: greyed with the lock, replaced by the skill's.
  icon->imgSkill = button->gameObject()->GetComponent<Image>();
  icon->imgSkill->sprite = engine::Sprite::Make(engine::SpriteShape::RoundedRect, Color::White(), "Skill");
  // Created before the badge, so the cover is the earlier sibling and the level is drawn over it.
  icon->lockObj = LockCover(button->transform(), kIconSize);
  // For an icon 170 high, y is -85 + 20 = -65, which sets the 40-high badge along the lower edge.
  Image* badge = UIFactory::CreateImage("LevelBadge", button->transform(), {0, -kIconSize.y * 0.5f + 20},
                                        {120, 40}, kLevelBadge);
  badge->raycastTarget = false;
  icon->lblLevel = MenuLook::MakeText("lblLevel", badge->transform(), "", 28, {0, 0}, {120, 40});
  button->onClick.AddListener(engine::Bind(icon, &SkillUIController::SelectSkill));
  return icon;
}

ListSkillUIController* SkillScreens::BuildSkillRow(const std::string& name, Transform* parent,
                                                   Vector2 position, engine::GameObject* popup) {
  // 170 + 40 gives a step of 210 and a row 840 wide for four places. The first icon sits at x
  // -315, the next at -105 and 105, and the passive at 315, so the four places are balanced around
  // the centre.
  const float step = kIconSize.x + kIconSpacing;
  engine::ui::RectTransform* row =
      UIFactory::CreateRect(name, parent, position, {step * (kRowIcons + 1), kIconSize.y});
  auto* list = row->gameObject()->AddComponent<ListSkillUIController>();
  const float left = -step * kRowIcons * 0.5f;
  for (int i = 0; i < kRowIcons; ++i) {
    // Entry i gets row position i + 1 as its skillID, which the popup uses to place its arrow.
    list->listSkill.emplace_back(BuildSkillIcon("Skill" + std::to_string(i + 1), row->transform(),
                                                {left + step * static_cast<float>(i), 0}, i + 1, popup));
  }
  // Position 0 lies outside 1 to 3, so opening the popup from the passive icon does not move the
  // arrow.
  SkillUIController* passive =
      BuildSkillIcon("Passive", row->transform(), {left + step * kRowIcons, 0}, 0, popup);
  // Has to follow BuildSkillIcon, which gives each icon the rounded default face.
  passive->imgSkill->sprite = engine::Sprite::Make(engine::SpriteShape::Star, kPassiveFace, "Passive");
  // Only an ally shows its passive; a main hero's row leaves it hidden.
  passive->gameObject()->SetActive(false);
  list->passiveSkill = passive;
  return list;
}

SkillAlliesUI* SkillScreens::BuildAllySkillPanel(Transform* parent, Vector2 position) {
  engine::ui::RectTransform* rect = UIFactory::CreateRect("SkillAllies", parent, position, {880, 180});
  Transform* at = rect->transform();
  auto* panel = rect->gameObject()->AddComponent<SkillAlliesUI>();
  panel->imgSkill =
      UIFactory::CreateImage("imgSkill", at, {-370, 0}, {140, 140}, Color::White(),
                             engine::Sprite::Make(engine::SpriteShape::RoundedRect, kIconFace, "Skill"));
  panel->imgSkill->raycastTarget = false;
  // Parented to the picture and sized alike, so it covers it exactly and moves with it.
  panel->lockObj = LockCover(panel->imgSkill->transform(), {140, 140});
  panel->lblName = MenuLook::MakeText("lblName", at, "", 36, {-30, 60}, {500, 50}, MenuLook::kTitle,
                                      TextAnchor::MiddleLeft);
  panel->lblLevel = MenuLook::MakeText("lblLevel", at, "", 30, {290, 60}, {150, 50}, Color::White(),
                                       TextAnchor::MiddleRight);
  panel->lblDes =
      MenuLook::MakeText("lblDes", at, "", 26, {-30, 0}, {500, 70}, Color::White(), TextAnchor::UpperLeft);
  panel->lblRequest = MenuLook::MakeText("lblRequest", at, "", 26, {-30, -65}, {500, 40},
                                         Color::FromBytes(240, 120, 100), TextAnchor::MiddleLeft);
  engine::ui::Button* upgrade = MenuLook::MakeButton("btnUpgradeSkill", at, MenuLook::Localized("upgrade"),
                                                     {350, -30}, {180, 90}, MenuLook::kButton, 30);
  upgrade->onClick.AddListener(engine::Bind(panel, &SkillAlliesUI::UpgradeSkill));
  return panel;
}

}  // namespace game::management
