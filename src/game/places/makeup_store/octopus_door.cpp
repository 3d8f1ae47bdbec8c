/*
 * Turns a tap on the octopus into a wriggle and, 0.65 seconds later, a splash of ink on the game's
 * UI. TouchClick clears canclick, and OnEnd sets it again when the tap animation completes, so the
 * skeleton's callback decides when the next tap counts. Both handlers are added in Start and
 * removed in OnDestroy.
 */
#include "game/places/makeup_store/octopus_door.h"

#include "engine/skeleton/skeleton.h"
#include "engine/ui/widget.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/props/ui_ink.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(TevZhangyuDoor);

namespace {

constexpr std::string_view kTap = "dian", kIdle = "moren";
/// Octopus ink: a dark sepia brown.
constexpr Color kInkColor{38 / 255.0f, 10 / 255.0f, 5 / 255.0f, 1};

}  // namespace

void TevZhangyuDoor::Start() {
  onTouchClick.Add(this, &TevZhangyuDoor::TouchClick);
  if (zy) zy->onComplete.Add(this, &TevZhangyuDoor::OnEnd);
  Base::Start();
}

void TevZhangyuDoor::OnDestroy() {
  onTouchClick.RemoveAll(this);
  if (zy) zy->onComplete.RemoveAll(this);
  Base::OnDestroy();
}

void TevZhangyuDoor::TouchClick() {
  if (!canclick) return;
  canclick = false;
  DelayCall(this, kInkDelay, [this] { ScreenInk(); });
  if (show) show->SetActive(true);
  if (zy) zy->Play(kTap);
}

void TevZhangyuDoor::OnEnd(TrackEntry& entry) {
  if (entry.Name() == kTap) {
    canclick = true;
    if (show) show->SetActive(false);
  }
  // Goes back to idling after the tap animation, while a completion of the idle loop itself does
  // not start it afresh.
  if (zy && entry.Name() != kIdle) zy->Loop(kIdle);
}

void TevZhangyuDoor::ScreenInk() {
  const Ref<Node> ink = SpawnManager::CreateObject_Temp(HD_UIInk::kInkId, &GameUI::Instance().node(), Vec3(0)).obj;
  if (!ink) return Log::Error("ink {} cannot be made", HD_UIInk::kInkId);
  // Tinted before PlayInk, so that the splash is brown from its start.
  if (const Ref<Graphic> picture = ink->GetBelow<Graphic>(Search::All)) picture->color = kInkColor;
  if (const Ref<HD_UIInk> splash = ink->Get<HD_UIInk>()) splash->PlayInk();
}

}  // namespace tt
