/*
 * Turns a mapped skeleton list into shared, read-only skeleton data and registers it. Register
 * calls Load, Load calls Build, and Build runs one ListBuilder over the entries in file order,
 * checking each part just before adding it. The first fault throws a ContentError, so the caller
 * gets no partial list. Within a kind the order is slots, then skins, then animations, because
 * skins look up slots by name.
 */
#include "game/data/assets/SkeletonContent.h"

#include <array>
#include <set>
#include <utility>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/render/Color.h"
#include "game/data/assets/TemplateListCheck.h"
#include "game/services/FileUtils.h"

namespace game::data {
namespace {

// The size is written out, so a seventh shape needs it raised too, or the list won't compile.
constexpr std::array<std::pair<std::string_view, engine::SpriteShape>, 6> kShapes = {{
    {"Rect", engine::SpriteShape::Rect},
    {"RoundedRect", engine::SpriteShape::RoundedRect},
    {"Circle", engine::SpriteShape::Circle},
    {"Diamond", engine::SpriteShape::Diamond},
    {"Triangle", engine::SpriteShape::Triangle},
    {"Star", engine::SpriteShape::Star},
}};

// Checks and builds the kinds of one file; every error names the file, the key of the entry and the
// kind it belongs to.
class ListBuilder {
 public:
  explicit ListBuilder(std::string file) : file_(std::move(file)) {}

  // Checks and builds one kind; `key` is its path in the file, such as "listSkeleton[0]", and
  // grows with each level, as in "listSkeleton[0].slots[2].name". Call it once per entry on the
  // same builder, since names_ carries over between calls.
  std::shared_ptr<const engine::SkeletonData> Build(const SkeletonModel& model, const std::string& key) {
    if (model.name.empty()) Fail(key + ".name", "a skeleton kind without a name");
    // Set ahead of the remaining checks, because Fail puts it into the message.
    kind_ = model.name;
    if (!names_.insert(model.name).second) Fail(key + ".name", "a second skeleton kind of this name");
    // Written as a negated comparison so that NaN is refused along with 0 and negative sizes.
    if (!(model.width > 0.0f)) Fail(key + ".width", "the figure needs a width above 0");
    if (!(model.height > 0.0f)) Fail(key + ".height", "the figure needs a height above 0");

    auto data = std::make_shared<engine::SkeletonData>(model.name);
    data->look = MakeSprite(model.shape, model.color, model.label, key);
    data->width = model.width;
    data->height = model.height;

    // Slot, skin and animation names each get their own set, so a slot and a skin may share a
    // name, and so may parts of different kinds.
    std::set<std::string> slots;
    for (std::size_t i = 0; i < model.slots.size(); ++i) {
      const SkeletonSlotModel& slot = model.slots[i];
      const std::string slotKey = Indexed(key + ".slots", i);
      if (slot.name.empty()) Fail(slotKey + ".name", "a slot without a name");
      if (!slots.insert(slot.name).second) Fail(slotKey + ".name", "a second slot \"" + slot.name + "\"");
      // Slots go in one for one and in list order: the setup check further down uses the position
      // in model.slots as the slot index.
      data->AddSlot(slot.name, slot.attachment);
    }

    std::set<std::string> skins;
    for (std::size_t i = 0; i < model.skins.size(); ++i) {
      const SkeletonSkinModel& skin = model.skins[i];
      const std::string skinKey = Indexed(key + ".skins", i);
      if (skin.name.empty()) Fail(skinKey + ".name", "a skin without a name");
      if (!skins.insert(skin.name).second) Fail(skinKey + ".name", "a second skin \"" + skin.name + "\"");
      // Needs the slots in place already, since BuildSkin resolves slot names through `data`.
      data->AddSkin(BuildSkin(skin, *data, skinKey));
    }
    // A slot that starts out showing a picture must find it without any skin put on.
    for (std::size_t i = 0; i < model.slots.size(); ++i) {
      const SkeletonSlotModel& slot = model.slots[i];
      // An empty attachment means the slot starts bare, so there is nothing to look for.
      if (slot.attachment.empty()) continue;
      if (!data->DefaultSkin()->GetAttachment(static_cast<int>(i), slot.attachment))
        Fail(Indexed(key + ".slots", i) + ".attachment",
             "slot \"" + slot.name + "\" shows \"" + slot.attachment + "\", which the default skin lacks");
    }

    std::set<std::string> animations;
    for (std::size_t i = 0; i < model.animations.size(); ++i) {
      const SkeletonAnimationModel& animation = model.animations[i];
      const std::string animationKey = Indexed(key + ".animations", i);
      if (animation.name.empty()) Fail(animationKey + ".name", "an animation without a name");
      if (!animations.insert(animation.name).second)
        Fail(animationKey + ".name", "a second animation \"" + animation.name + "\"");
      data->AddAnimation(BuildAnimation(animation, animationKey));
    }
    return data;
  }

 private:
  // Never returns, which lets callers use the checked value right after the test, as MakeSprite
  // does with its optionals.
  [[noreturn]] void Fail(const std::string& key, const std::string& message) const {
    throw services::ContentError(file_, key, "skeleton \"" + kind_ + "\": " + message);
  }

