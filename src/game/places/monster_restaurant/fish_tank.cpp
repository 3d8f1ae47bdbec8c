/*
 * Lets algae balls out of a tank, by a timer or at the end of a drop animation, and changes their
 * kind when a potion is poured on the sprite. A tap or something put in the water only starts that
 * animation; its completion makes the ball. A pour writes the potion's number less one both to the
 * room and to the tank, and AddBql turns the tank's copy into the id of the next ball. The room's
 * copy lets the tank and the sprite take up the last potion again at Init_Done.
 */
#include "game/places/monster_restaurant/fish_tank.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/places/monster_restaurant/ball_rail.h"
#include "game/places/monster_restaurant/restaurant_room.h"
#include "game/services/analytics.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(YuGang);
DEFINE_TYPE(Vessel_HZJL);
DEFINE_TYPE(HZJL_RFS);

namespace {

constexpr int kFirstAlgaeBallId = 17003;
constexpr float kBallSeconds = 4;
constexpr std::string_view kDrop = "xia", kIdle = "cuozao", kExpectant = "qidai";
/// Balls nearer the spout than this, and not yet fallen below it, were still hopping out when the place was left.
constexpr float kLeftoverLeft = 1, kLeftoverBelow = 0.1f;

/// Adds the handler unless it is there already: the done-data step runs twice for a place that is being built.
template <class E, class O, class M>
void AddOnce(E& event, O* owner, M method) {
  if (!event.Has(owner, method)) event.Add(owner, method);
}

/// What is put in the water is drawn only inside the tank. Our renderer masks from the inside, so the water's mask
/// is the tank's glass rather than all around it.
void ClipInTank(Node& goods, bool clipped) {
  for (const Ref<Renderer>& renderer : goods.GetAllBelow<Renderer>(Search::All))
    renderer->maskInteraction = clipped ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
}

}  // namespace

// Potion 3 is stored as 2 and gives ball 17005. Potion 1 is stored as 0, the tank's starting
// value, so it gives the same ball as no potion at all.
int AlgaeBallId(int aniId) { return kFirstAlgaeBallId + aniId; }

// Clears the caller's flag along with the old history. With the flag set and an old history of 3,
// pours of 1, 1, 2, 1 leave 1, 2, 1: only neighbouring repeats are dropped.
void NotePotion(std::vector<int>& history, bool& startsNewHistory, int index) {
  if (startsNewHistory) {
    history.clear();
    startsNewHistory = false;
  }
  if (history.empty() || history.back() != index) history.push_back(index);
}

// The tank

void YuGang::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::Init_Done, this, &YuGang::Init_DoneData);
}

void YuGang::Init_DoneData() {
  Base::Init_DoneData();
  RoomBase_hg2 = node().GetAbove<RoomBase_HG2>();
  collButton = node().GetBelow<MyCollButton>(Search::All);
  if (const Ref<Node> water = FindChild(node(), "yugangVessel")) yugang = water->Get<Vessel>();
  BQLList = FindChild(node(), "bql");
  if (BQLList) BQLList->SetActive(false);

  if (collButton) AddOnce(collButton->onTouchClick, this, &YuGang::OnClick);
  if (skeletons) AddOnce(skeletons->onComplete, this, &YuGang::State_Complete);
  if (yugang) {
    AddOnce(yugang->onChildAdded, this, &YuGang::OnChildAdd);
    AddOnce(yugang->onChildRemoved, this, &YuGang::OnChildRemove);
  }
  // Takes over the room's last potion, so the next balls match it before anything is poured again.
  if (RoomBase_hg2) AniId = RoomBase_hg2->aniId;
  ClearLeftoverBalls();
  RestartTimer();

  // Emptied first because this step can run twice and would otherwise list each potion twice.
  hZJL_RFs.clear();
  if (const Ref<Node> place = MyGlobal::activeRoom_Tf()) {
    for (const Ref<HZJL_RFS>& potion : place->GetAllBelow<HZJL_RFS>(Search::All)) {
      hZJL_RFs.push_back(potion);
      AddOnce(potion->onTouchDown, this, &YuGang::OnTouchDown);
      AddOnce(potion->onTouchUp, this, &YuGang::OnTouchUp);
    }
  }
}

