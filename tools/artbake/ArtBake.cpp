/*
 * Bakes a folder tree of SVG pictures into PNG atlas pages, a JSON index and a stamp file. Bake
 * finds the pictures and alias files, has Prepare rasterise and trim the pictures on several
 * threads, and gives the resulting sizes to PackShelves, whose placements drive both the index and
 * the pixels Blit copies. Sources, pictures and placements are parallel lists: the same position
 * means the same picture in all of them. Input faults are gathered into the report and end the run
 * before the output folder is touched. Output then follows a fixed order: old stamp removed,
 * pages, index, leftover pages deleted, new stamp.
 */
#include "artbake/ArtBake.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "artbake/AtlasPacker.h"

namespace artbake {

namespace fs = std::filesystem;

namespace {

constexpr const char* kIndexFile = "atlas.json";
constexpr const char* kStampFile = "art.stamp";
// Alias files are picked up at any depth of the source tree, while the page groups are read only
// from its top folder.
constexpr const char* kAliasFile = "aliases.json";
constexpr const char* kPagesFile = "pages.json";

// The name comes from PictureName and must be unique across the tree, because the index and the
// aliases refer to pictures by it alone.
struct Source {
  fs::path file;
  std::string name;
};

// One picture rasterised: its pixels (cairo's premultiplied ARGB32, rows from the top) trimmed to the
// part that is not fully transparent, and where that part sits on the picture's canvas.
struct Picture {
  // Keeps the full canvas size even after trimming; w and h below shrink to the part that is kept.
  SvgHeader header;
  int w = 0;
  int h = 0;
  int ox = 0;
  int oy = 0;
  std::vector<uint32_t> pixels;
  // Held per picture, so worker threads never share a list; Bake adds the file name when it merges
  // them.
  std::vector<std::string> faults;
};

// A file that can't be opened gives ok = false and an empty string, so callers must test ok to
// tell it from an empty file.
std::string ReadText(const fs::path& file, bool& ok) {
  std::ifstream in(file, std::ios::binary);
  ok = static_cast<bool>(in);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The release function is part of the type, so the deleter holds no state. unique_ptr skips its
// deleter for a null pointer, so Free is only called with a real object.
template <typename T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, Freer<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Freer<cairo_t, cairo_destroy>>;
// g_object_unref takes an untyped pointer; this wrapper gives it the signature Freer's template
// parameter demands.
void Unref(RsvgHandle* handle) { g_object_unref(handle); }
using Handle = std::unique_ptr<RsvgHandle, Freer<RsvgHandle, Unref>>;

// Draws the SVG at its pixel size into `picture.pixels` (whole canvas); false with a fault when librsvg
// refuses it.
bool Rasterise(const std::string& text, Picture& picture) {
  const int w = picture.header.width;
  const int h = picture.header.height;
  // Filled in by librsvg on failure and then owned by the caller, so both failure paths copy the
  // message into the fault before freeing it.
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  if (!handle) {
    picture.faults.push_back(std::string("librsvg can't read it: ") +
                             (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
    return false;
  }
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  Context cr(cairo_create(surface.get()));
  // The viewport covers the whole surface, so the document is fitted to the header's pixel size
  // whatever units it was drawn in.
  const RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
    picture.faults.push_back(std::string("librsvg can't draw it: ") +
                             (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
    return false;
  }
  // Cairo may hold back drawing; the flush completes it before the pixels are read directly.
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  picture.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Copied row by row because cairo's stride may be wider than w * 4 bytes, while `pixels` is
  // packed without gaps.
  for (int y = 0; y < h; ++y)
    std::memcpy(&picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(w)],
                data + static_cast<ptrdiff_t>(y) * stride, static_cast<size_t>(w) * 4);
  picture.w = w;
  picture.h = h;
  return true;
}

// Cuts the fully transparent rows and columns off the picture's edges and records the offset; false
// when nothing is left (a picture that draws nothing).
bool Trim(Picture& picture) {
  const int w = picture.w;
  // The bounds start inside out, so the first visible pixel sets all four, and right stays -1 if
  // there is none.
  int left = w, right = -1, top = picture.h, bottom = -1;
  for (int y = 0; y < picture.h; ++y) {
    const uint32_t* row = &picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(w)];
    for (int x = 0; x < w; ++x) {
      // ARGB32 is a native-endian 32-bit value, so the top byte is alpha on every platform. Even
      // the faintest visible pixel counts as part of the picture.
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return false;
  // Both bounds are inclusive, hence the + 1: columns 3 to 7 make a width of 5.
  const int tw = right - left + 1;
  const int th = bottom - top + 1;
  std::vector<uint32_t> trimmed(static_cast<size_t>(tw) * static_cast<size_t>(th));
  for (int y = 0; y < th; ++y)
    std::copy_n(
        &picture.pixels[static_cast<size_t>(y + top) * static_cast<size_t>(w) + static_cast<size_t>(left)],
        tw, &trimmed[static_cast<size_t>(y) * static_cast<size_t>(tw)]);
  // Replaced only after the copy, which still needs the old pixels and the old row width.
  picture.pixels = std::move(trimmed);
  picture.ox = left;
  picture.oy = top;
  picture.w = tw;
  picture.h = th;
  return true;
}

// Reports failure through `faults` instead of throwing; an empty list means pixels, size and
// offset are ready to pack. It works only on its own picture, which lets ParallelFor run many
// calls at once.
Picture Prepare(const Source& source) {
  Picture picture;
  bool ok = false;
  const std::string text = ReadText(source.file, ok);
  if (!ok) {
    picture.faults.push_back("can't be read");
    return picture;
  }
  picture.header = ReadSvgHeader(text, picture.faults);
  if (!picture.faults.empty() || !Rasterise(text, picture)) return picture;
  // A nine-slice frame keeps its whole canvas: its borders are measured from the canvas edges.
  if (!picture.header.slice && !Trim(picture))
    picture.faults.push_back("draws nothing (every pixel is transparent)");
  return picture;
}

// Runs `work(i)` for every i below `count` on `threads` threads.
void ParallelFor(size_t count, unsigned threads, const std::function<void(size_t)>& work) {
  // A shared counter hands each index out exactly once, and a thread takes the next one when it is
  // done, so one slow picture doesn't hold up a fixed share of the others.
  std::atomic<size_t> next{0};
  auto run = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::thread> pool;
  // The calling thread works too, so one fewer is started: 8 threads for 3 items start 2. The test
  // for zero keeps the unsigned subtraction from wrapping when there is nothing to do.
  const size_t extra = std::min<size_t>(threads, count) > 0 ? std::min<size_t>(threads, count) - 1 : 0;
  for (size_t t = 0; t < extra; ++t) pool.emplace_back(run);
  run();
  // The threads use `next` and `work` by reference, so all must have ended before this function
  // returns. It also means callers can read the results without locking.
  for (auto& thread : pool) thread.join();
}

// The file is kept only so that a second definition can be reported together with the place of the
// first.
struct Alias {
  std::string target;
  fs::path file;
};

// Reads every alias file; each fault names its file.
std::map<std::string, Alias> ReadAliases(const std::vector<fs::path>& files,
                                         const std::map<std::string, fs::path>& pictures,
                                         std::vector<std::string>& errors) {
  std::map<std::string, Alias> aliases;
  for (const fs::path& file : files) {
    bool ok = false;
    const std::string text = ReadText(file, ok);
    // With exceptions turned off, bad JSON comes back as a discarded value and ends in the same
    // error as a file that can't be read.
    const nlohmann::json table = ok ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    if (!ok || table.is_discarded() || !table.is_object()) {
      errors.push_back(file.string() + ": not a JSON object of sprite name to picture name");
      continue;
    }
    for (const auto& [alias, target] : table.items()) {
      if (!target.is_string()) {
        errors.push_back(file.string() + ": alias \"" + alias + "\" is not a picture name (a string)");
        continue;
      }
      const std::string name = target.get<std::string>();
      // Targets are looked up among the pictures only, so an alias can't point to another alias
      // and resolving one takes a single step. An alias may not hide a picture either, and of two
      // equal aliases the first one read stays.
      if (!pictures.contains(name)) {
        errors.push_back(file.string() + ": alias \"" + alias + "\" names \"" + name +
                         "\", which is no picture");
      } else if (const auto picture = pictures.find(alias); picture != pictures.end()) {
        errors.push_back(file.string() + ": alias \"" + alias + "\" is already the name of the picture " +
                         picture->second.string());
      } else if (const auto [it, added] = aliases.emplace(alias, Alias{name, file}); !added) {
        errors.push_back(file.string() + ": alias \"" + alias + "\" is also defined in " +
                         it->second.file.string());
      }
    }
  }
  return aliases;
}

// Copies the picture's pixels onto the page at (x, y) and repeats its edge pixels outward into the
// `padding` around it (clipped to the page), so a linear filter at the edge samples the picture itself.
void Blit(const Picture& picture, int x, int y, int padding, std::vector<uint32_t>& page, int pageW,
          int pageH) {
  for (int dy = -padding; dy < picture.h + padding; ++dy) {
    const int py = y + dy;
    if (py < 0 || py >= pageH) continue;
    // Clamping is what repeats the edge. With a height of 4 and a padding of 2, dy runs from -2 to
    // 5 and reads rows 0, 0, 0, 1, 2, 3, 3, 3.
    const int sy = std::clamp(dy, 0, picture.h - 1);
    for (int dx = -padding; dx < picture.w + padding; ++dx) {
      const int px = x + dx;
      if (px < 0 || px >= pageW) continue;
      const int sx = std::clamp(dx, 0, picture.w - 1);
      page[static_cast<size_t>(py) * static_cast<size_t>(pageW) + static_cast<size_t>(px)] =
          picture.pixels[static_cast<size_t>(sy) * static_cast<size_t>(picture.w) + static_cast<size_t>(sx)];
    }
  }
}

// Writes one page. Cairo's PNG writer takes the premultiplied pixels and stores them with straight alpha.
bool WritePage(std::vector<uint32_t>& pixels, int w, int h, const fs::path& file) {
  // The surface borrows the vector's memory rather than copying it, so `pixels` must outlive it.
  // The rows are packed, which makes the stride exactly w * 4.
  Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                      CAIRO_FORMAT_ARGB32, w, h, w * 4));
  return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Writes beside the target and then renames over it, so a failed write leaves the earlier file as
// it was instead of a half-written one.
bool WriteWhole(const fs::path& file, const std::string& text) {
  const fs::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Write errors may only surface when the buffer is emptied, so this has to be checked before
    // the rename. The block around it closes the stream first.
    if (!out.flush()) return false;
  }
  std::error_code error;
  fs::rename(temp, file, error);
  return !error;
}

// Decides which files in the output folder Bake may delete, so it has to keep matching the page
// names Bake makes.
bool IsPageFile(const std::string& name) { return name.starts_with("page_") && name.ends_with(".png"); }

nlohmann::json Rounded(double value) {
  // Whole pixels stay integers in the index; fractions keep three decimals.
  const double r = std::round(value * 1000.0) / 1000.0;
  // Tested after rounding, so 7.0004 becomes the integer 7, while 12.3456 stays a fraction,
  // 12.346.
  if (r == std::floor(r)) return static_cast<long long>(r);
  return r;
}

}  // namespace

// Folders normally don't count: "ui/button.svg" is "button". Below "figures" the next folder is
// kept and deeper ones dropped, so "figures/knight/walk/01.svg" is "knight/01";
// "figures/knight.svg" has only two parts and is plain "knight". Files in different folders can
// therefore get the same name, which Bake refuses.
std::string PictureName(const fs::path& relative) {
  auto part = relative.begin();
  if (std::distance(relative.begin(), relative.end()) >= 3 && *part == "figures") {
    ++part;
    return part->string() + "/" + relative.stem().string();
  }
  return relative.stem().string();
}

// The megabytes are counted in units of 1024 * 1024, so one page of 1024 by 1024 pixels shows as
// 4194304 bytes and 4.0 MB. Bake writes this same line into the stamp.
std::string BakeReport::Summary() const {
  std::ostringstream line;
  line.setf(std::ios::fixed);
  line.precision(1);
  line << "artbake: " << pictures << (pictures == 1 ? " picture, " : " pictures, ") << pages
       << (pages == 1 ? " page, " : " pages, ") << textureBytes << " texture bytes ("
       << static_cast<double>(textureBytes) / (1024.0 * 1024.0) << " MB), ";
  line.precision(2);
  line << seconds << " s";
  if (!errors.empty()) line << ", " << errors.size() << (errors.size() == 1 ? " error" : " errors");
  return line.str();
}

BakeReport Bake(const BakeOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  BakeReport report;
  // Every early return goes through here, so the report carries its running time even when the run
  // fails.
  auto finish = [&]() -> BakeReport {
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
  };
  std::error_code error;
  if (!fs::is_directory(options.source, error)) {
    report.errors.push_back(options.source.string() + ": not a folder");
    return finish();
  }

  std::vector<Source> sources;
  std::vector<fs::path> aliasFiles;
  for (const auto& entry : fs::recursive_directory_iterator(options.source)) {
    if (!entry.is_regular_file()) continue;
    const fs::path& file = entry.path();
    if (file.extension() == ".svg") {
      sources.push_back({file, PictureName(fs::relative(file, options.source))});
    } else if (file.filename() == kAliasFile) {
      aliasFiles.push_back(file);
    }
  }
  // Directory iteration has no fixed order. Sorting settles which of two equal names counts as the
  // first, the order of the errors and the order in which pictures reach the packer.
  std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.file < b.file; });
  std::sort(aliasFiles.begin(), aliasFiles.end());

