/*
 * Reads an atlas index, atlas.json, into a table of named pictures and decodes the page images
 * they lie on when they are first asked for. LoadFolder checks the whole index before it replaces
 * the shared library, so a rejected index leaves an empty library, not half of one. Find leads
 * from a name or alias to a picture, whose page number goes to Page for the pixels. ReleasePixels
 * can drop those pixels later, and the next Page call decodes them again into the same image
 * object. Generation changes whenever the library is replaced or cleared.
 */
#include "engine/render/ArtLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageDecoder.h"

namespace engine {

namespace {

// No image and not failed means not decoded yet; an image with `released` set is an object whose
// pixels are gone. A failed page has no image and is not tried again until the library is
// reloaded. Width and height come from the index, so they are known without decoding.
struct PageSlot {
  std::string file;
  int width = 0;
  int height = 0;
  std::shared_ptr<PixelImage> image;
  bool failed = false;
  bool released = false;
};

struct Library {
  std::string folder;
  std::filesystem::file_time_type indexTime{};
  std::map<std::string, ArtPicture, std::less<>> pictures;
  std::map<std::string, std::string, std::less<>> aliases;
  std::vector<PageSlot> pages;
};

Library& State() {
  static Library library;
  return library;
}

// Kept outside Library so that replacing the library does not set it back to zero.
unsigned& GenerationCounter() {
  static unsigned generation = 0;
  return generation;
}

bool& LabelsShown() {
  static bool shown = false;
  return shown;
}

// A missing or non-numeric field counts as 0: a picture without "page" lies on page 0, while one
// without "w" is later refused for having no size.
float Number(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<float>() : 0.0f;
}

// Returns false so that a check in LoadFolder can report, clear and leave in one statement.
bool Fail(const std::string& path, const std::string& why) {
  Log::Error("art: " + path + ": " + why + "; pictures are drawn as placeholders");
  ArtLibrary::Clear();
  return false;
}

}  // namespace

bool ArtLibrary::LoadFolder(const std::string& folder) {
  const std::string path = folder + "/atlas.json";
  std::error_code error;
  const auto indexTime = std::filesystem::last_write_time(path, error);
  // An unchanged index of the same folder is not read again, which keeps decoded pages and the
  // generation. A library without pictures does not count as loaded and is read anew.
  if (!error && State().folder == folder && !State().pictures.empty() && State().indexTime == indexTime)
    return true;
  Clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // A build without art (an engine test's assets) draws placeholders; that is not a fault.
    Log::Info("art: no " + path + "; pictures are drawn as placeholders");
    Clear();
    return false;
  }
  // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
  // tests.
  nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
  if (index.is_discarded() || !index.is_object()) return Fail(path, "not a JSON object");
  Library library;
  library.folder = folder;
  const auto pages = index.find("pages");
  const auto pictures = index.find("pictures");
  if (pages == index.end() || !pages->is_array() || pictures == index.end() || !pictures->is_object())
    return Fail(path, "no \"pages\" list or \"pictures\" table");
  for (const auto& page : *pages) {
    if (!page.is_object() || !page.contains("file") || !page["file"].is_string())
      return Fail(path, "a page without a file");
    PageSlot slot;
    slot.file = page["file"].get<std::string>();
    // Page files sit beside the index; a name that climbs out of the folder is not a page.
    if (slot.file.empty() || slot.file.find('/') != std::string::npos ||
        slot.file.find('\\') != std::string::npos || slot.file.find("..") != std::string::npos)
      return Fail(path, "page file \"" + slot.file + "\" is not a plain file name");
    slot.width = static_cast<int>(Number(page, "width"));
    slot.height = static_cast<int>(Number(page, "height"));
    library.pages.push_back(std::move(slot));
  }
  for (const auto& [name, entry] : pictures->items()) {
    if (!entry.is_object()) return Fail(path, "picture \"" + name + "\" is not an object");
    ArtPicture picture;
    picture.name = name;
    picture.page = static_cast<int>(Number(entry, "page"));
    // Needs the page list complete, which is why the pages are read before the pictures.
    if (picture.page < 0 || picture.page >= static_cast<int>(library.pages.size()))
      return Fail(path, "picture \"" + name + "\" names a page that is not listed");
    picture.region = {Number(entry, "x"), Number(entry, "y"), Number(entry, "w"), Number(entry, "h")};
    picture.canvasWidth = Number(entry, "cw");
    picture.canvasHeight = Number(entry, "ch");
    picture.offsetX = Number(entry, "ox");
    picture.offsetY = Number(entry, "oy");
    if (picture.region.w <= 0 || picture.region.h <= 0 || picture.canvasWidth <= 0 ||
        picture.canvasHeight <= 0)
      return Fail(path, "picture \"" + name + "\" has no size");
    if (const auto pivot = entry.find("pivot"); pivot != entry.end()) {
      if (!pivot->is_array() || pivot->size() != 2) return Fail(path, "picture \"" + name + "\": bad pivot");
      picture.hasPivot = true;
      picture.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
    }
    if (const auto slice = entry.find("slice"); slice != entry.end()) {
      if (!slice->is_array() || slice->size() != 4) return Fail(path, "picture \"" + name + "\": bad slice");
      for (size_t i = 0; i < 4; ++i) picture.slice[i] = (*slice)[i].get<float>();
    }
    library.pictures.emplace(name, std::move(picture));
  }
  if (const auto aliases = index.find("aliases"); aliases != index.end() && aliases->is_object()) {
    for (const auto& [alias, target] : aliases->items()) {
      // An alias must name a picture directly. If "a" points to "b" and "b" is itself only an
      // alias, the whole index is refused.
      if (!target.is_string() || !library.pictures.contains(target.get<std::string>()))
        return Fail(path, "alias \"" + alias + "\" names no picture");
      library.aliases.emplace(alias, target.get<std::string>());
    }
  }
  // This time was taken before the file was opened, so an index rewritten during the reading gets
  // a different time and is loaded by the next call.
  library.indexTime = indexTime;
  State() = std::move(library);
  ++GenerationCounter();
  return true;
}

