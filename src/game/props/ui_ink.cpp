#include "game/props/ui_ink.h"

#include "engine/core/random.h"
#include "engine/ui/widget.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"

namespace tt {

DEFINE_TYPE(HD_UIInk);

namespace {

constexpr float kSplatSeconds = 0.3f;
/// It lies over the screen for a while before it starts to go.
constexpr float kLieLeast = 3, kLieMost = 5;
constexpr float kFadeSeconds = 1;

}  // namespace

void HD_UIInk::InitAll() {
  Base::InitAll();
  rawImg = node().GetBelow<Graphic>(Search::All);
}

void HD_UIInk::SetOpacity(float alpha) {
  if (rawImg) rawImg->color.a = alpha;
}

void HD_UIInk::PlayInk() {
  // First among its siblings, so that it lies behind whatever panel is open.
  node().SetLocalPosition(Vec3(0));
  node().SetAsFirstSibling();
  node().SetLocalScale(Vec3(0));
  SetOpacity(defFade);
  scaleTween = Tweens::Scale(node(), Vec3(defScale), kSplatSeconds);
  // On the ink itself, so that an ink taken away first never fades.
  ThisDelayCall(this, Random::Range(kLieLeast, kLieMost), [this] { FadeAway(); });
}

void HD_UIInk::FadeAway() {
  if (!rawImg) return Park();
  fadeTween = Tweens::Fade(*rawImg, 0, kFadeSeconds).OnComplete(this, &HD_UIInk::Park);
}

void HD_UIInk::Park() { SpawnManager::MyDestory(Ref<Node>(&node()), false); }

// The next splash from the pool starts from a full colour, as its squirter may tint it again.
void HD_UIInk::OnCollect() {
  Base::OnCollect();
  scaleTween.Kill();
  fadeTween.Kill();
  SetOpacity(1);
}

}  // namespace tt