  report.pictures = sources.size();
  std::map<std::string, fs::path> byName;
  for (const Source& source : sources) {
    if (const auto [it, added] = byName.emplace(source.name, source.file); !added)
      report.errors.push_back(source.file.string() + ": the name \"" + source.name +
                              "\" is already used by " + it->second.string());
  }
  const std::map<std::string, Alias> aliases = ReadAliases(aliasFiles, byName, report.errors);

  std::vector<Picture> pictures(sources.size());
  // 0 asks for one thread per hardware thread; hardware_concurrency may itself return 0 when it
  // can't tell, hence the minimum of 1.
  const unsigned threads =
      options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
  // The vector has its full size beforehand and each call writes only its own slot, so the threads
  // need no lock.
  ParallelFor(sources.size(), threads, [&](size_t i) { pictures[i] = Prepare(sources[i]); });
  for (size_t i = 0; i < sources.size(); ++i)
    for (const std::string& fault : pictures[i].faults)
      report.errors.push_back(sources[i].file.string() + ": " + fault);
  // Checked only now, so one run reports duplicate names, alias faults and picture faults
  // together.
  if (!report.errors.empty()) return finish();

  // Pictures of one name appear once (duplicates were refused above), so the index follows the names.
  // The page groups of "pages.json" (lists of top folders): a group's pictures get pages of their own,
  // so a screen that draws from one group (the battle) decodes only its pages. Folders it does not list
  // share the last group.
  std::map<std::string, int> folderGroups;
  int lastGroup = 0;
  // The file is optional; without it lastGroup stays 0 and every picture lands in group 0.
  if (std::ifstream in(options.source / kPagesFile); in) {
    const nlohmann::json groupsJson = nlohmann::json::parse(in, nullptr, false);
    if (!groupsJson.is_array()) {
      report.errors.push_back((options.source / kPagesFile).string() + ": not a list of folder lists");
      return finish();
    }
    for (const auto& group : groupsJson) {
      if (!group.is_array()) {
        report.errors.push_back((options.source / kPagesFile).string() + ": not a list of folder lists");
        return finish();
      }
      // emplace ignores a folder that is already listed, so the first group naming it wins.
      // Entries that aren't strings are passed over.
      for (const auto& folder : group)
        if (folder.is_string()) folderGroups.emplace(folder.get<std::string>(), lastGroup);
      ++lastGroup;
    }
  }
  std::vector<std::pair<int, int>> sizes;
  std::vector<int> groups;
  for (size_t i = 0; i < pictures.size(); ++i) {
    sizes.emplace_back(pictures[i].w, pictures[i].h);
    const fs::path relative = fs::relative(sources[i].file, options.source);
    // The first path part is the top folder; for a picture lying directly in the source folder it
    // is the file's own name.
    const auto group = folderGroups.find(relative.begin()->string());
    // lastGroup is by now the number of groups. For [["battle"], ["menu", "ui"]] it is 2, so
    // "battle" has group 0, the other two have group 1, and an unlisted folder joins group 1 as
    // well. The max covers an empty list.
    groups.push_back(group != folderGroups.end() ? group->second : std::max(0, lastGroup - 1));
  }
  const PackResult packed = PackShelves(sizes, groups, options.pageSide, options.padding);
  report.pages = packed.pages.size();
  for (const PageSize& page : packed.pages)
    report.textureBytes += static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 4;
  // A check still rasterises and packs everything, so its errors and totals are those of a real
  // run, but it writes nothing.
  if (options.checkOnly) return finish();

