/*
 * Draws a skeleton figure as cut-out parts, each turned about its pivot. Draw reads the
 * animation's name and phase from track 0, has PoseFor turn them into angles and shifts, and
 * builds one affine map per part from its parent's map. Each map is then broken down into the
 * rectangle, turn and mirror flag that the renderer takes. The pictures come from a cache kept per
 * kind, which is rebuilt when the art library's generation changes.
 */
#include "engine/render/FigureArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/anim/SkeletonInstance.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kParts = FigurePose::kParts;

// The order is also the drawing order, back to front. The index must match FigurePart, because
// parts are stored by position here and read by enum value.
constexpr std::array<std::string_view, kParts> kPartNames = {
    "tail",      "wing_back", "mount",     "leg_back", "arm_back",  "body",
    "leg_front", "head",      "arm_front", "weapon",   "wing_front"};

// What each part hangs on: the body, the front arm (the weapon) or nothing (the ground).
constexpr int kGround = -1;
// A parent other than the body or the ground has to come before its child, as Draw fills the maps
// in index order. Body is exempt because its map is made beforehand.
constexpr std::array<int, kParts> kParent = {static_cast<int>(FigurePart::Body),
                                             static_cast<int>(FigurePart::Body),
                                             kGround,
                                             kGround,
                                             static_cast<int>(FigurePart::Body),
                                             kGround,
                                             kGround,
                                             static_cast<int>(FigurePart::Body),
                                             static_cast<int>(FigurePart::Body),
                                             static_cast<int>(FigurePart::ArmFront),
                                             static_cast<int>(FigurePart::Body)};

// A 2D affine map: x' = a x + b y + tx, y' = c x + d y + ty (screen axes, y down).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // The right-hand map is applied first, so a chain of products reads from right to left.
  Affine operator*(const Affine& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
            c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
  }
  PointF Apply(PointF p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scale(float x, float y) { return {x, 0, 0, y, 0, 0}; }
  // Clockwise on the screen by `degrees`.
  static Affine Rotate(float degrees) {
    const float r = degrees * kPi / 180.0f;
    return {std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 0, 0};
  }
  // Moves the pivot to the origin, turns, and moves it back, so the pivot itself stays where it
  // was.
  static Affine RotateAbout(float degrees, PointF p) {
    return Translate(p.x, p.y) * Rotate(degrees) * Translate(-p.x, -p.y);
  }
};

// The parts a kind has, looked up once per kind and art generation.
struct Rig {
  // 0 marks an entry that has not been filled yet, and RigOf never accepts it as current.
  unsigned generation = 0;
  // Borrowed from the art library and null for a part without art. They count only while the
  // generation above matches.
  std::array<const ArtPicture*, kParts> parts{};
  // Slot parts by the attachment's look ("mount_boar"), for the slots named like a part.
  // Filled as looks are first drawn.
  mutable std::unordered_map<std::string, const ArtPicture*> looks;
  int weaponSlot = -1;
  int mountSlot = -1;
};

// Kinds are told apart by name alone, so skeletons with the same name share a rig. The returned
// reference survives later insertions, as an unordered_map does not move its elements.
const Rig& RigOf(const SkeletonData& data) {
  static std::unordered_map<std::string, Rig> rigs;
  Rig& rig = rigs[data.name()];
  if (rig.generation == ArtLibrary::Generation() && rig.generation != 0) return rig;
  // Also drops the cached looks, whose pointers belong to the earlier generation.
  rig = Rig{};
  rig.generation = ArtLibrary::Generation();
  for (int i = 0; i < kParts; ++i)
    rig.parts[static_cast<size_t>(i)] =
        ArtLibrary::Find(data.name() + "/" + std::string(kPartNames[static_cast<size_t>(i)]));
  rig.weaponSlot = data.FindSlotIndex("weapon");
  rig.mountSlot = data.FindSlotIndex("mount");
  return rig;
}

