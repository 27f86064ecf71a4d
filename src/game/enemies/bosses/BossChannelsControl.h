#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/enemies/EnemyTemplateParts.h"
#include "game/services/JsonMapping.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::data {
struct SkillModel;
}

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The channel bar of a hunter boss's template: where the bar stands over the feet, its size, the
/// colours of its back and fill, and the particle look shown around the boss while it channels.
struct BossChannelsTemplate {
  TemplatePoint position{0.0f, 3.2f};
  float width = 2.0f;
  float height = 0.22f;
  std::string backColor = "#201a30c8";
  std::string fillColor = "#7fd0ff";
  EnemyLookModel particleChanels;

  static constexpr auto JsonFields() {
    using B = BossChannelsTemplate;
    return std::tuple{
        services::Field("position", &B::position),   services::Field("width", &B::width),
        services::Field("height", &B::height),       services::Field("backColor", &B::backColor),
        services::Field("fillColor", &B::fillColor), services::Field("particleChanels", &B::particleChanels)};
  }
};

/// One channelled skill at a time over a hunter boss: the bar opens at half, fills by itself in
/// `timeProgress` / 2 seconds and every hero hit pushes it back by the hero's damage stat. A full bar
/// raises the success, an empty one or a channel of more than 20 s the failure; the boss subscribes its
/// hooks to both. The bar's drawn width is its fill. Main thread only; waits are scaled game time.
class BossChannelsControl : public engine::ComponentOf<BossChannelsControl> {
 public:
  using OnChannelsSucces = engine::Event<>;
  using OnChannelsFail = engine::Event<>;

  /// The bar's holder and the particles, shown while a channel runs.
  engine::ObjectRef<engine::GameObject> progressObj;
  engine::ObjectRef<engine::GameObject> particleChanels;
  /// The bar; its width is the fill (may be absent).
  engine::ObjectRef<engine::SpriteRenderer> sprProgress;
  float curDefence = 0.0f;
  float totalDefence = 0.0f;
  OnChannelsSucces OnChannelsSuccesDelegate;
  OnChannelsFail OnChannelsFailDelegate;
  /// The bar's full width, read when the component starts.
  float progressStart = 0.0f;
  std::shared_ptr<data::SkillModel> curSkillModel;
  engine::RoutineHandle progressSkill;
  /// True while hero hits drain the bar.
  bool isProgressing = false;

  /// Steps of the fill routine.
  static constexpr float kStepSeconds = 0.1f;
  /// A channel that lasts longer fails.
  static constexpr float kLimitSeconds = 20.0f;

  BossChannelsControl();

  void Start() override;
  /// Opens a channel of `skillModel` that succeeds at `_totalDefence`, from half; a channel running is
  /// cut without an event. A total or a fill time that is not above 0 fails the channel at once.
  void SetChannelsData(std::shared_ptr<data::SkillModel> skillModel, float _totalDefence);
  /// The fill routine.
  engine::Routine ProgressChannels();
  /// A hero hit on the boss worth `damage` (the hero's damage stat); counts only while filling.
  void OnHitDamage(float damage);
  /// Shows or hides the particles alone.
  void ShowBossParticle(bool show);

  /// Checks a template's bar under `field`.
  static void CheckTemplate(const KindTemplateCheck& check, const std::string& field,
                            const BossChannelsTemplate& section);
  /// Makes the bar as a child "ChannelBar" of the boss, hidden, and returns its component.
  static BossChannelsControl* BuildTemplate(const KindTemplateBuild& build,
                                            const BossChannelsTemplate& section);

 private:
  /// Width = progressStart × curDefence / totalDefence, never below 0.
  void ApplyWidth();
  void ShowBar(bool show);
  /// Empties the bar, raises the failure and hides the bar.
  void Fail();
};

}  // namespace game::enemies
