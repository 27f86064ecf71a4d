#include "game/services/JsonSaxMapper.h"

#include <algorithm>

namespace game::services::json_detail {

namespace {

// Deep enough for the deepest content record without growing (a level's waves of enemies).
constexpr size_t kUsualDepth = 16;
constexpr size_t kBitsPerWord = 64;

}  // namespace

JsonSaxMapper::JsonSaxMapper(SaxSlot root, UnknownKeys unknownKeys) : root_(root), unknownKeys_(unknownKeys) {
  frames_.reserve(kUsualDepth);
  seen_.reserve(kUsualDepth);
}

bool JsonSaxMapper::TakeSlot(SaxSlot& slot, bool isNull) {
  if (frames_.empty()) {
    if (rootTaken_) return false;
    rootTaken_ = true;
    slot = root_;
    return true;
  }
  Frame& top = frames_.back();
  if (top.kind == FrameKind::List) {
    if (isNull) return false;  // a null in a list is a fault
    slot = static_cast<const SaxListInfo*>(top.info)->append(top.target);
    return true;
  }
  // In a record a value follows its key.
  slot = pending_;
  pending_ = {};
  return slot.ops != nullptr;
}

bool JsonSaxMapper::SkipValue() {
  if (frames_.back().depth == 0) frames_.pop_back();
  return true;
}

bool JsonSaxMapper::EndSkipped() {
  if (--frames_.back().depth == 0) frames_.pop_back();
  return true;
}

bool JsonSaxMapper::null() {
  if (Skipping()) return SkipValue();
  SaxSlot slot;
  return TakeSlot(slot, true) && slot.ops->null(slot.target);
}

bool JsonSaxMapper::boolean(bool value) {
  if (Skipping()) return SkipValue();
  SaxSlot slot;
  return TakeSlot(slot, false) && slot.ops->boolean(slot.target, value);
}

bool JsonSaxMapper::number_integer(int64_t value) {
  if (Skipping()) return SkipValue();
  SaxSlot slot;
  return TakeSlot(slot, false) && slot.ops->integer(slot.target, value);
}

bool JsonSaxMapper::number_unsigned(uint64_t value) {
  if (Skipping()) return SkipValue();
  SaxSlot slot;
  return TakeSlot(slot, false) && slot.ops->unsignedInteger(slot.target, value);
}

bool JsonSaxMapper::number_float(double value, const std::string& /*text*/) {
  if (Skipping()) return SkipValue();
  SaxSlot slot;
  return TakeSlot(slot, false) && slot.ops->floating(slot.target, value);
}

bool JsonSaxMapper::string(std::string& value) {
  if (Skipping()) return SkipValue();
  SaxSlot slot;
  return TakeSlot(slot, false) && slot.ops->string(slot.target, value);
}

bool JsonSaxMapper::binary(Json::binary_t& /*value*/) { return false; }  // JSON text has none

bool JsonSaxMapper::start_object(std::size_t /*size*/) {
  if (Skipping()) {
    ++frames_.back().depth;
    return true;
  }
  SaxSlot slot;
  return TakeSlot(slot, false) && slot.ops->startObject(*this, slot.target);
}

bool JsonSaxMapper::start_array(std::size_t /*size*/) {
  if (Skipping()) {
    ++frames_.back().depth;
    return true;
  }
  SaxSlot slot;
  return TakeSlot(slot, false) && slot.ops->startArray(*this, slot.target);
}

bool JsonSaxMapper::end_object() {
  if (Skipping()) return EndSkipped();
  seen_.resize(frames_.back().seenAt);
  frames_.pop_back();
  return true;
}

bool JsonSaxMapper::end_array() {
  if (Skipping()) return EndSkipped();
  frames_.pop_back();
  return true;
}

bool JsonSaxMapper::key(std::string& key) {
  if (Skipping()) return true;  // a key inside a skipped value
  Frame& top = frames_.back();
  const auto* info = static_cast<const SaxRecordInfo*>(top.info);
  const std::string_view name(key);
  // Files mostly list their keys in the record's order: try the field after the last one first.
  size_t field = top.lastField + 1;
  if (field >= info->count || info->keysInTableOrder[field] != name) {
    const auto* end = info->sortedKeys + info->count;
    const auto* at = std::lower_bound(info->sortedKeys, end, name,
                                      [](const auto& entry, std::string_view k) { return entry.first < k; });
    if (at == end || at->first != name) {
      if (unknownKeys_ == UnknownKeys::Reject) return false;
      frames_.push_back({FrameKind::Skip, nullptr, nullptr, 0, 0, 0});
      return true;
    }
    field = at->second;
  }
  uint64_t& word = seen_[top.seenAt + field / kBitsPerWord];
  const uint64_t bit = uint64_t{1} << (field % kBitsPerWord);
  if (word & bit) return false;  // a key given twice: the document reader keeps the last value
  word |= bit;
  top.lastField = field;
  pending_ = info->member(top.target, field);
  return true;
}

bool JsonSaxMapper::parse_error(std::size_t /*position*/, const std::string& /*token*/,
                                const nlohmann::detail::exception& /*error*/) {
  return false;
}

bool JsonSaxMapper::PushRecord(void* record, const SaxRecordInfo* info) {
  const size_t seenAt = seen_.size();
  seen_.resize(seenAt + (info->count + kBitsPerWord - 1) / kBitsPerWord, 0);
  // `lastField` starts one before the first field, so the first guess is field 0.
  frames_.push_back({FrameKind::Record, record, info, seenAt, 0, static_cast<size_t>(-1)});
  return true;
}

bool JsonSaxMapper::PushList(void* list, const SaxListInfo* info) {
  frames_.push_back({FrameKind::List, list, info, 0, 0, 0});
  return true;
}

}  // namespace game::services::json_detail
