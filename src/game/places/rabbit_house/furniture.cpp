/*
 * Ties taps, saved state and arrivals to what each prop shows. The candle and the album hold
 * `canClick` false until their tween ends, while the lamp and the cupboard keep a flag and bring
 * their child nodes into line with it. The cupboard and the rocking chair wait on events, from a
 * skeleton in one case and a vessel in the other.
 */
#include "game/places/rabbit_house/furniture.h"

#include "engine/skeleton/skeleton.h"
#include "game/characters/orc.h"
#include "game/touch/my_global_light.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Qob_LaZhu);
DEFINE_TYPE(Qob_MeiYouDengSaveData);
DEFINE_TYPE(Qob_MeiYouDeng);
DEFINE_TYPE(Qob_SpineChuMen);
DEFINE_TYPE(Qob_XiangCeRotateTool);
DEFINE_TYPE(Qob_XiangKuangClick);
DEFINE_TYPE(Qob_YaoLanChair);
DEFINE_TYPE(Qob_YaGang);

namespace {

constexpr float kFlameSeconds = 0.5f;
constexpr Vec3 kAlbumShake{0, 0, 10};
constexpr float kAlbumShakeSeconds = 1;

}  // namespace

void Qob_LaZhu::SwitchLight() {
  PlaySound(isLighting ? openLightSound : closeLightSound);
  MyGlobalLight::Instance().ChangeLight(!isLighting, multiple);
  canClick = false;
  // An earlier flame tween must not go on pulling at the scale. The node is made active even when
  // the light goes out, so that the flame can be seen dwindling from 1 to 0.
  Tweens::Kill(*lightObj);
  lightObj->SetActive(true);
  lightObj->SetLocalScale(Vec3(isLighting ? 0 : 1));
  Tweens::Scale(*lightObj, isLighting ? 1.f : 0.f, kFlameSeconds).OnComplete(this, [this] {
    ShowLamps();
    canClick = true;
  });
}

void Qob_MeiYouDeng::InitAll() {
  Base::InitAll();
  node().Find("btn")->Require<MyCollButton>().onTouchClick.Add(this, [this] {
    isOpen = !isOpen;
    ChangeStage();
  });
}

void Qob_MeiYouDeng::Init_DoneData() {
  Base::Init_DoneData();
  // `LoadFrom` only sets `isOpen`; the glow follows it here.
  ChangeStage();
}

void Qob_SpineChuMen::InitAll() {
  Base::InitAll();
  anim->onComplete.Add(this, [this](TrackEntry&) { stuffPar->SetActive(isOpened); });
}

void Qob_SpineChuMen::ChangeState(bool open, bool isInit) {
  isOpened = open;
  if (!isInit) PlaySound(open ? openShlf_Sound : closeShlf_Sound);
  if (!isInit && !canUse) return;
  Show(open);
  // Opening shows the contents at once. Closing leaves them in view until the door's animation
  // completes, when the handler from `InitAll` hides them.
  if (isInit || open) stuffPar->SetActive(open);
  if (isInit) {
    anim->Loop(open ? openedAnimName : closedAnimName);
  } else {
    anim->Play(open ? openAnimName : closeAnimName);
  }
}

void Qob_XiangCeRotateTool::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] { StartRoutine(Shake()); });
}

Task Qob_XiangCeRotateTool::Shake() {
  canClick = false;
  co_await Tweens::PunchRotation(node(), kAlbumShake, kAlbumShakeSeconds);
  canClick = true;
}

void Qob_XiangKuangClick::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] { node().Require<Skeleton>().Play("dian"); });
}

void Qob_YaoLanChair::Start() {
  // It looks for an `Orc` in the vessel at each change instead of judging the goods that came or
  // went.
  const auto followSitter = [this](Goods&) { Rock(static_cast<bool>(chairVessel->node().GetBelow<Orc>())); };
  chairVessel->onChildAddedFin.Add(this, followSitter);
  chairVessel->onChildRemoved.Add(this, followSitter);
}

void Qob_YaoLanChair::Rock(bool isRocking) {
  const std::string_view name = isRocking ? "dian" : "moren";
  // Looping the same animation again would make the chair jump back to its first frame.
  if (theSpine->CurrentName() != name) theSpine->Loop(name);
}

}  // namespace tt
