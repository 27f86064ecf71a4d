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
//
// Text (`MapJsonText`, and the loaders built on it) is mapped as it is parsed by the event reader of
// JsonSaxMapper.h; text that does not fit is read again as a document by the reader below, which
// names the first fault. Both give the same record for every text that fits.

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/services/JsonFieldTable.h"
#include "game/services/JsonSaxMapper.h"

namespace game::services {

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

/// Where a read is inside its file, for error messages. It keeps the way down as a chain of (key,
/// index) frames and writes the key path out only when a read fails, since almost every read succeeds.
class JsonReadContext {
 public:
  explicit JsonReadContext(std::string file, UnknownKeys unknownKeys = UnknownKeys::Reject)
      : file_(std::move(file)), unknownKeys_(unknownKeys) {
    path_.reserve(kUsualDepth);
  }
  /// Enters an object key; the key's text must stay alive until the matching `Pop` (a field table's
  /// key or a key of the document being read).
  void PushKey(std::string_view key) { path_.push_back({key, 0}); }
  /// Enters an array element.
  void PushIndex(size_t index) { path_.push_back({{}, index}); }
  /// Leaves the innermost key or element.
  void Pop() {
    if (!path_.empty()) path_.pop_back();
  }
  /// The key path as text ("a.b[2].c").
  std::string Path() const;
  /// Throws a `ContentError` at the current path.
  [[noreturn]] void Fail(const std::string& message) const;
  const std::string& file() const { return file_; }
  /// What the read does with keys the record does not list.
  UnknownKeys unknownKeys() const { return unknownKeys_; }

 private:
  // Deep enough for the deepest content record (a level's waves of enemies, a hero's skills).
  static constexpr size_t kUsualDepth = 16;

  // An element frame has no key text (a null data pointer); a key frame ignores `index`.
  struct Frame {
    std::string_view key;
    size_t index;
  };

  std::string file_;
  UnknownKeys unknownKeys_;
  std::vector<Frame> path_;
};

namespace json_detail {

/// The JSON type name of a value, for messages ("string", "number", ...).
std::string TypeName(const Json& j);
/// Reads an integer in [lo, hi] or fails.
int64_t ReadInteger(const Json& j, int64_t lo, uint64_t hi, JsonReadContext& ctx);
/// Fails with "expected <what>, got <type>".
[[noreturn]] void FailType(const char* what, const Json& j, JsonReadContext& ctx);
/// A float written with the fewest digits that read back to the same float.
Json FloatToJson(float value);

// The readers below take the document as `const Json` or, when the loader owns a parsed document
// it throws away afterwards, as `Json`: then text values are moved out of it instead of copied.
template <class J, class T>
void ReadValue(J& j, T& out, JsonReadContext& ctx);

// Reads the members whose values were found, in field-table order.
template <class T, class J, size_t... I>
void ReadFields(const std::array<J*, sizeof...(I)>& values, T& out, JsonReadContext& ctx,
                std::index_sequence<I...>) {
  constexpr auto fields = T::JsonFields();
  (
      [&] {
        if (values[I] == nullptr) return;
        ctx.PushKey(FieldKeys<T>::kInTableOrder[I]);
        ReadValue(*values[I], out.*(std::get<I>(fields).member), ctx);
        ctx.Pop();
      }(),
      ...);
}

template <class J, class T>
void ReadRecord(J& j, T& out, JsonReadContext& ctx) {
  if (!j.is_object()) FailType("an object", j, ctx);
  using Keys = FieldKeys<T>;
  if constexpr (!Keys::kUnique && !std::is_const_v<J>) {
    // One value read into two members must not be moved into the first.
    ReadRecord(std::as_const(j), out, ctx);
    return;
  }
  // One pass over the document's keys and the sorted field keys side by side finds every field's value
  // and every key the record does not list. An unknown key fails before any field is read, naming the
  // first one in key order.
  using Object = std::conditional_t<std::is_const_v<J>, const Json::object_t, Json::object_t>;
  std::array<J*, Keys::kCount> values{};
  const bool reject = ctx.unknownKeys() == UnknownKeys::Reject;
  size_t k = 0;
  for (auto& [key, value] : j.template get_ref<Object&>()) {
    const std::string_view name(key);
    while (k < Keys::kCount && Keys::kSorted[k].first < name) ++k;
    if (k < Keys::kCount && Keys::kSorted[k].first == name) {
      // A key listed twice fills every member it is listed for.
      for (size_t m = k; m < Keys::kCount && Keys::kSorted[m].first == name; ++m) {
        values[Keys::kSorted[m].second] = &value;
      }
    } else if (reject) {
      ctx.PushKey(name);
      ctx.Fail("unknown key");
    }
  }
  // Members are read in field-table order, so of two bad values the one listed first is reported.
  ReadFields(values, out, ctx, std::make_index_sequence<Keys::kCount>{});
}

template <class J, class T>
void ReadValue(J& j, T& out, JsonReadContext& ctx) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) FailType("a boolean", j, ctx);
    out = j.template get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    out = static_cast<T>(ReadInteger(j, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), ctx));
  } else if constexpr (std::is_integral_v<T>) {
    out = static_cast<T>(ReadInteger(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), ctx));
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) FailType("a number", j, ctx);
    const double value = j.template get<double>();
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
      if constexpr (std::is_const_v<J>) {
        out = j.template get_ref<const std::string&>();
      } else {
        out = std::move(j.template get_ref<std::string&>());
      }
    }
  } else if constexpr (IsVector<T>::value) {
    if (j.is_null()) {
      out.clear();
      return;
    }
    if (!j.is_array()) FailType("an array", j, ctx);
    using Array = std::conditional_t<std::is_const_v<J>, const Json::array_t, Json::array_t>;
    auto& elements = j.template get_ref<Array&>();
    T list;
    list.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
      ctx.PushIndex(i);
      if (elements[i].is_null()) ctx.Fail("null in a list");
      if constexpr (IsSharedPtr<typename T::value_type>::value) {
        auto element = std::make_shared<typename T::value_type::element_type>();
        ReadValue(elements[i], *element, ctx);
        list.push_back(std::move(element));
      } else if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool element = false;
        ReadValue(elements[i], element, ctx);
        list.push_back(element);
      } else {
        // Read in place: a list of records (a level's waves) is not copied element by element.
        ReadValue(elements[i], list.emplace_back(), ctx);
      }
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

/// Parses JSON text; text that is not one JSON document (a syntax error, empty text, a number beyond a
/// double) is a `ContentError` naming `file` and the key where the text goes wrong.
Json ParseJsonText(std::string_view text, const std::string& file);

/// Parses JSON text and maps it onto a new shared T.
template <class T>
std::shared_ptr<T> MapJsonText(std::string_view text, const std::string& file,
                               UnknownKeys unknownKeys = UnknownKeys::Reject) {
  auto out = std::make_shared<T>();
  if (json_detail::MapTextDirectly(text, *out, unknownKeys)) return out;
  // Something does not fit: read the text again as a document from a fresh record, which names the
  // first fault exactly (or maps what only the document reader maps, such as a key given twice).
  out = std::make_shared<T>();
  // The parsed document is only read and then dropped, so its texts may be moved into the record.
  Json document = ParseJsonText(text, file);
  JsonReadContext ctx(file, unknownKeys);
  json_detail::ReadValue(document, *out, ctx);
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

}  // namespace game::services
