/*
 * Waits briefly, drops in whatever `MadeCharacters::Sync` returns, then starts the removal as a
 * separate routine.
 */
#include "game/places/cat_house/cat_room.h"

#include "game/characters/made_characters.h"
#include "game/goods/goods.h"

namespace tt {

DEFINE_TYPE(CatRoom);

namespace {

constexpr float kWaitSeconds = 0.02f;
constexpr Vec3 kDropPoint{0, 5, 0};

}  // namespace

Task CatRoom::SendMakeMermaid_IE() {
  co_await Seconds(kWaitSeconds);
  for (const Ref<Goods>& arrival : MadeCharacters::Sync()) {
    // A move tween still running would overwrite the position set next.
    arrival->KillMoveTweens();
    arrival->SetPos(node().Position() + kDropPoint);
    arrival->HitVessel();
  }
  StartRoutine(MadeCharacters::RemoveChara());
}

}  // namespace tt
