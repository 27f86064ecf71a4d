/*
 * Builds the home scene in code and registers it, with the templates its screens need, under the
 * scene's name. `Build` creates the canvas and its `HomeController` first, because the helpers
 * that follow store the panels, badges and buttons they make in that controller's fields. Parts
 * that depend on each other across the screen are joined afterwards: the fight tab hands back its
 * map, world map button and quest button, which get their partners once the tab bar, world map and
 * quest window exist. The order of creation also decides what draws over what, so moving a call
 * can change both the wiring and the layering.
 */
#include "game/shell/home/HomeScene.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/CampaignMapScreens.h"
#include "game/campaign/map/MapController.h"
#include "game/campaign/quests/QuestScreens.h"
#include "game/campaign/tutorials/HomeLessonAnchors.h"
#include "game/campaign/tutorials/HostLessonScreens.h"
#include "game/campaign/tutorials/ItemLessonScreens.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/live/BonusStarUI.h"
#include "game/live/EventScreens.h"
#include "game/live/OfflineCoinScreens.h"
#include "game/live/StarChestScreens.h"
#include "game/management/castle/CastleScreens.h"
#include "game/management/castle/LineUpScreens.h"
#include "game/management/crafting/CraftTabScreens.h"
#include "game/management/heroes/AlliesEvolutionControl.h"
#include "game/management/heroes/AlliesEvolutionScreens.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/HeroesTabScreens.h"
#include "game/management/heroes/SkillScreens.h"
#include "game/management/items/ItemScreens.h"
#include "game/management/items/ListItemTabController.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/devtools/CheatScreens.h"
#include "game/shell/home/FeatureLock.h"
#include "game/shell/home/FightTabController.h"
#include "game/shell/home/GameTabbar.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/PlayerController.h"
#include "game/shell/home/SwipeDirection.h"
#include "game/shell/home/TabbarCursor.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "game/shop/FeatureBoxScreens.h"
#include "game/shop/ShopScreens.h"

