#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
namespace game::data {
class BossHunterModel;
struct BossHunterDBModel;
struct BossHunterDetailModel;
}  // namespace game::data

namespace game::live {

/// The lobby's speech bubbles: the boss taunts the player and the hero answers, again and again.
/// The boss speaks from strength when the chosen level is out of reach, as an equal at the highest
/// unlocked level and from weakness at a level already beaten; the hero answers in kind.
class BossChatControl : public engine::ComponentOf<BossChatControl> {
 public:
  /// Seconds of the chat cycle.
  static constexpr float kFirstWait = 5.0f;
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kShrinkSeconds = 0.1f;
  static constexpr float kBossLineSeconds = 3.0f;
  static constexpr float kHeroLineSeconds = 10.0f;
  static constexpr float kBetweenShrinks = 1.0f;
  static constexpr float kRestSeconds = 5.0f;
  /// Losses at one level after which the hero no longer boasts.
  static constexpr int kHeroWeakAfterLosses = 2;

  static const std::vector<std::string> bossChatStrong;
  static const std::vector<std::string> bossChatNormal;
  static const std::vector<std::string> bossChatWeak;
  static const std::vector<std::string> heroChatStrong;
  static const std::vector<std::string> heroChatNormal;
  static const std::vector<std::string> heroChatWeak;

  /// The list the boss draws from for `bossHunter` with unlock row `star` S and result row `lose`.
  static const std::vector<std::string>& BossLines(const data::BossHunterModel& bossHunter, int star);
  /// The list the hero draws from.
  static const std::vector<std::string>& HeroLines(const data::BossHunterModel& bossHunter, int star,
                                                   int lose);
  /// A line of `lines` at a random index from 0 to size − 2 (the last line is never drawn); "" for an
  /// empty list.
  static std::string DrawLine(const std::vector<std::string>& lines);

  /// Keeps the record with its unlock row and its result row at `curLevel`, hides both bubbles and
  /// starts the chat over.
  void ShowChatWithBoss(const std::shared_ptr<data::BossHunterModel>& bossHunter);

  engine::ObjectRef<engine::GameObject> bossChatObj;
  engine::ObjectRef<engine::GameObject> heroChatObj;
  engine::ObjectRef<engine::ui::Text> lblBossChat;
  engine::ObjectRef<engine::ui::Text> lblHeroChat;

  std::shared_ptr<data::BossHunterModel> _curBossHunter;
  std::shared_ptr<data::BossHunterDetailModel> _bossDetailModel;
  std::shared_ptr<data::BossHunterDBModel> _bossDBModel;

 private:
  engine::Routine ShowChat();
  static void Grow(engine::GameObject* bubble);
  static void Shrink(engine::GameObject* bubble);
  engine::RoutineHandle showChatEnumator;
};

}  // namespace game::live