// Eases from 0 to 1 with no speed at either end: 0.25 gives about 0.156 and 0.5 gives 0.5. The
// clamp lets callers pass values beyond 1 to hold the end position.
float Smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// The attachment's picture for a slot named like a part: "<Kind>/<slot>_<look>", else "<Kind>/<slot>";
// an empty slot shows nothing.
const ArtPicture* SlotPart(const SkeletonInstance& figure, const Rig& rig, int slot, FigurePart part) {
  // A skeleton without this slot still shows the kind's plain part, unlike a slot that exists but
  // is empty.
  if (slot < 0) return rig.parts[static_cast<size_t>(part)];
  const Attachment* attachment = figure.skeleton()->GetAttachment(slot);
  if (!attachment) return nullptr;
  const std::string& look = attachment->sprite.label;
  if (!look.empty()) {
    auto& looks = rig.looks;
    auto it = looks.find(look);
    // A failed search is stored as null too, so a look without art is searched for once per
    // generation and then falls back to the plain part.
    if (it == looks.end()) {
      const std::string name =
          figure.data()->name() + "/" + std::string(kPartNames[static_cast<size_t>(part)]) + "_" + look;
      it = looks.emplace(look, ArtLibrary::Find(name)).first;
    }
    if (it->second) return it->second;
  }
  return rig.parts[static_cast<size_t>(part)];
}

}  // namespace

// Works on a copy of the kind's sprite, so the shared data keeps its label. With labels on, "Boar"
// playing "move" reads "Boar: move". The figure must have data, as this is not checked here.
Sprite FigureArt::Look(const SkeletonInstance& figure) {
  Sprite look = figure.data()->look;
  const std::string& animation = figure.AnimationName();
  if (ArtLibrary::ShowLabels() && !animation.empty())
    look.label = look.label.empty() ? animation : look.label + ": " + animation;
  return look;
}

void FigureArt::DrawLabelOver(Renderer& renderer, Sprite look, float cx, float cy, float w, float h,
                              float pixelScale) {
  if (!ArtLibrary::ShowLabels()) return;
  // Clears the fill and the outline so that only the label's text lands on the art.
  look.color = Color::Clear();
  look.outline = 0.0f;
  look.labelColor = Color::White();
  renderer.DrawSprite(look, cx, cy, w, h, Color::White(), 0.0f, pixelScale);
}

// Angles are clockwise degrees before any mirroring, and rise and sink are fractions of the canvas
// height. The name is matched without regard to case, and an unknown or empty one leaves the
// default pose.
FigurePose FigureArt::PoseFor(std::string_view animation, float phase, bool hasFrontArm) {
  FigurePose pose;
  const float p = std::clamp(phase, 0.0f, 1.0f);
  // One full sine per cycle is back at zero at both ends, so idle and move repeat without a jump.
  const float wave = std::sin(2.0f * kPi * p);
  const std::string name = Lower(animation);
  if (name == "idle") {
    pose.bodyRise = 0.02f * (0.5f - 0.5f * std::cos(2.0f * kPi * p));
    pose[FigurePart::Head] = 3.0f * wave;
    pose[FigurePart::ArmFront] = 5.0f * wave;
    pose[FigurePart::ArmBack] = -5.0f * wave;
    pose[FigurePart::WingFront] = 10.0f * wave;
    pose[FigurePart::WingBack] = -10.0f * wave;
    pose[FigurePart::Tail] = 6.0f * wave;
  } else if (name == "move") {
    pose[FigurePart::LegFront] = 20.0f * wave;
    pose[FigurePart::LegBack] = -20.0f * wave;
    // The absolute value gives two bobs per cycle, one for each swing of the legs.
    pose.bodyRise = 0.04f * std::fabs(wave);
    pose[FigurePart::WingFront] = 25.0f * wave;
    pose[FigurePart::WingBack] = -25.0f * wave;
    pose[FigurePart::ArmFront] = -10.0f * wave;
    pose[FigurePart::ArmBack] = -10.0f * wave;
    pose[FigurePart::Tail] = 8.0f * wave;
  } else if (name == "attack") {
    if (hasFrontArm) {
      // Wind up, strike through, come back.
      float arm = 0.0f;
      // The three pieces meet at their ends: 0 up to 70 at p = 0.4, down to -30 at 0.6, and back
      // to 0 at 1. Halfway through the strike, at 0.5, the arm is at 70 - 100 * 0.5 = 20.
      if (p < 0.4f) {
        arm = 70.0f * Smooth(p / 0.4f);
      } else if (p < 0.6f) {
        arm = 70.0f - 100.0f * Smooth((p - 0.4f) / 0.2f);
      } else {
        arm = -30.0f * (1.0f - Smooth((p - 0.6f) / 0.4f));
      }
      pose[FigurePart::ArmFront] = arm;
      pose[FigurePart::Head] = 5.0f * std::sin(kPi * p);
    } else {
      // Without an arm to swing, the head and body carry the attack, furthest at p = 0.5. The
      // negative rise dips the body by 8% of the canvas height.
      const float lunge = std::sin(kPi * p);
      pose[FigurePart::Head] = 12.0f * lunge;
      pose.bodyRise = -0.08f * lunge;
    }
  } else if (name.starts_with("skill") || name == "showpower") {
    // Goes up over the first 30%, holds at 1, and comes down over the last 20%: p = 0.15 and p =
    // 0.9 both give 0.5.
    const float raise = p < 0.3f ? Smooth(p / 0.3f) : (p > 0.8f ? Smooth((1.0f - p) / 0.2f) : 1.0f);
    pose[FigurePart::ArmFront] = 120.0f * raise;
    pose[FigurePart::ArmBack] = -120.0f * raise;
    pose[FigurePart::WingFront] = 20.0f * raise;
    pose[FigurePart::WingBack] = -20.0f * raise;
    pose.bodyScale = 1.0f + 0.06f * raise;
  } else if (name == "die") {
    // The fall is complete at p = 0.6, while the sinking goes on to the end.
    pose.tip = 80.0f * Smooth(p / 0.6f);
    pose.sink = 0.15f * p;
  } else if (name == "jumpup") {
    // The whole figure leaves the ground, legs and all.
    pose.sink = -0.6f * (1.0f - (1.0f - p) * (1.0f - p));
  } else if (name == "jumpdown") {
    // Starts at -0.6, where the upward jump ends, and reaches the ground at p = 1. A negative sink
    // lifts, since y points down: at p = 0.5 the figure is still 0.45 of the canvas height up.
    pose.sink = -0.6f * (1.0f - p * p);
  }
  return pose;
}

