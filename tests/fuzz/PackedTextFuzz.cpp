// Fuzz target: the packed-text codec of content files (Base64 of a zlib stream), as the loaders and
// `contentpack unpack` read it. Damaged packed text must end in a `ContentError` naming the file;
// any bytes must come back unchanged from packing and unpacking.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "game/data/records/ContentClasses.h"
#include "game/services/FileUtils.h"
#include "game/services/JsonMapping.h"
#include "game/services/StringToolbox.h"

using game::services::ContentError;
using game::services::FileUtils;
using game::services::PackedTextError;
using game::services::StringToolbox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = stonewatch::fuzz::Text(data, size);

  // The input as a packed file, the way a loader and the content tool unpack it.
  try {
    FileUtils::UnpackText(std::string(input), "Level/Level_fuzz");
  } catch (const ContentError&) {
  }
  // The Base64 reader rejects nothing; it must still stay inside its input and its buffer.
  StringToolbox::Base64DecodeByteArray(input);
  // The input as a bare zlib stream.
  try {
    StringToolbox::Decompress(input);
  } catch (const PackedTextError&) {
  }
  game::data::ContentClasses::LooksPacked(std::string(input));

  // Whatever the text, packing it and unpacking it again gives it back byte for byte.
  if (StringToolbox::Base64DecodeByteArray(StringToolbox::Base64EncodeByteArray(input)) != input) {
    stonewatch::fuzz::Fail("Base64 does not give back the bytes it encoded");
  }
  if (StringToolbox::Decompress(StringToolbox::Compress(input)) != input) {
    stonewatch::fuzz::Fail("zlib does not give back the bytes it compressed");
  }
  if (StringToolbox::Base64ZipDecodeString(StringToolbox::Base64ZipEncodeString(input)) != input) {
    stonewatch::fuzz::Fail("packed text does not unpack to the text that was packed");
  }
  return 0;
}
