#include "game/battle/GamePlayScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/BuffDebuffUIController.h"
#include "game/battle/BuffRow.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/battle/GameStats.h"
#include "game/battle/LossPopupTemplates.h"
#include "game/battle/PopupBattleHold.h"
#include "game/battle/SkillGroupUI.h"
#include "game/battle/WinPopupTemplates.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/allies/AllyTemplates.h"
#include "game/heroes/main/AutoGunShot.h"
#include "game/heroes/main/ListEnemyOnRange.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/heroes/main/MainHeroTemplates.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/heroes/skills/MageSkillEffects.h"
#include "game/heroes/skills/SkillAiming.h"
#include "game/heroes/skills/SkillButtonLook.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/heroes/skills/SkillIngameController.h"
#include "game/management/castle/CastleScreens.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/SkillDetailPanel.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/management/heroes/SkillScreens.h"
#include "game/shell/devtools/CheatScreens.h"

namespace game::battle {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vector2;
using engine::ui::UIFactory;

// The physics layer the enemies' hit colliders are on.
constexpr int kEnemyLayer = 8;
// The boss-hunter win popup's template; it is registered with the boss-hunter screens.
constexpr const char* kPopupWinBossHunter = "PopupWinBossHunter";
// The developer's cheat button: below the wall, left of the castle's hit-point bar.
constexpr Vector2 kCheatButtonAt{-490.0f, -900.0f};
// Canvas units per world unit: the 1920-unit canvas shows the camera's 20 world units.
constexpr float kCanvasPerUnit = 1920.0f / (2.0f * GamePlayScene::kHalfHeight);

const char* const kAllyPlaceNames[4] = {"LeftHero1", "RightHero1", "LeftHero2", "RightHero2"};
const char* const kAllyPlaceLabels[4] = {"1 left front", "2 right front", "3 left back", "4 right back"};

GameObject* Create(const std::string& name, engine::Transform* parent, Vector2 position) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(position);
  return object;
}

engine::SpriteRenderer* AddSprite(GameObject* object, Sprite sprite, Vector2 size, int order) {
  return BattleTemplates::AddSprite(*object, std::move(sprite), size, order);
}

engine::BoxCollider2D* AddTriggerBox(GameObject* object, Vector2 size) {
  auto* box = object->AddComponent<engine::BoxCollider2D>();
  box->size = size;
  return box;
}

// A place on the wall: a round pad, part of the wall, so an empty place still shows where an ally
// would stand. The placeholder pad carries the place's name; the drawn one needs none.
void DrawPlace(engine::Transform* wall, const std::string& name, Vector2 position, const std::string& label,
               Color color, const char* picture) {
  Sprite pad = Sprite::Make(SpriteShape::Circle, color, label);
  pad.name = picture;
  pad.labelColor = Color::White();
  AddSprite(Create(name, wall, position + Vector2{0.0f, -0.9f}), pad, {1.7f, 0.8f}, 5);
}

