/*
 * Plays a small baked skeleton and checks its tracks, events, skins, slots, constraints, followers
 * and meshes. The rig is a row of eight cells, so a drawn frame can be read back as eight letters,
 * one colour a cell and a dot for an empty one. The fixture logs what the skeleton's listeners
 * hear, and reading the log empties it. Times follow from 60 frames a second and from "raise",
 * which turns the arm by 90 degrees in half a second.
 */
#include "engine/skeleton/skeleton.h"

#include "allocations/allocation_count.h"
#include "engine/render/draw_list.h"
#include "engine/scene/template.h"
#include "engine/skeleton/bone_follower.h"
#include "support/picture.h"
#include "tools/workshop.h"

namespace tt {
namespace {

// Eight cells of one unit, to the right of the origin: a red body, a green arm in three cells with a blue hand on
// its end, an empty hat slot and a white lamp.
constexpr const char* kRig = R"(<svg viewBox="0 0 800 100" data-origin="0 100">
  <g id="body"><rect width="100" height="100" fill="#FF0000"/></g>
  <g id="arm"><rect x="100" width="300" height="100" fill="#00FF00"/>
    <circle id="@arm" cx="100" cy="50"/><circle id="@elbow" cx="250" cy="50"/>
    <g id="hand"><rect x="400" width="100" height="100" fill="#0000FF"/></g>
  </g>
  <g id="hand:fist"><rect x="400" width="100" height="100" fill="#FFFFFF"/></g>
  <g id="hat"/><circle id="@hat" cx="550" cy="50"/>
  <g id="lamp"><rect x="700" width="100" height="100" fill="#FFFFFF"/></g>
</svg>)";

// The cap fills two cells in the hat slot, which is empty by default. The coat recolours the body
// and also hides the lamp.
constexpr const char* kSkins = R"(<svg viewBox="0 0 800 100">
  <g id="skin:cap"><g id="hat"><rect x="500" width="200" height="100" fill="#FF0000"/></g></g>
  <g id="skin:coat" data-hides="lamp"><g id="body"><rect width="100" height="100" fill="#0000FF"/></g></g>
</svg>)";

// With a mix of 0, animations replace each other at once unless a test sets a mix. "raise" turns
// the arm at an even 180 degrees a second, so an angle tells the time it was taken at: 72 degrees
// is 0.4 seconds. The tether gives the lamp half of the arm's turn.
constexpr const char* kKeys = R"(
mix: 0
variants: {greenCap: {of: cap, "#ff0000": "#00FF00"}}
constraints: {tether: {bone: lamp, follows: arm, rotate: 0.5}}
animations:
  raise: {arm: {rotate: {0.5: 90 linear}}, events: {0: begin, 0.25: half, 0.5: top}}
  idle: {length: 1, body: {y: [0, 100 linear]}}
  push: {arm: {x: 100}}
  bend: {elbow: {rotate: 90}}
  clench: {hand: {show: {0.25: fist}}, lamp: {color: "#0000FF"}}
  cover: {body: {x: 100, order: above arm}}
)";

// Members are built in order: the content is baked first, then the doll is made, and the
// constructor body loads the one into the other. A derived fixture passes more keys, which are
// appended to the common ones.
class SkeletonTest : public PictureTest {
 protected:
  explicit SkeletonTest(const std::string& moreKeys = "")
      : content({{"doll.skeleton/rig.svg", kRig},
                 {"doll.skeleton/skins/clothes.svg", kSkins},
                 {"doll.skeleton/keys.yaml", kKeys + moreKeys}}) {
    // A mistake in the rig or the keys shows here, before it can mislead a test about something
    // else.
    EXPECT_EQ(content.Mistakes(), "");
    doll.SetData(Assets::Load<SkeletonData>(content.PathOf("doll")));
    // Makes one listener for each kind of notice; the entries end in a space, as the expected
    // strings do.
    const auto note = [this](const char* what) {
      return [this, what](TrackEntry& entry) { log += fmt::format("{}:{} ", what, entry.Name()); };
    };
    doll.onStart.Add(&doll, note("start"));
    doll.onComplete.Add(&doll, note("complete"));
    doll.onInterrupt.Add(&doll, note("interrupt"));
    doll.onEnd.Add(&doll, note("end"));
    doll.onEvent.Add(&doll, [this](TrackEntry&, const SkeletonEvent& event) { log += event.name + " "; });
  }

