#pragma once

#include <memory>
#include <string>

#include "game/services/JsonMapping.h"
#include "game/services/TextAsset.h"

namespace game::services {

/// Loaders that turn a resource or a text asset into a new record. Every failure throws and nothing is
/// ever returned empty: a missing resource or asset with its own error, anything wrong in the text (bad
/// packed text, bad JSON, a value that does not fit) as a `ContentError` naming the file and the key.
/// A key the record does not know is an error too: every loader of a file the game ships keeps the
/// default `UnknownKeys::Reject`; `UnknownKeys::Ignore` is only for documents from outside the package.
class FileUtils {
 public:
  /// A new T mapped from the plain JSON resource at `path` (relative, without extension).
  template <class T>
  static std::shared_ptr<T> LoadJsonFile(const std::string& path,
                                         UnknownKeys unknownKeys = UnknownKeys::Reject) {
    return MapJsonText<T>(LoadResourceText(path), path, unknownKeys);
  }

  /// A new T mapped from the asset's JSON text; a null asset is an error.
  template <class T>
  static std::shared_ptr<T> LoadJsonFileWithtextAsset(const TextAsset* asset,
                                                      UnknownKeys unknownKeys = UnknownKeys::Reject) {
    RequireAsset(asset);
    return MapJsonText<T>(asset->text, asset->name, unknownKeys);
  }

  /// A new T mapped from the packed text resource at `path`.
  template <class T>
  static std::shared_ptr<T> LoadTextEncodeFile(const std::string& path,
                                               UnknownKeys unknownKeys = UnknownKeys::Reject) {
    return MapJsonText<T>(LoadPackedResourceText(path), path, unknownKeys);
  }

  /// The text of the resource at `path`; throws `engine::ResourceNotFound` when there is none.
  static std::string LoadResourceText(const std::string& path);
  /// The unpacked text of the packed resource at `path`; a bad stream is a `ContentError` naming it.
  static std::string LoadPackedResourceText(const std::string& path);
  /// The unpacked text of packed text read from `source` (named in errors).
  static std::string UnpackText(const std::string& packed, const std::string& source);

 private:
  static void RequireAsset(const TextAsset* asset);
};

}  // namespace game::services