void BuildCastle(GameObject* castle, CastleIngameController* controller) {
  // The oldest wall until the controller knows the castle's level and puts on that level's look.
  Sprite wall = Sprite::Make(SpriteShape::Rect, Color::FromBytes(120, 118, 128));
  wall.name = "castle_wall";
  wall.outline = 0.0f;
  GameObject* wallObject = Create("Wall", castle->transform(), {0.0f, 0.0f});
  controller->castleWall = AddSprite(wallObject, wall, {2.0f * GamePlayScene::kHalfWidth + 0.4f, 4.0f}, 0);
  Sprite battlement = Sprite::Make(SpriteShape::Rect, Color::FromBytes(96, 94, 106));
  battlement.name = "castle_merlon";
  battlement.outline = 0.0f;
  for (int i = 0; i < 9; ++i) {
    AddSprite(Create("Merlon", castle->transform(), {-5.0f + 1.25f * static_cast<float>(i), 2.15f}),
              battlement, {0.7f, 0.5f}, 1);
  }
  AddTriggerBox(castle, {2.0f * GamePlayScene::kHalfWidth, 4.0f});

  const Vector2 origin = GamePlayScene::kCastlePosition;
  GameObject* main = Create("MainHero", castle->transform(), GamePlayScene::kMainHeroPlace - origin);
  DrawPlace(wallObject->transform(), "PadMainHero", main->transform()->localPosition(), "Main hero",
            Color::FromBytes(176, 52, 48), "castle_pad_main");
  controller->mainHero = main->AddComponent<heroes::MainHeroIngame>();

  engine::ObjectRef<heroes::AlliesHeroIngame>* slots[4] = {&controller->leftHero1, &controller->rightHero1,
                                                           &controller->leftHero2, &controller->rightHero2};
  for (int key = 1; key <= 4; ++key) {
    GameObject* place =
        Create(kAllyPlaceNames[key - 1], castle->transform(), GamePlayScene::kAllyPlaces[key - 1] - origin);
    DrawPlace(wallObject->transform(), std::string("Pad") + kAllyPlaceNames[key - 1],
              place->transform()->localPosition(), kAllyPlaceLabels[key - 1], Color::FromBytes(60, 96, 150),
              "castle_pad");
    auto* holder = place->AddComponent<heroes::AlliesHeroIngame>();
    holder->slotID = key;
    *slots[key - 1] = holder;
  }

  Sprite dome = Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(120, 190, 255, 90), "shield");
  dome.name = "castle_shield";
  GameObject* shield = Create("CastleShield", castle->transform(), {0.0f, 0.6f});
  AddSprite(shield, dome, {2.0f * GamePlayScene::kHalfWidth, 5.0f}, 20);
  shield->SetActive(false);
  controller->castleShield = shield;

  // Named apart from the castle's lava skill icon, which is another picture.
  Sprite lava = Sprite::Make(SpriteShape::Rect, Color::FromBytes(240, 96, 30, 170), "lava");
  lava.name = "lava_trap";
  lava.outline = 0.0f;
  GameObject* larva = Create("CastleLarva", castle->transform(), GamePlayScene::kLavaPosition - origin);
  AddSprite(larva, lava, {CastleIngameController::kLavaWidth, CastleIngameController::kLavaHeight}, -50);
  larva->SetActive(false);
  controller->castleLarva = larva;
}

// The enemy side: the spawn grid as its children, in index order, and the stage's wave driver on it
// (the boss-hunter battle has its own director instead). It stays off until the heroes stand.
GameObject* BuildEnemySide(engine::Transform* root, bool bossHunter, EnemyWaveManager** driver) {
  GameObject* side = Create("EnemyWaveManager", root, {0.0f, 0.0f});
  side->SetActive(false);
  for (int posY = 0; posY < GamePlayScene::kGridRows; ++posY) {
    for (int posX = 0; posX < GamePlayScene::kGridColumns; ++posX) {
      const int index = posX + GamePlayScene::kGridColumns * posY;
      Create("Spawn" + std::to_string(index), side->transform(), GamePlayScene::GridPosition(posX, posY));
    }
  }
  *driver = nullptr;
  if (!bossHunter) {
    EnemyWaveManager* waves = side->AddComponent<EnemyWaveManager>();
    waves->coinTemplate = BattleTemplates::kEnemyCoin;
    waves->listEnemyAssets = enemies::EnemyTemplates::AssetList();
    for (const Vector2& at : GamePlayScene::kBossPositions) waves->bossPos.push_back(at);
    *driver = waves;
  }
  return side;
}