  std::string Heard() { return std::exchange(log, {}); }
  float ArmAngle() { return doll.GetBone("arm").Placement().Angle(); }

  BakedContent content;
  Skeleton& doll = Node::Create("doll").Add<Skeleton>();
  std::string log;
};

TEST_F(SkeletonTest, AQueuedAnimationTakesOverInTheFrameThatTheFirstCompletes) {
  doll.Play("raise");
  doll.Queue("idle", true);
  // After 29 frames, 0.483 seconds, the events at 0 and 0.25 have passed. The 30th frame reaches
  // 0.5, where the last event, the completion and the change to the queued animation all come
  // together.
  StepFrames(29);
  EXPECT_EQ(Heard(), "start:raise begin half ");
  StepFrames(1);
  EXPECT_EQ(Heard(), "top complete:raise interrupt:raise start:idle ");
  StepSeconds(2);
  // The end of the replaced animation comes a frame after its interruption. The idle loop is one
  // second long, so two seconds complete it twice.
  EXPECT_EQ(Heard(), "end:raise complete:idle complete:idle ");
}

TEST_F(SkeletonTest, AReplacedAnimationIsSilentWhileItBlendsOutAndTakesItsQueueAlong) {
  const Ref<TrackEntry> raise = doll.Play("raise");
  const Ref<TrackEntry> queued = doll.Queue("push");
  StepFrames(24);
  Heard();
  doll.Play("idle").SetMix(0.5f);
  // 24 frames are 0.4 seconds, hence 72 degrees, and the new animation has no weight yet.
  EXPECT_NEAR(ArmAngle(), 72, 0.1);
  StepFrames(15);
  // Halfway through the mix of 0.5 seconds, "raise" has gone on to its last key, so half of 90
  // degrees is left. It passed 0.5 seconds on the way, but "top" must not be heard.
  EXPECT_NEAR(ArmAngle(), 45, 0.1);
  StepFrames(20);
  EXPECT_EQ(Heard(), "interrupt:raise start:idle end:raise ");
  EXPECT_EQ(ArmAngle(), 0);
  // The queued "push" goes with the animation it was waiting for.
  EXPECT_FALSE(raise || queued);
}

TEST_F(SkeletonTest, EventsComeOnceARoundInTheDirectionOfPlayHoweverLongTheStep) {
  doll.Loop("raise").SetReverse(true);
  doll.Advance(1.1f);
  // 1.1 seconds are two rounds of 0.5 and 0.1 of a third, played backwards: "top" comes first in
  // each round. The completion is told once for the whole step. The arm stands at 0.4 seconds, 72
  // degrees.
  EXPECT_EQ(Heard(), "start:raise top half begin top half begin top complete:raise ");
  EXPECT_NEAR(ArmAngle(), 72, 0.1);

  // Jumping to 0.3 seconds fires none of the events on the way, and a time scale of 0 holds the
  // arm there, at 54 degrees.
  doll.Play("raise").SetTime(0.3f).SetTimeScale(0);
  StepSeconds(1);
  EXPECT_EQ(Heard(), "interrupt:raise start:raise end:raise ");
  EXPECT_NEAR(ArmAngle(), 54, 0.1);
}

TEST_F(SkeletonTest, ListenersMayReplaceClearOrRebuildWhatIsCallingThem) {
  const SkeletonDataPtr data = Assets::Load<SkeletonData>(content.PathOf("doll"));
  const std::pair<Action, const char*> cases[] = {
      {[&] { doll.Play("idle"); }, "idle"}, {[&] { doll.ClearTracks(); }, ""}, {[&] { doll.SetData(data); }, ""}};
  for (const auto& [act, playing] : cases) {
    doll.Play("raise").onEvent.Add(&doll, act);
    doll.Queue("push");
    // This step would carry "raise" past its end, but the listener acts on an event before that.
    // The completion must then not be heard, nor the queued "push" begin.
    doll.Advance(0.6f);
    doll.Advance(0.1f);
    EXPECT_EQ(doll.CurrentName(), playing);
    EXPECT_EQ(Heard().find("complete"), std::string::npos);
  }
}

// The name is taken by value because the routine outlives the call that starts it. The counter is
// a pointer and must last as long as the routine.
Task PlayThenCount(Ref<Skeleton> skeleton, std::string name, int* count) {
  co_await skeleton->Play(name);
  ++*count;
}

