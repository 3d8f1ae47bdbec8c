/*
 * Takes the player out of a place, unless a feature claims the tap for itself. A tap turns the
 * button off for a few frames, plays the click and calls GoBack, which asks the hook first and
 * changes the scene when there is no hook or it gives false. Loading events turn the button on
 * again and set its visibility from the place's row.
 */
#include "game/shell/back_button.h"

#include "engine/ui/button.h"
#include "engine/ui/panel_tweens.h"
#include "game/core/audio/sound.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/delay.h"

namespace tt {

DEFINE_TYPE(BackScene);
DEFINE_TYPE(Back_Btn);

namespace {

constexpr int kDeafFrames = 5;
constexpr int kFramesBeforeBackSound = 2;
constexpr float kSlideSeconds = 1;

}  // namespace

void BackScene::GoBack() { DontDestory::LoadScene(backSceneName, false); }

void Back_Btn::OnLoaded() { startAnchPosY = GetBackBtn().rect().AnchoredPosition().y; }

void Back_Btn::OnCreate() {
  EventManager::Register(EventID::StartLoading, this, [this] { SetBtnCanUse(true); });
  EventManager::Register(EventID::DoneLoading, this, &Back_Btn::OnDoneLoading);
  GetBackBtn().onClick.Add(this, &Back_Btn::OnTap);
}

Button& Back_Btn::GetBackBtn() const { return node().Require<Button>(); }

void Back_Btn::SetBtnCanUse(bool canUse) { GetBackBtn().interactable = canUse; }

// A place without a row leaves the button as it was.
void Back_Btn::OnDoneLoading(const Args& args) {
  if (const auto* row = RoomPropertyConfigModel::Of(args.Get<RoomNameType>(0))) node().SetActive(row->isShowBackBtn);
}

void Back_Btn::OnTap() {
  // The button comes back by itself after five frames, since a hook may take the tap without any
  // scene change.
  SetBtnCanUse(false);
  DelayFrameCall(this, kDeafFrames, [this] { SetBtnCanUse(true); });
  PlayClickSound();
  GoBack();
}

void Back_Btn::GoBack() {
  ThisDelayFrameCall(this, kFramesBeforeBackSound, [] { PlaySound(SoundType::backBtn); });
  // A copy, since the hook may well clear itself.
  if (const std::function<bool()> hook = onBackShifty; !hook || !hook()) Base::GoBack();
}

void Back_Btn::ShowHideBtn(bool isShow) {
  // A slide still under way would pull against the new one, and one onto the screen would enable
  // the button at its end.
  moveYTween.Kill();
  // With a resting height of -60 the button slides out to 60.
  moveYTween = Tweens::AnchorMoveY(GetBackBtn().rect(), isShow ? startAnchPosY : -startAnchPosY, kSlideSeconds);
  if (!isShow) return SetBtnCanUse(false);
  moveYTween.OnComplete(this, [this] { SetBtnCanUse(true); });
}

}  // namespace tt
