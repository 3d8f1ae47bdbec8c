/*
 * Runs the spa's tools against a bench whose front paw is an empty node, and expects each to
 * report its work finished within one short drag. Each round builds its own bench and tool, resets
 * the tool before the drag and destroys the bench afterwards, so no round works on the bench of
 * another.
 */
#include "game/minigames/spa/tools/spa_paw.h"

#include <functional>

#include "game/minigames/spa/tools/nail_tools.h"
#include "game/minigames/spa/tools/oil_tools.h"
#include "game/minigames/spa/tools/shearing_tools.h"
#include "game/minigames/spa/tools/tweezer_tools.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using SpaPawTest = PlayStage;

// A paw that lacks what a tool works on (a salon whose paw has no flakes, say) must not hold the spa up for ever: the
// tool finishes at the first drag.
TEST_F(SpaPawTest, AToolWithNothingToWorkOnFinishesAtTheFirstDrag) {
  // The return type is spelled out because a lambda would otherwise deduce a plain value and
  // return a copy, not the tool on the node.
  const std::pair<const char*, std::function<DragHand&(Node&)>> tools[] = {
      {"dropper", [](Node& n) -> DragHand& { return n.Add<OilDrop>(); }},
      {"oil hand", [](Node& n) -> DragHand& { return n.Add<OilHand>(); }},
      {"balm", [](Node& n) -> DragHand& { return n.Add<RubPaste>(); }},
      {"file", [](Node& n) -> DragHand& { return n.Add<PolishNail>(); }},
      {"buffer", [](Node& n) -> DragHand& { return n.Add<NailBuffing>(); }},
      {"fur scissors", [](Node& n) -> DragHand& { return n.Add<ShearingFur2>(); }},
      {"wrist scissors", [](Node& n) -> DragHand& { return n.Add<ShearingFur>(); }},
      {"flake tweezers", [](Node& n) -> DragHand& { return n.Add<TweezerScum>(); }},
      {"twig tweezers", [](Node& n) -> DragHand& { return n.Add<TweezerTwig>(); }},
  };
  for (const auto& [name, make] : tools) {
    Node& bench = Node::Create("bench", place);
    bench.Add<SpaBench>().frontPaw = Node::Create("paw", bench);
    Node& tool = AddBox("tool", {0, 0}, Vec2(1));
    tool.SetParent(bench);
    Node::Create("downPoint", tool).SetLocalPosition({0, -6, 0});
    DragHand& hand = make(tool);
    bool finished = false;
    // The listener refers to a local of this round; the bench is destroyed and a frame stepped
    // before that local goes out of scope.
    hand.onWorkFin.Add(&hand, [&finished] { finished = true; });
    StepFrames(2);
    hand.Reset2Def();
    Press({0, 0});
    MoveTo({0.2f, 0.1f});
    MoveTo({0.4f, 0.2f});
    EXPECT_TRUE(finished) << name;
    Release();
    bench.Destroy();
    StepFrames(1);
  }
}

}  // namespace
}  // namespace tt
