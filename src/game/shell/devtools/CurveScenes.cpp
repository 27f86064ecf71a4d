/*
 * Builds three small developer scenes entirely in code and registers a builder function for each
 * under the names in the header. Each builder first makes a camera, then its objects, and finally
 * joins them by storing component references in fields and adding listeners. In the curve editor,
 * control and data run both ways through one `MapLineDrawer`: the widgets' listeners change it,
 * and it keeps references to the widgets it works with. The helpers at the top return the
 * component that the builder still has to wire, not the bare object.
 */
#include "game/shell/devtools/CurveScenes.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "game/shell/devtools/DemoCurve.h"
#include "game/shell/devtools/MapLineDrawer.h"
#include "game/shell/devtools/TestCapture.h"

namespace game::shell {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::UIFactory;

const Color kBackground = Color::FromBytes(24, 28, 36);
const Color kControl = Color::FromBytes(70, 90, 120);
const Color kCaption = Color::White();
constexpr int kFontSize = 18;

// Returns the object, not the camera component, because the capture test fetches the component
// from it later; the other two builders ignore the result.
GameObject* MakeCamera() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->backgroundColor = kBackground;
  return camera;
}

// The editor's controls sit where an on-screen tool panel puts them: x, y from the top-left corner,
// one canvas unit a pixel on the reference screen.
void PlaceTopLeft(RectTransform* rect, float x, float y, float w, float h) {
  // Both anchors and the pivot are the parent's top-left corner, where y grows upward, so y is
  // negated. With y = 59 the rectangle's top edge lies 59 units below the parent's top.
  rect->Set({0, 1}, {0, 1}, {0, 1}, {w, h}, {x, -y});
}

// The caption doubles as the object's name, so changing the wording also changes the name the
// button can be found by.
engine::ui::Button* MakeButton(const std::string& caption, Transform* parent, float x, float y, float w,
                               float h) {
  engine::ui::Button* button = UIFactory::CreateButton(caption, parent, "", {}, {w, h}, kControl);
  engine::ui::Text* text = UIFactory::CreateText("Text", button->transform(), caption, kFontSize, {}, {w, h});
  text->rectTransform()->Stretch();
  text->wrap = false;
  // This replaces the centred position the factory gave the button, while the size stays w by h.
  // The label is stretched over the button and follows it.
  PlaceTopLeft(button->GetComponent<RectTransform>(), x, y, w, h);
  return button;
}

// Only the track takes presses, because the `Slider` component sits on it; the fill and the handle
// let presses through. The track must therefore stay a raycast target, or the slider can't be
// dragged.
engine::ui::Slider* MakeSlider(const std::string& name, Transform* parent, float x, float y, float w) {
  constexpr float kHeight = 16.0f;
  engine::ui::Image* track =
      UIFactory::CreateImage(name, parent, {}, {w, kHeight}, Color::FromBytes(50, 56, 70));
  PlaceTopLeft(track->rectTransform(), x, y, w, kHeight);
  // The zero size is only a placeholder: `Stretch` ties the fill to the track, and the slider gets
  // it as `fillRect`.
  engine::ui::Image* fill = UIFactory::CreateImage("Fill", track->transform(), {}, {0, 0}, kControl);
  fill->raycastTarget = false;
  fill->rectTransform()->Stretch();
  // The handle is 24 units high against the track's 16, so it stands out above and below.
  engine::ui::Image* handle = UIFactory::CreateImage("Handle", track->transform(), {}, {12, kHeight + 8},
                                                     Color::FromBytes(220, 224, 232));
  handle->raycastTarget = false;
  auto* slider = track->gameObject()->AddComponent<engine::ui::Slider>();
  slider->fillRect = fill->rectTransform();
  slider->handleRect = handle->rectTransform();
  return slider;
}

