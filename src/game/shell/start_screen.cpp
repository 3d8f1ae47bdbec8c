/*
 * Handles the intro video, the hold-to-reset button and a general pinch-to-scale component. The
 * intro prepares its video, shows it once it plays, and reports through one event whether it ended
 * or was skipped. The reset button fills a ring while held, and a click or a full ring opens the
 * confirmation. The pinch component scales its node and can shift it to follow the fingers.
 */
#include "game/shell/start_screen.h"

#include "engine/core/time.h"
#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/video_player.h"
#include "game/core/audio/sound.h"
#include "game/core/save/save_manager.h"
#include "game/menus/reset_panels.h"
#include "game/shell/game_ui.h"
#include "game/shell/localization.h"
#include "game/shell/platform.h"

namespace tt {

DEFINE_TYPE(St_StartVideo);
DEFINE_TYPE(St_ResetBtn);
DEFINE_TYPE(ST_LeanPinchScaleClamp);

namespace {

constexpr float kSecondsToFill = 3;
constexpr float kSecondsToEmpty = 0.5f;

}  // namespace

void St_StartVideo::InitAnim() {
  // Both Start and PlayAnim come here, in either order. The player reference serves as the done
  // mark; a second pass would add the listeners twice and finish the intro twice.
  if (videoPlayer) return;
  node().SetActive(true);
  videoPlayer = node().GetBelow<VideoPlayer>(Search::All);
  videoPlayer->onEnd.Add(this, [this] { FinAnim("看完片头动画的人数"); });
  picture = videoPlayer->node().Require<Skeleton>();
  // Invisible until Play has started the video, so that no empty picture is seen while it is
  // prepared.
  picture->color = Color::Clear();
  videoPlayer->Prepare();

  skipBtn = node().FindDeep("skip")->Require<UIHandler>();
  skipBtn->canUse = false;
  skipBtn->onMouseClick.Add(this, [this] {
    PlayClickSound();
    FinAnim("跳过片头动画的人数");
  });
  LocaleUtil::SetTextEx(skipBtn->node().Child("skipText").Require<Label>(), LocalizationKey::skip);
}

void St_StartVideo::PlayAnim() {
  InitAnim();
  StartRoutine(Play());
}

Task St_StartVideo::Play() {
  co_await Until([this] { return videoPlayer->IsPrepared(); });
  videoPlayer->Play();
  // One frame is left for the video to start before the picture is uncovered and skipping is
  // allowed.
  co_await NextFrame();
  picture->color = Color::White();
  skipBtn->canUse = true;
}

void St_StartVideo::FinAnim(std::string_view eventName) {
  Platform::LogEvent(eventName);
  // Goes off before the event is sent, so a listener that asks whether the intro is still showing
  // is told no.
  node().SetActive(false);
  onAnimFin();
}

void St_ResetBtn::Start() {
  progressImg = node().Child("progress").Require<Image>();
  progressImg->fillAmount = 0;
  onMouseDown.Add(this, &St_ResetBtn::OnMouseDown);
  onMouseUp.Add(this, &St_ResetBtn::OnMouseUp);
  onMouseClick.Add(this, &St_ResetBtn::ResetGame);
}

Tween St_ResetBtn::FillTo(float amount, float seconds) {
  // Pressing and letting go both drive the ring, and two live tweens would fight over fillAmount.
  fillTween.Kill();
  const auto fill = [this](float value) { progressImg->fillAmount = value; };
  return fillTween = Tweens::Between(*this, progressImg->fillAmount, amount, seconds, fill).SetEase(Ease::Linear);
}

void St_ResetBtn::OnMouseDown() {
  // The time shrinks with what is left, which keeps the speed even: a ring still half full needs
  // 0.5 * 3 = 1.5 seconds.
  FillTo(1, (1 - progressImg->fillAmount) * kSecondsToFill).OnComplete(this, &St_ResetBtn::ResetGame);
}

void St_ResetBtn::OnMouseUp() { FillTo(0, kSecondsToEmpty); }

void St_ResetBtn::ResetGame() {
  // Letting go after a full hold is a click too, and must not ask again.
  if (GameUI::IsUIShowed(UIPanelEnum::UI_ConfirmDelAcc)) return;
  Platform::LogEvent("开始页面重置按钮的点击次数");
  // Empties the ring and ends the running fill, also when a full hold led here with the finger
  // still down.
  OnMouseUp();
  const UI_ConfirmDelAccPanel::Callback onAnswer = [](bool isConfirmed) {
    if (isConfirmed) SaveManager::ResetRoomData();
  };
  GameUI::ShowUI(UIPanelEnum::UI_ConfirmDelAcc, Args(onAnswer));
}

void ST_LeanPinchScaleClamp::Update() {
  // The earlier distance is divided by, so it must not be 0.
  if (const std::optional<Touches::Pinch> pinch = Touches::FindPinch(); pinch && pinch->before > 0) {
    // Fingers going from 200 to 220 pixels apart give a ratio of 1.1; a sensitivity of 2 squares
    // it to 1.21.
    Pinch(std::pow(pinch->now / pinch->before, sensitivity), pinch->centre);
  }
  // The exponential makes the glide independent of the frame rate: a damping of 10 covers about
  // 63% of the way in 0.1 seconds, whether in one frame or in several.
  const float share = damping < 0 ? 1 : 1 - std::exp(-damping * Time::Delta());
  const Vec3 step = remainingTranslation * share;
  if (step == Vec3(0)) return;
  remainingTranslation -= step;
  node().SetLocalPosition(node().LocalPosition() + step);
}

void ST_LeanPinchScaleClamp::Pinch(float ratio, Vec2 screenCentre) {
  const Vec3 scale = node().LocalScale();
  // Reads the scale from before this pinch; at either limit no shift is added.
  if (relative && scale.x > clampScale.x && scale.y < clampScale.y) {
    const Vec3 inWorld = Camera::Main()->ScreenToWorld(screenCentre);
    const Vec2 centre = node().Parent() ? node().Parent()->ToLocal(inWorld) : inWorld;
    // Keeps the point between the fingers in place: with the node at x 3, the centre at 1 and a
    // ratio of 1.1, the shift is 0.2, and the distance grows from 2 to 2.2 just as the scale does.
    // Update pays it out.
    remainingTranslation += Vec3((Vec2(node().LocalPosition()) - centre) * (ratio - 1), 0);
  }
  node().SetLocalScale(Vec3(Clamp(scale.x * ratio, clampScale.x, clampScale.y)));
}

}  // namespace tt
