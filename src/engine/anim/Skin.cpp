/*
 * Stores attachments in a map ordered by slot index and then name, so lookups need both parts of
 * the key and Keys comes out sorted.
 */
#include "engine/anim/Skin.h"

namespace engine {

Skin::Skin(std::string name) : name_(std::move(name)) {}

void Skin::SetAttachment(int slotIndex, const std::string& attachmentName, Attachment attachment) {
  attachments_[{slotIndex, attachmentName}] = std::move(attachment);
}

const Attachment* Skin::GetAttachment(int slotIndex, const std::string& attachmentName) const {
  auto it = attachments_.find({slotIndex, attachmentName});
  // The pointer lasts until that entry is removed; setting the same key again changes the
  // attachment it points to.
  return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::RemoveAttachment(int slotIndex, const std::string& attachmentName) {
  attachments_.erase({slotIndex, attachmentName});
}

void Skin::AddSkin(const Skin& other) {
  // Only attachments are merged; this skin keeps its own name.
  for (const auto& [key, attachment] : other.attachments_) attachments_[key] = attachment;
}

void Skin::Clear() { attachments_.clear(); }

std::vector<std::pair<int, std::string>> Skin::Keys() const {
  std::vector<std::pair<int, std::string>> keys;
  keys.reserve(attachments_.size());
  for (const auto& entry : attachments_) keys.push_back(entry.first);
  return keys;
}

}  // namespace engine
