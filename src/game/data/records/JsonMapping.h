#pragma once

// Field-table mapping between content records and JSON.
//
// A record is a plain struct whose defaults sit in its member initialisers and whose JSON keys are
// listed in a static `JsonFields()` beside the members:
//
//   struct WaveModel {
//     int waveID = 0;
//     std::vector<EnemyWaveModel> listEnemy;
//     float delayTime = 1;
//     static constexpr auto JsonFields() {
//       return std::tuple{Field("waveID", &WaveModel::waveID), Field("listEnemy", &WaveModel::listEnemy),
//                         Field("delayTime", &WaveModel::delayTime)};
//     }
//   };
//
// A value of the wrong type fails with a `ContentError` that names the file and the key path
// ("listWaveLevel[2].listEnemy[0].posX"). A key the JSON lacks leaves the member at its default.
// A key the record does not list depends on where the document comes from:
//  - our own content, shipped in the package, is read with `UnknownKeys::Reject` (the default): a
//    misspelt key would otherwise silently keep its default, so it fails loudly with the file and key;
//  - a document from outside the package (a cloud copy of the player's data, a remote document) may
//    have been written by a newer version of the game with keys this one does not know; such reads
//    pass `UnknownKeys::Ignore`, which skips those keys and still maps and checks every known one.
// Enumerations are numbers in JSON. Members may be bool,
// integers, float/double, std::string, enumerations, records, std::vector of any of these, and
// std::shared_ptr of any of these (null in JSON is an empty pointer).

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace game::data {

using Json = nlohmann::json;

/// A content or save file that does not fit its record: names the file and the key path.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string key, const std::string& message);
  /// The file (resource path, asset name or file name) being mapped.
  const std::string& file() const { return file_; }
  /// The key path inside the file, empty for the document itself.
  const std::string& key() const { return key_; }

 private:
  std::string file_;
  std::string key_;
};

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

/// Where a read is inside its file, for error messages.
class JsonReadContext {
 public:
  explicit JsonReadContext(std::string file, UnknownKeys unknownKeys = UnknownKeys::Reject)
      : file_(std::move(file)), unknownKeys_(unknownKeys) {}
  /// Enters an object key.
  void PushKey(std::string_view key);
  /// Enters an array element.
  void PushIndex(size_t index);
  /// Leaves the innermost key or element.
  void Pop();
  /// The key path as text ("a.b[2].c").
  std::string Path() const;
  /// Throws a `ContentError` at the current path.
  [[noreturn]] void Fail(const std::string& message) const;
  const std::string& file() const { return file_; }
  /// What the read does with keys the record does not list.
  UnknownKeys unknownKeys() const { return unknownKeys_; }

 private:
  std::string file_;
  UnknownKeys unknownKeys_;
  std::vector<std::string> path_;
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

/// The JSON type name of a value, for messages ("string", "number", ...).
std::string TypeName(const Json& j);
/// Reads an integer in [lo, hi] or fails.
int64_t ReadInteger(const Json& j, int64_t lo, uint64_t hi, JsonReadContext& ctx);
/// Fails with "expected <what>, got <type>".
[[noreturn]] void FailType(const char* what, const Json& j, JsonReadContext& ctx);
/// A float written with the fewest digits that read back to the same float.
Json FloatToJson(float value);

template <class T>
void ReadValue(const Json& j, T& out, JsonReadContext& ctx);

template <class T>
constexpr bool HasKey(std::string_view key) {
  constexpr auto fields = T::JsonFields();
  return std::apply([&](const auto&... f) { return ((key == f.key) || ...); }, fields);
}

template <class T>
void ReadRecord(const Json& j, T& out, JsonReadContext& ctx) {
  if (!j.is_object()) FailType("an object", j, ctx);
  if (ctx.unknownKeys() == UnknownKeys::Reject) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!HasKey<T>(it.key())) {
        ctx.PushKey(it.key());
        ctx.Fail("unknown key");
      }
    }
  }
  constexpr auto fields = T::JsonFields();
  std::apply(
      [&](const auto&... f) {
        (
            [&] {
              auto it = j.find(f.key);
              if (it == j.end()) return;
              ctx.PushKey(f.key);
              ReadValue(*it, out.*(f.member), ctx);
              ctx.Pop();
            }(),
            ...);
      },
      fields);
}

