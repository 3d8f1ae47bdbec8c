#include "game/props/ui_ink.h"

#include "engine/tween/tween.h"

namespace tt {

DEFINE_TYPE(HD_UIInk);

namespace {

// It lands a little small and splats out to its full size at once.
constexpr float kLandScale = 0.6f;
constexpr float kSplatSeconds = 0.15f;

}  // namespace

void HD_UIInk::PlayInk() {
  node().SetLocalPosition(Vec3(0));
  node().SetLocalScale(Vec3(kLandScale));
  Routines::Start(*this, Play());
}

Task HD_UIInk::Play() {
  co_await Tweens::Scale(node(), Vec3(1), kSplatSeconds).SetEase(Ease::OutBack);
  Tweens::Scale(node(), Vec3(growTo), holdSeconds + fadeSeconds);
  co_await Seconds(holdSeconds);
  if (const Ref<Graphic> ink = node().Get<Graphic>()) co_await Tweens::Fade(*ink, 0, fadeSeconds);
  node().Destroy();
}

}  // namespace tt
