/*
 * Runs the hospital props that a tap switches or opens, and the towels with their rail. For the
 * simple switches a handler flips isOpen, and sound, effect and animation follow from it. The
 * doors and the cupboard split a change in two: it begins at the tap, and a skeleton's completion
 * callback sets the resting loop and hides any contents after closing. The rail opens or folds a
 * towel through SwitchFun, and an open towel shuts its own vessel.
 */
#include "game/props/hospital/switches.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/characters/request_routes.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/enums/sound_type.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(KongTiaoToolSaveData);
DEFINE_TYPE(KongTiaoTool);
DEFINE_TYPE(YiXiangMusicBtn);
DEFINE_TYPE(Qob_XiShouChiTool);
DEFINE_TYPE(TwoButtonDoor);
DEFINE_TYPE(Qob_BuLianTool);
DEFINE_TYPE(Qob_ChuMenTool);
DEFINE_TYPE(GuiZiTool);
DEFINE_TYPE(XiangZiToySaveData);
DEFINE_TYPE(XiangZiToy);
DEFINE_TYPE(Qob_MaoJinToy);
DEFINE_TYPE(Qob_MaoJinVessel);

namespace {

constexpr std::string_view kOpening = "kai", kClosing = "guan", kRestOpen = "moren2", kRestClosed = "moren";
constexpr std::string_view kRunning = "dian", kOff = "moren";
constexpr float kWaterFadeSeconds = 0.5f;

}  // namespace

// The air conditioner

void KongTiaoTool::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &KongTiaoTool::Toggle);
}

void KongTiaoTool::Init_DoneData() {
  Base::Init_DoneData();
  if (effectObj) effectObj->SetActive(isOpen);
  // Shows the loaded state at once; no hum starts here, so audioId stays at kNoSound until a tap
  // switches it on.
  if (skeleton) skeleton->Loop(isOpen ? kRunning : kOff);
}

void KongTiaoTool::OnDele() {
  StopSound(audioId);
  audioId = kNoSound;
}

void KongTiaoTool::Toggle() {
  isOpen = !isOpen;
  if (effectObj) effectObj->SetActive(isOpen);
  StopSound(audioId);
  audioId = kNoSound;
  if (isOpen) {
    audioId = PlaySound_3D(SoundType::kongtiaoOpen, Vec2(pos()), true);
  } else {
    PlaySound(SoundType::kongtiaoClose);
  }
  if (skeleton) skeleton->Loop(isOpen ? kRunning : kOff);
}

// The speaker

void YiXiangMusicBtn::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &YiXiangMusicBtn::Toggle);
}

void YiXiangMusicBtn::Start() {
  Base::Start();
  ShowState();
}

void YiXiangMusicBtn::OnDestroy() {
  Base::OnDestroy();
  // The volume belongs to the shared AudioManager, so a mute would outlive this button.
  if (!isOpen) AudioManager::Instance().ChangeMusicVolume(1);
}

void YiXiangMusicBtn::Toggle() {
  isOpen = !isOpen;
  ShowState();
  AudioManager::Instance().ChangeMusicVolume(isOpen ? 1 : 0);
}

void YiXiangMusicBtn::ShowState() {
  if (skeleton) skeleton->Loop(isOpen ? kRunning : kOff);
}

// The wash basin

void Qob_XiShouChiTool::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &Qob_XiShouChiTool::Toggle);
}

void Qob_XiShouChiTool::Start() {
  Base::Start();
  if (waterPic) waterPic->color.a = isOpen ? 1.f : 0.f;
  if (waterEffect && isOpen) waterEffect->Play();
  MiNiEvent::MiNiGameCallback().Add(this, &Qob_XiShouChiTool::MiNiGameCallbackFun);
}

void Qob_XiShouChiTool::OnDestroy() {
  Base::OnDestroy();
  StopWaterSound();
}

void Qob_XiShouChiTool::StartSound() {
  // Both Toggle and the treatment callback come here. A second start would overwrite the id of the
  // first sound, which could then no longer be stopped.
  if (audioNum == kNoSound) audioNum = PlaySound_3D(SoundType::yyshuilongtou, Vec2(pos()), true);
}

void Qob_XiShouChiTool::StopWaterSound() {
  StopSound(audioNum);
  audioNum = kNoSound;
}

