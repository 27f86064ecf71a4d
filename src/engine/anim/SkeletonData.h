#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skin.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A named moment of an animation (a footstep, the frame a blow lands) with its optional values.
struct SkeletonEventData {
  SkeletonEventData() = default;
  /// An event called `eventName` at `atTime` seconds with its optional values.
  SkeletonEventData(std::string eventName, float atTime, int intValue_ = 0, float floatValue_ = 0.0f,
                    std::string stringValue_ = {})
      : name(std::move(eventName)),
        time(atTime),
        intValue(intValue_),
        floatValue(floatValue_),
        stringValue(std::move(stringValue_)) {}

  std::string name;
  float time = 0.0f;  ///< seconds from the animation's start, within [0, duration]
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

/// A named animation: how long one play lasts and the events it raises on the way.
struct SkeletonAnimationData {
  SkeletonAnimationData() = default;
  /// An animation called `animationName` lasting `seconds`, raising `animationEvents`.
  SkeletonAnimationData(std::string animationName, float seconds,
                        std::vector<SkeletonEventData> animationEvents = {})
      : name(std::move(animationName)), duration(seconds), events(std::move(animationEvents)) {}

  std::string name;
  float duration = 0.0f;
  std::vector<SkeletonEventData> events;  ///< kept sorted by time (stable for equal times)
};

/// A slot of the skeleton and the attachment it shows in the setup pose ("" for none).
struct SkeletonSlotData {
  std::string name;
  std::string setupAttachment;
};

/// Everything known about one skeleton kind: slots, skins, animations and the placeholder look the
/// renderer draws for it. Registered by name in `SkeletonDataRegistry`; shared, never changed after
/// registration.
class SkeletonData {
 public:
  /// Empty data called `name`, with an empty "default" skin.
  explicit SkeletonData(std::string name);

  /// The skeleton kind's name.
  const std::string& name() const { return name_; }

  /// Adds a slot; returns its index.
  int AddSlot(std::string slotName, std::string setupAttachment = {});
  /// Adds an animation (its events are sorted by time); replaces one of the same name.
  void AddAnimation(SkeletonAnimationData animation);
  /// Adds a skin; one named like an existing skin replaces it.
  void AddSkin(std::shared_ptr<Skin> skin);

  /// The animation called `animationName`, or null.
  const SkeletonAnimationData* FindAnimation(const std::string& animationName) const;
  /// The skin called `skinName`, or null.
  std::shared_ptr<Skin> FindSkin(const std::string& skinName) const;
  /// The index of the slot called `slotName`, or -1.
  int FindSlotIndex(const std::string& slotName) const;
  /// The skin called "default" (always present).
  std::shared_ptr<Skin> DefaultSkin() const { return defaultSkin_; }

  /// Every slot in order.
  const std::vector<SkeletonSlotData>& slots() const { return slots_; }
  /// Every animation in the order added.
  const std::vector<SkeletonAnimationData>& animations() const { return animations_; }
  /// Every skin in the order added ("default" first).
  const std::vector<std::shared_ptr<Skin>>& skins() const { return skins_; }

  /// How the figure is drawn while there is no art: its body shape, colour and label.
  Sprite look = Sprite::Make(SpriteShape::RoundedRect, Color::Gray());
  /// Width and height of the drawn figure in world units at scale 1.
  float width = 1.0f;
  float height = 1.0f;

 private:
  std::string name_;
  std::vector<SkeletonSlotData> slots_;
  std::vector<SkeletonAnimationData> animations_;
  std::vector<std::shared_ptr<Skin>> skins_;
  std::shared_ptr<Skin> defaultSkin_;
};

}  // namespace engine
