#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/enemies/EnemyTemplateParts.h"
#include "game/services/JsonMapping.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace game::battle {
class CastleIngameController;
}

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// A boss's beam on its template: the origins (its eyes, from the boss's feet), one line from each,
/// the lines' colour and width, and the impact drawn where they land.
struct BossBeamTemplate {
  std::vector<TemplatePoint> startBeam;
  std::string color = "#ff4a2a";
  float width = 0.12f;
  EnemyLookModel fireBeamImpact;

  static constexpr auto JsonFields() {
    using B = BossBeamTemplate;
    return std::tuple{services::Field("startBeam", &B::startBeam), services::Field("color", &B::color),
                      services::Field("width", &B::width),
                      services::Field("fireBeamImpact", &B::fireBeamImpact)};
  }
};

/// Straight beams from a boss's eyes down to the castle for three seconds, with an impact where they
/// land. Presentation only: the boss that owns it hits the castle on its own schedule. It sits on a
/// child object of the boss that the boss switches on before each use; the beam switches it off
/// again when it is over. Line i starts at origin i. Main thread only.
class BossBeam : public engine::Component {
 public:
  /// The beam origins; hidden between uses.
  std::vector<engine::ObjectRef<engine::GameObject>> startBeam;
  /// One two-point line per beam, each on an object of its own.
  std::vector<engine::ObjectRef<engine::LineRenderer>> fireBeam;
  /// Shown where the beams land.
  engine::ObjectRef<engine::GameObject> fireBeamImpact;
  /// The battle's castle, taken at each use.
  engine::ObjectRef<battle::CastleIngameController> _castle;
  /// The beam now running.
  engine::RoutineHandle _usedSkill;

  /// The origins glow this long before the beams come out.
  static constexpr float kOriginsLead = 0.1f;
  /// How long the beams show.
  static constexpr float kBeamSeconds = 3.0f;
  /// The beams land this far above the castle's position.
  static constexpr engine::Vector2 kAimAboveCastle{0.0f, 1.0f};

  /// Begins a beam from the start, everything hidden first; a beam already showing is cut. Call it
  /// with the beam's object switched on: on a switched-off object nothing starts.
  void GolemUsedSkillLazerEyes();
  /// Ends a beam at once and hides it; the object stays as it is (the owner switches it off).
  void StopUsedSkillLazeEyes();
  /// The beam: the origins after a frame, the lines and the impact 0.1 s later for 3 s, then the
  /// beam's object goes off.
  engine::Routine UsedSkill();

  /// Checks a template's beam under `field`: at least one origin, a colour, a width above 0 and an
  /// impact look.
  static void CheckTemplate(const KindTemplateCheck& check, const std::string& field,
                            const BossBeamTemplate& section);
  /// Makes the origins, the lines and the impact on this beam's object from a template's section.
  void BuildTemplate(const KindTemplateBuild& build, const BossBeamTemplate& section);

 private:
  void HideParts();
};

/// The stone golem's eye beams.
class BossGolemSkill : public engine::ComponentOf<BossGolemSkill, BossBeam> {};

/// The boss-hunter laser: the same beams.
class BossSkillLaser : public engine::ComponentOf<BossSkillLaser, BossBeam> {};

}  // namespace game::enemies
