/*
 * Runs two confirmation panels: one resets the rooms at once, the other hands its answer to the
 * callback it was shown with and also listens for a timed run of corner taps.
 */
#include "game/menus/reset_panels.h"

#include "engine/core/time.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/shell/platform.h"

namespace tt {

DEFINE_TYPE(UI_ResetRoom);
DEFINE_TYPE(UI_ConfirmDelAccPanel);

namespace {

constexpr int kCode[] = {1, 1, 2, 1, 2, 2, 1};
constexpr double kSecondsForCode = 5;

}  // namespace

void UI_ResetRoom::InitAll() {
  Base::InitAll();
  // Confirmed anywhere else, it would leave that place without a drawer.
  EventManager::Register(EventID::StartLoading, this, [this] { Close(); });
}

void UI_ResetRoom::Confirm() {
  SaveManager::ResetRoomData();
  PlaySound(SoundType::magic);
  Close();
}

void UI_ConfirmDelAccPanel::OnShow(const Args& args) {
  Base::OnShow(args);
  onConfirm = args.GetOr<Callback>(0, {});
}

void UI_ConfirmDelAccPanel::OnHide() {
  Base::OnHide();
  runCodes = 0;
}

void UI_ConfirmDelAccPanel::Answer(bool isConfirmed) {
  // Taken out before closing, so that a second answer finds nothing to call and the callback may
  // show this panel anew.
  const Callback told = std::exchange(onConfirm, {});
  PlayClickSound();
  Close();
  if (told) told(isConfirmed);
}

void UI_ConfirmDelAccPanel::EnterCode(int corner) {
  // The five seconds run from the first tap, not the latest: after one at 0 s, a tap at 6 s starts
  // a new run.
  if (Time::Now() - startCodeTime > kSecondsForCode) runCodes = 0;
  if (runCodes == 0) startCodeTime = Time::Now();
  if (corner != kCode[runCodes]) {
    runCodes = 0;
    return Log::Info("wrong reporter code!!!");
  }
  if (++runCodes < std::size(kCode)) return;
  runCodes = 0;
  Platform::ShareLog();
  Log::Info("share log");
}

}  // namespace tt
