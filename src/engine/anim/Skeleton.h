#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/render/Color.h"

namespace engine {

/// The current pose of one skeleton: its skin, the attachment shown in each slot, its tint and
/// flip. Animations only raise events and keep time here; the pose is what the figure shows.
class Skeleton {
 public:
  /// A skeleton of `data` in its setup pose with the default skin.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  /// The skeleton kind.
  const SkeletonData& data() const { return *data_; }
  /// The shared skeleton kind.
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

  /// Makes the data's skin called `skinName` current; throws std::invalid_argument when there is none.
  void SetSkin(const std::string& skinName);
  /// Makes `skin` current (a skin built at run time); null goes back to the default skin only.
  void SetSkin(std::shared_ptr<Skin> skin);
  /// The current skin, or null when only the default skin is used.
  const std::shared_ptr<Skin>& GetSkin() const { return skin_; }

  /// Shows `attachmentName` in slot `slotName` ("" clears the slot); throws std::invalid_argument
  /// when the slot or the attachment (in the current skin or the default skin) doesn't exist.
  void SetAttachment(const std::string& slotName, const std::string& attachmentName);
  /// The attachment slot `slotIndex` shows, looked up in the current skin, then the default skin;
  /// null when the slot is empty or out of range.
  const Attachment* GetAttachment(int slotIndex) const;
  /// The attachment `attachmentName` of slot `slotIndex` in the current skin, then the default skin.
  const Attachment* GetAttachment(int slotIndex, const std::string& attachmentName) const;
  /// The attachment name shown in slot `slotIndex` ("" for none).
  const std::string& GetAttachmentName(int slotIndex) const;
  /// Index of the slot called `slotName`, or -1.
  int FindSlotIndex(const std::string& slotName) const { return data_->FindSlotIndex(slotName); }

  /// Puts bones and slots back to the setup pose (slot attachments and colours).
  void SetToSetupPose();
  /// Puts every slot back to its setup attachment and colour.
  void SetSlotsToSetupPose();

  /// Tint of the whole figure (hit, burn, poison, invisible ... colours).
  Color color = Color::White();
  /// Horizontal and vertical scale of the drawn figure; -1 mirrors it.
  float scaleX = 1.0f;
  float scaleY = 1.0f;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::shared_ptr<Skin> skin_;
  std::vector<std::string> slotAttachments_;
};

}  // namespace engine
