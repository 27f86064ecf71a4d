#include "game/battle/BossHunterScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/BossHunterGameController.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/live/BossHunterScreens.h"

namespace game::battle {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;

// Canvas units from the canvas centre (1080 × 1920). The boss's panel and the rage bar sit below the
// top row of buttons, between the toggles on the left and the speed-up on the right and clear of the
// battle header down the left edge (x −535 .. −305, y 245 .. 685); the banner crosses the field below
// the header.
constexpr Vector2 kBossPanel{0.0f, 700.0f};
constexpr Vector2 kBossPanelSize{580.0f, 110.0f};
constexpr Vector2 kBossBarSize{540.0f, 40.0f};
constexpr Vector2 kRageBar{0.0f, 615.0f};
constexpr Vector2 kRageBarSize{460.0f, 44.0f};
constexpr Vector2 kBanner{0.0f, 100.0f};
constexpr Vector2 kBannerSize{820.0f, 130.0f};

const Color kBossRed = Color::FromBytes(200, 56, 52);
const Color kRageOrange = Color::FromBytes(240, 130, 30);

// The stage battle's pieces this battle has no use for: no wave banner, no wave progress, no coins.
constexpr const char* kStageOnlyHud[] = {"PanelWaveStep", "WaveProgressBar", "CoinGroup"};

Image* Plate(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size) {
  Image* plate = UIFactory::CreateImage(name, parent, position, size, kHudPlateColor);
  plate->raycastTarget = false;
  return plate;
}

Image* Bar(const std::string& name, engine::Transform* parent, Vector2 size, Color color) {
  Image* bar = UIFactory::CreateImage(name, parent, {0.0f, 0.0f}, size, color);
  bar->type = Image::Type::Filled;
  bar->raycastTarget = false;
  return bar;
}

Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int size,
            Vector2 position, Vector2 box) {
  Text* label = UIFactory::CreateText(name, parent, text, size, position, box);
  label->raycastTarget = false;
  return label;
}

// The boss's hit-point panel (hidden until the boss comes), the rage bar with its fire, and the skill
// banner with its burst, wired to the director.
void BuildDirectorHud(engine::Transform* canvas, EndlessWaveManager& director) {
  Image* panel = Plate("BossBlood", canvas, kBossPanel, kBossPanelSize);
  Label("lblBossTitle", panel->transform(), "Boss", 28, {0.0f, 30.0f}, {600.0f, 36.0f});
  Image* barBack = UIFactory::CreateImage("BarBack", panel->transform(), {0.0f, -18.0f}, kBossBarSize,
                                          Color::FromBytes(60, 30, 34));
  barBack->raycastTarget = false;
  director.imgBossProgess = Bar("imgBossProgess", barBack->transform(), kBossBarSize, kBossRed);
  director.lblBossBlood = Label("lblBossBlood", barBack->transform(), "", 32, {0.0f, 0.0f}, kBossBarSize);
  panel->gameObject()->SetActive(false);
  director.bossbloodObj = panel->gameObject();

  // The fire shows behind the bar while the rage lasts.
  Image* fire = UIFactory::CreateImage(
      "AngryFire", canvas, kRageBar, kRageBarSize + Vector2{60.0f, 36.0f}, Color::White(),
      data::PlaceholderArt::Picture("rage_fire", SpriteShape::Star, Color::FromBytes(255, 90, 20, 200)));
  fire->raycastTarget = false;
  fire->gameObject()->SetActive(false);
  director.AngryFire = fire->gameObject();
  Image* rage = Plate("AngryBar", canvas, kRageBar, kRageBarSize);
  director.imgAngryProgress =
      Bar("imgAngryProgress", rage->transform(), kRageBarSize - Vector2{8.0f, 8.0f}, kRageOrange);
  director.imgAngryProgress->fillAmount = 0.0f;
  Label("lblAngry", rage->transform(), "Rage", 30, {0.0f, 0.0f}, kRageBarSize);

  Image* burst =
      UIFactory::CreateImage("BossSkillEffect", canvas, kBanner, kBannerSize, Color::White(),
                             Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(120, 40, 150, 210), ""));
  burst->raycastTarget = false;
  burst->gameObject()->SetActive(false);
  director.bossSkillEffectParticle = burst->gameObject();
  Text* banner = Label("lblBossSkillEffect", canvas, "", 64, kBanner, kBannerSize);
  banner->gameObject()->SetActive(false);
  director.lblBossSkillEffect = banner;
}

void BuildBossHunterScene(engine::Scene&) {
  const GamePlayScene::Built built = GamePlayScene::Build({.bossHunter = true});
  engine::Transform* canvas = built.canvas;

  // The enemy side (the spawn grid, off until the heroes stand) carries the director.
  GameObject* side = built.castle->enemyWaveManager.Get();
  auto* director = side->AddComponent<EndlessWaveManager>();
  director->listEnemyAssets = enemies::EnemyTemplates::AssetList();
  director->listBossAssets = enemies::EnemyTemplates::BossHunterAssets();
  for (const Vector2& at : GamePlayScene::kBossPositions) director->bossPos.push_back(at);
  director->enemyEgg = BossHunterScene::kEggTemplate;

  for (const char* name : kStageOnlyHud)
    if (engine::Transform* piece = canvas->Find(name)) piece->gameObject()->SetActive(false);
  if (engine::Transform* label = canvas->Find("lblWaveNumb"))
    director->lblWaveNumb = label->gameObject()->GetComponent<Text>();
  if (engine::Transform* label = canvas->Find("lblLevelName"))
    director->lblLevelName = label->gameObject()->GetComponent<Text>();
  BuildDirectorHud(canvas, *director);

  // The header (name, portrait, stars, the battle's skills) draws the boss's skills when it starts,
  // before the boss comes; it stands under the popup host, so the end popups cover it.
  if (GameObject* header = live::BossHunterScreens::BuildBattleHeader(canvas)) {
    if (built.popupHost)
      header->transform()->SetSiblingIndex(built.popupHost->transform()->GetSiblingIndex());
  }
  // The popup host stays the canvas's last child: what it opens covers the HUD.
  if (built.popupHost) built.popupHost->transform()->SetAsLastSibling();

  built.gameController->AddComponent<BossHunterGameController>();
}

// The egg of the summons: a speckled oval whose first child, hidden, is its hatching burst.
void BuildEgg(GameObject& root) {
  BattleTemplates::AddSprite(root, Sprite::Make(SpriteShape::Circle, Color::FromBytes(236, 226, 196), "egg"),
                             {0.7f, 0.9f}, 30);
  GameObject* hatch = GameObject::Create("Hatch", root.transform());
  BattleTemplates::AddSprite(
      *hatch,
      data::PlaceholderArt::Picture("sparkle", SpriteShape::Star, Color::FromBytes(250, 220, 90, 220)),
      {1.3f, 1.3f}, 31);
  hatch->SetActive(false);
}

}  // namespace

void BossHunterScene::Register() {
  engine::Templates::Register(kEggTemplate, &BuildEgg);
  engine::SceneManager::RegisterScene(kSceneName, &BuildBossHunterScene);
}

}  // namespace game::battle
