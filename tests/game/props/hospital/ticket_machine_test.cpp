/*
 * Prints tickets from a machine by real taps and follows each from the slot to the floor or the
 * bin. Every print draws on a budget that belongs to the class, and a ticket that is binned or
 * taken back returns its share. The button slides the screens, and showIndex decides which kind is
 * printed. A print or a slide must finish before the next tap counts, so the helpers and tests
 * wait between taps.
 */
#include "game/props/hospital/ticket_machine.h"

#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// A machine with a slot, three screens and the button that slides them.
class TicketMachine : public PlayStage {
 protected:
  static constexpr int kScreens = 3;
  /// A ticket drops for 0.5 s and slides for 0.3 s.
  static constexpr float kPrintSeconds = 0.9f;
  static constexpr Vec3 kButtonAt{2, 0, 0};

  TicketMachine() : machine(AddBox("Machine", {0, 0}, {1.5f, 3.2f}).Add<XiaoPiaoJi>()) {
    // The slot is low, so that a tap on the machine never lands on a ticket on its way out.
    Node& slot = Node::Create("slot", machine.node());
    slot.SetLocalPosition({0, -1.4f, 0});
    machine.xiaoPiaoPos = slot;
    for (int i = 0; i < kScreens; ++i) machine.pingArr.emplace_back(Node::Create("screen", machine.node()));
    Node& button = Node::Create("button", machine.node());
    // The button spans x 1.8 to 2.2, clear of the machine, which is 1.5 wide, so a tap on one does
    // not reach the other.
    button.SetLocalPosition(kButtonAt);
    button.Add<BoxCollider>().size = Vec2(0.4f);
    machine.pingBtn = button.Add<MyCollButton>();
    StepFrames(1);
  }

  std::vector<Ref<XiaoPiaoToy>> Tickets() const { return place->GetAllBelow<XiaoPiaoToy>(); }
  static void Tap(Vec2 at) {
    Press(at);
    Release();
  }
  static void TapMachine() { Tap({0, 1.3f}); }
  static void TapButton() { Tap(kButtonAt); }
  static void PrintOne() {
    TapMachine();
    StepSeconds(kPrintSeconds);
  }
  float ScreenX(int i) const { return machine.pingArr[static_cast<size_t>(i)]->LocalPosition().x; }

  XiaoPiaoJi& machine;
};

TEST_F(TicketMachine, PrintsUntilTheBudgetIsSpentAndOnceMoreForATicketInTheBin) {
  EXPECT_EQ(XiaoPiaoJi::Budget(), 40);
  for (int i = 0; i < 40; ++i) PrintOne();
  EXPECT_EQ(Tickets().size(), 40u);
  EXPECT_EQ(XiaoPiaoJi::Budget(), 0);

  // The budget is spent, so this tap must add no ticket.
  PrintOne();
  EXPECT_EQ(Tickets().size(), 40u);

  Tickets().front()->InTrash();
  StepFrames(1);
  EXPECT_EQ(XiaoPiaoJi::Budget(), 1);
  PrintOne();
  // One of the 40 went into the bin and one was printed, so the count is 40 again.
  EXPECT_EQ(Tickets().size(), 40u);
  EXPECT_EQ(XiaoPiaoJi::Budget(), 0);
}

TEST_F(TicketMachine, ATicketThatGoesWithItsPlaceGivesItsTicketBackOnce) {
  PrintOne();
  PrintOne();
  ASSERT_EQ(XiaoPiaoJi::Budget(), 38);
  // A change of place takes back every entity of the place, as this does.
  for (const Ref<XiaoPiaoToy>& ticket : Tickets()) SpawnManager::MyDestory(Ref<IEntityBase>(ticket), false);
  StepFrames(1);
  EXPECT_EQ(XiaoPiaoJi::Budget(), 40);

  PrintOne();
  Tickets().front()->InTrash();
  StepFrames(1);
  // The print took the budget to 39 and the bin gave one back. A ticket counted twice would make
  // it 41.
  EXPECT_EQ(XiaoPiaoJi::Budget(), 40);
}

TEST_F(TicketMachine, ADroppingTicketIsOutOfReachAndTheMachineDeafUntilItIsOut) {
  TapMachine();
  StepSeconds(0.2f);
  ASSERT_EQ(Tickets().size(), 1u);
  // Held by reference so that this same ticket can be followed after it leaves the slot.
  const Ref<XiaoPiaoToy> ticket = Tickets().front();
  EXPECT_FALSE(ticket->canTouch);
  EXPECT_FALSE(machine.canClick);
  TapMachine();
  EXPECT_EQ(Tickets().size(), 1u);
  EXPECT_FALSE(ticket->canRebuild);

  // Now 0.5 s after the tap the drop is over and the machine listens again, though the ticket
  // still has to slide and fall before it can be touched.
  StepSeconds(0.3f);
  EXPECT_TRUE(machine.canClick);
  EXPECT_LE(std::abs(ticket->node().LocalPosition().x), 1.0f);
  StepSeconds(1.5f);
  EXPECT_TRUE(ticket->canTouch);
  EXPECT_NEAR(ticket->pos().y, kGroundY, 0.3f);
}

TEST_F(TicketMachine, TheScreensTakeTurnsLeavingLeftAndPrintTheKindShown) {
  EXPECT_EQ(ScreenX(0), 0);
  EXPECT_EQ(ScreenX(1), 2);
  EXPECT_EQ(ScreenX(2), 2);

  // Three presses go once round and wrap from 2 to 0. Waiting screens start at x 2, the shown one
  // stands at 0, and the one that leaves ends at -2.
  for (const int expected : {1, 2, 0}) {
    const int before = machine.showIndex;
    TapButton();
    EXPECT_EQ(machine.showIndex, expected);
    // A second press while the screens slide is ignored.
    TapButton();
    EXPECT_EQ(machine.showIndex, expected);
    StepSeconds(0.6f);
    EXPECT_NEAR(ScreenX(before), -2, 0.01f);
    EXPECT_NEAR(ScreenX(expected), 0, 0.01f);
  }

  // The added entries all refer to one node, which is enough here: the list only has to be long
  // enough for index 3 to be valid.
  machine.pingArr.resize(6, Node::Create("more", machine.node()));
  machine.showIndex = 3;
  PrintOne();
  ASSERT_EQ(Tickets().size(), 1u);
  EXPECT_EQ(Tickets().front()->saveEntity().id().baseId, 18508);
}

}  // namespace
}  // namespace tt
