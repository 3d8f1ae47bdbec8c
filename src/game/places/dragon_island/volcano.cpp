#include "game/places/dragon_island/volcano.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/entity/effect.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_helper.h"
#include "game/goods/food.h"
#include "game/goods/goods.h"
#include "game/places/dragon_island/dragons.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(NZ_BoneLocal);
DEFINE_TYPE(NZ_LongTou);
DEFINE_TYPE(DD_MagmaVessel);
DEFINE_TYPE(DD_FireBat);
DEFINE_TYPE(No_Trash);
DEFINE_TYPE(ne_zhaiFood);

namespace {

void PlayAll(Node& node) {
  for (const Ref<ParticleSystem>& system : node.GetAllBelow<ParticleSystem>(Search::All)) system->Play();
}

void StopAll(Node& node) {
  for (const Ref<ParticleSystem>& system : node.GetAllBelow<ParticleSystem>(Search::All)) system->Stop();
}

std::vector<Vec2> WorldPoints(const Node& holder) {
  std::vector<Vec2> points;
  for (const Node* child : holder.Children()) points.emplace_back(child->Position());
  return points;
}

}  // namespace

// The bone that follows

Ref<Bone> NZ_BoneLocal::Find(const std::string& name) {
  return skeleton && !name.empty() ? skeleton->FindBone(name) : nullptr;
}

void NZ_BoneLocal::resetPos(Vec3 worldPoint) {
  const Ref<Bone> middle = Find(midBone), base = Find(baseBone);
  if (middle && base) {
    const Vec2 halfway = (base->WorldPosition() + Vec2(worldPoint)) / 2.f + Vec2(0, kArch);
    middle->PinToWorld(halfway);
  }
  if (const Ref<Bone> target = Find(bone)) target->PinToWorld(Vec2(worldPoint));
}

void NZ_BoneLocal::ResetScaleX(float scaleX) {
  if (const Ref<Bone> target = Find(bone)) target->SetScale({scaleX, target->Scale().y});
}

// The big dragon's head

void NZ_LongTou::Start() {
  Base::Start();
  onTouchUp.Add(this, &NZ_LongTou::OnTouchUp);
  EventManager::Register(EventID::DoneLoading, this, &NZ_LongTou::DoneLoading);
  if (collButton) {
    collButton->onTouchDown.Add(this, &NZ_LongTou::TouchDownPlaySound);
    collButton->onTouchUp.Add(this, &NZ_LongTou::OnTouchUp);
  }
  if (effect) StopAll(*effect);
}

void NZ_LongTou::OnDestroy() { EventManager::UnRegister(EventID::DoneLoading, this); }

void NZ_LongTou::DoneLoading() {
  if (boneLocal) boneLocal->resetPos(pos());
  Longdan = nullptr;
  if (node().Parent()) {
    const std::vector<Ref<Goods>> held = node().Parent()->GetAllBelow<Goods>(Search::All);
    if (!held.empty()) Longdan = held.back();
  }
  if (Longdan) {
    if (const Ref<SpriteRenderer> picture = Longdan->node().Get<SpriteRenderer>()) picture->SetEnabled(false);
    Longdan->onTouchDragMoving.Add(this, &NZ_LongTou::itemDragMove);
  } else {
    EmptyClaws();
  }
}

void NZ_LongTou::itemDragMove() {
  if (!Longdan) return;
  Longdan->onTouchDragMoving.Remove(this, &NZ_LongTou::itemDragMove);
  if (const Ref<SpriteRenderer> picture = Longdan->node().Get<SpriteRenderer>()) picture->SetEnabled(true);
  EmptyClaws();
}

void NZ_LongTou::EmptyClaws() {
  if (skeleton) {
    if (const Ref<Bone> claws = skeleton->FindBone(kClawBone)) claws->SetScale(Vec2(0));
  }
}

