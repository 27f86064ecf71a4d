/*
 * Builds the boss lobby in code and registers it by name: one scene builder and two popup
 * builders. BuildScene creates the canvas with its BossSceneControl early, and the later steps
 * store the castle places, boss figures, info panel and level selector in that component. The
 * control finds figures, icons and stars by their index, so the order in which they are added
 * matters. Two coordinate systems are in play: the castle, the glow and the boss bodies stand in
 * world units, while stars, bubbles, panels and buttons use canvas units.
 */
#include "game/live/BossSceneScreens.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossChatControl.h"
#include "game/live/BossHunterManager.h"
#include "game/live/BossInfoUI.h"
#include "game/live/BossSceneControl.h"
#include "game/live/BossSkillCellUI.h"
#include "game/live/BossUI.h"
#include "game/live/ListBossSkillUI.h"
#include "game/live/LivePopupFrame.h"
#include "game/live/PopupBossHunterMaxDailyUI.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/FileUtils.h"
#include "game/services/SoundManager.h"
#include "game/shell/home/PlayerController.h"
#include "game/shell/popups/MenuLook.h"

namespace game::live {
namespace {

using battle::BattleTemplates;
using battle::GamePlayScene;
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

// The lobby's look (placeholder shapes until there is art), canvas units of the 1080 × 1920 reference.
const Color kSky = Color::FromBytes(34, 30, 48);
const Color kBar = Color::FromBytes(24, 28, 40);
const Color kStarLit = Color::FromBytes(255, 211, 77);
const Color kArrow = Color::FromBytes(90, 100, 130);
const Color kPlay = Color::FromBytes(60, 160, 90);
const Color kBubble = Color::FromBytes(245, 240, 225);
const Color kBubbleText = Color::FromBytes(40, 36, 30);
const Color kRequest = Color::FromBytes(255, 140, 110);
const Color kInfoPanel = Color::FromBytes(38, 44, 58, 235);
const Color kVip = Color::FromBytes(200, 150, 40);

constexpr float kCanvasHeight = 1920.0f;
// The strips at the top stack without touching, measured from the canvas centre: the bar covers
// 810 to 960, the buttons at kHeaderY 675 to 775 and the icons 540 to 640.
constexpr float kBarHeight = 150.0f;
constexpr float kHeaderY = 725.0f;
constexpr float kIconsY = 590.0f;
constexpr Vector2 kIconSize{180, 100};
constexpr float kIconStep = 200.0f;
// The boss stands in the upper field, the castle along the bottom as in battle.
constexpr Vector2 kBossStand{0.0f, 2.2f};
constexpr float kFigureStarsY = 150.0f;
constexpr float kSelectorY = 40.0f;
// The panel reaches from -505 to -65, below the level selector, whose 110 units around kSelectorY
// end at -15. A taller panel or a lower selector eats into that gap of 50.
constexpr Vector2 kInfoCentre{0, -285};
constexpr Vector2 kInfoSize{1000, 440};
// Tied to the panel's highest level, so the star rows and the level clamp agree. The spacing of
// the stars is worked out for 9 and does not follow this value.
constexpr int kSelectorStars = BossInfoUI::kMaxLevel;
constexpr int kSkillSlots = 4;

constexpr Vector2 kSkillWindowSize{960, 1500};
constexpr Vector2 kSkillCellSize{430, 250};
constexpr Vector2 kLimitPopupSize{900, 960};

// Placeholder world art beside the skeletons' own figures.
engine::SpriteRenderer* AddWorldSprite(GameObject* object, SpriteShape shape, Color color, Vector2 size,
                                       int order, const std::string& label = {}) {
  return BattleTemplates::AddSprite(*object, BattleTemplates::FlatSprite(shape, color, label), size, order);
}

// Shared by the figures' star rows and the level selector, so both start from the same pictures.
// The unlit one has its own grey, and BossSceneControl tints it grey as well.
Sprite StarSprite(bool lit) {
  return data::PlaceholderArt::Picture(lit ? "star" : "star_off", SpriteShape::Star,
                                       lit ? kStarLit : Color::FromBytes(110, 110, 120));
}

// The skeleton and animation names of the boss `bossID` in the enemies' content (the enemy of the same
// id), so the lobby shows the boss the battle brings; empty names when the content has no such enemy.
struct BossLook {
  // Empty means that no skeleton could be found; BuildFigure then draws a labelled plain shape.
  std::string skeleton;
  std::string attack;
  std::string idle;
};

// Reads the enemy content anew on each call and stops at the first entry with this id. An entry
// without animation names gets "attack" and "idle". Content that cannot be parsed ends in the
// catch, so the lobby is still built.
BossLook LookOf(int bossID) {
  BossLook look;
  try {
    const nlohmann::json templates =
        nlohmann::json::parse(services::FileUtils::LoadResourceText("Enemies/EnemyTemplates"));
    for (const auto& entry : templates.value("listEnemyTemplate", nlohmann::json::array())) {
      if (entry.value("enemyID", 0) != bossID) continue;
      look.skeleton = entry.value("skeleton", "");
      look.attack = entry.value("attack", "attack");
      look.idle = entry.value("idle", "idle");
      break;
    }
  } catch (const std::exception&) {
    // Without the enemies' content the lobby shows the boss as a plain figure.
  }
  // The enemies' skeletons are registered only when the named one is not known yet, so later
  // bosses whose skeleton came with the same content skip this step.
  if (!look.skeleton.empty() && !engine::SkeletonDataRegistry::Find(look.skeleton)) {
    try {
      data::SkeletonContent::Register("Skeletons/Enemies");
    } catch (const std::exception&) {
    }
  }
  // Checked once more because the registration may have failed or may not include this name.
  // BuildFigure goes by the empty skeleton name alone; the animation names may stay filled.
  if (!engine::SkeletonDataRegistry::Find(look.skeleton)) look.skeleton.clear();
  return look;
}

void BuildCurrencyBar(Transform* root) {
  Image* bar = UIFactory::CreateImage("TopBar", root, {0, kCanvasHeight / 2 - kBarHeight / 2},
                                      {1080, kBarHeight}, kBar);
  bar->raycastTarget = false;
  auto* currencies = bar->gameObject()->AddComponent<shell::PlayerController>();
  const std::array<std::pair<const char*, const char*>, 2> slots{{{"Coins", "coins"}, {"Gems", "gem"}}};
  std::array<Text*, 2> amounts{};
  // `slots` and `amounts` share the index: 0 is coins, on the left, and goes to lblMoney; 1 is
  // gems, on the right, and goes to lblGem.
  for (size_t i = 0; i < slots.size(); ++i) {
    const float x = i == 0 ? -250.0f : 250.0f;
    RectTransform* slot = UIFactory::CreateRect(slots[i].first, bar->transform(), {x, 0}, {420, 120});
    MenuLook::MakeText("Caption", slot->transform(), MenuLook::Localized(slots[i].second), 28, {0, 30},
                       {400, 40}, MenuLook::kTitle, TextAnchor::MiddleLeft);
    amounts[i] = MenuLook::MakeText("Amount", slot->transform(), "0", 40, {0, -20}, {400, 56}, Color::White(),
                                    TextAnchor::MiddleLeft);
  }
  currencies->lblMoney = amounts[0];
  currencies->lblGem = amounts[1];
}

// The castle along the bottom with the five places the heroes stand on, as in battle.
void BuildCastle(BossSceneControl* control) {
  GameObject* castle = GameObject::Create("Castle");
  castle->transform()->SetPosition(GamePlayScene::kCastlePosition);
  AddWorldSprite(castle, SpriteShape::Rect, Color::FromBytes(120, 118, 128),
                 {2.0f * GamePlayScene::kHalfWidth + 0.4f, 4.0f}, 0);
  // Nine merlons stand 1.25 apart, from -5 to 5. Each covers 1.9 to 2.4 in the castle's own
  // height, so it overlaps the wall's top at 2.0 by 0.1 and no gap shows.
  for (int i = 0; i < 9; ++i) {
    GameObject* merlon = GameObject::Create("Merlon", castle->transform());
    merlon->transform()->SetLocalPosition({-5.0f + 1.25f * static_cast<float>(i), 2.15f});
    AddWorldSprite(merlon, SpriteShape::Rect, Color::FromBytes(96, 94, 106), {0.7f, 0.5f}, 1);
  }
  // The places are the battle's own positions, so they are set as world positions although the
  // objects hang under the castle; as local ones they would be shifted by the castle's position.
  auto place = [castle](const char* name, Vector2 at) {
    GameObject* object = GameObject::Create(name, castle->transform());
    object->transform()->SetPosition(at);
    return object;
  };
  control->mainHeroPos = place("MainHeroPos", GamePlayScene::kMainHeroPlace);
  // The order of kAllyPlaces, left and right of the first pair and then of the second, matches the
  // ally keys 1 to 4 in BossSceneControl::PlaceHeroes.
  control->leftHero1Pos = place("LeftHero1Pos", GamePlayScene::kAllyPlaces[0]);
  control->rightHero1Pos = place("RightHero1Pos", GamePlayScene::kAllyPlaces[1]);
  control->leftHero2Pos = place("LeftHero2Pos", GamePlayScene::kAllyPlaces[2]);
  control->rightHero2Pos = place("RightHero2Pos", GamePlayScene::kAllyPlaces[3]);
}

// Hands the text back through `label` and the bubble as the return value, since the chat component
// keeps both. The text is inset: a bubble of 560 by 150 gets a text field of 530 by 134.
GameObject* Bubble(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                   engine::ObjectRef<Text>& label) {
  Image* bubble = UIFactory::CreateImage("" + name, parent, position, size, Color::White(),
                                         Sprite::Make(SpriteShape::RoundedRect, kBubble));
  bubble->raycastTarget = false;
  label =
      MenuLook::MakeText("Text", bubble->transform(), "", 30, {}, {size.x - 30, size.y - 16}, kBubbleText);
  // Folded away until the chat opens it.
  bubble->transform()->SetLocalScale({1.0f, 0.0f});
  return bubble->gameObject();
}

// One boss figure: its skeleton on the field, its level stars and its two bubbles.
BossUI* BuildFigure(Transform* parent, int position, const data::BossHunterModel& boss) {
  // The figure is made of two objects: this canvas rect carries BossUI, the stars and the bubbles,
  // while the body below is a world object with no parent. Switching the rect off does not by
  // itself switch off the body.
  RectTransform* rect = UIFactory::CreateRect("Boss" + std::to_string(position), parent, {}, {1080, 1920});
  GameObject* object = rect->gameObject();
  auto* figure = object->AddComponent<BossUI>();
  figure->bossID = boss.bossID;
  figure->starOn = StarSprite(true);
  figure->starOff = StarSprite(false);
  figure->_bossSound = services::SoundManager::Thorn_Attack;

  GameObject* body = GameObject::Create("BossFigure" + std::to_string(position));
  body->transform()->SetPosition(kBossStand);
  const BossLook look = LookOf(boss.bossID);
  // Only a figure with a skeleton gets skeletonAnimation and the animation names set here. The
  // plain shape carries the boss's name instead, so code that animates the figure must allow for
  // an unset reference.
  if (!look.skeleton.empty()) {
    auto* skeleton = body->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = look.skeleton;
    skeleton->startingAnimation = look.idle;
    skeleton->loop = true;
    figure->skeletonAnimation = skeleton;
    figure->attack = look.attack;
    figure->idle = look.idle;
  } else {
    AddWorldSprite(body, SpriteShape::RoundedRect, Color::FromBytes(110, 90, 140), {2.4f, 2.8f}, 5,
                   boss.bossName);
  }
  body->SetActive(false);

  RectTransform* stars = UIFactory::CreateRect("Stars", rect->transform(), {0, kFigureStarsY}, {520, 50});
  // The row is centred: from -224 in steps of 56, the ninth star lands on 224. Stars 46 wide leave
  // gaps of 10.
  for (int i = 0; i < kSelectorStars; ++i) {
    Image* star = UIFactory::CreateImage("Star" + std::to_string(i), stars->transform(),
                                         {-224.0f + 56.0f * static_cast<float>(i), 0}, {46, 46},
                                         Color::White(), figure->starOff);
    star->raycastTarget = false;
  }
  figure->starsObj = stars->gameObject();

  auto* chat = object->AddComponent<BossChatControl>();
  chat->bossChatObj = Bubble("BossChat", rect->transform(), {230, 470}, {560, 150}, chat->lblBossChat);
  chat->heroChatObj = Bubble("HeroChat", rect->transform(), {0, -830}, {680, 110}, chat->lblHeroChat);
  figure->_bossChatControl = chat;
  // Figures start switched off; BuildScene turns on the first, and ShowBoss turns on the one that
  // is picked.
  object->SetActive(false);
  return figure;
}

BossInfoUI* BuildInfoPanel(Transform* root, BossSceneControl* control) {
  Image* panel = UIFactory::CreateImage("BossInfo", root, kInfoCentre, kInfoSize, kInfoPanel);
  auto* info = panel->gameObject()->AddComponent<BossInfoUI>();
  Transform* at = panel->transform();
  info->lblName = MenuLook::MakeText("TextName", at, "", 56, {0, 170}, {900, 80}, MenuLook::kTitle);

  // `label` points at one of the panel's references, so a single loop can build the lines from a
  // table and still fill the right member. The pointers are used only within this function.
  struct Row {
    const char* name;
    const char* caption;
    Vector2 position;
    engine::ObjectRef<Text>* label;
  };
  const std::array<Row, 6> rows{{{"Hp", "HP", {-250, 95}, &info->lblHp},
                                 {"Dmg", "DMG", {-250, 40}, &info->lblDMG},
                                 {"Armor", "Armor", {-250, -15}, &info->lblArmor},
                                 {"Coins", "Coins", {250, 95}, &info->lblCoinsBonus},
                                 {"Gems", "Gems", {250, 40}, &info->lblGemBonus},
                                 {"WinLose", "", {250, -15}, &info->lblWinLose}}};
  for (const Row& row : rows) {
    RectTransform* line = UIFactory::CreateRect(row.name, at, row.position, {440, 50});
    // The win and lose line has no caption because BossInfoUI writes those words into the text
    // itself; its text gets the full width of 440 instead of 240.
    if (row.caption[0] != '\0') {
      MenuLook::MakeText("Caption", line->transform(), row.caption, 32, {-120, 0}, {180, 50},
                         LiveLook::kCaption, TextAnchor::MiddleLeft);
      *row.label = MenuLook::MakeText("Text", line->transform(), "", 36, {90, 0}, {240, 50}, Color::White(),
                                      TextAnchor::MiddleLeft);
    } else {
      *row.label = MenuLook::MakeText("Text", line->transform(), "", 32, {0, 0}, {440, 50}, Color::White());
    }
  }

  RectTransform* skills = UIFactory::CreateRect("Skills", at, {-250, -80}, {440, 60});
  MenuLook::MakeText("Caption", skills->transform(), MenuLook::Localized("skills"), 30, {-150, 0}, {130, 50},
                     LiveLook::kCaption, TextAnchor::MiddleLeft);
  // Slots sit at -40, 30, 100 and 170, so the last ends at 198, inside the row's edge at 220.
  // BossInfoUI switches on the first numbSkill of them; a level with more than four skills still
  // shows four.
  for (int i = 0; i < kSkillSlots; ++i) {
    Image* slot = UIFactory::CreateImage(
        "Skill" + std::to_string(i), skills->transform(), {-40.0f + 70.0f * static_cast<float>(i), 0},
        {56, 56}, Color::White(), Sprite::Make(SpriteShape::Diamond, Color::FromBytes(200, 90, 90), "?"));
    slot->raycastTarget = false;
    info->listSkill.emplace_back(slot->gameObject());
  }

  Image* request =
      UIFactory::CreateImage("RequestLevel", at, {250, -80}, {440, 56}, Color::FromBytes(0, 0, 0, 90));
  request->raycastTarget = false;
  // BossInfoUI::SetRequest finds this child by the name "Text"; under another name the requirement
  // would not be written.
  MenuLook::MakeText("Text", request->transform(), "", 32, {}, {430, 56}, kRequest);
  request->gameObject()->SetActive(false);
  info->requestLevel = request->gameObject();

  Button* play =
      MenuLook::MakeButton("ButtonPlay", at, MenuLook::Localized("play"), {0, -160}, {380, 100}, kPlay, 48);
  // Goes to the control, not to the panel: the panel decides whether the button can be pressed,
  // while the control checks the daily limit and starts the battle.
  play->onClick.AddListener(engine::Bind(control, &BossSceneControl::PlayHunterBossAction));
  info->btnPlay = play;
  MenuLook::MakeText("TextDailyCaption", at, MenuLook::Localized("daily"), 28, {370, -135}, {220, 40},
                     LiveLook::kCaption);
  control->lblDaiLyPlay =
      MenuLook::MakeText("TextDailyPlay", at, "", 32, {370, -180}, {220, 44}, Color::White());
  return info;
}

void BuildLevelSelector(Transform* root, BossSceneControl* control) {
  RectTransform* selector = UIFactory::CreateRect("LevelSelector", root, {0, kSelectorY}, {1000, 110});
  Transform* at = selector->transform();
  Button* lower = MenuLook::MakeButton("ButtonPrevStar", at, "-", {-430, 0}, {110, 100}, kArrow, 60);
  lower->onClick.AddListener(engine::Bind(control, &BossSceneControl::PreviewStarBoss));
  control->btnPrevStar = lower;
  Button* higher = MenuLook::MakeButton("ButtonNextStar", at, "+", {430, 0}, {110, 100}, kArrow, 60);
  higher->onClick.AddListener(engine::Bind(control, &BossSceneControl::NextStarBoss));
  control->btnNextStar = higher;
  control->starOn = StarSprite(true);
  control->starOff = StarSprite(false);
  // The stars run from -320 to 320 in steps of 80 and end 20 short of the buttons. They are added
  // in rising order because LoadBossPirze lights the first curLevel entries of the list.
  for (int i = 0; i < kSelectorStars; ++i) {
    Image* star =
        UIFactory::CreateImage("Star" + std::to_string(i), at, {-320.0f + 80.0f * static_cast<float>(i), 0},
                               {70, 70}, Color::White(), control->starOff);
    star->raycastTarget = false;
    control->starObj.emplace_back(star);
  }
}

void BuildScene(engine::Scene&) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // The view is as high as the battle's field, for which the castle and hero positions taken from
  // GamePlayScene are laid out.
  camera->orthographicSize = GamePlayScene::kHalfHeight;
  camera->backgroundColor = kSky;

