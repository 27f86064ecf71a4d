#pragma once

#include <memory>
#include <vector>

#include "game/services/JsonMapping.h"

namespace game::services {

/// Complete, independent copies of content records, so owned copies of items and heroes can change
/// level without touching the content tables. Only records with a field table can be copied: their
/// table lists every member, so nothing is left shared with the source.
class ObjectCopier {
 public:
  /// A deep copy of `source`: nested records, lists and texts are copied all the way down.
  template <class T>
  static T Clone(const T& source) {
    static_assert(IsCopyable<T>::value, "The type must be serializable.");
    return DeepCopy(source);
  }

  /// A deep copy of a shared record, or null when `source` is null.
  template <class T>
  static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
    static_assert(IsCopyable<T>::value, "The type must be serializable.");
    if (!source) return nullptr;
    return std::make_shared<T>(DeepCopy(*source));
  }

 private:
  template <class T>
  struct IsCopyable : std::bool_constant<JsonRecord<T>> {};
  template <class T>
  struct IsCopyable<std::vector<T>> : IsCopyable<T> {};
  template <class T>
  struct IsCopyable<std::shared_ptr<T>> : IsCopyable<T> {};
};

}  // namespace game::services
