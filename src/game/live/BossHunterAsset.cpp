/*
 * Builds the table of boss portraits in two passes and looks a portrait up by boss id. FromContent
 * first indexes the template skeletons by name and by enemy id, then fills bossList from the
 * explicit pairs of boss and template, and lets the content's boss list fill the gaps by id.
 */
#include "game/live/BossHunterAsset.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "game/data/records/BossHunterModel.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/services/FileUtils.h"

namespace game::live {

std::shared_ptr<const engine::SkeletonData> BossHunterAsset::GetGameObjectByID(int bossID) const {
  for (const BossHunterSkeletonWithID& entry : bossList)
    if (entry.bossID == bossID) return entry.bossSkeleton;
  throw std::out_of_range("BossHunterAsset: no portrait for boss id " + std::to_string(bossID));
}

std::shared_ptr<const BossHunterAsset> BossHunterAsset::FromContent(const data::ListBossModel* bosses) {
  const auto templates = services::FileUtils::LoadJsonFile<enemies::ListEnemyTemplate>(
      enemies::EnemyTemplates::kTemplatesResource);
  std::map<std::string, std::string> skeletonOfTemplate;
  std::map<int32_t, std::string> skeletonOfEnemy;
  // emplace keeps the first entry, so a later template with the same name or enemy id changes
  // nothing. Ids of 0 or below stay out of the second index.
  for (const enemies::EnemyTemplateModel& entry : templates->listEnemyTemplate) {
    skeletonOfTemplate.emplace(entry.name, entry.skeleton);
    if (entry.enemyID > 0) skeletonOfEnemy.emplace(entry.enemyID, entry.skeleton);
  }

  auto asset = std::make_shared<BossHunterAsset>();
  std::set<int32_t> covered;
  auto add = [&](int32_t bossID, const std::string& skeletonName) {
    auto skeleton = engine::SkeletonDataRegistry::Find(skeletonName);
    // An unregistered skeleton leaves the id out of covered, so the second pass may still find a
    // portrait through the enemy id.
    if (!skeleton) return;
    asset->bossList.push_back({bossID, std::move(skeleton)});
    covered.insert(bossID);
  };
  for (const auto& [bossID, templateName] : enemies::EnemyTemplates::BossHunterAssets()) {
    const auto found = skeletonOfTemplate.find(templateName);
    if (found != skeletonOfTemplate.end()) add(bossID, found->second);
  }
  if (bosses) {
    for (const auto& boss : bosses->listBossModel) {
      if (!boss || covered.contains(boss->bossID)) continue;
      const auto found = skeletonOfEnemy.find(boss->bossID);
      if (found != skeletonOfEnemy.end()) add(boss->bossID, found->second);
    }
  }
  return asset;
}

}  // namespace game::live
