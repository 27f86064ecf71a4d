// A long seeded run of everything the game does to the engine at once: objects spawning and
// destroying each other from Update, trigger calls, event handlers, delayed calls and routines, clones
// of live objects, pools, tweens on dying targets and a scene switch with kept objects. Built with the
// sanitizers, it is the net for use-after-free, iterator invalidation and leaked coroutine frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

constexpr int kCap = 90;  // live actors at most, so the run stays busy but bounded

int gActors = 0;      // actors awake and not yet destroyed
int gProbes = 0;      // routine locals alive
int gViolations = 0;  // calls that reached a component after its OnDestroy
int gCalls = 0;       // trigger, event and routine steps seen, to show the run did something

// A routine local: its destructor must run whether the routine ends, is stopped or dies with its owner.
struct Probe {
  Probe() { ++gProbes; }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  ~Probe() { --gProbes; }
};

bool Chance(float p) { return Random::value() < p; }

Vector2 Somewhere() { return {Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f)}; }

class Director;
ObjectRef<Director> gDirector;

class Actor : public ComponentOf<Actor> {
 public:
  ObjectRef<GameObject> buddy;

  void Awake() override { ++gActors; }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override {
    Check();
    StartRoutine("life", Life());
    Invoke("blink", Random::Range(0.0f, 0.5f), [this] {
      Check();
      if (GameObject* b = buddy.Get(); b && Chance(0.5f)) b->SetActive(!b->activeSelf());
    });
  }
  void Update() override {
    Check();
    transform()->Translate({Random::Range(-0.2f, 0.2f), Random::Range(-0.2f, 0.2f)});
    if (Chance(0.01f)) Destroy(gameObject(), Chance(0.5f) ? 0.0f : Random::Range(0.0f, 0.3f));
    if (Chance(0.01f) && gActors < kCap) Instantiate("StressActor", transform(), Somewhere());
    if (Chance(0.01f)) {
      if (auto* c = GetComponent<Collider2D>()) c->enabled = !c->enabled;
    }
    if (Chance(0.01f)) Tween::DOMove(transform(), Somewhere(), Random::Range(0.0f, 0.5f));
    if (GameObject* b = buddy.Get(); b && Chance(0.01f) && !b->transform()->IsChildOf(transform())) {
      transform()->SetParent(b->transform());  // also under a dying or inactive buddy
    }
    if (Chance(0.01f)) transform()->SetParent(nullptr);
    if (GameObject* b = buddy.Get(); b && Chance(0.01f)) {
      Tween::DOScale(b->transform(), Random::Range(0.5f, 1.5f), 0.3f).SetLoops(2, LoopType::Yoyo);
    }
  }
  void LateUpdate() override {
    Check();
    if (Chance(0.005f)) Destroy(this);  // the object lives on without its actor
  }
  void OnTriggerEnter2D(Collider2D* other) override {
    Check();
    ++gCalls;
    GameObject* o = other->gameObject();
    ASSERT_NE(nullptr, o);
    buddy = o;
    if (Chance(0.05f)) Destroy(o);
    if (Chance(0.03f)) o->SetActive(false);
    if (Chance(0.03f)) other->enabled = false;
    if (Chance(0.02f) && gActors < kCap) Instantiate(o, nullptr, Somewhere());
    if (Chance(0.02f)) Physics2D::OverlapCircleAll(transform()->position(), 1.0f);
  }
  void OnTriggerStay2D(Collider2D* other) override {
    Check();
    ++gCalls;
    if (other->gameObject()->name.empty()) ++gViolations;
    if (Chance(0.005f)) Destroy(other->gameObject());
  }
  void OnTriggerExit2D(Collider2D* other) override {
    Check();
    ++gCalls;
    (void)other->gameObject()->transform()->position();
    if (Chance(0.02f) && gActors < kCap) Instantiate("StressActor", nullptr, Somewhere());
  }
  void OnPulse(int strength);
  void OnDestroy() override {
    Check();
    dead_ = true;
    --gActors;
    // Destruction and creation from inside the destruction phase.
    if (GameObject* b = buddy.Get(); b && Chance(0.1f)) Destroy(b);
    if (Chance(0.05f) && gActors < kCap) Instantiate("StressActor", nullptr, Somewhere());
  }

 private:
  void Check() const {
    if (dead_) ++gViolations;
  }

  Routine Step(int depth) {
    Probe probe;
    co_await Wait(Random::Range(0.0f, 0.1f));
    Check();
    if (depth > 0 && Chance(0.5f)) co_await Step(depth - 1);
  }

  // Runs on whichever actor started it; touches its subject only through a checked handle.
  static Routine Haunt(ObjectRef<GameObject> subject) {
    Probe probe;
    for (int i = 0; i < 5; ++i) {
      co_await NextFrame();
      if (GameObject* s = subject.Get(); s && Chance(0.2f)) Destroy(s);
    }
  }

