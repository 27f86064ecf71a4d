/*
 * Builds the boss-hunter victory popup and the battle header in code. Register hands BuildPopupWin
 * to the popup registry under the popup's name; that builder makes the frame, adds the
 * PopupWinBossHunterUI component and passes it through the Build helpers, which store the widgets
 * in its fields and bind the buttons to its methods. BuildBattleHeader fills a BossInGameUI in the
 * same way and ends by giving it the portraits. Several parts are created inactive, and the
 * components reach them through the stored references.
 */
#include "game/live/BossHunterScreens.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BattlePopupLook.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/live/BossHunterAsset.h"
#include "game/live/BossHunterManager.h"
#include "game/live/BossInGameUI.h"
#include "game/live/BossSkillCellUI.h"
#include "game/live/PopupWinBossHunterUI.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/services/Lang.h"
#include "game/shell/popups/PopupController.h"

namespace game::live {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Transform;
using engine::Vector2;
using engine::ui::UIFactory;
using Look = battle::BattlePopupLook;

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

constexpr Vector2 kWinPanel{980, 1720};
const Color kStarColor = Color::FromBytes(255, 205, 60);
const Color kSlotFace = Color::FromBytes(60, 66, 82);

GameObject* Group(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
  return UIFactory::CreateRect(name, parent, position, size)->gameObject();
}

engine::ui::Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                           std::optional<Sprite> sprite, Color color = Color::White()) {
  engine::ui::Image* image = UIFactory::CreateImage(name, parent, position, size, color, std::move(sprite));
  // Clearing raycastTarget keeps a picture from catching presses meant for what lies behind it.
  image->raycastTarget = false;
  return image;
}

// ---- The victory popup -------------------------------------------------------------------------

// The three stars, hidden until the reveal, each with its burst.
void BuildStars(PopupWinBossHunterUI& win, Transform* panel) {
  GameObject* row = Group("Stars", panel, {0, 590}, {700, 220});
  for (int i = 0; i < 3; ++i) {
    // i = 0, 1 and 2 give x = -220, 0 and 220, and the middle star sits 30 higher than its
    // neighbours.
    const float x = (static_cast<float>(i) - 1.0f) * 220.0f;
    const float y = i == 1 ? 30.0f : 0.0f;
    const std::string number = std::to_string(i + 1);
    Picture("StarSlot" + number, row->transform(), {x, y}, {180, 180}, std::nullopt, kSlotFace);
    engine::ui::Image* star = Picture("Star" + number, row->transform(), {x, y}, {180, 180},
                                      data::PlaceholderArt::Picture("star", SpriteShape::Star, kStarColor));
    star->gameObject()->SetActive(false);
    // listStar and listStarParticle grow in the same pass, so one index names a star and its own
    // burst; keep the two in step. The slot behind them is not stored and stays visible.
    win.listStar.emplace_back(star->gameObject());
    engine::ui::Image* burst =
        Picture("StarParticle" + number, row->transform(), {x, y}, {240, 240},
                Sprite::Make(SpriteShape::Circle, Color::FromBytes(255, 240, 170, 70), ""));
    burst->gameObject()->SetActive(false);
    win.listStarParticle.emplace_back(burst->gameObject());
  }
}

// The level's coins and gems, with the VIP mark beside the caption.
void BuildRewards(PopupWinBossHunterUI& win, Transform* panel) {
  GameObject* rewards = Group("rewardObj", panel, {0, 230}, {940, 330});
  win.rewardObj = rewards;
  Transform* at = rewards->transform();
  win.langRewared = Look::MakeText("langRewared", at, "", Look::kTextSize, {0, 130}, {600, 60});
  win.itemCoins = Look::MakeAmountCell("itemCoins", at, {-120, -40}, Localized("coins"));
  win.itemGems = Look::MakeAmountCell("itemGems", at, {120, -40}, Localized("gem"));
  engine::ui::Image* vip =
      Picture("iconVip", at, {-400, 130}, {110, 60},
              Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(200, 120, 220), "VIP"));
  // Hidden by default, so the mark appears only once something activates iconVip.
  vip->gameObject()->SetActive(false);
  win.iconVip = vip->gameObject();
}

