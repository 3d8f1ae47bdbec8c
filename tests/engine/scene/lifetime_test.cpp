/*
 * Steps a small world frame by frame and checks when component hooks run, when references go
 * empty, and how events, routines, tweens and stored arguments behave as their objects are
 * destroyed. Components write their hooks into one shared diary, and reading it empties it, so an
 * expectation covers what happened since the previous reading. Most tests begin with a component
 * that is already past its first frame, then destroy or stop something and step on to see what is
 * left.
 */
#include "engine/core/args.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "support/support.h"

namespace tt {
namespace {

class Chatty {
 public:
  virtual ~Chatty() = default;
};

/// Writes each hook into a diary.
class Diarist : public Component, public Chatty {
 public:
  COMPONENT(Diarist, Component)

  static inline std::string diary;
  // Entries end in a space, so expected strings do too. The node's name is read even in OnDestroy,
  // so the node must still be reachable there.
  void Note(std::string_view what) { diary += fmt::format("{}.{} ", node().Name(), what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  // The callback runs before the entry is written: one that destroys the node still leaves
  // "update", while one that throws leaves nothing.
  void Update() override {
    if (onUpdate) onUpdate();
    Note("update");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Hear() { Note("hear"); }

  Action onUpdate;
};

DEFINE_TYPE(Diarist);

class Lifetime : public testing::Test {
 protected:
  // The diary is static and would otherwise carry entries over from the test before.
  void SetUp() override { Diarist::diary.clear(); }
  static std::string Diary() { return std::exchange(Diarist::diary, {}); }
  // The step lets create, enable, start and a first update pass, and reading the diary throws
  // those entries away, along with whatever other components wrote in that frame.
  static Diarist& Started(const char* name) {
    Diarist& diarist = Node::Create(name).Add<Diarist>();
    StepFrames(1);
    Diary();
    return diarist;
  }
};

TEST_F(Lifetime, HooksComeInOrderAndWaitForTheFirstActivation) {
  Node& parent = Node::Create("parent", {}, false);
  Node::Create("a", parent).Add<Diarist>();
  Node::Create("off", parent).Add<Diarist>().SetEnabled(false);
  Node::Create("never", parent, false).Add<Diarist>();
  StepFrames(1);
  EXPECT_EQ(Diary(), "");
  parent.SetActive(true);
  // A disabled component on an active node is created but not enabled. The node "never" is
  // inactive itself, so waking its parent gives it no hook, and later no destroy either.
  EXPECT_EQ(Diary(), "a.create a.enable off.create ");
  StepFrames(1);
  parent.SetActive(false);
  parent.SetActive(true);
  parent.Destroy();
  StepFrames(2);
  // Switching off and on repeats disable and enable, but not create or start. Destroy waits for
  // the end of the frame, so "a" updates once more; "off" was not enabled and gets no disable.
  EXPECT_EQ(Diary(), "a.start a.update a.disable a.enable a.update a.disable a.destroy off.destroy ");
}

TEST_F(Lifetime, ANodeDestroyedInItsOwnHookLastsTheFrameAndItsRefNeverComesBack) {
  const Ref<Diarist> diarist = Started("a");
  const Ref<Chatty> asInterface = diarist;
  diarist->onUpdate = [&] { diarist->node().Destroy(); };
  // The callback runs within the step, where a reference to the destroyed component must still
  // hold.
  World::Step([&] { EXPECT_TRUE(asInterface); });
  EXPECT_EQ(Diary(), "a.update a.disable a.destroy ");
  // A new component of the same type might take the old one's place in memory; the old references
  // must not come alive with it.
  Started("successor");
  EXPECT_FALSE(diarist || asInterface);
}

TEST_F(Lifetime, AnEmptyRefIsLoggedWithThePathAndTheFrameGoesOn) {
  // The empty reference throws inside onUpdate, so "careless" writes no update, and "next" still
  // gets its whole first frame.
  Started("careless").onUpdate = [] { Ref<Node>()->Destroy(); };
  const ExpectedError error("used an empty Ref<Node> (in careless:Diarist)");
  Node::Create("next").Add<Diarist>();
  StepFrames(1);
  EXPECT_EQ(Diary(), "next.create next.enable next.start next.update ");
}

TEST_F(Lifetime, ASendSurvivesWhateverItsHandlersDo) {
  Diarist &a = Started("a"), &b = Started("b");
  auto event = std::make_unique<Event<int>>();
  auto shortLived = std::make_unique<Object>();
  // The handler added here is not called in this send, the handler of the dropped owner is
  // skipped, and the throw is logged without stopping the rest. Node "b" is destroyed at the end
  // of a frame, so it still hears, even though the event itself is gone by then.
  event->Add(&a, [&](int) {
    event->Add(&a, &Diarist::Hear);
    shortLived.reset();
    b.node().Destroy();
    event.reset();
    throw Error("oops");
  });
  event->Add(shortLived.get(), [] { FAIL() << "its owner is gone"; });
  event->Add(&b, &Diarist::Hear);
  const ExpectedError error("oops");
  (*event)(1);
  EXPECT_EQ(Diary(), "b.hear ");
}

TEST_F(Lifetime, HandlersAreRemovedByOwnerAndMethod) {
  Diarist &a = Started("a"), &b = Started("b");
  Event<> event;
  event.Add(&a, &Diarist::Hear);
  event.Add(&a, &Diarist::Start);
  event.Prepend(&b, &Diarist::Hear);
  // Takes back one method of one owner: Start of the same owner stays, and "b" was put in front,
  // which gives "b.hear a.start".
  event.Remove(&a, &Diarist::Hear);
  event();
  EXPECT_EQ(Diary(), "b.hear a.start ");
}

// A handler's lambda may hold something whose destruction takes back other handlers of the same event, as a
// component that unregisters in its OnDestroy does when the last reference to it goes with the lambda.
TEST_F(Lifetime, AHandlerWhoseEndTakesBackOthersLeavesTheListWhole) {
  Diarist &a = Started("a"), &b = Started("b"), &c = Started("c");
  Event<> event;
  struct OnEnd {
    Event<>* event;
    const Object* other;
    ~OnEnd() { event->RemoveAll(other); }
  };
  auto onEnd = std::make_shared<OnEnd>(OnEnd{&event, &b});
  event.Add(&a, [onEnd] {});
  event.Add(&b, &Diarist::Hear);
  event.Add(&c, &Diarist::Hear);
  // Now the lambda holds the last reference. Removing the handler of "a" ends the lambda, whose
  // OnEnd calls RemoveAll for "b" while the first removal is still under way.
  onEnd.reset();
  event.RemoveAll(&a);
  event();
  EXPECT_EQ(Diary(), "c.hear ");
}

// Runs up to its first wait as soon as it is started, so one step is counted at once. The second
// is counted after the stopper has run, and the third would show that the stop had failed.
Task Count(Ref<Node> node, int* steps, Action atSecondStep) {
  ++*steps;
  co_await NextFrame();
  atSecondStep();
  ++*steps;
  co_await NextFrame();
  ++*steps;
}

TEST_F(Lifetime, ARoutineEndsAtItsNextWaitHoweverItIsStoppedFromInside) {
  // Destroying, switching off and on in one go, and stopping by name must all have the same
  // effect, though the second leaves the node active again.
  const std::function<void(Diarist&)> stoppers[] = {
      [](Diarist& d) { d.node().Destroy(); },
      [](Diarist& d) { d.node().SetActive(false), d.node().SetActive(true); },
      [](Diarist& d) { d.StopRoutine("count"); },
  };
  for (const auto& stop : stoppers) {
    Diarist& diarist = Started("a");
    int steps = 0;
    const Routine routine = diarist.StartRoutine(Count(diarist.node(), &steps, [&] { stop(diarist); }), "count");
    EXPECT_EQ(steps, 1);
    StepFrames(5);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(routine);
  }
}

Task Pause(float seconds) { co_await Seconds(seconds); }

Task WaitForEverything(Ref<Component> owner, std::vector<int64_t>* frames) {
  const auto note = [frames, start = Time::Frame()] { frames->push_back(Time::Frame() - start); };
  co_await Pause(0.1f);
  note();
  co_await EndOfFrame();
  note();
  Time::SetScale(0.5f);
  co_await owner->StartRoutine(Pause(0.1f));
  note();
  co_await RealSeconds(0.1f);
  note();
  co_await Tweens::MoveX(owner->node(), 1, 1000);
  note();
}

TEST_F(Lifetime, ATweenDiesWithItsTargetAndForgetsACallbackWhoseOwnerWent) {
  Node &target = Node::Create("target"), &other = Node::Create("other"), &listener = Node::Create("listener");
  int updates = 0;
  // Destroying the target in the first update ends the tween, so the count stays at 1. The other
  // tween loses its callback with the listener but still arrives at 1.
  const Tween tween = Tweens::MoveX(target, 1, 1).OnUpdate(Forever(), [&] { ++updates, target.Destroy(); });
  Tweens::MoveX(other, 1, 0.1f).OnComplete(&listener, [] { FAIL() << "its owner is gone"; });
  listener.Destroy();
  StepSeconds(2);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(tween);
  EXPECT_EQ(other.Position().x, 1);
}

TEST_F(Lifetime, EachWaitTakesItsNumberOfFrames) {
  Diarist& diarist = Started("a");
  std::vector<int64_t> frames;
  diarist.StartRoutine(WaitForEverything(diarist, &frames));
  StepFrames(30);
  Tweens::Kill(diarist.node());
  StepFrames(1);
  // The wait of 0.1 seconds takes 6 frames, and the end of a frame adds none. At half speed the
  // same wait runs from 6 to 19, while real seconds ignore the scale and take 6 more, to 25. The
  // tween would last 1000 seconds, so its wait ends in frame 31, after the kill that follows frame
  // 30.
  EXPECT_EQ(frames, (std::vector<int64_t>{6, 6, 19, 25, 31}));
}

TEST_F(Lifetime, ArgumentsHoldObjectsWeakly) {
  Diarist& diarist = Started("a");
  const Args args(Ease::OutQuad, "text", &diarist);
  // An enum is kept as its number, but text is not turned into one and throws. The object can be
  // asked for by an interface it implements, here Chatty.
  EXPECT_EQ(args.Get<int>(0), 6);
  EXPECT_THROW(args.Get<int>(1), Error);
  EXPECT_TRUE(args.Get<Ref<Chatty>>(2));
  diarist.DestroyComponent();
  StepFrames(1);
  EXPECT_FALSE(args.Get<Ref<Diarist>>(2));
}

TEST_F(Lifetime, AKeptRootOutlivesTheScene) {
  const Ref<Node> kept = Node::Create("kept"), dropped = Node::Create("dropped");
  const Ref<Node> rescued = Node::Create("rescued", dropped);
  kept->KeepAcrossScenes();
  World::ClearScene();
  // Moving the child after ClearScene but before the next step is still in time to save it from
  // its old parent's fate.
  rescued->SetParent(kept);
  StepFrames(1);
  EXPECT_TRUE(kept && rescued && !dropped);
}

}  // namespace
}  // namespace tt
