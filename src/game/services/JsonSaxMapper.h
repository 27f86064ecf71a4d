#pragma once

// The event reader of JSON text: maps a document onto a record as the parser reads it, without
// building the document first. Content files are read at every start; almost all of them are sound,
// and for those this reader gives exactly what the document reader of JsonMapping.h gives, at a
// fraction of the cost. It does not explain faults: at the first thing it does not map (a syntax
// error, a value of the wrong type, an unknown key, a key given twice, a null in a list) it stops
// and says so, and the caller reads the text again with the document reader, which names the fault.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/services/JsonFieldTable.h"

namespace game::services::json_detail {

class JsonSaxMapper;

/// How each parser event lands on a value of one member type; false when it does not fit there.
struct SaxOps {
  bool (*null)(void* out);
  bool (*boolean)(void* out, bool value);
  bool (*integer)(void* out, int64_t value);
  bool (*unsignedInteger)(void* out, uint64_t value);
  bool (*floating)(void* out, double value);
  bool (*string)(void* out, std::string& value);
  bool (*startObject)(JsonSaxMapper& mapper, void* out);
  bool (*startArray)(JsonSaxMapper& mapper, void* out);
};

/// A value about to be read: where it goes and how.
struct SaxSlot {
  void* target = nullptr;
  const SaxOps* ops = nullptr;
};

/// A record type's fields for the event reader.
struct SaxRecordInfo {
  size_t count;
  const std::string_view* keysInTableOrder;
  const std::pair<std::string_view, size_t>* sortedKeys;
  /// The member of field i of a record.
  SaxSlot (*member)(void* record, size_t field);
};

/// A list type for the event reader: appends a fresh element and gives its slot.
struct SaxListInfo {
  SaxSlot (*append)(void* list);
};

template <class T>
struct SaxOpsFor;

template <class T>
inline constexpr SaxOps kSaxOps = SaxOpsFor<T>::Make();

/// The parser's event handler (nlohmann's SAX interface) for one document.
class JsonSaxMapper {
 public:
  /// A handler that maps the document onto `root`.
  JsonSaxMapper(SaxSlot root, UnknownKeys unknownKeys);

  // The parser's events, by nlohmann's names; each returns false to stop the parse at a fault.
  bool null();
  bool boolean(bool value);
  bool number_integer(int64_t value);
  bool number_unsigned(uint64_t value);
  bool number_float(double value, const std::string& text);
  bool string(std::string& value);
  bool binary(Json::binary_t& value);
  bool start_object(std::size_t size);
  bool key(std::string& key);
  bool end_object();
  bool start_array(std::size_t size);
  bool end_array();
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error);

  /// Enters a record's object (called by a record's `startObject`).
  bool PushRecord(void* record, const SaxRecordInfo* info);
  /// Enters a list's array (called by a list's `startArray`).
  bool PushList(void* list, const SaxListInfo* info);

 private:
  enum class FrameKind : uint8_t { Record, List, Skip };
  struct Frame {
    FrameKind kind;
    void* target;
    const void* info;
    size_t seenAt;     // record: first word of its seen-fields bits in `seen_`
    size_t depth;      // skip: objects and arrays open inside the skipped value
    size_t lastField;  // record: table position of the last key read, to guess the next
  };

  // The slot of the next value, or false when no value may go there.
  bool TakeSlot(SaxSlot& slot, bool isNull);
  bool Skipping() const { return !frames_.empty() && frames_.back().kind == FrameKind::Skip; }
  // A value inside a skipped one, or the skipped value itself when it is a plain value.
  bool SkipValue();
  bool EndSkipped();

  SaxSlot root_;
  bool rootTaken_ = false;
  SaxSlot pending_;
  UnknownKeys unknownKeys_;
  std::vector<Frame> frames_;
  std::vector<uint64_t> seen_;
};

template <class T>
struct SaxRecordInfoFor {
  using Keys = FieldKeys<T>;

  template <size_t I>
  static SaxSlot MemberAt(void* record) {
    constexpr auto fields = T::JsonFields();
    auto& member = static_cast<T*>(record)->*(std::get<I>(fields).member);
    return {&member, &kSaxOps<std::remove_reference_t<decltype(member)>>};
  }
  template <size_t... I>
  static constexpr std::array<SaxSlot (*)(void*), sizeof...(I)> Members(std::index_sequence<I...>) {
    return {&MemberAt<I>...};
  }
  static constexpr std::array<SaxSlot (*)(void*), Keys::kCount> kMembers =
      Members(std::make_index_sequence<Keys::kCount>{});

  static SaxSlot MemberOf(void* record, size_t field) { return kMembers[field](record); }
  static constexpr SaxRecordInfo kInfo = {Keys::kCount, Keys::kInTableOrder.data(), Keys::kSorted.data(),
                                          &MemberOf};
};

template <class L>
struct SaxListInfoFor {
  using Element = typename L::value_type;
  static SaxSlot Append(void* list) {
    L& out = *static_cast<L*>(list);
    if constexpr (IsSharedPtr<Element>::value) {
      // As the document reader does: each element a fresh record of its own.
      auto& element = out.emplace_back(std::make_shared<typename Element::element_type>());
      return {element.get(), &kSaxOps<typename Element::element_type>};
    } else {
      return {&out.emplace_back(), &kSaxOps<Element>};
    }
  }
  static constexpr SaxListInfo kInfo = {&Append};
};

