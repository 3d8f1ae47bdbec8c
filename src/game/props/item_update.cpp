/*
 * Imposes a stored layout on a node when UpdateRoomFixedSaveThing is raised. The base registers
 * for that event on creation and leaves it on destruction, and the virtual UpdateItemFun lets a
 * subclass decide what is written.
 */
#include "game/props/item_update.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/entity/transform.h"
#include "game/core/events/event_manager.h"

namespace tt {

DEFINE_TYPE(ItemUpdateBase);
DEFINE_TYPE(ItemUpdatePosition);
DEFINE_TYPE(ItemUpdatePRS);

void ItemUpdateBase::OnCreate() {
  EventManager::Register(EventID::UpdateRoomFixedSaveThing, this, [this] { UpdateItemFun(); });
}

// The handler captures this component, so it must not outlive it.
void ItemUpdateBase::OnDestroy() { EventManager::UnRegister(EventID::UpdateRoomFixedSaveThing, this); }

void ItemUpdatePosition::UpdateItemFun() {
  node().SetLocalPosition(newPos);
  if (const Ref<ITransform> entity = node().Get<ITransform>()) entity->SetLocalPos(newPos);
}

void ItemUpdatePRS::UpdateItemFun() {
  node().SetLocalPosition(newPos);
  node().SetLocalAngles(newRotation);
  node().SetLocalScale(newScale);
  // With neither a group nor a sprite at hand, newSort goes unused.
  if (const Ref<SortingGroup> group = node().GetBelow<SortingGroup>(Search::All)) {
    group->sortingOrder = newSort;
  } else if (const Ref<SpriteRenderer> sprite = node().GetBelow<SpriteRenderer>(Search::All)) {
    sprite->sortingOrder = newSort;
  }
  if (const Ref<ITransform> entity = node().Get<ITransform>()) {
    entity->SetLocalPos(newPos);
    entity->SetLocalAngle(newRotation);
    entity->SetLocalScale(newScale);
  }
}

}  // namespace tt
