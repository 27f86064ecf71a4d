#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine::ui
namespace game::data {
class BossHunterModel;
class CharacterModel;
struct ListBossModel;
}  // namespace game::data

namespace game::live {

class BossInfoUI;
class BossUI;

/// The boss-hunter lobby "BossScene": one boss figure at a time with icons and previous/next buttons
/// to pick another, the level selector (1 to 9 stars), the info panel with the play button, the
/// player's main hero and allies standing on the castle, the skill window and the daily-limit popup.
/// The play button starts "BossHunterScene" with the chosen boss and level; back returns home.
class BossSceneControl : public engine::ComponentOf<BossSceneControl> {
 public:
  /// Preference: the position of the boss last sent into battle.
  static constexpr const char* kLastBossPlay = "LastBossPlay";
  /// The scenes the lobby opens.
  static constexpr const char* kBattleScene = "BossHunterScene";
  static constexpr const char* kHomeScene = "Home_scene_2";
  /// What the daily-play label says.
  static constexpr const char* kUnlimited = "Unlimited";
  /// The highest VIP level still held to the daily limit (1 is a normal player).
  static constexpr int kLastNonVipLevel = 1;
  /// Seconds of the set-up and of each half of a boss change.
  static constexpr float kSetUpWait = 0.1f;
  static constexpr float kAfterFirstShow = 0.5f;
  static constexpr float kChangeHalf = 0.5f;

  void Start() override;

  // ---- Button actions.
  void NextAction();
  void PrevAction();
  /// An icon was switched on: show the boss at position `bossSelect`.
  void OnChangeBoss(int bossSelect);
  void NextStarBoss();
  void PreviewStarBoss();
  void BackAtion();
  /// The play button: the daily limit (players without VIP), else the battle.
  void PlayHunterBossAction();
  /// Opens the skill window.
  void ShowSkillAction();
  /// Restarts the set-up routine (heroes on the castle).
  void ReloadCastleData();

  /// Starts the battle with the shown boss at its chosen level, without the daily check: the record
  /// becomes the next battle's boss, the day's count goes up by one, the player row is saved and the
  /// position kept under "LastBossPlay".
  void PlayBossHunter();
  /// The first record of the boss list with `id`; a new empty record when there is none.
  std::shared_ptr<data::BossHunterModel> GetBossHunterWithID(int id) const;
  /// Lights the selector's stars up to the shown record's `curLevel` and sets the level buttons.
  void LoadBossPirze();

  std::vector<engine::ObjectRef<BossUI>> listBoss;
  std::vector<engine::ObjectRef<engine::ui::Toggle>> listBossIcon;
  engine::ObjectRef<engine::ui::Button> btnPrev;
  engine::ObjectRef<engine::ui::Button> btnNext;
  engine::ObjectRef<engine::ui::Button> btnPrevStar;
  engine::ObjectRef<engine::ui::Button> btnNextStar;
  engine::ObjectRef<engine::GameObject> showBossParticle;

  engine::ObjectRef<engine::GameObject> mainHero;
  engine::ObjectRef<engine::GameObject> leftHero1;
  engine::ObjectRef<engine::GameObject> rightHero1;
  engine::ObjectRef<engine::GameObject> leftHero2;
  engine::ObjectRef<engine::GameObject> rightHero2;
  engine::ObjectRef<engine::GameObject> mainHeroPos;
  engine::ObjectRef<engine::GameObject> leftHero1Pos;
  engine::ObjectRef<engine::GameObject> rightHero1Pos;
  engine::ObjectRef<engine::GameObject> leftHero2Pos;
  engine::ObjectRef<engine::GameObject> rightHero2Pos;
  std::map<int, std::shared_ptr<data::CharacterModel>> listSupportHero;

  engine::ObjectRef<engine::ui::Text> lblDaiLyPlay;
  engine::ObjectRef<engine::GameObject> popupAlertPlay;
  engine::ObjectRef<engine::GameObject> popupSkill;
  engine::ObjectRef<BossInfoUI> bossInfoUI;
  std::vector<engine::ObjectRef<engine::ui::Image>> starObj;
  engine::Sprite starOn;
  engine::Sprite starOff;

  engine::ObjectRef<engine::ui::Text> langPrize;
  engine::ObjectRef<engine::ui::Text> langSkill;
  engine::ObjectRef<engine::ui::Text> langBack;
  engine::ObjectRef<engine::ui::Text> langUpgrade;
  engine::ObjectRef<engine::ui::Text> langMaterial;
  engine::ObjectRef<engine::ui::Text> langEquiptment;
  engine::ObjectRef<engine::ui::Text> langAllies;

  int curBoss = 0;
  int oldBoss = 0;
  bool isShowBoss = false;
  std::shared_ptr<data::ListBossModel> _listBossModel;
  engine::ObjectRef<BossUI> curBossUI;

 private:
  int Count() const { return static_cast<int>(listBoss.size()); }
  BossUI* FigureAt(int position) const;
  void SetIconsInteractable(bool interactable);
  static void SetInteractable(const engine::ObjectRef<engine::ui::Button>& button, bool interactable);
  void RefreshLevel();
  engine::Routine SetUp();
  engine::Routine ShowBoss();
  void PlaceHeroes();
  engine::GameObject* PlaceFigure(const std::string& templateName,
                                  const engine::ObjectRef<engine::GameObject>& at);
};

}  // namespace game::live
