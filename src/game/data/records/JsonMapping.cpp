/*
 * Turns JSON read failures into ContentErrors that name the file and key path, and holds the
 * integer and float conversions that need no template. ParseJsonText reports syntax errors with an
 * empty key, as no path exists yet. Checks on parsed values go through JsonReadContext::Fail,
 * which renders the path at the moment of the throw, so a key must be pushed before failing on it.
 */
#include "game/data/records/JsonMapping.h"

namespace game::data {

namespace {

std::string ErrorText(const std::string& file, const std::string& key, const std::string& message) {
  std::string text = file.empty() ? std::string("<text>") : file;
  if (!key.empty()) text += ": key \"" + key + "\"";
  return text + ": " + message;
}

}  // namespace

// The base class is initialised first, so ErrorText reads both strings before they are moved into
// the members.
ContentError::ContentError(std::string file, std::string key, const std::string& message)
    : std::runtime_error(ErrorText(file, key, message)), file_(std::move(file)), key_(std::move(key)) {}

std::string JsonReadContext::Path() const {
  std::string path;
  for (size_t n = 0; n < path_.size(); ++n) {
    const Frame& frame = path_[n];
    // Null key data marks an array element; its index attaches without a dot, as in
    // listInAppModel[2].gem.
    if (frame.key.data() == nullptr) {
      path += "[" + std::to_string(frame.index) + "]";
    } else {
      if (n > 0) path += '.';
      path += frame.key;
    }
  }
  return path;
}

void JsonReadContext::Fail(const std::string& message) const { throw ContentError(file_, Path(), message); }

namespace json_detail {

std::string TypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a fractional number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unsupported value";
  }
}

void FailType(const char* what, const Json& j, JsonReadContext& ctx) {
  ctx.Fail(std::string("expected ") + what + ", got " + TypeName(j));
}

int64_t ReadInteger(const Json& j, int64_t lo, uint64_t hi, JsonReadContext& ctx) {
  // Tested first because is_number_integer is also true for unsigned values.
  if (j.is_number_unsigned()) {
    uint64_t v = j.get<uint64_t>();
    if (!IntegerFits(v, hi)) ctx.Fail("integer " + std::to_string(v) + " out of range");
    // A value above the int64 maximum wraps to negative here; casting it back to uint64_t restores
    // it.
    return static_cast<int64_t>(v);
  }
  if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    if (!IntegerFits(v, lo, hi)) ctx.Fail("integer " + std::to_string(v) + " out of range");
    return v;
  }
  FailType("an integer", j, ctx);
}

// Casting 0.1f straight to double would print as 0.10000000149011612; going through the text "0.1"
// keeps it short.
Json FloatToJson(float value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  if (result.ec != std::errc()) return Json(static_cast<double>(value));
  *result.ptr = '\0';
  // The shortest text that reads back to this float, read as a double, prints as that text again.
  return Json(std::strtod(buffer, nullptr));
}

}  // namespace json_detail

Json ParseJsonText(std::string_view text, const std::string& file) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    throw ContentError(file, "", std::string("not a JSON document: ") + e.what());
  }
}

}  // namespace game::data