namespace game::shell {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;

// Placeholder look of the home screen until there is art.
const Color kBackground = Color::FromBytes(30, 36, 52);
const Color kFrame = Color::FromBytes(44, 52, 72);
const Color kBar = Color::FromBytes(24, 28, 40);
const Color kOffer = Color::FromBytes(190, 120, 50);
const Color kMapButton = Color::FromBytes(60, 150, 90);
const Color kBadge = Color::FromBytes(210, 50, 50);
const Color kTab = Color::FromBytes(52, 60, 82);

// Positions are measured from the parent's centre, so the canvas reaches from -540 to 540 across
// and from -960 to 960 up. A bar 160 high that touches the top edge is therefore centred at 1920 /
// 2 - 160 / 2 = 880.
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
constexpr float kBarHeight = 160.0f;
// Level with the middle of the top bar (y 880) and 45 in from the right edge at 540.
constexpr Vector2 kCheatButtonAt{495.0f, kCanvasHeight / 2 - kBarHeight / 2};
// The panels fill the screen between the currency bar and the tab bar.
constexpr float kPanelHeight = kCanvasHeight - 2.0f * kBarHeight;
// The fight tab sets its shortcuts 160 apart, so a height of 140 leaves a gap of 20 between
// neighbours; a taller button needs wider steps in both columns.
constexpr Vector2 kShortcutSize{200, 140};
constexpr int kShortcutFont = 34;

// The cursor under the open tab pops in.
constexpr const char* kCursorAnimator = "TabbarCursor";
constexpr float kCursorShowSeconds = 0.25f;

// The controller is stored under `kCursorAnimator`, the same name that `BuildTabbar` writes into
// each cursor's `controllerName`. That name is the only link between the two. `OutBack` runs a
// little past its end value before settling, which gives the pop.
void RegisterCursorAnimator() {
  auto controller = std::make_shared<engine::AnimatorController>(kCursorAnimator);
  controller->AddState(engine::AnimatorState::ScaleFade(TabbarCursor::ANIM_SHOW, kCursorShowSeconds, 0.4f,
                                                        1.0f, 0.0f, 1.0f, engine::Ease::OutBack));
  engine::AnimatorController::Register(std::move(controller));
}

// The click handler for a button that has no screen to open. It takes no arguments, so it can be
// added to `onClick` directly by its address.
void NotAvailable() {
  MainController::GetInstance()->ShowAlert("", MenuLook::Localized(HomeScene::kNotAvailableKey));
}

// The caption may be a localized key, plain text such as "VIP" or "+", or empty, as for the tabs,
// which bring their own title object.
Button* MakeButton(const std::string& name, Transform* parent, const MenuLook::Caption& label,
                   Vector2 position, Vector2 size, Color color, int fontSize = kShortcutFont) {
  return MenuLook::MakeButton(name, parent, label, position, size, color, fontSize);
}

// Returns the first text found under the button. The fight tab calls it before adding a pack badge
// or a counting badge, so the caption is the text it finds. The offer buttons are searched while
// their parent `LateButtons` is already inactive, which is why the search is passed `true`.
Text* LabelOf(Button* button) { return button->gameObject()->GetComponentInChildren<Text>(true); }

// A small red mark in a button's corner, with an optional count.
GameObject* MakeBadge(Button* button, bool withCount) {
  // The badge is centred 20 in from the top right corner and measures 48, so it overhangs both
  // edges by 4. On a 200 x 140 shortcut its centre is at (80, 50) and it reaches x 104, where the
  // button ends at 100.
  const Vector2 size = button->gameObject()->GetComponent<RectTransform>()->sizeDelta();
  // A counting badge is a plain disc under its number; a bare one carries its own mark.
  Image* badge = UIFactory::CreateImage(
      "Badge", button->transform(), {size.x / 2 - 20, size.y / 2 - 20}, {48, 48}, Color::White(),
      data::PlaceholderArt::Picture(withCount ? "badge_count" : "badge_alert", engine::SpriteShape::Circle,
                                    kBadge));
  // The badge must not catch touches, or a press on that corner would miss the button beneath it.
  badge->raycastTarget = false;
  // The number starts empty and is filled in later by whoever shows the badge; a bare badge has no
  // text child at all.
  if (withCount) {
    Text* count = UIFactory::CreateText("Count", badge->transform(), "", 28, {}, {48, 48});
    count->raycastTarget = false;
  }
  // Badges start hidden. The returned object is what the controller keeps and switches on when
  // there is something to report.
  badge->gameObject()->SetActive(false);
  return badge->gameObject();
}

// A panel's frame and title, hidden until the tab bar asks for it.
RectTransform* MakePanel(const char* name, Transform* parent, const char* titleKey) {
  // 1080 x 1600, centred in the area between the two bars. The frame inside is 40 smaller each
  // way, which leaves a margin of 20 on every side.
  RectTransform* panel = UIFactory::CreateRect(name, parent, {}, {kCanvasWidth, kPanelHeight});
  Image* frame =
      UIFactory::CreateImage("Frame", panel->transform(), {}, {kCanvasWidth - 40, kPanelHeight - 40}, kFrame);
  frame->raycastTarget = false;
  Text* title = UIFactory::CreateText("Title", panel->transform(), "", 72, {0, kPanelHeight / 2 - 110},
                                      {900, 110}, engine::TextAnchor::MiddleCenter, MenuLook::kTitle);
  // The text is created empty because its words come from the key given here, not from a fixed
  // string.
  MenuLook::Follow(title, MenuLook::Localized(titleKey));
  title->raycastTarget = false;
  // Panels are still filled by their builders after this, while inactive. The child named "Title"
  // is looked up by that name in `Build`, so renaming it breaks the heroes and upgrade tabs.
  panel->gameObject()->SetActive(false);
  return panel;
}

// What the rest of the scene wires to the fight tab once it is built.
struct FightTabParts {
  // Has no click handler until `Build` has created the world map it opens.
  Button* worldMapButton = nullptr;
  // Receives its `gameTabbar` in `Build`, because the tab bar is made after the fight tab.
  campaign::MapController* map = nullptr;
  // Gets no listener in `BuildFightTab`; it is passed on to the quest window and to the lessons.
  Button* questButton = nullptr;
};

// Fills the fight panel and shares its buttons between two owners: `FightTabController` gets the
// buttons and captions it manages, and `home` gets the badges, the star chest, the quest button
// and the panel itself. Clicks go to either controller or to a popup host looked up at the moment
// of the press.
FightTabParts BuildFightTab(Transform* parent, HomeController* home) {
  RectTransform* panel = MakePanel("FightTab", parent, "battle");
  Transform* root = panel->transform();
  auto* fight = panel->gameObject()->AddComponent<FightTabController>();

  // The middle column: the campaign's map, opening at the next stage to play.
  FightTabParts parts;
  // Created before the buttons, so those that follow are later siblings and draw over the map.
  parts.map = campaign::CampaignMapScreens::BuildFightMap(root);

  // Left: the daily features.
  const float left = -400.0f;
  // The left column is centred at -400, so its buttons cover x -500 to -300. It descends in steps
  // of 160 from 560 to -400, where the offline coin button closes it.
  Button* dailyGift = MakeButton("ButtonDailyGift", root, MenuLook::Localized("daily_gift"), {left, 560},
                                 kShortcutSize, MenuLook::kButton);
  dailyGift->onClick.AddListener(engine::Bind(home, &HomeController::ShowPopupDailyGift));
  fight->langDailyGift = LabelOf(dailyGift);
  Button* sevenDay = MakeButton("Button7DayGift", root, MenuLook::Localized("seven_day_gift"), {left, 400},
                                kShortcutSize, MenuLook::kButton);
  sevenDay->onClick.AddListener(engine::Bind(home, &HomeController::ShowPopup7DayGift));
  home->notifi7dayBonus = MakeBadge(sevenDay, false);
  Button* vip = MakeButton("ButtonVip", root, "VIP", {left, 240}, kShortcutSize, kOffer);
  vip->onClick.AddListener(engine::Bind(home, &HomeController::ShowPopupVip));
  home->notifiVipUser = MakeBadge(vip, false);
  Button* event = MakeButton("ButtonEvent", root, MenuLook::Localized("daily_event"), {left, 80},
                             kShortcutSize, MenuLook::kButton);
  event->onClick.AddListener(engine::Bind(home, &HomeController::EventAction));
  fight->btnEvent = event->gameObject();
  live::EventScreens::DressEventButton(*event);
  Button* bossHunter = MakeButton("ButtonBossHunter", root, MenuLook::Localized("boss_hunter"), {left, -80},
                                  kShortcutSize, MenuLook::kButton);
  bossHunter->onClick.AddListener(engine::Bind(fight, &FightTabController::BossHunterAction));
  fight->btnBossHunter = bossHunter->gameObject();
  fight->langBossHunter = LabelOf(bossHunter);
  Button* topUser = MakeButton("ButtonTopUser", root, MenuLook::Localized("top_user"), {left, -240},
                               kShortcutSize, MenuLook::kButton);
  // `ShowLeaderBoard` belongs to the base class; the cast makes the object and the member pointer
  // name the same class for `Bind`.
  topUser->onClick.AddListener(
      engine::Bind(static_cast<BaseGameController*>(home), &BaseGameController::ShowLeaderBoard));
  fight->btnTopuser = topUser->gameObject();
  live::OfflineCoinScreens::BuildHomeButton(root, {left, -400});

  // Right: the offers, shown a moment after the panel.
  RectTransform* late = UIFactory::CreateRect("LateButtons", root, {400, 160}, {kShortcutSize.x, 960});
  // Hidden from the start; the fight controller holds the container as `buttonObj` and can reveal
  // the whole column at once.
  late->gameObject()->SetActive(false);
  fight->buttonObj = late->gameObject();
  // The offers are placed relative to this container, which is centred at (400, 160). The starter
  // pack at y 400 therefore stands at 560 in the panel, level with the daily gift, and the star
  // chest at -400 stands at -240.
  Transform* offers = late->transform();
  Button* starter = MakeButton("ButtonStarterPack", offers, MenuLook::Localized("starter_pack"), {0, 400},
                               kShortcutSize, kOffer);
  // The main controller is fetched when the button is pressed, so no pointer to it is kept in the
  // listener.
  starter->onClick.AddListener([] { MainController::GetInstance()->ShowPopupBonusStartPack(); });
  fight->startPack = starter->gameObject();
  fight->langStarterPAck = LabelOf(starter);
  Button* bonus = MakeButton("ButtonBonusPack", offers, MenuLook::Localized("bonus_pack"), {0, 240},
                             kShortcutSize, kOffer);
  bonus->onClick.AddListener([] { MainController::GetInstance()->ShowPopupBonusSpecialPack(); });
  fight->bonusPack = bonus->gameObject();
  fight->langBonusPack = LabelOf(bonus);
  shop::FeatureBoxScreens::AddPackBadge(starter, 0);
  shop::FeatureBoxScreens::AddPackBadge(bonus, 1);
  Button* heroPack = MakeButton("ButtonHeroPack", offers, MenuLook::Localized("allies_pack"), {0, 80},
                                kShortcutSize, kOffer);
  heroPack->onClick.AddListener(
      engine::Bind(static_cast<BaseGameController*>(home), &BaseGameController::ShowPackAllies));
  fight->heroPack = heroPack->gameObject();
  fight->langAlliesPack = LabelOf(heroPack);
  Button* saleOff =
      MakeButton("ButtonSaleOff", offers, MenuLook::Localized("sale_off"), {0, -80}, kShortcutSize, kOffer);
  saleOff->onClick.AddListener(&NotAvailable);
  fight->SaleOff = saleOff->gameObject();
  Button* spin = MakeButton("ButtonLuckySpin", offers, MenuLook::Localized("lucky_spin"), {0, -240},
                            kShortcutSize, kOffer);
  spin->onClick.AddListener(engine::Bind(fight, &FightTabController::LuckySpinAction));
  fight->luckySpin = spin->gameObject();
  fight->langLuckySpin = LabelOf(spin);
  // A counting badge, since the label shows how many free spins are left.
  home->notifiFreeSpin = MakeBadge(spin, true);
  Button* starChest = MakeButton("ButtonStarBonus", offers, MenuLook::Localized("star_chest"), {0, -400},
                                 kShortcutSize, kOffer);
  home->_bonusStar = live::StarChestScreens::BuildHomeChest(starChest);
  fight->starBonus = starChest->gameObject();

  // Bottom: quests and settings.
  Button* quest = MakeButton("ButtonQuest", root, MenuLook::Localized("quest"), {-380, -600}, {240, 150},
                             MenuLook::kButton, 40);
  fight->btnQuest = quest->gameObject();
  fight->langQuest = LabelOf(quest);
  // The same button is held in three places: by the fight controller, by the home controller and
  // in `parts`. All three must refer to this one object.
  home->_btnQuest = quest;
  parts.questButton = quest;
  Button* settings = MakeButton("ButtonSetting", root, MenuLook::Localized("settings"), {380, -600},
                                {240, 150}, MenuLook::kButton, 40);
  settings->onClick.AddListener([] {
    // The scene's popup canvas is created later than this tab, so the host can only be looked up
    // on the press. Without a host the press does nothing.
    if (GamePopupController* host = GamePopupController::GetInstance()) host->ShowPopupSetting();
  });
  fight->langSettings = LabelOf(settings);
  // Between them, the way to every zone.
  parts.worldMapButton = MakeButton("ButtonWorldMap", root, MenuLook::Localized("world_map"), {0, -600},
                                    {440, 150}, kMapButton, 44);

  home->fightTab = panel->gameObject();
  return parts;
}

PlayerController* BuildTopBar(Transform* parent) {
  RectTransform* bar = UIFactory::CreateRect("TopBar", parent, {0, kCanvasHeight / 2 - kBarHeight / 2},
                                             {kCanvasWidth, kBarHeight});
  Image* background =
      UIFactory::CreateImage("Background", bar->transform(), {}, {kCanvasWidth, kBarHeight}, kBar);
  background->raycastTarget = false;
  // The amount labels are assigned further down. Until then `UpdatePlayerData` finds them empty
  // and skips them, so an early refresh is harmless and the texts keep their "0".
  auto* currencies = bar->gameObject()->AddComponent<PlayerController>();

  struct Slot {
    const char* name;
    const char* captionKey;
    float x;
  };
  // The order matters: the amounts are handed to the controller by index, 0 for coins, 1 for gems,
  // 2 for stamina. With slots 320 wide and centres 340 apart, neighbours are 20 apart.
  const std::array<Slot, 3> slots{
      {{"Coins", "coins", -340}, {"Gems", "gem", 0}, {"Stamina", "stamina", 340}}};
  std::array<Text*, 3> amounts{};
  for (size_t i = 0; i < slots.size(); ++i) {
    RectTransform* slot = UIFactory::CreateRect(slots[i].name, bar->transform(), {slots[i].x, 0}, {320, 120});
    Text* caption = UIFactory::CreateText("Caption", slot->transform(), "", 28, {-40, 30}, {220, 40},
                                          engine::TextAnchor::MiddleLeft, MenuLook::kTitle);
    MenuLook::Follow(caption, MenuLook::Localized(slots[i].captionKey));
    caption->raycastTarget = false;
    amounts[i] = UIFactory::CreateText("Amount", slot->transform(), "0", 40, {-40, -20}, {220, 56},
                                       engine::TextAnchor::MiddleLeft);
    amounts[i]->raycastTarget = false;
  }
  currencies->lblMoney = amounts[0];
  currencies->lblGem = amounts[1];
  currencies->lblstamina = amounts[2];

  // The parent is found by the slot's name, so "Coins" and "Gems" have to match the table above.
  // The button covers x 85 to 155 of its slot, clear of the texts, which end at 70, and inside the
  // slot's edge at 160.
  Button* exchange =
      MakeButton("ButtonExchange", bar->transform()->Find("Coins"), "+", {120, 0}, {70, 70}, kOffer, 44);
  exchange->onClick.AddListener(engine::Bind(currencies, &PlayerController::ExchangeAction));
  Button* addGems =
      MakeButton("ButtonAddMoney", bar->transform()->Find("Gems"), "+", {120, 0}, {70, 70}, kOffer, 44);
  addGems->onClick.AddListener(engine::Bind(currencies, &PlayerController::AddMoneyAction));
  return currencies;
}

// Builds the five tabs and fills the bar's lists in step, so that one index names the same tab in
// each of them. That index is also what a press reports and what `GameTabbar::Tabbar` counts by,
// which is not the numbering of `HomeController::HomeTab`.
GameTabbar* BuildTabbar(Transform* parent, HomeController* home) {
  RectTransform* bar = UIFactory::CreateRect("Tabbar", parent, {0, -kCanvasHeight / 2 + kBarHeight / 2},
                                             {kCanvasWidth, kBarHeight});
  Image* background =
      UIFactory::CreateImage("Background", bar->transform(), {}, {kCanvasWidth, kBarHeight}, kBar);
  background->raycastTarget = false;
  // The buttons sit in a row whose widths the bar tweens; the row places them side by side.
  RectTransform* row = UIFactory::CreateRect("Buttons", bar->transform(), {}, {kCanvasWidth, kBarHeight});
  // The row sets the height of its children, while their widths stay free for the bar to change.
  row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>()->childControlHeight = true;

  auto* tabbar = bar->gameObject()->AddComponent<GameTabbar>();
  tabbar->_rectTrans = bar;
  tabbar->_activeColor = MenuLook::kTitle;
  tabbar->_inactiveColor = Color::FromBytes(150, 156, 170);

  struct Tab {
    const char* titleKey;
    const char* picture;
    const char* glyph;  // what the placeholder shows while the picture has no art
    // Copied into the tab's `FeatureLock`. Craft opens from zone 1, stage 3 and castle from zone
    // 1, stage 2; the other three carry stage 0.
    HomeScene::Unlock unlock;
  };
  // In tab order: shop, craft, fight, heroes, castle.
  const std::array<Tab, 5> tabs{{{"shop", "tab_shop", "$", {1, 0}},
                                 {"craft", "tab_craft", "#", HomeScene::kCraftUnlock},
                                 {"battle", "tab_battle", "!", {1, 0}},
                                 {"heroes", "tab_heroes", "@", {1, 0}},
                                 {"castle", "tab_castle", "^", HomeScene::kCastleUnlock}}};
  // 1080 / 5 = 216 for each tab at the start, filling the row exactly.
  const float evenWidth = kCanvasWidth / static_cast<float>(tabs.size());
  for (size_t i = 0; i < tabs.size(); ++i) {
    // A copy made for each pass, which the click listener captures by value.
    const int index = static_cast<int>(i);
    Button* button =
        MakeButton("Tab" + std::to_string(i), row->transform(), "", {}, {evenWidth, kBarHeight}, kTab);
    Transform* tab = button->transform();
    // Drawn light: the bar tints the icon by whether its tab is open.
    Image* icon = UIFactory::CreateImage(
        "Icon", tab, {0, 20}, {70, 70}, Color::White(),
        data::PlaceholderArt::Picture(tabs[i].picture, engine::SpriteShape::RoundedRect, Color::White(),
                                      tabs[i].glyph));
    // The glyph is drawn in the bar's dark colour, since it would not show on a white picture in
    // white.
    icon->sprite->labelColor = kBar;
    icon->raycastTarget = false;
    Text* title =
        UIFactory::CreateText("Title", tab, MenuLook::Localized(tabs[i].titleKey), 32, {0, -45}, {200, 50});
    title->raycastTarget = false;
    // Title and cursor start hidden on every tab, so none looks open before the bar has picked
    // one.
    title->gameObject()->SetActive(false);
    // Its centre lies 6 below the tab's top edge and it is 12 high, so it sits flush with that
    // edge: 80 - 6 = 74, reaching from 68 to 80.
    Image* cursorImage =
        UIFactory::CreateImage("Cursor", tab, {0, kBarHeight / 2 - 6}, {120, 12}, MenuLook::kTitle);
    cursorImage->raycastTarget = false;
    cursorImage->gameObject()->SetActive(false);
    auto* cursor = cursorImage->gameObject()->AddComponent<TabbarCursor>();
    auto* animator = cursorImage->gameObject()->AddComponent<engine::Animator>();
    // Must be a name registered by `RegisterCursorAnimator`, which `HomeScene::Register` runs
    // before the scene can be built.
    animator->controllerName = kCursorAnimator;
    cursor->_anim = animator;

    auto* lock = button->gameObject()->AddComponent<FeatureLock>();
    lock->_gameTabBar = tabbar;
    lock->zoneID = tabs[i].unlock.zoneID;
    lock->stageID = tabs[i].unlock.stageID;
    Image* lockImage =
        UIFactory::CreateImage("Lock", tab, {50, 40}, {44, 44}, Color::White(),
                               data::PlaceholderArt::Picture("lock", engine::SpriteShape::Rect, kBadge));
    lockImage->raycastTarget = false;
    lockImage->gameObject()->SetActive(false);
    lock->imgLock = lockImage;
    // The press goes to the lock and not straight to the bar, so the lock can decide whether the
    // tab may open. It holds the bar in `_gameTabBar` for that.
    button->onClick.AddListener([lock, index] { lock->OnTabButtonClicked(index); });

    // These four lists grow together once per tab. Skipping an entry for one tab would shift the
    // later ones in that list against the others.
    tabbar->_buttonTrans.emplace_back(button->gameObject()->GetComponent<RectTransform>());
    tabbar->_arrayTitleText.emplace_back(title);
    tabbar->_arrayIcons.emplace_back(icon);
    tabbar->_Cursors.emplace_back(cursor);
    // The craft tab is the one tab with a badge. It is added last, so it draws over the icon and
    // the lock picture.
    if (i == static_cast<size_t>(GameTabbar::Tabbar::Craft)) home->notifiCraftItem = MakeBadge(button, true);
  }
  return tabbar;
}

// The scene's builder. Among siblings the later one draws on top, so the sequence is panels, top
// bar, tab bar, world map, cover and then the quest window; the steps also follow what each needs
// from those before it.
void Build(engine::Scene&) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->backgroundColor = kBackground;