// In the 150 by 20 row the box takes the left 20 by 20, the mark is 12 by 12 inside it, and the
// label gets the remaining 130 units starting at x = 20.
engine::ui::Toggle* MakeToggle(const std::string& name, const std::string& caption, Transform* parent,
                               float x, float y) {
  constexpr float kWidth = 150.0f;
  constexpr float kHeight = 20.0f;
  // A transparent back catches the press on the caption too.
  engine::ui::Image* back = UIFactory::CreateImage(name, parent, {}, {kWidth, kHeight}, Color::Clear());
  PlaceTopLeft(back->rectTransform(), x, y, kWidth, kHeight);
  engine::ui::Image* box = UIFactory::CreateImage("Background", back->transform(), {}, {kHeight, kHeight},
                                                  Color::FromBytes(220, 224, 232));
  box->raycastTarget = false;
  PlaceTopLeft(box->rectTransform(), 0, 0, kHeight, kHeight);
  engine::ui::Image* check = UIFactory::CreateImage(
      "Checkmark", box->transform(), {}, {kHeight - 8, kHeight - 8}, Color::FromBytes(40, 120, 60));
  check->raycastTarget = false;
  engine::ui::Text* label =
      UIFactory::CreateText("Label", back->transform(), caption, kFontSize, {}, {kWidth - kHeight, kHeight},
                            engine::TextAnchor::MiddleLeft, kCaption);
  PlaceTopLeft(label->rectTransform(), kHeight, 0, kWidth - kHeight, kHeight);
  // The toggle sits on the back, which covers the whole row, while the box and mark pass presses
  // through. `graphic` is the mark that shows the on state, and `targetGraphic` is the visible
  // box, since the back itself is transparent.
  auto* toggle = back->gameObject()->AddComponent<engine::ui::Toggle>();
  toggle->graphic = check->gameObject();
  toggle->targetGraphic = box;
  return toggle;
}

void BuildCurveEditor(engine::Scene&) {
  MakeCamera();
  GameObject* canvas = UIFactory::CreateCanvas("Canvas");
  Transform* root = canvas->transform();

  // The drawer is made before the controls because their listeners capture its pointer. It stands
  // in the world, outside the canvas. The captured pointer is a plain one, so the drawer has to
  // live as long as the controls.
  GameObject* holder = GameObject::Create("MapLineDrawer");
  auto* drawer = holder->AddComponent<MapLineDrawer>();

  engine::ui::Button* add = MakeButton("Add Point", root, 20, 20, 100, 30);
  add->onClick.AddListener(engine::Bind(drawer, &MapLineDrawer::AddPoint));

  engine::ui::Text* label = UIFactory::CreateText("Curve resolution", root, "", kFontSize, {}, {300, 20},
                                                  engine::TextAnchor::MiddleLeft, kCaption);
  PlaceTopLeft(label->rectTransform(), 20, 59, 300, 20);
  drawer->lblResolution = label;

  engine::ui::Slider* slider = MakeSlider("Resolution", root, 20, 80, 150);
  // The limits and whole-number mode are set before the listener is added, so no change of value
  // they cause reaches the drawer. Whole steps also mean the cast to int below drops no fraction.
  slider->minValue = static_cast<float>(MapLineDrawer::kMinSegments);
  slider->maxValue = static_cast<float>(MapLineDrawer::kMaxSegments);
  slider->wholeNumbers = true;
  slider->onValueChanged.AddListener([drawer](float value) { drawer->segments = static_cast<int>(value); });
  drawer->sliderSegments = slider;

  engine::ui::Toggle* dotted = MakeToggle("Dotted line", " Dotted line", root, 20, 105);
  dotted->onValueChanged.AddListener([drawer](bool on) { drawer->useDottedLine = on; });
  drawer->toggleDotted = dotted;

  // Positions inside this area count from its own corner: the button at 0, 0 appears at 20, 150 on
  // the canvas, and the list 36 lower, at 186. The list starts with no height.
  RectTransform* area = UIFactory::CreateRect("Points", root);
  PlaceTopLeft(area, 20, 150, 400, 30);
  engine::ui::Button* list = MakeButton("List points", area->transform(), 0, 0, 100, 30);
  list->onClick.AddListener(engine::Bind(drawer, &MapLineDrawer::ToggleListPoints));
  drawer->buttonListPoints = list;
  RectTransform* lines = UIFactory::CreateRect("PointList", area->transform());
  PlaceTopLeft(lines, 0, 36, 400, 0);
  drawer->pointList = lines;
}

