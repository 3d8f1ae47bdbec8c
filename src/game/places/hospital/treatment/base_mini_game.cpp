/*
 * Subscribes a treatment game to the step event on init and unsubscribes it on destroy, keeping
 * the patient for later animation.
 */
#include "game/places/hospital/treatment/base_mini_game.h"

#include "engine/core/log.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"

namespace tt {

DEFINE_TYPE(BaseMiNiGame);

// The pointer names a virtual method, so a step reaches the override in the derived game.
void BaseMiNiGame::InitGameFun() { MiNiEvent::OverOneStep().Add(this, &BaseMiNiGame::OverOneStep); }

void BaseMiNiGame::StartGameFun(Ref<Skeleton> illRen) { theRen = illRen; }

void BaseMiNiGame::OverGameFun() { PlaySound(SoundType::overZhiLiao); }

void BaseMiNiGame::OverOneStep(StepType theStep) { Log::Info("完成了步骤：{}", EnumName(theStep)); }

void BaseMiNiGame::OnDestroy() { MiNiEvent::OverOneStep().Remove(this, &BaseMiNiGame::OverOneStep); }

void BaseMiNiGame::PlayCheer() {
  if (!theRen) return;
  // Our characters' rig calls its cheer "biaoqing/kaixin"; it has no "gaoxing".
  theRen->Play("biaoqing/kaixin");
  // Queued, so the idle waits for the cheer to end instead of cutting it off.
  theRen->Queue("daiji/moren1", true);
}

}  // namespace tt