  GameObject* canvas = UIFactory::CreateCanvas("Canvas");
  Transform* root = canvas->transform();
  UIFactory::CreatePanel("Background", root, kBackground);
  // Added before the panels, because `BuildFightTab` and `BuildTabbar` write into its fields and
  // bind buttons to it.
  auto* home = canvas->AddComponent<HomeController>();

  RectTransform* panels = UIFactory::CreateRect("Panels", root, {}, {kCanvasWidth, kPanelHeight});
  panels->gameObject()->AddComponent<SwipeDirection>();
  Transform* area = panels->transform();
  RectTransform* shopTab = MakePanel("ShopTab", area, "shop");
  home->shopTab = shopTab->gameObject();
  shop::ShopScreens::BuildShopTab(shopTab->transform());
  RectTransform* craftTab = MakePanel("CraftTab", area, "craft");
  home->craftTab = craftTab->gameObject();
  management::CraftTabScreens::BuildCraftTab(craftTab->transform());
  const FightTabParts fightTab = BuildFightTab(area, home);
  RectTransform* heroesTab = MakePanel("HeroesTab", area, "heroes");
  // The tab's switches and hero icons stand where other panels have their title.
  heroesTab->transform()->Find("Title")->gameObject()->SetActive(false);
  home->heroesTab = heroesTab->gameObject();
  management::ListItemTabController* inventory =
      management::ItemScreens::BuildInventory(heroesTab->transform());
  RectTransform* upgradeTab = MakePanel("UpgradeTab", area, "castle");
  // The upgrade frame's tabs stand where other panels have their title.
  upgradeTab->transform()->Find("Title")->gameObject()->SetActive(false);
  home->upgradeTab = upgradeTab->gameObject();

