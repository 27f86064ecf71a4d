// The executable: the game in a portrait window, or headless on the virtual clock.
//
//   stonewatch [--headless] [--frames N] [--screenshot FILE] [--scene NAME] [--data-dir DIR] [--size WxH]
//
// It starts the game's launch scene "Splash"; with --scene, the scene NAME is opened once the start-up
// has loaded everything, in place of the start screen or the tutorial. --size opens the window (or
// draws the headless screenshot) at W x H pixels; the game keeps its portrait shape inside it.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/GameRegistration.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/io/AppData.h"
#include "engine/io/Resources.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "game/shell/app/SplashController.h"
#include "platform/Device.h"
#include "platform/PushService.h"

namespace {

struct Options {
  bool headless = false;
  std::optional<long> frames;
  std::string screenshot;
  std::optional<std::string> scene;
  std::string dataDir;
  int width = 540;
  int height = 960;
};

// "WxH" with two whole numbers of pixels from 1 to 16384.
bool ParseSize(const std::string& text, int* width, int* height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto whole = [](const char* first, const char* last, int* out) {
    auto [p, ec] = std::from_chars(first, last, *out);
    return ec == std::errc() && p == last && *out >= 1 && *out <= 16384;
  };
  const char* begin = text.data();
  return whole(begin, begin + x, width) && whole(begin + x + 1, begin + text.size(), height);
}

constexpr double kHeadlessStep = 1.0 / 60.0;

// Once a frame: moves playlists on to their next song, and ends the run when the game asks to quit.
class FrameServices : public engine::System {
 public:
  explicit FrameServices(engine::App& app) : app_(app) {}
  void OnRender() override {
    engine::audio::AudioManager::Update();
    platform::PushService::Get().Poll();
    if (platform::Device::Get().IsQuitRequested()) app_.Quit();
  }

 private:
  engine::App& app_;
};

void Usage() {
  engine::Log::Error(
      "usage: stonewatch [--headless] [--frames N] [--screenshot FILE] [--scene NAME] [--data-dir DIR] "
      "[--size WxH]");
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames" && i + 1 < argc) {
      const char* v = argv[++i];
      long n = 0;
      auto [p, ec] = std::from_chars(v, v + std::strlen(v), n);
      if (ec != std::errc() || *p != '\0' || n < 0) {
        engine::Log::Error(std::string("stonewatch: --frames needs a whole number of frames, not \"") + v +
                           "\"");
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--screenshot" && i + 1 < argc) {
      o.screenshot = argv[++i];
    } else if (a == "--scene" && i + 1 < argc) {
      o.scene = argv[++i];
    } else if (a == "--data-dir" && i + 1 < argc) {
      o.dataDir = argv[++i];
      if (o.dataDir.empty()) {
        engine::Log::Error("stonewatch: --data-dir needs a folder");
        return std::nullopt;
      }
    } else if (a == "--size" && i + 1 < argc) {
      const std::string v = argv[++i];
      if (!ParseSize(v, &o.width, &o.height)) {
        engine::Log::Error("stonewatch: --size needs WxH in whole pixels (for example 960x540), not \"" + v +
                           "\"");
        return std::nullopt;
      }
    } else if (a == "--help" || a == "-h") {
      Usage();
      std::exit(0);
    } else {
      engine::Log::Error("stonewatch: unknown argument \"" + a + "\"");
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    Usage();
    return 2;
  }
  try {
    engine::App app;
    engine::ArtLibrary::LoadFolder((engine::Resources::Root() / "art").string());
    app::GameRegistration::RegisterAll();
    if (options->scene) {
      if (!engine::SceneManager::HasScene(*options->scene)) {
        std::string names;
        for (const std::string& name : engine::SceneManager::SceneNames()) names += " " + name;
        engine::Log::Error("stonewatch: no scene is named \"" + *options->scene +
                           "\"; the scenes are:" + names);
        return 2;
      }
      game::shell::SplashController::sceneAfterLoading = options->scene;
    }
    const std::string first = game::shell::SplashController::kSceneName;

#if defined(__linux__) && !defined(__ANDROID__)
    // Checked before SDL starts, so probing for a display prints nothing of its own.
    if (!options->headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
      engine::Log::Error("Stonewatch: no display found; run with --headless to play without a window.");
      return 1;
    }
#endif
    // Without a data folder it can write the game can't keep a save: headless it stops at once, in a
    // window the launch screen shows why (the splash finds the same folder unusable) until it is closed.
    bool dataFolderUsable = true;
    try {
      if (!options->dataDir.empty()) {
        engine::AppData::SetPath(options->dataDir);
      } else {
        engine::AppData::Path();
      }
    } catch (const std::runtime_error& e) {
      dataFolderUsable = false;
      engine::Log::Error(std::string("Stonewatch: ") + e.what());
      if (options->headless) return 1;
    }
    engine::PresentationOptions present;
    present.width = options->width;
    present.height = options->height;
    if (options->headless) {
      // Headless draws nothing unless a screenshot is wanted, then with the software renderer.
      present.backend = options->screenshot.empty() ? engine::PresentationOptions::Backend::Null
                                                    : engine::PresentationOptions::Backend::Software;
    } else {
      present.backend = engine::PresentationOptions::Backend::Window;
    }
    try {
      engine::InstallPresentation(app, present);
    } catch (const std::runtime_error& e) {
      engine::Log::Error(std::string("Stonewatch: cannot open a window: ") + e.what() +
                         "; run with --headless to play without one.");
      return 1;
    }
    if (!options->headless) engine::audio::AudioManager::UseSdlBackend();
    app.GetOrAddSystem<FrameServices>();

    engine::SceneManager::LoadScene(first);
    app.ApplyPending();

    long frames = 0;
    if (options->headless) {
      while (!app.quitRequested() && (!options->frames || frames < *options->frames)) {
        app.Frame(kHeadlessStep);
        ++frames;
      }
    } else {
      app.RunRealtime([&] { return !options->frames || frames++ < *options->frames; });
    }

    int status = dataFolderUsable ? 0 : 1;
    if (!options->screenshot.empty()) {
      auto* render = app.GetSystem<engine::RenderSystem>();
      if (!render || !render->Screenshot(options->screenshot)) status = 1;
    }
    if (app.errorCount() > 0) {
      engine::Log::Error("Stonewatch: " + std::to_string(app.errorCount()) +
                         " error(s) were caught while running; see the messages above.");
    }
    // Sound stops before SDL does (the window and its video subsystem close with the app).
    engine::audio::AudioManager::Reset();
    return status;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Stonewatch: ") + e.what());
    return 1;
  }
}
