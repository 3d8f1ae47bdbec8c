// Aids for laying out a scene, which no journey of the game needs.

#include "drive/driver.h"
#include "drive/targets.h"
#include "drive/words.h"
#include "game/props/child_order.h"

namespace tt {
namespace {

/// `child-order T START [SPACING]`: numbers the drawing order of everything active below T, in the order of the
/// tree, from START and SPACING apart (3 unless said), and prints what each got.
void ChildOrder(Driver& driver, Words& words) {
  Node& node = FindTarget(driver, words.Next("a target"));
  Test_SetChildOrder& numbering = node.GetOrAdd<Test_SetChildOrder>();
  numbering.startOrder = words.Whole("the first order");
  if (!words.IsDone()) numbering.spacing = words.Whole("the spacing");
  numbering.tfs.clear();
  numbering.SetOrder();
  for (int i = 0; i < std::ssize(numbering.tfs); ++i) {
    fmt::print("{} {}\n", numbering.tfs[i]->Name(), numbering.startOrder + i * numbering.spacing);
  }
  driver.Step();
}
DRIVE_COMMAND("child-order", Acts, ChildOrder);

}  // namespace
}  // namespace tt
