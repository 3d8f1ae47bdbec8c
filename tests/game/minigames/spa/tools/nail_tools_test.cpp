#include "game/minigames/spa/tools/nail_tools.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/spa/tools/spa_paw.h"
#include "game/touch/scene_property.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using SpaNailToolsTest = PlayStage;

/// A bench with one nail on each paw, at (4, 2), and a tool at (0, -2) whose working point is 2 above it and whose arm
/// reaches 6 below it.
struct OneNailBench {
  explicit OneNailBench(Ref<Node> place) {
    Node& root = Node::Create("bench", place);
    SpaBench& bench = root.Add<SpaBench>();
    for (const char* pawName : {"front", "back"}) {
      Node& paw = Node::Create(pawName, root);
      Node& areas = Node::Create("nails_2", paw);
      Node& nail = Node::Create("nail", areas);
      nail.SetPosition({4, 2, 0});
      nail.Add<BoxCollider>().size = Vec2(0.6f);
      nail.Add<SpriteRenderer>();
      Node::Create("nails_3", paw);
      Node::Create("shine", paw.Child("nails_3")).Add<SpriteRenderer>();
      (std::string_view(pawName) == "front" ? bench.frontPaw : bench.backPaw) = paw;
    }
    tools = Node::Create("tools", root);
  }

  template <class T>
  T& AddTool() {
    Node& tool = Node::Create("tool", tools);
    tool.SetPosition({0, -2, 0});
    tool.Add<BoxCollider>().size = Vec2(1);
    Node& hit = Node::Create("hit", tool);
    hit.SetLocalPosition({0, 2, 0});
    hit.Add<BoxCollider>().size = Vec2(0.3f);
    // The arm reaches down past the bottom of the screen.
    Node::Create("downPoint", tool).SetLocalPosition({0, -6, 0});
    return tool.Add<T>();
  }

  Ref<Node> tools;
};

// Each is worked on one nail until that is done and the tool reports; reset, it works on the same nail from nothing and
// reports again, rather than finding the nail finished for ever. The file works only while it moves, the buffer also
// while it rests.
TEST_F(SpaNailToolsTest, AToolResetAfterFinishingWorksItsNailsAgainFromNothing) {
  for (const bool file : {true, false}) {
    OneNailBench bench(place);
    DragHand& tool = file ? static_cast<DragHand&>(bench.AddTool<PolishNail>()) : bench.AddTool<NailBuffing>();
    int reports = 0;
    tool.onWorkFin.Add(&tool, [&reports] { ++reports; });
    StepFrames(2);
    for (int round = 1; round <= 2; ++round) {
      // A finished tool stays where it finished.
      Press(Vec2(tool.node().Position()));
      for (int frame = 0; frame < 3 * 60 && reports < round; ++frame) MoveTo({4 + (frame % 2 ? 0.1f : -0.1f), 0});
      Release();
      EXPECT_EQ(reports, round) << (file ? "file" : "buffer") << ", round " << round;
      StepSeconds(1);
      tool.Reset2Def();
    }
    bench.tools->Parent()->Destroy();
    StepFrames(1);
  }
}

// Where the salon opens with the camera high up (the hub, a tall place), the tool keeps its arm below the bottom of
// that camera's view, not of a view about height 0: it follows the finger and stops only where its arm's end would
// come up over that view's bottom edge.
TEST_F(SpaNailToolsTest, AToolIsCappedAtTheBottomOfTheCamerasViewWhereverItLooks) {
  constexpr float kCamY = 20;
  SceneProperty::MainCam()->node().SetPosition({0, kCamY, -10});
  OneNailBench bench(place);
  DragHand& tool = bench.AddTool<NailBuffing>();
  tool.node().SetPosition({0, kCamY - 2, 0});
  StepFrames(2);
  Press({0, kCamY - 2});
  MoveTo({0, kCamY - 1});
  EXPECT_NEAR(tool.node().Position().y, kCamY - 1, 0.01f);
  // The arm reaches 6 below the tool, and the view's bottom edge is half its height below the camera.
  MoveTo({0, kCamY + 4});
  EXPECT_NEAR(tool.node().Position().y, kCamY - SceneProperty::HalfScreenHeight_World() + 6, 0.01f);
  Release();
}

}  // namespace
}  // namespace tt
