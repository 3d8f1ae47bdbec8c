/*
 * Checks that a `Task` started on a node runs to its first unmet wait at once and is then resumed
 * frame by frame, until it throws or is stopped through its `Routine` handle. The coroutines count
 * their progress through pointers to the test's locals.
 */
#include "engine/tasks/task.h"

#include <memory>

#include "engine/scene/node.h"
#include "support/support.h"

namespace tt {
namespace {

struct Tally {
  bool ready = true;
  bool done = false;
  int passed = 0;
};

/// Holds `lease` in its frame, so that the test can see when the frame is destroyed.
Task WaitTwice(Tally* tally, std::shared_ptr<int> lease) {
  co_await Until([tally] { return tally->ready; });
  ++tally->passed;
  co_await While([tally] { return !tally->done; });
  ++tally->passed;
  co_await Frames(1000);
}

TEST(Routine, AConditionIsAskedAtOnceThenEachFrameAndAHandleStopsItAtOnce) {
  Node& owner = Node::Create("owner");
  Tally tally;
  const auto lease = std::make_shared<int>();
  const Routine routine = Routines::Start(owner, WaitTwice(&tally, lease));
  EXPECT_EQ(tally.passed, 1) << "a condition that holds already does not wait";
  StepFrames(3);
  EXPECT_EQ(tally.passed, 1);
  tally.done = true;
  StepFrames(1);
  EXPECT_EQ(tally.passed, 2);

  routine.Stop();
  EXPECT_FALSE(routine);
  EXPECT_EQ(lease.use_count(), 1) << "the routine's locals go with the call to Stop";
  routine.Stop();
}

Task Fail() {
  co_await NextFrame();
  throw Error("the shell cracked");
}

Task CallFail(int* after) {
  co_await Fail();
  ++*after;
}

TEST(Routine, AnErrorInAnInnerRoutineIsLoggedAndEndsOnlyItsOwn) {
  Node &owner = Node::Create("owner"), &bystander = Node::Create("bystander");
  int after = 0, bystanderSteps = 0;
  const Routine failing = Routines::Start(owner, CallFail(&after));
  // The counter comes in as a parameter, which the coroutine frame keeps; a capture would die with
  // the temporary lambda at the end of this statement.
  Routines::Start(bystander, [](int* steps) -> Task {
    for (;;) ++*steps, co_await NextFrame();
  }(&bystanderSteps));
  {
    const ExpectedError error("the shell cracked");
    StepFrames(3);
  }
  EXPECT_FALSE(failing);
  EXPECT_EQ(after, 0);
  // One step inside `Start` and one in each of the three frames, in spite of the error.
  EXPECT_EQ(bystanderSteps, 4);
}

}  // namespace
}  // namespace tt
