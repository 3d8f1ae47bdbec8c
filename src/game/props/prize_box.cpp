/*
 * A tap replaces the box with the goods named by createid, made at the same spot and offered to
 * the vessel there.
 */
#include "game/props/prize_box.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(TevHzMangHeSaveData);
DEFINE_TYPE(TevHzMangHe);

namespace {

constexpr int kOpenEffect = 2013;

}  // namespace

void TevHzMangHe::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &TevHzMangHe::TouchClick);
}

void TevHzMangHe::TouchClick() {
  const Vec3 at = pos();
  SpawnManager::CreateObject_Temp(kOpenEffect, {}, at);
  const Ref<Goods> prize = SpawnManager::CreateObject(createid, MyGlobal::activeRoom_Tf(), at).Get<Goods>();
  // Leaves before InTrash, so a box whose prize cannot be made stays in place.
  if (!prize) return Log::Error("prize box {} holds no goods {}", node().Name(), createid);
  prize->SetPos(at);
  prize->canRebuild = false;
  prize->HitVessel();
  InTrash();
}

}  // namespace tt
