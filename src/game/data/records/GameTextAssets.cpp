#include "game/data/records/GameTextAssets.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/Resources.h"

namespace game::data {

engine::ObjectRef<GameTextAssets> GameTextAssets::_instance;

GameTextAssets* GameTextAssets::GetInstance() { return _instance.Get(); }

void GameTextAssets::RegisterTemplate() {
  engine::Templates::Register(kTemplateName, [](engine::GameObject& root) {
    root.AddComponent<GameTextAssets>()->LoadFromResources();
  });
}

void GameTextAssets::LoadFromResources() {
  const std::pair<const char*, std::shared_ptr<const TextAsset>*> fields[] = {
      {"game_configuration", &game_configuration},
      {"gameCharacters", &gameCharacters},
      {"gameAllies", &gameAllies},
      {"GameItemsWeapon", &GameItemsWeapon},
      {"GameItemsArmor", &GameItemsArmor},
      {"GameItemsArtifact", &GameItemsArtifact},
      {"GameItemsMaterial", &GameItemsMaterial},
      {"gameEnemies", &gameEnemies},
      {"ListAllLevel", &ListAllLevel},
      {"ListCompleteQuest", &ListCompleteQuest},
      {"ListDailyQuest", &ListDailyQuest},
      {"game_craft_weapon_recipe", &game_craft_weapon_recipe},
      {"game_craft_armor_recipe", &game_craft_armor_recipe},
      {"game_craft_artifact_recipe", &game_craft_artifact_recipe},
      {"game_craft_material_recipe", &game_craft_material_recipe},
      {"TreasureBox", &TreasureBox},
      {"gameCastle", &gameCastle},
      {"dailyEvent", &dailyEvent},
      {"eventPrize", &eventPrize},
  };
  for (const auto& [name, field] : fields) {
    *field = std::make_shared<const TextAsset>(TextAsset{name, engine::Resources::LoadText(name)});
  }
}

void GameTextAssets::Start() {
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

}  // namespace game::data
