/*
 * Reacts to the events of vessels and goods so that instruments, a glow stick and the octopus's
 * hand answer to what is put where. Both instrument classes show a note node and loop a skeleton
 * animation while somebody plays, then hide the notes and play the out animation. The toy base
 * turns entering and leaving a vessel into two virtual calls, which the glow stick uses to switch
 * its light. ParentInfo stands apart: Init records what ResetRehabilitate later puts back, so it
 * has to run first.
 */
#include "game/props/palace_performers.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/humanoid.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/vessels/hand_slot.h"

namespace tt {

DEFINE_TYPE(EnterCharacterPlayAnimation);
DEFINE_TYPE(EnterMusicalInstrumentsPerformed);
DEFINE_TYPE(EnterHandOpenObj_Toy);
DEFINE_TYPE(LuminousStick);
DEFINE_TYPE(Seabed_Fork);
DEFINE_TYPE(Seabed_OctopusVessel);
DEFINE_TYPE(ParentInfo);

namespace {

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// The instrument that plays for whoever is at it

void EnterCharacterPlayAnimation::InitAll() {
  Base::InitAll();
  Show(yinfu, false);
  onChildAdded.Add(this, &EnterCharacterPlayAnimation::Enter_Vessel);
  onChildRemoved.Add(this, &EnterCharacterPlayAnimation::Out_Vessel);
}

void EnterCharacterPlayAnimation::OnDele() {
  // The handle is cleared as it is handed over, so one sound is stopped once. This covers an
  // instrument deleted while somebody is still at it, whose looping sound would otherwise play on.
  if (num != -1) StopSound(std::exchange(num, -1));
  Base::OnDele();
}

void EnterCharacterPlayAnimation::Enter_Vessel(Goods& /*goods*/) {
  Show(yinfu, true);
  // A second player joins the first one's tune rather than starting another over it.
  if (soundType != SoundType::none && num == -1) num = PlaySound(soundType, true);
  if (musicalInstruments) musicalInstruments->Loop(enterAnimationName);
}

void EnterCharacterPlayAnimation::Out_Vessel(Goods& /*goods*/) {
  // While anybody remains, notes, tune and animation go on; the departure that empties the list
  // ends all three.
  if (!childGoodss.empty()) return;
  Show(yinfu, false);
  if (num != -1) StopSound(std::exchange(num, -1));
  if (musicalInstruments) musicalInstruments->Play(outAnimationName);
}

// The seat at an instrument

void EnterMusicalInstrumentsPerformed::InitAll() {
  Base::InitAll();
  ShowPlaying(false);
  onPlayAnim.Add(this, &EnterMusicalInstrumentsPerformed::OnPlayInterAnim);
  // Leaving the seat silences the instrument directly, without waiting for a motion's end event
  // from a sitter who has gone.
  onChildRemoved.Add(this, [this](Goods&) { ShowPlaying(false); });
  onChildAddedFin.Add(this, &EnterMusicalInstrumentsPerformed::PlayForPlayer);
}

void EnterMusicalInstrumentsPerformed::Start() {
  Base::Start();
  EventManager::Register(EventID::CloseLoading, this, &EnterMusicalInstrumentsPerformed::CloseLoad);
}

void EnterMusicalInstrumentsPerformed::PlayForPlayer(Goods& goods) {
  // Townspeople are left to OnPlayInterAnim, which follows the motions they play. The empty test
  // also guards front() below, which is undefined on an empty vector.
  if (Ref(goods).As<ITownsperson>() || characterEnterAnimationName.empty()) return;
  const Ref<Humanoid> player = goods.node().Get<Humanoid>();
  if (!player) return;
  player->PlayAnim(characterEnterAnimationName.front(), true);
  ShowPlaying(true);
}

void EnterMusicalInstrumentsPerformed::CloseLoad() {
  if (!childGoodss.empty()) ShowPlaying(true);
}

void EnterMusicalInstrumentsPerformed::OnPlayInterAnim(const std::string& animName, const std::string& eventName) {
  // Motions outside the list leave the instrument as it is. With the default list, the start of
  // "zuozhe/zuo_tanqin" shows the notes and its end hides them.
  if (std::ranges::find(characterEnterAnimationName, animName) == characterEnterAnimationName.end()) return;
  if (eventName == kMotionStart) ShowPlaying(true);
  if (eventName == kMotionEnd) ShowPlaying(false);
}

void EnterMusicalInstrumentsPerformed::ShowPlaying(bool isPlaying) {
  Show(yinfu, isPlaying);
  if (!musicalInstruments) return;
  if (isPlaying) {
    musicalInstruments->Loop(enterAnimationName);
  } else {
    musicalInstruments->Play(outAnimationName);
  }
}

// Toys that know where they are put

void EnterHandOpenObj_Toy::InitAll() {
  Base::InitAll();
  onInVessel.Add(this, [this](Vessel& vessel) { EnterVesselEvent(vessel); });
  onOutVessel.Add(this, [this](Vessel&) { OutVesselEvent(); });
}

void EnterHandOpenObj_Toy::InitInVessel() {
  Base::InitInVessel();
  // A toy that is already in a vessel when it is set up gets the same call as one put there later,
  // so subclasses need one handler for both.
  if (parentVessel) EnterVesselEvent(*parentVessel);
}

void LuminousStick::Init_DoneData() {
  Base::Init_DoneData();
  if (!parentVessel) Glow(false);
}

void LuminousStick::EnterVesselEvent(Vessel& vessel) {
  // A vessel of another type gives null, so a stick put on a shelf goes dark without a sound.
  const bool inHand = dynamic_cast<CharaHandVessel*>(&vessel) != nullptr;
  if (inHand) PlaySound(SoundType::magic);
  Glow(inHand);
}

void LuminousStick::OutVesselEvent() { Glow(false); }

void LuminousStick::Glow(bool on) {
  if (const Ref<Node> light = node().Find("Light")) light->SetActive(on);
}

bool Seabed_OctopusVessel::CanInVessel(Goods& goods) {
  // Being a fork is needed but not enough, as the base vessel can still refuse it.
  return goods.node().Get<Seabed_Fork>() && Base::CanInVessel(goods);
}

// Where a thing belongs

void ParentInfo::Init() {
  Log::Debug("{}", node().Name());
  parten = node().Parent();
  locaPosition = node().LocalPosition();
  // A node without a sprite or a sorting group leaves that field unchanged, and ResetRehabilitate
  // skips it by the same test.
  if (const Ref<SpriteRenderer> sprite = node().Get<SpriteRenderer>()) orderLayerSP = sprite->sortingOrder;
  if (const Ref<SortingGroup> group = node().Get<SortingGroup>()) orderLayerSG = group->sortingOrder;
}

void ParentInfo::ResetRehabilitate() {
  node().SetParent(parten, Keep::World);
  if (const Ref<SpriteRenderer> sprite = node().Get<SpriteRenderer>()) sprite->sortingOrder = orderLayerSP;
  if (const Ref<SortingGroup> group = node().Get<SortingGroup>()) group->sortingOrder = orderLayerSG;
}

}  // namespace tt
