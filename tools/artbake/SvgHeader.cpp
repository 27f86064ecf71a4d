/*
 * Scans an SVG's text in one pass, without building a tree, to read the root's size and placement
 * data and to list the rules the picture breaks. ReadSvgHeader runs a TagScanner whose callbacks
 * share the header, the root flag and the record of faults already reported. The first start tag
 * is taken as the root, and a proper root then goes through the same element checks as the tags
 * after it. A broken rule does not stop the scan, so one run can report several faults; a
 * malformed start tag does stop it.
 */
#include "artbake/SvgHeader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace artbake {

namespace {

// Elements that draw text, pull in other files, run code or filter pixels: a picture is shapes only.
constexpr std::array<std::string_view, 5> kForbidden = {"text", "image", "script", "foreignObject", "filter"};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '-' || c == '_' || c == '.';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// The numbers of an attribute list ("10 20", "0,0,100,50"); nullopt when anything else is in it.
std::optional<std::vector<double>> Numbers(std::string_view text) {
  // An empty or blank text gives an empty list, not nullopt, so callers must check the count too.
  // Commas and spaces separate in any number: "0, 0,,5" reads as 0, 0 and 5.
  std::vector<double> numbers;
  size_t at = 0;
  while (true) {
    while (at < text.size() && (IsSpace(text[at]) || text[at] == ',')) ++at;
    if (at == text.size()) break;
    double value = 0;
    const char* begin = text.data() + at;
    // from_chars ignores the locale, so the decimal mark is a point everywhere, and it takes no
    // leading '+', so "+5" gives nullopt. It can also read "inf" and "nan", which the isfinite
    // test turns away.
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    numbers.push_back(value);
    at += static_cast<size_t>(end - begin);
    // A number must end at a separator or at the end of the text, so "12pt" and "1-2" are refused
    // here.
    if (at < text.size() && !IsSpace(text[at]) && text[at] != ',') return std::nullopt;
  }
  return numbers;
}

// A root size: a plain number of pixels or one with "px"; nullopt for other units or no number.
std::optional<double> Pixels(std::string_view text) {
  text = Trim(text);
  if (text.ends_with("px")) text.remove_suffix(2);
  const auto numbers = Numbers(text);
  // Numbers takes commas as separators, so "100," would pass as one number without the comma test.
  if (!numbers || numbers->size() != 1 || text.find(',') != std::string_view::npos) return std::nullopt;
  return numbers->front();
}

// The name points into the scanned text, which must outlive the element; the attributes are
// copies, and their keys keep any namespace prefix.
struct Element {
  std::string_view name;  // without a namespace prefix
  std::map<std::string, std::string, std::less<>> attributes;
};

// Walks the tags of an XML text in order, skipping comments, CDATA, declarations and end tags, and hands
// each start tag (name and attributes) and each run of text between tags to the callbacks.
class TagScanner {
 public:
  explicit TagScanner(std::string_view text) : text_(text) {}

  template <typename OnElement, typename OnText>
  bool Run(OnElement onElement, OnText onText, std::string& error) {
    size_t at = 0;
    while (at < text_.size()) {
      const size_t open = text_.find('<', at);
      onText(text_.substr(at, (open == std::string_view::npos ? text_.size() : open) - at));
      if (open == std::string_view::npos) return true;
      std::string_view rest = text_.substr(open);
      // Comments and CDATA are tested before the plain "<!" case, which they would match as well.
      // That case ends at the first '>', so a comment holding a '>' would be cut short by it.
      if (rest.starts_with("<!--")) {
        at = SkipPast(open, "-->");
      } else if (rest.starts_with("<![CDATA[")) {
        const size_t end = text_.find("]]>", open);
        if (end == std::string_view::npos) break;
        // CDATA content is handed on as text, since a style sheet inside it can hold url(...)
        // references. The 9 is the length of its opening mark.
        onText(text_.substr(open + 9, end - open - 9));
        at = end + 3;
      } else if (rest.starts_with("<?")) {
        at = SkipPast(open, "?>");
      } else if (rest.starts_with("<!") || rest.starts_with("</")) {
        at = SkipPast(open, ">");
      } else {
        Element element;
        at = ReadStartTag(open + 1, element, error);
        // ReadStartTag has already set the error, so returning at once keeps its message from
        // being replaced by the general one below.
        if (at == std::string_view::npos) return false;
        onElement(element);
      }
      if (at == std::string_view::npos) break;
    }
    if (at == std::string_view::npos) {
      error = "the file ends inside a tag or comment";
      return false;
    }
    return true;
  }