void Qob_XiShouChiTool::Toggle() {
  isOpen = !isOpen;
  if (isOpen) {
    StartSound();
    if (waterEffect) waterEffect->Play();
  } else {
    StopWaterSound();
    if (waterEffect) waterEffect->Stop();
  }
  if (!waterPic) return;
  // A quick second tap would otherwise leave two fades pulling the alpha opposite ways.
  Tweens::Kill(*waterPic);
  Tweens::Fade(*waterPic, isOpen ? 1.f : 0.f, kWaterFadeSeconds);
}

void Qob_XiShouChiTool::MiNiGameCallbackFun(bool isIn) {
  if (MyGlobal::activeRoomType() != RoomNameType::Hospital) return;
  if (isIn) {
    // isOpen is left alone, so the water runs on in silence and is heard again when the screen
    // closes, unless it has been turned off meanwhile.
    StopWaterSound();
  } else if (isOpen) {
    StartSound();
  }
}

// The curtain and the cabinet door

void TwoButtonDoor::Start() {
  openBtn->onTouchClick.Add(this, [this] { Open(); });
  closeBtn->onTouchClick.Add(this, [this] { Close(); });
  ShowRest();
  // One button is locked at rest: with isOpen true the open button is locked and the close button
  // takes touches. Move relies on this.
  Lock(*openBtn, isOpen);
  Lock(*closeBtn, !isOpen);
}

void TwoButtonDoor::Lock(MyCollButton& button, bool locked) {
  button.canClick = !locked;
  button.SetCanTouch(!locked);
}

void TwoButtonDoor::ShowRest() { skeleton->Loop(isOpen ? kRestOpen : kRestClosed); }

void TwoButtonDoor::Move(bool opening, std::string_view transition, std::string_view rest) {
  // The other button is locked already, so from here neither takes a touch until the callback. The
  // caller has set isOpen by now, before the skeleton starts to move.
  Lock(opening ? *openBtn : *closeBtn, true);
  // The callback runs after this call has returned, so it keeps its own copy of the text instead
  // of a view.
  const std::string resting(rest);
  skeleton->Play(transition).onComplete.Add(this, [this, opening, resting](TrackEntry&) {
    Lock(opening ? *closeBtn : *openBtn, false);
    skeleton->Loop(resting);
  });
}

// The curtain's animations are named from the cloth's side: drawing it open plays "guan", closing it "kai".
void Qob_BuLianTool::Open() {
  PlaySound(SoundType::lianziOpen);
  isOpen = true;
  Move(true, kClosing, kRestOpen);
}

void Qob_BuLianTool::Close() {
  PlaySound(SoundType::lianziClose);
  isOpen = false;
  Move(false, kOpening, kRestClosed);
}

void Qob_ChuMenTool::Start() {
  if (theVessel) theVessel->SetActive(isOpen);
  Base::Start();
}

void Qob_ChuMenTool::Open() {
  PlaySound(SoundType::kaichumen);
  // The contents appear as the door starts to open and go only when it has shut, which is why
  // Close has its own callback in place of Move.
  if (theVessel) theVessel->SetActive(true);
  isOpen = true;
  Move(true, kOpening, kRestOpen);
}

void Qob_ChuMenTool::Close() {
  PlaySound(SoundType::guanchumen);
  isOpen = false;
  Lock(*closeBtn, true);
  skeleton->Play(kClosing).onComplete.Add(this, [this](TrackEntry&) {
    if (theVessel) theVessel->SetActive(false);
    Lock(*openBtn, false);
    skeleton->Loop(kRestClosed);
  });
}

// The cupboard

void GuiZiTool::InitAll() {
  Base::InitAll();
  if (!leftWing) leftWing = skeletonAni;
  // The base rests only the first skeleton below it; both wings rest here, once the left one has swung.
  if (skeletonAni && skeletonAni != leftWing) skeletonAni->onComplete.RemoveAll(this);
  if (leftWing && leftWing != skeletonAni) leftWing->onComplete.Add(this, &GuiZiTool::State_Complete);
}

void GuiZiTool::PlayWings(std::string_view name, bool loop) {
  for (const Ref<Skeleton>& wing : {leftWing, rightWing}) {
    if (wing) wing->Play(name, loop);
  }
}

void GuiZiTool::ChangeState(bool open, bool isInit) {
  // Setting up ignores canUse; it also skips the sounds and the swing and goes straight to the
  // resting loop.
  if (!isInit && !canUse) return;
  isOpened = open;
  if (!isInit) PlaySound(open ? openShifSound : closeShifSound);
  Show(open);
  UpdateContents();
  if (isInit) {
    if (!open) stuffPar->SetActive(false);
    PlayWings(open ? kRestOpen : kRestClosed, true);
  } else if (open) {
    PlaySound(SoundType::openChu);
    stuffPar->SetActive(true);
    PlayWings(kOpening, false);
  } else {
    PlaySound(SoundType::closeChu);
    PlayWings(kClosing, false);
  }
  onOpenCloseShelf(open);
}

