/*
 * Follows a damage number from its spawn out of a pool, through growing, rising and fading, to its
 * return to the pool. The fixture registers a template and spawns from it; Show sets the label and
 * colour and starts the animation, and the host's frames drive it. One test records a sample per
 * frame and finds where the phases end, while another replays the animation on a reused object.
 * The rest cover which renderer receives the text and what happens when there is none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "game/battle/TextDamage.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using engine::GameObject;

constexpr const char* kTemplate = "TestTextDamage";

/// One frame of the animation as the player sees it.
struct Sample {
  float scale;
  float y;
  float alpha;
  bool active;
};

class TextDamageTest : public stonewatch::test::GameTest {
 protected:
  TextDamageTest() : pool_(engine::PoolManager::Create("IngameItems")) {
    engine::Templates::Register(kTemplate, [](GameObject& root) {
      // The renderer is added first, so it is already on the object when TextDamage arrives.
      root.AddComponent<engine::SpriteRenderer>()->sprite =
          engine::Sprite::Make(engine::SpriteShape::Rect, engine::Color::FromBytes(0, 0, 255));
      root.AddComponent<TextDamage>();
    });
  }
  ~TextDamageTest() override { engine::Templates::Unregister(kTemplate); }

  TextDamage* Spawn(engine::Vector2 at) { return pool_.Spawn(kTemplate, at)->GetComponent<TextDamage>(); }

  /// Steps `frames` frames, noting each.
  std::vector<Sample> Record(const TextDamage& text, int frames) {
    std::vector<Sample> samples;
    for (int i = 0; i < frames; ++i) {
      // The frame runs before the sample is taken, so samples[0] is the state after one frame and
      // frame n is at index n - 1.
      host_.Step();
      samples.push_back({text.transform()->localScale().x, text.transform()->position().y,
                         text._txtNumber->color.a, text.gameObject()->activeSelf()});
    }
    return samples;
  }

  // Returns a frame number counted from 1, not an index: a first match at samples[11] gives 12.
  // Without a match it returns -1, which the lower-bound asserts reject before it can serve as an
  // index.
  static int FirstWhere(const std::vector<Sample>& samples, auto condition) {
    for (size_t i = 0; i < samples.size(); ++i) {
      if (condition(samples[i])) return static_cast<int>(i) + 1;  // frames since the show
    }
    return -1;
  }

  engine::TestHost host_;
  engine::SpawnPool& pool_;
};

TEST_F(TextDamageTest, TheNumberIsTheLabelOfABareSpriteInTheStyleOfTheHit) {
  TextDamage* text = Spawn({0.0f, 0.0f});
  ASSERT_TRUE(text->_txtNumber);
  EXPECT_EQ(text->GetComponent<engine::SpriteRenderer>(), text->_txtNumber.Get());
  // Being a reference, this shows the changes of both later Show calls without being fetched
  // again.
  const engine::Sprite& look = text->_txtNumber->sprite;
  EXPECT_EQ(0.0f, look.color.a);
  EXPECT_EQ(0.0f, look.outline);

  text->Show(4321, false);
  EXPECT_EQ("4321", look.label);
  EXPECT_EQ(text->_colorNormal, text->_txtNumber->color);
  text->Show(std::string("Undying Rage!"), true);
  EXPECT_EQ("Undying Rage!", look.label);
  EXPECT_EQ(text->_colorCrit, text->_txtNumber->color);
}

TEST_F(TextDamageTest, ATextSetOnTheTemplateIsKept) {
  GameObject* holder = GameObject::Create("Holder");
  auto* label = GameObject::Create("Label", holder->transform())->AddComponent<engine::SpriteRenderer>();
  auto* own = holder->AddComponent<engine::SpriteRenderer>();
  // The holder is inactive while TextDamage is added and its field set, so the label is already
  // assigned when the object becomes active. The holder's own renderer is there as the wrong
  // choice, and its label must stay empty.
  holder->SetActive(false);
  auto* text = holder->AddComponent<TextDamage>();
  text->_txtNumber = label;
  holder->SetActive(true);
  EXPECT_EQ(label, text->_txtNumber.Get());
  text->Show(9, false);
  EXPECT_EQ("9", label->sprite.label);
  EXPECT_EQ("", own->sprite.label);
}

TEST_F(TextDamageTest, ATextWithoutASpriteIsAFaultOfItsTemplate) {
  auto* text = GameObject::Create("Bare")->AddComponent<TextDamage>();
  EXPECT_THROW(text->Show(1, false), std::logic_error);
}

TEST_F(TextDamageTest, GrowsThenRisesWhileShrinkingThenFadesThenGoesBackToThePool) {
  TextDamage* text = Spawn({1.0f, 2.0f});
  text->Show(75, false);
  // The three phases take 0.2 + 0.3 + 0.3 = 0.8 s, or 48 frames. With one extra frame allowed for
  // each, the end comes by frame 51, so 60 samples cover it.
  const std::vector<Sample> samples = Record(*text, 60);

  // Grow: to 1.5 in 0.2 s (12 frames), quartic ease-out, nothing else moving. A step ends on its exact
  // end value.
  const int grown = FirstWhere(samples, [](const Sample& s) { return s.scale == 1.5f; });
  ASSERT_GE(grown, 12);
  ASSERT_LE(grown, 13);
  // Index 5 is frame 6, half of the growth: 1 + 0.5 * (1 - 0.0625) = 1.46875.
  EXPECT_NEAR(1.0f + 0.5f * (1.0f - std::pow(0.5f, 4.0f)), samples[5].scale, 0.02f);  // at 0.1 s
  for (int i = 0; i < grown; ++i) {
    EXPECT_EQ(2.0f, samples[i].y) << i;
    EXPECT_EQ(1.0f, samples[i].alpha) << i;
  }

  // Rise: one unit up with the default easing while shrinking to 0.7 with a cubic ease-in, in 0.3 s.
  const int risen = FirstWhere(samples, [](const Sample& s) { return s.y == 3.0f && s.scale == 0.7f; });
  ASSERT_GE(risen - grown, 18);
  ASSERT_LE(risen - grown, 19);
  // Nine of the 18 rising frames have passed here; if grown is 12, this is index 20, frame 21.
  const Sample& halfway = samples[grown + 9 - 1];
  const float riseDone = (halfway.y - 2.0f) / 1.0f;
  // The scale falls by 0.8, from 1.5 to 0.7. At half time the cubic gives 0.5^3 = 0.125, so the
  // scale is near 1.4 while y is already near 2.75.
  const float shrinkDone = (1.5f - halfway.scale) / 0.8f;
  EXPECT_NEAR(0.75f, riseDone, 0.07f);     // quadratic ease-out, the default, at half time
  EXPECT_NEAR(0.125f, shrinkDone, 0.05f);  // cubic ease-in at half time
  for (int i = grown; i < risen; ++i) EXPECT_EQ(1.0f, samples[i].alpha) << i;

  // Fade: to transparent in 0.3 s, then back into the pool.
  const int gone = FirstWhere(samples, [](const Sample& s) { return !s.active; });
  ASSERT_GE(gone - risen, 18);
  ASSERT_LE(gone - risen, 19);
  EXPECT_LT(samples[risen + 9 - 1].alpha, 1.0f);
  EXPECT_GT(samples[risen + 9 - 1].alpha, 0.0f);
  // The first inactive sample still shows the final alpha and height, so going back to the pool
  // does not reset them.
  EXPECT_EQ(0.0f, samples[gone - 1].alpha);
  EXPECT_EQ(3.0f, samples[gone - 1].y);
  EXPECT_FALSE(pool_.IsSpawned(text->gameObject()));
  EXPECT_EQ(1, pool_.DespawnedCount());
}

TEST_F(TextDamageTest, AReusedTextStartsWholeAgain) {
  TextDamage* first = Spawn({0.0f, 0.0f});
  first->Show(10, true);
  // Longer than the 0.8 s animation, so the text is back in the pool before the next spawn.
  host_.Advance(1.5);
  ASSERT_FALSE(first->gameObject()->activeSelf());

  TextDamage* again = Spawn({5.0f, 5.0f});
  // The same instance must come back; otherwise the checks below would not test whether Show
  // clears the old scale, alpha and critical colour.
  ASSERT_EQ(first, again);
  again->Show(20, false);
  EXPECT_EQ(1.0f, again->transform()->localScale().x);
  EXPECT_EQ(1.0f, again->transform()->localScale().y);
  EXPECT_EQ(1.0f, again->_txtNumber->color.a);
  EXPECT_EQ(again->_colorNormal, again->_txtNumber->color);
  EXPECT_EQ("20", again->_txtNumber->sprite.label);

  // The whole animation plays again from the new place.
  host_.Advance(0.7);
  EXPECT_TRUE(again->gameObject()->activeSelf());
  EXPECT_NEAR(6.0f, again->transform()->position().y, 1e-4f);
  host_.Advance(0.5);
  EXPECT_FALSE(again->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::battle
