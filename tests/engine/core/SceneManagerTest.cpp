/*
 * Drives scene registration, switching, asynchronous loading and unloading through a test host,
 * and checks which effects show after which frame. Builders registered under a name fill a scene
 * with marker objects, whose Awake and OnDestroy append to one shared log, so a test can compare
 * the exact order of building and teardown. A switch asked of SceneManager waits for the end of a
 * host frame, whereas the host's own load call has finished by the time it returns. The log is
 * emptied before each test, and a test that cares about later entries alone clears it again after
 * its first load.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

std::vector<std::string> gLog;

class Marker : public ComponentOf<Marker> {
 public:
  explicit Marker(std::string t = "") : tag(std::move(t)) {}
  std::string tag;
  void Awake() override {
    // The count taken inside Awake shows how many markers exist at that moment. Were objects woken
    // while the builder is still running, "menu" would see 1 instead of 2.
    gLog.push_back(tag + ".Awake sees " + std::to_string(FindObjectsOfType<Marker>(true).size()));
  }
  void OnDestroy() override { gLog.push_back(tag + ".OnDestroy"); }
};

class CountingSystem : public System {
 public:
  explicit CountingSystem(Scene& s) : scene(&s) {}
  // Reads the scene's name during destruction, so a scene has to outlive its systems.
  ~CountingSystem() override { gLog.push_back("system of " + scene->name() + " gone"); }
  void OnPhysicsStep() override { ++steps; }
  Scene* scene;
  int steps = 0;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Runs once, before the first test's host exists, so the tests rely on registered builders
    // staying known from one host to the next.
    SceneManager::RegisterScene("TestHome", [](Scene& scene) {
      scene.GetOrAddSystem<CountingSystem>();
      // Canvas carries no Marker, so it neither logs nor counts: the scene has three objects but
      // two markers.
      GameObject* canvas = GameObject::Create("Canvas");
      GameObject::Create("Menu", canvas->transform())->AddComponent<Marker>("menu");
      GameObject::Create("Music")->AddComponent<Marker>("music");
    });
    SceneManager::RegisterScene("TestBattle",
                                [](Scene&) { GameObject::Create("Castle")->AddComponent<Marker>("castle"); });
  }
  void SetUp() override { gLog.clear(); }
  TestHost host;
};

TEST_F(SceneManagerTest, BuilderSetUpComesBeforeAnyAwakeAndSceneLoadedFollows) {
  std::string loaded;
  SceneManager::sceneLoaded() += [&](Scene& s) { loaded = s.name(); };
  Scene& scene = host.LoadScene("TestHome");
  EXPECT_EQ("TestHome", scene.name());
  EXPECT_EQ("TestHome", loaded);
  EXPECT_EQ(&scene, &SceneManager::GetActiveScene());
  // Both objects exist before the first Awake runs.
  EXPECT_EQ((std::vector<std::string>{"menu.Awake sees 2", "music.Awake sees 2"}), gLog);
  EXPECT_NE(nullptr, host.Find("Canvas/Menu"));
  host.Step(2);
  // Each host frame runs one physics step here and the load adds none, so two frames give exactly
  // 2.
  EXPECT_EQ(2, scene.GetSystem<CountingSystem>()->steps);
}

TEST_F(SceneManagerTest, KeptObjectSurvivesASwitchAndAPlainOneDoesNot) {
  host.LoadScene("TestHome");
  // An ObjectRef turns false once its object is destroyed, which a raw pointer could not show
  // after the switch.
  ObjectRef<GameObject> music = host.Find("Music");
  ObjectRef<GameObject> canvas = host.Find("Canvas");
  DontDestroyOnLoad(music.Get());
  // Drops the Awake entries of the first load, so the comparison at the end covers the switch
  // alone.
  gLog.clear();
  SceneManager::LoadScene("TestBattle");
  EXPECT_TRUE(canvas);  // the switch waits for the end of the frame
  host.Step();
  EXPECT_FALSE(canvas);
  ASSERT_TRUE(music);
  // A kept object moves to a scene of its own that is never the active one in this test, yet a
  // search by name still finds it.
  EXPECT_EQ("DontDestroyOnLoad", music->scene()->name());
  EXPECT_EQ("TestBattle", SceneManager::GetActiveScene().name());
  EXPECT_EQ(music.Get(), GameObject::Find("Music"));
  // The old scene's objects go first, then its systems, and only then do the new objects wake.
  // Castle sees 2 markers, itself and the kept music, and there is no "music.OnDestroy".
  EXPECT_EQ((std::vector<std::string>{"menu.OnDestroy", "system of TestHome gone", "castle.Awake sees 2"}),
            gLog);
}

TEST_F(SceneManagerTest, HeldAsyncLoadStaysAtNinetyPercentUntilAllowed) {
  host.LoadScene("TestHome");
  SceneManager::SetAsyncLoadFrames(3);
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("TestBattle");
  // Has to be cleared before the load reaches its last frame, or the switch would go ahead.
  op->allowSceneActivation = false;
  int completions = 0;
  op->completed += [&](AsyncOperation&) { ++completions; };
  std::vector<float> progress;
  for (int i = 0; i < 3; ++i) {
    host.Step();
    progress.push_back(op->progress());
  }
  // Loading fills the range up to 0.9 in equal parts: with 3 frames each one adds 0.3. The rest up
  // to 1.0 belongs to the activation.
  EXPECT_FLOAT_EQ(0.3f, progress[0]);
  EXPECT_FLOAT_EQ(0.6f, progress[1]);
  EXPECT_FLOAT_EQ(0.9f, progress[2]);
  // The hold has no time limit: five more seconds of frames change neither the progress nor the
  // active scene.
  host.Advance(5.0);
  EXPECT_FLOAT_EQ(0.9f, op->progress());
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ("TestHome", SceneManager::GetActiveScene().name());
  op->allowSceneActivation = true;
  // One frame after permission is given brings the activation, the jump from 0.9 to 1.0 and a
  // single completion call.
  host.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(1.0f, op->progress());
  EXPECT_EQ(1, completions);
  EXPECT_EQ("TestBattle", SceneManager::GetActiveScene().name());
}

TEST_F(SceneManagerTest, AHeldLoadReadsAsReadyToTheUsualCheck) {
  host.LoadScene("TestHome");
  for (int frames : {1, 3, 7, 10}) {
    SCOPED_TRACE(frames);
    SceneManager::SetAsyncLoadFrames(frames);
    // From the second round on TestBattle is already active, so this also covers loading a scene
    // over itself.
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("TestBattle");
    op->allowSceneActivation = false;
    // With 1 frame this steps zero times and checks the untouched operation; with 7 it stops after
    // six frames, at about 0.77.
    host.Step(frames - 1);
    EXPECT_LT(op->progress(), 0.9f);
    host.Step();
    // Plain >= is stricter than a near-equality: a value rounded to just below 0.9f would keep a
    // loop that waits for 0.9 waiting for good.
    EXPECT_GE(op->progress(), 0.9f) << "a load held before activation is ready at 0.9";
    op->allowSceneActivation = true;
    host.Step();
    EXPECT_TRUE(op->isDone());
  }
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneDestroysItsObjectsButKeepsKeptOnes) {
  host.LoadScene("TestHome");
  GameObject* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  std::shared_ptr<AsyncOperation> op = SceneManager::UnloadActiveSceneAsync();
  host.Step();
  EXPECT_TRUE(op->isDone());
  // An active scene can still be asked for after the unload; it simply has no roots.
  EXPECT_EQ(0, SceneManager::GetActiveScene().rootCount());
  EXPECT_EQ(keeper, host.Find("Keeper"));
  // Canvas, Menu, Music and Keeper existed before; Keeper is the one left.
  EXPECT_EQ(1, host.app().objectCount());
}

TEST_F(SceneManagerTest, FailingBuilderIsReportedAndTheSceneStillBecomesActive) {
  SceneManager::RegisterScene("TestBroken", [](Scene&) {
    GameObject::Create("Half");
    throw std::runtime_error("missing content");
  });
  // The exception reaches the caller, but nothing is rolled back: the objects made before the
  // throw stay in the scene, and the app counts one error.
  EXPECT_THROW(host.LoadScene("TestBroken"), std::runtime_error);
  EXPECT_EQ("TestBroken", SceneManager::GetActiveScene().name());
  EXPECT_NE(nullptr, host.Find("Half"));
  EXPECT_EQ(1, host.app().errorCount());
}

TEST_F(SceneManagerTest, UnknownSceneIsAnErrorAtTheCall) {
  // The name is looked up during the call, so a wrong one fails there and not at the end of the
  // frame.
  EXPECT_THROW(SceneManager::LoadScene("NoSuchScene"), std::out_of_range);
  EXPECT_THROW(SceneManager::LoadSceneAsync("NoSuchScene"), std::out_of_range);
}

TEST_F(SceneManagerTest, SwitchAskedFromAComponentHappensAtTheEndOfItsFrame) {
  class Switcher : public ComponentOf<Switcher> {
   public:
    void Update() override {
      SceneManager::LoadScene("TestBattle");
      afterCall = true;  // this code goes on: the scene is not torn down under it
    }
    bool afterCall = false;
  };
  host.LoadScene("TestHome");
  // Created after the load, so it belongs to TestHome and goes with it when the frame ends.
  auto* s = GameObject::Create("Switcher")->AddComponent<Switcher>();
  ObjectRef<Switcher> ref = s;
  host.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ("TestBattle", SceneManager::GetActiveScene().name());
}

}  // namespace
}  // namespace engine
