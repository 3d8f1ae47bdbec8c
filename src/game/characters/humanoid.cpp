/*
 * Drives a grown character under a finger, in the drawer, on a seat and in motions with other
 * things. Animation requests go through PlayAnim and AddAnim, which refuse them while the face is
 * locked and otherwise resolve the name and choose the mix. PlayMotion switches slots for the
 * length of a motion: one SetCharaVesselCanUse returns the earlier states, and the other takes
 * them back at the end. `parentVessel` matters whenever goods are put down, since they must not
 * fall into what holds the character.
 */
#include "game/characters/humanoid.h"

#include "engine/audio/audio_clip.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/files.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/saved_sound.h"
#include "game/core/util/anim_names.h"
#include "game/core/util/delay.h"
#include "game/touch/inter_extension.h"
#include "game/touch/my_global.h"
#include "game/vessels/body_slots.h"

namespace tt {

void SitOrStand(Goods& goods, bool isSitDown) {
  if (auto* sitter = dynamic_cast<ISitChair*>(&goods)) isSitDown ? sitter->SitDown() : sitter->StandUp();
}

DEFINE_TYPE(HumanoidSaveData);
DEFINE_TYPE(Humanoid);

namespace {

using enum _MyTitleEnum;

/// A character grows less under a finger than a toy does.
constexpr float kLiftedScale = 1.05f;
constexpr float kQuietDressingSeconds = 3;
/// A child's recording is faint, so it is played this many times at once.
constexpr int kVoiceLayers = 5;

// What OffVesselData::vesselCtrlNum asks for.
constexpr int kLockGoods = 0, kPutGoodsDown = 1;
constexpr float kHandDropReach = 1, kHeadDropReach = 1.5f;

// A slot name that _MyTitleEnum lacks counts as a hand; SetCharaVesselCanUse then tells left from
// right by the slot's own type.
_MyTitleEnum KindOf(_MyNewTitleEnum slot) { return ParseEnum<_MyTitleEnum>(EnumName(slot)).value_or(characters_hand); }

}  // namespace

Humanoid::Humanoid() { hitTitles = {ground, groundVessel, rock, chair, humanSize, justCharacter, door, bagBan}; }

void Humanoid::InitAll() {
  Base::InitAll();
  canEdgeMoveCam = false;
  if (stateDefAnim.empty()) stateDefAnim = CharaAnimType::moren;
  lArmTf = node().FindDeep("LArm");
  rArmTf = node().FindDeep("RArm");
  // Comes before the loop below, which watches only the vessels that exist by then.
  CharaPetFairyVessel::AddFairyVessel(*this);
  ListSlots();
  for (const Ref<Vessel>& vessel : node().GetAllBelow<Vessel>(Search::All)) WatchVessel(*vessel);

  onInVessel.Add(this, &Humanoid::OnEnterVessel);
  onOutVessel.Add(this, [this](Vessel& vessel) {
    if (dynamic_cast<IMiniPlayVessel*>(&vessel)) SetDressingSlotsCanUse(true);
  });
  EventManager::Register(EventID::StartLoading, this, [this] { hadInit = false; });
  EventManager::Register(EventID::CloseLoading, this, [this] { hadInit = true; });
}

Ref<TrackEntry> Humanoid::PlayOnce(std::string_view animName) {
  const std::vector<Ref<TrackEntry>> entries = PlayAnim_Back({animName});
  return entries.empty() ? nullptr : entries.front();
}

void Humanoid::Init_DoneData() {
  Base::Init_DoneData();
  DelayCall(this, kQuietDressingSeconds, [this] { canPlayClothesSound = true; });
}

void Humanoid::SaveTo(HumanoidSaveData& data) const {
  data.toward = nowToward;
  data.audioname = audioname;
  // In the drawer it does nothing; the point that it left behind remembers for it.
  const bool isInPlay = !SaveManager::isSaveInitData && !node().GetAbove<IDrawer>();
  data.interSaveData = isInPlay ? std::optional(GetInterSaveData()) : std::nullopt;
}

void Humanoid::LoadFrom(const HumanoidSaveData& data) {
  PlayAnim(CharaAnimType::moren, true);
  SwitchToward(data.toward);
  audioname = data.audioname;
}

// The finger

void Humanoid::TouchDown() {
  // It hangs from the very spot that was touched.
  offset = (Vec2(pos()) - Vec2(startTouchPos_W)) / std::abs(node().WorldScale().x);
  SetThisSortingLayer(SortingLayer::renBan);
  if (!IsInDrawer()) OutVessel(true);
  KillTweens();
  SetThisSortingOrder(kCarriedOrder);
  PlayAnim(CharaAnimType::draged, true);
  // In the drawer the size is a share of inBagScale, so 0.5 grows to 0.525, and the character
  // keeps its parent. Outside, ScaleTo works from defScale, and the character moves under the
  // place's root so that it can be carried freely.
  if (IsInDrawer()) {
    scaleTween = Tweens::Scale(node(), stuffData().inBagScale * kLiftedScale, kLiftSeconds);
    KeepDrawerOpen();
  } else if (canMove) {
    node().SetParent(MyGlobal::activeRoom_Tf());
    ScaleTo(kLiftedScale);
    SetPos({Vec2(pos()), MyGlobal::ondragZPos});
  }
  TurnUpright();
  SendSelected(-1);
  EventManager::Send(EventID::removeCCY, node().Name());
}

void Humanoid::TouchUp() {
  // Reset first, so that an order set while the base class handles the drop is not overwritten.
  SetThisSortingOrder(0);
  Base::TouchUp();
}

void Humanoid::DropInGroundLine(Vec2 rayOrigin) {
  ScaleTo(1);
  Base::DropInGroundLine(rayOrigin);
}

void Humanoid::OnEnterVessel(Vessel&) { ScaleTo(1); }

void Humanoid::ScaleTo(float shareOfDefault, float seconds) {
  scaleTween = Tweens::Scale(node(), defScale * shareOfDefault, seconds);
}

void Humanoid::OnClick() {
  Base::OnClick();
  PlayRecordedVoice();
}

bool Humanoid::PlayRecordedVoice() const {
  const std::string file = fmt::format("sound/{}.wav", audioname);
  // No recording gives an empty name, which would otherwise become "sound/.wav". A path that leads
  // out of the folder and a file that cannot be read also return false, and OnOutBanShi then falls
  // back to the spoken name.
  if (audioname.empty() || !StaysInsideFolder(file)) return false;
  const AudioClipPtr clip = ReadSavedSound(file);
  if (!clip) return false;
  for (int i = 0; i < kVoiceLayers; ++i) AudioManager::Instance().PlaySound(clip, true, false);
  return true;
}

// The drawer

void Humanoid::OnInBanShi() {
  Base::OnInBanShi();
  SetLocalAngle(Vec3(0));
  SetChildCanDrag(false);
  PlayAndSetDefault(CharaAnimType::moren);
  SwitchToward(kFacingLeft);
  onInBanShi();
}

void Humanoid::OnOutBanShi() {
  Base::OnOutBanShi();
  // Speaks only when a finger took it out. The recording comes first, and the sound named after
  // the node is the fallback. Its id is kept so that taking the character out again cuts off the
  // name still being spoken.
  if (HasFinger()) {
    StopSound(nameAudioId);
    const std::optional<SoundType> nameSound = ParseEnum<SoundType>(node().Name());
    if (!PlayRecordedVoice() && nameSound) nameAudioId = PlaySound(*nameSound);
  }
  SetChildCanDrag(true);
  ScaleTo(kCarriedScale, kSettleSeconds);
}

void Humanoid::WatchVessel(Vessel& vessel) {
  vessel.onChildAdded.Add(this, [this](Goods& goods) {
    // OnInBanShi locks only what is held at that moment, so a thing added later in the drawer is
    // locked here. Removal unlocks it, or it would stay untouchable once it has left.
    if (IsInDrawer()) goods.SetCanTouch(false);
    KeepDrawerOpen();
  });
  vessel.onChildRemoved_B.Add(this, [this](Goods& goods) {
    KeepDrawerOpen();
    goods.SetCanTouch(true);
  });
}

void Humanoid::KeepDrawerOpen() {
  if (const Ref<IDrawer> drawer = node().GetAbove<IDrawer>()) drawer->CloseBanshi_Coro();
}

// Animations

float Humanoid::MixInto(std::string_view animName) const {
  // Half of one face and half of another is no face at all.
  const bool isEmoji = FindMotion(InterType::emoji, animName) || FindMotion(InterType::emoji, GetNowFace());
  return isEmoji ? 0 : skAnim->Data().DefaultMix();
}

Ref<TrackEntry> Humanoid::PlayAnim(std::string_view animName, bool isLoop) {
  // A refused request gives an empty entry, so callers have to check the result before they use
  // it.
  if (!canChangeFace) return {};
  // Worked out before the base class starts the animation, because MixInto also looks at the
  // present face, which the new one replaces.
  const float mix = MixInto(animName);
  // Judged by the name asked for, not by the one ResolveAnim gives: a seated character that plays
  // anything outside sitAnims has its legs folded.
  FoldLegs(isSitdown && !Contains(CharaAnimType::sitAnims, animName));
  return Base::PlayAnim(ResolveAnim(animName), isLoop)->SetMix(mix);
}

Ref<TrackEntry> Humanoid::AddAnim(std::string_view animName, bool isLoop, float delay) {
  if (!canChangeFace) return {};
  return Base::AddAnim(ResolveAnim(animName), isLoop, delay)->SetMix(MixInto(animName));
}

void Humanoid::SitDown() {
  // Set before PlayAnim, which reads it to decide about the legs. StandUp clears it first for the
  // same reason.
  isSitdown = true;
  PlayAnim(CharaAnimType::sitdown, true);
}

void Humanoid::StandUp() {
  isSitdown = false;
  PlayAnim(stateDefAnim, true);
}

void Humanoid::SetAsleep(bool isAsleep) {
  InterExtension::SetInsideVesselCanUse(*this, !isAsleep);
  PlayAnim(isAsleep ? CharaAnimType::sleep : CharaAnimType::moren, true);
}

void Humanoid::PlayMotion(const InterEventArgs& choice, const IAMotionData& motion) {
  const Ref<TrackEntry> entry = StartMotion(motion);
  if (!entry) return;
  nowInterTrigger = choice.interTrigger;
  // Without a trigger the animation still plays, but no slot is switched and no start or end is
  // reported.
  if (!choice.interTrigger) return;
  const SlotUse before = SetCharaVesselCanUse(motion.offVesselDataList, false);
  // Holds copies of the choice and of the slot states, since it is still called after PlayMotion
  // has returned.
  const auto tell = [this, choice, before](const std::string& eventName) {
    // The slots are given back before anybody hears of the end, so a listener that acts on it
    // finds them as they were before the motion.
    if (eventName == kMotionEnd) {
      nowInterTrigger = nullptr;
      SetCharaVesselCanUse(before);
    }
    if (choice.interTrigger) choice.interTrigger->onPlayAnim(choice.animName, eventName);
    onPlayAnim(choice.animName, eventName);
  };
  // Switching the slots can itself start another animation on the body track. The motion is
  // followed only if its entry is still the current one; otherwise start and end are told at once,
  // so that listeners get both and the slots are restored.
  if (entry == skAnim->Current(kBodyTrack)) return FollowMotion(*entry, tell);
  // Putting down the very thing that it acts with has already ended the motion.
  tell(kMotionStart);
  tell(kMotionEnd);
}

// Slots

void Humanoid::SetChildCanDrag(bool canDrag) {
  for (const auto& [kind, slots] : childCharaVesselDic) {
    for (const Ref<CharaInsideVessel>& slot : slots) {
      for (const Ref<Goods>& goods : slot->childGoodss) {
        if (goods) goods->SetCanTouch(canDrag);
      }
    }
  }
}

void Humanoid::SetDressingSlotsCanUse(bool canUse) {
  for (const _MyTitleEnum kind : {characters_Tou, characters_body, characters_hand}) {
    for (const Ref<CharaInsideVessel>& slot : SlotsOf(kind)) slot->SetVesselCanUse(canUse);
  }
}

Humanoid::SlotUse Humanoid::SetCharaVesselCanUse(const std::vector<OffVesselData>& datas, bool canUse) {
  SlotUse before;
  for (const OffVesselData& data : datas) {
    const _MyTitleEnum kind = KindOf(data.vesselType);
    const Ref<Node> arm = data.vesselType == _MyNewTitleEnum::characters_handL ? lArmTf : rArmTf;
    for (const Ref<CharaInsideVessel>& slot : SlotsOf(kind)) {
      // Both hands are listed under one kind, so the arm node that a slot hangs from picks the
      // side. Any type other than characters_handL counts as the right.
      if (kind == characters_hand && !slot->node().IsInside(*arm)) continue;
      // Newest first, so that a slot named twice ends as it was at the start.
      before.emplace(before.begin(), slot, slot->canUseVessel);
      slot->SetVesselCanUse(canUse);
      for (const Ref<Goods>& goods : slot->GoodsInside()) {
        if (!goods) continue;
        // With 1 the goods are put down, with 0 they stay in the slot but are locked, and any
        // other number leaves them as they are.
        if (data.vesselCtrlNum == kPutGoodsDown) PutDownFrom(*slot, *goods);
        if (data.vesselCtrlNum != kLockGoods) continue;
        if (parentVessel) goods->wasInVessels.push_back(parentVessel);
        goods->LockTouch();
      }
    }
  }
  return before;
}

void Humanoid::SetCharaVesselCanUse(const SlotUse& before) {
  // If a usable slot was switched off twice, the list holds false and then true for it; going
  // through it in this order leaves the slot usable.
  for (const auto& [slot, couldUse] : before) {
    slot->SetVesselCanUse(couldUse);
    for (const Ref<Goods>& goods : slot->childGoodss) {
      if (goods) goods->SetCanTouch(true);
    }
  }
}

void Humanoid::ChangeAllVesselCanUse(bool canUse) {
  for (const auto& [kind, slots] : childCharaVesselDic) {
    for (const Ref<CharaInsideVessel>& slot : slots) {
      // No earlier state is kept here, so switching on enables all the slots, even one that was
      // off before.
      slot->canUseVessel = canUse;
      if (canUse || kind == characters_Tou) continue;
      for (const Ref<Goods>& goods : slot->GoodsInside()) {
        if (goods) PutDownFrom(*slot, *goods);
      }
    }
  }
}

void Humanoid::PutDownFrom(CharaInsideVessel& slot, Goods& goods) {
  // Goods from a slot that is neither head nor hand fall at the character's own x.
  float x = pos().x;
  if (slot.Mytitle == characters_Tou) {
    // Goods from the head land 1.5 nearer to the world's x = 0: from 4 to 2.5, or from -4 to -2.5.
    x = goods.pos().x + (goods.pos().x > 0 ? -kHeadDropReach : kHeadDropReach);
  } else if (slot.Mytitle == characters_hand) {
    // The arms change sides with the facing. With nowToward 1, goods at x = 2 land at 3 from the
    // left arm and at 1 from the right; with -1 it is the other way round.
    x = goods.pos().x + (slot.node().IsInside(*lArmTf) ? kHandDropReach : -kHandDropReach) * nowToward;
  }
  // It must not land in the seat or the bed that holds the character.
  if (parentVessel) goods.wasInVessels.push_back(parentVessel);
  // Has to follow the entry in wasInVessels, and the goods must be out of the slot before
  // HitVessel looks for a new place at the character's height.
  goods.OutVessel(false);
  goods.HitVessel({x, pos().y});
}

}  // namespace tt