  // The field: the first zone's backdrop when the battle's templates are there, then the castle.
  const std::string backdrop = BattleTemplates::Backdrop(1);
  if (engine::Templates::Has(backdrop)) engine::Instantiate(backdrop);
  GameObject* canvas = UIFactory::CreateCanvas("Canvas");
  Transform* root = canvas->transform();
  // Comes before the castle, the selector and the info panel, because their objects and click
  // handlers are tied to this component.
  auto* control = canvas->AddComponent<BossSceneControl>();
  BuildCastle(control);
  // The hero figures come from the battle's templates, so the castle's heroes look as they fight.
  auto* prefabs = GameObject::Create("PrefabsInGame")->AddComponent<data::PrefabsInGame>();
  // Templates are added in id order from 1, so id 1 sits at index 0 in both lists.
  for (int id = 1; id <= BattleTemplates::kMainHeroes; ++id)
    prefabs->prefabsMainHero.push_back(BattleTemplates::MainHero(id));
  for (int id = 1; id <= BattleTemplates::kAllies; ++id)
    prefabs->prefabsSupport.push_back(BattleTemplates::Ally(id));

  GameObject* glow = GameObject::Create("ShowBossParticle");
  glow->transform()->SetPosition(kBossStand + Vector2{0.0f, 1.4f});
  AddWorldSprite(glow, SpriteShape::Circle, Color::FromBytes(255, 200, 90, 60), {4.2f, 4.2f}, 2);
  glow->SetActive(false);
  control->showBossParticle = glow;