  Routine Life() {
    Probe probe;
    for (;;) {
      Check();
      ++gCalls;
      switch (Random::Range(0, 8)) {
        case 0:
          co_await Wait(Random::Range(0.0f, 0.2f));
          break;
        case 1:
          co_await WaitRealtime(Random::Range(0.0f, 0.2f));
          break;
        case 2:
          co_await NextFrame();
          break;
        case 3:
          co_await EndOfFrame();
          break;
        case 4: {
          auto buddyGoneOrLucky = [b = buddy] { return !b || Chance(0.3f); };
          co_await WaitUntil(buddyGoneOrLucky);
          break;
        }
        case 5:
          co_await Step(3);
          break;
        case 6:
          if (GameObject* b = buddy.Get()) {
            if (auto* a = b->GetComponent<Actor>(); a && a->isActiveAndEnabled()) {
              if (Chance(0.3f)) {
                a->StopAllRoutines();
              } else {
                a->StartRoutine(Haunt(gameObject()));
              }
            }
          }
          co_await NextFrame();
          break;
        default: {
          RoutineHandle h = StartRoutine(Step(2));
          co_await h;
          if (Chance(0.05f)) Destroy(gameObject());
          break;
        }
      }
    }
  }

  bool dead_ = false;
};

class Director : public ComponentOf<Director> {
 public:
  Event<int> pulse;
  std::vector<ObjectRef<GameObject>> spawned;

  void Awake() override { gDirector = this; }
  void Update() override {
    if (gActors < kCap && Chance(0.5f)) {
      GameObject* made = Instantiate("StressActor", nullptr, Somewhere());
      spawned.push_back(made);
      if (Chance(0.05f)) DontDestroyOnLoad(made);
    }
    if (Chance(0.2f) && gActors < kCap) {
      if (GameObject* out = PoolManager::Create("StressPool").Spawn("StressActor", Somewhere())) {
        PoolManager::Get("StressPool")->Despawn(out, Random::Range(0.0f, 0.5f));
      }
    }
    // Wake some of the objects that were switched off.
    for (ObjectRef<GameObject>& ref : spawned) {
      if (GameObject* o = ref.Get(); o && !o->activeSelf() && Chance(0.1f)) o->SetActive(true);
    }
    std::erase_if(spawned, [](const ObjectRef<GameObject>& ref) { return !ref; });
    if (Chance(0.3f)) pulse.Raise(Random::Range(0, 10));
  }
};

void Actor::OnEnable() {
  Check();
  if (Director* d = gDirector.Get()) {
    d->pulse += Bind(this, &Actor::OnPulse);
    if (Chance(0.1f)) d->pulse += Bind(this, &Actor::OnPulse);  // the same handler twice
  }
}

void Actor::OnDisable() {
  Check();
  if (Director* d = gDirector.Get()) d->pulse -= Bind(this, &Actor::OnPulse);
}

void Actor::OnPulse(int strength) {
  Check();
  ++gCalls;
  Director* d = gDirector.Get();
  if (!d) return;
  // Unsubscribe someone else, or ourselves, in the middle of the raise.
  if (GameObject* b = buddy.Get()) {
    if (auto* a = b->GetComponent<Actor>(); a && Chance(0.3f)) d->pulse -= Bind(a, &Actor::OnPulse);
  }
  if (Chance(0.05f)) d->pulse -= Bind(this, &Actor::OnPulse);
  if (strength > 8 && Chance(0.1f)) Destroy(gameObject());
}

void BuildActor(GameObject& root) {
  root.AddComponent<CircleCollider2D>()->radius = Random::Range(0.2f, 0.6f);
  root.AddComponent<Actor>();
  if (Chance(0.3f)) {
    // A body with a child collider: the child's contacts reach the root's actor.
    root.AddComponent<Rigidbody2D>();
    GameObject* arm = GameObject::Create("Arm", root.transform());
    arm->transform()->SetLocalPosition({0.5f, 0.0f});
    arm->AddComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
  }
}

void BuildArena(Scene&) { GameObject::Create("Director")->AddComponent<Director>(); }

TEST(AppStressTest, LongSeededPlayOfSpawnsDestroysTriggersAndRoutinesStaysSound) {
  gActors = gProbes = gViolations = gCalls = 0;
  {
    TestHost::Options options;
    options.seed = 20261227;
    TestHost host(options);
    Templates::Register("StressActor", BuildActor);
    SceneManager::RegisterScene("StressArena", BuildArena);
    host.LoadScene("StressArena");
    for (int frame = 0; frame < 500; ++frame) {
      if (frame == 250) SceneManager::LoadScene("StressArena");  // kept actors carry on in the new one
      if (frame % 97 == 0) Time::SetTimeScale(frame % 2 == 0 ? 1.0f : 0.5f);
      host.Step();
      ASSERT_EQ(0, gViolations) << "frame " << frame;
      // Between frames every destruction asked for is done: nothing is left half-destroyed.
      for (Actor* actor : FindObjectsOfType<Actor>(true)) {
        ASSERT_FALSE(actor->gameObject()->destroyRequested()) << "frame " << frame;
      }
    }
    EXPECT_EQ(0, host.app().errorCount());
    EXPECT_GT(gCalls, 5000);
    Templates::Unregister("StressActor");
  }
  EXPECT_EQ(0, gViolations);
  EXPECT_EQ(0, gActors) << "every actor that woke was destroyed once";
  EXPECT_EQ(0, gProbes) << "every coroutine frame was destroyed";
}

}  // namespace
}  // namespace engine
