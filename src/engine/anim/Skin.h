#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// One picture a skeleton slot can show. There is no art: an attachment is drawn as its sprite
/// (a coloured shape with a label), so a weapon put on a hero reads as the weapon's name.
struct Attachment {
  std::string name;
  Sprite sprite;
  bool operator==(const Attachment&) const = default;
};

/// A named set of attachments by (slot index, attachment name). Skeleton data carries its skins;
/// game code may also build skins at run time (a hero's working skin with the equipped weapon).
class Skin {
 public:
  /// An empty skin called `name`.
  explicit Skin(std::string name);

  /// The skin's name.
  const std::string& name() const { return name_; }
  /// Puts `attachment` into the skin under slot `slotIndex` and `attachmentName`, replacing any there.
  void SetAttachment(int slotIndex, const std::string& attachmentName, Attachment attachment);
  /// The attachment under that slot and name, or null.
  const Attachment* GetAttachment(int slotIndex, const std::string& attachmentName) const;
  /// Removes the attachment under that slot and name, if any.
  void RemoveAttachment(int slotIndex, const std::string& attachmentName);
  /// Copies every attachment of `other` into this skin; entries of `other` win.
  void AddSkin(const Skin& other);
  /// Removes every attachment.
  void Clear();
  /// Every (slot index, attachment name) in the skin, ordered by slot then name.
  std::vector<std::pair<int, std::string>> Keys() const;
  /// Number of attachments held.
  std::size_t size() const { return attachments_.size(); }

 private:
  std::string name_;
  std::map<std::pair<int, std::string>, Attachment> attachments_;
};

}  // namespace engine
