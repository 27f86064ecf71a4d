/*
 * Holds the non-template steps behind the loaders: fetching a resource's text, unpacking it and
 * checking the asset.
 */
#include "game/services/FileUtils.h"

#include <stdexcept>

#include "engine/io/Resources.h"
#include "game/services/StringToolbox.h"

namespace game::services {

std::string FileUtils::LoadResourceText(const std::string& path) { return engine::Resources::LoadText(path); }

std::string FileUtils::UnpackText(const std::string& packed, const std::string& source) {
  try {
    return StringToolbox::Base64ZipDecodeString(packed);
  } catch (const PackedTextError& e) {
    // The key is left empty because unpacking fails before any JSON is read.
    throw ContentError(source, "", std::string("packed text does not unpack: ") + e.what());
  }
}

std::string FileUtils::LoadPackedResourceText(const std::string& path) {
  return UnpackText(LoadResourceText(path), path);
}

// Runs before the caller reads asset->text, so null ends in an exception.
void FileUtils::RequireAsset(const TextAsset* asset) {
  if (asset == nullptr)
    throw std::invalid_argument("FileUtils: no text asset given (the content holder is gone)");
}

}  // namespace game::services
