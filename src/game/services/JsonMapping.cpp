#include "game/services/JsonMapping.h"

namespace game::services {

namespace {

std::string ErrorText(const std::string& file, const std::string& key, const std::string& message) {
  std::string text = file.empty() ? std::string("<text>") : file;
  if (!key.empty()) text += ": key \"" + key + "\"";
  return text + ": " + message;
}

}  // namespace

ContentError::ContentError(std::string file, std::string key, const std::string& message)
    : std::runtime_error(ErrorText(file, key, message)), file_(std::move(file)), key_(std::move(key)) {}

std::string JsonReadContext::Path() const {
  std::string path;
  for (size_t n = 0; n < path_.size(); ++n) {
    const Frame& frame = path_[n];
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
  if (j.is_number_unsigned()) {
    uint64_t v = j.get<uint64_t>();
    if (!IntegerFits(v, hi)) ctx.Fail("integer " + std::to_string(v) + " out of range");
    return static_cast<int64_t>(v);
  }
  if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    if (!IntegerFits(v, lo, hi)) ctx.Fail("integer " + std::to_string(v) + " out of range");
    return v;
  }
  FailType("an integer", j, ctx);
}

Json FloatToJson(float value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  if (result.ec != std::errc()) return Json(static_cast<double>(value));
  *result.ptr = '\0';
  // The shortest text that reads back to this float, read as a double, prints as that text again.
  return Json(std::strtod(buffer, nullptr));
}

}  // namespace json_detail

namespace {

// Follows the keys and list elements of a text that does not parse, to name where it goes wrong: the
// key (or element) whose value the parser was reading when it stopped. Only run on a text that has
// already failed, so it keeps the whole path as text.
class FaultLocator {
 public:
  bool null() { return Value(); }
  bool boolean(bool /*value*/) { return Value(); }
  bool number_integer(Json::number_integer_t /*value*/) { return Value(); }
  bool number_unsigned(Json::number_unsigned_t /*value*/) { return Value(); }
  bool number_float(Json::number_float_t /*value*/, const std::string& /*text*/) { return Value(); }
  bool string(std::string& /*value*/) { return Value(); }
  bool binary(Json::binary_t& /*value*/) { return Value(); }
  bool start_object(std::size_t /*size*/) {
    Value();
    frames_.push_back({true, {}, 0});
    return true;
  }
  bool key(std::string& key) {
    frames_.back().key = key;
    return true;
  }
  bool end_object() {
    frames_.pop_back();
    return true;
  }
  bool start_array(std::size_t /*size*/) {
    Value();
    frames_.push_back({false, {}, 0});
    return true;
  }
  bool end_array() {
    frames_.pop_back();
    return true;
  }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) {
    return false;
  }

  /// The key path where the parser stopped, written as the mapping writes its key paths ("a.b[2].c").
  std::string Path() const {
    std::string path;
    for (size_t n = 0; n < frames_.size(); ++n) {
      const Frame& frame = frames_[n];
      if (frame.object) {
        if (frame.key.empty()) continue;
        if (!path.empty()) path += '.';
        path += frame.key;
      } else {
        // An open element was counted when it began; the innermost list stopped before its next one.
        const bool innermost = n + 1 == frames_.size();
        path += "[" + std::to_string(innermost ? frame.values : frame.values - 1) + "]";
      }
    }
    return path;
  }

 private:
  struct Frame {
    bool object;
    std::string key;  // object: the last key read
    size_t values;    // list: the elements begun
  };

  bool Value() {
    if (!frames_.empty() && !frames_.back().object) ++frames_.back().values;
    return true;
  }

  std::vector<Frame> frames_;
};

}  // namespace

Json ParseJsonText(std::string_view text, const std::string& file) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Syntax errors and numbers beyond a double alike: the parser's own error would name neither the
    // file nor the key.
    FaultLocator locator;
    Json::sax_parse(text.begin(), text.end(), &locator);
    throw ContentError(file, locator.Path(), std::string("not a JSON document: ") + e.what());
  }
}

}  // namespace game::services