// The heroes' automatic attack: the main hero's on its place, each ally's on its own, all picking
// from the range list over the field.
void AddAutomaticAttack(GamePlayController* game, CastleIngameController* castle,
                        heroes::ListEnemyOnRange* rangeList, GamePlayScene::Built& built) {
  if (castle->mainHero) {
    auto* automatic = castle->mainHero->gameObject()->AddComponent<heroes::MainHeroAuto>();
    automatic->gun = castle->mainHero->gameObject();
    automatic->gamePlayController = game;
    automatic->enemyOnRange = rangeList;
    automatic->_mainHeroIngame = castle->mainHero;
    built.mainHeroAuto = automatic;
  }
  for (const auto* place :
       {&castle->leftHero1, &castle->rightHero1, &castle->leftHero2, &castle->rightHero2}) {
    if (!*place) continue;
    auto* automatic = (*place)->gameObject()->AddComponent<heroes::AutoGunShot>();
    automatic->gamePlayController = game;
    automatic->enemyOnRange = rangeList;
    automatic->_alliesHeroIngame = *place;
    built.alliesAuto.push_back(automatic);
  }
}

void BuildEdges(engine::Transform* root) {
  GameObject* edges = Create("Boders", root, {0.0f, 0.0f});
  const float w = GamePlayScene::kHalfWidth;
  const float h = GamePlayScene::kHalfHeight;
  struct Edge {
    const char* name;
    Vector2 position;
    Vector2 size;
  };
  const Edge all[4] = {{"BoderTop", {0.0f, h + 1.5f}, {2.0f * w + 4.0f, 1.0f}},
                       {"BoderBottom", {0.0f, -h - 1.0f}, {2.0f * w + 4.0f, 1.0f}},
                       {"BoderLeft", {-w - 0.7f, 0.0f}, {1.0f, 2.0f * h + 4.0f}},
                       {"BoderRight", {w + 0.7f, 0.0f}, {1.0f, 2.0f * h + 4.0f}}};
  for (const Edge& edge : all) {
    GameObject* object = Create(edge.name, edges->transform(), edge.position);
    object->tag = "Boder";
    AddTriggerBox(object, edge.size);
  }
}

// The field's pools; returns the bullet pool.
engine::SpawnPool* BuildPools(engine::Transform* root) {
  engine::SpawnPool* bullets = nullptr;
  for (const char* name : {"Bullet", "VFXPool", "Enemy", GamePlayController::kDamageTextPool}) {
    auto* pool = GameObject::Create(name, root)->AddComponent<engine::SpawnPool>();
    if (bullets == nullptr) bullets = pool;
  }
  return bullets;
}

// Where the ice-bolt volleys land: markers over the upper field where the enemies walk, four columns
// of four rows. The volley never takes the last child.
void BuildIceBoltMarkers(engine::Transform* root) {
  GameObject* markers = Create(heroes::MageSkill2Control::kMarkersName, root, {0.0f, 0.0f});
  constexpr float kColumns[4] = {-3.6f, -1.2f, 1.2f, 3.6f};
  constexpr float kRows[4] = {1.0f, 3.0f, 5.0f, 7.0f};
  int index = 0;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Every other row shifted sideways, so the bursts don't line up in columns.
      const float shift = row % 2 == 0 ? 0.0f : 0.6f;
      Create("Marker" + std::to_string(index++), markers->transform(),
             {kColumns[column] + shift * (column < 2 ? 1.0f : -1.0f), kRows[row]});
    }
  }
}

void BuildPrefabs(engine::Transform* root) {
  auto* prefabs = GameObject::Create("PrefabsInGame", root)->AddComponent<data::PrefabsInGame>();
  prefabs->prefabsCritDamage = BattleTemplates::kCritDamage;
  prefabs->prefabsEnemyHitBlood = BattleTemplates::kEnemyHitBlood;
  prefabs->prefabsEnemyDie = BattleTemplates::kEnemyDie;
  for (int id = 1; id <= BattleTemplates::kMainHeroes; ++id)
    prefabs->prefabsMainHero.push_back(BattleTemplates::MainHero(id));
  for (int id = 1; id <= BattleTemplates::kAllies; ++id)
    prefabs->prefabsSupport.push_back(BattleTemplates::Ally(id));
}

