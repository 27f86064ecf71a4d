#include "game/live/BossInGameUI.h"

#include <exception>
#include <set>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossHunterAsset.h"
#include "game/live/BossHunterManager.h"
#include "game/live/BossSkillCellUI.h"

namespace game::live {
namespace {

const engine::Color kStarLit = engine::Color::White();
const engine::Color kStarUnlit = engine::Color::FromBytes(128, 128, 128);

}  // namespace

void BossInGameUI::Start() {
  curBossHunter = BossHunterManager::GetInstance()->curBossHunter;
  if (!curBossHunter) {
    engine::Log::Error("BossInGameUI: no boss was chosen for this battle; the header stays empty");
    return;
  }
  if (lblName) lblName->text = curBossHunter->bossName;
  SetPortrait();
  ShowStars();
  DrawSkills();
}

void BossInGameUI::SetPortrait() {
  // A boss without a portrait keeps the one shown; the rest of the header does not depend on it.
  try {
    if (!bossSkeleton) return;
    if (!bossHunterSkeleton) throw std::logic_error("the header has no portraits");
    const auto skeleton = bossHunterSkeleton->GetGameObjectByID(curBossHunter->bossID);
    if (!skeleton) throw std::logic_error("the portrait has no skeleton");
    bossSkeleton->ClearState();
    bossSkeleton->SetSkeletonData(skeleton->name());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("BossInGameUI: portrait of ") + curBossHunter->bossName + ": " + e.what());
  }
}

void BossInGameUI::ShowStars() {
  if (!starsObj) return;
  int i = 0;
  for (engine::Transform* child : starsObj->transform()->children()) {
    if (auto* star = child->gameObject()->GetComponent<engine::ui::Image>()) {
      const bool lit = i < curBossHunter->curLevel;
      star->sprite = lit ? starOn : starOff;
      star->color = lit ? kStarLit : kStarUnlit;
    }
    ++i;
  }
}

void BossInGameUI::DrawSkills() {
  // The boss of this battle uses exactly the skills drawn here, in slot order.
  curBossHunter->skillList.clear();
  int numbSkill = 0;
  try {
    numbSkill = curBossHunter->GetCurrentBossModel().numbSkill;
  } catch (const std::out_of_range& e) {
    engine::Log::Error(std::string("BossInGameUI: ") + e.what() + "; the boss uses no skills");
  }
  const data::SkillList& pool = BossHunterManager::GetInstance()->skillList;
  if (numbSkill > 0 && pool.empty()) engine::Log::Error("BossInGameUI: the boss-skill list is empty");

  std::set<int> drawn;
  for (size_t slot = 0; slot < listSkill.size(); ++slot) {
    BossSkillCellUI* cell = listSkill[slot].Get();
    const bool used = static_cast<int>(slot) < numbSkill && !pool.empty();
    if (cell) cell->gameObject()->SetActive(used);
    if (!used) continue;
    // The pool's last skill is never drawn (a pool of one gives its only skill). A skill drawn before
    // is drawn again, but only a few times: the last draw stands even when it repeats one.
    const int drawable = static_cast<int>(pool.size()) - 1;
    int index = engine::Random::Range(0, drawable);
    for (int draw = 1; draw < kMaxDraws && drawn.contains(index); ++draw)
      index = engine::Random::Range(0, drawable);
    const std::shared_ptr<data::SkillModel>& skill = pool[static_cast<size_t>(index)];
    if (cell && skill) cell->SetSkillData(*skill);
    curBossHunter->skillList.push_back(skill);
    drawn.insert(index);
  }
}

}  // namespace game::live
