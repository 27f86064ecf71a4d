#pragma once

namespace engine::ui {

/// Registers "EngineDemo", the small scene the executable runs until the game registers its own:
/// a camera over a field with a castle and a few walking figures, and a canvas with a top bar,
/// rich text, a fill bar and a button "Canvas/ButtonTap" that counts its clicks in
/// "Canvas/TextTaps" ("Taps: N"). The engine's own tests use it.
void RegisterEngineDemoScene();

/// The name it is registered under.
inline constexpr const char* kEngineDemoScene = "EngineDemo";

}  // namespace engine::ui
