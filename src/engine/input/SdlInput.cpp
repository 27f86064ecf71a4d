#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/core/App.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// The player may leave now and the system may end the app without another frame: what waits for the
// end of the frame is written at once.
void SaveNow() {
  if (App* app = App::TryCurrent()) app->SaveNow();
}

KeyCode MapKey(const SDL_Keysym& k) {
  if (k.scancode == SDL_SCANCODE_AC_BACK) return KeyCode::Escape;
  // Letters and digits by their place on the keyboard, so a shortcut sits under the same finger on
  // every layout.
  if (k.scancode >= SDL_SCANCODE_A && k.scancode <= SDL_SCANCODE_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k.scancode - SDL_SCANCODE_A));
  if (k.scancode >= SDL_SCANCODE_1 && k.scancode <= SDL_SCANCODE_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (k.scancode - SDL_SCANCODE_1));
  if (k.scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
  switch (k.sym) {
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_F1:
      return KeyCode::F1;
    case SDLK_F2:
      return KeyCode::F2;
    case SDLK_F3:
      return KeyCode::F3;
    default:
      return KeyCode::None;
  }
}

}  // namespace

SdlInput::SdlInput(SDL_Window* window) : window_(window) {
  // A desktop SDL starts with text input on; the first poll stops it unless a field has focus.
  textActive_ = window_ && SDL_IsTextInputActive() == SDL_TRUE;
}

void SdlInput::Poll() {
  if (const bool wanted = Input::textInputWanted(); wanted != textActive_) {
    if (wanted)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
    textActive_ = wanted;
  }
  // Window points to renderer pixels (they differ on high-density screens).
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (SDL_Renderer* r = SDL_GetRenderer(window_))
    SDL_GetRendererOutputSize(r, &pw, &ph);
  else
    SDL_GetWindowSize(window_, &pw, &ph);
  float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
  float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Input::Queue({InputEvent::Type::Quit, 0, 0, KeyCode::None});
        SaveNow();
        break;
      // Handled as they are read: on Android the next poll may not return until the app is back.
      case SDL_APP_WILLENTERBACKGROUND:
        if (App* app = App::TryCurrent()) app->onApplicationPause.Raise(true);
        SaveNow();
        break;
      case SDL_APP_DIDENTERBACKGROUND:
      case SDL_APP_TERMINATING:
        SaveNow();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (App* app = App::TryCurrent()) app->onApplicationPause.Raise(false);
        break;
      case SDL_APP_LOWMEMORY:
        if (App* app = App::TryCurrent()) app->onLowMemory.Raise();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          if (App* app = App::TryCurrent()) app->onApplicationPause.Raise(true);
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
          if (App* app = App::TryCurrent()) app->onApplicationPause.Raise(false);
        }
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          SaveNow();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Input::Queue(InputEvent::Down(e.button.x * sx, e.button.y * sy));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Input::Queue(InputEvent::Up(e.button.x * sx, e.button.y * sy));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::Queue(InputEvent::Move(e.motion.x * sx, e.motion.y * sy));
        break;
      // Every finger is a touch of its own; `Input` makes the first one down the pointer as well.
      case SDL_FINGERDOWN:
        Input::Queue(InputEvent::FingerDown(static_cast<long long>(e.tfinger.fingerId),
                                            e.tfinger.x * static_cast<float>(pw),
                                            e.tfinger.y * static_cast<float>(ph)));
        break;
      case SDL_FINGERMOTION:
        Input::Queue(InputEvent::FingerMove(static_cast<long long>(e.tfinger.fingerId),
                                            e.tfinger.x * static_cast<float>(pw),
                                            e.tfinger.y * static_cast<float>(ph)));
        break;
      case SDL_FINGERUP:
        Input::Queue(InputEvent::FingerUp(static_cast<long long>(e.tfinger.fingerId),
                                          e.tfinger.x * static_cast<float>(pw),
                                          e.tfinger.y * static_cast<float>(ph)));
        break;
      case SDL_KEYDOWN: {
        // Only Backspace repeats while held, so a long press clears a text field.
        const KeyCode k = MapKey(e.key.keysym);
        if (k == KeyCode::None || (e.key.repeat && k != KeyCode::Backspace)) break;
        Input::Queue(InputEvent::Key(k));
        break;
      }
      case SDL_KEYUP:
        if (KeyCode k = MapKey(e.key.keysym); k != KeyCode::None) Input::Queue(InputEvent::KeyRelease(k));
        break;
      case SDL_TEXTINPUT:
        Input::Queue(InputEvent::TextInput(e.text.text));
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
