#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/services/JsonMapping.h"

namespace engine {
class SkeletonData;
}

namespace game::data {

/// A moment of an animation in a skeleton list: its name, its time and its optional values.
struct SkeletonEventModel {
  std::string name;
  float time = 0.0f;
  int32_t intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;

  static constexpr auto JsonFields() {
    using E = SkeletonEventModel;
    return std::tuple{services::Field("name", &E::name), services::Field("time", &E::time),
                      services::Field("intValue", &E::intValue),
                      services::Field("floatValue", &E::floatValue),
                      services::Field("stringValue", &E::stringValue)};
  }
};

/// One animation of a skeleton kind: how long one play lasts and the events it raises.
struct SkeletonAnimationModel {
  std::string name;
  float duration = 0.0f;
  std::vector<SkeletonEventModel> events;

  static constexpr auto JsonFields() {
    using A = SkeletonAnimationModel;
    return std::tuple{services::Field("name", &A::name), services::Field("duration", &A::duration),
                      services::Field("events", &A::events)};
  }
};

/// A slot of a skeleton kind and the attachment it shows in the setup pose ("" for none).
struct SkeletonSlotModel {
  std::string name;
  std::string attachment;

  static constexpr auto JsonFields() {
    using S = SkeletonSlotModel;
    return std::tuple{services::Field("name", &S::name), services::Field("attachment", &S::attachment)};
  }
};

/// A picture a skin puts into a slot, drawn as a labelled shape beside the figure.
struct SkeletonAttachmentModel {
  std::string slot;
  std::string name;
  std::string shape = "RoundedRect";
  std::string color = "white";
  std::string label;

  static constexpr auto JsonFields() {
    using A = SkeletonAttachmentModel;
    return std::tuple{services::Field("slot", &A::slot), services::Field("name", &A::name),
                      services::Field("shape", &A::shape), services::Field("color", &A::color),
                      services::Field("label", &A::label)};
  }
};

/// A named skin: the attachments it holds.
struct SkeletonSkinModel {
  std::string name;
  std::vector<SkeletonAttachmentModel> attachments;

  static constexpr auto JsonFields() {
    using S = SkeletonSkinModel;
    return std::tuple{services::Field("name", &S::name), services::Field("attachments", &S::attachments)};
  }
};

/// One skeleton kind: its name, the placeholder figure drawn for it (shape, colour, label and size in
/// world units), its slots, skins and animations.
struct SkeletonModel {
  std::string name;
  std::string shape = "RoundedRect";
  std::string color = "gray";
  std::string label;
  float width = 1.0f;
  float height = 1.0f;
  std::vector<SkeletonSlotModel> slots;
  std::vector<SkeletonSkinModel> skins;
  std::vector<SkeletonAnimationModel> animations;

  static constexpr auto JsonFields() {
    using S = SkeletonModel;
    return std::tuple{services::Field("name", &S::name),
                      services::Field("shape", &S::shape),
                      services::Field("color", &S::color),
                      services::Field("label", &S::label),
                      services::Field("width", &S::width),
                      services::Field("height", &S::height),
                      services::Field("slots", &S::slots),
                      services::Field("skins", &S::skins),
                      services::Field("animations", &S::animations)};
  }
};

/// A skeleton list file ("Skeletons/Enemies"): every skeleton kind of one group of fighters.
struct SkeletonListModel {
  std::vector<SkeletonModel> listSkeleton;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listSkeleton", &SkeletonListModel::listSkeleton)};
  }
};

/// Reads skeleton list resources into `engine::SkeletonData` and registers them in
/// `engine::SkeletonDataRegistry`, for enemies and heroes alike. A list is checked whole before anything
/// is built: a negative duration, an event outside its animation, an unknown shape or colour, a figure
/// without size, a duplicate name, an attachment of a slot the kind lacks are content errors naming the
/// file and the entry.
class SkeletonContent {
 public:
  /// Maps the skeleton list resource at `path` and builds every kind it holds, in file order.
  static std::vector<std::shared_ptr<const engine::SkeletonData>> Load(const std::string& path);
  /// Builds every kind of an already mapped `list`; `file` names it in errors.
  static std::vector<std::shared_ptr<const engine::SkeletonData>> Build(const SkeletonListModel& list,
                                                                        const std::string& file);
  /// Loads the list at `path` and registers every kind (replacing earlier ones of the same names);
  /// returns the kinds registered.
  static std::vector<std::shared_ptr<const engine::SkeletonData>> Register(const std::string& path);

  /// The sprite shape called `name` ("Rect", "RoundedRect", "Circle", "Diamond", "Triangle", "Star").
  static std::optional<engine::SpriteShape> ShapeByName(std::string_view name);
};

}  // namespace game::data