  BuildTopBar(root);
  // Needs `home` for the craft badge, and has to come before the fight tab and the map are given
  // their reference to the bar.
  GameTabbar* tabbar = BuildTabbar(root, home);
  home->_tabbar = tabbar;
  // `BuildFightTab` returns no `FightTabController`, so it is fetched back from the panel here; an
  // absent panel or component is skipped.
  if (auto* fight = home->fightTab ? home->fightTab->GetComponent<FightTabController>() : nullptr)
    fight->bottomTabBar = tabbar;
  fightTab.map->gameTabbar = tabbar;

  // Over the tabs and their bar, under the currency bar.
  GameObject* worldMap = campaign::CampaignMapScreens::BuildWorldMap(root);
  // The listener holds an `ObjectRef` and checks it on each press, so it does not rely on a raw
  // pointer to the map staying valid.
  fightTab.worldMapButton->onClick.AddListener([worldMap = engine::ObjectRef<GameObject>(worldMap)] {
    if (GameObject* shown = worldMap.Get()) shown->SetActive(true);
  });

  // The cover the panels fade under; it takes the touches while it shows.
  Image* cover = UIFactory::CreatePanel("Cover", root, kBackground);
  // Starts fully transparent and inactive, so it neither darkens the screen nor takes touches
  // until a panel fade switches it on.
  cover->gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;
  cover->gameObject()->SetActive(false);
  home->imgBg = cover;

