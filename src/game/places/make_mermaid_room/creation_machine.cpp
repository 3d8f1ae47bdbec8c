#include "game/places/make_mermaid_room/creation_machine.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/characters/made_characters.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/ui_panel_enum.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/goods/goods.h"
#include "game/goods/head_wear.h"
#include "game/maker/make_chara_data.h"
#include "game/places/make_mermaid_room/travel_chair.h"
#include "game/props/open_light.h"
#include "game/props/touch_relays.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/shell/ui_base.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(TevCreateRoleVessel);
DEFINE_TYPE(TevCreateFish);
DEFINE_TYPE(TevToNieren1);
DEFINE_TYPE(MakeMermaidRoomRebuild);

namespace {

constexpr float kSyncDelay = 0.02f;
/// Far above the machine, out of sight, until her fish takes her.
constexpr Vec3 kOutOfSight{0, 100, 0};
// She grows on the way to her own size at rest, which already makes a child smaller than a grown-up.
constexpr float kSmallScale = 0.3f, kGrowSeconds = 1;
/// The maker shows an advertisement before every third opening; there are none here, so it only keeps the count.
constexpr int kOpeningsPerAdvertisement = 3;

void StopRiding(Goods& goods) {
  if (const Ref<BoneFollower> follower = goods.node().Get<BoneFollower>()) follower->SetBone({});
}

void LetFall(Goods& goods) {
  StopRiding(goods);
  goods.HitVessel();
}

}  // namespace

// The machine

void TevCreateRoleVessel::Start() { EventManager::Register(EventID::SaveRoomData_Before, this, &Self::HitVessel); }

void TevCreateRoleVessel::OnDestroy() {
  for (const Ref<Goods>& goods : Goodss) {
    if (goods) StopRiding(*goods);
  }
  Goodss.clear();
  index = 0;
}

void TevCreateRoleVessel::ShowRole() { StartRoutine(ShowRoleCor()); }

Task TevCreateRoleVessel::ShowRoleCor() {
  co_await Seconds(kSyncDelay);
  // The view comes to the machine, halfway to the rug, so that each ride is seen whole.
  Vec3 camera = SceneProperty::camPos();
  camera.x = MoveCam::GetClampXFun((node().Position().x + ru->Position().x) / 2);
  SceneProperty::MoveMainCam(camera);
  DropAll();
  for (const Ref<Goods>& goods : MadeCharacters::Sync()) {
    goods->KillMoveTweens();
    goods->SetPos(node().Position() + kOutOfSight);
    Goodss.push_back(goods);
  }
  GoodsMove();
  if (Goodss.empty()) coll->SetEnabled(true);
  StartRoutine(MadeCharacters::RemoveChara());
}

void TevCreateRoleVessel::GoodsMove() {
  // She may have been thrown away or taken elsewhere while she waited: only those still here ride out.
  while (index < Goodss.size() && !Goodss[index]) ++index;
  if (index >= Goodss.size()) {
    Goodss.clear();
    index = 0;
    return;
  }
  Goods& goods = *Goodss[index++];
  goods.node().SetParent(node());
  goods.node().SetLocalScale(Vec3(0));
  coll->SetEnabled(false);
  Node& fish = fishobj->Instantiate(node());
  fish.Require<TevCreateFish>().ShowRole(goods, *this);
  StopRoutine("pulse");
  StartRoutine(SortingPulse(), "pulse");
}

Task TevCreateRoleVessel::SortingPulse() {
  if (!btnsort) co_return;
  btnsort->sortingOrder = front;
  co_await Seconds(time);
  btnsort->sortingOrder = back;
}

void TevCreateRoleVessel::Disable() {
  for (const Ref<Goods>& goods : Goodss) {
    if (!goods) continue;
    goods->SetPos(node().Position());
    LetFall(*goods);
  }
  Goodss.clear();
  index = 0;
  coll->SetEnabled(true);
}

void TevCreateRoleVessel::DropAll() {
  for (size_t i = 0; i < Goodss.size(); ++i) {
    if (!Goodss[i]) continue;
    // Those still waiting are far out of sight: they come down from the machine instead.
    if (i >= index) Goodss[i]->SetPos(node().Position());
    LetFall(*Goodss[i]);
  }
}

void TevCreateRoleVessel::HitVessel() { DropAll(); }

Vec3 TevCreateRoleVessel::LandingPoint() const {
  const Vec3 low = ld->Position(), high = ru->Position();
  return {Random::Range(low.x, high.x), Random::Range(low.y, high.y), 0};
}

Rect TevCreateRoleVessel::LandingArea() const {
  const Vec2 low(ld->Position()), high(ru->Position());
  return {glm::min(low, high), glm::max(low, high)};
}

