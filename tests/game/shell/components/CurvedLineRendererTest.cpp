/*
 * Builds line objects with point children, calls UpdateLine directly and reads the drawn result
 * back from the engine's LineRenderer. The first refresh gathers the points and draws a smoothed
 * chain through them; later ones redraw only when a point has moved. The tests also cover the
 * normal and highlight looks and the errors for a missing renderer or a destroyed point.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/shell/components/CurvedLinePoint.h"
#include "game/shell/components/CurvedLineRenderer.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::GameObject;
using engine::Vector2;

class CurvedLineRendererTest : public stonewatch::test::GameTest {
 protected:
  // A line object with a point child at each of `at`.
  CurvedLineRenderer* MakeLine(const std::vector<Vector2>& at) {
    GameObject* object = GameObject::Create("MapLine");
    line = object->AddComponent<engine::LineRenderer>();
    auto* curved = object->AddComponent<CurvedLineRenderer>();
    curved->_normalTexture.color = engine::Color::Gray();
    curved->_highlightTexture.color = engine::Color::Yellow();
    // The normal look gets no texture scale here, so the (0, 1) that the highlight test expects
    // from it comes from the component, not from this setup.
    curved->_highlightTexture.textureScale = {4.0f, 1.0f};
    for (Vector2 p : at) AddPoint(object, p);
    return curved;
  }
  GameObject* AddPoint(GameObject* parent, Vector2 at) {
    GameObject* point = GameObject::Create("Point", parent->transform());
    point->transform()->SetPosition(at);
    point->AddComponent<CurvedLinePoint>();
    points.push_back(point);
    return point;
  }

  engine::TestHost host;
  engine::LineRenderer* line = nullptr;
  // Filled in creation order across MakeLine and AddPoint calls, so points[0] and points[1] are
  // the two ends of a two-point line.
  std::vector<GameObject*> points;
};

TEST_F(CurvedLineRendererTest, TheFirstRefreshDrawsTheSmoothedChainOfItsPoints) {
  CurvedLineRenderer* curved = MakeLine({{0.0f, 0.0f}, {1.0f, 0.0f}});
  curved->lineWidth = 0.3f;
  // A point below another child still counts, in hierarchy order; a child with no point does not.
  GameObject* holder = GameObject::Create("Holder", curved->transform());
  // Had the holder been taken into the chain, its (5, 5) would change both the number of positions
  // and where they lie.
  holder->transform()->SetPosition({5.0f, 5.0f});
  AddPoint(holder, {1.0f, 0.5f});
  curved->UpdateLine();

  ASSERT_EQ(3u, curved->linePoints.size());
  EXPECT_TRUE(curved->_isInited);
  // 0 -> 1 apart 1.0 (k = 6: five curve points), 1 -> (1, 0.5) apart 0.5 (k = 3: two).
  ASSERT_EQ(10, line->positionCount());
  // Three points plus 5 and 2 curve points make the 10 positions, so the second point lands at
  // index 6 and the third at index 9.
  EXPECT_EQ((Vector2{0.0f, 0.0f}), line->GetPosition(0));
  EXPECT_EQ((Vector2{1.0f, 0.0f}), line->GetPosition(6));
  EXPECT_EQ((Vector2{1.0f, 0.5f}), line->GetPosition(9));
  EXPECT_FLOAT_EQ(0.3f, line->startWidth);
  EXPECT_FLOAT_EQ(0.3f, line->endWidth);
  EXPECT_EQ(engine::Color::Gray(), line->startColor);
  EXPECT_EQ(engine::Color::Gray(), line->endColor);
}

TEST_F(CurvedLineRendererTest, ARefreshRedrawsOnlyWhenAPointMoved) {
  CurvedLineRenderer* curved = MakeLine({{0.0f, 0.0f}, {1.0f, 0.0f}});
  curved->UpdateLine();
  ASSERT_EQ(7, line->positionCount());
  // Marks on the drawn line show whether a refresh touched it.
  line->SetPositions({{9.0f, 9.0f}});
  // 0.7 differs from the 0.1 that a redraw writes back, and the single position from the seven it
  // would draw.
  line->startWidth = 0.7f;

  curved->UpdateLine();
  EXPECT_EQ(1, line->positionCount());
  EXPECT_FLOAT_EQ(0.7f, line->startWidth);
  // Closer than 1e-5 (squared 1e-10) is still the same place.
  points[1]->transform()->SetPosition({1.0f, 0.000005f});
  // The move of 5e-6 is 2.5e-11 when squared, below the 1e-10 limit, so the single marked position
  // must survive.
  curved->UpdateLine();
  EXPECT_EQ(1, line->positionCount());

  points[1]->transform()->SetPosition({1.0f, 0.5f});
  curved->UpdateLine();
  EXPECT_EQ(8, line->positionCount());  // now 1.118 apart: k = 7
  // Nothing in this test sets 0.1, so a redraw restores the component's own line width along with
  // the positions.
  EXPECT_FLOAT_EQ(0.1f, line->startWidth);
  EXPECT_EQ((Vector2{1.0f, 0.5f}), line->GetPosition(7));
}

TEST_F(CurvedLineRendererTest, AChainAtTheOriginIsNotDrawnUntilAPointMoves) {
  CurvedLineRenderer* curved = MakeLine({{0.0f, 0.0f}, {0.0f, 0.0f}});
  curved->UpdateLine();
  EXPECT_EQ(0, line->positionCount());
  EXPECT_FALSE(curved->_isInited);
  // The points are now 0.25 apart, too close for a curve point between them, so just the two ends
  // are drawn.
  points[0]->transform()->SetPosition({0.0f, 0.25f});
  curved->UpdateLine();
  EXPECT_EQ(2, line->positionCount());
  EXPECT_TRUE(curved->_isInited);
}

TEST_F(CurvedLineRendererTest, TheHighlightLookIsKeptFromBeforeTheFirstRefresh) {
  CurvedLineRenderer* curved = MakeLine({{0.0f, 0.0f}, {1.0f, 0.0f}});
  // No line has been drawn yet, so the chosen look has to be remembered and applied by the first
  // refresh.
  curved->SetLineState(true);
  curved->UpdateLine();
  EXPECT_EQ(engine::Color::Yellow(), line->startColor);
  EXPECT_EQ((Vector2{4.0f, 1.0f}), line->textureScale);
  // No refresh follows this call: the change back has to reach the drawn line at once.
  curved->SetLineState(false);
  EXPECT_EQ(engine::Color::Gray(), line->endColor);
  EXPECT_EQ((Vector2{0.0f, 1.0f}), line->textureScale);
}

TEST_F(CurvedLineRendererTest, AMissingLineRendererOrADestroyedPointIsReported) {
  GameObject* bare = GameObject::Create("BareLine");
  auto* alone = bare->AddComponent<CurvedLineRenderer>();
  EXPECT_THROW(alone->UpdateLine(), std::runtime_error);

  CurvedLineRenderer* curved = MakeLine({{0.0f, 0.0f}, {1.0f, 0.0f}});
  // This refresh gathers the points while both still exist, so the error must come from a later
  // refresh that meets a point it already holds.
  curved->UpdateLine();
  engine::Destroy(points[0]);
  host.Flush();
  try {
    curved->UpdateLine();
    FAIL() << "a destroyed point went unnoticed";
  } catch (const std::runtime_error& e) {
    // The message must name the line's object, so that the broken line can be found among others.
    EXPECT_NE(std::string(e.what()).find("MapLine"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace game::shell
