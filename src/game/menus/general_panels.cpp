/*
 * Runs small, separate panels and hub widgets: an enlarged photo, a wave that covers a change of
 * place, a poster, a mail button, a flying reward and an entrance animation. They share no state
 * with each other. The two panels that take arguments read them by position in OnShow, so a caller
 * must keep their order and types; a missing one falls back to a default.
 */
#include "game/menus/general_panels.h"

#include "engine/core/time.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/delay.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"

namespace tt {

DEFINE_TYPE(UI_ActivityIndicator);
DEFINE_TYPE(UI_DisplayPhoto);
DEFINE_TYPE(UI_LangHuaPanel);
DEFINE_TYPE(UI_Halloween);
DEFINE_TYPE(UIBack2SchoolPanel);
DEFINE_TYPE(EmailBtn);
DEFINE_TYPE(InvitationRewardsItem);
DEFINE_TYPE(ChristmasStoreNewReviewTool);

namespace {

/// About the size of the print that the booth hands out.
constexpr float kPrintScale = 0.117f;
constexpr float kEnlargeSeconds = 1;
constexpr float kSecondsBeforeLeaving = 0.36f;

}  // namespace

void UI_DisplayPhoto::OnShow(const Args& args) {
  photoImg->sprite = args.GetOr<SpritePtr>(0, nullptr);
  if (photoImg->sprite) photoImg->SetNativeSize();
  if (!panelTf) return;

  // A showing that is still under way must not pull the panel back towards its own photo.
  panelScaleTween.Kill();
  panelMoveTween.Kill();
  // The canvas stands in the same world as the print.
  panelTf->SetLocalPosition({Vec2(node().ToLocal(args.GetOr<Vec3>(1, Vec3(0)))), 0});
  // The panel starts at 0.117 scale on the point given by the second argument, then grows and
  // moves at the same time for 1 s, ending at panelDefScale and local zero.
  panelTf->SetLocalScale(Vec3(kPrintScale));
  panelScaleTween = Tweens::Scale(*panelTf, panelDefScale, kEnlargeSeconds);
  panelMoveTween = Tweens::LocalMove(*panelTf, Vec3(0), kEnlargeSeconds);
}

void UI_DisplayPhoto::OnHide() {
  panelMoveTween.Kill();
  Base::OnHide();
}

void UI_DisplayPhoto::OnCollect() {
  Base::OnCollect();
  photoImg->sprite = nullptr;
}

void UI_LangHuaPanel::OnShow(const Args& args) {
  const auto goName = args.GetOr(0, RoomNameType::SelectRoom);
  // The text may come as a number or as a string: 7 becomes "7", and nothing given becomes an
  // empty string.
  const std::string para = args.Is<int64_t>(1) ? std::to_string(args.Get<int>(1)) : args.GetOr<std::string>(1, {});
  PlaySound(SoundType::splash);
  theSpine->Play("moren").onComplete.Add(this, &UIBase::Close);
  // The load is timed from the start of the wave, not from its end: it is asked for after 0.36 s,
  // while Close waits for the animation to complete.
  DelayCall(this, kSecondsBeforeLeaving, [=] { DontDestory::LoadScene(goName, true, para); });
}

void UIBack2SchoolPanel::Decline() {
  PlayClickSound();
  Platform::LogEvent("返校弹窗关闭的次数");
  Close();
}

void UIBack2SchoolPanel::Accept() {
  Close();
  PlayClickSound();
  Platform::LogEvent("返校弹窗点击跳转的次数");
  DontDestory::ShowPopupLoading([] { GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_Dressup); }, {}, true, true);
}

void EmailBtn::Start() {
  Base::Start();
  onClick.Add(this, [] { GameUI::ShowUI(UIPanelEnum::UI_Mails); });
}

// Puts the reward back at its start, both before a flight and on disable. The tweens go first,
// since a running one would overwrite the position and scale set here.
void InvitationRewardsItem::Withdraw() {
  node().Child(0).SetActive(false);
  Tweens::Kill(node());
  node().SetLocalPosition(Vec3(0));
  node().SetLocalScale(Vec3(0));
}

void InvitationRewardsItem::ShowAnimaFun() {
  Withdraw();
  const float seconds = glm::length(targetPos) * Time::Delta() * speedNum;
  Tweens::LocalMove(node(), targetPos, seconds);
  Tweens::Scale(node(), 1, seconds).OnComplete(this, [this] { node().Child(0).SetActive(true); });
}

void ChristmasStoreNewReviewTool::OnEnable() {
  theSpine->Play("chu");
  theSpine->Queue("moren", true);
}

}  // namespace tt
