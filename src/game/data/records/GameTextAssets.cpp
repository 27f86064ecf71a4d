/*
 * Loads the game's content texts into one component and makes it reachable from anywhere. The
 * registered template adds the component and fills it at once; `Start` later publishes it as the
 * instance. A single table of names and member pointers drives both the loading and the lookup by
 * name, so a new asset needs a member and one row there.
 */
#include "game/data/records/GameTextAssets.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/Resources.h"
#include "game/services/SingletonHolder.h"

namespace game::data {

namespace {

using Holder = services::ComponentHolder<GameTextAssets>;

}  // namespace

GameTextAssets* GameTextAssets::GetInstance() { return Holder::Get(); }

void GameTextAssets::RegisterTemplate() {
  engine::Templates::Register(kTemplateName, [](engine::GameObject& root) {
    root.AddComponent<GameTextAssets>()->LoadFromResources();
  });
}

namespace {

// In the holder's declaration order, which is the order the start-up loads them in.
constexpr std::pair<std::string_view, GameTextAssets::AssetField> kFields[] = {
    {"game_configuration", &GameTextAssets::game_configuration},
    {"gameCharacters", &GameTextAssets::gameCharacters},
    {"gameAllies", &GameTextAssets::gameAllies},
    {"GameItemsWeapon", &GameTextAssets::GameItemsWeapon},
    {"GameItemsArmor", &GameTextAssets::GameItemsArmor},
    {"GameItemsArtifact", &GameTextAssets::GameItemsArtifact},
    {"GameItemsMaterial", &GameTextAssets::GameItemsMaterial},
    {"gameEnemies", &GameTextAssets::gameEnemies},
    {"ListAllLevel", &GameTextAssets::ListAllLevel},
    {"ListCompleteQuest", &GameTextAssets::ListCompleteQuest},
    {"ListDailyQuest", &GameTextAssets::ListDailyQuest},
    {"game_craft_weapon_recipe", &GameTextAssets::game_craft_weapon_recipe},
    {"game_craft_armor_recipe", &GameTextAssets::game_craft_armor_recipe},
    {"game_craft_artifact_recipe", &GameTextAssets::game_craft_artifact_recipe},
    {"game_craft_material_recipe", &GameTextAssets::game_craft_material_recipe},
    {"TreasureBox", &GameTextAssets::TreasureBox},
    {"gameCastle", &GameTextAssets::gameCastle},
    {"dailyEvent", &GameTextAssets::dailyEvent},
    {"eventPrize", &GameTextAssets::eventPrize},
};

}  // namespace

// Compares names exactly, so "gameEnemies" gives its field and "GameEnemies" gives null. The
// result is a pointer to member, not an asset: test it for null, then apply it to a holder with
// `->*`.
GameTextAssets::AssetField GameTextAssets::FieldNamed(std::string_view name) {
  for (const auto& [fieldName, field] : kFields) {
    if (fieldName == name) return field;
  }
  return nullptr;
}

void GameTextAssets::LoadFromResources() {
  for (const auto& [name, field] : kFields) {
    const std::string resource(name);
    // Each pass replaces the field's pointer. After a second load, a raw pointer from a getter
    // stays valid only while some other shared pointer still owns the old asset.
    this->*field = std::make_shared<const services::TextAsset>(
        services::TextAsset{resource, engine::Resources::LoadText(resource)});
  }
}

void GameTextAssets::Start() {
  // Assigned without a check for an earlier holder, so the latest one to start wins. Until this
  // runs, `GetInstance` does not return this holder, even though its fields are already filled.
  Holder::Held() = this;
  engine::DontDestroyOnLoad(gameObject());
}

}  // namespace game::data
