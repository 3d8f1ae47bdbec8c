/*
 * Builds node trees from JSON and checks how fields, references and event handlers are filled in,
 * how a duplicate resolves them, and that bad content is refused whole. One sample component has a
 * field of each kind under test and counts its calls, and the trees are instantiated through the
 * same helper, which throws on bad content.
 */
#include "engine/scene/template.h"

#include <gmock/gmock.h>

#include "engine/core/ordered_map.h"
#include "engine/scene/world.h"
#include "support/support.h"

namespace tt {
namespace {

// The member after dong = 5 gets 6, which is the number expected for "clang" below.
ENUM(Chime, ding, dong = 5, clang);

// Content may set the fields named in COMPONENT and call the methods named in METHODS. The last
// two fields are not listed, as they hold the test's own findings.
class SampleBell : public Component {
 public:
  COMPONENT(SampleBell, Component, chime, volume, clapper, twin, onRung, tints)
  METHODS(Ring, RingTimes)

  SampleBell() { volume = 7; }
  // Notes whether the reference was already resolved at this point: a hook may rely on its fields
  // being filled.
  void OnCreate() override { sawClapperWhenCreated = static_cast<bool>(clapper); }
  void Ring() { ++rings; }
  void RingTimes(int times) { rings += times; }

  Chime chime{};
  int volume = 0;
  Ref<Node> clapper;
  Ref<SampleBell> twin;
  Event<> onRung;
  OrderedMap<Chime, Color> tints;
  int rings = 0;
  bool sawClapperWhenCreated = false;
};

DEFINE_TYPE(SampleBell);

Node& Make(std::string_view json) { return Template::FromValue(ParseJson(json))->Instantiate(); }

// Both branches have a node called "clapper", so a name has to be looked up near the component
// that uses it, while "right" lies outside the branch of "left". A handler is written as node,
// method and argument, or as a method alone for the component itself.
constexpr std::string_view kTower = R"json({"name": "tower", "pos": [1, 2], "children": [
  {"name": "left", "children": [{"name": "clapper"}], "components": [{"type": "SampleBell", "chime": "clang",
    "clapper": "clapper", "twin": "right", "onRung": ["right:RingTimes(3)", "Ring"], "tints": {"dong": "#F00"}}]},
  {"name": "right", "active": false, "children": [{"name": "clapper"}],
    "components": [{"type": "SampleBell", "volume": 2, "clapper": "clapper"}]}]})json";

TEST(Template, ReadsFieldsOverDefaultsBeforeAnythingWakes) {
  Node& tower = Make(kTower);
  SampleBell& left = tower.Child("left").Require<SampleBell>();
  EXPECT_EQ(tower.Child("left").Position(), Vec3(1, 2, 0));
  EXPECT_EQ(static_cast<int>(left.chime), 6);
  // Content gives "left" no volume, so the 7 set by the constructor stays, not the 0 of the
  // field's initializer.
  EXPECT_EQ(left.volume, 7);
  EXPECT_EQ(left.tints.at(Chime::dong), (Color{1, 0, 0, 1}));
  EXPECT_TRUE(left.sawClapperWhenCreated);
  EXPECT_EQ(left.twin->volume, 2);
  EXPECT_EQ(left.twin->clapper->Path(), "tower/right/clapper");
  EXPECT_FALSE(left.twin->IsActive());

  // One ring calls Ring on "left" and RingTimes(3) on its twin, which answers although its node is
  // inactive.
  left.onRung();
  EXPECT_EQ(left.rings, 1);
  EXPECT_EQ(left.twin->rings, 3);
}

TEST(Template, ADuplicateHasItsOwnPartsAndSharesItsNeighbours) {
  Node& tower = Make(kTower);
  Node& copy = Duplicate(tower.Child("left"), tower);
  // A reference to something inside the copied branch leads into the copy, while one that leads
  // out of it keeps its target.
  EXPECT_TRUE(copy.Require<SampleBell>().clapper->IsInside(copy));
  EXPECT_EQ(copy.Require<SampleBell>().twin, tower.Child("right").Get<SampleBell>());
}

TEST(Template, RefusesBadContentAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "Gong"})", "no component class \"Gong\""},
      {R"({"type": "SampleBell", "pitch": 1})", "pitch: there is no such field"},
      {R"({"type": "SampleBell", "chime": "boom"})", "Chime has no member \"boom\""},
      {R"({"type": "SampleBell", "volume": 1.5})", "expected a whole number"},
      {R"({"type": "SampleBell", "clapper": "tongue"})", "no node \"tongue\""},
      {R"({"type": "SampleBell", "twin": "rope"})", "has no SampleBell"},
      {R"({"type": "SampleBell", "onRung": "Crack"})", "no method \"Crack\""},
  };
  for (const auto& [component, reason] : cases) {
    // The child "rope" has no components, so the "twin" case finds the node and fails on the
    // missing SampleBell. Doubled braces are fmt's way to write a single one.
    const std::string json = fmt::format(R"({{"components": [{}], "children": [{{"name": "rope"}}]}})", component);
    EXPECT_THAT([&] { Make(json); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
  }
  // Gives nodes that were destroyed halfway through building a frame in which to go.
  StepFrames(1);
  EXPECT_TRUE(World::Roots().empty());
}

}  // namespace
}  // namespace tt