void TevCreateRoleVessel::SparkleAt(Vec3 point) {
  if (!part) return;
  part->node().SetPosition(point);
  part->node().SetActive(false);
  part->node().SetActive(true);
  part->Play();
}

// The fish

void TevCreateFish::ShowRole(Goods& goods, TevCreateRoleVessel& machine) {
  node().SetActive(true);
  goods1 = goods;
  roleVessel = machine;
  BoneFollower& follower = goods.node().GetOrAdd<BoneFollower>();
  follower.followsRotation = false;
  follower.followsFlip = false;
  follower.Follow(node().Require<Skeleton>(), rider);
  goods.KillTweens();
  goods.node().SetLocalScale(Vec3(kSmallScale) * goods.defScale);
  Tweens::Scale(goods.node(), goods.defScale, kGrowSeconds);
  StartRoutine(Ride());
}

Task TevCreateFish::Ride() {
  Skeleton& skeleton = node().Require<Skeleton>();
  co_await skeleton.Play("chu");
  skeleton.Play("xiaoshi");
  Land();
}

void TevCreateFish::Land() {
  if (!roleVessel) return;
  if (!goods1) return roleVessel->GoodsMove();
  Goods& goods = *goods1;
  goods.node().SetParent(MyGlobal::activeRoom_Tf());
  goods.SetPos(roleVessel->LandingPoint());
  LetFall(goods);
  roleVessel->SparkleAt(goods.pos());
  roleVessel->GoodsMove();
  if (roleVessel->Waiting() == 0 && !roleVessel->coll->Enabled()) roleVessel->coll->SetEnabled(true);
  if (const Ref<Character> character = goods.node().Get<Character>()) {
    character->PlayAnim_Back({Random::Chance(0.5f) ? "paizhao/yifu_zhanshi1" : "paizhao/yifu_zhanshi2"});
  }
}

// The ball

void TevToNieren1::InitAll() {
  Base::InitAll();
  onClick.Add(this, &Self::LoadScene);
}

void TevToNieren1::OnCollect() {
  onClick.Remove(this, &Self::LoadScene);
  Base::OnCollect();
}

void TevToNieren1::LoadScene() {
  Platform::LogEvent("创造人鱼球的点击次数");
  if (const Ref<Skeleton> skeleton = node().Get<Skeleton>(); skeleton && skeleton->HasAnimation("dian")) {
    skeleton->Play("dian");
    skeleton->Queue("moren", true);
  }
  if (roleVessel) roleVessel->Disable();
  if (++MakeMermaidEnterBtn::openMakeMermaidTimes >= kOpeningsPerAdvertisement) {
    MakeMermaidEnterBtn::openMakeMermaidTimes = 0;
  }
  DontDestory::ShowMakeCharaFakeLoading([] { GameUI::ShowUI(UIPanelEnum::UI_MakeMermaid); });
}

// The root

void MakeMermaidRoomRebuild::OnCreate() {
  EventManager::Register(EventID::DoneLoading, this, &Self::DoneLoading);
  EventManager::Register(EventID::CloseLoading, this, &Self::CloseLoading);
  GameUI::Instance().onShowUI.Add(this, &Self::OnShowUI);
}

void MakeMermaidRoomRebuild::DoneLoading() {
  // Once for each installation: the first sitter after the chair was put in place is only seated, and whatever was
  // saved by an earlier version in a seat or on a shelf is seated there afresh.
  int& upVersion = SaveManager::DataInfo().upVersion;
  if (upVersion == 0) {
    if (const Ref<TevSceneCtrl> chair = TevSceneCtrl::InPlace()) chair->isFirst = true;
    ReseatGoods();
    upVersion = 1;
  }
  LightsOff();
}

void MakeMermaidRoomRebuild::ReseatGoods() {
  for (const Ref<Goods>& goods : node().GetAllBelow<Goods>()) {
    // Worn things go with their wearers.
    if (!goods || goods->node().Get<TouShi>()) continue;
    if (const Ref<Vessel> vessel = goods->parentVessel) {
      vessel->InVessel(*goods);
    } else {
      goods->HitVessel();
    }
  }
}

// The workshop is lit by its machine: a lamp that a finger could put out has no place in it.
void MakeMermaidRoomRebuild::LightsOff() {
  for (const Ref<OpenLight>& light : node().GetAllBelow<OpenLight>()) {
    light->node().SetActive(false);
    light->node().SetLocalScale(Vec3(0));
  }
}

void MakeMermaidRoomRebuild::CloseLoading() {
  if (!std::exchange(DontDestory::Instance().needOpenMakeCharacter, false)) return;
  GameUI::ShowUI(UIPanelEnum::UI_MakeMermaid);
}

void MakeMermaidRoomRebuild::OnShowUI(UIBase& panel) {
  if (panel.panelType == UIPanelEnum::UI_MakeMermaid && machine) machine->Disable();
}

}  // namespace tt