// An S through the world: two segments, each an anchor, its control point, the next anchor and
// that one's control point.
const std::vector<Vector2> kPreviewPoints = {
    {-3.5f, 6.0f}, {-3.5f, 1.0f}, {0.0f, 2.0f},  {-2.5f, 4.5f},
    {0.0f, 2.0f},  {2.5f, -0.5f}, {3.5f, -6.0f}, {3.5f, -1.0f},
};

void BuildCurvePreview(engine::Scene&) {
  MakeCamera();
  GameObject* holder = GameObject::Create("DemoCurve");
  auto* demo = holder->AddComponent<DemoCurve>();
  GameObject* points = GameObject::Create("Points");
  // Points go to the demo in table order, and their index decides their role: even ones are
  // anchors, odd ones control points. Points 2 and 4 are both (0, 2), since each segment carries
  // its own two ends. Their control points, (-2.5, 4.5) and (2.5, -0.5), lie opposite each other
  // around that anchor, which keeps the join smooth. Moving one of these four alone breaks the S.
  for (size_t i = 0; i < kPreviewPoints.size(); ++i) {
    GameObject* point = GameObject::Create("Point" + std::to_string(i), points->transform());
    point->transform()->SetPosition(kPreviewPoints[i]);
    auto* sprite = point->AddComponent<engine::SpriteRenderer>();
    const bool anchor = i % 2 == 0;
    sprite->sprite =
        engine::Sprite::Make(anchor ? engine::SpriteShape::Circle : engine::SpriteShape::Diamond,
                             anchor ? Color::FromBytes(240, 90, 60) : Color::FromBytes(90, 200, 120));
    sprite->size = {0.35f, 0.35f};
    demo->_rectPoints.emplace_back(point);
  }
}

void BuildCaptureTest(engine::Scene&) {
  GameObject* camera = MakeCamera();
  // Something to take a picture of.
  const struct {
    Vector2 at;
    engine::SpriteShape shape;
    Color color;
  } figures[] = {
      {{-2.5f, 3.0f}, engine::SpriteShape::Circle, Color::FromBytes(230, 80, 70)},
      {{2.5f, 3.0f}, engine::SpriteShape::Star, Color::FromBytes(240, 200, 60)},
      {{0.0f, -2.0f}, engine::SpriteShape::RoundedRect, Color::FromBytes(80, 150, 230)},
  };
  for (const auto& figure : figures) {
    GameObject* object = GameObject::Create("Figure");
    object->transform()->SetPosition(figure.at);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Make(figure.shape, figure.color);
    sprite->size = {3.0f, 3.0f};
  }

  GameObject* canvas = UIFactory::CreateCanvas("Canvas");
  Transform* root = canvas->transform();
  auto* capture = canvas->AddComponent<TestCapture>();
  capture->_camera = camera->GetComponent<engine::Camera>();

  // The picture is created before the button, so the button is drawn over it and stays usable
  // while the picture shows.
  RectTransform* imageRect = UIFactory::CreateRect("Image", root, {}, {100, 100});
  auto* image = imageRect->gameObject()->AddComponent<engine::ui::RawImage>();
  // The picture shows; presses go to the button over it.
  image->raycastTarget = false;
  // Hidden at the start, since there is no picture yet. The reference handed to the capture
  // component stays valid while the object is inactive.
  imageRect->gameObject()->SetActive(false);
  capture->_image = image;

  engine::ui::Text* time = UIFactory::CreateText("TextTime", root, "", 36, {0, 880}, {1000, 60},
                                                 engine::TextAnchor::MiddleCenter, Color::White());
  capture->_textTime = time;

  engine::ui::Button* button =
      UIFactory::CreateButton("CaptureOrClose", root, "Capture or close", {0, -820}, {460, 120});
  button->onClick.AddListener(engine::Bind(capture, &TestCapture::CaptureOrClose));
}

}  // namespace

// Only the builders' addresses are handed over here. The marker templates are registered along
// with them, so they are in place before the editor scene can be loaded by name.
void CurveScenes::Register() {
  MapLineDrawer::RegisterTemplates();
  engine::SceneManager::RegisterScene(kCurveEditor, &BuildCurveEditor);
  engine::SceneManager::RegisterScene(kCurvePreview, &BuildCurvePreview);
  engine::SceneManager::RegisterScene(kCaptureTest, &BuildCaptureTest);
}

}  // namespace game::shell
