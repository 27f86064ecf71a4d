#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

SDL_Event AppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST(SdlInputTest, LeavingTheGameSavesAtOnceAndOtherEventsDoNot) {
  ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_EVENTS)) << SDL_GetError();
  struct Case {
    const char* name;
    SDL_Event event;
    int saves;
  };
  const std::vector<Case> cases{
      {"will enter the background", AppEvent(SDL_APP_WILLENTERBACKGROUND), 1},
      {"did enter the background", AppEvent(SDL_APP_DIDENTERBACKGROUND), 1},
      {"terminating", AppEvent(SDL_APP_TERMINATING), 1},
      {"quit", AppEvent(SDL_QUIT), 1},
      {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), 1},
      {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), 1},
      {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), 0},
      {"back in the foreground", AppEvent(SDL_APP_DIDENTERFOREGROUND), 0},
  };
  TestHost host;
  int saves = 0;
  host.app().onSave += [&] { ++saves; };
  SdlInput input(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    saves = 0;
    SDL_Event event = c.event;
    ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
    input.Poll();
    EXPECT_EQ(c.saves, saves);
  }
  Input::Reset();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(SdlInputTest, TheLowMemoryWarningReachesTheApp) {
  ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_EVENTS)) << SDL_GetError();
  TestHost host;
  int warnings = 0;
  host.app().onLowMemory += [&] { ++warnings; };
  SdlInput input(nullptr);
  for (Uint32 other : {Uint32{SDL_APP_WILLENTERBACKGROUND}, Uint32{SDL_APP_DIDENTERFOREGROUND}}) {
    SDL_Event event = AppEvent(other);
    ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
  }
  input.Poll();
  EXPECT_EQ(0, warnings);
  SDL_Event low = AppEvent(SDL_APP_LOWMEMORY);
  ASSERT_EQ(1, SDL_PushEvent(&low)) << SDL_GetError();
  input.Poll();
  EXPECT_EQ(1, warnings);
  Input::Reset();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace engine
