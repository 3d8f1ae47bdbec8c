#include "game/props/endless_source.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

void DragToCreateSth::Start() {
  Base::Start();
  onTouchDown.Add(this, &DragToCreateSth::ToCreateSth);
}

void DragToCreateSth::ToCreateSth() {
  if (!firebase.empty()) Platform::LogEvent(firebase);
  const GoData made = SpawnManager::CreateObject(toCreate_BaseId, MyGlobal::activeRoom_Tf(), startTouchPos_W);
  if (!made) return;
  Goods& goods = made.obj->Require<Goods>();
  goods.canRebuild = false;
  goods.node().SetActive(true);
  goods.GiveToFinger(fingerId);
  TouchFrame::RemoveTouchItem_Up(*this, true);
  onCreateSth();
}

}  // namespace tt
