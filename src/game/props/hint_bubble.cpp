/*
 * Pops a bubble up and away in a repeating cycle, with a small untouchable copy of some goods
 * inside. One routine times the cycle and one tween slot holds the scale, so each new motion kills
 * the one before it. IHintBubble_id makes the bubble when first needed, fills it, and then only
 * restarts or hides it.
 */
#include "game/props/hint_bubble.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"

namespace tt {

DEFINE_TYPE(HintBubble);

namespace {

constexpr float kPopSeconds = 0.4f;
constexpr float kPulseSeconds = 1;
constexpr float kShrinkSeconds = 0.3f;
/// What it shows is brought to between these sizes, in units.
constexpr float kSmallestContent = 0.85f, kLargestContent = 1;
constexpr int kBubbleOrder = 5;

}  // namespace

void HintBubble::InitAll() {
  Base::InitAll();
  hintSR = node().Find("hintSR");
  // Starts at nothing, so that the first pop grows from zero.
  node().SetLocalScale(Vec3(0));
}

void HintBubble::OnCollect() {
  Base::OnCollect();
  DestroyNowHint();
}

void HintBubble::OnEnable() {
  if (_isHintting) ShowHint(0);
}

// Goes round HideHint so that _isHintting stays set, and OnEnable can start the hint again.
void HintBubble::OnDisable() { HideHintAnim(false, {}); }

void HintBubble::ShowHint(float delayHint) {
  _isHintting = true;
  node().SetActive(true);
  // Activating the node may already have started a hint without delay through OnEnable; stopping
  // it makes delayHint count.
  bubbleCoro.Stop();
  bubbleCoro = StartRoutine(HintAnim(delayHint));
}

Task HintBubble::HintAnim(float delayHint) {
  co_await Seconds(delayHint);
  while (true) {
    bubbleScaleTween.Kill();
    // Pops to the larger y, then swings between y and x until killed.
    bubbleScaleTween = Tweens::Scale(node(), Vec3(minMaxScale.y), kPopSeconds).OnComplete(this, [this] {
      bubbleScaleTween = Tweens::Scale(node(), Vec3(minMaxScale.x), kPulseSeconds)
                             .SetEase(Ease::InOutSine)
                             .SetLoops(kLoopForever, LoopType::Yoyo);
    });
    onShowHint();
    // The time shown includes the pop, just as the spacing below includes the shrink.
    co_await Seconds(Random::Range(duration.x, duration.y));
    bubbleScaleTween.Kill();
    // onHideHint belongs to this shrink alone; one cut short, or a hide through HideHintAnim, does
    // not raise it.
    bubbleScaleTween =
        Tweens::Scale(node(), Vec3(0), kShrinkSeconds).SetEase(Ease::InBack).OnComplete(this, [this] { onHideHint(); });
    co_await Seconds(Random::Range(spacing.x, spacing.y));
  }
}

void HintBubble::HideHint(bool isHideObj, Action onFin) {
  _isHintting = false;
  HideHintAnim(isHideObj, std::move(onFin));
}

void HintBubble::HideHintAnim(bool isHideObj, Action onFin) {
  bubbleCoro.Stop();
  bubbleScaleTween.Kill();
  // With the node inactive there is no shrinking to watch, so the end state is set and onFin
  // called at once.
  if (!node().ActiveInHierarchy()) {
    node().SetLocalScale(Vec3(0));
    if (onFin) onFin();
    return;
  }
  bubbleScaleTween = Tweens::Scale(node(), Vec3(0), kShrinkSeconds)
                         .SetEase(Ease::InBack)
                         .OnComplete(this, [this, isHideObj, onFin = std::move(onFin)] {
                           if (isHideObj) node().SetActive(false);
                           if (onFin) onFin();
                         });
}

void HintBubble::DestroyNowHint() {
  // Taken down with the place, the copy may have gone before the bubble.
  if (hintTarEntityBase && hintTarEntityBase->IsLive()) SpawnManager::MyDestory(hintTarEntityBase, true);
  hintTarEntityBase = nullptr;
}

void HintBubble::CreateHint(int tarHintBaseId) {
  DestroyNowHint();
  const GoData content = SpawnManager::CreateObject_Temp(tarHintBaseId);
  if (!content || !hintSR) return;
  // Kept before the checks below, so that content which turns out not to be goods is still removed
  // by the next DestroyNowHint.
  hintTarEntityBase = content.entityBase;
  Node& shown = *content.obj;
  const Ref<Goods> goods = content.Get<Goods>();
  if (!goods) {
    Log::Error("a hint shows only goods, which know their size");
    return;
  }
  // Undoes the default scale, as the copy gets a scale of its own; the floors of 0.01 keep both
  // divisions from zero.
  const Vec2 size = goods->size / std::max(goods->defScale.x, 0.01f);
  const float largest = std::max({size.x, size.y, 0.01f});
  // A largest side of 2 gives 0.5, one of 0.5 gives 1.7, and one of 0.9 stays at 1.
  const float factor = std::clamp(largest, kSmallestContent, kLargestContent) / largest;
  // Named for what it is, so that it is never taken for the thing itself.
  shown.SetName("hintContent");
  shown.SetParent(hintSR, Keep::Local);
  shown.SetLocalScale(Vec3(factor));
  shown.SetLocalAngles(Vec3(0));
  // Lowered by half its scaled height, so that goods with their origin at the foot sit centred:
  // height 1 at factor 0.5 gives -0.25.
  shown.SetLocalPosition({0, -0.5f * size.y * factor, 0});
  goods->SetCanTouch(false);
  goods->SetThisSortingOrder(kBubbleOrder + 1);
}

void IHintBubble_id::ShowHint(Node& par, Vec3 localPos, float delayHint) {
  // While the bubble exists, later calls take only the delay; parent, position and content stay as
  // first given.
  if (!hintBubble) {
    const GoData made = SpawnManager::CreateObject_Temp(HintBubble::kBaseId, par);
    hintBubble = made.Get<HintBubble>();
    // Nothing is kept after a failure, so the next call tries again.
    if (!hintBubble) return;
    made.obj->SetLocalPosition(localPos);
    made.obj->SetLocalAngles(Vec3(0));
    hintBubble->CreateHint(tarHintBaseId());
  }
  hintBubble->ShowHint(delayHint);
}

void IHintBubble_id::HideHint() {
  if (hintBubble) hintBubble->HideHint(false, {});
}

}  // namespace tt
