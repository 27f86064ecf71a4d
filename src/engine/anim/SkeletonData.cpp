/*
 * Collects the slots, animations and skins of one skeleton kind and finds them by name with linear
 * scans. Slots are only appended, so an index from AddSlot stays valid, while animations and skins
 * are replaced in place and keep their position.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

SkeletonData::SkeletonData(std::string name)
    : name_(std::move(name)), defaultSkin_(std::make_shared<Skin>("default")) {
  skins_.push_back(defaultSkin_);
}

int SkeletonData::AddSlot(std::string slotName, std::string setupAttachment) {
  slots_.push_back({std::move(slotName), std::move(setupAttachment)});
  return static_cast<int>(slots_.size()) - 1;
}

void SkeletonData::AddAnimation(SkeletonAnimationData animation) {
  if (animation.duration < 0.0f)
    throw std::invalid_argument("animation \"" + animation.name + "\" of \"" + name_ +
                                "\" has a negative duration");
  // Events at 0.5, 0.2 and 0.5 become 0.2, 0.5, 0.5, with the two equal ones still in the order
  // given.
  std::stable_sort(animation.events.begin(), animation.events.end(),
                   [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
  for (auto& existing : animations_) {
    if (existing.name == animation.name) {
      existing = std::move(animation);
      return;
    }
  }
  // Growth can move the elements, so a pointer from FindAnimation may dangle after a new animation
  // is added.
  animations_.push_back(std::move(animation));
}

void SkeletonData::AddSkin(std::shared_ptr<Skin> skin) {
  if (!skin) return;
  for (auto& existing : skins_) {
    if (existing->name() == skin->name()) {
      // Has to come before the move below, which empties skin and overwrites the pointer compared
      // here.
      if (existing == defaultSkin_) defaultSkin_ = skin;
      existing = std::move(skin);
      return;
    }
  }
  skins_.push_back(std::move(skin));
}

const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& animationName) const {
  for (const auto& animation : animations_) {
    if (animation.name == animationName) return &animation;
  }
  return nullptr;
}

std::shared_ptr<Skin> SkeletonData::FindSkin(const std::string& skinName) const {
  for (const auto& skin : skins_) {
    if (skin->name() == skinName) return skin;
  }
  return nullptr;
}

int SkeletonData::FindSlotIndex(const std::string& slotName) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // AddSlot accepts duplicate names; the lowest index wins.
    if (slots_[i].name == slotName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
