/*
 * Turns a marked-up string into styled runs in one left-to-right scan over a stack of open tags.
 * Run collects literal characters in pending_ and hands each bracketed body to Tag, which applies
 * it or refuses it, leaving the '<' as text. The top of the stack is the style in force, so
 * pending text has to be flushed before the stack changes. Restyle then rebuilds the stacked
 * styles, which lets tags close in any order.
 */
#include "engine/render/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine {

namespace {

enum class TagKind { Color, Size, Bold, Italic, Superscript };

// A superscript's size against the text around it (it sits on the same line, only smaller).
constexpr float kSuperscriptScale = 0.6f;

// On the stack this is the full effective style, not only what the tag set; kind says which field
// is the tag's own and must survive Restyle.
struct Style {
  TagKind kind;
  Color color;
  float size;
  bool bold;
  bool italic;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which a plain char can hold for UTF-8 bytes, hence
  // the cast.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<float> ParseNumber(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (!s.empty() && (s.front() == '"' || s.front() == '\'') && s.size() >= 2 && s.back() == s.front()) {
    s = s.substr(1, s.size() - 2);
  }
  if (s.empty()) return std::nullopt;
  float v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole string has to be used up, so "12px" is refused rather than read as 12.
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<float> ParseSize(std::string_view value, float current) {
  if (value.empty()) return std::nullopt;
  // Tested before the sign, so "+50%" and "-50%" are both refused: from_chars takes no leading
  // plus, and the minus gives a negative percentage. With current 40, "50%" gives 20.
  if (value.back() == '%') {
    auto pct = ParseNumber(value.substr(0, value.size() - 1));
    if (!pct || *pct < 0) return std::nullopt;
    return current * *pct / 100.0f;
  }
  if (value.front() == '+' || value.front() == '-') {
    auto delta = ParseNumber(value.substr(1));
    if (!delta) return std::nullopt;
    float v = value.front() == '+' ? current + *delta : current - *delta;
    // With current 30, "-10" gives 20 and "-50" stops at 0.
    return v > 0 ? v : 0.0f;
  }
  auto v = ParseNumber(value);
  if (!v || *v < 0) return std::nullopt;
  return v;
}

class Parser {
 public:
  Parser(Color baseColor, float baseSize) : base_{TagKind::Color, baseColor, baseSize, false, false} {}

  std::vector<TextRun> Run(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        size_t close = text.find('>', i + 1);
        // When Tag refuses, only this '<' becomes text and the scan goes on at the next character,
        // so "<<b>" yields a literal '<' and then a bold tag.
        if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      pending_ += text[i];
      ++i;
    }
    Flush();
    return std::move(runs_);
  }

 private:
  const Style& Current() const { return stack_.empty() ? base_ : stack_.back(); }

  // Adjacent text of equal style joins the last run, so "a<b></b>c" comes out as one run "ac"; a
  // sprite run in between prevents the join.
  void Flush() {
    if (pending_.empty()) return;
    const Style& s = Current();
    if (!runs_.empty() && runs_.back().sprite < 0 && runs_.back().color == s.color &&
        runs_.back().size == s.size && runs_.back().bold == s.bold && runs_.back().italic == s.italic) {
      runs_.back().text += pending_;
    } else {
      runs_.push_back(TextRun{pending_, s.color, s.size, -1, s.bold, s.italic});
    }
    pending_.clear();
  }

  // Applies one tag's body (between '<' and '>'); false when it isn't a tag we understand.
  bool Tag(std::string_view body) {
    if (body.empty()) return false;
    if (body.front() == '/') {
      std::string name = Lower(body.substr(1));
      TagKind kind;
      if (name == "color")
        kind = TagKind::Color;
      else if (name == "size")
        kind = TagKind::Size;
      else if (name == "b")
        kind = TagKind::Bold;
      else if (name == "i")
        kind = TagKind::Italic;
      else if (name == "sup")
        kind = TagKind::Superscript;
      else
        return false;
      // Close the innermost open tag of that kind; a closing tag with none open stays literal.
      for (size_t k = stack_.size(); k-- > 0;) {
        if (stack_[k].kind == kind) {
          // Flushed while the closing tag is still on the stack, since the pending text was
          // written under it.
          Flush();
          stack_.erase(stack_.begin() + static_cast<long>(k));
          Restyle();
          return true;
        }
      }
      return false;
    }
    size_t eq = body.find('=');
    std::string name = Lower(body.substr(0, eq));
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    // A value may be quoted, as in <color="yellow">.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    // Starts from the style in force, so a tag changes only its own part. The refusals below
    // return before any flush or push and leave the parser as it was.
    Style next = Current();
    if (name == "b" && eq == std::string_view::npos) {
      next.kind = TagKind::Bold;
      next.bold = true;
    } else if (name == "i" && eq == std::string_view::npos) {
      next.kind = TagKind::Italic;
      next.italic = true;
    } else if (name == "sup" && eq == std::string_view::npos) {
      next.kind = TagKind::Superscript;
      // Nested superscripts shrink again: from 40 to 24, then to 14.4.
      next.size = Current().size * kSuperscriptScale;
    } else if (name == "color" && eq != std::string_view::npos) {
      auto c = Color::Parse(value);
      if (!c) return false;
      next.kind = TagKind::Color;
      next.color = *c;
    } else if (name == "size" && eq != std::string_view::npos) {
      auto sz = ParseSize(value, Current().size);
      if (!sz) return false;
      next.kind = TagKind::Size;
      next.size = *sz;
    } else if (name == "sprite" && eq != std::string_view::npos) {
      auto n = ParseNumber(value);
      // The index must be whole: 2.5 truncates to 2, differs and is refused.
      if (!n || *n < 0 || *n != static_cast<float>(static_cast<int>(*n))) return false;
      Flush();
      const Style& s = Current();
      runs_.push_back(TextRun{"", s.color, s.size, static_cast<int>(*n), s.bold, s.italic});
      return true;
    } else {
      return false;
    }
    Flush();
    stack_.push_back(next);
    Restyle();
    return true;
  }

  // Recomputes the effective style of each open tag from the base and the tags below it, so
  // closing an outer tag out of order leaves the inner tag's own setting only.
  void Restyle() {
    Style s = base_;
    // From the outermost tag inwards, s gathers the settings so far. Sizes stay as computed when
    // their tag opened, so closing an outer size does not rescale a percentage or superscript
    // inside it.
    for (auto& t : stack_) {
      switch (t.kind) {
        case TagKind::Color:
          s.color = t.color;
          break;
        case TagKind::Size:
          s.size = t.size;
          break;
        case TagKind::Superscript:
          s.size = t.size;
          break;
        case TagKind::Bold:
          s.bold = true;
          break;
        case TagKind::Italic:
          s.italic = true;
          break;
      }
      Style own = t;
      t = s;
      t.kind = own.kind;
    }
  }

  Style base_;
  std::vector<Style> stack_;
  std::vector<TextRun> runs_;
  std::string pending_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize) {
  return Parser(baseColor, baseSize).Run(text);
}

std::vector<TextRun> PlainRuns(std::string_view text, Color baseColor, float baseSize) {
  if (text.empty()) return {};
  return {TextRun{std::string(text), baseColor, baseSize, -1, false, false}};
}

std::string StripRichText(std::string_view text) {
  std::string out;
  // Colour and size are placeholders here, as only the text is kept.
  for (const auto& run : ParseRichText(text, Color::White(), 1.0f)) out += run.text;
  return out;
}

}  // namespace engine