// The body picture is required because Draw takes the canvas size from it; other parts may be
// missing.
bool FigureArt::Has(const SkeletonInstance& figure) {
  const SkeletonData* data = figure.data();
  return data && figure.skeleton() && RigOf(*data).parts[static_cast<size_t>(FigurePart::Body)] != nullptr;
}

// Returns false when nothing was drawn.
bool FigureArt::Draw(Renderer& renderer, const SkeletonInstance& figure, const RectF& box, Color tint,
                     float degrees, bool flipX) {
  if (!Has(figure) || box.w <= 0 || box.h <= 0) return false;
  const Rig& rig = RigOf(*figure.data());
  const ArtPicture& body = *rig.parts[static_cast<size_t>(FigurePart::Body)];
  // The body's canvas stands for the whole figure. Offsets and pivots of the other parts are used
  // in the same coordinates, so their canvases have to match it.
  const float cw = body.canvasWidth;
  const float ch = body.canvasHeight;

  // A copy, so that this figure's weapon and mount do not change the rig shared by its kind.
  std::array<const ArtPicture*, kParts> parts = rig.parts;
  parts[static_cast<size_t>(FigurePart::Weapon)] = SlotPart(figure, rig, rig.weaponSlot, FigurePart::Weapon);
  parts[static_cast<size_t>(FigurePart::Mount)] = SlotPart(figure, rig, rig.mountSlot, FigurePart::Mount);

  std::string animation;
  float phase = 0.0f;
  if (const AnimationState* state = figure.state()) {
    // An empty animation is treated like none, which leaves the name blank and gives the default
    // pose.
    if (const auto entry = state->GetCurrent(0); entry && !entry->IsEmptyAnimation()) {
      animation = entry->AnimationName();
      const float duration = entry->AnimationEnd();
      phase = duration > 0.0f ? entry->AnimationTime() / duration : 0.0f;
    }
  }
  const FigurePose pose =
      PoseFor(animation, phase, parts[static_cast<size_t>(FigurePart::ArmFront)] != nullptr);

  // Canvas to screen: the canvas fills the box, mirrored and turned about the box's middle as asked.
  const PointF middle{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
  // Read from the right: scale the canvas to the box's size, move it to the box, then turn it. The
  // sign is changed because RotateAbout turns clockwise and the caller's angle runs the other way.
  Affine screen = Affine::RotateAbout(-degrees, middle) * Affine::Translate(box.x, box.y) *
                  Affine::Scale(box.w / cw, box.h / ch);
  // Mirrors in canvas pixels, before the scaling: x becomes cw - x, so 30 on a canvas 200 wide
  // becomes 170.
  if (flipX) screen = screen * Affine::Translate(cw, 0) * Affine::Scale(-1, 1);
  // The bottom middle of the canvas: the point the figure tips over and the pivot of parts that
  // have none.
  const PointF feet{cw * 0.5f, ch};
  // Tips first and sinks afterwards, so the sinking runs straight down the canvas however far the
  // figure has tipped.
  const Affine root = Affine::Translate(0, pose.sink * ch) * Affine::RotateAbout(pose.tip, feet);
  const PointF bodyPivot = body.hasPivot ? body.pivot : feet;
  // From the right: turn about the body's pivot, rise, grow from the feet, then follow the root.
  // Parts hung on the ground take only the root, so the legs and mount stay put while the body
  // bobs.
  const Affine bodyMap = root * Affine::Translate(feet.x, feet.y) *
                         Affine::Scale(pose.bodyScale, pose.bodyScale) * Affine::Translate(-feet.x, -feet.y) *
                         Affine::Translate(0, -pose.bodyRise * ch) *
                         Affine::RotateAbout(pose[FigurePart::Body], bodyPivot);

  std::array<Affine, kParts> maps;
  for (int i = 0; i < kParts; ++i) {
    const ArtPicture* part = parts[static_cast<size_t>(i)];
    const auto which = static_cast<FigurePart>(i);
    if (which == FigurePart::Body) {
      maps[static_cast<size_t>(i)] = bodyMap;
      continue;
    }
    const int parent = kParent[static_cast<size_t>(i)];
    // The weapon turns with the arm that holds it (its parent comes earlier in the list).
    const Affine& base = parent == kGround                              ? root
                         : parent == static_cast<int>(FigurePart::Body) ? bodyMap
                                                                        : maps[static_cast<size_t>(parent)];
    // A map is made even for a part without art, so a weapon still follows the arm's angle when
    // the arm has no picture.
    const PointF pivot = part && part->hasPivot ? part->pivot : feet;
    maps[static_cast<size_t>(i)] = base * Affine::RotateAbout(pose[which], pivot);
  }
  // The arm is drawn after the body but its map is needed by the weapon, which comes after it: all maps
  // above are made before any part is drawn.
  bool drawn = false;
  for (int i = 0; i < kParts; ++i) {
    const ArtPicture* part = parts[static_cast<size_t>(i)];
    if (!part) continue;
    const Affine m = screen * maps[static_cast<size_t>(i)];
    const PointF centre =
        m.Apply({part->offsetX + part->region.w * 0.5f, part->offsetY + part->region.h * 0.5f});
    // A negative determinant means that the map mirrors, here because of flipX.
    const float det = m.a * m.d - m.b * m.c;
    const bool mirrored = det < 0.0f;
    // The map is a turn, a size and maybe a mirror: take the turn from its first column, the mirror
    // undone first, as the back end mirrors the picture before it turns it.
    const float ca = mirrored ? -m.a : m.a;
    const float cc = mirrored ? -m.c : m.c;
    const float clockwise = std::atan2(cc, ca) * 180.0f / kPi;
    // The length of a column does not depend on the turn, so it gives the size along that axis.
    const float scaleX = std::sqrt(m.a * m.a + m.c * m.c);
    const float scaleY = std::sqrt(m.b * m.b + m.d * m.d);
    const float w = part->region.w * scaleX;
    const float h = part->region.h * scaleY;
    const auto page = renderer.ArtPage(part->page);
    // A page that can't be had ends the figure here. The result is still true if earlier parts are
    // already drawn.
    if (!page) return drawn;
    // The rectangle is the unturned one around the part's centre. Changing the sign back means
    // that a part at rest gets exactly the caller's degrees.
    renderer.DrawImageRegion(*page, part->region, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, tint,
                             -clockwise, mirrored);
    drawn = true;
  }
  return drawn;
}

}  // namespace engine
