/*
 * Deletes the character under edit once the button has been held long enough. OnPointerDown starts
 * Filling, which raises count step by step; an early release goes through ResetDefault to
 * Draining, which lowers it again. Both routines work on the one count, so they must not run
 * together. A full count runs DeleteChara, which takes the look off the saved list and leaves
 * RemoveAllChara to clear the scene.
 */
#include "game/maker/clear_chara_ctrl.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_character.h"
#include "game/maker/maker_room.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(ClearCharaCtrl);

namespace {

constexpr float kPressScale = 1.2f, kPressSeconds = 0.2f;
constexpr float kRemovalSeconds = 0.02f;

template <class T>
Ref<T> FirstLiveNamed(const std::string& name) {
  for (const Ref<T>& each : SpawnManager::GetAllUsingEntity<T>()) {
    if (each->CurMakeData.charaName == name) return each;
  }
  return {};
}

/// What the character holds or wears goes with her; a baby she holds is set down first and stays.
void ThrowAwayWithWhatSheHolds(Goods& character) {
  SetDownHeldBabies(character);
  for (const Ref<Goods>& held : character.node().GetAllBelow<Goods>(Search::All)) {
    // GetAllBelow may return the character herself, and she goes last, through the spawn manager.
    if (held && held != Ref<Goods>(&character) && !held.Is<Ho_Baby>()) held->InTrash();
  }
  SpawnManager::MyDestory(Ref<IEntityBase>(&character), true);
}

}  // namespace

void ClearCharaCtrl::Start() {
  if (!CircleImg) {
    if (const Ref<Node> ring = node().Find("CircleImg")) CircleImg = ring->Get<Image>();
  }
  // The default 20 steps give 0.05 a step; the floor of 1 keeps a zero TotalDuration from dividing
  // by zero.
  perMaskValue = 1.f / static_cast<float>(std::max(TotalDuration, 1));
  ClearCharaInitY = node().Require<UiRect>().AnchoredPosition().y;
  ShowFill();
}

void ClearCharaCtrl::ShowFill() {
  if (CircleImg) CircleImg->fillAmount = perMaskValue * static_cast<float>(count);
}

void ClearCharaCtrl::OnPointerDown(const PointerEvent&) {
  if (!canClick) return;
  canClick = false;
  filling = StartRoutine(Filling());
  Tweens::Scale(node(), kPressScale, kPressSeconds);
}

void ClearCharaCtrl::OnPointerUp(const PointerEvent&) {
  if (!filling) return;
  canClick = true;
  ResetDefault();
}

Task ClearCharaCtrl::Filling() {
  if (draining) {
    draining.Stop();
    // The ring shows empty, but the steps already drained back are still owed.
    if (CircleImg) CircleImg->fillAmount = 0;
  }
  // Filling goes on from what is left in count: ten steps drained twice leave 4, so the next step
  // shows 5 of 20, or 0.25.
  while (count < TotalDuration) {
    co_await Seconds(kStepSeconds);
    ++count;
    ShowFill();
    if (count >= TotalDuration) {
      // Set before DeleteChara, whose ResetDefault would otherwise stop this routine from within
      // itself.
      isFull = true;
      // Must come before DeleteChara: it kills the node's tweens, and would take ResetDefault's
      // scaling with them.
      SetSpFade();
      DeleteChara();
    }
  }
}

Task ClearCharaCtrl::Draining() {
  while (true) {
    co_await Seconds(kStepSeconds);
    // A ring let go at 19 of 20 steps is empty after seven drain steps, about 0.7 s.
    count -= kDrainStep;
    if (count < 0) {
      count = 0;
      ShowFill();
      co_return;
    }
    ShowFill();
  }
}

void ClearCharaCtrl::ResetDefault() {
  // The hold that has just filled the ring ends by itself.
  if (!std::exchange(isFull, false)) filling.Stop();
  draining.Stop();
  draining = StartRoutine(Draining());
  Tweens::Scale(node(), 1, kPressSeconds);
}

void ClearCharaCtrl::DeleteChara() {
  const Ref<MakeCharaCtrl> ctrl = MakeCharaCtrl::Existing();
  if (ctrl) ctrl->CanClickChara = false;
  if (const Ref<MakeCharaRoomCtrl> room = MakeCharaRoomCtrl::Existing()) room->SwitchScroll(false);
  Platform::LogEvent("捏人删除按钮的点击次数");
  ResetDefault();
  const MakeCharaData* look = ctrl ? ctrl->CurLook() : nullptr;
  if (!look) return;
  // A copy, because the list is changed next and the removal goes on after this method has
  // returned.
  const CharaLook gone = *look;
  std::vector<CharaLook>& list = SaveManager::DataInfo().makedChraList;
  if (const auto entry = std::ranges::find(list, gone.charaName, &CharaLook::charaName); entry != list.end()) {
    list.erase(entry);
  }
  // On the long-lived runner, so that the panel may close while they go.
  StartCoroutine_z(RemoveAllChara(gone));
  // A look was found, so ctrl is not null here.
  if (ctrl->curRole) ctrl->curRole->ChangeRen(false);
}

Task ClearCharaCtrl::RemoveAllChara(CharaLook look) {
  // An empty name would match every wearer that has none.
  if (look.charaName.empty()) co_return;
  // Copied, since the list may change during the waits between removals.
  const std::vector<Ref<Goods>> everybody = MyGlobal::Instance().allChara;
  for (auto each = everybody.rbegin(); each != everybody.rend(); ++each) {
    // Held by one who went before her, she is gone already.
    const Ref<Goods> goods = *each;
    if (!goods) continue;
    const Ref<IMakeChara> wearer = goods.As<IMakeChara>();
    if (!wearer || wearer->CurMakeData.charaName != look.charaName) continue;
    goods->OutVessel(true);
    if (goods.Is<Character>()) {
      // Looked up by name among the entities in use, so the one thrown away need not be goods
      // itself.
      if (const Ref<Character> live = FirstLiveNamed<Character>(look.charaName)) ThrowAwayWithWhatSheHolds(*live);
    } else if (const Ref<Ho_Baby> live = FirstLiveNamed<Ho_Baby>(look.charaName)) {
      SpawnManager::MyDestory(live.As<IEntityBase>(), true);
    }
    co_await Seconds(kRemovalSeconds);
  }
}

void ClearCharaCtrl::SetSpFade() {
  constexpr float kTurnSeconds = 0.4f, kShrinkAfter = 0.2f, kShrinkSeconds = 0.4f, kShrunk = 0.5f;
  constexpr float kReturnAfter = 0.5f, kReturnSeconds = 0.5f;
  // Clears the press scaling first. The turn ends at 0.8 s and the shrinking at 0.6 s; the move
  // ends at 1 s, and only then is the button full size and open to presses again.
  Tweens::Kill(node());
  Tweens::LocalRotate(node(), {0, 0, 720}, 2 * kTurnSeconds, Turn::Exact).OnComplete(this, [this] {
    node().SetLocalAngles(Vec3(0));
  });
  Tweens::Scale(node(), kShrunk, kShrinkSeconds).SetDelay(kShrinkAfter);
  Tweens::AnchorMoveY(node().Require<UiRect>(), ClearCharaInitY, kReturnSeconds)
      .SetDelay(kReturnAfter)
      .SetEase(Ease::OutQuart)
      .OnComplete(this, [this] {
        canClick = true;
        node().SetLocalScale(Vec3(1));
      });
}

}  // namespace tt
