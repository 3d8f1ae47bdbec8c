#include "game/minigames/fruit/fruit_popups.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/minigames/fruit/cut_fruit_ctrl.h"

namespace tt {

DEFINE_TYPE(Score_CutFruit);
DEFINE_TYPE(Effect_Combo10);
DEFINE_TYPE(MissX);
DEFINE_TYPE(JuiceSplashEffect);

namespace {

// In front of the fruit, which fly at depths 0 to 0.5.
constexpr float kPopupDepth = -1;
constexpr float kSplashPop = 0.1f;
constexpr float kRise = 1.5f, kRiseSeconds = 1.5f, kFadeAfter = 1, kFadeSeconds = 0.5f;

void Park(Component& entity) { SpawnManager::MyDestory(Ref<Node>(entity.node()), false); }

}  // namespace

// Floating score

Ref<Score_CutFruit> Score_CutFruit::Spawn(Node& game, Vec2 at) {
  return SpawnManager::CreateObject_Temp(CutFruitCtrl::baseId_score, game, Vec3(at, kPopupDepth)).Get<Score_CutFruit>();
}

void Score_CutFruit::InitAll() {
  Base::InitAll();
  if (text_1) defColor = text_1->color;
}

void Score_CutFruit::OnCollect() {
  Base::OnCollect();
  moveTween.Kill();
  fadeTween_1.Kill();
  fadeTween_2.Kill();
  if (SR) SR->SetEnabled(false);
  for (const Ref<TextRenderer>& text : {text_1, text_2}) {
    if (!text) continue;
    text->SetEnabled(true);
    text->color = defColor;
  }
}

void Score_CutFruit::ShowScore(int score, bool isCombo) {
  if (isCombo) {
    if (score == 8) return ShowScore_Spr(combo_10);
    if (score == 5) return ShowScore_Spr(combo_5);
    // Our text has no markup for a smaller sign, so the times sign is drawn at the size of the rest.
    return ShowText("Combo×" + std::to_string(score));
  }
  if (score == 25) return ShowScore_Spr(score_25);
  if (score == 10) return ShowScore_Spr(score_10);
  ShowText("+" + std::to_string(score));
}

void Score_CutFruit::ShowText(const std::string& text) {
  if (SR) SR->SetEnabled(false);
  for (const Ref<TextRenderer>& each : {text_1, text_2}) {
    if (!each) continue;
    each->SetEnabled(true);
    each->SetText(text);
  }
  FloatAway();
  if (text_1) fadeTween_1 = Tweens::Fade(*text_1, 0, kFadeSeconds).SetDelay(kFadeAfter).SetEase(Ease::Linear);
  if (text_2) fadeTween_2 = Tweens::Fade(*text_2, 0, kFadeSeconds).SetDelay(kFadeAfter).SetEase(Ease::Linear);
}

void Score_CutFruit::ShowScore_Spr(SpritePtr sprite) {
  for (const Ref<TextRenderer>& each : {text_1, text_2}) {
    if (each) each->SetEnabled(false);
  }
  if (SR) {
    SR->SetEnabled(true);
    SR->sprite = std::move(sprite);
    SR->color.a = 1;
    fadeTween_1 = Tweens::Fade(*SR, 0, kFadeSeconds).SetDelay(kFadeAfter).SetEase(Ease::Linear);
  }
  FloatAway();
}

void Score_CutFruit::FloatAway() {
  moveTween.Kill();
  moveTween = Tweens::LocalMoveY(node(), node().LocalPosition().y + kRise, kRiseSeconds).OnComplete(this, [this] {
    Park(*this);
  });
}

// Combo burst

std::vector<Ref<SpriteRenderer>> Effect_Combo10::SplashSprites() const {
  return splashSR ? splashSR->GetAllBelow<SpriteRenderer>(Search::All) : std::vector<Ref<SpriteRenderer>>{};
}

void Effect_Combo10::DelayDestroy(DestroyType type, float seconds) {
  Node* parts[] = {bgSR ? &bgSR->node() : nullptr, circleSR ? &circleSR->node() : nullptr, splashSR.get()};
  for (Node* part : parts) {
    if (!part) continue;
    Tweens::Kill(*part);
    part->SetLocalScale(Vec3(0));
  }
  for (const Ref<SpriteRenderer>& sprite : {bgSR, circleSR}) {
    if (sprite) sprite->color.a = 1;
  }
  for (const Ref<SpriteRenderer>& sprite : SplashSprites()) sprite->color.a = 1;
  if (bgSR) Tweens::Scale(bgSR->node(), 1, 1).SetEase(scaleEase);
  if (circleSR) Tweens::Scale(circleSR->node(), 1, 1).SetEase(scaleEase);
  if (splashSR) Tweens::Scale(*splashSR, 1, 1).SetEase(scaleEase).SetDelay(0.1f);
  hideRoutine.Stop();
  if (seconds < 0) return;
  hideRoutine = ThisDelayCall(this, seconds, [this, type] {
    for (const Ref<SpriteRenderer>& sprite : {bgSR, circleSR}) {
      if (sprite) Tweens::Fade(*sprite, 0, 0.3f).SetEase(Ease::Linear);
    }
    const std::vector<Ref<SpriteRenderer>> splash = SplashSprites();
    for (size_t i = 0; i < splash.size(); ++i) {
      Tween fade = Tweens::Fade(*splash[i], 0, 0.3f).SetDelay(0.1f).SetEase(Ease::Linear);
      if (i + 1 < splash.size()) continue;
      fade.OnComplete(this, [this, type] {
        node().SetLocalAngles(Vec3(0));
        node().SetLocalScale(Vec3(1));
        SpawnManager::MyDestory(Ref<Node>(node()), type == DestroyType::destroy);
      });
    }
  });
}

// Miss mark

Ref<MissX> MissX::CreateMissX(Node& game, Vec2 pos, float halfWidth, float halfHeight) {
  AudioManager::Instance().PlaySound(SoundType::missFruit);
  const Ref<MissX> mark =
      SpawnManager::CreateObject_Temp(CutFruitCtrl::baseId_missX, game, Vec3(pos, kPopupDepth)).Get<MissX>();
  if (mark) mark->ShowX(pos, halfWidth, halfHeight);
  return mark;
}

void MissX::InitAll() {
  Base::InitAll();
  defScale = node().LocalScale().x;
  if (const Ref<SpriteRenderer> sprite = node().GetBelow<SpriteRenderer>()) {
    // From the picture's own size: its place in the world is not settled yet when the mark is made.
    defExtents = sprite->LocalBounds().Extents() * defScale + Vec2(0.2f);
  }
}

void MissX::ShowX(Vec2 pos, float halfWidth, float halfHeight) {
  const Vec2 kept{std::clamp(pos.x, defExtents.x - halfWidth, halfWidth - defExtents.x),
                  std::clamp(pos.y, defExtents.y - halfHeight, halfHeight - defExtents.y)};
  node().SetPosition({kept, node().Position().z});
  Tweens::Kill(node());
  node().SetLocalScale(Vec3(0));
  Tweens::Scale(node(), defScale, 0.2f).SetEase(Ease::OutBack);
  ThisDelayCall(this, 3, [this] {
    Tweens::Scale(node(), 0, 0.2f).SetEase(Ease::InBack).OnComplete(this, [this] { Park(*this); });
  });
}

// Juice splash

void JuiceSplashEffect::InitAll() {
  Base::InitAll();
  SR = node().Get<SpriteRenderer>();
  defScale = node().LocalScale().x;
}

void JuiceSplashEffect::OnCollect() {
  Base::OnCollect();
  if (SR) SR->color.a = 1;
}

void JuiceSplashEffect::DoSplash(Color color, float size) {
  if (!SR) return;
  SR->color = color;
  defScale = size;
  if (!sprs.empty()) SR->sprite = Random::Pick(sprs);
  node().SetLocalScale(Vec3(0));
  Tweens::Scale(node(), size, kSplashPop);
  node().SetLocalAngles({0, 0, static_cast<float>(Random::Range(0, 360))});
  // It stays `delayTime` once it has popped up: 1.1 s at its size and a second fading, 2.1 s in all.
  ThisDelayCall(this, kSplashPop + delayTime,
                [this] { Tweens::Fade(*SR, 0, 1).SetEase(Ease::Linear).OnComplete(this, [this] { Park(*this); }); });
}

}  // namespace tt