engine::ui::Toggle* CreateToggle(const std::string& name, engine::Transform* parent, const std::string& label,
                                 Vector2 position) {
  engine::ui::Image* background =
      UIFactory::CreateImage(name, parent, position, {170.0f, 100.0f}, kHudPlateColor);
  engine::ui::Image* check = UIFactory::CreateImage("Checkmark", background->transform(), {0.0f, 0.0f},
                                                    {150.0f, 80.0f}, Color::FromBytes(80, 170, 90));
  check->raycastTarget = false;
  engine::ui::Text* text =
      UIFactory::CreateText("Label", background->transform(), label, 40, {0.0f, 0.0f}, {160.0f, 90.0f});
  text->raycastTarget = false;
  auto* toggle = background->gameObject()->AddComponent<engine::ui::Toggle>();
  toggle->graphic = check->gameObject();
  return toggle;
}

// What shows when the level can't be played: the reason and the way back home.
void BuildLevelError(engine::Transform* root, GamePlayController* game, EnemyWaveManager* waves) {
  engine::ui::Image* panel = UIFactory::CreateImage("PanelLevelError", root, {0.0f, 0.0f}, {1080.0f, 1920.0f},
                                                    Color{0.0f, 0.0f, 0.0f, 0.8f});
  engine::ui::Image* frame = UIFactory::CreateImage("Frame", panel->transform(), {0.0f, 80.0f},
                                                    {900.0f, 560.0f}, Color::FromBytes(52, 56, 72));
  UIFactory::CreateText("lblTitle", frame->transform(), "This stage can't be played", 52, {0.0f, 200.0f},
                        {860.0f, 80.0f});
  engine::ui::Text* reason =
      UIFactory::CreateText("lblLevelError", frame->transform(), "", 34, {0.0f, 20.0f}, {840.0f, 260.0f});
  engine::ui::Button* back =
      UIFactory::CreateButton("ButtonBack", frame->transform(), "Back home", {0.0f, -190.0f},
                              {420.0f, 120.0f}, Color::FromBytes(70, 120, 80));
  back->onClick.AddListener(engine::Bind(game, &GamePlayController::HomeScene));
  panel->gameObject()->SetActive(false);
  if (waves) {
    waves->panelLevelError = panel->gameObject();
    waves->lblLevelError = reason;
  }
}

// The in-battle popup host over the HUD: its dark filter first (hidden), then the pause popup that
// stands in the scene; the end popups are made under it on first use, each put on top.
GamePopupInGameController* BuildPopupHost(engine::Transform* root, GamePlayController* game) {
  GameObject* object = GameObject::Create("GamePopupInGame", root);
  engine::ui::EnsureRectTransform(object)->Stretch();
  auto* host = object->AddComponent<GamePopupInGameController>();
  // The popups a player reads during the battle (skill details, alerts) hold it while they show.
  object->AddComponent<PopupBattleHold>();
  engine::ui::Image* filter =
      UIFactory::CreatePanel("BlackFilter", object->transform(), Color::FromBytes(0, 0, 0, 170));
  filter->gameObject()->SetActive(false);
  host->blackFilter = filter->gameObject();
  host->popupWinPrefabs = game->bossHunter ? kPopupWinBossHunter : WinPopupTemplates::kPopupWin;
  host->popupLosePrefabs =
      game->bossHunter ? LossPopupTemplates::kPopupLoseBoss : LossPopupTemplates::kPopupLose;
  host->popupUnlockSupportPrefabs = WinPopupTemplates::kPopupUnlockSupport;
  host->popupPause = LossPopupTemplates::BuildPopupPause(object->transform(), game);
  return host;
}

