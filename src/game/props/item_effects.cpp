/*
 * Runs two effects tied to a thing: a cloud that copies its target's placement at each update, and
 * a show that hangs a thing in a growing, spinning glow. InitAll must come before Show, since it
 * finds the nodes and makes the paused spin. Show then starts the growth and a timer, and Finished
 * calls the callback, moves the thing out beside the effect and disposes of the effect.
 */
#include "game/props/item_effects.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/goods.h"
#include "game/props/sparkles.h"

namespace tt {

DEFINE_TYPE(SwitchShapeEffect);
DEFINE_TYPE(LumoEffect::ShowSpecial);

namespace {

constexpr float kInFrontOfGoods = 0.1f;
constexpr float kGlowQuarterSeconds = 1;
constexpr float kGlowGrowSeconds = 0.5f;
constexpr float kItemGrowSeconds = 0.3f;
constexpr float kItemDelay = 0.1f;

}  // namespace

void SwitchShapeEffect::Update() {
  if (!tarGoods) return;
  const Node& target = tarGoods->node();
  // The local values copied below mean the same place only under the same parent.
  if (node().Parent() != target.Parent()) node().SetParent(target.Parent());
  SetLocalPos(target.LocalPosition() - Vec3(0, 0, kInFrontOfGoods));
  SetLocalScale(target.LocalScale());
  SetLocalAngle(target.LocalAngles());
  SetSortingOrder(tarGoods->ThisSortingOrder());
}

void SwitchShapeEffect::OnCollect() {
  Base::OnCollect();
  tarGoods = nullptr;
}

namespace LumoEffect {

void ShowSpecial::InitAll() {
  Base::InitAll();
  guang_Tf = node().Child("guang");
  tarPar = node().Child("tarPar");
  guangSR = guang_Tf->Require<SpriteRenderer>();
  pss = node().Child("ps_1").GetAllBelow<ParticleSystem>(Search::All);
  ownColors = {guangSR->color};
  for (const Ref<ParticleSystem>& system : pss) ownColors.push_back(system->startColor);
  guang_Tf->SetLocalScale(Vec3(0));
  rotateTween = SpinByQuarters(*guang_Tf, kGlowQuarterSeconds).KeepAlive().Pause();
}

void ShowSpecial::Show(Goods& showGoods, std::optional<Color> mainColor, float duration, Action onFinished) {
  showGoods.LockTouch();
  // Half the scaled height: a goods 2 high at scale 1.5 hangs 1.5 below the holder's origin.
  const Vec3 centred(0, -0.5f * showGoods.size.y * showGoods.localScale().y, 0);
  Show(showGoods.node(), centred, mainColor, duration, [goods = Ref(showGoods), onFinished = std::move(onFinished)] {
    if (goods) goods->SetCanTouch(true);
    if (onFinished) onFinished();
  });
}

void ShowSpecial::Show(Ref<Node> obj, Vec3 objLocalPos, std::optional<Color> mainColor, float duration,
                       Action onFinished) {
  Tint(mainColor);
  onFin = std::move(onFinished);
  Tweens::Kill(*tarPar);
  if (obj) {
    // The holder is at full size while the thing is hung in it and shrinks only afterwards, so the
    // thing's own scale is not worked out against zero.
    tarPar->SetLocalScale(Vec3(1));
    obj->SetParent(tarPar);
    obj->SetLocalPosition(objLocalPos);
  }
  tarPar->SetLocalScale(Vec3(0));
  scaleTween = Tweens::Scale(*guang_Tf, 1, kGlowGrowSeconds);
  rotateTween.Restart();
  Tweens::Scale(*tarPar, 1, kItemGrowSeconds).SetDelay(kItemDelay);
  // The thing is full size after 0.1 + 0.3 = 0.4 s, so a shorter duration ends the show while it
  // still grows, which Finished allows for.
  ThisDelayCall(this, duration, [this] { Finished(); });
}

void ShowSpecial::Tint(std::optional<Color> color) {
  guangSR->color = color.value_or(ownColors[0]);
  for (size_t i = 0; i < pss.size(); ++i) pss[i]->startColor = color.value_or(ownColors[i + 1]);
}

void ShowSpecial::Finished() {
  // onFin is emptied before the call, so one callback runs once; the thing is still in the holder
  // at that point.
  if (const Action finished = std::exchange(onFin, {})) finished();
  if (tarPar->ChildCount() > 0) {
    // A show that is cut short must not leave the thing small.
    Tweens::Complete(*tarPar);
    Node& shown = tarPar->Child(0);
    shown.SetParent(node().Parent());
    if (const Ref<ITransform> placed = shown.Get<ITransform>()) placed->RestHere();
  }
  SpawnManager::MyDestory(node(), false);
}

void ShowSpecial::OnCollect() {
  Base::OnCollect();
  scaleTween.Kill();
  rotateTween.Rewind();
  guang_Tf->SetLocalScale(Vec3(0));
}

}  // namespace LumoEffect
}  // namespace tt
