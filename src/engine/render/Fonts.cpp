/*
 * Opens fonts on demand, keeps them in one process-wide store and decides which face draws each
 * code point. Public calls take a single mutex and work through the helpers named with Locked,
 * which expect it to be held; it is not recursive, so code holding it must not call back into
 * Fonts. A text goes from SegmentsLocked through FaceOfLocked to GetLocked, which reuses a cached
 * font or opens a new one. Changing a face's file or the CJK forms closes that face's fonts,
 * forgets the glyph lookups and raises the generation.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

// Searched front to back, so an earlier face wins. Its length also sizes the per-face arrays that
// Slot indexes by enum value, so a face added to FontFace must be added here too, or its slot
// falls outside them.
constexpr std::array<FontFace, 3> kChain = {FontFace::DejaVuSans, FontFace::NotoSansCjk, FontFace::Loma};
constexpr size_t kFaceCount = kChain.size();

size_t Slot(FontFace face) { return static_cast<size_t>(face); }

const char* BuiltInPath(FontFace face) {
  switch (face) {
    case FontFace::DejaVuSans:
      return STONEWATCH_FONT_PATH;
    case FontFace::NotoSansCjk:
      return STONEWATCH_CJK_FONT_PATH;
    case FontFace::Loma:
      return STONEWATCH_THAI_FONT_PATH;
  }
  return STONEWATCH_FONT_PATH;
}

// The faces of the CJK collection, by the order the collection stores them (JP, KR, SC, TC, HK).
long CollectionIndex(CjkGlyphs glyphs) {
  switch (glyphs) {
    case CjkGlyphs::Japanese:
      return 0;
    case CjkGlyphs::Korean:
      return 1;
    case CjkGlyphs::SimplifiedChinese:
      return 2;
  }
  return 2;
}

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

// No face of the chain draws the code point.
constexpr int8_t kNoFace = -1;

struct FontStore {
  bool triedInit = false;
  bool ttfReady = false;
  struct OpenFont {
    std::unique_ptr<TTF_Font, FontDeleter> font;
    // Asked for since the last release of unused fonts.
    bool used = true;
  };
  // Keyed by face, clamped pixel size and boldness. The store owns the fonts: a pointer handed out
  // by Get is valid only until its entry is erased by CloseFace, CloseAll or CloseUnused.
  std::map<std::tuple<FontFace, int, bool>, OpenFont> fonts;
  // A face whose file failed to open is not tried again until its file changes.
  std::array<bool, kFaceCount> missing{};
  // Set once a face's failure has been logged. SetFaceFile clears it but SetCjkGlyphs does not, so
  // a retry after the latter that fails again stays silent.
  std::array<bool, kFaceCount> warned{};
  std::array<std::string, kFaceCount> files{};
  CjkGlyphs cjk = CjkGlyphs::SimplifiedChinese;
  long generation = 0;
  // The face each non-ASCII code point looked up so far is drawn with (or kNoFace).
  std::unordered_map<char32_t, int8_t> faceOf;

  ~FontStore() {
    // Members are destroyed after this body runs, so the fonts are cleared by hand: TTF_CloseFont
    // must come before TTF_Quit.
    fonts.clear();
    if (ttfReady) TTF_Quit();
  }

  // Starts SDL_ttf on first use and only once; a failed start is remembered, and GetLocked then
  // returns null for every face.
  bool Ready() {
    if (!triedInit) {
      triedInit = true;
      ttfReady = TTF_Init() == 0;
      if (!ttfReady) Warn(FontFace::DejaVuSans, std::string("SDL_ttf failed to start: ") + TTF_GetError());
    }
    return ttfReady;
  }

  std::string PathOf(FontFace face) const {
    return files[Slot(face)].empty() ? BuiltInPath(face) : files[Slot(face)];
  }

  void Warn(FontFace face, const std::string& what) {
    if (warned[Slot(face)]) return;
    warned[Slot(face)] = true;
    engine::Log::Error("Stonewatch: " + what +
                       (face == FontFace::DejaVuSans ? "; text is measured by estimate and not drawn."
                                                     : "; the letters only it has show as boxes."));
  }

  // The chain changed: drawn texts are stale and the glyph lookups must be made again.
  void Changed() {
    ++generation;
    faceOf.clear();
  }

  void CloseFace(FontFace face) {
    std::erase_if(fonts, [&](const auto& entry) { return std::get<0>(entry.first) == face; });
  }
};

FontStore& Store() {
  static FontStore store;
  return store;
}

std::mutex& Lock() {
  static std::mutex m;
  return m;
}

// The sizes a font is opened at are clamped so a runaway size can't exhaust memory.
constexpr int kMaxPixelSize = 512;
// The size glyph lookups are made at when the caller has no size of its own (coverage does not
// depend on the size).
constexpr int kProbeSize = 16;

TTF_Font* GetLocked(FontFace face, int pixelSize, bool bold) {
  FontStore& s = Store();
  if (!s.Ready() || s.missing[Slot(face)]) return nullptr;
  // Clamped before the key is made, so sizes 0 and 1 share one entry, as do 512 and 600.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto key = std::make_tuple(face, pixelSize, bold);
  auto it = s.fonts.find(key);
  if (it != s.fonts.end()) {
    it->second.used = true;
    return it->second.font.get();
  }
  const std::string path = s.PathOf(face);
  const long index = face == FontFace::NotoSansCjk ? CollectionIndex(s.cjk) : 0;
  TTF_Font* f = TTF_OpenFontIndex(path.c_str(), pixelSize, index);
  if (!f) {
    s.missing[Slot(face)] = true;
    s.Warn(face, "cannot open the font " + path + ": " + TTF_GetError());
    return nullptr;
  }
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  // Without the script HarfBuzz would not stack Thai vowels and tone marks; the face draws no other.
  if (face == FontFace::Loma) TTF_SetFontScriptName(f, "Thai");
  s.fonts.emplace(key, FontStore::OpenFont{std::unique_ptr<TTF_Font, FontDeleter>(f)});
  return f;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The answer is cached by code point alone, so size and weight matter only to the first lookup,
// which opens the faces it asks at that size. Misses are kept as kNoFace too, so an undrawable
// character does not walk the chain again until Changed clears the map.
int8_t FaceOfLocked(char32_t codePoint, int probeSize, bool bold) {
  FontStore& s = Store();
  if (auto it = s.faceOf.find(codePoint); it != s.faceOf.end()) return it->second;
  int8_t found = kNoFace;
  for (FontFace face : kChain) {
    TTF_Font* f = GetLocked(face, probeSize, bold);
    if (f && TTF_GlyphIsProvided32(f, codePoint)) {
      found = static_cast<int8_t>(face);
      break;
    }
  }
  // Only a lookup that could ask every face is kept: with SDL_ttf down nothing is known yet.
  if (s.ttfReady) s.faceOf.emplace(codePoint, found);
  return found;
}

// If DejaVu Sans lacks 漢 and the CJK face has it, "a漢b" gives [0, 1) DejaVu Sans, [1, 4) CJK and
// [4, 5) DejaVu Sans, as that character takes three UTF-8 bytes.
std::vector<FaceSegment> SegmentsLocked(std::string_view text, int probeSize, bool bold) {
  std::vector<FaceSegment> out;
  if (text.empty()) return out;
  if (IsAscii(text)) return {FaceSegment{0, text.size(), FontFace::DejaVuSans}};
  size_t i = 0;
  while (i < text.size()) {
    const size_t begin = i;
    const char32_t c = NextCodePoint(text, i);
    FontFace face = FontFace::DejaVuSans;
    if (c >= 0x80) {
      const int8_t found = FaceOfLocked(c, probeSize, bold);
      if (found != kNoFace) face = static_cast<FontFace>(found);
    }
    // Extending the last segment keeps neighbours from sharing a face. Each new segment begins
    // where the previous one ended, so together they cover the text without gaps.
    if (!out.empty() && out.back().face == face) {
      out.back().end = i;
    } else {
      out.push_back(FaceSegment{begin, i, face});
    }
  }
  return out;
}

}  // namespace

TTF_Font* Fonts::Get(int pixelSize, bool bold) { return Get(FontFace::DejaVuSans, pixelSize, bold); }

TTF_Font* Fonts::Get(FontFace face, int pixelSize, bool bold) {
  std::lock_guard<std::mutex> g(Lock());
  return GetLocked(face, pixelSize, bold);
}

TextSize Fonts::Measure(std::string_view text, int pixelSize, bool bold) {
  std::lock_guard<std::mutex> g(Lock());
  TTF_Font* primary = GetLocked(FontFace::DejaVuSans, pixelSize, bold);
  if (!primary) {
    size_t glyphs = 0;
    // Counts code points by skipping UTF-8 continuation bytes (10xxxxxx). Three letters at size 20
    // are estimated at 0.55 * 20 * 3 = 33 wide and 1.17 * 20 = 23.4 high.
    for (unsigned char c : text) glyphs += (c & 0xC0) != 0x80;
    return {0.55f * pixelSize * static_cast<float>(glyphs), 1.17f * pixelSize};
  }
  const float lineHeight = static_cast<float>(TTF_FontLineSkip(primary));
  int w = 0;
  int h = 0;
  if (IsAscii(text)) {
    if (!text.empty()) TTF_SizeUTF8(primary, std::string(text).c_str(), &w, &h);
    return {static_cast<float>(w), lineHeight};
  }
  int total = 0;
  for (const FaceSegment& segment : SegmentsLocked(text, pixelSize, bold)) {
    TTF_Font* f = GetLocked(segment.face, pixelSize, bold);
    // The cached lookup may come from another size, so the face can still fail to open at this
    // one; the primary font then measures the segment.
    TTF_SizeUTF8(f ? f : primary,
                 std::string(text.substr(segment.begin, segment.end - segment.begin)).c_str(), &w, &h);
    total += w;
  }
  return {static_cast<float>(total), lineHeight};
}

float Fonts::LineHeight(int pixelSize) {
  std::lock_guard<std::mutex> g(Lock());
  TTF_Font* f = GetLocked(FontFace::DejaVuSans, pixelSize, false);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : 1.17f * pixelSize;
}

bool Fonts::Available() { return Get(12) != nullptr; }

bool Fonts::Available(FontFace face) { return Get(face, 12) != nullptr; }

std::vector<FaceSegment> Fonts::Segments(std::string_view text) {
  std::lock_guard<std::mutex> g(Lock());
  return SegmentsLocked(text, kProbeSize, false);
}

std::optional<FontFace> Fonts::FaceOf(char32_t codePoint) {
  std::lock_guard<std::mutex> g(Lock());
  const int8_t found = FaceOfLocked(codePoint, kProbeSize, false);
  if (found == kNoFace) return std::nullopt;
  return static_cast<FontFace>(found);
}

// Repeats are kept: a missing character that occurs twice in the text is listed twice.
std::vector<char32_t> Fonts::MissingGlyphs(std::string_view text) {
  std::lock_guard<std::mutex> g(Lock());
  std::vector<char32_t> missing;
  size_t i = 0;
  while (i < text.size()) {
    const char32_t c = NextCodePoint(text, i);
    if (c < 0x20 || c == 0x7F) continue;
    if (FaceOfLocked(c, kProbeSize, false) == kNoFace) missing.push_back(c);
  }
  return missing;
}

void Fonts::SetCjkGlyphs(CjkGlyphs glyphs) {
  std::lock_guard<std::mutex> g(Lock());
  FontStore& s = Store();
  // Setting the current forms again must not close fonts or make drawn texts stale.
  if (s.cjk == glyphs) return;
  s.cjk = glyphs;
  // The open CJK fonts were loaded at the old collection index, so all their sizes are dropped and
  // opened again on demand.
  s.CloseFace(FontFace::NotoSansCjk);
  s.missing[Slot(FontFace::NotoSansCjk)] = false;
  s.Changed();
}

CjkGlyphs Fonts::GetCjkGlyphs() {
  std::lock_guard<std::mutex> g(Lock());
  return Store().cjk;
}

void Fonts::SetFaceFile(FontFace face, const std::string& path) {
  std::lock_guard<std::mutex> g(Lock());
  FontStore& s = Store();
  // Unlike in SetCjkGlyphs, an unchanged value is not skipped: giving the same path again still
  // closes the face and raises the generation.
  s.files[Slot(face)] = path;
  s.CloseFace(face);
  s.missing[Slot(face)] = false;
  s.warned[Slot(face)] = false;
  s.Changed();
}

long Fonts::Generation() {
  std::lock_guard<std::mutex> g(Lock());
  return Store().generation;
}

void Fonts::CloseAll() {
  std::lock_guard<std::mutex> g(Lock());
  Store().fonts.clear();
}

int Fonts::CloseUnused() {
  std::lock_guard<std::mutex> g(Lock());
  FontStore& s = Store();
  int closed = 0;
  // Each call clears the mark that GetLocked sets. A font opened just before one call survives it,
  // and the next call closes it if nothing asked for it in between.
  for (auto it = s.fonts.begin(); it != s.fonts.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      it = s.fonts.erase(it);
      ++closed;
    }
  }
  return closed;
}

}  // namespace engine