  fs::create_directories(options.out, error);
  if (error) {
    report.errors.push_back(options.out.string() + ": can't make the folder: " + error.message());
    return finish();
  }
  // The stamp goes first and comes back last: a run stopped halfway leaves no stamp behind.
  fs::remove(options.out / kStampFile, error);

  nlohmann::json index = {{"version", 1},
                          {"pages", nlohmann::json::array()},
                          {"pictures", nlohmann::json::object()},
                          {"aliases", nlohmann::json::object()}};
  std::vector<std::string> pageFiles;
  for (size_t p = 0; p < packed.pages.size(); ++p) {
    pageFiles.push_back("page_" + std::to_string(p) + ".png");
    // An entry's "page" is a position in this array, so pages have to be added in the packer's
    // order.
    index["pages"].push_back(
        {{"file", pageFiles.back()}, {"width", packed.pages[p].width}, {"height", packed.pages[p].height}});
  }
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& picture = pictures[i];
    const Placement& at = packed.placements[i];
    const SvgHeader& header = picture.header;
    // x, y, w and h locate the trimmed pixels on the page; cw, ch, ox and oy put them back on the
    // canvas. If columns 10 to 29 of a 64 pixel wide canvas are drawn, w is 20, ox is 10 and cw is
    // 64.
    nlohmann::json entry = {{"page", at.page},     {"x", at.x},        {"y", at.y},
                            {"w", picture.w},      {"h", picture.h},   {"cw", header.width},
                            {"ch", header.height}, {"ox", picture.ox}, {"oy", picture.oy}};
    // The pivot is given in viewBox units, so the viewBox origin is subtracted before scaling:
    // with an origin of -50, a pivot at 0 and a scale of 2 it lands at pixel 100. It is measured
    // from the canvas corner, not from the trimmed part.
    if (header.pivot)
      entry["pivot"] = {Rounded((header.pivot->first - header.viewBox[0]) * header.ScaleX()),
                        Rounded((header.pivot->second - header.viewBox[1]) * header.ScaleY())};
    // Borders are lengths, so they are scaled without subtracting an origin; the first and third
    // run along x, the second and fourth along y.
    if (header.slice) {
      const std::vector<double>& s = *header.slice;
      entry["slice"] = {Rounded(s[0] * header.ScaleX()), Rounded(s[1] * header.ScaleY()),
                        Rounded(s[2] * header.ScaleX()), Rounded(s[3] * header.ScaleY())};
    }
    index["pictures"][sources[i].name] = std::move(entry);
  }
  for (const auto& [alias, target] : aliases) index["aliases"][alias] = target.target;