// Counts a generation even when the library was already empty. Page images that callers still
// share live on; ArtPicture pointers from Find do not.
void ArtLibrary::Clear() {
  State() = Library{};
  ++GenerationCounter();
}

unsigned ArtLibrary::Generation() { return GenerationCounter(); }

void ArtLibrary::SetShowLabels(bool show) { LabelsShown() = show; }

bool ArtLibrary::ShowLabels() { return LabelsShown(); }

// A picture's own name wins over an alias spelled the same. The pointer refers into the shared
// library and holds until the next Clear or a load that replaces it.
const ArtPicture* ArtLibrary::Find(std::string_view name) {
  const Library& library = State();
  if (name.empty() || library.pictures.empty()) return nullptr;
  if (const auto it = library.pictures.find(name); it != library.pictures.end()) return &it->second;
  if (const auto alias = library.aliases.find(name); alias != library.aliases.end()) {
    if (const auto it = library.pictures.find(alias->second); it != library.pictures.end())
      return &it->second;
  }
  return nullptr;
}

std::shared_ptr<const PixelImage> ArtLibrary::Page(int index) {
  Library& library = State();
  if (index < 0 || index >= static_cast<int>(library.pages.size())) return nullptr;
  PageSlot& slot = library.pages[static_cast<size_t>(index)];
  // A failed page gives null here, since its image was reset, so the file is not read and the
  // error not logged a second time.
  if (slot.failed || (slot.image && !slot.released)) return slot.image;
  const std::string path = library.folder + "/" + slot.file;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string error;
  std::shared_ptr<const PixelImage> decoded = in ? ImageDecoder::Decode(bytes.str(), &error) : nullptr;
  if (!decoded) {
    // Said once: the pictures on this page stay placeholders for the rest of the run.
    slot.failed = true;
    slot.image.reset();
    Log::Error("art: " + path + ": " + (in ? error : std::string("missing")));
    return nullptr;
  }
  // The decoder's picture is this page's alone: its pixels are taken over, not copied (a page is large).
  const std::shared_ptr<PixelImage> fresh = std::const_pointer_cast<PixelImage>(decoded);
  if (slot.image) {
    // Decoded again after its pixels were let go: the same picture, so textures made from it still fit.
    slot.image->argb = std::move(fresh->argb);
  } else {
    slot.image = fresh;
  }
  slot.released = false;
  return slot.image;
}

// Does no reading or decoding: null means the page has no image now, and after ReleasePixels the
// image returned has an empty pixel list.
std::shared_ptr<const PixelImage> ArtLibrary::HeldPage(int index) {
  Library& library = State();
  if (index < 0 || index >= static_cast<int>(library.pages.size())) return nullptr;
  return library.pages[static_cast<size_t>(index)].image;
}

void ArtLibrary::ReleasePixels(int index) {
  Library& library = State();
  if (index < 0 || index >= static_cast<int>(library.pages.size())) return;
  PageSlot& slot = library.pages[static_cast<size_t>(index)];
  if (!slot.image || slot.released) return;
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity. The
  // image object itself stays, so pointers to it remain good, but everyone sharing it loses the
  // pixels.
  std::vector<uint32_t>().swap(slot.image->argb);
  slot.released = true;
}

// Sorted, as the map is; aliases are not included.
std::vector<std::string> ArtLibrary::Names() {
  std::vector<std::string> names;
  for (const auto& [name, picture] : State().pictures) names.push_back(name);
  return names;
}

// Counts every listed page at four bytes a pixel, decoded or not: one page of 1024 by 512 gives
// 2,097,152 bytes.
std::size_t ArtLibrary::TextureBytes() {
  std::size_t bytes = 0;
  for (const PageSlot& page : State().pages)
    bytes += static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height) * 4;
  return bytes;
}

bool ArtLibrary::LoadAllPages() {
  bool ok = true;
  // Page stands before `ok` in the condition so that the remaining pages are still decoded after
  // one fails. With no pages the result is true.
  for (int i = 0; i < static_cast<int>(State().pages.size()); ++i) ok = Page(i) != nullptr && ok;
  return ok;
}

}  // namespace engine