void BuildHud(GamePlayController* game, CastleIngameController* castle, EnemyWaveManager* waves,
              heroes::SkillIngameController* skills, GamePlayScene::Built& built) {
  GameObject* canvas = UIFactory::CreateCanvas("Canvas");
  engine::Transform* root = canvas->transform();
  built.canvas = root;

  // The battle area: everything above the wall; pressing it makes the main hero shoot by hand.
  const float areaBottom = GamePlayScene::kWallTop * kCanvasPerUnit;
  const float areaTop = GamePlayScene::kHalfHeight * kCanvasPerUnit;
  engine::ui::Image* area =
      UIFactory::CreateImage("InGameArea", root, {0.0f, (areaBottom + areaTop) * 0.5f},
                             {1080.0f, areaTop - areaBottom}, Color{0.0f, 0.0f, 0.0f, 0.0f});
  area->gameObject()->AddComponent<InGameAreaClick>();

  // The overlay over the castle that blinks red on a hit.
  const float wallHeight = (GamePlayScene::kWallTop + GamePlayScene::kHalfHeight) * kCanvasPerUnit;
  engine::ui::Image* overlay =
      UIFactory::CreateImage("CastleTakeDmg", root, {0.0f, -areaTop + wallHeight * 0.5f},
                             {1080.0f, wallHeight}, game->_colorSettings._castleTakeDmgDefaultColor);
  overlay->raycastTarget = false;
  overlay->gameObject()->SetActive(false);
  castle->_imgCastleTakeDmg = overlay;

  engine::ui::Image* barBack =
      UIFactory::CreateImage("CastleBlood", root, {0.0f, -905.0f}, {640.0f, 44.0f}, kHudPlateColor);
  barBack->raycastTarget = false;
  engine::ui::Image* bar = UIFactory::CreateImage("imgHeath", barBack->transform(), {0.0f, 0.0f},
                                                  {632.0f, 36.0f}, Color::FromBytes(200, 56, 52));
  bar->type = engine::ui::Image::Type::Filled;
  bar->raycastTarget = false;
  castle->imgHeath = bar;
  engine::ui::Text* blood =
      UIFactory::CreateText("lblBlood", barBack->transform(), "", 34, {0.0f, 0.0f}, {600.0f, 44.0f});
  blood->raycastTarget = false;
  castle->lblBlood = blood;

  engine::ui::Button* pause = UIFactory::CreateButton("ButtonPause", root, "II", {455.0f, 880.0f},
                                                      {120.0f, 110.0f}, Color::FromBytes(60, 70, 90));
  pause->onClick.AddListener([controller = engine::ObjectRef<GamePlayController>(game)] {
    if (!controller || controller->gameStatus != GameStatus::Play || controller->_isSlowMotion) return;
    if (GamePopupInGameController* host = GamePopupInGameController::GetInstance()) host->ShowPopupPause();
    controller->PauseGame();
  });

  // The speed-up shows its off state at half opacity: over a plate of its own, not over the field.
  constexpr Vector2 kSpeedUpAt{455.0f, 750.0f};
  constexpr Vector2 kSpeedUpSize{120.0f, 110.0f};
  engine::ui::Image* speedPlate =
      UIFactory::CreateImage("SpeedUpPlate", root, kSpeedUpAt, kSpeedUpSize, kHudPlateColor);
  speedPlate->raycastTarget = false;
  game->speedUpPlate = speedPlate->gameObject();
  engine::ui::Button* speed = UIFactory::CreateButton("ButtonSpeedUp", root, "x2", kSpeedUpAt, kSpeedUpSize,
                                                      Color::FromBytes(60, 70, 90));
  speed->onClick.AddListener(engine::Bind(game, &GamePlayController::X2SpeedAction));
  game->btnSpeedUp = speed->gameObject()->AddComponent<engine::ui::CanvasGroup>();
  engine::ui::Image* lock = UIFactory::CreateImage(
      "IconLockSpeed", speed->transform(), {35.0f, -30.0f}, {50.0f, 50.0f}, Color::FromBytes(230, 190, 60),
      Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(230, 190, 60), "lock"));
  lock->raycastTarget = false;
  lock->gameObject()->SetActive(false);
  game->iconLockSpeed = lock->gameObject();

  // Both switches start on; the battle start sets them from the player's choices, and a switch that
  // changes tells the hero.
  game->_autoAttack = CreateToggle("ToggleAutoAttack", root, "Auto", {-445.0f, 880.0f});
  game->_autoSkill = CreateToggle("ToggleAutoSkill", root, "Skills", {-445.0f, 765.0f});
  game->_autoAttack->SetIsOnWithoutNotify(true);
  game->_autoSkill->SetIsOnWithoutNotify(true);
  if (castle->mainHero) {
    engine::ObjectRef<heroes::MainHeroAuto> automatic =
        castle->mainHero->gameObject()->GetComponent<heroes::MainHeroAuto>();
    game->_autoAttack->onValueChanged.AddListener([automatic](bool) {
      if (automatic) automatic->OnChangeAutoAttack();
    });
    engine::ObjectRef<heroes::MainHeroIngame> place = castle->mainHero;
    game->_autoSkill->onValueChanged.AddListener([place](bool) {
      if (place) place->OnChangeAuto();
    });
  }

  engine::ui::Text* fps = UIFactory::CreateText("txtFps", root, "", 30, {0.0f, 920.0f}, {300.0f, 50.0f});
  fps->raycastTarget = false;
  game->fpsText = fps;

  game->_buffController = BuildBuffRow(root);
  const BattleHud hud = BuildBattleHud(root);
  game->_skillGroup = hud.skillGroup;
  built.skillGroup = hud.skillGroup.Get();
  // The skill buttons fire through the field's skill dispatcher and open the skill detail panel,
  // which lies over the whole HUD.
  management::SkillDetailUI* skillDetail = management::BuildSkillDetailPanel(root);
  if (hud.skillGroup) {
    for (const auto* slot :
         {&hud.skillGroup->heroSkill1, &hud.skillGroup->heroSkill2, &hud.skillGroup->heroSkill3}) {
      if (!*slot) continue;
      heroes::DressSkillButton(slot->Get());
      (*slot)->_skillInGameController = skills;
      (*slot)->_skillInfoUI = skillDetail;
    }
    if (castle->mainHero) {
      castle->mainHero->_skill1UI = hud.skillGroup->heroSkill1;
      castle->mainHero->_skill2UI = hud.skillGroup->heroSkill2;
      castle->mainHero->_skill3UI = hud.skillGroup->heroSkill3;
    }
  }
  if (waves) {
    waves->_panelWaveStep = hud.panelWaveStep;
    waves->_waveProgressBar = hud.waveProgressBar;
    waves->_coinGroup = hud.coinGroup;
    waves->lblWaveNumb = hud.lblWaveNumb;
    waves->lblLevelName = hud.lblLevelName;
  }
  built.popupHost = BuildPopupHost(root, game);
  BuildLevelError(root, game, waves);
  // The developer's cheat button, only with the tools on: the bottom-left corner, beside the wall.
  shell::CheatScreens::PlaceCheatButton(root, shell::CheatPanelType::Ingame, kCheatButtonAt);
}