  // One slot per page, so the threads can note a failure without sharing report.errors.
  std::vector<std::string> pageFaults(packed.pages.size());
  ParallelFor(packed.pages.size(), threads, [&](size_t p) {
    const PageSize size = packed.pages[p];
    // Starts fully transparent, so space no picture or padding covers stays empty.
    std::vector<uint32_t> pixels(static_cast<size_t>(size.width) * static_cast<size_t>(size.height), 0u);
    for (size_t i = 0; i < pictures.size(); ++i) {
      const Placement& at = packed.placements[i];
      if (static_cast<size_t>(at.page) == p)
        Blit(pictures[i], at.x, at.y, options.padding, pixels, size.width, size.height);
    }
    if (!WritePage(pixels, size.width, size.height, options.out / pageFiles[p]))
      pageFaults[p] = "can't be written";
  });
  for (size_t p = 0; p < pageFaults.size(); ++p)
    if (!pageFaults[p].empty())
      report.errors.push_back((options.out / pageFiles[p]).string() + ": " + pageFaults[p]);
  // The index is written only once every page is on disk, so a failed page never gets a new index
  // that names it.
  if (!report.errors.empty()) return finish();
  if (!WriteWhole(options.out / kIndexFile, index.dump() + "\n")) {
    report.errors.push_back((options.out / kIndexFile).string() + ": can't be written");
    return finish();
  }
  // Pages an earlier, larger run left behind are no part of this atlas.
  const std::set<std::string> current(pageFiles.begin(), pageFiles.end());
  // The new index has already replaced the old one, so no index on disk still names the pages
  // deleted here.
  for (const auto& entry : fs::directory_iterator(options.out)) {
    const std::string name = entry.path().filename().string();
    if (IsPageFile(name) && !current.contains(name)) fs::remove(entry.path(), error);
  }
  // Set here rather than through finish(), because the summary written into the stamp already
  // includes the time.
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!WriteWhole(options.out / kStampFile, report.Summary() + "\n"))
    report.errors.push_back((options.out / kStampFile).string() + ": can't be written");
  return report;
}

}  // namespace artbake