void NZ_LongTou::TouchDownPlaySound() {
  Base::TouchDownPlaySound();
  // Held where the finger took it, so that the head does not jump to put its foot under the finger.
  if (HasFinger()) offset = Vec2(pos() - touchPos_W) / std::max(std::abs(localScale().x), 0.01f);
  if (effect) {
    effect->SetActive(true);
    PlayAll(*effect);
  }
  if (tianqiParent) {
    for (int i = 0; i < tianqiParent->ChildCount(); ++i) {
      Node& weather = tianqiParent->Child(i);
      if (i == tianqiIndex) {
        weather.SetActive(true);
        PlayAll(weather);
      } else {
        StopAll(weather);
      }
    }
  }
  weatherStop.Kill();
}

void NZ_LongTou::OnTouchUp() {
  if (effect) StopAll(*effect);
  weatherStop.Kill();
  weatherStop = Tweens::After(*this, kWeatherLingers, [this] {
    if (tianqiParent && tianqiIndex >= 0 && tianqiIndex < tianqiParent->ChildCount()) {
      StopAll(tianqiParent->Child(tianqiIndex));
    }
  });
}

void NZ_LongTou::OnTouchDragMoving() {
  const Vec3 wanted = touchPos_W + Vec3(offset * std::abs(localScale().x), 0);
  const Vec3 point = Limit(wanted);
  if (boneLocal) boneLocal->resetPos(point);
  SetPos(point);
  if (isResetScale) FaceSide(localPos().x <= kFaceLeftX);
}

Vec3 NZ_LongTou::Limit(Vec3 wanted) const {
  if (!vessel || vessel->ChildCount() < 2) return wanted;
  if (vessel->ChildCount() == 2) {
    const Vec3 a = vessel->Child(0).Position(), b = vessel->Child(1).Position();
    return {std::clamp(wanted.x, std::min(a.x, b.x), std::max(a.x, b.x)),
            std::clamp(wanted.y, std::min(a.y, b.y), std::max(a.y, b.y)), wanted.z};
  }
  return LimitToOutline(wanted);
}

// Three markers or more, from left to right, outline the area: the head keeps within the outline's width at the height
// nearest the finger, and never sinks below its edge.
Vec3 NZ_LongTou::LimitToOutline(Vec3 wanted) const {
  const std::vector<Vec2> outline = WorldPoints(*vessel);
  const Vec2 nearest = MyHelper::pintoToPolygonMinDist(outline, Vec2(wanted));
  const MyHelper::Span span = MyHelper::FindMinMaxX(nearest, outline);
  float x = wanted.x;
  if (span.minX <= span.maxX) x = std::clamp(x, span.minX + 0.01f, span.maxX);
  return {x, GreaterThan2Point(outline, {x, wanted.y}), 0};
}

// The height of the outline's lower edge under x, from its markers taken left to right; the point's own height when it
// is above that.
float NZ_LongTou::GreaterThan2Point(const std::vector<Vec2>& outline, Vec2 point) {
  const float x = point.x;
  float y = point.y;
  for (std::size_t i = 1; i < outline.size(); ++i) {
    const Vec2 before = outline[i - 1], here = outline[i];
    if (here.x < x) continue;
    const float share = here.x > before.x ? (x - before.x) / (here.x - before.x) : 0;
    y = std::max(y, before.y + (here.y - before.y) * std::clamp(share, 0.f, 1.f));
    break;
  }
  return y;
}

// Our breath is a child of the head, at its mouth, so the head's mirroring carries it to the other side; only the
// way its particles fly is turned, as a system's direction is the world's. (The breath's spots and turn of the
// original art are not needed with our drawing.)
void NZ_LongTou::FaceSide(bool left) {
  SetLocalScale({left ? -std::abs(localScale().x) : std::abs(localScale().x), localScale().y, localScale().z});
  if (boneLocal) boneLocal->ResetScaleX(left ? -1 : 1);
  if (!effect) return;
  for (const Ref<ParticleSystem>& system : effect->GetAllBelow<ParticleSystem>(Search::All)) {
    system->direction = left ? kBreathLeft : kBreathRight;
  }
}

