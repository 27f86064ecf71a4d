/*
 * Drives a whole app from a test, one fixed step at a time. The constructor resets the engine's
 * shared state, such as the data path, random seed, audio and input, before it installs a null
 * presentation; the destructor puts part of it back. Input helpers put events in the `Input`
 * queue, and a frame has to run before the app sees them: `Click`, `TypeText` and `PressKey` run
 * one themselves, while the pointer, touch and back helpers leave that to the caller. `Step` and
 * `Flush` rethrow errors the app has caught, so they surface in the test.
 */
#include "engine/test/TestHost.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/AppData.h"
#include "engine/io/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "stonewatch-test-XXXXXX").string();
  // mkdtemp creates the folder and writes its unique name over the X's in place, so it needs a
  // writable buffer, and `pattern` holds the real path afterwards.
  if (!mkdtemp(pattern.data())) {
    throw std::system_error(errno, std::generic_category(), "TestHost: cannot make a temporary data folder");
  }
  return pattern;
}

}  // namespace

TestHost::TestHost() : TestHost(Options{}) {}

TestHost::TestHost(const Options& options) : options_(options) {
  // Written as a negated test so that NaN is refused along with zero and negative steps; infinity
  // needs the second check.
  if (!(options_.step > 0.0) || !std::isfinite(options_.step)) {
    throw std::invalid_argument("TestHost: the step must be a positive number of seconds");
  }
  dataPath_ = MakeTemporaryFolder();
  AppData::SetPath(dataPath_);
  Random::InitState(options_.seed);
  // The drawn art of the built assets, as the game loads it; labels over it only where a test asks.
  ArtLibrary::LoadFolder((Resources::Root() / "art").string());
  ArtLibrary::SetShowLabels(false);
  audio::AudioManager::Reset();  // silent null back end, nothing left from an earlier host
  app_ = std::make_unique<App>();
  // Input, UI and a null renderer of the virtual screen's size; nothing left from an earlier host.
  Input::Reset();
  CameraShake::Reset();
  PresentationOptions presentation;
  presentation.backend = PresentationOptions::Backend::Null;
  presentation.width = options_.screenWidth;
  presentation.height = options_.screenHeight;
  InstallPresentation(*app_, presentation);
}

TestHost::~TestHost() {
  // The app goes first, so its teardown still runs with this host's data path and audio in place.
  app_.reset();
  // The shape a game kept its area in does not outlive its host.
  Screen::SetAspect(0, 0);
  audio::AudioManager::Reset();
  AppData::Reset();
  if (!options_.keepDataFolder) {
    std::error_code ignored;
    // The error_code form reports a failed removal instead of throwing, which would end the
    // program from inside a destructor.
    std::filesystem::remove_all(dataPath_, ignored);
  }
}

void TestHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    app_->Frame(options_.step);
    // Checked after each frame, so a run stops at the frame that failed and the remaining frames
    // are not run.
    if (std::exception_ptr error = app_->TakeFirstError()) std::rethrow_exception(error);
  }
}

void TestHost::Advance(double seconds) {
  // Also returns for NaN, which would otherwise reach the cast to int below.
  if (!(seconds > 0.0)) return;
  // A hair under a whole number of steps still counts as that number (2.0 s at 1/60 is 120 frames).
  const double frames = std::ceil(seconds / options_.step - 1e-6);
  // 0.06 s at 1/60 is 3.6 steps, so 4 frames run.
  Step(static_cast<int>(frames));
}

bool TestHost::StepUntil(const std::function<bool()>& done, double realSeconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  // `done` is tested before the deadline, so a condition that already holds runs no frame, and one
  // met by the last frame counts even if time has run out meanwhile.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    Step();
    if (net::PendingRequests() > 0) {
      net::WaitForActivity(2);
    } else {
      // Something else runs in real time (a server thread preparing its answer): give it a moment.
      std::this_thread::yield();
    }
  }
  return true;
}

Scene& TestHost::LoadScene(const std::string& name) {
  SceneManager::LoadScene(name);
  // Applies the switch just asked for, so that the active scene returned below is the new one. An
  // error raised on the way is thrown here.
  Flush();
  return app_->activeScene();
}

void TestHost::Flush() {
  app_->ApplyPending();
  if (std::exception_ptr error = app_->TakeFirstError()) std::rethrow_exception(error);
}

GameObject* TestHost::Find(std::string_view path) const {
  // The first match in the order of `loadedScenes` wins, so an object with the same path in a
  // later scene is not found.
  for (Scene* scene : app_->loadedScenes()) {
    if (GameObject* found = scene->Find(path)) return found;
  }
  return nullptr;
}

