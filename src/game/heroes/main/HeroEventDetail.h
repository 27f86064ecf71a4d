#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

namespace game::heroes {

/// Connects one named event of a hero's skeleton animation to calls set up on the hero's template,
/// and shows an effect object a moment after it. The main hero's shot leaves this way: the attack
/// animation's shot event calls the controller's `SpinAttackEndEvent`. An object may carry several
/// relays, one per event (the derived kinds below only tell them apart).
class HeroEventDetail : public engine::ComponentOf<HeroEventDetail> {
 public:
  HeroEventDetail() = default;
  /// Copies the template settings; the copy subscribes on its own start. Bound calls are copied as
  /// they are, so a template binds them when its object is built.
  HeroEventDetail(const HeroEventDetail& other);

  /// Finds the skeleton (its own object's when unset), looks the event up and subscribes; inert when
  /// there is no valid skeleton or no such event.
  void Start() override;
  /// Unsubscribes from the skeleton.
  void OnDestroy() override;
  /// The skeleton's event callback: runs the bound calls for this relay's event, then (re)starts the
  /// wait before `eventObj` is shown.
  void HandleAnimationStateEvent(engine::TrackEntry& trackEntry, const engine::SkeletonEventData& e);
  /// Waits `delayTime` divided by the animation state's time scale (a scale of 0 or less counts as
  /// 1), then shows `eventObj` when `eventShow` is set.
  engine::Routine ShowEventDetail();

  engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;
  std::string eventName;
  /// Seconds between the event and showing `eventObj`, at animation time scale 1.
  float delayTime = 0.0f;
  engine::ObjectRef<engine::GameObject> eventObj;
  bool eventShow = false;
  /// Calls run, in order, when the event fires.
  std::vector<std::function<void()>> eventAction;
  /// The skeleton's first definition named `eventName`, found at start; null when it has none.
  /// Events are told apart by name, as the skeleton data keeps no shared definitions.
  const engine::SkeletonEventData* eventData = nullptr;
  engine::RoutineHandle _ShowEventDetail;

 private:
  /// The skeleton's first event named `eventName` over all its animations, or null.
  const engine::SkeletonEventData* FindEventData() const;

  bool subscribed_ = false;
};

/// Relays told apart by type, so one object can carry several.
class AttackStartEvent : public engine::ComponentOf<AttackStartEvent, HeroEventDetail> {};
class AttackEndEvent : public engine::ComponentOf<AttackEndEvent, HeroEventDetail> {};
class MoveEndEvent : public engine::ComponentOf<MoveEndEvent, HeroEventDetail> {};
class Skill1StartEvent : public engine::ComponentOf<Skill1StartEvent, HeroEventDetail> {};
class Skill1EndEvent : public engine::ComponentOf<Skill1EndEvent, HeroEventDetail> {};
class Skill2StartEvent : public engine::ComponentOf<Skill2StartEvent, HeroEventDetail> {};
class Skill2EndEvent : public engine::ComponentOf<Skill2EndEvent, HeroEventDetail> {};
class Skill3StartEvent : public engine::ComponentOf<Skill3StartEvent, HeroEventDetail> {};
class Skill3EndEvent : public engine::ComponentOf<Skill3EndEvent, HeroEventDetail> {};

}  // namespace game::heroes
