#include "game/props/dining_props.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/render/particle_system.h"
#include "game/characters/orc.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/entity/effect.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/open_light.h"
#include "game/touch/my_global_light.h"

namespace tt {

DEFINE_TYPE(Qob_KaoLuToolSaveData);
DEFINE_TYPE(Qob_KaoLuTool);
DEFINE_TYPE(Qob_LightGroupRSaveData);
DEFINE_TYPE(Qob_LightGroupR);
DEFINE_TYPE(Qob_BangToySaveData);
DEFINE_TYPE(Qob_BangToy);
DEFINE_TYPE(Qob_ShuiLongTouBaseSaveData);
DEFINE_TYPE(Qob_ShuiLongTouBase);
DEFINE_TYPE(Qob_ShuQinTool);
DEFINE_TYPE(Qob_MaiKeFengTool);
DEFINE_TYPE(Qob_HideLightTool);
DEFINE_TYPE(Qob_HeBangTool);
DEFINE_TYPE(Qob_HaiDiPiano);
DEFINE_TYPE(Qob_DragPlaySound);
DEFINE_TYPE(Qob_NormolIceBall);

namespace {

// Our smoke effect is named "hotSmoke", so the name is compared without regard to case.
constexpr std::string_view kSmokeName = "hotsmoke";
/// Smoke on food that is still on the grill stays until it is taken off; then it thins out for a second.
constexpr float kSmokeStays = -1, kSmokeLingers = 1;

bool IsSmoke(const Effect& effect) {
  std::string name = effect.node().Name();
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return name.find(kSmokeName) != std::string::npos;
}

void SmokeOn(Goods& goods) {
  if (!Ref(goods).Is<Food>()) return;
  // Food put back within the second keeps the smoke it had, rather than gaining a second one.
  Ref<Effect> smoke = goods.node().GetBelow<Effect>(Search::All);
  if (!smoke || !IsSmoke(*smoke))
    smoke = SpawnManager::CreatEffect(EffectBaseIdType::hotSmoke, goods.node(), goods.pos()).Get<Effect>();
  if (smoke) smoke->DelayDestroy(Effect::DestroyType::collect, kSmokeStays);
}

void SmokeOff(Goods& goods) {
  if (!Ref(goods).Is<Food>()) return;
  for (const Ref<Effect>& effect : goods.node().GetAllBelow<Effect>(Search::All)) {
    if (IsSmoke(*effect)) effect->DelayDestroy(Effect::DestroyType::collect, kSmokeLingers);
  }
}

/// What the player's own character plays, seated at the piano.
constexpr std::string_view kPlayerPianoMotion = "zuozhe/zuo_tanqin";

void StopWithChildren(ParticleSystem& particles) {
  for (const Ref<ParticleSystem>& each : particles.node().GetAllBelow<ParticleSystem>(Search::All)) each->Stop();
  particles.Stop();
}

}  // namespace

// The grill

void Qob_KaoLuTool::InitAll() {
  Base::InitAll();
  closeBtn->onTouchClick.Add(this, [this] {
    isOpen = false;
    SwitchFun();
  });
  openBtn->onTouchClick.Add(this, [this] {
    isOpen = true;
    SwitchFun();
  });
  onChildAddedFin.Add(this, [](Goods& goods) { SmokeOn(goods); });
  onChildRemoved.Add(this, [](Goods& goods) { SmokeOff(goods); });
}

void Qob_KaoLuTool::Init_DoneData() {
  Base::Init_DoneData();
  SwitchFun();
}

void Qob_KaoLuTool::SwitchFun() {
  closeBtn->node().SetActive(isOpen);
  openBtn->node().SetActive(!isOpen);
  SetVesselCanUse(isOpen);
  for (const Ref<Goods>& goods : childGoodss) {
    if (goods) goods->canTouch = isOpen;
  }
}

// The lamp group

void Qob_LightGroupR::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] {
    if (++stateIndex >= LightStates->ChildCount()) stateIndex = 0;
    SwitchFun();
  });
}

void Qob_LightGroupR::SwitchFun() {
  guang->SetActive(stateIndex != 0);
  for (int i = 0; i < LightStates->ChildCount(); ++i) LightStates->Child(i).SetActive(i == stateIndex);
}

// The toy

