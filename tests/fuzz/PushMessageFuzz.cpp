// Fuzz target: the local push service's message file (the file `STONEWATCH_PUSH_MESSAGE` names), read
// as the first poll reads it. A file that is not a message must fail with a `std::runtime_error` that
// names the file; nothing else may escape. A message that is taken carries every key of the file's
// object, texts as they are and numbers as JSON writes them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "platform/PushServiceLocal.h"

namespace {

namespace fs = std::filesystem;
using platform::PushMessage;
using platform::PushServiceLocal;
using stonewatch::fuzz::Fail;

struct Folders {
  stonewatch::fuzz::RunFolder run{"stonewatch-fuzz-push"};
  fs::path file = run.path() / "message.json";
};

Folders& Run() {
  static Folders folders;
  return folders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Folders& folders = Run();
  const std::string_view text = stonewatch::fuzz::Text(data, size);
  stonewatch::fuzz::WriteFile(folders.file, text);

  PushMessage message;
  try {
    message = PushServiceLocal::ReadMessageFile(folders.file.string());
  } catch (const std::runtime_error& e) {
    if (std::string(e.what()).rfind(folders.file.string(), 0) != 0)
      Fail(std::string("a refusal that does not name the file: ") + e.what());
    return 0;
  }
  if (text.size() > PushServiceLocal::kMaxMessageBytes) Fail("a file past the cap was taken");
  const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
  if (!object.is_object()) Fail("a message was taken from a text that is not a JSON object");
  if (message.from != "local") Fail("a local message from \"" + message.from + "\"");
  if (message.data.size() != object.size()) Fail("the message lost or gained keys");
  for (const auto& [key, value] : object.items()) {
    const auto found = message.data.find(key);
    if (found == message.data.end()) Fail("the message lost the key \"" + key + "\"");
    const std::string expected = value.is_string() ? value.get<std::string>() : value.dump();
    if (!value.is_string() && !value.is_number()) Fail("the key \"" + key + "\" of neither kind was taken");
    if (found->second != expected) Fail("the value of \"" + key + "\" changed on the way");
  }
  return 0;
}
