// Fuzz target: the minifier of `contentpack minify`, which ships the plain content files. For text that
// is one JSON document (the tool checks that first, as here) the minified text is the same document,
// and minifying it again changes nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "contentpack/JsonMinifier.h"
#include "game/services/JsonMapping.h"

using game::services::ContentError;
using game::services::Json;
using game::services::ParseJsonText;
using stonewatch::fuzz::Fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = stonewatch::fuzz::Text(data, size);
  Json original;
  try {
    original = ParseJsonText(text, "content.json");
  } catch (const ContentError&) {
    return 0;
  }
  const std::string minified = contentpack::MinifyJson(text);
  Json shipped;
  try {
    shipped = ParseJsonText(minified, "content.json (minified)");
  } catch (const ContentError& e) {
    Fail(std::string("the minified text is no longer JSON: ") + e.what());
  }
  if (shipped != original) Fail("the minified text is another document");
  if (contentpack::MinifyJson(minified) != minified) Fail("minifying the minified text changed it");
  return 0;
}