template <class T>
void ReadValue(const Json& j, T& out, JsonReadContext& ctx) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) FailType("a boolean", j, ctx);
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    out = static_cast<T>(ReadInteger(j, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), ctx));
  } else if constexpr (std::is_integral_v<T>) {
    out = static_cast<T>(ReadInteger(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), ctx));
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) FailType("a number", j, ctx);
    const double value = j.get<double>();
    if (value > static_cast<double>(std::numeric_limits<T>::max()) ||
        value < -static_cast<double>(std::numeric_limits<T>::max())) {
      ctx.Fail("number out of range");
    }
    out = static_cast<T>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_null()) {
      out.clear();
    } else {
      if (!j.is_string()) FailType("a string", j, ctx);
      out = j.get_ref<const std::string&>();
    }
  } else if constexpr (IsVector<T>::value) {
    if (j.is_null()) {
      out.clear();
      return;
    }
    if (!j.is_array()) FailType("an array", j, ctx);
    T list;
    list.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.PushIndex(i);
      if (j[i].is_null()) ctx.Fail("null in a list");
      typename T::value_type element{};
      if constexpr (IsSharedPtr<typename T::value_type>::value) {
        element = std::make_shared<typename T::value_type::element_type>();
        ReadValue(j[i], *element, ctx);
      } else {
        ReadValue(j[i], element, ctx);
      }
      list.push_back(std::move(element));
      ctx.Pop();
    }
    out = std::move(list);
  } else if constexpr (IsSharedPtr<T>::value) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    auto value = std::make_shared<typename T::element_type>();
    ReadValue(j, *value, ctx);
    out = std::move(value);
  } else if constexpr (JsonRecord<T>) {
    ReadRecord(j, out, ctx);
  } else {
    static_assert(kAlwaysFalse<T>, "this member type has no JSON mapping");
  }
}

template <class T>
Json WriteValue(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<int64_t>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return Json(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(WriteValue(element));
    return array;
  } else if constexpr (IsSharedPtr<T>::value) {
    if (!value) return Json(nullptr);
    return WriteValue(*value);
  } else if constexpr (JsonRecord<T>) {
    Json object = Json::object();
    constexpr auto fields = T::JsonFields();
    std::apply([&](const auto&... f) { ((object[f.key] = WriteValue(value.*(f.member))), ...); }, fields);
    return object;
  } else {
    static_assert(kAlwaysFalse<T>, "this member type has no JSON mapping");
  }
}

template <class T>
void DeepenValue(T& value) {
  if constexpr (IsVector<T>::value) {
    for (auto& element : value) DeepenValue(element);
  } else if constexpr (IsSharedPtr<T>::value) {
    if (value) {
      value = std::make_shared<typename T::element_type>(*value);
      DeepenValue(*value);
    }
  } else if constexpr (JsonRecord<T>) {
    constexpr auto fields = T::JsonFields();
    std::apply([&](const auto&... f) { (DeepenValue(value.*(f.member)), ...); }, fields);
  }
}

}  // namespace json_detail

/// Maps a parsed JSON value onto `out` (a record, a list or a shared record); `file` names the source.
template <class T>
void FromJson(const Json& json, T& out, const std::string& file,
              UnknownKeys unknownKeys = UnknownKeys::Reject) {
  JsonReadContext ctx(file, unknownKeys);
  json_detail::ReadValue(json, out, ctx);
}

/// Maps a parsed JSON value onto a new T (default-constructed first, so absent keys keep defaults).
template <class T>
T FromJson(const Json& json, const std::string& file, UnknownKeys unknownKeys = UnknownKeys::Reject) {
  T out{};
  FromJson(json, out, file, unknownKeys);
  return out;
}

/// Parses JSON text; a syntax error (empty text included) is a `ContentError` naming `file`.
Json ParseJsonText(std::string_view text, const std::string& file);

/// Parses JSON text and maps it onto a new shared T.
template <class T>
std::shared_ptr<T> MapJsonText(std::string_view text, const std::string& file,
                               UnknownKeys unknownKeys = UnknownKeys::Reject) {
  auto out = std::make_shared<T>();
  FromJson(ParseJsonText(text, file), *out, file, unknownKeys);
  return out;
}

/// Writes a record (or list, or shared record) back to JSON with the same keys; enumerations as numbers.
template <class T>
Json ToJson(const T& value) {
  return json_detail::WriteValue(value);
}

/// A true deep copy: a copy whose shared records and shared lists are duplicated all the way down,
/// where the records' own copy operations share them with the source.
template <class T>
T DeepCopy(const T& value) {
  T copy = value;
  json_detail::DeepenValue(copy);
  return copy;
}

}  // namespace game::data
