/*
 * Draws contact sheets as PNG files with the software renderer, so the art can be looked over by
 * eye. One entry point lays the pictures named by ArtLibrary out in a grid; the other registers a
 * list of skeleton kinds and draws sample frames of their animations, kind under kind. Each sheet
 * gets a renderer of its own, sized beforehand from the same row or line counts that later place
 * its contents. Faults go into the SheetReport and the drawing carries on, except when the
 * skeleton list can't be registered.
 */
#include "artsheet/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/FigureArt.h"
#include "engine/render/RichText.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextLayout.h"
#include "game/data/assets/SkeletonContent.h"

namespace artsheet {

namespace fs = std::filesystem;
using engine::Color;
using engine::RectF;

namespace {

constexpr int kSheetWidth = 2048;
constexpr float kMargin = 8.0f;
constexpr float kLabelSize = 15.0f;
// Grass green, the colour the pictures are previewed on, with a lighter cell so trimmed edges show.
const Color kBackdrop = Color::FromBytes(0x8f, 0xb0, 0x70);
const Color kCell = Color::FromBytes(0xa4, 0xc2, 0x88);
const Color kInk = Color::FromBytes(0x2a, 0x1e, 0x16);

void Label(engine::Renderer& r, const std::string& text, const RectF& box, float size = kLabelSize) {
  r.DrawText(engine::LayoutText({engine::TextRun{text, kInk, size}}, box, engine::TextAnchor::UpperCenter,
                                true, 1.0f));
}

// Ends the frame the caller began, so all drawing must be done before this call. The error from
// creating the folder is dropped because a missing folder shows up as a failed SavePng, which is
// reported. Callers go on to the next sheet either way.
bool Save(engine::SoftwareRenderer& r, const fs::path& file, SheetReport& report) {
  r.EndFrame();
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (!r.SavePng(file.string())) {
    report.errors.push_back(file.string() + ": can't be written");
    return false;
  }
  report.written.push_back(file);
  return true;
}

// --- pictures ---

constexpr float kPictureCell = 196.0f;
constexpr float kPictureLabel = 40.0f;
constexpr int kPictureColumns = 10;
constexpr int kPictureRows = 8;

// One cell of a pictures sheet: a picture's name and the box it is drawn in (a frame has two).
struct PictureCell {
  std::string name;
  std::string caption;
  float w = 0.0f;
  float h = 0.0f;
};

std::vector<PictureCell> PictureCells() {
  std::vector<PictureCell> cells;
  const float room = kPictureCell - 8.0f;
  for (const std::string& name : engine::ArtLibrary::Names()) {
    const engine::ArtPicture* art = engine::ArtLibrary::Find(name);
    // A nine-slice has no single shape to show, so it gets a wide cell of 188 by 84.6 and a tall
    // one of 103.4 by 188, which stretch its middle in different directions.
    if (art->IsNineSlice()) {
      cells.push_back({name, name + " (wide)", room, room * 0.45f});
      cells.push_back({name, name + " (tall)", room * 0.55f, room});
      continue;
    }
    // Drawn at its own size, or smaller when it would not fit the cell.
    const float scale = std::min({1.0f, room / art->canvasWidth, room / art->canvasHeight});
    // A 400 by 100 picture gets the scale 188 / 400 = 0.47 and is drawn 188 by 47; a 32 by 32 one
    // keeps its size.
    cells.push_back({name, name, art->canvasWidth * scale, art->canvasHeight * scale});
  }
  return cells;
}

}  // namespace

SheetReport DrawPictureSheets(const fs::path& out) {
  SheetReport report;
  const std::vector<PictureCell> cells = PictureCells();
  const size_t perSheet = static_cast<size_t>(kPictureColumns * kPictureRows);
  // (2048 - 8) / 10 gives 204, which is a 196 pixel cell and one margin. A change to the column
  // count or cell size must keep this at least as wide as a cell, or neighbours overlap.
  const float pitchX = (kSheetWidth - kMargin) / kPictureColumns;
  const float pitchY = kPictureCell + kPictureLabel + kMargin;
  for (size_t first = 0, sheet = 1; first < cells.size(); first += perSheet, ++sheet) {
    const size_t count = std::min(perSheet, cells.size() - first);
    // Rounded up, so the last sheet is only as tall as it needs: 95 cells make a sheet of 80 and
    // one of 15, whose 2 rows give a height of 8 + 2 * 244 = 496.
    const int rows = static_cast<int>((count + kPictureColumns - 1) / kPictureColumns);
    engine::SoftwareRenderer r(kSheetWidth, static_cast<int>(kMargin + rows * pitchY));
    r.BeginFrame(kBackdrop);
    for (size_t i = 0; i < count; ++i) {
      const PictureCell& cell = cells[first + i];
      const float x = kMargin + static_cast<float>(i % kPictureColumns) * pitchX;
      const float y = kMargin + static_cast<float>(i / kPictureColumns) * pitchY;
      r.FillRect({x, y, kPictureCell, kPictureCell}, kCell);
      const engine::ArtPicture* art = engine::ArtLibrary::Find(cell.name);
      if (!r.DrawArt(*art, x + kPictureCell / 2, y + kPictureCell / 2, cell.w, cell.h))
        report.errors.push_back("\"" + cell.name + "\": its page can't be read");
      Label(r, cell.caption, {x, y + kPictureCell + 2.0f, kPictureCell, kPictureLabel});
    }
    Save(r, out / ("pictures_" + std::to_string(sheet) + ".png"), report);
  }
  return report;
}

namespace {

// --- figures ---

constexpr float kNameColumn = 200.0f;
constexpr float kFrameWidth = 108.0f;
constexpr float kFrameHeight = 150.0f;
constexpr float kGroupGap = 16.0f;
constexpr float kAnimationLabel = 24.0f;
constexpr int kFrames = 4;
constexpr float kLinePitch = kFrameHeight + kAnimationLabel + kMargin;
// The cast rounds down: 1840 free pixels over 448 for each group of frames gives 4 groups on a
// line.
constexpr int kGroupsPerLine =
    static_cast<int>((kSheetWidth - kNameColumn - kMargin) / (kFrames * kFrameWidth + kGroupGap));
constexpr int kMaxSheetHeight = 4096;

// The figure's box in a frame: its own proportions, standing on the frame's bottom, with room above it
// for a jump or raised arms.
RectF FigureBox(const engine::SkeletonData& kind, float frameX, float frameY) {
  const float roomW = kFrameWidth - 12.0f;
  const float roomH = kFrameHeight * 0.66f;
  const float aspect = kind.width > 0 && kind.height > 0 ? kind.width / kind.height : 1.0f;
  float h = roomH;
  float w = h * aspect;
  // The height is tried first, and a kind too wide for that is fitted to the width instead. At 200
  // by 100 the aspect is 2, so 99 high would be 198 wide; it becomes 96 by 48.
  if (w > roomW) {
    w = roomW;
    h = w / aspect;
  }
  return {frameX + (kFrameWidth - w) / 2, frameY + kFrameHeight - 6.0f - h, w, h};
}

// The lines of frames a kind takes, rounded up: 6 animations need 2. A kind without animations
// still takes one, which leaves room for its name and the note. This must agree with how DrawKind
// wraps its groups.
int LinesOf(const engine::SkeletonData& kind) {
  const int groups = std::max<int>(1, static_cast<int>(kind.animations().size()));
  return (groups + kGroupsPerLine - 1) / kGroupsPerLine;
}

void DrawKind(engine::SoftwareRenderer& r, const engine::SkeletonData& kind, float top, SheetReport& report) {
  const float height = static_cast<float>(LinesOf(kind)) * kLinePitch;
  r.FillRect({0, top - kMargin / 2, static_cast<float>(kSheetWidth), 2.0f}, kInk);
  Label(r, kind.name(), {kMargin, top + kFrameHeight / 2 - 12.0f, kNameColumn - 2 * kMargin, height}, 18.0f);
  const auto& animations = kind.animations();
  if (animations.empty()) Label(r, "(no animations)", {kNameColumn, top + 40.0f, 400.0f, 30.0f});
  for (size_t a = 0; a < animations.size(); ++a) {
    const engine::SkeletonAnimationData& animation = animations[a];
    const float groupX =
        kNameColumn + static_cast<float>(a % kGroupsPerLine) * (kFrames * kFrameWidth + kGroupGap);
    const float lineY = top + static_cast<float>(a / kGroupsPerLine) * kLinePitch;
    bool drawn = true;
    for (int f = 0; f < kFrames; ++f) {
      const float frameX = groupX + static_cast<float>(f) * kFrameWidth;
      const RectF frame{frameX + 1.0f, lineY, kFrameWidth - 2.0f, kFrameHeight};
      r.FillRect(frame, kCell);
      // A fresh instance for each frame lets Update take the time from the animation's start, not
      // a step from the previous frame.
      engine::SkeletonInstance figure;
      figure.Initialize(kind.name());
      figure.SetAnimationName(animation.name, false);
      // For an animation of 2 seconds the frames show 0, 0.5, 1 and 1.5. The end is left out,
      // since in a loop it would look like the first frame.
      figure.Update(animation.duration * static_cast<float>(f) / kFrames);
      r.SetClip(frame);
      // Draw stands before "&& drawn" so that it still runs after an earlier frame has failed; one
      // failed frame is enough to mark the label.
      drawn = engine::FigureArt::Draw(r, figure, FigureBox(kind, frameX, lineY), Color::White()) && drawn;
      r.SetClip(std::nullopt);
    }
    Label(r, animation.name + (drawn ? "" : " (no parts)"),
          {groupX, lineY + kFrameHeight + 2.0f, kFrames * kFrameWidth, kAnimationLabel});
    // Only the first animation adds the error, so a kind is listed once and not for each of its
    // animations.
    if (!drawn && a == 0)
      report.errors.push_back("\"" + kind.name() + "\": no drawn parts (no \"" + kind.name() + "/body\")");
  }
}

}  // namespace

SheetReport DrawFigureSheet(const std::string& list, const fs::path& out) {
  SheetReport report;
  std::vector<std::shared_ptr<const engine::SkeletonData>> kinds;
  try {
    kinds = game::data::SkeletonContent::Register(list);
  } catch (const std::exception& e) {
    report.errors.push_back(list + ": " + e.what());
    return report;
  }
  // The list's extension stays in the name: "kinds.txt" gives figures_kinds.txt.png, then
  // figures_kinds.txt_2.png.
  const std::string stem = "figures_" + fs::path(list).filename().string();
  size_t next = 0;
  for (int sheet = 1; next < kinds.size(); ++sheet) {
    // As many kinds as fit under the height limit, at least one.
    size_t end = next;
    float height = kMargin;
    while (end < kinds.size()) {
      const float block = static_cast<float>(LinesOf(*kinds[end])) * kLinePitch + kMargin;
      // The first kind is taken whatever its height; without "end > next" a block over the limit
      // would leave next unchanged and the outer loop would never end. With one line each, a block
      // is 190 high and 21 kinds fit.
      if (end > next && height + block > kMaxSheetHeight) break;
      height += block;
      ++end;
    }
    engine::SoftwareRenderer r(kSheetWidth, static_cast<int>(std::ceil(height)));
    r.BeginFrame(kBackdrop);
    float top = kMargin;
    for (size_t k = next; k < end; ++k) {
      DrawKind(r, *kinds[k], top, report);
      // This step must equal the block height summed above, or the last kinds would run off the
      // sheet.
      top += static_cast<float>(LinesOf(*kinds[k])) * kLinePitch + kMargin;
    }
    Save(r, out / (stem + (sheet == 1 ? "" : "_" + std::to_string(sheet)) + ".png"), report);
    next = end;
  }
  return report;
}

}  // namespace artsheet
