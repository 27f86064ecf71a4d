#include "game/heroes/main/HeroEventDetail.h"

#include <stdexcept>

namespace game::heroes {

HeroEventDetail::HeroEventDetail(const HeroEventDetail& other) : ComponentOf(other) {}
void HeroEventDetail::Start() {}
void HeroEventDetail::OnDestroy() {}
void HeroEventDetail::HandleAnimationStateEvent(engine::TrackEntry& trackEntry,
                                                const engine::SkeletonEventData& e) {}
engine::Routine HeroEventDetail::ShowEventDetail() { co_return; }

}  // namespace game::heroes
