#include <gtest/gtest.h>

#include "UiHarness.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"

namespace engine::ui {
namespace {

using testing::UiHarness;

// Opens every registered popup headless at three phone resolutions and checks it is on screen. A
// popup that is registered but never opened here fails the test, so every new popup is exercised.
TEST(PopupRegistryTest, EveryRegisteredPopupOpensAtEveryResolution) {
  const std::pair<int, int> resolutions[] = {{720, 1280}, {1080, 1920}, {1080, 2400}};
  // One popup of the engine's own, so the loop runs even before the game registers any.
  PopupRegistry::Register("EngineTestPopup", [](Transform* parent) {
    Image* bg = UIFactory::CreatePanel("EngineTestPopup", parent, Color{0, 0, 0, 0.6f});
    UIFactory::CreateButton("ButtonClose", bg->transform(), "Close", {0, -300}, {300, 120});
    return bg->gameObject();
  });
  PopupRegistry::ResetCounts();
  for (auto [w, hgt] : resolutions) {
    for (const std::string& name : PopupRegistry::Names()) {
      SCOPED_TRACE(name + " at " + std::to_string(w) + "x" + std::to_string(hgt));
      TestHost host({.screenWidth = w, .screenHeight = hgt});
      GameObject* canvas = UIFactory::CreateCanvas();
      host.Flush();
      GameObject* popup = PopupRegistry::Open(name, canvas->transform());
      ASSERT_NE(popup, nullptr);
      host.Step(2);
      EXPECT_TRUE(popup->activeInHierarchy());
      auto* rt = popup->GetComponent<RectTransform>();
      ASSERT_NE(rt, nullptr);
      RectF r = rt->ScreenRect();
      EXPECT_GT(r.w, 0);
      EXPECT_GT(r.h, 0);
    }
  }
  for (const std::string& name : PopupRegistry::Names()) {
    EXPECT_EQ(PopupRegistry::OpenCount(name), 3) << name << " was not opened at every resolution";
  }
  PopupRegistry::Unregister("EngineTestPopup");
}

TEST(PopupRegistryTest, OpensByNameAndRejectsUnknownNames) {
  UiHarness h;
  GameObject* canvas = UIFactory::CreateCanvas();
  PopupRegistry::Register("TestPopupScratch", [](Transform* parent) {
    return UIFactory::CreatePanel("TestPopupScratch", parent, Color{0, 0, 0, 0.6f})->gameObject();
  });
  int before = PopupRegistry::OpenCount("TestPopupScratch");
  GameObject* p = PopupRegistry::Open("TestPopupScratch", canvas->transform());
  EXPECT_EQ(p->name, "TestPopupScratch");
  EXPECT_EQ(p->transform()->parent(), canvas->transform());
  EXPECT_EQ(PopupRegistry::OpenCount("TestPopupScratch"), before + 1);
  EXPECT_THROW(PopupRegistry::Open("NoSuchPopup", canvas->transform()), std::out_of_range);
  PopupRegistry::Register("TestPopupEmpty", [](Transform*) { return nullptr; });
  EXPECT_THROW(PopupRegistry::Open("TestPopupEmpty", canvas->transform()), std::runtime_error);
  PopupRegistry::Unregister("TestPopupScratch");
  PopupRegistry::Unregister("TestPopupEmpty");
  EXPECT_FALSE(PopupRegistry::Has("TestPopupScratch"));
}

}  // namespace
}  // namespace engine::ui
