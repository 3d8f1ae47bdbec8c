#include "game/decoration/furniture_global.h"

#include "game/core/events/event_manager.h"
#include "game/decoration/furn_room.h"

namespace tt {

FurnitureGlobal& FurnitureGlobal::Instance() {
  static FurnitureGlobal global;
  return global;
}

void FurnitureGlobal::SetEditing(bool editing) {
  if (isEditingFurniture == editing) return;
  isEditingFurniture = editing;
  onOpenCloseFurnitureBanshi(editing);
  OnOpenCloseFurnBanshi(editing);
  EventManager::Send(EventID::ToggleFurnPanel, editing);
}

void FurnitureGlobal::OnOpenCloseFurnBanshi(bool isOpen) {
  if (isOpen) return;
  if (const Ref<FurnRoomBase> room = FurnRoomBase::Instance()) room->RemoveUnsettledPieces();
}

}  // namespace tt