void Qob_BangToy::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] {
    isOpen = !isOpen;
    if (isOpen) isFirst = !shownFirst;
    Show(isFirst);
  });
}

// Seen open again on coming back, it shows its other look. That look is not stored, so that a place saved and rebuilt
// keeps the records it had: the next opening goes on from what was seen.
void Qob_BangToy::Init_DoneData() {
  Base::Init_DoneData();
  Show(isOpen ? !isFirst : isFirst);
}

void Qob_BangToy::Show(bool first) {
  shownFirst = first;
  close->SetActive(!isOpen);
  open->SetActive(isOpen);
  open->Child(0).SetActive(first);
  open->Child(1).SetActive(!first);
}

// The tap

void Qob_ShuiLongTouBase::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &Qob_ShuiLongTouBase::ClickFun);
}

void Qob_ShuiLongTouBase::ClickFun() {
  isOpen = !isOpen;
  SwitchFun();
}

void Qob_ShuiLongTouBase::SwitchFun() {
  if (!waterEffect) return;
  isOpen ? waterEffect->Play() : waterEffect->Stop();
}

// The music switch

void Qob_ShuQinTool::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &Qob_ShuQinTool::Toggle);
}

void Qob_ShuQinTool::Toggle() {
  isShow = !isShow;
  AudioManager::Instance().PlayMusic(isShow ? shuqinSoud : roomSoud, true);
  if (!par) return;
  isShow ? par->Play() : StopWithChildren(*par);
}

// The microphone

void Qob_MaiKeFengTool::Start() {
  Base::Start();
  onTouchClick.Add(this, &Qob_MaiKeFengTool::OnClick);
  ChangeParStates();
}

void Qob_MaiKeFengTool::OnClick() {
  isPlay = !isPlay;
  if (isPlay) {
    audioID = PlaySound_3D(soundType, pos(), true);
  } else if (audioID != kNoSound) {
    StopSound(std::exchange(audioID, kNoSound));
  }
  ChangeParStates();
}

void Qob_MaiKeFengTool::ChangeParStates() {
  if (!par) return;
  isPlay ? par->Play() : StopWithChildren(*par);
}

// The lamp darkener

void Qob_HideLightTool::OnCreate() {
  EventManager::Register(EventID::CloseLoading, this, &Qob_HideLightTool::OnCloseLoading);
}

void Qob_HideLightTool::OnCloseLoading() {
  const Ref<OpenLight> lamp = node().Get<OpenLight>();
  if (!lamp || lamp->isLighting) return;
  // A lamp saved as off stays off, as the child left it, and its light hidden. The place is not darkened here: the
  // lamp took its step when its record was applied, and a second one would never be given back.
  lamp->lightObj->SetActive(false);
}

// The box

void Qob_HeBangTool::ChangeState(bool open, bool isInit) {
  Base::ChangeState(open, isInit);
  if (isInit || !open || CreatePos->ChildCount() > 0) return;
  const Ref<Goods> present = SpawnManager::CreateObject(createId, CreatePos).Get<Goods>();
  if (!present) return;
  present->canRebuild = false;
  present->node().SetActive(true);
  // It waits in the box to be picked up: no finger carries it yet, so it is not marked as carried.
  // Both where it is and where it rests.
  present->SetLocalPos(Vec3(0));
}

// The piano seat

void Qob_HaiDiPiano::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &Qob_HaiDiPiano::PlayByHerself);
}

void Qob_HaiDiPiano::PlayByHerself(Goods& goods) {
  const Ref<Orc> player = Ref(goods).As<Orc>();
  if (!player) return;
  player->PlayAnim(kPlayerPianoMotion, true);
  onPlayAnim(std::string(kPlayerPianoMotion), kMotionStart);
}

// The held sound

void Qob_DragPlaySound::Start() {
  Goods& goods = node().Require<Goods>();
  goods.onTouchDown.Add(this, &Qob_DragPlaySound::Down);
  goods.onTouchUp.Add(this, &Qob_DragPlaySound::Up);
}

void Qob_DragPlaySound::Down() {
  if (audioId != kNoSound) StopSound(audioId);
  audioId = PlaySound(soundType, true);
}

void Qob_DragPlaySound::Up() {
  if (audioId == kNoSound) return;
  StopSound(std::exchange(audioId, kNoSound));
}

}  // namespace tt
