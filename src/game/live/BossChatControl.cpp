/*
 * Plays a looping exchange of speech bubbles between a boss and a hero. ShowChatWithBoss stores
 * the boss with its two database rows and restarts the ShowChat coroutine, which compares the
 * boss's level with those rows to choose a list through BossLines and HeroLines, then takes a
 * random line through DrawLine. The rows are the objects BossHunterManager holds, so a change made
 * to them shows in the next cycle.
 */
#include "game/live/BossChatControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossHunterManager.h"

namespace game::live {

// Order matters in these lists: DrawLine skips the final entry, so a line appended here stays
// unspoken and makes the former last one eligible. Of five lines, indices 0 to 3 can come up.
const std::vector<std::string> BossChatControl::bossChatStrong = {
    "You are to weak   <sprite=2> Training more and come back here", "I not fight with weak man   <sprite=8>",
    "Really, you want to fight with me ? it's a best joke i hear today   <sprite=0> <sprite=0> <sprite=0>",
    "you need training more, this place only for a Man   <sprite=4>",
    "Bring a good weapon and come back here, weak man   <sprite=2>"};
const std::vector<std::string> BossChatControl::bossChatNormal = {
    "Let's fight like a man, are you scared now   <sprite=4>?",
    "I will destroy you and your empire   <sprite=1>",
    "Who will the last one, Let's find the answer   <sprite=3>",
    "Glory only for the last man, the coward   <sprite=2>?",
    "See my power, my army, you will not survive for 1 minutes  <sprite=5>"};
const std::vector<std::string> BossChatControl::bossChatWeak = {
    "You too strong  <sprite=7>, come back tomorrow and we fight again   <sprite=5>",
    "Not bad, you had defeat me but can you win next Star <sprite=5>",
    "Go way, i don't have emotions to fight today  <sprite=6>"};
const std::vector<std::string> BossChatControl::heroChatStrong = {
    "We are ready to defeat and destroy any army   <sprite=4>", "Fight for glory  <sprite=3>"};
const std::vector<std::string> BossChatControl::heroChatNormal = {
    "We are ready to defeat and destroy any army   <sprite=4>",
    "Who will the last one, Let's find the answer   <sprite=3>", "Fight for glory  <sprite=2>?"};
const std::vector<std::string> BossChatControl::heroChatWeak = {
    "Nu, pogodi!    <sprite=5>", "<sprite=3> <sprite=3> <sprite=3> <sprite=3> <sprite=3>",
    "<sprite=1> <sprite=1> <sprite=1> <sprite=1> <sprite=1>"};

const std::vector<std::string>& BossChatControl::BossLines(const data::BossHunterModel& bossHunter,
                                                           int star) {
  // With star 3, a boss at level 4 gives the strong list, level 3 the normal one and level 2 the
  // weak one. A locked boss gets the strong list whatever its level.
  if (!bossHunter.unlock || bossHunter.curLevel > star) return bossChatStrong;
  return bossHunter.curLevel == star ? bossChatNormal : bossChatWeak;
}

const std::vector<std::string>& BossChatControl::HeroLines(const data::BossHunterModel& bossHunter, int star,
                                                           int lose) {
  // Losses count before the levels are compared for equality: with star 3, level 2 and a lose of
  // 2, the hero gets the weak list, while BossLines, which ignores losses, also returns the boss's
  // weak list.
  if (!bossHunter.unlock || bossHunter.curLevel > star || lose >= kHeroWeakAfterLosses) return heroChatWeak;
  return bossHunter.curLevel == star ? heroChatNormal : heroChatStrong;
}

std::string BossChatControl::DrawLine(const std::vector<std::string>& lines) {
  if (lines.empty()) return "";
  // The draw leaves the last line out, as the lobby always has.
  const int index = engine::Random::Range(0, static_cast<int>(lines.size()) - 1);
  return lines[static_cast<size_t>(index)];
}

void BossChatControl::ShowChatWithBoss(const std::shared_ptr<data::BossHunterModel>& bossHunter) {
  _curBossHunter = bossHunter;
  _bossDetailModel = nullptr;
  _bossDBModel = nullptr;
  if (bossHunter) {
    BossHunterManager* manager = BossHunterManager::GetInstance();
    _bossDetailModel = manager->GetBossDetailWithID(bossHunter->bossID);
    // This lookup can write: when there is no result row for this boss at this level, the manager
    // inserts one.
    _bossDBModel = manager->GetBossHunterDBModel(bossHunter->bossID, bossHunter->curLevel);
  }
  // The old loop stops before the bubbles shrink, so it can't grow them again and two loops never
  // drive the same bubbles.
  StopRoutine(showChatEnumator);
  Shrink(bossChatObj.Get());
  Shrink(heroChatObj.Get());
  if (gameObject()->activeInHierarchy()) showChatEnumator = StartRoutine(ShowChat());
}

void BossChatControl::Grow(engine::GameObject* bubble) {
  if (!bubble) return;
  bubble->SetActive(true);
  engine::Tween::DOScale(bubble->transform(), engine::Vector2{1.0f, 1.0f}, kGrowSeconds);
}

void BossChatControl::Shrink(engine::GameObject* bubble) {
  // Shrinking flattens the height to 0 but leaves the object active; this test skips a bubble that
  // has not been activated yet.
  if (!bubble || !bubble->activeSelf()) return;
  engine::Tween::DOScale(bubble->transform(), engine::Vector2{1.0f, 0.0f}, kShrinkSeconds);
}

engine::Routine BossChatControl::ShowChat() {
  co_await engine::Wait(kFirstWait);
  // After the opening wait of 5 seconds, one cycle lasts 3 + 10 + 1 + 5 + 5 = 24 seconds. Level,
  // star and losses are read anew in each cycle.
  for (;;) {
    if (!_curBossHunter) co_return;
    // A boss without an unlock row stands as out of reach.
    const int star = _bossDetailModel ? _bossDetailModel->star : 0;
    const int lose = _bossDBModel ? _bossDBModel->lose : 0;
    Grow(bossChatObj.Get());
    if (lblBossChat) lblBossChat->text = DrawLine(BossLines(*_curBossHunter, star));
    co_await engine::Wait(kBossLineSeconds);
    Grow(heroChatObj.Get());
    if (lblHeroChat) lblHeroChat->text = DrawLine(HeroLines(*_curBossHunter, star, lose));
    co_await engine::Wait(kHeroLineSeconds);
    Shrink(bossChatObj.Get());
    co_await engine::Wait(kBetweenShrinks);
    Shrink(heroChatObj.Get());
    co_await engine::Wait(kRestSeconds);
    co_await engine::Wait(kRestSeconds);
  }
}

}  // namespace game::live
