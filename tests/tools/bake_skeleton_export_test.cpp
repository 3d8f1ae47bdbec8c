/*
 * Bakes a small crab and checks the skeleton export that the bake writes beside it. The export is
 * read back through AutoMapping, compared with positions worked out from the drawing, and then
 * used by SkeletonAnchors to place the marks of a prop. A second test gives the parser text
 * written by hand, to show what it passes over and what it turns down.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_file.h"
#include "game/design/skeleton_export.h"
#include "tools/workshop.h"

namespace tt {
namespace {

// A body 400 by 200 pixels standing on its foot, with a claw, an eye that has a second picture, and a hat slot that
// only skins fill, marked 50 pixels over the top.
constexpr const char* kCrab = R"(<svg viewBox="0 0 400 200" data-origin="200 200">
  <rect y="100" width="400" height="100" fill="#FF0000"/>
  <g id="claw" data-pivot="left"><rect x="300" width="100" height="100" fill="#00FF00"/></g>
  <g id="eye"><rect x="100" y="40" width="40" height="20" fill="#0000FF"/></g>
  <g id="eye:shut"><rect x="100" y="48" width="40" height="4" fill="#0000FF"/></g>
  <g id="hat"/>
  <circle id="@hat" cx="200" cy="-50" r="4"/>
</svg>)";

TEST(SkeletonExport, TheBakeWritesWhereEachSlotsPicturesStandAndAnEmptySlotsJoint) {
  const BakedContent content(
      {{"crab.svg", kCrab}, {"crab.skeleton.yaml", "animations: {wave: {claw: {rotate: {1: 30}}}}"}});
  ASSERT_EQ(content.Mistakes(), "");
  // The export lies at the skeleton's load path with an ending of its own.
  const std::optional<std::string> text = Assets::ReadFile(content.PathOf("crab") + ".export.json");
  ASSERT_TRUE(text);
  const std::optional<AutoMapping::CSJson> crab = AutoMapping::Parse(*text);
  ASSERT_TRUE(crab);

  std::vector<std::string> bones, slots;
  for (const AutoMapping::CSName& bone : crab->bones) bones.push_back(bone.name);
  for (const AutoMapping::CSSlot& slot : crab->slots) slots.push_back(slot.name + "=" + slot.attachment);
  // Only these names must be there, in any order; the export may hold more.
  EXPECT_THAT(bones, testing::IsSupersetOf({"root", "claw", "eye", "hat"}));
  // The hat has no picture in the drawing, so its slot is listed with an empty attachment.
  EXPECT_THAT(slots, testing::IsSupersetOf({"claw=claw", "eye=eye", "hat="}));
  EXPECT_TRUE(crab->animations.contains("wave"));

  // In pixels of the skeleton, y up from its origin: the claw's middle, the eye's two pictures, the hat's joint.
  const struct {
    // A point (x, y) of the drawing becomes (x - 200, 200 - y), as the origin is at (200, 200).
    // The claw's middle (350, 50) gives (150, 150). Both of the eye's pictures have their middle
    // at (120, 50), which gives (-80, 150). The hat's mark (200, -50) gives (0, 250), and without
    // a picture its size is 0.
    const char *slot, *attachment;
    float x, y;
    int width, height;
  } cases[] = {{"claw", "claw", 150, 150, 100, 100},
               {"eye", "eye", -80, 150, 40, 20},
               {"eye", "shut", -80, 150, 40, 4},
               {"hat", "hat", 0, 250, 0, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{}/{}", each.slot, each.attachment));
    // Pictures are kept by slot and then by attachment, so the eye's two share one slot. Both
    // lookups are asserted before they are used, since reading through an end iterator is
    // undefined.
    const auto inSlot = crab->skins.default_.find(each.slot);
    ASSERT_NE(inSlot, crab->skins.default_.end());
    const auto at = inSlot->second.find(each.attachment);
    ASSERT_NE(at, inSlot->second.end());
    EXPECT_NEAR(at->second.x, each.x, 0.5);
    EXPECT_NEAR(at->second.y, each.y, 0.5);
    EXPECT_EQ(at->second.width, each.width);
    EXPECT_EQ(at->second.height, each.height);
  }
  // Comparing addresses shows that Find returns the entry itself, the one named like its slot and
  // not "shut".
  EXPECT_EQ(crab->Find("eye"), &crab->skins.default_.at("eye").at("eye"));
  EXPECT_EQ(crab->Find("nose"), nullptr);

  // A prop's marks stand where the rig's slots are, from one of them.
  Node& stand = Node::Create("stand");
  Node::Create("HatPos", stand);
  Node& clawPos = Node::Create("ClawPos", stand);
  // The odd start shows that x and y are replaced while z is kept.
  clawPos.SetLocalPosition({7, 7, 2});
  SkeletonAnchors& anchors = stand.Add<SkeletonAnchors>();
  anchors.skeleton = content.PathOf("crab");
  // Marks are measured from the eye, so the crab's own origin drops out of the sums below.
  anchors.origin = "eye";
  anchors.anchors = {{"HatPos", "hat"}, {"ClawPos", "claw"}};
  ASSERT_TRUE(anchors.Apply());
  // From the eye to the hat is (0 + 80, 250 - 150) = (80, 100) pixels, or (0.8, 1) at 100 pixels
  // to a unit.
  EXPECT_NEAR(stand.Find("HatPos")->LocalPosition().x, 0.8f, 1e-4);
  EXPECT_NEAR(stand.Find("HatPos")->LocalPosition().y, 1, 1e-4);
  // The claw is 150 + 80 = 230 pixels to the right of the eye, which makes 2.3 units.
  EXPECT_NEAR(clawPos.LocalPosition().x, 2.3f, 1e-4);
  EXPECT_EQ(clawPos.LocalPosition().z, 2) << "the mark's depth is its own";
  // No slot is called "nose", and Apply reports that by its result.
  anchors.anchors = {{"HatPos", "nose"}};
  EXPECT_FALSE(anchors.Apply());
}

TEST(SkeletonExport, MembersThatTheRecordsDoNotNameArePassedOver) {
  // Besides what is checked below, the text has members such as `ik` and a bone's `length`; they
  // must not make the parse fail.
  const std::optional<AutoMapping::CSJson> read = AutoMapping::Parse(R"({
    "skeleton": {"width": "10"}, "ik": [{"name": "leg"}],
    "bones": [{"name": "root", "length": 3}],
    "slots": [{"name": "hat", "bones": "root", "attachment": "hat", "color": "ffffffff"}],
    "skins": {"default": {"hat": {"hat": {"x": 1.5, "y": -2, "width": 4, "height": 5, "rotation": 90}}}, "red": {}},
    "animations": {"wave": {}}})");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->bones.size(), 1u);
  EXPECT_EQ(read->slots.at(0).attachment, "hat");
  // Asserted first, because the next lines read through the pointer.
  ASSERT_NE(read->Find("hat"), nullptr);
  EXPECT_FLOAT_EQ(read->Find("hat")->x, 1.5f);
  EXPECT_EQ(read->Find("hat")->height, 5);
  // Text that is not JSON gives an empty optional, not an exception.
  EXPECT_FALSE(AutoMapping::Parse("not an export"));
}

}  // namespace
}  // namespace tt
