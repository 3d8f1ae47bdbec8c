/*
 * Holds the steps that tap creators share, while the derived prop decides when to call each of
 * them.
 */
#include "game/props/kit/tap_creator.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(TapCreatorButton);

void TapCreatorButton::InitAll() {
  Base::InitAll();
  if (!skeletonAnimation) skeletonAnimation = node().Get<Skeleton>();
}

void TapCreatorButton::AnnounceTap() {
  if (sound != SoundType{}) PlaySound(sound);
  if (!FirebasName.empty()) MyFlurry::LogEvent(FirebasName);
}

bool TapCreatorButton::BurstParticles() {
  if (!par) return false;
  // The node is switched on before Play, as an inactive one would show nothing.
  par->node().SetActive(true);
  par->Play();
  return true;
}

void TapCreatorButton::Making() {
  // Listeners run first because they may still change BsetID for the goods about to be made.
  onCreateSth();
  if (!FurniturePiece.empty()) DontDestory::CollectFurniturePiece(FurniturePiece, node().Position());
}

}  // namespace tt
