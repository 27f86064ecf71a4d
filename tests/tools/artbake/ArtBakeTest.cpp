// The art build: small SVG pictures written into a temporary folder, baked, and the atlas read back
// through the engine's art library the way the game reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "artbake/ArtBake.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Color.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using artbake::Bake;
using artbake::BakeOptions;
using artbake::BakeReport;
using stonewatch::test::ReadFileText;

// An SVG picture: `attributes` go on the root after its size, `body` inside it.
std::string Svg(const std::string& size, const std::string& attributes, const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " " + attributes +
         ">" + body + "</svg>\n";
}
std::string Square(int side, const std::string& fill, const std::string& attributes = "") {
  const std::string s = std::to_string(side);
  return Svg("width=\"" + s + "\" height=\"" + s + "\"", attributes,
             "<rect width=\"" + s + "\" height=\"" + s + "\" fill=\"" + fill + "\"/>");
}

class ArtBakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = stonewatch::test::MakeTempDir("stonewatch-artbake");
    source_ = root_ / "art";
    out_ = root_ / "out";
    fs::create_directories(source_);
  }
  void TearDown() override {
    engine::ArtLibrary::Clear();
    fs::remove_all(root_);
  }

 public:
  void Write(const std::string& relative, const std::string& text) const {
    const fs::path file = source_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  BakeReport Run(int pageSide = artbake::kMaxSide) const {
    BakeOptions options;
    options.source = source_;
    options.out = out_;
    options.pageSide = pageSide;
    return Bake(options);
  }
  nlohmann::json Index() const { return nlohmann::json::parse(ReadFileText(out_ / "atlas.json")); }
  std::string Errors(const BakeReport& report) const {
    std::string text;
    for (const std::string& error : report.errors) text += error + "\n";
    return text;
  }

 protected:
  fs::path root_;
  fs::path source_;
  fs::path out_;
};

// A page pixel as straight-alpha bytes.
struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}
Rgba PagePixel(int page, int x, int y) {
  const auto image = engine::ArtLibrary::Page(page);
  if (!image || x < 0 || y < 0 || x >= image->width || y >= image->height) return {-1, -1, -1, -1};
  const uint32_t p =
      image->argb[static_cast<size_t>(y) * static_cast<size_t>(image->width) + static_cast<size_t>(x)];
  return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255),
          static_cast<int>(p >> 24)};
}

TEST_F(ArtBakeTest, NamesComeFromFileNamesAndFigureKinds) {
  for (const auto& [relative, name] :
       std::vector<std::pair<std::string, std::string>>{{"coin.svg", "coin"},
                                                        {"icons/items/Weapon_1.svg", "Weapon_1"},
                                                        {"figures/Ranger/head.svg", "Ranger/head"},
                                                        {"figures/Wolf/parts/head.svg", "Wolf/head"},
                                                        {"figures/flag.svg", "flag"}}) {
    SCOPED_TRACE(relative);
    EXPECT_EQ(artbake::PictureName(relative), name);
  }
}

