/*
 * Shows a full-screen effect a while after a bite, one at a time. A request hides what is showing
 * and replaces the running routine, which waits, scales and loops the effect's parts, then hides
 * them. Init must come first, as it creates the screen that the rest works on.
 */
#include "game/props/home/eat_effects.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"

namespace tt {

DEFINE_TYPE(EatEffectTool);

namespace {

constexpr std::string_view kScreenTemplate = "general/home/EatEffects.prefab";
constexpr Vec2 kDrawnSize{2600, 1440};
constexpr float kChewSeconds = 2;

struct Showing {
  EatEffectType type;
  float seconds;
  bool isAtSides;
};
constexpr Showing kShowings[] = {
    {EatEffectType::bing, 3.533f, false}, {EatEffectType::chouqi, 4, true},      {EatEffectType::hua, 3, false},
    {EatEffectType::huo, 3, false},       {EatEffectType::qipao, 1.667f, false}, {EatEffectType::suan, 2, true},
};

}  // namespace

void EatEffectTool::Init() { screen = Instantiate(kScreenTemplate, node()); }

void EatEffectTool::ShowEatEffectFun(EatEffectType showType) {
  HideAll();
  // The earlier routine would otherwise reach its own HideAll and cut the new effect short.
  theCro.Stop();
  theCro = StartRoutine(PlayEffectFun(showType));
}

Task EatEffectTool::PlayEffectFun(EatEffectType showType) {
  const Showing* showing = std::ranges::find(kShowings, showType, &Showing::type);
  // A type without a row shows nothing, though the request has already ended the previous effect.
  if (showing == std::end(kShowings)) co_return;
  co_await Seconds(kChewSeconds);

  const Vec2 fit = screen->Require<Canvas>().rect().Size() / kDrawnSize;
  // On a canvas of 2600 by 720 the fit is (1, 0.5): effects at the sides take 0.5 to match the
  // height, the others 1 to cover the width.
  const float scale = showing->isAtSides ? fit.y : std::max(fit.x, fit.y);
  const Ref<Node> effect = screen->Child(EnumName(showType));
  effect->SetActive(true);
  for (Node* part : effect->Children()) {
    part->SetLocalScale(Vec3(scale));
    part->GetBelow<Skeleton>()->Loop("moren").SetMix(0);
  }
  co_await Seconds(showing->seconds);
  HideAll();
}

void EatEffectTool::HideAll() {
  for (Node* effect : screen->Children()) effect->SetActive(false);
}

}  // namespace tt
