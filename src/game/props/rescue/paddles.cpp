/*
 * Clips a pair of paddles to a character, shakes her and brings their machine alongside. Letting
 * go of a paddle finds the character, and after a short delay ClipTo moves the machine, then the
 * paddle; ResumeInitPos takes it all back. The shared state is curCharaName: empty means
 * unclipped, and each paddle reads its partner's before it hides the displays or sends the machine
 * home. Grabbing the machine resets both paddles, and a paddle let go on a different character
 * uses that same reset.
 */
#include "game/props/rescue/paddles.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/humanoid.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/delay.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(RC_CCY);
DEFINE_TYPE(RC_CCYToys);

namespace {

void ShowIfSet(const Ref<Node>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// A paddle

void RC_CCY::OnCreate() {
  Base::OnCreate();
  // Kept in the parent's space, so home travels with the machine when that moves.
  initPos = node().LocalPosition();
}

void RC_CCY::Start() {
  Base::Start();
  onTouchUp.Add(this, &RC_CCY::OnMyTouchUp);
  ccyToy = node().GetAbove<RC_CCYToys>();
}

void RC_CCY::OnEnable() {
  Base::OnEnable();
  // Both events share one handler: with a name as first argument only the paddle on that character
  // reacts, without arguments the paddle goes home whatever it is clipped to.
  EventManager::Register(EventID::removeCCY, this, &RC_CCY::ResumeInitPos);
  EventManager::Register(EventID::StartLoading, this, &RC_CCY::ResumeInitPos);
}

void RC_CCY::OnDisable() {
  EventManager::UnRegister(EventID::removeCCY, this);
  EventManager::UnRegister(EventID::StartLoading, this);
  ShowIfSet(Show1, false);
  ShowIfSet(Show2, false);
  Base::OnDisable();
}

// Dragging leaves curCharaName and the shake as they are; only letting go decides whether the
// paddle clips again or goes home.
void RC_CCY::OnTouchDragMoving() {
  const Vec3 finger = touchPos_W + Vec3(offset * std::abs(localScale().x), 0);
  node().SetLocalPosition(ClipLine::HeldSpot(node(), finger, LimitMin, LimitMax));
  Vec3 world = node().Position();
  world.z = ClipLine::kHeldZ;
  node().SetPosition(world);
}

void RC_CCY::OnMyTouchUp() {
  const Ref<Humanoid> character = ClipLine::CharacterAt(node().Position());
  if (!character) return ResumeInitPos({});
  // The pair works on one character at a time: another one first sends both home.
  if (other_CCY && other_CCY->curCharaName != character->node().Name() && ccyToy) ccyToy->OnMyTouchDown();
  // This wait of 0.1 s is longer than the 0.02 s after which a reset hides the displays, so a
  // reset just above cannot switch off what the new clip shows.
  DelayCall(this, kClipDelaySeconds, [this, character] {
    if (character) ClipTo(*character);
  });
}

void RC_CCY::ClipTo(Humanoid& character) {
  // The machine goes first because the paddle sits below it: the spot worked out further down must
  // be in the parent's space as it is after the move.
  if (ccyToy) ccyToy->MoveBeside(character.node().Parent());
  // Ends the shake of an earlier clip, so that two never run on a character at once.
  curTween.Kill();
  if (needShake) {
    curTween = Tweens::ShakePosition(character.node(), {kShakeStrength, 0, 0}, kShakeSeconds, kShakeVibrato)
                   .SetLoops(kLoopForever, LoopType::Yoyo);
  }
  curCharaName = character.node().Name();
  const Node& part = ClipLine::PartOf(character.node(), TouchCharaPart);
  const Ref<Node> parent = node().Parent();
  const Vec3 v = parent ? parent->ToLocal(part.Position()) : part.Position();
  const bool isLeft = name == "Left";
  // Only a left paddle with isMianZhao clips level: for a part at y 2 it stays at 2, while any
  // other paddle drops to 1.6.
  node().SetLocalPosition(ClipLine::ClipSpot(v, isLeft, isLeft && isMianZhao));
  ClipLine::OpenSwitchObjs(SwitchObjs);
  ShowIfSet(Show1, true);
  ShowIfSet(Show2, true);
  if (HandCcy && GrandFrather) {
    const Ref<SortingGroup> raised = GrandFrather->Get<SortingGroup>();
    const Ref<SortingGroup> hers = character.node().Get<SortingGroup>();
    if (raised) {
      OldSortOrder = raised->sortingOrder;
      raised->sortingOrder = (hers ? hers->sortingOrder : 0) + 1;
    }
  }
}

void RC_CCY::ResumeInitPos(const Args& args) {
  // A paddle on "B" ignores a call for "A". A first argument that is not a string counts as no
  // name at all.
  if (!args.empty() && args.Is<std::string>(0) && args.Get<std::string>(0) != curCharaName) return;
  // Cleared before the tests below. When both paddles are reset in turn, the first leaves the
  // machine in place because its partner still has a name; the second finds the first one's name
  // empty and sends the machine home.
  curCharaName.clear();
  if (!SwitchObjs.empty()) {
    DelayCall(this, kCloseDelaySeconds, [this] {
      if (!other_CCY || other_CCY->curCharaName.empty()) CloseSwitchObj();
    });
  }
  // The machine stays beside a character while the other paddle is still on her.
  if (ccyToy && (!other_CCY || other_CCY->curCharaName.empty())) ccyToy->GoHome();
  if (HandCcy && GrandFrather) {
    if (const Ref<SortingGroup> raised = GrandFrather->Get<SortingGroup>()) raised->sortingOrder = OldSortOrder;
  }
  node().SetLocalPosition(initPos);
  // She stops shaking where she is.
  curTween.Kill();
  curTween = {};
}

void RC_CCY::CloseSwitchObj() { ClipLine::CloseSwitchObjs(SwitchObjs); }

// The machine

void RC_CCYToys::Start() {
  Base::Start();
  onTouchDown.Add(this, &RC_CCYToys::OnMyTouchDown);
}

void RC_CCYToys::OnMyTouchDown() {
  // With no mask interaction the sprites are drawn whole, even where a mask would have cut them.
  for (const Ref<SpriteRenderer>& sprite : node().GetAllBelow<SpriteRenderer>(Search::All)) {
    sprite->maskInteraction = MaskInteraction::None;
  }
  for (const Ref<RC_CCY>& paddle : chuChanYi) {
    if (paddle) paddle->ResumeInitPos({});
  }
}

void RC_CCYToys::MoveBeside(Ref<Node> parentOfCharacter) {
  if (!isAway) {
    isAway = true;
    // Noted before the vessel is left and the parent changed below, as those steps would overwrite
    // what GoHome needs.
    ccyToyInitParent = node().Parent();
    ccyToyInitVessel = parentVessel;
    hadVessel = bool(parentVessel);
  }
  if (parentVessel) OutVessel(true);
  if (parentOfCharacter && (!node().Parent() || node().Parent()->Name() != parentOfCharacter->Name())) {
    node().SetParent(parentOfCharacter);
  }
  KeepPlaceForSave();
}

void RC_CCYToys::GoHome() {
  // Makes the reset harmless for a machine that never moved, and for a second call after it is
  // back.
  if (!isAway) return;
  isAway = false;
  const Ref<Node> parent = std::exchange(ccyToyInitParent, nullptr);
  const Ref<Vessel> vessel = std::exchange(ccyToyInitVessel, nullptr);
  // Listed among the vessel's things again, not only pointing at it, so that the vessel keeps it and saves it.
  if (vessel && vessel->CanInVessel(*this)) {
    vessel->InVessel_Rebuild(*this);
  } else if (std::exchange(hadVessel, false)) {
    // Reached when the machine came from a vessel that is gone or no longer takes it; its old
    // parent is then not used, and the place is not stored again here.
    return HitVessel();
  } else if (parent) {
    node().SetParent(parent);
  }
  KeepPlaceForSave();
}

void RC_CCYToys::KeepPlaceForSave() {
  // A change of parent keeps the machine where it is on screen; a save must find it there too, under the new parent.
  SetLocalPos(localPos());
}

}  // namespace tt