void YuGang::ClearLeftoverBalls() {
  if (!startPos) return;
  const Vec3 spout = startPos->Position();
  std::vector<Ref<Node>> leftovers;
  for (int i = 0; i < startPos->ChildCount(); ++i) {
    Node& child = startPos->Child(i);
    const Vec3 at = child.Position();
    // With the spout at (5, 3), a ball at (4.5, 2.95) goes, while one at (3.5, 3) has moved far
    // enough left and one at (5, 2.5) has fallen far enough to stay. There is no limit to the
    // right.
    if (at.x > spout.x - kLeftoverLeft && at.y >= spout.y - kLeftoverBelow) leftovers.emplace_back(&child);
  }
  // The balls are gathered first and destroyed afterwards, since removing a child during the walk
  // would shift the indexes of those after it.
  for (auto it = leftovers.rbegin(); it != leftovers.rend(); ++it) SpawnManager::MyDestory(*it, false);
}

// Coming back to a tank whose timer was running tries for a ball at once instead of after a full
// wait. On a first enable the flag is false and nothing happens here.
void YuGang::OnEnable() {
  if (!CanResetAdd) return;
  CanResetAdd = false;
  PlayAdd();
}

void YuGang::OnDisable() {
  // Must be read before Kill, which ends the timer.
  if (timer) CanResetAdd = true;
  timer.Kill();
}

// Killing the old timer first keeps it to one at a time, so each call puts the next timed ball off
// by the full four seconds.
void YuGang::RestartTimer() {
  timer.Kill();
  timer = Tweens::After(*this, kBallSeconds, [this] { PlayAdd(); });
}

void YuGang::PlayAdd() {
  timer.Kill();
  // While the door is shut the timer keeps running without making balls, so nothing has to start
  // it when the door opens.
  if (RoomBase_hg2 && RoomBase_hg2->CanOpenDoor) AddBql();
  RestartTimer();
}

void YuGang::AddBql() {
  if (!startPos) return;
  const GoData made = SpawnManager::CreateObject(AlgaeBallId(AniId), startPos, startPos->Position());
  if (!made.obj) return;
  // ClearLeftoverBalls looks only among the children of startPos, so a new ball has to be one of
  // them.
  made.obj->SetParent(startPos);
  const Ref<Kux_HaiZaoQ> ball = made.Get<Kux_HaiZaoQ>();
  if (!ball) return;
  // Held only while it hops: the lock is not saved, so a ball saved mid-hop can still be picked up on return.
  ball->LockTouch();
  ball->PlayAni();
}

void YuGang::OnClick() {
  // Tapping during the drop does not restart it. A restart would put off the completion that makes
  // the ball, and quick taps could hold it back for good.
  if (skeletons && skeletons->CurrentName() != kDrop) skeletons->Play(kDrop);
  RestartTimer();
}

void YuGang::State_Complete(TrackEntry& track) {
  // The handler hears the end of other animations too, such as the idle and expectant loops; only
  // the drop makes a ball.
  if (track.Name() != kDrop) return;
  skeletons->Loop(kIdle);
  AddBql();
  RestartTimer();
}

void YuGang::OnChildAdd(Goods& goods) {
  ClipInTank(goods.node(), true);
  // Goods may themselves hold things, such as a cup with something in it. While they are in the
  // water their vessels report here too, so whatever is put in them is also clipped and also sets
  // off the drop.
  for (const Ref<Vessel>& inner : goods.node().GetAllBelow<Vessel>(Search::All)) {
    AddOnce(inner->onChildAdded, this, &YuGang::OnChildAdd);
    AddOnce(inner->onChildRemoved, this, &YuGang::OnChildRemove);
  }
  if (skeletons && skeletons->CurrentName() != kDrop) skeletons->Play(kDrop);
}

