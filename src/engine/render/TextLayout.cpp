#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/Fonts.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

struct Piece {
  std::string text;
  size_t run = 0;
  bool space = false;
  bool newline = false;
  float w = 0.0f;
  float h = 0.0f;
};

struct Line {
  std::vector<Piece> pieces;
  float w = 0.0f;
  float h = 0.0f;
};

// Han, kana and their punctuation and full-width forms are written without spaces between words, so a
// line may break before or after any of them. Hangul is not among them: Korean puts spaces between words.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x3190 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Marks that never start a line (closing brackets, stops, small kana, the long-vowel mark) and
// brackets that never end one.
bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view kClosers =
      U"、。，．・：；？！ー～）」』】〕〉》〙〗ゝゞヽヾ々〻ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
      U"）］｝，．：；？！｣)]},.:;?!%";
  return kClosers.find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
  static constexpr std::u32string_view kOpeners = U"（「『【〔〈《〘〖［｛｢([{";
  return kOpeners.find(c) != std::u32string_view::npos;
}

// How many bytes of `word` (no spaces in it) come before its first place a line may break at: the
// whole word unless it holds letters written without spaces.
size_t UnbreakableLength(std::string_view word) {
  if (std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return word.size();
  size_t i = 0;
  char32_t before = NextCodePoint(word, i);
  while (i < word.size()) {
    const size_t at = i;
    const char32_t after = NextCodePoint(word, i);
    if ((BreaksAnywhere(before) || BreaksAnywhere(after)) && !NoBreakAfter(before) && !NoBreakBefore(after))
      return at;
    before = after;
  }
  return word.size();
}

int PixelSize(const TextRun& r, float scale) {
  return std::max(1, static_cast<int>(std::lround(r.size * scale)));
}

// Splits runs into words (each Han or kana letter a word of its own), runs of spaces, line breaks and
// sprites so lines can break between them.
std::vector<Piece> Split(const std::vector<TextRun>& runs, float scale) {
  std::vector<Piece> out;
  for (size_t i = 0; i < runs.size(); ++i) {
    const TextRun& r = runs[i];
    int px = PixelSize(r, scale);
    if (r.sprite >= 0) {
      out.push_back(Piece{"", i, false, false, static_cast<float>(px), Fonts::LineHeight(px)});
      continue;
    }
    size_t k = 0;
    while (k < r.text.size()) {
      char c = r.text[k];
      if (c == '\n') {
        out.push_back(Piece{"", i, false, true, 0.0f, Fonts::LineHeight(px)});
        ++k;
        continue;
      }
      bool space = c == ' ' || c == '\t';
      size_t e = k;
      while (e < r.text.size() && r.text[e] != '\n' && ((r.text[e] == ' ' || r.text[e] == '\t') == space))
        ++e;
      if (!space) e = k + UnbreakableLength(std::string_view(r.text).substr(k, e - k));
      Piece p{r.text.substr(k, e - k), i, space, false, 0.0f, 0.0f};
      TextSize sz = Fonts::Measure(p.text, px, r.bold);
      p.w = sz.w;
      p.h = sz.h;
      out.push_back(std::move(p));
      k = e;
    }
  }
  return out;
}

void TrimTrailingSpace(Line& line) {
  while (!line.pieces.empty() && line.pieces.back().space) {
    line.w -= line.pieces.back().w;
    line.pieces.pop_back();
  }
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const RectF& box, TextAnchor anchor, bool wrap,
                            float scale) {
  TextLayoutResult result;
  if (runs.empty()) return result;
  std::vector<Piece> pieces = Split(runs, scale);
  std::vector<Line> lines(1);
  for (auto& p : pieces) {
    Line* line = &lines.back();
    if (p.newline) {
      line->h = std::max(line->h, p.h);
      TrimTrailingSpace(*line);
      lines.emplace_back();
      continue;
    }
    if (wrap && !p.space && !line->pieces.empty() && line->w + p.w > box.w + 0.5f) {
      TrimTrailingSpace(*line);
      lines.emplace_back();
      line = &lines.back();
    }
    if (p.space && line->pieces.empty() && lines.size() > 1 && wrap)
      continue;  // no leading space after a wrap
    line->w += p.w;
    line->h = std::max(line->h, p.h);
    line->pieces.push_back(std::move(p));
  }
  TrimTrailingSpace(lines.back());
  for (auto& l : lines) {
    if (l.h == 0.0f) l.h = Fonts::LineHeight(PixelSize(runs.front(), scale));
    result.width = std::max(result.width, l.w);
    result.height += l.h;
  }
  result.lines = static_cast<int>(lines.size());

  int col = static_cast<int>(anchor) % 3;
  int row = static_cast<int>(anchor) / 3;
  float y = box.y;
  if (row == 1) y = box.y + (box.h - result.height) * 0.5f;
  if (row == 2) y = box.y + box.h - result.height;
  for (auto& l : lines) {
    float x = box.x;
    if (col == 1) x = box.x + (box.w - l.w) * 0.5f;
    if (col == 2) x = box.x + box.w - l.w;
    for (auto& p : l.pieces) {
      const TextRun& r = runs[p.run];
      // Pieces of one run that sit next to each other on a line are drawn as one, keeping kerning.
      bool merge = !result.runs.empty() && r.sprite < 0 && result.runs.back().sprite < 0 &&
                   result.runs.back().y == y + (l.h - p.h) && result.runs.back().color == r.color &&
                   result.runs.back().pixelSize == PixelSize(r, scale) && result.runs.back().bold == r.bold &&
                   result.runs.back().italic == r.italic && &p != &l.pieces.front();
      if (merge) {
        PlacedRun& m = result.runs.back();
        m.text += p.text;
        m.w = Fonts::Measure(m.text, m.pixelSize, m.bold).w;
      } else {
        PlacedRun pr;
        pr.text = p.text;
        pr.x = x;
        pr.y = y + (l.h - p.h);
        pr.w = p.w;
        pr.h = p.h;
        pr.pixelSize = PixelSize(r, scale);
        pr.color = r.color;
        pr.sprite = r.sprite;
        pr.bold = r.bold;
        pr.italic = r.italic;
        result.runs.push_back(std::move(pr));
      }
      x += p.w;
    }
    y += l.h;
  }
  return result;
}

}  // namespace engine
