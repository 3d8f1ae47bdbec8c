#include "game/decoration/roller/roller.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {

DEFINE_TYPE(Roller_F);

namespace {

// Over what the place holds while it is carried, as any carried thing; it is drawn again at this on its way out.
constexpr int kRollerOrder = 320;

}  // namespace

void Roller_F::InitAll() {
  Base::InitAll();
  noTf = node().Find("no");
  EventManager::Register(EventID::ToggleFurnPanel, this, &Roller_F::OnOpenCloseFurnBan);
}

void Roller_F::OnCollect() {
  Forget();
  Base::OnCollect();
}

void Roller_F::OnDele() {
  EventManager::UnRegister(EventID::ToggleFurnPanel, this);
  Base::OnDele();
}

void Roller_F::TouchDown() {
  // Its drum shows the colour it paints with.
  if (const Ref<Node> drum = node().Find("drum")) {
    if (const Ref<SpriteRenderer> picture = drum->Get<SpriteRenderer>()) picture->color = color;
  }
  Base::TouchDown();
  SetThisSortingOrder(kRollerOrder);
  canEdgeMoveCam = true;
}

void Roller_F::OnTouchDragMoving() {
  Base::OnTouchDragMoving();
  if (isReadyDel) return Forget();
  HitFloorTile();
}

void Roller_F::HitFloorTile() {
  // Shows, until the next step, that where it was could not be painted.
  if (noTf) noTf->SetActive(!hitFloorTile);
  const Ref<SceneRoller> under = SceneRoller::At(Vec2(pos()));
  if (hitFloorTile && hitFloorTile != under) Forget();
  if (!under) return;
  if (!hitFloorTile) {
    hitFloorTile = under;
    hitFloorTile->EnterHandle(furnType, color);
  }
  hitFloorTile->OverHandle(Vec2(pos()));
}

void Roller_F::Forget() {
  if (const Ref<SceneRoller> surface = std::exchange(hitFloorTile, nullptr)) surface->ExitHandle();
}

void Roller_F::TouchUp() {
  LetGo();
  // On the delete tool it shrinks away.
  if (isReadyDel) return Base::TouchUp();
  HideDelTool();
  if (const Ref<SceneRoller> surface = std::exchange(hitFloorTile, nullptr)) {
    surface->MouseDownHandle();
    PlaySound(SoundType::makeup_paint);
  }
  SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
}

void Roller_F::LetGo() {
  if (const std::function<void()> done = std::exchange(onLetGo, nullptr)) done();
}

void Roller_F::OnOpenCloseFurnBan(const Args& args) {
  // Decorating is over while she holds it: it goes, and so does what it showed.
  // A roller already let go, and parked, is no longer hers to take away.
  if (args.Get<bool>(0) || !IsLive() || node().IsDoomed()) return;
  LetGo();
  Forget();
  SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
}

}  // namespace tt
