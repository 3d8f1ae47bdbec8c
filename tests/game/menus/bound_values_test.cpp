/*
 * Checks values that push their changes to labels, nodes and listeners, and the writing of dates.
 * Setting a value updates whatever is bound to it, while setting the same value again announces
 * nothing.
 */
#include "game/menus/bound_values.h"

#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "game/menus/dates.h"
#include "support/support.h"

namespace tt {
namespace {

TEST(BoundValues, ANumberAnnouncesRealChangesAndOutlivesItsLabels) {
  IntData coins(5);
  Label& kept = Node::Create("kept").Add<Label>();
  Label& gone = Node::Create("gone").Add<Label>();
  coins.BindText(kept);
  coins.BindText(gone);
  EXPECT_EQ(kept.Text(), "5");
  EXPECT_THROW(coins.BindText(kept.rect()), Error);
  // Destroyed while still bound, so the next SetValue has to cope with a label that is gone.
  gone.node().Destroy();
  StepFrames(1);

  std::vector<int> heard;
  coins.OnChanged.Add(&kept, [&](DataProvider<int>&, int value) { heard.push_back(value); });
  coins.SetValue(8);
  coins.SetValue(8);
  EXPECT_THAT(heard, testing::ElementsAre(8));
  EXPECT_EQ(coins.delta, 3);
  EXPECT_EQ(coins.Last, 5);
  EXPECT_EQ(kept.Text(), "8");

  coins.Unbind(kept);
  coins.SetValue(9);
  EXPECT_EQ(kept.Text(), "8");
}

TEST(BoundValues, AFlagSwitchesItsNodesAfterAnnouncingTheChange) {
  BoolData hasNew(false);
  Node& dot = Node::Create("dot");
  Node& tick = Node::Create("tick");
  hasNew.BindObj(dot, true);
  hasNew.BindObj(tick, false);
  // The listener runs before the nodes are switched, so the dot is still off here although the
  // flag has just become true.
  hasNew.OnChanged.Add(&dot, [&] { EXPECT_FALSE(dot.ActiveSelf()); });
  hasNew.SetValue(true);
  EXPECT_TRUE(dot.ActiveSelf());
  EXPECT_FALSE(tick.ActiveSelf());
  EXPECT_EQ(hasNew.StrValue(), "True");

  dot.SetActive(false);
  // Binding the same node a second time does not apply the flag again, so the dot stays off.
  hasNew.BindObj(dot, true);
  EXPECT_FALSE(dot.ActiveSelf());
}

TEST(Dates, AreWrittenInUtc) {
  EXPECT_EQ(ToDateString(1709219045, "yyyy-MM-dd HH:mm:ss"), "2024-02-29 15:04:05");
  // Midnight is hour 12 on the twelve-hour clock.
  EXPECT_EQ(ToDateString(0, "d/M/yy h:mm"), "1/1/70 12:00");
}

}  // namespace
}  // namespace tt