TEST_F(SkeletonTest, AWaitEndsWithTheAnimationWhetherItCompletesIsReplacedOrIsMissing) {
  int resumed = 0;
  doll.StartRoutine(PlayThenCount(doll, "raise", &resumed));
  StepFrames(29);
  EXPECT_EQ(resumed, 0);
  StepFrames(1);
  EXPECT_EQ(resumed, 1);

  doll.StartRoutine(PlayThenCount(doll, "raise", &resumed));
  ExpectedError missing("no animation \"dance\"");
  doll.StartRoutine(PlayThenCount(doll, "dance", &resumed));
  StepFrames(1);
  // Two waits end here: the one on the "raise" that was cut off, and the one on an animation that
  // does not exist.
  EXPECT_EQ(resumed, 3);
}

TEST_F(SkeletonTest, MissingNamesAreLoggedAndHarmless) {
  EXPECT_FALSE(doll.FindSlot("elbow") || doll.FindBone("tail") || doll.HasSkin("cloak") || doll.HasAnimation("dance"));
  // "elbow" is a bone and no slot, so asking for it as a slot fails like an unknown name. What the
  // getters return can still be written to without harm.
  ExpectedError slot("no slot \"elbow\""), bone("no bone \"tail\""), skin("no skin \"cloak\""), key("\"hand:open\"");
  doll.GetSlot("elbow").color = Color::Clear();
  doll.GetBone("tail").SetScale(Vec2(0));
  doll.SetSkin("cloak");
  doll.GetSlot("hand").Show("open");
  // Showing an attachment that does not exist leaves the hand's cell empty, and the other parts
  // stay as they were.
  EXPECT_EQ(Row(), "RGGG...W");
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItKeysAndCodeActsUnderBoth) {
  doll.Play("raise").SetTime(0.5f);
  doll.Play("push", false, 1);
  // The hand's pivot is 3.5 units right of the arm's joint at (1, 0.5). Track 1 moves that joint
  // to (2, 0.5) and track 0 turns it by 90 degrees, so the hand stands at (2, 4).
  EXPECT_NEAR(glm::distance(doll.GetBone("hand").WorldPosition(), Vec2(2, 4)), 0, 1e-3);
  EXPECT_NEAR(doll.GetBone("lamp").Placement().Angle(), 45, 0.1);
  doll.SetConstraint("tether", 0);
  EXPECT_EQ(doll.GetBone("lamp").Placement().Angle(), 0);

  doll.PlayRest(0);
  doll.GetBone("hand").SetScale(Vec2(0));
  // Track 0 is at rest, but "push" on track 1 still shifts the arm by one cell. The scale set by
  // code hides the hand until the pose is reset.
  EXPECT_EQ(Row(), "R.GGG..W");
  doll.ResetPose();
  doll.ClearTrack(1);
  EXPECT_EQ(Row(), "RGGGB..W");
}

TEST_F(SkeletonTest, SkinsCombineOverTheDefaultOne) {
  EXPECT_EQ(Row(), "RGGGB..W");
  doll.SetSkin("cap");
  EXPECT_EQ(Row(), "RGGGBRRW");
  Skin look("look");
  // Order matters: "greenCap" fills the same slot as "cap" and is added after it, so green is what
  // shows.
  for (const char* part : {"coat", "cap", "greenCap"}) look.Add(doll.Data().GetSkin(part));
  doll.SetSkin(look);
  EXPECT_EQ(Row(), "BGGGBGG.");
  EXPECT_EQ(doll.GetSlot("hat").Shown()->name, "greenCap/hat");
}