void GuiZiTool::State_Complete(TrackEntry& entry) {
  // The end of one wing's swing rests both. A name other than these two, such as that of a resting
  // loop, changes nothing.
  if (entry.Name() == kOpening) PlayWings(kRestOpen, true);
  if (entry.Name() != kClosing) return;
  stuffPar->SetActive(false);
  PlayWings(kRestClosed, true);
}

// The box toy

void XiangZiToy::InitAll() {
  Base::InitAll();
  if (!opened) opened = node().Find("opened");
  if (!closed) closed = node().Find("closed");
  if (!stuff) stuff = node().Find("stuff");
}

void XiangZiToy::Start() {
  Base::Start();
  onTouchClick.Add(this, &XiangZiToy::Toggle);
}

void XiangZiToy::Init_DoneData() {
  Base::Init_DoneData();
  ShowState();
}

void XiangZiToy::Toggle() {
  isOpen = !isOpen;
  PlaySound(isOpen ? SoundType::openChu : SoundType::closeChu);
  ShowState();
}

void XiangZiToy::ShowState() {
  if (opened) opened->SetActive(isOpen);
  if (stuff) stuff->SetActive(isOpen);
  if (closed) closed->SetActive(!isOpen);
}

// The towels

void Qob_MaoJinToy::Find() {
  // SwitchFun calls this before using the parts, so they are there even if a rail hangs the towel
  // before its InitAll has run. The flag, not the pointers, marks the search as done, since a part
  // may be missing.
  if (isFound) return;
  isFound = true;
  closeLook = node().Find("close");
  openLook = node().Find("open");
  if (const Ref<Node> own = node().Find("vessel")) ownVessel = own->Get<Qob_MaoJinVessel>();
}

void Qob_MaoJinToy::InitAll() {
  Base::InitAll();
  SwitchFun(false);
  onTouchDown.Add(this, [this] {
    if (!ownVessel || ownVessel->childGoodss.empty()) SwitchFun(true);
  });
  onTouchUp.Add(this, [this] { SwitchFun(false); });
}

void Qob_MaoJinToy::SwitchFun(bool open) {
  Find();
  isOpened = open;
  if (closeLook) closeLook->SetActive(!open);
  if (openLook) openLook->SetActive(open);
  FitTouch(open ? openLook : closeLook);
  if (!ownVessel) return;
  // A touch opens the towel only when nothing lies on it, so this serves a rail that opens a laden
  // one. What lies there is let out before the vessel is shut.
  if (open && !ownVessel->childGoodss.empty()) {
    const Ref<Goods> first = ownVessel->childGoodss.front();
    if (first) first->OutVessel(true);
  }
  ownVessel->SetVesselCanUse(!open);
}

void Qob_MaoJinToy::FitTouch(const Ref<Node>& look) {
  const Ref<BoxCollider> box = node().Get<BoxCollider>();
  const Ref<SpriteRenderer> picture = look ? look->Get<SpriteRenderer>() : Ref<SpriteRenderer>();
  if (!box || !picture) return;
  const Rect area = picture->LocalBounds();
  box->size = area.Size();
  // The box sits on the towel but the bounds are in the look's own space, so the look's position
  // is added: a centre of (0, 0.5) in a look at (1, 0) gives (1, 0.5).
  box->offset = area.Center() + Vec2(look->LocalPosition());
  InitGrabOffset();
}

Qob_MaoJinVessel::Qob_MaoJinVessel() {
  Mytitle = _MyTitleEnum::shelf;
  maxCount = 1;
}

void Qob_MaoJinVessel::InitAll() {
  Base::InitAll();
  // This covers a towel hung later; one placed through InitInVessel is handed to Hang there
  // directly.
  onChildAddedFin.Add(this, &Qob_MaoJinVessel::Hang);
}

bool Qob_MaoJinVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<Qob_MaoJinToy>() && Base::CanInVessel(goods);
}

bool Qob_MaoJinVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  Hang(goods);
  return true;
}

void Qob_MaoJinVessel::Hang(Goods& goods) {
  if (const Ref<Qob_MaoJinToy> towel = goods.node().Get<Qob_MaoJinToy>()) towel->SwitchFun(needOpen);
}

}  // namespace tt
