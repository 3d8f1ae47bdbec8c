/*
 * Drags a tool on a cord, clips it beside a character or under the head of a bed's patient, and
 * sends it home again. Letting go picks the path: without a vessel the tool clips after a short
 * delay and LateUpdate then watches the distance, with one it is placed at once. The flag
 * inCharaBody ties this together: dragging clears it, ClipTo sets it, LateUpdate polls it and a
 * paired tool reads it. The helpers at the top keep no state of their own, and the shock paddles
 * use them too.
 */
#include "game/props/rescue/clip_line.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/characters/humanoid.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/delay.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(RC_Cord);
DEFINE_TYPE(RC_LineToolCtrl);

namespace ClipLine {

Ref<Humanoid> CharacterAt(Vec2 worldPoint) {
  for (const Ref<Collider>& collider : Physics::OverlapPointAll(worldPoint)) {
    const Ref<Humanoid> character = collider->node().GetAbove<Humanoid>();
    // A character in a drawer is passed over rather than ending the search, so one behind her can
    // still be found.
    if (character && !character->IsInDrawer()) return character;
  }
  return nullptr;
}

Node& PartOf(Node& character, std::string_view path) {
  const Ref<Node> part = character.Find(path);
  return part ? *part : character;
}

void OpenSwitchObjs(const std::vector<Ref<Node>>& objects) {
  if (objects.empty()) return;
  if (objects.size() == 1) return objects.front()->SetActive(true);
  // With several objects, one that is already on stays the only one, so the second tool of a pair
  // does not light another.
  if (std::ranges::any_of(objects, [](const Ref<Node>& object) { return object && object->ActiveSelf(); })) return;
  if (const Ref<Node>& chosen = Random::Pick(objects)) chosen->SetActive(true);
}

void CloseSwitchObjs(const std::vector<Ref<Node>>& objects) {
  for (const Ref<Node>& object : objects) {
    if (object) object->SetActive(false);
  }
}

// For a part at (1, 2) the left tool goes to (0.8, 1.6) and the right one to (1.2, 1.6); with
// `level` the y stays 2. The z of 0 also takes the tool back from its held depth.
Vec3 ClipSpot(Vec3 part, bool isLeft, bool level) {
  const float x = isLeft ? part.x - kSideOffset : part.x + kSideOffset;
  return {x, level ? part.y : part.y - kDropOffset, 0};
}

Vec3 HeldSpot(const Node& tool, Vec3 fingerWorld, Vec2 min, Vec2 max) {
  const Ref<Node> parent = tool.Parent();
  // The limits are in the parent's space, so the finger is converted before it is clamped: with
  // limits of -3 to 3, a local (5, 1) becomes (3, 1).
  const Vec3 local = parent ? parent->ToLocal(fingerWorld) : fingerWorld;
  return {std::clamp(local.x, min.x, max.x), std::clamp(local.y, min.y, max.y), local.z};
}

}  // namespace ClipLine

// The cord

namespace {

constexpr int kCordPoints = 12;
/// A cord this long or longer hangs by the whole of its sag; a shorter one by its share of it.
constexpr float kFullSagLength = 4;

}  // namespace

void RC_Cord::Start() {
  Base::Start();
  line = node().Get<LineRenderer>();
  if (line) line->worldSpace = true;
  LateUpdate();
}

void RC_Cord::LateUpdate() {
  if (!line || !tool) return;
  const Vec2 from = node().Position(), to = tool->Position();
  // A cord 2 units long with a sag of 0.5 hangs by 0.25. The factor 4t(1 - t) below is 0 at both
  // ends and 1 in the middle, so the ends stay on the socket and the tool.
  const float hang = sag * std::min(1.f, glm::distance(from, to) / kFullSagLength);
  line->points.clear();
  for (int i = 0; i <= kCordPoints; ++i) {
    const float t = static_cast<float>(i) / kCordPoints;
    line->points.push_back(glm::mix(from, to, t) - Vec2(0, hang * 4 * t * (1 - t)));
  }
}

// The line tool

void RC_LineToolCtrl::Start() {
  Base::Start();
  initPos = node().LocalPosition();
  if (MaxRadiusXY) {
    MaxXandY = Vec2(MaxRadiusXY->LocalPosition());
    // A marker at (2, 1.5) allows -2 to 2 across and -1.5 to 1.5 up and down. It is read only
    // here, so moving it later changes nothing.
    MinXandY = -MaxXandY;
  }
  onTouchDown.Add(this, &RC_LineToolCtrl::OnMyTouchDown);
  onTouchUp.Add(this, &RC_LineToolCtrl::OnMyTouchUp);
}

void RC_LineToolCtrl::SetParentOrder(int order) {
  if (const Ref<Node> parent = node().Parent()) {
    if (const Ref<SortingGroup> group = parent->Get<SortingGroup>()) group->sortingOrder = order;
  }
}

void RC_LineToolCtrl::OnMyTouchDown() {
  if (Effect) Effect->SetActive(true);
  SetParentOrder(kHeldOrder);
}

