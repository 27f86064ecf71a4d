/*
 * Keeps the attachment name each slot shows and resolves it to an attachment when asked. The
 * lookup tries the current skin and falls back to the default one, so changing the skin can change
 * what a slot shows without touching the slot. Setup pose and SetAttachment are what write the
 * names.
 */
#include "engine/anim/Skeleton.h"

#include <stdexcept>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // The other methods use data_ without a check, so a skeleton can't exist without it.
  if (!data_) throw std::invalid_argument("a skeleton needs skeleton data");
  SetSlotsToSetupPose();
}

void Skeleton::SetSkin(const std::string& skinName) {
  auto skin = data_->FindSkin(skinName);
  if (!skin)
    throw std::invalid_argument("Skin not found: " + skinName + " (skeleton \"" + data_->name() + "\")");
  SetSkin(std::move(skin));
}

void Skeleton::SetSkin(std::shared_ptr<Skin> skin) { skin_ = std::move(skin); }

void Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
  const int slot = data_->FindSlotIndex(slotName);
  if (slot < 0)
    throw std::invalid_argument("Slot not found: " + slotName + " (skeleton \"" + data_->name() + "\")");
  // Checked before the slot is written, so a failed call leaves the old attachment. The check
  // holds for the present skin: after a later SetSkin the name may no longer resolve, and
  // GetAttachment then returns null.
  if (!attachmentName.empty() && GetAttachment(slot, attachmentName) == nullptr) {
    throw std::invalid_argument("Attachment not found: " + attachmentName + ", for slot: " + slotName);
  }
  slotAttachments_[static_cast<std::size_t>(slot)] = attachmentName;
}

const Attachment* Skeleton::GetAttachment(int slotIndex, const std::string& attachmentName) const {
  if (slotIndex < 0 || attachmentName.empty()) return nullptr;
  if (skin_) {
    if (const Attachment* found = skin_->GetAttachment(slotIndex, attachmentName)) return found;
  }
  return data_->DefaultSkin()->GetAttachment(slotIndex, attachmentName);
}

const Attachment* Skeleton::GetAttachment(int slotIndex) const {
  if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slotAttachments_.size()) return nullptr;
  return GetAttachment(slotIndex, slotAttachments_[static_cast<std::size_t>(slotIndex)]);
}

const std::string& Skeleton::GetAttachmentName(int slotIndex) const {
  // The method returns a reference, so the empty result needs a string that outlives the call.
  static const std::string kNone;
  if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slotAttachments_.size()) return kNone;
  return slotAttachments_[static_cast<std::size_t>(slotIndex)];
}

void Skeleton::SetToSetupPose() { SetSlotsToSetupPose(); }

void Skeleton::SetSlotsToSetupPose() {
  slotAttachments_.clear();
  // One name per slot, in the data's order, since slot indices are used directly as positions in
  // this list. Skin, tint and scale stay as they are.
  for (const auto& slot : data_->slots()) slotAttachments_.push_back(slot.setupAttachment);
}

}  // namespace engine