void RegisterShakePreset() {
  engine::CameraShake::SetPreset(CastleIngameController::kHitShakePreset, {0.12f, 0.3f, 22.0f});
}

void BuildGamePlayScene(engine::Scene&) { GamePlayScene::Build({}); }

}  // namespace

void GamePlayScene::Register() {
  engine::LayerMask::Register("Enemy", kEnemyLayer);
  // Enemies walk through one another: nothing of theirs reacts to another enemy, and a crowded field
  // would otherwise make every neighbour a contact.
  engine::Physics2D::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
  // Likewise the heroes' shots: a volley of a few hundred would otherwise pair every shot with its
  // neighbours, for calls that every shot ignores.
  engine::LayerMask::Register(heroes::BulletPlayerNormal::kShotLayerName,
                              heroes::BulletPlayerNormal::kShotLayer);
  engine::Physics2D::IgnoreLayerCollision(heroes::BulletPlayerNormal::kShotLayer,
                                          heroes::BulletPlayerNormal::kShotLayer);
  RegisterShakePreset();
  // The heroes' own templates first: the battle's stand-in figures only fill the ids they leave.
  heroes::MainHeroTemplates::Register();
  heroes::AllyTemplates::Register();
  BattleTemplates::Register();
  WinPopupTemplates::Register();
  LossPopupTemplates::Register();
  // The win and loss popups' upgrade button leads to the heroes' level-up.
  management::SkillScreens::Register();
  management::HeroPreviewScreens::Register();
  management::CastleScreens::RegisterBattleUpgrade();
  RegisterBuffIconTemplate();
  enemies::EnemyTemplates::Register();
  engine::SceneManager::RegisterScene(GamePlayController::kSceneName, &BuildGamePlayScene);
}

