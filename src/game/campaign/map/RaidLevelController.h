#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/data/records/LevelModel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game::data {
struct LevelSaveModel;
struct GameStageDBModel;
struct PlayerDataModel;
}  // namespace game::data

namespace game::management {
class ItemEndGameRewardUI;
}

namespace game::campaign {

class PopupRaid;

/// The stage popup: one stage with today's plays, its stars, the three modes and the rewards a raid
/// can bring. From it the stage is played in the chosen mode, or raided once or up to ten times at
/// once for raid tickets and stamina.
class RaidLevelController : public engine::ComponentOf<RaidLevelController> {
 public:
  /// Popup template of the app-wide popup table (entry 14) and of the home scene's popup host.
  static constexpr const char* kTemplateName = "PopupRaidLevel";
  static constexpr const char* kSceneTemplateName = "PopupRaidLevelScene";
  /// Registers both popup templates and the raid reward popup's.
  static void RegisterTemplates();

  void Start() override;
  void OnEnable() override;

  /// Shows the stage; every opening calls it.
  void SetLevelData(const std::shared_ptr<data::LevelModel>& level,
                    const std::shared_ptr<data::LevelSaveModel>& levelModel);
  void UpdateData();
  void UpdateListReward();
  /// The mode buttons: 0 easy, 1 normal, 2 hard.
  void SelectGameMode(int gameMode);
  void OnButtonPlayClick();
  /// The raid buttons: 1 and 10.
  void RaidLevel(int _numbRaid);
  engine::Routine StartRaidLevel();
  void AddBonusRecipe(const data::BonusRecipe& recipe);
  void AddBonusMaterial(const data::BonusMaterial& material);
  void ClaimRecipe(const data::BonusRecipe& recipeBonus);
  void ClosePopup();
  void LoadLanguage();
  bool IsInRaid() const { return _isInRaid; }

  engine::ObjectRef<engine::ui::Text> _txtLevel;
  std::array<engine::ObjectRef<engine::ui::Image>, 3> _stars;
  engine::Sprite _starOn, _starOff;
  engine::ObjectRef<engine::ui::Button> btnRaidX1;
  engine::ObjectRef<engine::ui::Button> btnRaidX10;
  engine::ObjectRef<engine::ui::Text> _txtTicket;
  std::vector<engine::ObjectRef<engine::ui::Button>> btnClose;
  engine::ObjectRef<engine::ui::Button> _btnPlay;
  engine::ObjectRef<management::ItemEndGameRewardUI> itemCoins;
  engine::ObjectRef<management::ItemEndGameRewardUI> itemGems;
  std::vector<engine::ObjectRef<management::ItemEndGameRewardUI>> listBonusRecipeUI;
  std::vector<engine::ObjectRef<management::ItemEndGameRewardUI>> listMaterialsItemUI;
  std::array<engine::ObjectRef<engine::GameObject>, 3> listLevelModeSelect;
  /// Template of the raid reward popup.
  std::string raidPopupTemplate;
  engine::ObjectRef<engine::ui::Text> langStage, langReward, langEasy, langNormal, langHard;

  std::shared_ptr<data::GameStageDBModel> gameStageDBModel;
  std::shared_ptr<data::PlayerDataModel> _myplayer;
  std::shared_ptr<data::LevelModel> currentLevel;
  std::shared_ptr<data::LevelSaveModel> curLevelModel;
  bool _isInRaid = false;
  int numbRaid = 0;
  std::vector<data::BonusRecipe> listRecipeRaid;
  std::vector<data::BonusMaterial> listItemsRaid;
  engine::ObjectRef<engine::GameObject> raidPopup;
  engine::ObjectRef<PopupRaid> _raidPopup;

 private:
  /// The stamina one play of the stage takes; a cost of 0 or less means the stage takes none.
  int StaminaCost() const;
  /// Mode marker i is shown only for mode `mode`.
  void ShowModeMarkers(int mode);
  /// What the raid routine does: rolls `numbRaid` raids, shows them and grants them in one transaction.
  void CarryOutRaid();
  /// The raid reward popup, made under the stage popup's parent on the first raid.
  PopupRaid* RaidPopup();
};

}  // namespace game::campaign
