/*
 * Covers a wait with a white sheet and a picture, and paces the caller's work behind them.
 * Load_ByProgress accepts a run and starts Run, which whitens the screen, puts up the picture,
 * calls the start handle and follows the progress, then whitens again to take the picture away.
 * `isBusy` falls before the last fade, so a new run may cut that fade short and take over the same
 * overlay.
 */
#include "game/shell/loading.h"

#include <chrono>
#include <random>

#include "engine/core/time.h"
#include "engine/device/locale.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/shell/localization.h"

namespace tt {

DEFINE_TYPE(LoadingZi);
DEFINE_TYPE(FillLoad);
DEFINE_TYPE(Loading);

namespace {

constexpr int kOverlayId = 4003;
constexpr int kPictureId = 4004;
constexpr float kFadeSeconds = 1;
constexpr float kFurthestCreep = 0.9f;

/// The hints' own chance, apart from the game's: a place change must not move what a seeded game does next.
std::minstd_rand& HintChance() {
  // It starts from the fixed default seed, so the sequence of draws begins the same way at every
  // launch.
  static std::minstd_rand chance;
  return chance;
}

}  // namespace

void LoadingZi::OnEnable() {
  if (!SR) SR = node().Get<Image>();
  const bool isChinese = IsChinese(Device::Language());
  const std::vector<SpritePtr>& pictures = isChinese ? hint_zh : hint_en;
  if (!SR || pictures.empty()) return;
  const int picked = std::uniform_int_distribution<int>(0, static_cast<int>(pictures.size()) - 1)(HintChance());
  SR->sprite = pictures[picked];
  const std::vector<LocalizationKey>& lines = isChinese ? lines_zh : lines_en;
  // The list of lines may be shorter than that of pictures; a picture past its end leaves the
  // label's text as it was.
  if (line && picked < static_cast<int>(lines.size())) LocaleUtil::SetTextEx(*line, lines[picked]);
}

void FillLoad::InitAll() {
  Base::InitAll();
  const Node& content = node().Child("defLoad");
  roles = content.Child("roles");
  rawImg = content.Child("video").Require<RawImage>();
}

void FillLoad::InitCycle() {
  Base::InitCycle();
  static int shown = 0;
  // The count is shared by all instances and raised before use: three children come up as 1, 2, 0,
  // 1. `bgColors` needs an entry for each, as `at` throws past the end.
  shown = (shown + 1) % roles->ChildCount();
  rawImg->color = bgColors.at(shown);
  HideAllChildren(*roles);
  roles->Child(shown).SetActive(true);
}

Loading& Loading::Instance() {
  if (!instance) {
    instance = SpawnManager::CreateObject_Temp(kOverlayId).Get<Loading>();
    // The overlay has to outlast the scene whose change it covers.
    instance->node().KeepAcrossScenes();
    instance->node().SetActive(false);
  }
  return *instance;
}

void Loading::InitAll() {
  Base::InitAll();
  fillLoadPar = node().Child("Canvas/fillLoadPar");
  whiteTwistImg = node().Child("Canvas/whiteTwist").Require<Image>();
}

bool Loading::Refuses() {
  if (IsBusy()) Log::Info("已经有LoadPanel了，掉了两次加载场景？");
  return IsBusy();
}

bool Loading::Load_ByProgress(DataLoad run) {
  if (Refuses()) return false;
  Loading& self = Instance();
  // The last run may still be fading out, and must not hide the overlay under this one.
  const bool wasShown = IsShown();
  // An accepted run can only cut into the last fade, when the old picture has gone and the close
  // handle has been called.
  self.running.Stop();
  Tweens::Kill(*self.whiteTwistImg);

  self.isBusy = true;
  self.node().SetActive(true);
  self.whiteTwistImg->raycastTarget = true;
  // A fade-in over a sheet that is still fading out goes on from its present alpha, say from 0.4
  // up to 1, without a jump. A hidden overlay starts at 0, and a run without a fade-in at 1.
  if (!run.isFadeIn || !wasShown) self.whiteTwistImg->color.a = run.isFadeIn ? 0 : 1;
  self.running = Routines::StartLasting(self, self.Run(std::move(run)));
  return true;
}

Task Loading::Run(DataLoad run) {
  const auto started = std::chrono::steady_clock::now();
  const double gameStarted = Time::RealNow();
  if (run.isFadeIn) co_await FadeWhite(true);
  const Tween clearing = FadeWhite(false);
  const GoData loadPanel = SpawnManager::CreateObject_Temp(kPictureId, fillLoadPar, fillLoadPar->Position());
  if (loadPanel) loadPanel.obj->SetLocalScale(Vec3(1));
  // Without a fade-in the start handle does not wait for the white to clear, and runs after a
  // single frame.
  if (run.isFadeIn) co_await clearing;

  co_await NextFrame();
  Call(run.startHandle);
  co_await PaceProgress(run);
  Call(run.finishedHandle);
  if (run.allowClose) co_await Until(run.allowClose);

  co_await FadeWhite(true);
  Call(run.closeHandle);
  if (loadPanel) SpawnManager::MyDestory(loadPanel.entityBase, false);
  // From here another run is accepted, and taps pass through the sheet while it fades.
  isBusy = false;
  whiteTwistImg->raycastTarget = false;

  co_await FadeWhite(false);
  node().SetActive(false);
  // A machine too busy to keep up stretches the fades and waits, which game time alone would not show.
  Log::Info("The loading overlay was up for {:.2f} s, {:.2f} s of game time",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
            Time::RealNow() - gameStarted);
}

Task Loading::PaceProgress(const DataLoad& run) {
  // With a speed of 10 and frames of 0.025 s a step is 0.25, so a caller already at 1 is caught up
  // with in about four frames. A caller stuck at 0 sees the pace creep to 0.9 and wait there. The
  // pace never goes back when the real progress falls.
  for (float paced = 0; paced < 1;) {
    const float real = run.updateProgressHandle();
    if (real > paced) {
      paced = std::min(real, paced + Time::Delta() * run.runSpeedRange.y);
    } else if (paced < kFurthestCreep) {
      paced = std::min(paced + Time::Delta() * run.runSpeedRange.x, kFurthestCreep);
    }
    co_await NextFrame();
  }
}

Tween Loading::FadeWhite(bool toOpaque) {
  // The clearing fade of a run without a fade-in may still be going when the closing one starts,
  // and both would drive the same alpha.
  Tweens::Kill(*whiteTwistImg);
  return Tweens::Fade(*whiteTwistImg, toOpaque ? 1 : 0, kFadeSeconds).SetEase(toOpaque ? Ease::InQuad : Ease::OutQuad);
}

// A caller's mistake must not leave the overlay up for ever.
void Loading::Call(const Action& handle) {
  if (handle) Guarded(this, handle);
}

}  // namespace tt