namespace sax_ops {

inline bool No(void*) { return false; }
inline bool NoBool(void*, bool) { return false; }
inline bool NoInt(void*, int64_t) { return false; }
inline bool NoUnsigned(void*, uint64_t) { return false; }
inline bool NoFloat(void*, double) { return false; }
inline bool NoString(void*, std::string&) { return false; }
inline bool NoContainer(JsonSaxMapper&, void*) { return false; }

inline constexpr SaxOps kNothing = {&No,      &NoBool,   &NoInt,       &NoUnsigned,
                                    &NoFloat, &NoString, &NoContainer, &NoContainer};

}  // namespace sax_ops

// Each member type accepts the events the document reader accepts for it, and applies the same
// range checks; everything else is a fault that the document reader then reports.
template <class T>
struct SaxOpsFor {
  static constexpr SaxOps Make() {
    SaxOps ops = sax_ops::kNothing;
    if constexpr (std::is_same_v<T, bool>) {
      ops.boolean = [](void* out, bool value) {
        *static_cast<T*>(out) = value;
        return true;
      };
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      using U = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                            std::type_identity<T>>::type;
      ops.integer = [](void* out, int64_t value) {
        if (!IntegerFits(value, std::numeric_limits<U>::min(), std::numeric_limits<U>::max())) return false;
        *static_cast<T*>(out) = static_cast<T>(value);
        return true;
      };
      ops.unsignedInteger = [](void* out, uint64_t value) {
        if (!IntegerFits(value, std::numeric_limits<U>::max())) return false;
        *static_cast<T*>(out) = static_cast<T>(static_cast<int64_t>(value));
        return true;
      };
    } else if constexpr (std::is_floating_point_v<T>) {
      ops.integer = [](void* out, int64_t value) { return SetNumber(out, static_cast<double>(value)); };
      ops.unsignedInteger = [](void* out, uint64_t value) {
        return SetNumber(out, static_cast<double>(value));
      };
      ops.floating = &SetNumber;
    } else if constexpr (std::is_same_v<T, std::string>) {
      ops.null = [](void* out) {
        static_cast<T*>(out)->clear();
        return true;
      };
      ops.string = [](void* out, std::string& value) {
        *static_cast<T*>(out) = std::move(value);
        return true;
      };
    } else if constexpr (IsVector<T>::value) {
      ops.null = [](void* out) {
        static_cast<T*>(out)->clear();
        return true;
      };
      if constexpr (!std::is_same_v<typename T::value_type, bool>) {  // no element address to read into
        ops.startArray = [](JsonSaxMapper& mapper, void* out) {
          static_cast<T*>(out)->clear();
          return mapper.PushList(out, &SaxListInfoFor<T>::kInfo);
        };
      }
    } else if constexpr (IsSharedPtr<T>::value) {
      // Any value but null makes a fresh record and reads into it, as the document reader does.
      using E = typename T::element_type;
      ops.null = [](void* out) {
        static_cast<T*>(out)->reset();
        return true;
      };
      ops.boolean = [](void* out, bool value) { return kSaxOps<E>.boolean(Fresh(out), value); };
      ops.integer = [](void* out, int64_t value) { return kSaxOps<E>.integer(Fresh(out), value); };
      ops.unsignedInteger = [](void* out, uint64_t value) {
        return kSaxOps<E>.unsignedInteger(Fresh(out), value);
      };
      ops.floating = [](void* out, double value) { return kSaxOps<E>.floating(Fresh(out), value); };
      ops.string = [](void* out, std::string& value) { return kSaxOps<E>.string(Fresh(out), value); };
      ops.startObject = [](JsonSaxMapper& mapper, void* out) {
        return kSaxOps<E>.startObject(mapper, Fresh(out));
      };
      ops.startArray = [](JsonSaxMapper& mapper, void* out) {
        return kSaxOps<E>.startArray(mapper, Fresh(out));
      };
    } else if constexpr (JsonRecord<T>) {
      if constexpr (FieldKeys<T>::kUnique) {  // one value for two members is left to the document reader
        ops.startObject = [](JsonSaxMapper& mapper, void* out) {
          return mapper.PushRecord(out, &SaxRecordInfoFor<T>::kInfo);
        };
      }
    } else {
      static_assert(kAlwaysFalse<T>, "this member type has no JSON mapping");
    }
    return ops;
  }

 private:
  static bool SetNumber(void* out, double value) {
    if (value > static_cast<double>(std::numeric_limits<T>::max()) ||
        value < -static_cast<double>(std::numeric_limits<T>::max())) {
      return false;
    }
    *static_cast<T*>(out) = static_cast<T>(value);
    return true;
  }
  static void* Fresh(void* out) {
    auto& pointer = *static_cast<T*>(out);
    pointer = std::make_shared<typename T::element_type>();
    return pointer.get();
  }
};

/// Maps JSON text onto `out` as it is parsed; false at the first thing it does not map (and `out`
/// is then partly read: the caller starts again from a fresh value).
template <class T>
bool MapTextDirectly(std::string_view text, T& out, UnknownKeys unknownKeys) {
  JsonSaxMapper mapper({&out, &kSaxOps<T>}, unknownKeys);
  return Json::sax_parse(text.begin(), text.end(), &mapper);
}

}  // namespace game::services::json_detail
