#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/services/TextAsset.h"

namespace game::data {

/// The holder of the content text assets for the start-up sequence. It lives on its own object, made
/// from the "GameTextAssets" template, kept across scene switches until the covered switch destroys
/// it; from then on the holder counts as absent and its content can no longer be read.
class GameTextAssets : public engine::ComponentOf<GameTextAssets> {
 public:
  /// Name of the template that builds the holder's object.
  static constexpr const char* kTemplateName = "GameTextAssets";

  /// The holder that started last, or null when none has started or its object was destroyed.
  static GameTextAssets* GetInstance();
  /// Registers the "GameTextAssets" template: an object with a holder whose 19 fields are loaded from
  /// the resources of the same names ("gameCharacters", "ListAllLevel", ...). A missing content file
  /// makes the template fail with the resource named.
  static void RegisterTemplate();

  /// A text-asset field of the holder.
  using AssetField = std::shared_ptr<const services::TextAsset> GameTextAssets::*;
  /// The field of that name (each content file is the field of its name), or null when none is.
  static AssetField FieldNamed(std::string_view name);

  /// Fills every field from the resource named after it.
  void LoadFromResources();
  /// Stores the holder as the instance and keeps its object across scene switches.
  void Start() override;

  std::shared_ptr<const services::TextAsset> game_configuration;
  std::shared_ptr<const services::TextAsset> gameCharacters;
  std::shared_ptr<const services::TextAsset> gameAllies;
  std::shared_ptr<const services::TextAsset> GameItemsWeapon;
  std::shared_ptr<const services::TextAsset> GameItemsArmor;
  std::shared_ptr<const services::TextAsset> GameItemsArtifact;
  std::shared_ptr<const services::TextAsset> GameItemsMaterial;
  std::shared_ptr<const services::TextAsset> gameEnemies;
  std::shared_ptr<const services::TextAsset> ListAllLevel;
  std::shared_ptr<const services::TextAsset> ListCompleteQuest;
  std::shared_ptr<const services::TextAsset> ListDailyQuest;
  std::shared_ptr<const services::TextAsset> game_craft_weapon_recipe;
  std::shared_ptr<const services::TextAsset> game_craft_armor_recipe;
  std::shared_ptr<const services::TextAsset> game_craft_artifact_recipe;
  std::shared_ptr<const services::TextAsset> game_craft_material_recipe;
  std::shared_ptr<const services::TextAsset> TreasureBox;
  std::shared_ptr<const services::TextAsset> gameCastle;
  std::shared_ptr<const services::TextAsset> dailyEvent;
  std::shared_ptr<const services::TextAsset> eventPrize;

  /// `game_configuration` (maps onto the game configuration record).
  const services::TextAsset* GetGameConfig() const { return game_configuration.get(); }
  /// `gameCharacters` (main heroes, `ListCharacter`).
  const services::TextAsset* GetGameCharacters() const { return gameCharacters.get(); }
  /// `gameAllies` (allies, `ListCharacter`).
  const services::TextAsset* GetGameAllies() const { return gameAllies.get(); }
  /// `GameItemsWeapon` (`ListItemModel`).
  const services::TextAsset* GetGameItemsWeapon() const { return GameItemsWeapon.get(); }
  /// `GameItemsArmor` (`ListItemModel`).
  const services::TextAsset* GetGameItemsArmor() const { return GameItemsArmor.get(); }
  /// `GameItemsArtifact` (`ListItemModel`).
  const services::TextAsset* GetGameItemsArtifact() const { return GameItemsArtifact.get(); }
  /// `GameItemsMaterial` (`ListItemModel`).
  const services::TextAsset* GetGameItemsMaterial() const { return GameItemsMaterial.get(); }
  /// `gameEnemies` (`ListEnemy`).
  const services::TextAsset* GetgameEnemies() const { return gameEnemies.get(); }
  /// `ListAllLevel` (the level index, `ListLevelSave`).
  const services::TextAsset* GetListAllLevel() const { return ListAllLevel.get(); }
  /// `ListCompleteQuest` (`ListQuestModel`).
  const services::TextAsset* GetListCompleteQuest() const { return ListCompleteQuest.get(); }
  /// `ListDailyQuest` (`ListQuestModel`).
  const services::TextAsset* GetListDailyQuest() const { return ListDailyQuest.get(); }
  /// `game_craft_weapon_recipe` (`ListCraftRecipeModel`).
  const services::TextAsset* GetGame_craft_weapon_recipe() const { return game_craft_weapon_recipe.get(); }
  /// `game_craft_armor_recipe` (`ListCraftRecipeModel`).
  const services::TextAsset* GetGame_craft_armor_recipe() const { return game_craft_armor_recipe.get(); }
  /// `game_craft_artifact_recipe` (`ListCraftRecipeModel`).
  const services::TextAsset* GetGame_craft_artifact_recipe() const {
    return game_craft_artifact_recipe.get();
  }
  /// `game_craft_material_recipe` (`ListCraftRecipeModel`).
  const services::TextAsset* GetGame_craft_material_recipe() const {
    return game_craft_material_recipe.get();
  }
  /// `TreasureBox` (the loot-box table).
  const services::TextAsset* GetTreasureBox() const { return TreasureBox.get(); }
  /// `gameCastle` (`ListCastle`).
  const services::TextAsset* GetGameCastle() const { return gameCastle.get(); }
  /// `dailyEvent` (`ListDailyEventModel`).
  const services::TextAsset* GetDailyEvent() const { return dailyEvent.get(); }
  /// `eventPrize` (`ListPrizeDetailModel`).
  const services::TextAsset* GetListEventPrize() const { return eventPrize.get(); }
};

}  // namespace game::data
