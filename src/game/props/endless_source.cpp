/*
 * A touch on the source spawns goods in the active room, hands them the finger and then releases
 * the source from it. DragToCreateSth does this on touch down, and raises onCreateSth only on
 * success.
 */
#include "game/props/endless_source.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(DragToCreateSthSaveData);
DEFINE_TYPE(DragToCreateSth);

bool PullOutNew(ITouchItem& source, int baseId) {
  const GoData made = SpawnManager::CreateObject(baseId, MyGlobal::activeRoom_Tf(), source.startTouchPos_W);
  // On failure the source keeps its finger, as the handover below is skipped.
  if (!made) return false;
  Goods& goods = made.obj->Require<Goods>();
  goods.canRebuild = false;
  goods.node().SetActive(true);
  goods.GiveToFinger(source.fingerId);
  TouchFrame::RemoveTouchItem_Up(source, true);
  return true;
}

void DragToCreateSth::Start() {
  Base::Start();
  onTouchDown.Add(this, &DragToCreateSth::ToCreateSth);
}

void DragToCreateSth::ToCreateSth() {
  if (!firebase.empty()) Platform::LogEvent(firebase);
  if (PullOutNew(*this, toCreate_BaseId)) onCreateSth();
}

}  // namespace tt