GamePlayScene::Built GamePlayScene::Build(const Options& options) {
  Built built;
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = kHalfHeight;
  camera->backgroundColor = Color::FromBytes(22, 26, 38);

  GameObject* battle = GameObject::Create("Battle");
  // A held battle keeps its controller apart, so the field under "Battle" stays in view while the
  // controller's object waits to be switched on.
  GameObject* controllerObject = options.holdBattle ? GameObject::Create("GameController") : battle;
  auto* game = controllerObject->AddComponent<GamePlayController>();
  built.gameController = controllerObject;
  built.game = game;
  game->GameCamera = camera;
  game->isTutorial = options.isTutorial;
  game->isTrial = options.isTrial;
  game->bossHunter = options.bossHunter;
  game->damageTextTemplate = BattleTemplates::kTextDamage;
  for (int zone = 1; zone <= BattleTemplates::kBackdrops; ++zone)
    game->backgroundTemplates.push_back(BattleTemplates::Backdrop(zone));

  // The scene's own backdrop is the first zone's; the controller swaps it for the zone's.
  GameObject* backgrounds = Create("Background", battle->transform(), {0.0f, 0.0f});
  engine::Instantiate(BattleTemplates::Backdrop(1), backgrounds->transform());
  game->bgParent = backgrounds;

  GameObject* castleObject = Create("Castle", battle->transform(), kCastlePosition);
  castleObject->tag = "Castle";
  auto* castle = castleObject->AddComponent<CastleIngameController>();
  castle->isTutorial = options.isTutorial;
  castle->showHeroParticle = BattleTemplates::kShowHeroEffect;
  BuildCastle(castleObject, castle);
  built.castle = castle;
  game->castle = castleObject;

  engine::SpawnPool* bullets = BuildPools(battle->transform());
  if (castle->mainHero) castle->mainHero->_spawnPoolBullet = bullets;
  EnemyWaveManager* waves = nullptr;
  castle->enemyWaveManager = BuildEnemySide(battle->transform(), options.bossHunter, &waves);
  // The battle's kill count; the run keeps the first one made.
  GameObject::Create("GameStats")->AddComponent<GameStats>();

  GameObject* range = Create("EnemyOnRange", battle->transform(), {0.0f, (kWallTop + kHalfHeight) * 0.5f});
  AddTriggerBox(range, {2.0f * kHalfWidth, kHalfHeight - kWallTop});
  auto* rangeList = range->AddComponent<heroes::ListEnemyOnRange>();
  game->EnemyOnRange = rangeList;
  AddAutomaticAttack(game, castle, rangeList, built);

  GameObject* bossPositions = Create("BossPositions", battle->transform(), {0.0f, 0.0f});
  for (int i = 0; i < 4; ++i)
    Create("BossPos" + std::to_string(i), bossPositions->transform(), kBossPositions[i]);

  BuildEdges(battle->transform());
  BuildIceBoltMarkers(battle->transform());
  BuildPrefabs(battle->transform());
  heroes::SkillIngameController* skills = heroes::BuildSkillAiming(battle->transform());
  if (castle->mainHero) castle->mainHero->_skillIngamecontroller = skills;
  BuildHud(game, castle, waves, skills, built);
  if (options.holdBattle) controllerObject->SetActive(false);
  return built;
}

}  // namespace game::battle