TEST_F(SkeletonTest, ACopiedAttachmentTakesAnotherPictureAndMaterialWithoutTouchingTheOriginal) {
  doll.SetSkin("cap");
  const int hat = doll.GetSlot("hat").Index();
  const std::shared_ptr<Attachment> painted = doll.WornSkin().Find(hat, "hat")->Copy();
  painted->Repoint(Texture::Create(Pixels(3, 7, Premultiplied(Color::White()))));
  doll.WornSkin().Set(hat, "hat", painted);
  // The new texture has 3 by 7 pixels, yet the attachment still covers its two cells: its size
  // comes from the attachment, not from the texture.
  EXPECT_EQ(Row(), "RGGGBWWW");
  painted->material = Material::Create(kSkeletonShader);
  SetHairGradient(*painted->material, kBlue, kBlue);
  EXPECT_EQ(Row(), "RGGGBBBW");

  doll.SetSkin("cap");
  // Setting the skin anew brings the red cap back, so the changes went to the worn skin and not to
  // the skeleton's data.
  EXPECT_EQ(Row(), "RGGGBRRW");
  doll.GetSlot("hat").SetAttachment(
      Attachment::FromSprite(Sprite::Create(Texture::Create(Pixels(100, 100, Premultiplied(kGreen))))));
  // A sprite of 100 by 100 pixels is one cell wide, so the second hat cell stays empty.
  EXPECT_EQ(Row(), "RGGGBG.W");
}

TEST_F(SkeletonTest, SlotsAreKeyedTintedAndReordered) {
  doll.Play("clench");
  EXPECT_EQ(Row(), "RGGGB..B");
  StepSeconds(0.3);
  EXPECT_EQ(Row(), "RGGGW..B");
  doll.Play("cover");
  // The body moves onto the first arm cell and is drawn above it by its keyed order. The lamp and
  // the hand, which "cover" does not key, go back to their defaults.
  EXPECT_EQ(Row(), ".RGGB..W");
  doll.Play("idle");
  doll.GetBone("body").SetPosition({1.5f, 0.5f});
  // The body lies on that cell again, but without the keyed order the arm covers it.
  EXPECT_EQ(Row(), ".GGGB..W");

  doll.GetSlot("lamp").SetTint(kRed, kBlue);
  // A straight blend from blue below to red above gives a red of about 217 at height 0.85 and a
  // blue of about 191 at 0.25, a little over the limits.
  EXPECT_GT(At({7.5f, 0.85f}).r, 200);
  EXPECT_GT(At({7.5f, 0.25f}).b, 180);
}

TEST_F(SkeletonTest, APartTakesItsOwnTurnAndMasksApply) {
  Band(Color::White(), 0, 8).sortingOrder = 1;
  SkeletonPart& arm = Node::Create("arm", doll.node()).Add<SkeletonPart>();
  arm.sortingOrder = 2;
  // The white band lies between the two orders: the body is drawn beneath it, and the arm with its
  // hand above it as a part of its own.
  EXPECT_EQ(Row(), "WGGGBWWW");
  arm.sortingOrder = 0;
  doll.sortingOrder = 2;
  EXPECT_EQ(Row(), "RWWWWWWW");
  arm.node().SetActive(false);
  // With its part switched off, the arm is drawn by the skeleton again, in the skeleton's own
  // order.
  EXPECT_EQ(Row(), "RGGGBWWW");
  doll.maskInteraction = MaskInteraction::VisibleInsideMask;
  // There is no mask in the scene, so nothing of the doll is visible and the band alone remains.
  EXPECT_EQ(Row(), "WWWWWWWW");
}

TEST_F(SkeletonTest, AFollowerStaysOnItsBoneOutOfSightAndInAMirror) {
  doll.node().SetPosition({100, 0, 0});
  doll.node().SetLocalScale({-2, 2, 1});
  Node& toy = Node::Create("toy");
  toy.Add<BoneFollower>().Follow(doll, "hand");
  doll.Play("raise");
  StepSeconds(0.5);
  // In the doll's own space the raised hand is at (1, 4). The mirrored, doubled node takes that to
  // 100 - 2 = 98 and 2 * 4 = 8. The toy takes over the mirroring, but not the size.
  EXPECT_NEAR(glm::distance(toy.Position(), Vec3(98, 8, 0)), 0, 1e-3);
  EXPECT_NEAR(toy.LocalAngles().z, -90, 0.1);
  EXPECT_EQ(toy.LocalScale(), Vec3(-1, 1, 1));

  // Turns the relation round: the toy's position now moves the bone, which brings the hand from
  // out of view into the fourth cell.
  toy.Require<BoneFollower>().drivesBone = true;
  toy.SetPosition({3.5f, 0.5f, 0});
  StepFrames(1);
  EXPECT_EQ(Row().substr(3, 1), "B") << "a bone that code has pulled into view is not culled";
}