 private:
  size_t SkipPast(size_t from, std::string_view end) const {
    // npos is passed on as it is: with the length added it would wrap round to a small position,
    // and Run would scan from there again.
    const size_t found = text_.find(end, from);
    return found == std::string_view::npos ? found : found + end.size();
  }

  // Reads the start tag whose name begins at `at`; the position after its '>' or npos (with `error`).
  size_t ReadStartTag(size_t at, Element& element, std::string& error) const {
    const size_t nameStart = at;
    while (at < text_.size() && IsNameChar(text_[at])) ++at;
    std::string_view name = text_.substr(nameStart, at - nameStart);
    if (name.empty()) {
      error = "a '<' that starts no tag";
      return std::string_view::npos;
    }
    if (const size_t colon = name.rfind(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
    element.name = name;
    while (true) {
      while (at < text_.size() && IsSpace(text_[at])) ++at;
      if (at >= text_.size()) break;
      if (text_[at] == '>') return at + 1;
      if (text_.substr(at).starts_with("/>")) return at + 2;
      const size_t keyStart = at;
      while (at < text_.size() && IsNameChar(text_[at])) ++at;
      const std::string_view key = text_.substr(keyStart, at - keyStart);
      while (at < text_.size() && IsSpace(text_[at])) ++at;
      if (key.empty() || at >= text_.size() || text_[at] != '=') break;
      ++at;
      while (at < text_.size() && IsSpace(text_[at])) ++at;
      if (at >= text_.size() || (text_[at] != '"' && text_[at] != '\'')) break;
      const char quote = text_[at];
      const size_t close = text_.find(quote, at + 1);
      if (close == std::string_view::npos) break;
      // emplace leaves an existing key alone, so the first of two equal attributes counts.
      element.attributes.emplace(std::string(key), std::string(text_.substr(at + 1, close - at - 1)));
      at = close + 1;
    }
    error = "the tag <" + std::string(element.name) + "> is malformed";
    return std::string_view::npos;
  }

  std::string_view text_;
};

// Every `url(...)` in `text` names a local "#id"; the first that doesn't is put in `bad`.
bool OnlyLocalUrls(std::string_view text, std::string& bad) {
  for (size_t at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 4)) {
    const size_t close = text.find(')', at);
    // A url( with no ')' gets an empty target, which then fails the '#' test and is reported as
    // "url(".
    std::string_view target = Trim(text.substr(at + 4, close == std::string_view::npos ? 0 : close - at - 4));
    if (target.size() >= 2 && (target.front() == '"' || target.front() == '\''))
      target = target.substr(1, target.size() - 2);
    if (!target.starts_with('#')) {
      bad = std::string(text.substr(at, close == std::string_view::npos ? 4 : close - at + 1));
      return false;
    }
  }
  return true;
}

}  // namespace

SvgHeader ReadSvgHeader(std::string_view text, std::vector<std::string>& faults) {
  SvgHeader header;
  bool sawRoot = false;
  std::map<std::string, bool, std::less<>> reported;
  // Each kind of fault is said once per file, however often it occurs.
  auto fault = [&](const std::string& key, const std::string& line) {
    // The key decides what counts as the same fault. References carry their target in the key, so
    // two different outside links give two lines, and the same link twice gives one.
    if (!reported[key]) faults.push_back(line);
    reported[key] = true;
  };

  auto readRoot = [&](const Element& root) {
    const auto size = [&](const char* key) -> int {
      const auto it = root.attributes.find(key);
      if (it == root.attributes.end()) {
        fault(key, std::string("the root <svg> has no ") + key);
        return 0;
      }
      const auto pixels = Pixels(it->second);
      if (!pixels) {
        fault(key, std::string(key) + " \"" + it->second +
                       "\" is not in pixels (a number, or a number with \"px\")");
        return 0;
      }
      // The upper limit applies before rounding, and the rounded size must be at least 1: 0.5
      // becomes 1 and passes, 0.4 fails, and 2048.4 fails though it would round to 2048.
      if (*pixels <= 0 || std::lround(*pixels) < 1 || *pixels > kMaxSide) {
        fault(key, std::string(key) + " \"" + it->second + "\" is not between 1 and " +
                       std::to_string(kMaxSide) + " pixels");
        return 0;
      }
      return static_cast<int>(std::lround(*pixels));
    };
    header.width = size("width");
    header.height = size("height");
    // Without a viewBox one unit is one pixel: a 64 by 32 picture gets 0 0 64 32, and both scales
    // are 1.
    header.viewBox[2] = header.width;
    header.viewBox[3] = header.height;
    if (const auto it = root.attributes.find("viewBox"); it != root.attributes.end()) {
      const auto box = Numbers(it->second);
      // A zero width or height is refused because ScaleX and ScaleY divide by them. The count is
      // tested before the numbers are indexed.
      if (!box || box->size() != 4 || (*box)[2] <= 0 || (*box)[3] <= 0) {
        fault("viewBox",
              "viewBox \"" + it->second + "\" is not four numbers with a positive width and height");
      } else {
        for (size_t i = 0; i < 4; ++i) header.viewBox[i] = (*box)[i];
      }
    }
    if (const auto it = root.attributes.find("data-pivot"); it != root.attributes.end()) {
      const auto pivot = Numbers(it->second);
      if (!pivot || pivot->size() != 2) {
        fault("data-pivot", "data-pivot \"" + it->second + "\" is not two numbers (x y)");
      } else {
        header.pivot = std::pair{(*pivot)[0], (*pivot)[1]};
      }
    }
    if (const auto it = root.attributes.find("data-slice"); it != root.attributes.end()) {
      const auto slice = Numbers(it->second);
      if (!slice || slice->size() != 4 ||
          std::any_of(slice->begin(), slice->end(), [](double v) { return v < 0; })) {
        fault("data-slice",
              "data-slice \"" + it->second + "\" is not four non-negative numbers (left top right bottom)");
      } else {
        header.slice = *slice;
      }
    }
  };

  auto onElement = [&](const Element& element) {
    if (!sawRoot) {
      // Set before the name is tested, so no later svg element is read as the root. The return
      // below skips a wrong root's own attributes, while the elements after it are still checked.
      sawRoot = true;
      if (element.name != "svg") {
        fault("root", "the root element is <" + std::string(element.name) + ">, not <svg>");
        return;
      }
      readRoot(element);
    }
    for (std::string_view forbidden : kForbidden) {
      if (element.name == forbidden)
        fault(std::string(forbidden),
              "has a <" + std::string(forbidden) + "> element, which pictures may not use");
    }
    for (const auto& [key, value] : element.attributes) {
      // Without a colon rfind gives npos, and npos + 1 wraps to 0, so "href" stays whole while
      // "xlink:href" becomes "href".
      const std::string_view local = std::string_view(key).substr(key.rfind(':') + 1);
      if (local == "href" && !Trim(value).starts_with('#'))
        fault("href:" + value,
              key + " \"" + value + "\" refers outside the picture (only \"#id\" is allowed)");
      std::string bad;
      if (!OnlyLocalUrls(value, bad))
        fault("url:" + bad, bad + " refers outside the picture (only \"#id\" is allowed)");
    }
  };
  auto onText = [&](std::string_view run) {
    std::string bad;
    if (!OnlyLocalUrls(run, bad))
      fault("url:" + bad, bad + " refers outside the picture (only \"#id\" is allowed)");
  };

  std::string error;
  // Faults found before a syntax error stay in the list. If the very first start tag is malformed,
  // no root was seen either, and both this line and the next add a fault.
  if (!TagScanner(text).Run(onElement, onText, error)) fault("syntax", "is not well-formed: " + error);
  if (!sawRoot) fault("root", "has no <svg> root element");
  return header;
}

}  // namespace artbake