// Pivots and slices are written in viewBox units and land in the index in canvas pixels; a picture is
// trimmed to what it draws and remembers where that sat, a nine-slice frame keeps its whole canvas.
TEST_F(ArtBakeTest, GeometryLandsInCanvasPixels) {
  // viewBox half the pixel size: every unit is two pixels; the drawn square sits at (10,5)-(20,15).
  Write("figures/Ranger/arm_front.svg",
        Svg(R"(width="80" height="60")", R"(viewBox="0 0 40 30" data-pivot="12.5 7")",
            R"(<rect x="10" y="5" width="10" height="10" fill="#ff0000"/>)"));
  // A viewBox that starts off the origin: the pivot is measured from its corner.
  Write("shifted.svg", Svg(R"(width="30px" height="30px")", R"(viewBox="-5 -5 10 10" data-pivot="0,0")",
                           R"(<rect x="-5" y="-5" width="10" height="10" fill="#00ff00"/>)"));
  // No viewBox: units are pixels.
  Write("plain.svg", Svg(R"(width="20" height="10")", R"(data-pivot="4 6")",
                         R"(<rect x="2" y="3" width="6" height="4" fill="#0000ff"/>)"));
  // A frame scaled 2 across and 4 down, with a transparent margin that must not be trimmed.
  Write("panel.svg", Svg(R"(width="48" height="48")", R"(viewBox="0 0 24 12" data-slice="3 2 4 1")",
                         R"(<rect x="2" y="2" width="20" height="8" fill="#806040"/>)"));
  const BakeReport report = Run();
  ASSERT_TRUE(report.errors.empty()) << Errors(report);
  const nlohmann::json pictures = Index()["pictures"];

  struct Case {
    std::string name;
    std::vector<double> expected;  // w h cw ch ox oy
    nlohmann::json pivot;
    nlohmann::json slice;
  };
  const std::vector<Case> cases = {
      {"Ranger/arm_front", {20, 20, 80, 60, 20, 10}, {25, 14}, nullptr},
      {"shifted", {30, 30, 30, 30, 0, 0}, {15, 15}, nullptr},
      {"plain", {6, 4, 20, 10, 2, 3}, {4, 6}, nullptr},
      {"panel", {48, 48, 48, 48, 0, 0}, nullptr, {6, 8, 8, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(pictures.contains(c.name));
    const nlohmann::json& p = pictures[c.name];
    const char* keys[] = {"w", "h", "cw", "ch", "ox", "oy"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(p[keys[i]].get<double>(), c.expected[i]) << keys[i];
    EXPECT_EQ(p.contains("pivot") ? p["pivot"] : nlohmann::json(), c.pivot);
    EXPECT_EQ(p.contains("slice") ? p["slice"] : nlohmann::json(), c.slice);
  }
  EXPECT_TRUE(fs::exists(out_ / "art.stamp"));
}

// The atlas read back as the game reads it: pictures and aliases by name, and the page pixels under a
// picture's region in its own colours, straight alpha included, with its edge repeated into the
// padding around it so filtering never samples a neighbour.
TEST_F(ArtBakeTest, TheEngineReadsTheAtlasBack) {
  Write("red.svg", Square(10, "#ff0000"));
  Write("glass.svg", Square(12, "#0000ff", R"(opacity="0.5")"));
  Write("ui/aliases.json", R"({"$": "red", "Glass!": "glass"})");
  const BakeReport report = Run();
  ASSERT_TRUE(report.errors.empty()) << Errors(report);
  ASSERT_TRUE(engine::ArtLibrary::LoadFolder(out_.string()));
  EXPECT_EQ(engine::ArtLibrary::Names(), (std::vector<std::string>{"glass", "red"}));
  EXPECT_EQ(engine::ArtLibrary::Find("$"), engine::ArtLibrary::Find("red"));
  EXPECT_EQ(engine::ArtLibrary::Find("Glass!"), engine::ArtLibrary::Find("glass"));

  const engine::ArtPicture* red = engine::ArtLibrary::Find("red");
  const engine::ArtPicture* glass = engine::ArtLibrary::Find("glass");
  ASSERT_TRUE(red && glass);
  const int rx = static_cast<int>(red->region.x), ry = static_cast<int>(red->region.y);
  EXPECT_EQ(red->region.w, 10);
  EXPECT_EQ(PagePixel(red->page, rx + 5, ry + 5), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PagePixel(red->page, rx - 1, ry + 5), (Rgba{255, 0, 0, 255})) << "the padding repeats the edge";
  EXPECT_EQ(PagePixel(red->page, rx + 5, ry + 11), (Rgba{255, 0, 0, 255})) << "the padding repeats the edge";
  const Rgba half =
      PagePixel(glass->page, static_cast<int>(glass->region.x) + 6, static_cast<int>(glass->region.y) + 6);
  EXPECT_EQ((Rgba{half.r, half.g, half.b, 0}), (Rgba{0, 0, 255, 0}));
  EXPECT_NEAR(half.a, 128, 1);
  EXPECT_EQ(engine::ArtLibrary::TextureBytes(), report.textureBytes);
}

// Pictures fill a page in shelves and go on to the next when it is full; a picture larger than a page
// gets a page of its own; no two pictures' padded cells overlap and every page is cut to what it uses.
TEST_F(ArtBakeTest, PagesOverflowAndOversizePicturesGetTheirOwn) {
  for (int i = 0; i < 5; ++i) Write("tile_" + std::to_string(i) + ".svg", Square(28, "#20a040"));
  Write("banner.svg",
        Svg(R"(width="100" height="30")", "", R"(<rect width="100" height="30" fill="#c02020"/>)"));
  const BakeReport report = Run(64);
  ASSERT_TRUE(report.errors.empty()) << Errors(report);
  const nlohmann::json index = Index();
  // Four 32 px cells fill one 64 px page, the fifth starts another, the banner has a third.
  ASSERT_EQ(index["pages"].size(), 3u);
  EXPECT_EQ(report.pages, 3u);
  std::vector<std::pair<int, int>> sizes;
  for (const auto& page : index["pages"])
    sizes.emplace_back(page["width"].get<int>(), page["height"].get<int>());
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{32, 32}, {64, 64}, {100, 30}}));
  EXPECT_EQ(report.textureBytes, (64u * 64 + 32 * 32 + 100 * 30) * 4);

  const nlohmann::json& pictures = index["pictures"];
  const int bannerPage = pictures["banner"]["page"].get<int>();
  EXPECT_EQ(index["pages"][static_cast<size_t>(bannerPage)]["width"], 100);
  EXPECT_EQ(pictures["banner"]["x"], 0);
  std::vector<nlohmann::json> tiles;
  for (int i = 0; i < 5; ++i) tiles.push_back(pictures["tile_" + std::to_string(i)]);
  for (size_t a = 0; a < tiles.size(); ++a) {
    const auto& p = tiles[a];
    const auto& page = index["pages"][p["page"].get<size_t>()];
    EXPECT_GE(p["x"].get<int>(), 2);
    EXPECT_LE(p["x"].get<int>() + p["w"].get<int>() + 2, page["width"].get<int>());
    EXPECT_LE(p["y"].get<int>() + p["h"].get<int>() + 2, page["height"].get<int>());
    for (size_t b = a + 1; b < tiles.size(); ++b) {
      const auto& q = tiles[b];
      if (p["page"] != q["page"]) continue;
      const bool apart = p["x"].get<int>() + 30 <= q["x"].get<int>() - 2 ||
                         q["x"].get<int>() + 30 <= p["x"].get<int>() - 2 ||
                         p["y"].get<int>() + 30 <= q["y"].get<int>() - 2 ||
                         q["y"].get<int>() + 30 <= p["y"].get<int>() - 2;
      EXPECT_TRUE(apart) << "tiles " << a << " and " << b << " overlap";
    }
  }
  ASSERT_TRUE(engine::ArtLibrary::LoadFolder(out_.string()));
  ASSERT_TRUE(engine::ArtLibrary::LoadAllPages());
  EXPECT_EQ(PagePixel(bannerPage, 50, 15), (Rgba{192, 32, 32, 255}));
  const engine::ArtPicture* last = engine::ArtLibrary::Find("tile_4");
  ASSERT_TRUE(last);
  EXPECT_EQ(PagePixel(last->page, static_cast<int>(last->region.x), static_cast<int>(last->region.y)),
            (Rgba{32, 160, 64, 255}));
}

// The folders "pages.json" groups share pages only with each other, and the folders it leaves out share
// the last group's; a malformed list is refused.
TEST_F(ArtBakeTest, PageGroupsKeepTheirFoldersPagesApart) {
  Write("battle/a.svg", Square(20, "#20a040"));
  Write("fields/b.svg", Square(20, "#20a040"));
  Write("icons/c.svg", Square(20, "#20a040"));
  Write("maps/d.svg", Square(20, "#20a040"));
  Write("pages.json", R"([["battle", "fields"], ["icons"]])");
  const BakeReport report = Run(64);
  ASSERT_TRUE(report.errors.empty()) << Errors(report);
  const nlohmann::json pictures = Index()["pictures"];
  EXPECT_EQ(report.pages, 2u);
  EXPECT_EQ(pictures["a"]["page"], pictures["b"]["page"]);
  EXPECT_EQ(pictures["c"]["page"], pictures["d"]["page"]);
  EXPECT_NE(pictures["a"]["page"], pictures["c"]["page"]);
  // Without groups all four share one page.
  fs::remove(source_ / "pages.json");
  EXPECT_EQ(Run(64).pages, 1u);
  Write("pages.json", R"({"battle": 1})");
  const BakeReport refused = Run(64);
  ASSERT_EQ(refused.errors.size(), 1u);
  EXPECT_NE(refused.errors[0].find("pages.json"), std::string::npos);
}

// A later run with fewer pages leaves none of the old ones behind, so the assets hold only what the
// index names.
TEST_F(ArtBakeTest, ALaterRunRemovesPagesItNoLongerWrites) {
  for (int i = 0; i < 5; ++i) Write("tile_" + std::to_string(i) + ".svg", Square(28, "#20a040"));
  ASSERT_TRUE(Run(64).errors.empty());
  ASSERT_TRUE(fs::exists(out_ / "page_1.png"));
  for (int i = 1; i < 5; ++i) fs::remove(source_ / ("tile_" + std::to_string(i) + ".svg"));
  ASSERT_TRUE(Run(64).errors.empty());
  EXPECT_FALSE(fs::exists(out_ / "page_1.png"));
  EXPECT_TRUE(fs::exists(out_ / "page_0.png"));
  EXPECT_EQ(Index()["pages"].size(), 1u);
}

// Each broken picture or alias file is refused with its file named, and nothing is written.
TEST_F(ArtBakeTest, RefusesBrokenArtNamingTheFile) {
  const std::string size = R"(width="16" height="16")";
  const std::string rect = R"(<rect width="16" height="16" fill="#fff"/>)";
  struct Case {
    std::string what;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> named;  // files every error line together must name
    std::string says;
  };
  const std::vector<Case> cases = {
      {"no width", {{"a.svg", Svg(R"(height="16")", "", rect)}}, {"a.svg"}, "has no width"},
      {"no height", {{"a.svg", Svg(R"(width="16")", "", rect)}}, {"a.svg"}, "has no height"},
      {"a width in percent",
       {{"a.svg", Svg(R"(width="50%" height="16")", "", rect)}},
       {"a.svg"},
       "not in pixels"},
      {"a width in millimetres",
       {{"a.svg", Svg(R"(width="5mm" height="16")", "", rect)}},
       {"a.svg"},
       "not in pixels"},
      {"a zero height",
       {{"a.svg", Svg(R"(width="16" height="0")", "", rect)}},
       {"a.svg"},
       "between 1 and 2048"},
      {"a width over a page",
       {{"a.svg", Svg(R"(width="2049" height="16")", "", rect)}},
       {"a.svg"},
       "between 1 and 2048"},
      {"a text", {{"a.svg", Svg(size, "", rect + "<text x=\"2\" y=\"9\">Hi</text>")}}, {"a.svg"}, "<text>"},
      {"a prefixed text",
       {{"a.svg", Svg(size, R"(xmlns:s="http://www.w3.org/2000/svg")", rect + "<s:text>Hi</s:text>")}},
       {"a.svg"},
       "<text>"},
      {"an image",
       {{"a.svg", Svg(size, "", R"(<image href="#p" width="4" height="4"/>)")}},
       {"a.svg"},
       "<image>"},
      {"a script", {{"a.svg", Svg(size, "", rect + "<script>alert(1)</script>")}}, {"a.svg"}, "<script>"},
      {"a foreign object",
       {{"a.svg", Svg(size, "", rect + "<foreignObject width=\"4\" height=\"4\"/>")}},
       {"a.svg"},
       "<foreignObject>"},
      {"a filter",
       {{"a.svg", Svg(size, "", "<defs><filter id=\"f\"/></defs>" + rect)}},
       {"a.svg"},
       "<filter>"},
      {"a use of another file",
       {{"a.svg", Svg(size, "", R"(<use href="parts.svg#arm"/>)")}},
       {"a.svg"},
       "refers outside the picture"},
      {"an xlink to the web",
       {{"a.svg", Svg(size, R"(xmlns:xlink="http://www.w3.org/1999/xlink")",
                      R"(<a xlink:href="https://example.org/">)" + rect + "</a>")}},
       {"a.svg"},
       "refers outside the picture"},
      {"a paint from another file",
       {{"a.svg", Svg(size, "", R"x(<rect width="4" height="4" fill="url(p.svg#g)"/>)x")}},
       {"a.svg"},
       "refers outside the picture"},
      {"a pivot of one number", {{"a.svg", Svg(size, R"(data-pivot="4")", rect)}}, {"a.svg"}, "data-pivot"},
      {"a pivot with a word", {{"a.svg", Svg(size, R"(data-pivot="4 top")", rect)}}, {"a.svg"}, "data-pivot"},
      {"a slice of three numbers",
       {{"a.svg", Svg(size, R"(data-slice="1 2 3")", rect)}},
       {"a.svg"},
       "data-slice"},
      {"a negative slice", {{"a.svg", Svg(size, R"(data-slice="1 2 3 -1")", rect)}}, {"a.svg"}, "data-slice"},
      {"a bad viewBox", {{"a.svg", Svg(size, R"(viewBox="0 0 0 16")", rect)}}, {"a.svg"}, "viewBox"},
      {"another root element",
       {{"a.svg", "<html><svg width=\"4\" height=\"4\"/></html>"}},
       {"a.svg"},
       "not <svg>"},
      {"a picture that draws nothing", {{"a.svg", Svg(size, "", "")}}, {"a.svg"}, "draws nothing"},
      {"a cut-off tag",
       {{"a.svg", "<svg width=\"16\" height=\"16\"><rect width=\"3\""}},
       {"a.svg"},
       "not well-formed"},
      {"one name in two folders",
       {{"icons/coin.svg", Square(8, "#ff0")}, {"shop/coin.svg", Square(8, "#ff0")}},
       {"icons/coin.svg", "shop/coin.svg"},
       "\"coin\" is already used"},
      {"one part name in one kind's two folders",
       {{"figures/Wolf/head.svg", Square(8, "#ff0")}, {"figures/Wolf/old/head.svg", Square(8, "#ff0")}},
       {"figures/Wolf/head.svg", "figures/Wolf/old/head.svg"},
       "\"Wolf/head\" is already used"},
      {"an alias of no picture",
       {{"coin.svg", Square(8, "#ff0")}, {"aliases.json", R"({"$": "coins"})"}},
       {"aliases.json"},
       "names \"coins\", which is no picture"},
      {"one alias in two files",
       {{"coin.svg", Square(8, "#ff0")},
        {"a/aliases.json", R"({"$": "coin"})"},
        {"b/aliases.json", R"({"$": "coin"})"}},
       {"a/aliases.json", "b/aliases.json"},
       "also defined in"},
      {"an alias that is a picture's name",
       {{"coin.svg", Square(8, "#ff0")},
        {"gem.svg", Square(8, "#0ff")},
        {"aliases.json", R"({"gem": "coin"})"}},
       {"aliases.json", "gem.svg"},
       "already the name of the picture"},
      {"an alias file that is a list",
       {{"coin.svg", Square(8, "#ff0")}, {"aliases.json", R"(["coin"])"}},
       {"aliases.json"},
       "not a JSON object"},
      {"an alias to a number",
       {{"coin.svg", Square(8, "#ff0")}, {"aliases.json", R"({"$": 3})"}},
       {"aliases.json"},
       "not a picture name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(source_);
    fs::remove_all(out_);
    for (const auto& [relative, text] : c.files) Write(relative, text);
    const BakeReport report = Run();
    const std::string errors = Errors(report);
    ASSERT_FALSE(report.errors.empty());
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
    for (const std::string& file : c.named)
      EXPECT_NE(errors.find((source_ / file).string()), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(out_)) << "a refused run writes nothing";
  }
}

// What the rules allow stays allowed: local references, "px" sizes, a forbidden name only inside a
// comment or as part of a longer element name, and every fault of a file listed, not just the first.
TEST_F(ArtBakeTest, AcceptsWhatTheRulesAllowAndListsEveryFault) {
  Write("ok.svg", Svg(R"(width="16px" height="16")", R"(xmlns:xlink="http://www.w3.org/1999/xlink")",
                      R"(<!-- <text>a note</text> --><defs><path id="p" d="M0 0H16V16Z"/></defs>)"
                      R"x(<use href="#p"/><use xlink:href="#p" fill="url(#p)"/><textPath/><imageish/>)x"));
  BakeReport report = Run();
  EXPECT_TRUE(report.errors.empty()) << Errors(report);

  Write("bad.svg", Svg(R"(width="16")", R"(data-slice="x")", "<text>a</text><filter/>"));
  Write("worse.svg", "<svg height=\"4\" width=\"4\"><script/></svg>");
  report = Run();
  const std::string errors = Errors(report);
  for (const std::string& says :
       {"bad.svg: the root <svg> has no height", "bad.svg: data-slice", "bad.svg: has a <text>",
        "bad.svg: has a <filter>", "worse.svg: has a <script>"})
    EXPECT_NE(errors.find(says), std::string::npos) << says << " in:\n" << errors;
}

// The program itself, as the build runs it: a summary line, "--check" writing nothing, status 1 with
// every fault on the error output, status 2 for bad arguments.
TEST_F(ArtBakeTest, TheProgramReportsAndChecks) {
  const fs::path program = fs::path(STONEWATCH_BUILD_DIR) / "tools" / "artbake";
  Write("coin.svg", Square(8, "#ff0"));
  Write("gem.svg", Square(8, "#0ff"));

  auto run = stonewatch::test::RunProgram(program, {"--check", source_.string()}, root_);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(fs::exists(out_));
  run = stonewatch::test::RunProgram(program, {source_.string(), out_.string()}, root_);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("artbake: 2 pictures, 1 page, "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("texture bytes"), std::string::npos) << run.out;
  EXPECT_TRUE(fs::exists(out_ / "art.stamp"));

  Write("a.svg", Svg(R"(height="4")", "", ""));
  Write("b.svg", Square(4, "#fff", R"(data-pivot="1")"));
  run = stonewatch::test::RunProgram(program, {"--check", source_.string()}, root_);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find((source_ / "a.svg").string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find((source_ / "b.svg").string()), std::string::npos) << run.err;

  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {source_.string()}, {"--fast", source_.string(), out_.string()}, {"a", "b", "c"}}) {
    EXPECT_EQ(stonewatch::test::RunProgram(program, args, root_).status, 2);
  }
}

}  // namespace
