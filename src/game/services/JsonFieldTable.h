#pragma once

// The field table of a content record (see JsonMapping.h for how records are written) and what the
// two readers of JSON text make of it: the document reader of JsonMapping.h and the event reader of
// JsonSaxMapper.h.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace game::services {

using Json = nlohmann::json;

/// One entry of a record's field table: the JSON key and the member it maps onto.
template <class C, class M>
struct JsonField {
  const char* key;
  M C::*member;
};

/// Makes a field-table entry; `key` is the exact JSON spelling.
template <class C, class M>
constexpr JsonField<C, M> Field(const char* key, M C::*member) {
  return {key, member};
}

/// A struct with a field table.
template <class T>
concept JsonRecord = requires {
  T::JsonFields();
};

/// What a read does with a JSON key that the record does not list.
enum class UnknownKeys {
  Reject,  ///< fail with "unknown key" (our shipped content)
  Ignore,  ///< skip it (documents from outside the package, possibly from a newer version)
};

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class>
inline constexpr bool kAlwaysFalse = false;

/// Whether a signed integer value fits [lo, hi].
constexpr bool IntegerFits(int64_t value, int64_t lo, uint64_t hi) {
  return !(value < lo || (value >= 0 && static_cast<uint64_t>(value) > hi));
}
/// Whether an unsigned integer value is at most `hi`.
constexpr bool IntegerFits(uint64_t value, uint64_t hi) { return value <= hi; }

// The merge below walks an object's keys in the order the parsed document keeps them.
static_assert(std::is_same_v<Json::object_comparator_t, std::less<>> ||
                  std::is_same_v<Json::object_comparator_t, std::less<std::string>>,
              "record mapping expects objects ordered by key");

/// A record's JSON keys: in field-table order, and sorted (with each key's table position).
template <class T>
struct FieldKeys {
  static constexpr size_t kCount = std::tuple_size_v<decltype(T::JsonFields())>;

  static constexpr std::array<std::string_view, kCount> kInTableOrder = [] {
    std::array<std::string_view, kCount> keys{};
    std::apply(
        [&](const auto&... f) {
          size_t i = 0;
          ((keys[i++] = std::string_view(f.key)), ...);
        },
        T::JsonFields());
    return keys;
  }();

  static constexpr std::array<std::pair<std::string_view, size_t>, kCount> kSorted = [] {
    std::array<std::pair<std::string_view, size_t>, kCount> keys{};
    for (size_t i = 0; i < kCount; ++i) keys[i] = {kInTableOrder[i], i};
    std::sort(keys.begin(), keys.end());
    return keys;
  }();

  /// True when no key is listed twice (a key listed twice fills every member it is listed for).
  static constexpr bool kUnique = [] {
    for (size_t i = 1; i < kCount; ++i) {
      if (kSorted[i - 1].first == kSorted[i].first) return false;
    }
    return true;
  }();
};

}  // namespace json_detail

}  // namespace game::services