// The magma pool

void DD_MagmaVessel::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &DD_MagmaVessel::Burn);
}

bool DD_MagmaVessel::CanInVessel(Goods& goods) { return goods.CanInTrash() && Base::CanInVessel(goods); }

void DD_MagmaVessel::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  goods.KillMoveTweens();
  goods.LockTouch();
  goods.move_Tween =
      Tweens::Move(goods.node(), goods.pos(), kHoldSeconds).OnComplete(this, [this, burning = Ref(goods)] {
        if (burning && burning->parentVessel.get() == this) onChildAddedFin(*burning);
      });
}

// Burning lets each out of `childGoodss`, so the walk is over a copy.
void DD_MagmaVessel::Init_DoneData() {
  Base::Init_DoneData();
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (goods) Burn(*goods);
  }
}

void DD_MagmaVessel::Burn(Goods& goods) {
  PlaySound(burnSound);
  goods.node().SetPosition({goods.pos().x, goods.pos().y, kBurnZ});
  if (const Ref<Node> bat = ShowEffect(fireBat, node(), goods.pos(), 0)) {
    if (const Ref<DD_FireBat> flier = bat->Get<DD_FireBat>()) flier->PlayAnim();
  }
  // Thrown away as a bin throws it away, so that whatever counts it (a ticket's machine) counts it gone.
  goods.onInTrash();
}

// The fire bat

void DD_FireBat::PlayAnim() {
  moveXTween.Kill();
  moveYTween.Kill();
  const float side = Random::Range(0, 2) == 1 ? 1.f : -1.f;
  const float reach = Random::Range(1.5f, 3.f);
  const Vec3 from = node().Position();
  moveXTween = Tweens::MoveX(node(), from.x + side * reach, Random::Range(1.5f, 2.f))
                   .SetEase(Ease::InOutSine)
                   .SetLoops(kLoopForever, LoopType::Yoyo);
  moveYTween = Tweens::MoveY(node(), MaxY, std::abs(MaxY - from.y) * kRiseSecondsPerUnit)
                   .SetEase(Ease::Linear)
                   .OnComplete(this, [this] {
                     moveXTween.Kill();
                     node().SetActive(false);
                     if (const Ref<IEntityBase> entity = node().Get<IEntityBase>())
                       SpawnManager::MyDestory(entity, false);
                   });
}

// The rock

bool No_Trash::CanInVessel(Goods& goods) { return !goods.CanInTrash() && Base::CanInVessel(goods); }

// The fruit tree

void ne_zhaiFood::OnCreate() {
  WatchFruits();
  EventManager::Register(EventID::DoneLoading, this, &ne_zhaiFood::WatchFruits);
}

void ne_zhaiFood::OnDestroy() { EventManager::UnRegister(EventID::DoneLoading, this); }

void ne_zhaiFood::WatchFruits() {
  for (const Ref<Food>& fruit : node().GetAllBelow<Food>(Search::All)) {
    if (std::ranges::find(foods, fruit) != foods.end()) continue;
    foods.push_back(fruit);
    fruit->onTouchDragMoving.Add(this, &ne_zhaiFood::DragMove);
  }
}

void ne_zhaiFood::DragMove() {
  const std::vector<Ref<Food>> watched = foods;
  for (const Ref<Food>& fruit : watched) {
    if (fruit && fruit->node().IsInside(node())) continue;
    if (fruit) {
      fruit->onTouchDragMoving.Remove(this, &ne_zhaiFood::DragMove);
      // Not turned on its side as the original effect was: our particles are drawn in the picture's plane, and
      // would vanish edge on.
      ShowEffect(effect, node(), fruit->pos(), kEffectSeconds);
    }
    MyFlurry::LogEvent(kPickedEvent);
    std::erase(foods, fruit);
  }
  PlaySound(soundType);
}

}  // namespace tt
