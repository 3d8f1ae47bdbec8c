/*
 * Runs the emoji button, its unfolding list and the dragging of icons out of it. Selecting a
 * character stores the target and brings the button in; a press elsewhere starts a delayed hiding,
 * which a new selection or a click on the button cancels. A tap goes to the stored target and is
 * also sent as an event, while a drop looks for an actor under the picture. The flags `showed` and
 * `isHidden` change at once, and the tweens catch up with them.
 */
#include "game/characters/emojis.h"

#include "engine/device/touches.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/actor.h"
#include "game/core/events/event_manager.h"
#include "game/maker/make_chara_data.h"
#include "game/shell/platform.h"

namespace tt {

DEFINE_TYPE(Emojis);

namespace {

constexpr Vec2 kFullSize{942.7f, 255};
/// The list opens along its first row and then downwards, and takes this long over each.
constexpr float kUnfoldSeconds = 0.15f;
constexpr float kButtonSeconds = 0.2f;
constexpr float kFlightSeconds = 0.3f;
/// Long enough for a tap on another character to end, and keep the button there.
constexpr float kCloseDelay = 0.4f;
constexpr float kDropReach = 0.02f;
constexpr std::string_view kEmojiUsed = "使用表情的次数";

/// The actor, if it is a town character or a baby.
Ref<Actor> WithOwnLook(Ref<Actor> actor) { return actor.Is<IMakeChara>() ? actor : nullptr; }

}  // namespace

void Emojis::Start() {
  btnRt = node().Child("btn");
  btnRt->Require<Button>().onClick.Add(this, &Emojis::OnButton);
  btnRt->SetLocalScale(Vec3(0));
  dragged = node().Child("drag").Require<Image>();
  listMask = node().Child("mask").Require<UiRect>();
  listMask->SetSize(Vec2(0));
  for (const char* row : {"mask/list/row1", "mask/list/row2"}) {
    for (Node* icon : node().Child(row).Children()) InitDrag(*icon);
  }
  EventManager::Register(EventID::OrcSelected, this, &Emojis::OnOrcSelected);
  // This event can only open the list; without the check, a second one would close it again.
  EventManager::Register(EventID::ShowEmoji, this, [this] {
    if (!showed) ToggleList();
  });
}

// The icons

void Emojis::InitDrag(Node& icon) {
  PointerTrigger& trigger = icon.GetOrAdd<PointerTrigger>();
  const Ref<Node> self = icon;
  trigger.onClick.Add(this, [this, self] { Choose(self->Name()); });
  trigger.onBeginDrag.Add(this, [this, self](const PointerEvent& event) { BeginDrag(*self, event); });
  trigger.onDrag.Add(this, [this, self](const PointerEvent& event) {
    if (source == self) FollowFinger(event);
  });
  trigger.onEndDrag.Add(this, [this, self] {
    if (source == self) EndDrag();
  });
}

void Emojis::Choose(const std::string& emojiName) {
  PlayClickSound();
  EventManager::Send(EventID::Emoji, emojiName);
  if (current) current->ShowEmoji(emojiName);
  Platform::LogEvent(kEmojiUsed);
}

void Emojis::BeginDrag(Node& icon, const PointerEvent& event) {
  // There is one picture to drag, so a second finger has to wait.
  if (source) return;
  // A flight still under way has to end first: its callback hides the picture and restores the
  // former icon, which must not happen in the middle of the new drag.
  flightHome.Complete();
  source = icon;
  dragged->sprite = icon.Require<Image>().sprite;
  dragged->node().SetActive(true);
  icon.SetLocalScale(Vec3(0));
  FollowFinger(event);
}

void Emojis::FollowFinger(const PointerEvent& event) {
  const Vec2 finger = node().GetAbove<Canvas>()->ViewCamera()->ScreenToWorld(event.position);
  dragged->node().SetLocalPosition({node().Require<UiRect>().ToLocal(finger), 0});
}

void Emojis::EndDrag() {
  // Emptied before the flight home, so that another icon can be taken meanwhile. The callback
  // therefore holds its own `icon` instead of reading `source`.
  const Ref<Node> icon = std::exchange(source, nullptr);
  DropEmoji(dragged->node().Position(), icon->Name());
  flightHome = Tweens::LocalMove(dragged->node(), node().ToLocal(icon->Position()), kFlightSeconds);
  flightHome.OnComplete(this, [this, icon] {
    dragged->node().SetActive(false);
    icon->SetLocalScale(Vec3(1));
  });
}

void Emojis::DropEmoji(Vec2 worldPos, std::string_view emojiName) {
  // The first actor along the short ray settles the drop. If WithOwnLook turns it down, the use is
  // still logged, but no face is shown and no actor behind it is tried.
  for (const RayHit& hit : Physics::RaycastAll(worldPos, Physics::kDown, kDropReach)) {
    const Ref<Actor> actor = hit.node().GetAbove<Actor>();
    if (!actor) continue;
    Platform::LogEvent(kEmojiUsed);
    if (WithOwnLook(actor)) actor->ShowEmoji(emojiName);
    return;
  }
}

// Coming and going

void Emojis::OnOrcSelected(const Args& args) {
  // The tap that made this selection may also have started the hiding in Update.
  delayClose.Stop();
  current = WithOwnLook(args.GetOr<Ref<Actor>>(0, {}));
  if (std::exchange(isHidden, false)) ScaleButton(1, Ease::OutBack);
}

void Emojis::OnButton() {
  Platform::LogEvent("表情按钮的点击次数");
  ToggleList();
  delayClose.Stop();
}

void Emojis::ScaleButton(float scale, Ease ease) {
  buttonTween.Kill();
  buttonTween = Tweens::Scale(*btnRt, scale, kButtonSeconds).SetEase(ease);
}

void Emojis::ToggleList() {
  showed = !showed;
  listTween.Kill();
  // Both directions pass through the one-row size, 942.7 by 127.5: opening goes on from there to
  // full height, closing shrinks from there to nothing. The callback between the two steps reads
  // `isHidden` when it runs, so a button that is leaving shrinks together with the last row.
  listTween =
      Sequence(*this)
          .Append(Tweens::Resize(*listMask, {kFullSize.x, kFullSize.y / 2}, kUnfoldSeconds).SetEase(Ease::Linear))
          .AppendCallback([this] {
            if (isHidden) ScaleButton(0, Ease::OutQuad);
          })
          .Append(Tweens::Resize(*listMask, showed ? kFullSize : Vec2(0), kUnfoldSeconds).SetEase(Ease::Linear));
}

bool Emojis::IsPressedElsewhere() const {
  if (Touches::Count() == 0 || Touches::All().front().phase != TouchPhase::Began) return false;
  const std::vector<Ref<Node>> pressed = EventSystem::RaycastAll(Touches::All().front().position);
  return pressed.empty() || !pressed.front()->IsInside(node());
}

void Emojis::Update() {
  if (isHidden || !IsPressedElsewhere()) return;
  // Each new press elsewhere starts the wait again from zero.
  delayClose.Stop();
  delayClose = StartRoutine(DelayClose());
}

Task Emojis::DelayClose() {
  co_await Seconds(kCloseDelay);
  // Set before ToggleList, whose callback checks it to shrink the button. With the list closed no
  // such sequence runs, so the button is shrunk directly.
  isHidden = true;
  if (showed) {
    ToggleList();
  } else {
    ScaleButton(0, Ease::OutQuad);
  }
}

}  // namespace tt