void YuGang::OnChildRemove(Goods& goods) {
  ClipInTank(goods.node(), false);
  // Undoes the hooks of OnChildAdd. A vessel left hooked after it was taken out would go on
  // clipping its contents and setting off drops.
  for (const Ref<Vessel>& inner : goods.node().GetAllBelow<Vessel>(Search::All)) {
    inner->onChildAdded.Remove(this, &YuGang::OnChildAdd);
    inner->onChildRemoved.Remove(this, &YuGang::OnChildRemove);
  }
}

// Called for the potions, not for the tank's own button: the skeleton looks expectant while a
// potion is held and goes back to idle when it is let go.
void YuGang::OnTouchDown() {
  if (skeletons) skeletons->Loop(kExpectant);
}

void YuGang::OnTouchUp() {
  if (skeletons) skeletons->Loop(kIdle);
}

// The sprite

void Vessel_HZJL::InitAll() {
  Base::InitAll();
  skeletonAnimation = node().GetBelow<Skeleton>(Search::All);
  // A tank already set on the component is kept; the search upwards only fills a gap.
  if (!yuGang) yuGang = node().GetAbove<YuGang>();
  effectPos = FindChild(node(), "effectPos");
  EventManager::Register(EventID::Init_Done, this, &Vessel_HZJL::ResetSpine);
}

void Vessel_HZJL::OnDestroy() { EventManager::UnRegister(EventID::Init_Done, this); }

bool Vessel_HZJL::CanInVessel(Goods& goods) {
  if (!goods.node().Get<HZJL_RFS>()) return false;
  return Base::CanInVessel(goods);
}

void Vessel_HZJL::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  // Require can count on the component being there because CanInVessel turns away goods without
  // it.
  const HZJL_RFS& potion = goods.node().Require<HZJL_RFS>();
  MyFlurry::LogEvent("海怪给绿藻球精灵变色的次数");
  if (skeletonAnimation && !potion.SkinName.empty()) skeletonAnimation->SetSkin(potion.SkinName);
  if (const Ref<RoomBase_HG2> restaurant = node().GetAbove<RoomBase_HG2>()) {
    NotePotion(restaurant->bqjqiuqiu, isReset, potion.index);
    restaurant->SkinName = potion.SkinName;
    // Potion numbers start at 1 and aniId at 0. The tank reads the room's value only in
    // Init_DoneData, so its own AniId has to be set as well for the change to show on the next
    // ball.
    restaurant->aniId = potion.index - 1;
  }
  if (yuGang) yuGang->AniId = potion.index - 1;
  const Vec3 at = effectPos ? effectPos->Position() : pos();
  const GoData splash = SpawnManager::CreatEffect(EffectBaseIdType::smoke_HuaZhuang, MyGlobal::activeRoom_Tf(), at);
  if (splash.obj) {
    for (const Ref<ParticleSystem>& particles : splash.obj->GetAllBelow<ParticleSystem>(Search::All))
      particles->startColor = potion.color;
  }
  // The potion does not stay in the sprite: it falls to whatever is below the sprite's first child.
  const Vec3 below = node().ChildCount() > 0 ? node().Child(0).Position() : pos();
  goods.HitVessel(Vec2(below));
}

void Vessel_HZJL::ResetSpine() {
  const Ref<RoomBase_HG2> restaurant = node().GetAbove<RoomBase_HG2>();
  // With no skin name stored, the sprite keeps the skin it has.
  if (restaurant && !restaurant->SkinName.empty() && skeletonAnimation)
    skeletonAnimation->SetSkin(restaurant->SkinName);
}

// The potion

void HZJL_RFS::InitAll() {
  Base::InitAll();
  // Counts touches, whether or not the potion is then poured; pours are logged separately in
  // HowDoInVessel.
  onTouchDown.Add(this, [] { MyFlurry::LogEvent("海怪绿藻球精灵变色药水的点击次数"); });
}

}  // namespace tt
