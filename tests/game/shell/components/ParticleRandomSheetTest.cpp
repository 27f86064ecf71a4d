/*
 * Checks that a frame id is stored as a fraction of a 64-frame sheet and that the particle system
 * turns the fraction back into the same frame. Without a particle system, setting an id must throw
 * an error that names the object.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/shell/components/ParticleRandomSheet.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

class ParticleRandomSheetTest : public stonewatch::test::GameTest {
 protected:
  engine::TestHost host;
};

TEST_F(ParticleRandomSheetTest, AnIdPicksThatFrameOfA64FrameSheet) {
  engine::GameObject* object = engine::GameObject::Create("CoinFX");
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  particles->textureSheetAnimation.numTilesX = 8;
  particles->textureSheetAnimation.numTilesY = 8;
  auto* sheet = object->AddComponent<ParticleRandomSheet>();
  EXPECT_EQ(particles, sheet->_textureSheetAnimation.Get());
  // 0 and 63 are the two ends of the sheet. Id 37 is stored as 37 / 64 = 0.578125 and must come
  // back as 37; a fraction slightly too small would pick frame 36.
  for (int id : {0, 1, 10, 37, 63}) {
    SCOPED_TRACE(id);
    sheet->SetTexturebyId(id);
    EXPECT_FLOAT_EQ(static_cast<float>(id) / 64.0f, particles->textureSheetAnimation.startFrame);
    EXPECT_EQ(id, particles->textureSheetAnimation.StartFrameIndex());
  }
}

TEST_F(ParticleRandomSheetTest, WithoutAParticleSystemTheObjectIsNamed) {
  auto* sheet = engine::GameObject::Create("BareFX")->AddComponent<ParticleRandomSheet>();
  try {
    sheet->SetTexturebyId(3);
    FAIL() << "no error without a particle system";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("BareFX"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace game::shell