  BuildCurrencyBar(root);
  Button* back = MenuLook::MakeButton("ButtonBack", root, MenuLook::Localized("back"), {-400, kHeaderY},
                                      {220, 100}, MenuLook::kCloseButton, 40);
  back->onClick.AddListener(engine::Bind(control, &BossSceneControl::BackAtion));
  control->langBack = back->GetComponentInChildren<Text>(true);
  MenuLook::MakeText("TextTitle", root, MenuLook::LocalizedCaps("boss_hunter"), 60, {0, kHeaderY}, {520, 100},
                     MenuLook::kTitle);
  Button* skills = MenuLook::MakeButton("ButtonSkills", root, MenuLook::Localized("skills"), {400, kHeaderY},
                                        {220, 100}, MenuLook::kButton, 40);
  skills->onClick.AddListener(engine::Bind(control, &BossSceneControl::ShowSkillAction));
  control->langSkill = skills->GetComponentInChildren<Text>(true);

  // One figure and one icon per hunter boss, in list order.
  RectTransform* figures = UIFactory::CreateRect("Bosses", root, {}, {1080, 1920});
  RectTransform* icons = UIFactory::CreateRect("BossIcons", root, {0, kIconsY}, {1000, kIconSize.y});
  auto* group = icons->gameObject()->AddComponent<engine::ui::ToggleGroup>();
  const auto& bosses = BossHunterManager::GetInstance()->_listBossModel->listBossModel;
  // Centres the row: three bosses start at -0.5 * 200 * 2 = -200 and sit at -200, 0 and 200. Five
  // reach from -490 to 490 and about fill the row's width of 1000.
  const float firstIcon = -0.5f * kIconStep * static_cast<float>(bosses.size() - 1);
  for (size_t i = 0; i < bosses.size(); ++i) {
    if (!bosses[i]) continue;
    const int position = static_cast<int>(i);
    BossUI* figure = BuildFigure(figures->transform(), position, *bosses[i]);
    control->listBoss.emplace_back(figure);
    // MakeButton supplies the icon's face and caption. The choice itself is made by the toggle
    // added to the same object; the button gets no click listener here.
    Button* icon = MenuLook::MakeButton("Icon" + std::to_string(i), icons->transform(), bosses[i]->bossName,
                                        {firstIcon + kIconStep * static_cast<float>(i), 0}, kIconSize,
                                        MenuLook::kButton, 28);
    Image* mark = UIFactory::CreateImage("Select", icon->transform(), {0, -kIconSize.y / 2 + 6},
                                         {kIconSize.x - 20, 10}, MenuLook::kTitle);
    mark->raycastTarget = false;
    auto* toggle = icon->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->graphic = mark->gameObject();
    toggle->SetGroup(group);
    toggle->SetIsOnWithoutNotify(i == 0);
    // Switching one icon on makes the group switch the former one off, which is reported too;
    // testing `on` lets only the newly chosen icon through. The lambda holds a reference it can
    // test, not a bare pointer to the control.
    toggle->onValueChanged.AddListener(
        [lobby = engine::ObjectRef<BossSceneControl>(control), position](bool on) {
          if (on && lobby) lobby->OnChangeBoss(position);
        });
    control->listBossIcon.emplace_back(toggle);
  }
  // Matches curBoss, which starts at 0, and the icon switched on above; without it no figure would
  // be active until ShowBoss brings one in.
  if (!control->listBoss.empty()) control->listBoss.front()->gameObject()->SetActive(true);

