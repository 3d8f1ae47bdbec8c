#include "game/props/spray_board.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/storage/data_folder.h"
#include "game/core/active_place.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_store.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(NWJ_SprayManager);
DEFINE_TYPE(NWJ_SprayClickItem);
DEFINE_TYPE(NWJ_SprayTouchItem);

// The board

void NWJ_SprayManager::Start() {
  surface = std::make_unique<SprayPaint>(node(), paintPattern);
  surface->num = num;
  surface->brushFactor = ColorScale;
  InitHollow();
  EventManager::Register(EventID::Init_Done, this, &NWJ_SprayManager::InitDoneDate);
  EventManager::Register(EventID::StartLoading, this, &NWJ_SprayManager::OnStartLoading);
  EventManager::Register(EventID::SaveRoomData_Before, this, &NWJ_SprayManager::OnSaveRoom);
  // A board made after the place was built has missed its Init_Done, and shows its picture now.
  if (ActivePlace::Get().built) InitDoneDate();
}

void NWJ_SprayManager::OnDestroy() {
  StopSpray();
  EventManager::UnRegister(EventID::Init_Done, this);
  EventManager::UnRegister(EventID::StartLoading, this);
  EventManager::UnRegister(EventID::SaveRoomData_Before, this);
  surface.reset();
}

void NWJ_SprayManager::InitHollow() {
  for (const Ref<SpriteRenderer>& hollow : hollows) {
    if (hollow && hollow->sprite) surface->CutOut(hollow->sprite->Read(), hollow->Bounds());
  }
}

std::string NWJ_SprayManager::FileName() const {
  return std::string(SaveStore::kSprayFolder) + "/" + node().Name() + ".png";
}

void NWJ_SprayManager::InitDoneDate() {
  if (loaded || !surface) return;
  loaded = true;
  // A spoilt picture is set aside and its second copy shown; with neither, the bare board. One of another size
  // belongs to a board that has since been redrawn: it starts bare.
  surface->LoadKept(FileName(), false);
}

void NWJ_SprayManager::OnStartLoading() {
  EventManager::UnRegister(EventID::Init_Done, this);
  EventManager::UnRegister(EventID::StartLoading, this);
  EventManager::UnRegister(EventID::SaveRoomData_Before, this);
  StopSpray();
  // Every board is kept on every departure, painted or not, so that the file is always its latest picture.
  Keep();
}

void NWJ_SprayManager::OnSaveRoom() {
  // A picture not yet shown is not written over the kept one; one unchanged is not written again.
  if (loaded && unkept) Keep();
}

void NWJ_SprayManager::Keep() {
  unkept = false;
  if (surface) surface->Keep(FileName());
}

void NWJ_SprayManager::ChangeColor(Color color, Ref<Node> tmppoint, bool state) {
  point = tmppoint;
  begin = true;
  isPaint = color.a != 0;
  ColorScale = isPaint ? kPaintScale : kEraseScale;
  if (!surface) return;
  surface->brushFactor = ColorScale;
  surface->SetColor(color);
  surface->SetBrush(state || !normal ? paintPattern : normal);
}

void NWJ_SprayManager::touchdrag(Vec3 dragpos) {
  if (!begin || !surface) return;
  const Ref<Collider> board = node().Get<Collider>();
  if (!board || !board->OverlapPoint(Vec2(dragpos))) {
    // Off the board the stroke ends and the finger lets go: it paints again only with a new touch.
    if (const Ref<NWJ_SprayTouchItem> touch = node().Get<NWJ_SprayTouchItem>(); touch && drawing)
      TouchFrame::RemoveTouchItem_Up(*touch, true);
    OnClear();
    return;
  }
  if (!drawing) {
    drawing = true;
    if (audioId < 0) audioId = PlaySound(playSound, true);
    surface->StartPaint(dragpos);
    unkept = true;
    return;
  }
  surface->OnMove(dragpos);
  unkept = true;
}

void NWJ_SprayManager::OnClear() {
  drawing = false;
  StopSpray();
  if (surface) surface->StopPaint();
}

void NWJ_SprayManager::Finish() {
  begin = false;
  OnClear();
}

void NWJ_SprayManager::StopSpray() {
  if (audioId >= 0) StopSound(audioId);
  audioId = -1;
}

// The colour buttons

void NWJ_SprayClickItem::Start() {
  Base::Start();
  startLocalPos = node().LocalPosition();
  onTouchClick.Add(this, &NWJ_SprayClickItem::OnClick);
}

void NWJ_SprayClickItem::OnClick() {
  isChoosed = true;
  if (nWJ_SprayManager) nWJ_SprayManager->ChangeColor(color, &node(), false);
  // The chosen pen stands out of its row.
  if (const Ref<Node> row = node().Parent()) {
    for (const Ref<NWJ_SprayClickItem>& pen : row->GetAllBelow<NWJ_SprayClickItem>()) {
      if (pen && pen->node().Parent() == row) pen->node().SetLocalPosition(pen->startLocalPos);
    }
  }
  node().SetLocalPosition(startLocalPos + Vec3(0, kRise, 0));
}

// The touch

void NWJ_SprayTouchItem::Start() {
  Base::Start();
  canMove = true;
  onTouchUp.Add(this, [this] {
    if (const Ref<NWJ_SprayManager> board = node().Get<NWJ_SprayManager>()) board->OnClear();
  });
}

void NWJ_SprayTouchItem::OnTouchDragMoving() {
  if (const Ref<NWJ_SprayManager> board = node().Get<NWJ_SprayManager>()) board->touchdrag(touchPos_W);
}

}  // namespace tt