// The drawn prize: a box of its rarity, shown as "Random" until it is claimed.
void BuildPrize(PopupWinBossHunterUI& win, Transform* panel) {
  GameObject* prize = Group("prizeItems", panel, {0, -300}, {600, 430});
  win.prizeItems = prize;
  Transform* at = prize->transform();
  Look::MakeText("TextPrizeTitle", at, Localized("prize"), Look::kTextSize, {0, 180}, {500, 60});
  win.imgBgRare = Picture("imgBgRare", at, {0, 40}, {230, 230},
                          Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(70, 78, 96), ""));
  win.imgCenterBox = Picture("imgCenterBox", at, {0, 40}, {170, 170},
                             Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(150, 100, 60), "Box"));
  win.lblPrizeName = Look::MakeText("lblPrizeName", at, "", 40, {0, -105}, {500, 50});
  engine::ui::Button* claim =
      Look::MakeButton("btnClaimPrize", at, Localized("claim"), {0, -175}, Look::kAdvertButton, {300, 90});
  // The click is bound to the component on the popup's root, which is an ancestor of this button.
  claim->onClick.AddListener(engine::Bind(&win, &PopupWinBossHunterUI::claimPrize));
  win.btnClaimPrize = claim->gameObject();
  // Hiding the group hides its children too, so the claim button can't be pressed until prizeItems
  // is activated.
  prize->SetActive(false);
}

void BuildButtons(PopupWinBossHunterUI& win, Transform* panel) {
  GameObject* bar = Group("buttonObj", panel, {0, -680}, {940, 320});
  win.buttonObj = bar;
  Transform* at = bar->transform();
  engine::ui::Button* home =
      Look::MakeButton("ButtonHome", at, Localized("home"), {-250, -60}, Look::kHomeButton);
  // The component holds this caption apart from the button, so it can change the text without
  // searching the button's children.
  win.langHome = Look::CaptionOf(home);
  home->onClick.AddListener(engine::Bind(&win, &PopupWinBossHunterUI::HomeAction));
  engine::ui::Button* x2 =
      Look::MakeButton("btnX2Coins", at, "X2 Gold Rewarded", {150, -60}, Look::kAdvertButton, {460, 120});
  win.btnX2Coins = x2->gameObject();
  x2->onClick.AddListener(engine::Bind(&win, &PopupWinBossHunterUI::X2GoldAction));
  // The upgrade button of the stage victory's footer; the boss-hunter victory keeps it hidden.
  engine::ui::Button* upgrade = Look::MakeButton("btnUpgradeHero", at, Localized("upgrade"), {-250, 90});
  win.langUpgrade = Look::CaptionOf(upgrade);
  win.btnUpgradeHero = upgrade->gameObject();
  upgrade->onClick.AddListener(engine::Bind(&win, &PopupWinBossHunterUI::UpgradeHEro));
  // The button is bound and stored before it is hidden, so activating btnUpgradeHero is enough to
  // make it usable.
  upgrade->gameObject()->SetActive(false);
}

GameObject* BuildPopupWin(Transform* parent) {
  Look::Frame frame =
      Look::MakeFrame(BossHunterScreens::kPopupWinBossHunter, parent, kWinPanel, Localized("victory"));
  // The component has to exist before the helpers run, as each of them writes into its fields.
  // Content goes under the frame's panel, while the root, which carries the component, is what the
  // builder returns.
  auto* win = frame.root->AddComponent<PopupWinBossHunterUI>();
  BuildStars(*win, frame.panel);
  win->lblTimePlay = Look::MakeText("lblTimePlay", frame.panel, "", Look::kTextSize, {0, 440}, {600, 60});
  BuildRewards(*win, frame.panel);
  win->lblRank = Look::MakeText("lblRank", frame.panel, "", 40, {0, 10}, {900, 100});
  win->lblRank->gameObject()->SetActive(false);
  BuildPrize(*win, frame.panel);
  BuildButtons(*win, frame.panel);
  return frame.root;
}

// ---- The battle header -------------------------------------------------------------------------

// A column along the left edge under the HUD's toggles: the top row and the boss's hit points and
// rage, across the middle, stay clear, and so does most of the field.
constexpr Vector2 kHeaderPosition{-420, 465};
// Children are placed from the plate's centre, so they must fit between y = 220 and y = -220: the
// portrait takes 215 to 95, the name 90 to 54, the star row 50 to 26, and the skill slots the
// rest.
constexpr Vector2 kHeaderSize{230, 440};
constexpr int kHeaderStars = 9;
// Nine steps of 24 make a row 216 wide, which fits the plate's width of 230; a larger step or more
// stars must keep to that limit.
constexpr float kStarStep = 24;
constexpr int kHeaderSlots = 4;
constexpr Vector2 kSlotSize{216, 54};
// The slot centres fall at -10, -68, -126 and -184. The last slot ends at -184 - 27 = -211, just
// inside the plate's edge at -220, so a fifth would not fit without a taller plate or a smaller
// step.
constexpr float kFirstSlot = -10;
constexpr float kSlotStep = 58;
const Color kHeaderPlate = Color::FromBytes(20, 24, 34, 150);