  Button* prev = MenuLook::MakeButton("ButtonPrev", root, "<", {-450, 330}, {130, 150}, kArrow, 72);
  prev->onClick.AddListener(engine::Bind(control, &BossSceneControl::PrevAction));
  control->btnPrev = prev;
  Button* next = MenuLook::MakeButton("ButtonNext", root, ">", {450, 330}, {130, 150}, kArrow, 72);
  next->onClick.AddListener(engine::Bind(control, &BossSceneControl::NextAction));
  control->btnNext = next;

  BuildLevelSelector(root, control);
  control->bossInfoUI = BuildInfoPanel(root, control);

  // The scene's two popups, over everything else.
  control->popupSkill = engine::ui::PopupRegistry::Open(BossSceneScreens::kSkillWindow, root);
  // Both popups are made with the scene, so the control already holds them when ShowPopupOf is
  // called. Their names must be in the registry by then, which Register sees to.
  control->popupAlertPlay = engine::ui::PopupRegistry::Open(PopupBossHunterMaxDailyUI::kTemplateName, root);
}

GameObject* BuildSkillWindow(Transform* parent) {
  LivePopupFrame frame = LivePopupFrame::Make(BossSceneScreens::kSkillWindow, parent,
                                              MenuLook::LocalizedCaps("boss_skill"), kSkillWindowSize);
  auto* window = frame.root->AddComponent<ListBossSkillUI>();
  frame.close->onClick.AddListener(engine::Bind(window, &ListBossSkillUI::CloseAction));
  // The frame makes this text and it is reached here by its name, so renaming it in the frame
  // would break this line.
  window->langTitle = frame.panel->Find("TextTitle")->gameObject()->GetComponent<Text>();
  window->langBossSkillInfo =
      MenuLook::MakeText("TextInfo", frame.panel, MenuLook::Localized("boss_select_skill"), 36,
                         {0, kSkillWindowSize.y / 2 - 160}, {800, 50}, LiveLook::kCaption);

  // The view is 900 by 1100. Centred, it reaches from -550 to 550, below the info text at 590 and
  // above the bottom button, whose upper edge is at -605.
  const Vector2 view{kSkillWindowSize.x - 60, kSkillWindowSize.y - 400};
  RectTransform* area = UIFactory::CreateRect("Scroll", frame.panel, {0, 0}, view);
  Image* viewport =
      UIFactory::CreateImage("Viewport", area->transform(), {}, view, Color::FromBytes(30, 34, 46));
  viewport->gameObject()->AddComponent<engine::ui::Mask>();
  RectTransform* content = UIFactory::CreateRect("Content", viewport->transform());
  // Pinned to the viewport's top edge with height 0: the size fitter below takes the height from
  // the grid, and the content grows downwards as cells are added.
  content->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {view.x, 0}, {0, 0});
  auto* grid = content->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  // Two columns fit exactly: 10 + 430 + 20 + 430 + 10 = 900, the width of the view. A wider cell
  // or gap would leave room for only one.
  grid->cellSize = kSkillCellSize;
  grid->spacing = {20, 20};
  grid->padding = {10, 10, 10, 10};
  content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = area->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport->GetComponent<RectTransform>();
  scroll->horizontal = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;