// A follower whose node nobody reads leaves its skeleton unposed; whenever it is read, through the node or through
// what hangs below it, or let go, it is where a follower read every frame would be.
TEST_F(SkeletonTest, AFollowerReadLateIsWhereOneReadEveryFrameIs) {
  Skeleton& twin = Node::Create("twin").Add<Skeleton>();
  twin.SetData(Assets::Load<SkeletonData>(content.PathOf("doll")));
  const Vec3 apart(0, 3, 0);
  twin.node().SetPosition(apart);
  Node& watched = Node::Create("watched");
  watched.Add<BoneFollower>().Follow(doll, "hand");
  Node& unwatched = Node::Create("unwatched");
  BoneFollower& late = unwatched.Add<BoneFollower>();
  late.Follow(twin, "hand");
  Node& held = Node::Create("held", unwatched);
  held.SetLocalPosition({1, 0, 0});
  const auto expectAlike = [&](const char* when) {
    EXPECT_NEAR(glm::distance(unwatched.Position() - apart, watched.Position()), 0, 1e-4) << when;
    EXPECT_NEAR(unwatched.LocalAngles().z, watched.LocalAngles().z, 1e-3) << when;
  };

  doll.Play("raise");
  twin.Play("raise");
  for (int frame = 0; frame < 12; ++frame) {
    StepFrames(1);
    // Reading the position is the point of this line, as it keeps one follower posed every frame
    // while the other is left unread.
    watched.Position();
  }
  // This must come before any read of the unwatched node itself, or the read from below would find
  // it already up to date.
  EXPECT_NEAR(glm::distance(held.Position() - apart, watched.ToWorld({1, 0, 0})), 0, 1e-4) << "read from below";
  expectAlike("read");

  StepFrames(5);
  // The follower has to catch up before the new scale is stored, or its late update would
  // overwrite what the code has set.
  unwatched.SetLocalScale({1, 2, 1});
  EXPECT_EQ(unwatched.LocalScale(), Vec3(1, 2, 1)) << "what code sets comes after the follower";
  expectAlike("set");

  StepFrames(5);
  late.SetEnabled(false);
  const Vec3 letGo = watched.Position();
  // 27 frames have passed in all after this, fewer than the 30 that "raise" takes, so the watched
  // follower is still moving while the released one must stand still.
  StepFrames(5);
  EXPECT_NE(watched.Position(), letGo);
  EXPECT_NEAR(glm::distance(unwatched.Position() - apart, letGo), 0, 1e-4) << "where it was when it was let go";
}

class MeshTest : public SkeletonTest {
 protected:
  // Makes the arm's picture a mesh bent by two bones and hangs the hand from the elbow, so that
  // both follow the joint.
  MeshTest() : SkeletonTest("meshes: {arm: [arm, elbow]}\nbones: {elbow: [hand]}") {}
};

TEST_F(MeshTest, APictureBendsAtTheJointWithoutAGap) {
  EXPECT_EQ(Row(), "RGGGB..W");
  doll.Play("bend");
  // The elbow is at (2.5, 0.5). The points lie before the joint, right beside it, and 1.2 units up
  // the part that now points upwards. The hand was 2 units beyond the elbow, so it ends at (2.5,
  // 2.5).
  for (const Vec2& point : {Vec2(1.5, 0.5), Vec2(2.45, 0.55), Vec2(2.5, 1.7)})
    EXPECT_TRUE(IsNear(At(point), Premultiplied(kGreen)));
  EXPECT_TRUE(IsNear(At({2.5, 2.5}), Premultiplied(kBlue)));
  EXPECT_EQ(Row().substr(3), "....W");
}

TEST_F(MeshTest, LoopingAndDrawingAllocateNothing) {
  // The fixture's listener appends to the log, which would allocate on completions while the test
  // is counting.
  doll.onComplete.Clear();
  doll.Loop("clench");
  doll.Loop("cover", 1);
  DrawList list;
  const auto playFor = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      StepFrames(1);
      list.Begin(Rect::FromCenter(Vec2(0), Vec2(20)), 10);
      list.Draw(doll);
      list.End();
    }
  };
  // A first half second lets buffers grow to their working size; the count covers the second that
  // follows.
  playFor(30);
  const size_t before = AllocationCount();
  playFor(60);
  EXPECT_EQ(AllocationCount(), before);
  // Guards against a count of zero that comes from drawing nothing.
  EXPECT_GT(list.Vertices().size(), 16);
}

}  // namespace
}  // namespace tt