BossSkillCellUI* BuildSkillSlot(Transform* parent, int number, Vector2 position) {
  engine::ui::Image* face =
      Picture("Skill" + std::to_string(number), parent, position, kSlotSize,
              Sprite::Make(SpriteShape::RoundedRect, kSlotFace, ""), Color{1.0f, 1.0f, 1.0f, 0.85f});
  auto* cell = face->gameObject()->AddComponent<BossSkillCellUI>();
  // The picture's centre is at -108 + 28 = -80, so it spans -102 to -58; the name spans -52 to
  // 104. The two stay apart and inside the slot's half width of 108.
  cell->imgSkill = Picture("ImgSkill", face->transform(), {-kSlotSize.x / 2 + 28, 0}, {44, 44},
                           Sprite::Make(SpriteShape::Circle, Color::FromBytes(190, 90, 60), ""));
  cell->lblName = UIFactory::CreateText("TextName", face->transform(), "", 22, {26, 0}, {156, 52});
  // Each slot starts hidden and without a name, but its cell is still returned so that the header
  // can hold it in listSkill.
  face->gameObject()->SetActive(false);
  return cell;
}

}  // namespace

void BossHunterScreens::Register() {
  shell::PopupController::RegisterAnimations();
  // The registry gets the builder function, not a finished popup, so this call needs no parent.
  engine::ui::PopupRegistry::Register(kPopupWinBossHunter, BuildPopupWin);
}

GameObject* BossHunterScreens::BuildBattleHeader(Transform* parent) {
  engine::ui::Image* plate = Picture("BossInGameUI", parent, kHeaderPosition, kHeaderSize,
                                     Sprite::Make(SpriteShape::RoundedRect, kHeaderPlate, ""));
  Transform* at = plate->transform();
  auto* header = plate->gameObject()->AddComponent<BossInGameUI>();

  // The portrait on top; the name, the stars and the skills under it.
  engine::ui::RectTransform* portrait = UIFactory::CreateRect("BossSkeleton", at, {0, 155}, {120, 120});
  auto* skeleton = portrait->gameObject()->AddComponent<engine::SkeletonGraphic>();
  // The animation name is set here but no skeleton is; the portraits reach the header through
  // bossHunterSkeleton at the end.
  skeleton->startingAnimation = "idle";
  skeleton->raycastTarget = false;
  header->bossSkeleton = skeleton;

  header->lblName = UIFactory::CreateText("lblName", at, "", 28, {0, 72}, {220, 36},
                                          engine::TextAnchor::MiddleCenter, Color::FromBytes(255, 211, 77));
  GameObject* stars = Group("starsObj", at, {0, 38}, {kStarStep * kHeaderStars, 24});
  header->starsObj = stars;
  header->starOn = data::PlaceholderArt::Picture("star", SpriteShape::Star, kStarColor);
  header->starOff =
      data::PlaceholderArt::Picture("star_off", SpriteShape::Star, Color::FromBytes(200, 200, 200));
  for (int i = 0; i < kHeaderStars; ++i) {
    // The row is centred: i = 0 gives (0 - 4) × 24 = -96, i = 4 gives 0 and i = 8 gives 96. The
    // header receives the row object and not the single stars, so their order as children, from
    // left to right, is worth keeping.
    const float x = (static_cast<float>(i) - (kHeaderStars - 1) * 0.5f) * kStarStep;
    Picture("Star" + std::to_string(i + 1), stars->transform(), {x, 0}, {22, 22}, header->starOff,
            Color::FromBytes(128, 128, 128));
  }

  // The group has no height and sits at the plate's centre, so the slot offsets count from that
  // centre.
  GameObject* skills = Group("Skills", at, {0, 0}, {kSlotSize.x, 0});
  for (int i = 0; i < kHeaderSlots; ++i) {
    const float y = kFirstSlot - kSlotStep * static_cast<float>(i);
    header->listSkill.emplace_back(BuildSkillSlot(skills->transform(), i + 1, {0, y}));
  }

  // Beneath the battle's popups: the victory and the pause cover the header.
  for (Transform* sibling : parent->children()) {
    if (!sibling->gameObject()->GetComponent<battle::GamePopupInGameController>()) continue;
    // The plate is already a child of parent and takes the place of the first popup controller
    // found. The loop must end right after, because the move reorders the children it is walking.
    // With no controller among them, the plate stays where it was created.
    at->SetSiblingIndex(sibling->GetSiblingIndex());
    break;
  }

  // If this is the manager's first use, the call reads the content files and the database here,
  // and a failure propagates to the caller. FromContent also accepts a null boss list, and the
  // asset is built anew for each header.
  BossHunterManager* bosses = BossHunterManager::GetInstance();
  header->bossHunterSkeleton = BossHunterAsset::FromContent(bosses->_listBossModel.get());
  return plate->gameObject();
}

}  // namespace game::live
