/*
 * Swaps two views of one panel, ringing and talking, when the slider reaches 1, with isAnswered
 * marking which half the call is in. One tween field moves whichever caller is showing. Beside it
 * run two routines: curCor buzzes until the call is answered or declined, and clockCor keeps the
 * time until the panel hides. InitAll has to run first, since it finds the nodes and records where
 * the talking caller rests.
 */
#include "game/menus/task_call.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/touches.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/dont_destory.h"
#include "game/core/modules/module_manager.h"
#include "game/core/modules/vibration_module.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(UI_TaskCall);

namespace {

constexpr float kShowContentAfter = 0.3f, kBuzzEvery = 1, kFlashSeconds = 1;
// Our callers are pictures, not skeletons: they ring by rocking and talk by bobbing, where a rig would play its
// ringing and talking motions.
constexpr float kRingDegrees = 8, kRingSeconds = 0.12f, kTalkLift = 14, kTalkSeconds = 0.4f;

}  // namespace

void UI_TaskCall::InitAll() {
  Base::InitAll();
  const Node& panel = *panelTf;
  cancelBtn = panel.FindDeep("cancel")->Get<Button>();
  timeText = panel.FindDeep("timeText")->Get<Label>();
  laidian = panel.FindDeep("laidian");
  laidianRen = laidian->FindDeep("laidianRen");
  jieSlider = laidian->FindDeep("jieSlider")->Get<Slider>();
  jietong = panel.FindDeep("jietong");
  jieRen = jietong->FindDeep("jieRen");
  guaduanBtn = jietong->FindDeep("guaduan")->Get<Button>();
  whiteImage = node().FindDeep("whiteImage")->Get<Image>();
  jieRenRest = jieRen->LocalPosition();
  cancelBtn->onClick.Add(this, &UI_TaskCall::Decline);
  guaduanBtn->onClick.Add(this, &UI_TaskCall::GuaDuanFunc);
  jieSlider->onValueChanged.Add(this, &UI_TaskCall::SliderChange);
  ResetForNextShowing();
}

// InitAll and Hide both end a use of the panel here, so OnShow can take the widgets as fresh. The
// slider is zeroed without notice to keep the reset out of SliderChange.
void UI_TaskCall::ResetForNextShowing() {
  guaduanBtn->interactable = false;
  panelTf->SetActive(true);
  whiteImage->node().SetActive(false);
  whiteImage->color.a = 1;
  laidian->SetActive(true);
  jietong->SetActive(false);
  jieSlider->SetValueWithoutNotify(0);
  isAnswered = false;
}

void UI_TaskCall::OnShow(const Args& args) {
  Base::OnShow(args);
  AudioManager::Instance().ChangeMusicVolume(0);
  callerTween.Kill();
  // Starting at one extreme makes the yoyo swing the whole way from -8 to 8 degrees.
  laidianRen->SetLocalAngles(Vec3(0, 0, -kRingDegrees));
  callerTween = Tweens::LocalRotate(*laidianRen, Vec3(0, 0, kRingDegrees), kRingSeconds).SetLoops(-1, LoopType::Yoyo);
  // Showing the panel without an Action clears the one from an earlier showing.
  callback = !args.empty() && args.Is<Action>(0) ? args.Get<Action>(0) : Action();
  clockCor = StartRoutine(TickClock());
  curCor = StartRoutine(StartVibration());
}

Task UI_TaskCall::TickClock() {
  while (true) {
    const DateTime now = Calendar::Now();
    timeText->SetText(fmt::format("{:02}:{:02}", now.hour, now.minute));
    co_await Seconds(1);
  }
}

Task UI_TaskCall::StartVibration() {
  co_await Seconds(kShowContentAfter);
  panelTf->SetActive(true);
  while (true) {
    // The wait comes before the buzz, so the first buzz falls 1.3 seconds after showing: 0.3 and
    // then 1.
    co_await Seconds(kBuzzEvery);
    ModuleManager::Get<VibrationModule>().TriggerHeavyImpact();
  }
}

void UI_TaskCall::Update() {
  // Let go before the end, the answer slides back.
  const float value = jieSlider->GetValue();
  if (!isAnswered && value > 0 && value < 1 && Touches::Count() == 0) jieSlider->SetValueWithoutNotify(0);
}

void UI_TaskCall::SliderChange(float value) {
  // Values short of the end are ignored, and once answered, further slider changes cannot start
  // the call again.
  if (isAnswered || value < 1) return;
  isAnswered = true;
  MyFlurry::LogEvent("接听来电的人数");
  laidian->SetActive(false);
  jietong->SetActive(true);
  curCor.Stop();
  callerTween.Kill();
  // A bob stopped midway leaves him raised, so he is put back before the next one starts from
  // where he stands.
  jieRen->SetLocalPosition(jieRenRest);
  callerTween = Tweens::LocalMoveY(*jieRen, jieRenRest.y + kTalkLift, kTalkSeconds)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(-1, LoopType::Yoyo);
  Tweens::After(*this, kCallSeconds, [this] { guaduanBtn->interactable = true; });
}

void UI_TaskCall::Decline() {
  MyFlurry::LogEvent("关闭来电的人数");
  panelTf->SetActive(false);
  curCor.Stop();
  if (callback) callback();
  Close();
  // Her own level, not full: she may have turned the music off.
  AudioManager::Instance().ApplyMuteSettings();
}

void UI_TaskCall::GuaDuanFunc() {
  // The button is switched off again below, so a second press during the white flash does nothing.
  if (!guaduanBtn->interactable) return;
  AudioManager::Instance().ApplyMuteSettings();
  panelTf->SetActive(false);
  guaduanBtn->interactable = false;
  whiteImage->node().SetActive(true);
  whiteImage->color.a = 1;
  // The panel closes and the dressing opens when the fade is done, not at the press.
  Tweens::Fade(*whiteImage, 0, kFlashSeconds).OnComplete(this, [this] {
    Close();
    DontDestory::ShowMakeCharaFakeLoading([] { GameUI::ShowUI(UIPanelEnum::UI_TaskChangeOfClothing); });
  });
}

void UI_TaskCall::OnHide() {
  Base::OnHide();
  curCor.Stop();
  clockCor.Stop();
  callerTween.Kill();
}

void UI_TaskCall::Hide() {
  ResetForNextShowing();
  Base::Hide();
}

}  // namespace tt
