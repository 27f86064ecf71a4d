/*
 * Checks which clips and touch effects result from pressing buttons and switching toggles. Clip
 * names are read back from the null audio backend, while touch effects are collected through a
 * static hook that the fixture fills in. Each test adds its components first and steps the host
 * before any input.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/services/SoundManager.h"
#include "game/shell/components/ButtonSound.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::audio::AudioManager;

class ButtonSoundTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    // The hook is static but captures this fixture, so it is set again before each test. Only the
    // position is kept; the third argument is ignored.
    ButtonSound::showButtonFX = [this](float x, float y, float) { effects_.push_back({x, y}); };
  }
  std::vector<std::string> Played() const { return AudioManager::Null()->PlayedClips(); }
  engine::TestHost host_;
  std::vector<engine::Vector2> effects_;
};

TEST_F(ButtonSoundTest, ButtonClickPlaysItsSoundAndShowsTheTouchEffect) {
  engine::GameObject* object = engine::GameObject::Create("ButtonPlay");
  object->transform()->SetPosition({2.0f, 5.0f});
  auto* button = object->AddComponent<engine::ui::Button>();
  auto* sound = object->AddComponent<ButtonSound>();
  engine::GameObject* other = engine::GameObject::Create("ButtonBuy");
  auto* buy = other->AddComponent<engine::ui::Button>();
  // The first button keeps its default sound, which is expected to play button_click; this one
  // overrides it before the host steps.
  other->AddComponent<ButtonSound>()->_soundFx = services::SoundManager::Buy;
  host_.Step();
  EXPECT_EQ(button, sound->_button.Get());

  button->Press();
  buy->Press();
  EXPECT_EQ((std::vector<std::string>{"button_click", "buy"}), Played());
  EXPECT_FLOAT_EQ(1.0f, AudioManager::Null()->Sounds()[0].volume);
  ASSERT_EQ(2u, effects_.size());
  EXPECT_FLOAT_EQ(2.0f, effects_[0].x);
  EXPECT_FLOAT_EQ(5.0f, effects_[0].y);
}

TEST_F(ButtonSoundTest, SoundsOffKeepsTheTouchEffect) {
  auto* button = engine::GameObject::Create("ButtonPlay")->AddComponent<engine::ui::Button>();
  button->gameObject()->AddComponent<ButtonSound>();
  host_.Step();
  // Switched off after the step, so the setting has to be read at press time, not when the
  // component is set up.
  services::SoundManager::GetInstance()->isPlaySound = false;
  button->Press();
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(1u, effects_.size());

  // No touch-effect layer: the click still sounds.
  ButtonSound::showButtonFX = nullptr;
  services::SoundManager::GetInstance()->isPlaySound = true;
  button->Press();
  // A single entry also shows that the muted press was dropped, not held back until sound came on.
  EXPECT_EQ((std::vector<std::string>{"button_click"}), Played());
}

TEST_F(ButtonSoundTest, ToggleSoundsOnEveryChangeWithoutTouchEffect) {
  auto* toggle = engine::GameObject::Create("ToggleMusic")->AddComponent<engine::ui::Toggle>();
  toggle->gameObject()->AddComponent<ButtonSound>()->_soundFx = services::SoundManager::Change_tab;
  // An object with neither a button nor a toggle must get through the step without trouble.
  engine::GameObject::Create("Plain")->AddComponent<ButtonSound>();
  host_.Step();
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  // Repeating the current value is no change: true, false, false gives two clips, not three.
  toggle->SetIsOn(false);
  EXPECT_EQ((std::vector<std::string>{"Change_tab", "Change_tab"}), Played());
  EXPECT_TRUE(effects_.empty());
}

}  // namespace
}  // namespace game::shell