void RC_LineToolCtrl::OnTouchDragMoving() {
  // Cleared on each drag step, or LateUpdate could send the tool home while the finger carries it
  // away from her.
  inCharaBody = false;
  // The absolute scale keeps the offset's direction when the tool is mirrored by a negative x
  // scale.
  const Vec3 finger = touchPos_W + Vec3(offset * std::abs(localScale().x), 0);
  node().SetLocalPosition(MaxRadiusXY ? ClipLine::HeldSpot(node(), finger, MinXandY, MaxXandY)
                                      : ClipLine::HeldSpot(node(), finger, LimitMin, LimitMax));
  Vec3 world = node().Position();
  world.z = ClipLine::kHeldZ;
  node().SetPosition(world);
}

void RC_LineToolCtrl::OnMyTouchUp() {
  if (!vessel) return CheckCharaFunc();
  if (vessel->childGoodss.empty()) return ResumeInit();
  ClipUnderPatientHead();
}

void RC_LineToolCtrl::ClipUnderPatientHead() {
  LoopSound();
  Node& patient = vessel->childGoodss.front()->node();
  const Ref<Node> head =
      patient.Find(ClipLine::kHeadPart) ? patient.Find(ClipLine::kHeadPart) : patient.Find(ClipLine::kBabyHeadPart);
  // This is a world position, unlike the local one in ClipTo. inCharaBody is not set here, so a
  // bed's tool relies on the bed calling ResumeInit when the patient is taken out.
  Vec3 spot = (head ? *head : patient).Position();
  spot.y -= kUnderHead;
  node().SetPosition(spot);
  OpenSwitchObj();
}

void RC_LineToolCtrl::CheckCharaFunc() {
  const Ref<Humanoid> character = ClipLine::CharacterAt(node().Position());
  if (!character) return ResumeInit();
  // Two quick releases would otherwise leave two clips pending; only the latest may run.
  clipping.Stop();
  clipping = DelayCall(this, kClipDelaySeconds, [this, character] {
    if (character) ClipTo(*character);
  });
}

void RC_LineToolCtrl::ClipTo(Humanoid& character) {
  LoopSound();
  charaTrans = character.node();
  inCharaBody = true;
  const Node& part = ClipLine::PartOf(character.node(), TouchCharaPart);
  const Ref<Node> parent = node().Parent();
  const Vec3 v = parent ? parent->ToLocal(part.Position()) : part.Position();
  node().SetLocalPosition(ClipLine::ClipSpot(v, node().Name() == "Left"));
  if (HandCcy && GrandFrather) {
    const Ref<SortingGroup> raised = GrandFrather->Get<SortingGroup>();
    const Ref<SortingGroup> hers = character.node().Get<SortingGroup>();
    if (raised) {
      OldSortOrder = raised->sortingOrder;
      // One above her own order puts the raised group in front of her: 5 gives 6, and a character
      // without a sorting group counts as 0 and gives 1.
      raised->sortingOrder = (hers ? hers->sortingOrder : 0) + 1;
    }
  }
  OpenSwitchObj();
}

void RC_LineToolCtrl::LateUpdate() {
  if (!inCharaBody || !charaTrans) return;
  const Vec3 part = ClipLine::PartOf(*charaTrans, TouchCharaPart).Position();
  if (glm::distance(part, node().Position()) > kFollowDistance) {
    // ResumeInit leaves this flag alone, so it is cleared here; otherwise this check would fire
    // again and the paired tool would still count this one as clipped.
    inCharaBody = false;
    ResumeInit();
  }
}

void RC_LineToolCtrl::ResumeInit() {
  // A clip still waiting would pull the tool back onto the character after it had gone home.
  clipping.Stop();
  if (Effect) Effect->SetActive(false);
  SetParentOrder(kHomeOrder);
  node().SetLocalPosition(initPos);
  StopLoop();
  if (HandCcy && GrandFrather) {
    if (const Ref<SortingGroup> raised = GrandFrather->Get<SortingGroup>()) raised->sortingOrder = OldSortOrder;
  }
  if (SwitchObjs.empty()) return;
  // A paired tool still clipped keeps the display on.
  DelayCall(this, kCloseDelaySeconds, [this] {
    // Tested when the delay ends, not when it starts: if both tools let go in the same frame, each
    // finds the other's flag already cleared.
    if (!otherTool || !otherTool->inCharaBody) CloseSwitchObj();
  });
}

void RC_LineToolCtrl::LoopSound() {
  // Only one sound handle is kept, so the old loop must end before a new one replaces it. A name
  // that does not parse leaves the tool silent.
  StopLoop();
  if (const std::optional<SoundType> sound = ParseEnum<SoundType>(audioName)) sourceItem = PlaySound(*sound, true);
}

void RC_LineToolCtrl::StopLoop() { StopSound(std::exchange(sourceItem, kNoSound)); }

void RC_LineToolCtrl::OnDisable() {
  // A loop must not outlive the place.
  StopLoop();
  Base::OnDisable();
}

}  // namespace tt
