#pragma once

#include <memory>
#include <string_view>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/data/records/TextAsset.h"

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
  using AssetField = std::shared_ptr<const TextAsset> GameTextAssets::*;
  /// The field of that name (each content file is the field of its name), or null when none is.
  static AssetField FieldNamed(std::string_view name);

  /// Fills every field from the resource named after it.
  void LoadFromResources();
  /// Stores the holder as the instance and keeps its object across scene switches.
  void Start() override;

  std::shared_ptr<const TextAsset> game_configuration;
  std::shared_ptr<const TextAsset> gameCharacters;
  std::shared_ptr<const TextAsset> gameAllies;
  std::shared_ptr<const TextAsset> GameItemsWeapon;
  std::shared_ptr<const TextAsset> GameItemsArmor;
  std::shared_ptr<const TextAsset> GameItemsArtifact;
  std::shared_ptr<const TextAsset> GameItemsMaterial;
  std::shared_ptr<const TextAsset> gameEnemies;
  std::shared_ptr<const TextAsset> ListAllLevel;
  std::shared_ptr<const TextAsset> ListCompleteQuest;
  std::shared_ptr<const TextAsset> ListDailyQuest;
  std::shared_ptr<const TextAsset> game_craft_weapon_recipe;
  std::shared_ptr<const TextAsset> game_craft_armor_recipe;
  std::shared_ptr<const TextAsset> game_craft_artifact_recipe;
  std::shared_ptr<const TextAsset> game_craft_material_recipe;
  std::shared_ptr<const TextAsset> TreasureBox;
  std::shared_ptr<const TextAsset> gameCastle;
  std::shared_ptr<const TextAsset> dailyEvent;
  std::shared_ptr<const TextAsset> eventPrize;

  /// `game_configuration` (maps onto the game configuration record).
  const TextAsset* GetGameConfig() const { return game_configuration.get(); }
  /// `gameCharacters` (main heroes, `ListCharacter`).
  const TextAsset* GetGameCharacters() const { return gameCharacters.get(); }
  /// `gameAllies` (allies, `ListCharacter`).
  const TextAsset* GetGameAllies() const { return gameAllies.get(); }
  /// `GameItemsWeapon` (`ListItemModel`).
  const TextAsset* GetGameItemsWeapon() const { return GameItemsWeapon.get(); }
  /// `GameItemsArmor` (`ListItemModel`).
  const TextAsset* GetGameItemsArmor() const { return GameItemsArmor.get(); }
  /// `GameItemsArtifact` (`ListItemModel`).
  const TextAsset* GetGameItemsArtifact() const { return GameItemsArtifact.get(); }
  /// `GameItemsMaterial` (`ListItemModel`).
  const TextAsset* GetGameItemsMaterial() const { return GameItemsMaterial.get(); }
  /// `gameEnemies` (`ListEnemy`).
  const TextAsset* GetgameEnemies() const { return gameEnemies.get(); }
  /// `ListAllLevel` (the level index, `ListLevelSave`).
  const TextAsset* GetListAllLevel() const { return ListAllLevel.get(); }
  /// `ListCompleteQuest` (`ListQuestModel`).
  const TextAsset* GetListCompleteQuest() const { return ListCompleteQuest.get(); }
  /// `ListDailyQuest` (`ListQuestModel`).
  const TextAsset* GetListDailyQuest() const { return ListDailyQuest.get(); }
  /// `game_craft_weapon_recipe` (`ListCraftRecipeModel`).
  const TextAsset* GetGame_craft_weapon_recipe() const { return game_craft_weapon_recipe.get(); }
  /// `game_craft_armor_recipe` (`ListCraftRecipeModel`).
  const TextAsset* GetGame_craft_armor_recipe() const { return game_craft_armor_recipe.get(); }
  /// `game_craft_artifact_recipe` (`ListCraftRecipeModel`).
  const TextAsset* GetGame_craft_artifact_recipe() const { return game_craft_artifact_recipe.get(); }
  /// `game_craft_material_recipe` (`ListCraftRecipeModel`).
  const TextAsset* GetGame_craft_material_recipe() const { return game_craft_material_recipe.get(); }
  /// `TreasureBox` (the loot-box table).
  const TextAsset* GetTreasureBox() const { return TreasureBox.get(); }
  /// `gameCastle` (`ListCastle`).
  const TextAsset* GetGameCastle() const { return gameCastle.get(); }
  /// `dailyEvent` (`ListDailyEventModel`).
  const TextAsset* GetDailyEvent() const { return dailyEvent.get(); }
  /// `eventPrize` (`ListPrizeDetailModel`).
  const TextAsset* GetListEventPrize() const { return eventPrize.get(); }

 private:
  static engine::ObjectRef<GameTextAssets> _instance;
};

}  // namespace game::data