GameObject* TestHost::Get(std::string_view path) const {
  GameObject* found = Find(path);
  if (!found) throw std::runtime_error("no object at '" + std::string(path) + "'");
  return found;
}

}  // namespace engine

namespace engine {

bool TestHost::Click(std::string_view path) {
  GameObject* target = Get(path);
  if (!target->activeInHierarchy()) {
    throw std::runtime_error("TestHost::Click: \"" + std::string(path) + "\" is not active");
  }
  auto* rt = target->GetComponent<ui::RectTransform>();
  if (!rt || !rt->canvas()) {
    throw std::runtime_error("TestHost::Click: \"" + std::string(path) + "\" is not on a canvas");
  }
  // Brings the layout up to date first, so the rectangle reflects changes made since the last
  // frame.
  ui::Canvas::ForceUpdateCanvases();
  RectF r = rt->ScreenRect();
  if (r.w <= 0 || r.h <= 0) {
    throw std::runtime_error("TestHost::Click: \"" + std::string(path) + "\" has no area on screen");
  }
  float x = r.CenterX();
  float y = r.CenterY();
  GameObject* hit = ui::UISystem::Raycast({x, y});
  // Worked out before the frame runs, because the press may destroy the target or the object that
  // was hit.
  bool reached = hit && hit->transform()->IsChildOf(target->transform());
  // The UI lays out in the game's area; the press comes from the window, as a player's would.
  const Vector2 at = Screen::AreaToWindow({x, y});
  // The press is sent even when something else covers the target, so whatever is on top receives
  // it and the call returns false.
  Input::Queue(InputEvent::Down(at.x, at.y));
  Input::Queue(InputEvent::Up(at.x, at.y));
  Step();
  return reached;
}

void TestHost::PointerDown(float x, float y) { Input::Queue(InputEvent::Down(x, y)); }

void TestHost::PointerMove(float x, float y) { Input::Queue(InputEvent::Move(x, y)); }

void TestHost::PointerUp(float x, float y) { Input::Queue(InputEvent::Up(x, y)); }

void TestHost::TouchDown(long long id, float x, float y) { Input::Queue(InputEvent::FingerDown(id, x, y)); }

void TestHost::TouchMove(long long id, float x, float y) { Input::Queue(InputEvent::FingerMove(id, x, y)); }

void TestHost::TouchUp(long long id, float x, float y) { Input::Queue(InputEvent::FingerUp(id, x, y)); }

// Runs no frame, unlike `PressKey`; both events wait for the caller's next step.
void TestHost::PressBack() {
  Input::Queue(InputEvent::Key(KeyCode::Escape));
  Input::Queue(InputEvent::KeyRelease(KeyCode::Escape));
}

bool TestHost::Type(std::string_view path, std::string_view text) {
  if (!Click(path)) return false;
  // Looked up again because the click has run a frame, in which the object may have been replaced.
  // That frame is also what lets the field take the focus.
  auto* field = Get(path)->GetComponent<ui::InputField>();
  if (!field || !field->isFocused()) return false;
  // Text and Return go in separate frames, so the text is handled before Return ends the edit.
  // With the click, a successful call runs three frames.
  TypeText(text);
  PressKey(KeyCode::Return);
  return true;
}

void TestHost::TypeText(std::string_view text) {
  Input::Queue(InputEvent::TextInput(std::string(text)));
  Step();
}

void TestHost::PressKey(KeyCode key) {
  Input::Queue(InputEvent::Key(key));
  Input::Queue(InputEvent::KeyRelease(key));
  Step();
}

void TestHost::SetApplicationPaused(bool paused) { app_->onApplicationPause.Raise(paused); }

std::string TestHost::TextOf(std::string_view path) const {
  GameObject* object = Get(path);
  // The field comes first, so its own text is returned rather than that of a Text on or below the
  // same object.
  if (auto* field = object->GetComponent<ui::InputField>()) return field->text;
  ui::Text* text = object->GetComponent<ui::Text>();
  if (!text) text = object->GetComponentInChildren<ui::Text>(true);
  if (!text) throw std::runtime_error("TestHost::TextOf: \"" + std::string(path) + "\" has no text");
  return text->text;
}

bool TestHost::Screenshot(const std::string& file) {
  auto* render = app_->GetSystem<RenderSystem>();
  // Gives false when the app has no render system, as it does when the writing fails.
  return render && render->Screenshot(file);
}

std::vector<std::string> TestHost::ScreenshotPlaceholders() const {
  auto* render = app_->GetSystem<RenderSystem>();
  return render ? render->screenshotPlaceholders() : std::vector<std::string>{};
}

}  // namespace engine
