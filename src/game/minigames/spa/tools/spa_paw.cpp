#include "game/minigames/spa/tools/spa_paw.h"

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/minigames/spa/drag_hand.h"
#include "game/minigames/spa/gardener_cat_spa.h"
#include "game/minigames/spa/tools/oil_tools.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(SpaBench);

namespace {

/// A finished tool eases back to its place, waits a moment, and goes.
constexpr float kBackSeconds = 0.5f;
constexpr double kShowDone = 0.6;

}  // namespace

SpaPaw SpaPaw::Of(const Node& tool) {
  if (const Ref<SpaBench> bench = tool.GetAbove<SpaBench>()) return bench->Paw();
  GardenerCat_Spa* spa = GardenerCat_Spa::instance();
  if (!spa) return {};
  const PawColours& colours = GardenerCat_Spa::CurrentColours();
  const Ref<OilDrop> oilDrop = spa->oilDrop ? spa->oilDrop->node().Get<OilDrop>() : nullptr;
  return {spa->node(),   spa->nowClawTf, spa->leftClaw_skAnim, spa->rightClaw_skAnim,
          spa->backHand, oilDrop,        colours.skin,         colours.skinDark};
}

SpaPaw SpaBench::Paw() {
  return {node(), frontPaw, frontSkeleton, secondSkeleton, backPaw, oilDrop, skinColor, skinDarkColor};
}

void SpaBench::Start() {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->onClick.Add(this, [this, i] { Bring(static_cast<int>(i)); });
}

void SpaBench::Bring(int index) {
  if (index < 0 || index >= static_cast<int>(tools.size()) || !tools[index]) return;
  if (current >= 0 && current < static_cast<int>(tools.size())) PutAwayCurrent();
  // What the last tool did to the paw's pictures is undone, so that each tool finds the paw as the spa would.
  if (frontSkeleton) frontSkeleton->ResetSlots();
  current = index;
  StopRoutine("bring");
  StartRoutine(HandOver(index), "bring");
}

// As the spa does, the tool is given to the finger once it has started: its start hides what the stage then shows.
Task SpaBench::HandOver(int index) {
  const Ref<DragHand> tool = tools[index];
  tool->node().SetActive(true);
  co_await NextFrame();
  if (!tool || current != index) co_return;
  tool->Reset2Def();
  if (const Ref<OilDrop> drop = tool->node().Get<OilDrop>()) drop->ShowDiguan();
  tool->SetCanTouch(true);
  tool->StartDelayHint();
  tool->onWorkFin.Add(this, [this, index] { StartRoutine(PutAway(index)); });
}

Task SpaBench::PutAway(int index) {
  const Ref<DragHand> tool = tools[index];
  if (!tool) co_return;
  PlaySound(SoundType::nail_step_complete);
  Tweens::LocalMove(tool->node(), tool->showLPos, kBackSeconds).SetEase(Ease::InOutSine);
  co_await Seconds(kShowDone);
  if (!tool) co_return;
  if (current != index || !tool) co_return;
  PutAwayCurrent();
  current = -1;
}

void SpaBench::PutAwayCurrent() {
  const Ref<DragHand> tool = tools[current];
  if (!tool) return;
  tool->onWorkFin.RemoveAll(this);
  tool->DoSkip();
}

}  // namespace tt
