/*
 * Completes a HUD skill button by looking for each part in turn: most parts come from a reference
 * the button already holds, else from a direct child with the expected name, else they are built
 * here. The parts found or built are stored in the button's fields, through which the skill's
 * set-up, cool-down and kill count later change them. The order of the steps is also the stacking
 * order of newly built parts, with the picture moved to the bottom and the info button to the top.
 */
#include "game/heroes/skills/SkillButtonLook.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"

namespace game::heroes {
namespace {

using engine::Color;
using engine::Sprite;
using engine::SpriteShape;
using engine::Transform;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;

// Canvas units inside a 130 × 130 button, from its centre.
constexpr Vector2 kPictureSize{116.0f, 116.0f};
constexpr Vector2 kFrameSize{130.0f, 130.0f};
// The offsets are centres, and the button reaches 65 units from its own centre. The level text
// thus spans -64 to -32 vertically and stays inside, while the info badge reaches 48 + 22 = 70,
// five units past the right edge.
constexpr Vector2 kLevelAt{0.0f, -48.0f};
constexpr Vector2 kLevelSize{120.0f, 32.0f};
constexpr Vector2 kAutoCaseAt{0.0f, 44.0f};
constexpr Vector2 kAutoCaseSize{84.0f, 30.0f};
constexpr Vector2 kBonusAt{-48.0f, 50.0f};
constexpr Vector2 kBonusSize{64.0f, 36.0f};
// On the button's top-right corner, but no farther out than the group's margin, so the badge of a
// button at the screen's right edge stays on screen.
constexpr Vector2 kInfoAt{48.0f, 52.0f};
constexpr Vector2 kInfoSize{44.0f, 44.0f};
constexpr float kFrameOutline = 6.0f;

/// The component `T` on the direct child `name` of `parent`, or null.
template <class T>
T* ChildWith(Transform* parent, const char* name) {
  // Only a lookup: a missing child and a child without a `T` both give null, and the callers then
  // build the part.
  Transform* child = parent->Find(name);
  return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

/// A picture that lets touches through to the button beneath it.
Image* Picture(const char* name, Transform* parent, Vector2 at, Vector2 size, const Sprite& sprite) {
  Image* image = UIFactory::CreateImage(name, parent, at, size, Color::White(), sprite);
  image->raycastTarget = false;
  return image;
}

Text* Label(const char* name, Transform* parent, const std::string& text, int fontSize, Vector2 at,
            Vector2 size) {
  Text* label = UIFactory::CreateText(name, parent, text, fontSize, at, size);
  label->raycastTarget = false;
  return label;
}

/// A frame drawn as an outline only, so the picture shows through it.
Image* Frame(const char* name, Transform* parent, Color outline) {
  Sprite sprite = Sprite::Make(SpriteShape::RoundedRect, Color::Clear());
  sprite.name = name;
  sprite.outlineColor = outline;
  sprite.outline = kFrameOutline;
  Image* frame = Picture(name, parent, {}, kFrameSize, sprite);
  // Hidden until `SkillHeroInGameUI::ShowLook` picks the active or the passive frame by the
  // skill's kind.
  frame->gameObject()->SetActive(false);
  return frame;
}

void DressPicture(SkillHeroInGameUI& button, Transform* parent) {
  if (!button.imgSkill) button.imgSkill = ChildWith<Image>(parent, "imgSkill");
  // A picture that already exists keeps its sprite and its place among the siblings.
  if (button.imgSkill) return;
  // The label is made from `skillID` now, so the button needs its slot number before it is
  // dressed; slot 2 reads "Skill 2". `SetSkillData` replaces the sprite once it loads the skill's
  // own picture.
  Image* picture = Picture("imgSkill", parent, {}, kPictureSize,
                           Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(110, 140, 200),
                                        "Skill " + std::to_string(button.skillID)));
  // Under everything else the button shows.
  picture->transform()->SetAsFirstSibling();
  button.imgSkill = picture;
}

void DressCover(SkillHeroInGameUI& button, Transform* parent) {
  if (!button.imgBgFill) button.imgBgFill = ChildWith<Image>(parent, "imgBgFill");
  if (button.imgBgFill) return;
  // A dark dial over the picture that empties clockwise as the skill comes back.
  Image* cover = UIFactory::CreateImage("imgBgFill", parent, {}, kPictureSize, Color{0.0f, 0.0f, 0.0f, 0.6f});
  cover->raycastTarget = false;
  cover->type = Image::Type::Filled;
  cover->fillMethod = engine::FillMethod::Radial360;
  cover->fillOrigin = 2;
  // Empty means no cool-down. `CounterMandSkill` writes the share of time left here, so 0.25
  // covers a quarter of the picture.
  cover->fillAmount = 0.0f;
  button.imgBgFill = cover;
}

void DressLevel(SkillHeroInGameUI& button, Transform* parent) {
  if (!button.lblLevel) button.lblLevel = ChildWith<Text>(parent, "lblLevel");
  // Left blank because the level is known only when `SetSkillData` writes it, as in "lv 3".
  if (!button.lblLevel) button.lblLevel = Label("lblLevel", parent, "", 26, kLevelAt, kLevelSize);
}

// Each frame is resolved on its own, so a HUD that supplies one of them gets only the other built.
// A supplied frame keeps its visibility until the skill is set.
void DressFrames(SkillHeroInGameUI& button, Transform* parent) {
  if (!button._imgActiveBorder) button._imgActiveBorder = ChildWith<Image>(parent, "ActiveBorder");
  if (!button._imgActiveBorder)
    button._imgActiveBorder = Frame("ActiveBorder", parent, Color::FromBytes(240, 200, 70));
  if (!button._imgPassiveBorder) button._imgPassiveBorder = ChildWith<Image>(parent, "PassiveBorder");
  if (!button._imgPassiveBorder)
    button._imgPassiveBorder = Frame("PassiveBorder", parent, Color::FromBytes(120, 200, 235));
}

void DressAutoCase(SkillHeroInGameUI& button, Transform* parent) {
  // The field holds the object, not its image, so a supplied marker may be made of anything.
  if (button._autoCaseEffect) return;
  if (Transform* found = parent->Find("AutoCase")) {
    button._autoCaseEffect = found->gameObject();
    return;
  }
  Image* marker = Picture("AutoCase", parent, kAutoCaseAt, kAutoCaseSize,
                          data::PlaceholderArt::Picture("tag_auto", SpriteShape::RoundedRect,
                                                        Color::FromBytes(60, 150, 90), "AUTO"));
  marker->gameObject()->SetActive(false);
  button._autoCaseEffect = marker->gameObject();
}

void DressBonus(SkillHeroInGameUI& button, Transform* parent) {
  // The counter has to be settled before its label, because the label is searched for and created
  // beneath it. From the second block on, `bonusDamage` is set.
  if (!button.bonusDamage) {
    if (Transform* found = parent->Find("BonusDamage")) button.bonusDamage = found->gameObject();
  }
  if (!button.bonusDamage) {
    Image* badge = Picture("BonusDamage", parent, kBonusAt, kBonusSize,
                           Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(150, 40, 40)));
    badge->gameObject()->SetActive(false);
    button.bonusDamage = badge->gameObject();
  }
  if (!button.lblBonusDamage)
    button.lblBonusDamage = ChildWith<Text>(button.bonusDamage->transform(), "lblBonusDamage");
  if (!button.lblBonusDamage)
    button.lblBonusDamage = Label("lblBonusDamage", button.bonusDamage->transform(), "0", 24, {}, kBonusSize);
}

// The listener is added on every call, to a supplied button as well as to a new one. Dressing the
// same button twice would make one click run `SkillInfoAction` twice.
void DressInfo(SkillHeroInGameUI& button, Transform* parent) {
  engine::ui::Button* info = ChildWith<engine::ui::Button>(parent, "ButtonInfo");
  if (info == nullptr) {
    info = UIFactory::CreateButton("ButtonInfo", parent, "", kInfoAt, kInfoSize, Color::White());
    info->GetComponent<Image>()->sprite =
        Sprite::Make(SpriteShape::Circle, Color::FromBytes(60, 110, 190), "i");
  }
  // On top, so its corner of the button opens the panel instead of firing the skill.
  info->transform()->SetAsLastSibling();
  // The click holds an object reference instead of a raw pointer, so a click that outlives the
  // skill button finds null and does nothing.
  engine::ObjectRef<SkillHeroInGameUI> target = &button;
  info->onClick.AddListener([target] {
    if (SkillHeroInGameUI* skill = target.Get()) skill->SkillInfoAction();
  });
}

void DressTap(SkillHeroInGameUI& button) {
  // The press itself fires the skill (the button hears it); the button only gives the pressed look.
  if (button.GetComponent<engine::ui::Button>() == nullptr)
    button.gameObject()->AddComponent<engine::ui::Button>();
}

}  // namespace

// The steps between picture and info stack in call order: the cover goes in before the level and
// frames, so its dark dial dims the picture but not them.
void DressSkillButton(SkillHeroInGameUI* button) {
  if (button == nullptr) return;
  Transform* parent = button->transform();
  DressPicture(*button, parent);
  DressCover(*button, parent);
  DressLevel(*button, parent);
  DressFrames(*button, parent);
  DressAutoCase(*button, parent);
  DressBonus(*button, parent);
  DressInfo(*button, parent);
  DressTap(*button);
}

}  // namespace game::heroes
