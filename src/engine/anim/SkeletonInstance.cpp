/*
 * Owns the data, skeleton and animation state as a unit: Initialize fills all three, Clear empties
 * them, and the state pointer alone decides whether the instance is valid. Playback calls do
 * nothing while there is no state.
 */
#include "engine/anim/SkeletonInstance.h"

#include <stdexcept>

#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/Log.h"

namespace engine {

void SkeletonInstance::Initialize(const std::string& dataName) {
  if (dataName.empty()) {
    Clear();
    return;
  }
  auto data = SkeletonDataRegistry::Find(dataName);
  // Thrown before any member changes, so a failed switch leaves the previous figure playing.
  if (!data) throw std::invalid_argument("no skeleton data is registered as \"" + dataName + "\"");
  // The state goes first: its entries hold the data the skeleton is built from.
  state_.reset();
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_unique<AnimationState>(data);
  data_ = std::move(data);
}

void SkeletonInstance::Clear() {
  state_.reset();
  skeleton_.reset();
  data_.reset();
}

const std::string& SkeletonInstance::AnimationName() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  if (!state_) return kNone;
  auto current = state_->GetCurrent(0);
  return current ? current->AnimationName() : kNone;
}

void SkeletonInstance::SetAnimationName(const std::string& name, bool loop) {
  if (!state_) return;
  if (name.empty()) {
    state_->ClearTrack(0);
    return;
  }
  auto current = state_->GetCurrent(0);
  // The same name with a different loop flag passes this test and starts the animation again.
  if (current && current->AnimationName() == name && current->Loop == loop) return;
  if (!data_->FindAnimation(name)) {
    engine::Log::Error("warning: skeleton \"" + data_->name() + "\" has no animation \"" + name + "\"");
    return;
  }
  state_->SetAnimation(0, name, loop);
}

void SkeletonInstance::Update(float delta) {
  if (state_) state_->Update(delta);
}

}  // namespace engine