  // The one cell built here; the window gets it as skillCell, together with the content object it
  // sits in.
  Image* face =
      UIFactory::CreateImage("Skill0", content->transform(), {}, kSkillCellSize, LiveLook::kCellFace);
  face->raycastTarget = false;
  auto* cell = face->gameObject()->AddComponent<BossSkillCellUI>();
  cell->imgSkill =
      UIFactory::CreateImage("ImgSkill", face->transform(), {-145, 62}, {100, 100}, Color::White());
  cell->imgSkill->raycastTarget = false;
  cell->lblName = MenuLook::MakeText("TextName", face->transform(), "", 32, {60, 80}, {290, 60},
                                     MenuLook::kTitle, TextAnchor::MiddleLeft);
  cell->lblDes = MenuLook::MakeText("TextDes", face->transform(), "", 24, {0, -68}, {400, 104},
                                    Color::White(), TextAnchor::UpperLeft);
  window->skillCell = cell;
  window->contentList = content->gameObject();

  Button* close =
      MenuLook::MakeButton("ButtonCloseBottom", frame.panel, MenuLook::Localized("close"),
                           {0, -kSkillWindowSize.y / 2 + 90}, {320, 110}, MenuLook::kCloseButton, 44);
  close->onClick.AddListener(engine::Bind(window, &ListBossSkillUI::CloseAction));
  window->langClose = close->GetComponentInChildren<Text>(true);
  return frame.root;
}