  // Serves both the kind's own figure and skin attachments; `key` tells which of them an error
  // names.
  engine::Sprite MakeSprite(const std::string& shapeName, const std::string& colorName,
                            const std::string& label, const std::string& key) const {
    const std::optional<engine::SpriteShape> shape = SkeletonContent::ShapeByName(shapeName);
    if (!shape) Fail(key + ".shape", "unknown shape \"" + shapeName + "\"");
    const std::optional<engine::Color> color = engine::Color::Parse(colorName);
    if (!color) Fail(key + ".color", "unknown colour \"" + colorName + "\"");
    return engine::Sprite::Make(*shape, *color, label);
  }

  // Resolves each attachment's slot name to an index in `data` and stores the picture under that
  // index and its own name.
  std::shared_ptr<engine::Skin> BuildSkin(const SkeletonSkinModel& model, const engine::SkeletonData& data,
                                          const std::string& key) const {
    auto skin = std::make_shared<engine::Skin>(model.name);
    for (std::size_t i = 0; i < model.attachments.size(); ++i) {
      const SkeletonAttachmentModel& attachment = model.attachments[i];
      const std::string attachmentKey = Indexed(key + ".attachments", i);
      // A negative index means the slot name is unknown.
      const int slot = data.FindSlotIndex(attachment.slot);
      if (slot < 0)
        Fail(attachmentKey + ".slot",
             "skin \"" + model.name + "\" fills slot \"" + attachment.slot + "\", which the kind lacks");
      if (attachment.name.empty()) Fail(attachmentKey + ".name", "an attachment without a name");
      // A name has to be unique only within its slot: "sword" may fill slots 0 and 1 of one skin,
      // but twice in slot 0 is an error.
      if (skin->GetAttachment(slot, attachment.name))
        Fail(attachmentKey + ".name", "skin \"" + model.name + "\" holds \"" + attachment.name + "\" twice");
      engine::Attachment picture{
          attachment.name, MakeSprite(attachment.shape, attachment.color, attachment.label, attachmentKey)};
      skin->SetAttachment(slot, attachment.name, std::move(picture));
    }
    return skin;
  }

  // Both ends of the animation count as inside: with a duration of 1.5, events at 0 and 1.5 pass
  // and one at 1.6 fails. A duration of 0 is allowed and leaves room only for events at 0.
  engine::SkeletonAnimationData BuildAnimation(const SkeletonAnimationModel& model,
                                               const std::string& key) const {
    if (model.duration < 0.0f)
      Fail(key + ".duration", "animation \"" + model.name + "\" lasts " + std::to_string(model.duration) +
                                  " s; a length can't be negative");
    std::vector<engine::SkeletonEventData> events;
    for (std::size_t i = 0; i < model.events.size(); ++i) {
      const SkeletonEventModel& event = model.events[i];
      const std::string eventKey = Indexed(key + ".events", i);
      if (event.name.empty()) Fail(eventKey + ".name", "an event without a name");
      // An event past the end (or before the start) would never be raised.
      if (event.time < 0.0f || event.time > model.duration)
        Fail(eventKey + ".time", "event \"" + event.name + "\" at " + std::to_string(event.time) +
                                     " s lies outside animation \"" + model.name + "\" (0 to " +
                                     std::to_string(model.duration) + " s)");
      // Events keep their file order; they are not sorted by time, and several may share a name or
      // a moment.
      events.emplace_back(event.name, event.time, event.intValue, event.floatValue, event.stringValue);
    }
    return engine::SkeletonAnimationData(model.name, model.duration, std::move(events));
  }

  // Used only to name the file in errors.
  std::string file_;
  // The kind being built, kept here so the helpers can report it without taking it as a parameter.
  std::string kind_;
  // Kind names met so far by this builder, which is how a repeat later in the list is caught.
  std::set<std::string> names_;
};

}  // namespace

std::vector<std::shared_ptr<const engine::SkeletonData>> SkeletonContent::Load(const std::string& path) {
  // The path serves twice: to find the resource and to name the file in errors.
  return Build(*services::FileUtils::LoadJsonFile<SkeletonListModel>(path), path);
}

std::vector<std::shared_ptr<const engine::SkeletonData>> SkeletonContent::Build(const SkeletonListModel& list,
                                                                                const std::string& file) {
  // One builder for the whole list, so duplicate kinds are found across entries. Each call starts
  // afresh, so the same name in two files raises no error here.
  ListBuilder builder(file);
  std::vector<std::shared_ptr<const engine::SkeletonData>> kinds;
  kinds.reserve(list.listSkeleton.size());
  for (std::size_t i = 0; i < list.listSkeleton.size(); ++i)
    kinds.push_back(builder.Build(list.listSkeleton[i], Indexed("listSkeleton", i)));
  return kinds;
}

std::vector<std::shared_ptr<const engine::SkeletonData>> SkeletonContent::Register(const std::string& path) {
  // Built whole first, so a bad file registers nothing.
  std::vector<std::shared_ptr<const engine::SkeletonData>> kinds = Load(path);
  for (const auto& kind : kinds) engine::SkeletonDataRegistry::Register(kind);
  return kinds;
}

// Matches letter case exactly: "Circle" is found, "circle" gives no value, which MakeSprite
// reports as an unknown shape.
std::optional<engine::SpriteShape> SkeletonContent::ShapeByName(std::string_view name) {
  for (const auto& [shapeName, shape] : kShapes) {
    if (shapeName == name) return shape;
  }
  return std::nullopt;
}

}  // namespace game::data
