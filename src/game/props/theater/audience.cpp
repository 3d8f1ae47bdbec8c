/*
 * Reacts to people entering and leaving the theatre's places. The seat and the standing spot do
 * their work in the vessel's own added and removed hooks, turning the newcomer and, at the spot,
 * lending motions and closing hands until it leaves. The mask watcher is no vessel itself: it
 * listens to another one and changes how the skeletons of the people in it are drawn.
 */
#include "game/props/theater/audience.h"

#include "engine/skeleton/skeleton.h"
#include "game/characters/character.h"
#include "game/characters/orc.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/anim_names.h"
#include "game/goods/goods.h"
#include "game/goods/toward.h"
#include "game/touch/inter_extension.h"

namespace tt {

DEFINE_TYPE(TevNpcChair);
DEFINE_TYPE(TevNpcIdle);
DEFINE_TYPE(TevMaskVessel);

namespace {

Character* AsCharacter(Goods& goods) { return dynamic_cast<Character*>(&goods); }

// The townsfolk and her own characters alike are seen through a window.
bool IsPerson(Goods& goods) { return dynamic_cast<Humanoid*>(&goods) != nullptr; }

}  // namespace

// The seat

TevNpcChair::TevNpcChair() { interType = InterType::theatreSeat; }

// The base class goes first, and the turn is added only for an `Orc`; other goods are left as the
// base class leaves them.
void TevNpcChair::OnChildAdded(Goods& goods) {
  Base::OnChildAdded(goods);
  if (!dynamic_cast<Orc*>(&goods)) return;
  if (const auto facing = Ref(goods).As<IToward>()) facing->SwitchToward(charaTowards);
}

// The standing spot

TevNpcIdle::TevNpcIdle() { interType = InterType::watchAShow; }

bool TevNpcIdle::InitInVessel(Goods& goods) {
  SetHands(goods, false);
  return Base::InitInVessel(goods);
}

// The first occupant gets its hands back while `GoodsInside` can still find it, before the base
// class collects the spot.
void TevNpcIdle::OnCollect() {
  const std::vector<Ref<Goods>> inside = GoodsInside();
  if (!inside.empty() && inside.front()) SetHands(*inside.front(), true);
  Base::OnCollect();
}

void TevNpcIdle::OnChildAdded(Goods& goods) {
  if (!IsPerson(goods)) return;
  // Her own characters face the stage too, but keep their hands: only the townsfolk stand empty-handed.
  if (const auto facing = Ref(goods).As<IToward>()) facing->SwitchToward(charaTowards);
  if (!AsCharacter(goods)) return;
  OfferMotions(goods);
  SetHands(goods, false);
}

// Undoes what `OnChildAdded` did for a `Character`: the motions are withdrawn, the idle clip
// replaces whichever one was playing, and the hands open again.
void TevNpcIdle::OnChildRemoved(Goods& goods) {
  Character* character = AsCharacter(goods);
  if (!character) return;
  WithdrawMotions(goods, CharaAnimType::moren);
  character->PlayAnim(CharaAnimType::moren, true);
  SetHands(goods, true);
}

// `needhidehand` skips both closing and opening, so it must not change while somebody stands here:
// set in between, it would leave the hands closed.
void TevNpcIdle::SetHands(Goods& goods, bool usable) const {
  if (needhidehand) return;
  if (Character* character = AsCharacter(goods)) InterExtension::SetInsideHandVesselCanUse(*character, usable);
}

// The clip watcher

void TevMaskVessel::Start() {
  if (vessel) {
    vessel->onChildAdded.Add(this, [this](Goods& goods) {
      if (IsPerson(goods)) SetUseMask(goods.node());
    });
    vessel->onChildRemoved.Add(this, [this](Goods& goods) {
      if (IsPerson(goods)) SetUnuseMask(goods.node());
    });
  }
  // The handlers above see only later arrivals and departures; this pass clips whoever is already
  // inside once the room's goods are back.
  EventManager::Register(EventID::CreatRoomEntity_Done, this, [this] { ClipAll(); });
}

// The vessel and the event manager hold handlers that use this object, so they have to go with it.
void TevMaskVessel::OnDestroy() {
  if (vessel) {
    vessel->onChildAdded.RemoveAll(this);
    vessel->onChildRemoved.RemoveAll(this);
  }
  EventManager::UnRegister(EventID::CreatRoomEntity_Done, this);
}

void TevMaskVessel::ClipAll() const {
  if (!vessel) return;
  for (const Ref<Goods>& goods : vessel->GoodsInside()) {
    if (goods && IsPerson(*goods)) SetUseMask(goods->node());
  }
}

// The look is the skeleton below the child named "base"; a person without either is left alone.
void TevMaskVessel::SetUseMask(Node& character) const {
  const Ref<Node> base = character.Find("base");
  if (const Ref<Skeleton> look = base ? base->GetBelow<Skeleton>() : nullptr) look->maskInteraction = maskT;
}

// Sets `None` whatever the setting was before the person came in, as no earlier value is kept.
void TevMaskVessel::SetUnuseMask(Node& character) const {
  const Ref<Node> base = character.Find("base");
  if (const Ref<Skeleton> look = base ? base->GetBelow<Skeleton>() : nullptr)
    look->maskInteraction = MaskInteraction::None;
}

}  // namespace tt