GameObject* BuildLimitPopup(Transform* parent) {
  LivePopupFrame frame = LivePopupFrame::Make(PopupBossHunterMaxDailyUI::kTemplateName, parent,
                                              MenuLook::LocalizedCaps("boss_hunter"), kLimitPopupSize);
  auto* popup = frame.root->AddComponent<PopupBossHunterMaxDailyUI>();
  frame.close->onClick.AddListener(engine::Bind(popup, &PopupBossHunterMaxDailyUI::CloseAction));
  MenuLook::MakeText("TextMessage", frame.panel, MenuLook::Localized("boss_hunter_limit"), 38, {0, 250},
                     {760, 180});

  // The reset price is read once, when the popup is built, and becomes part of the button's
  // caption: a price of 20 gives the word, two spaces and 20. A setting that changes later does
  // not alter a popup already built.
  const online::RemoteSettingSaveGame* remote = online::RemoteSettingSaveGame::GetInstance();
  // The three buttons are 120 high and 160 apart, at 60, -100 and -260, which leaves 40 between
  // them.
  Button* vip = MenuLook::MakeButton("ButtonVip", frame.panel, "VIP", {0, 60}, {520, 120}, kVip, 48);
  vip->onClick.AddListener(engine::Bind(popup, &PopupBossHunterMaxDailyUI::BeComeVip));
  Button* reset = MenuLook::MakeButton(
      "ButtonReset", frame.panel,
      MenuLook::Localized("reset").text + "  " + std::to_string(remote->gemResetBossHunter), {0, -100},
      {520, 120}, LiveLook::kGem, 44);
  reset->onClick.AddListener(engine::Bind(popup, &PopupBossHunterMaxDailyUI::ResetDailyPlay));
  Image* gem =
      UIFactory::CreateImage("ImgGem", reset->transform(), {200, 0}, {60, 60}, Color::White(),
                             data::PlaceholderArt::Picture("Gem", SpriteShape::Diamond, LiveLook::kGem));
  gem->raycastTarget = false;
  Button* ads =
      MenuLook::MakeButton("ButtonAds", frame.panel, "ADS", {0, -260}, {520, 120}, LiveLook::kVideo, 44);
  ads->onClick.AddListener(engine::Bind(popup, &PopupBossHunterMaxDailyUI::ShowAdsPlay));
  popup->lblAdsNotes = ads->GetComponentInChildren<Text>(true);
  return frame.root;
}

}  // namespace

// Has to run before the lobby is opened, since BuildScene opens both popups by these names. It
// builds nothing itself; it only hands the builder functions to the registries.
void BossSceneScreens::Register() {
  engine::ui::PopupRegistry::Register(kSkillWindow, BuildSkillWindow);
  engine::ui::PopupRegistry::Register(PopupBossHunterMaxDailyUI::kTemplateName, BuildLimitPopup);
  engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
}

}  // namespace game::live