  // Created without a parent from this canvas. Its transform is needed twice below, by the heroes
  // tab and by the lessons, so it cannot be moved after them.
  GameObject* popups = engine::Instantiate(ScenePopupTemplates::kPopupCanvasTemplate);
  // Filled once the popup canvas exists, which takes its skill detail popup; the inventory it opens
  // draws over it.
  // The ally evolution screen covers the tab when its ally side opens it.
  management::AlliesEvolutionControl* alliesEvolution =
      management::AlliesEvolutionScreens::BuildAlliesEvolution(heroesTab->transform());
  management::HeroesTabScreens::BuildHeroesTab(heroesTab->transform(), inventory, popups->transform(),
                                               alliesEvolution->gameObject());
  // The two calls run in this order on purpose: the inventory goes above the rest of the heroes
  // tab, then the evolution screen goes above the inventory. Swapping them would let the inventory
  // cover the evolution screen.
  inventory->transform()->SetAsLastSibling();
  alliesEvolution->transform()->SetAsLastSibling();
  management::CastleScreens::BuildUpgradeTab(upgradeTab->transform(), nullptr);

  // Over every panel, under the currency bar's popups.
  campaign::QuestScreens::BuildQuestWindow(root, fightTab.questButton);

  // The lessons lie over the tabs they teach, once every tab is built.
  campaign::HomeLessonAnchors anchors;
  // The anchors gather the finished objects for both lesson builders, so each field read here must
  // have been set by an earlier step; `home->shopTab` and `home->fightTab` are used without a
  // check.
  anchors.home = home;
  anchors.tabbar = tabbar;
  anchors.canvas = root;
  anchors.popups = popups->transform();
  anchors.shopTab = home->shopTab->transform();
  anchors.craftTab = craftTab->transform();
  anchors.fightTab = home->fightTab->transform();
  anchors.heroesTab = heroesTab->transform();
  anchors.upgradeTab = upgradeTab->transform();
  anchors.map = fightTab.map;
  anchors.questButton = fightTab.questButton;
  campaign::HostLessonScreens::Build(anchors);
  campaign::ItemLessonScreens::Build(anchors);
  // The developer's cheat button, only with the tools on: the currency bar's right corner, past the
  // stamina, where nothing is pressed.
  CheatScreens::PlaceCheatButton(root, CheatPanelType::UI, kCheatButtonAt);
}

}  // namespace

// Only registers; no scene object is created here. It has to run before the home scene is opened,
// since `Build` and the screens it creates look up templates and the cursor animator by name.
void HomeScene::Register() {
  RegisterCursorAnimator();
  campaign::CampaignMapScreens::Register();
  management::ItemScreens::RegisterTemplates();
  // The heroes tab's skill detail popup and previews.
  management::SkillScreens::Register();
  management::HeroPreviewScreens::Register();
  management::AlliesEvolutionScreens::Register();
  // The castle screen's list cells.
  management::LineUpScreens::RegisterTemplates();
  // The craft tab's recipe cells and result view.
  management::CraftTabScreens::Register();
  // The quest window and the home lessons.
  campaign::QuestScreens::Register();
  campaign::HostLessonScreens::Register();
  campaign::ItemLessonScreens::Register();
  // Comes last, so by the time the scene can be opened under this name the registrations above are
  // in place.
  engine::SceneManager::RegisterScene(kSceneName, &Build);
}

}  // namespace game::shell
