/*
 * A tap on a set button changes the stage's set behind a falling curtain. BtnManager moves its
 * buttons, locks them and sends OpenSceneEvent; Theater2_Weibu lowers the curtain, swaps the sets,
 * raises it and calls OpenClick to unlock the buttons. When the place is built, Init_Done leads
 * through initEvent to the same swap without a curtain. The lamp stands apart and only matches its
 * animation to its light.
 */
#include "game/props/theater2/stage_sets.h"

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/characters/actor.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/services/analytics.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(BtnManager);
DEFINE_TYPE(Theater2_Weibu);
DEFINE_TYPE(OpenLight_Spine);

namespace {

// The buttons and the lamp use the same two animation names, and State_Complete compares against
// the first.
constexpr std::string_view kTap = "dian", kRest = "moren";
constexpr float kButtonSeconds = 0.5f;
/// The chosen button stands in front, the others behind: that is what a save keeps of the choice.
constexpr float kChosenZ = 1, kOtherZ = -1;
/// The curtain hangs from the top of the screen: at 0 it covers the stage, a screen higher it is out of sight.
constexpr float kCurtainDownY = 0, kCurtainUpY = 10.8f;
constexpr float kCurtainSeconds = 1;

std::vector<Ref<MyCollButton>> ButtonsOf(const Node& row) {
  std::vector<Ref<MyCollButton>> buttons;
  for (Node* child : row.Children())
    if (const Ref<MyCollButton> button = child->Get<MyCollButton>()) buttons.push_back(button);
  return buttons;
}

}  // namespace

// The buttons

void BtnManager::InitAll() {
  Base::InitAll();
  // Zero is also the fallback: if no button stands in front when Init_event looks, the first set
  // is the one announced.
  ClickItemID = 0;
  const auto& children = node().Children();
  for (int index = 0; index < int(children.size()); ++index) {
    const Ref<MyCollButton> button = children[index]->Get<MyCollButton>();
    if (!button) continue;
    button->clickPlaySound = false;
    button->onTouchClick.Add(this, [this, index] { OnClick(index, index); });
  }
  EventManager::Register(EventID::Init_Done, this, &BtnManager::Init_event);
}

void BtnManager::Init_event() {
  Init_DoneData();
  int ordinal = 0;
  for (const Ref<MyCollButton>& button : ButtonsOf(node())) {
    // The choice is read back from depth alone, and the height is then set to match without a
    // tween. With buttons at z -1, 1 and -1, the second is chosen, ClickItemID becomes 1 and only
    // that button goes to endPosY.
    const bool chosen = button->localPos().z > 0;
    if (chosen) ClickItemID = ordinal;
    Vec3 at = button->localPos();
    at.y = chosen ? endPosY : startPosY;
    button->SetLocalPos(at);
    ++ordinal;
  }
  if (ClickItemID < int(node().Children().size()))
    skeletonAnimation = node().Child(ClickItemID).GetBelow<Skeleton>(Search::All);
  initEvent(ClickItemID);
}

void BtnManager::OnClick(int index, int childIndex) {
  // A tap on the chosen button changes no set; it replays the animation at most, and not while
  // CanPlayAni is off during a change.
  if (index == ClickItemID) {
    if (CanPlayAni && skeletonAnimation) skeletonAnimation->Play(kTap);
    return;
  }
  Node& tapped = node().Child(childIndex);
  DontDestory::CollectFurniturePiece("TheaterPiece14", tapped.Position());
  CanPlayAni = false;
  // The handler moves from the old button's skeleton to the new one, so a tap animation still
  // running on the old one can't set off State_Complete for the new.
  if (skeletonAnimation) skeletonAnimation->onComplete.Remove(this, &BtnManager::State_Complete);
  skeletonAnimation = tapped.GetBelow<Skeleton>(Search::All);
  if (skeletonAnimation) {
    skeletonAnimation->onComplete.Add(this, &BtnManager::State_Complete);
    skeletonAnimation->Play(kTap);
  }
  ClickItemID = index;
  if (!BtnMove) return;
  for (const Ref<MyCollButton>& button : ButtonsOf(node())) {
    const bool chosen = &button->node() == &tapped;
    // The depth at once; the rise or fall is the tween's, and a save keeps where it is going.
    Vec3 now = button->localPos();
    now.z = chosen ? kChosenZ : kOtherZ;
    button->node().SetLocalPosition(now);
    button->endlocalPos = {now.x, chosen ? endPosY : startPosY, now.z};
    Tweens::LocalMoveY(button->node(), button->endlocalPos.y, kButtonSeconds);
  }
  // Locked before the event goes out, because it is the listener that unlocks: a listener calling
  // OpenClick at once would otherwise be overruled here. With the curtain's one second down and
  // one up, the lock lasts about two seconds, well past the buttons' own half second.
  SetButtonsClickable(false);
  MyFlurry::LogEvent("剧院切换舞台按钮的点击次数");
  OpenSceneEvent(index);
}

void BtnManager::State_Complete(TrackEntry& entry) {
  // The end of any other animation is ignored. After the tap animation the button goes back to its
  // resting loop, and the handler removes itself until the next change of set.
  if (entry.Name() != kTap || !skeletonAnimation) return;
  skeletonAnimation->Loop(kRest);
  skeletonAnimation->onComplete.Remove(this, &BtnManager::State_Complete);
}

void BtnManager::OpenClick() {
  SetButtonsClickable(true);
  CanPlayAni = true;
}

void BtnManager::SetButtonsClickable(bool clickable) {
  // While the set changes they take no touch at all, so that a finger on one pans the view rather than doing nothing.
  for (const Ref<MyCollButton>& button : ButtonsOf(node())) button->SetCanTouch(clickable);
}

// The sets

void Theater2_Weibu::InitAll() {
  Base::InitAll();
  btnManager = node().GetAbove<BtnManager>();
  // The button row may be an ancestor or lie elsewhere under the same parent. One of the two must
  // exist, since it is used without a check from here on, as are "Closed" and "wutai".
  if (!btnManager) btnManager = node().Parent()->GetBelow<BtnManager>(Search::All);
  btnManager->OpenSceneEvent.Add(this, &Theater2_Weibu::OnClick);
  btnManager->initEvent.Add(this, &Theater2_Weibu::Init);
  closeItem = node().FindDeep("Closed");
  wutaiS = node().FindDeep("wutai");
}

void Theater2_Weibu::Init(int index) {
  enableId = index;
  btnManager->OpenClick();
  ShowOnly(index);
  // Every set is cleared, hidden ones too, so that nobody restored onto a set that isn't shown
  // stays there out of sight.
  for (int set = 0; set < int(wutaiS->Children().size()); ++set) ReleaseFrom(set);
}

void Theater2_Weibu::OnClick(int index) {
  // The swap waits for the curtain to be fully down, so the change of sets is never seen.
  Tweens::LocalMoveY(*closeItem, kCurtainDownY, kCurtainSeconds).OnComplete(this, [this, index] {
    SwapBehindCurtain(index);
  });
}

void Theater2_Weibu::SwapBehindCurtain(int index) {
  ShowOnly(index);
  // enableId still names the set being left, which is why it is updated last. Going from set 0 to
  // set 2 shows 2, releases the characters on 0, and only then stores 2.
  ReleaseFrom(enableId);
  Tweens::LocalMoveY(*closeItem, kCurtainUpY, kCurtainSeconds).OnComplete(this, [this] { btnManager->OpenClick(); });
  enableId = index;
}

void Theater2_Weibu::ShowOnly(int index) {
  const auto& sets = wutaiS->Children();
  for (int set = 0; set < int(sets.size()); ++set) sets[set]->SetActive(set == index);
}

void Theater2_Weibu::ReleaseFrom(int index) {
  if (index < 0 || index >= int(wutaiS->Children().size())) return;
  const Node& set = wutaiS->Child(index);
  const Ref<Vessel> ownSlot = set.GetBelow<Vessel>(Search::All);
  for (const Ref<Actor>& chara : set.GetAllBelow<Actor>(Search::All)) {
    // Only the vessel directly holding the character counts: one in the set's first vessel stays,
    // one in any other is released, and one in no vessel is left alone. In a set without vessels
    // ownSlot is null, so anyone there who has a parent vessel is released.
    if (!chara->parentVessel || chara->parentVessel == ownSlot) continue;
    chara->OutVessel(true);
    chara->HitVessel(Vec2(chara->pos()));
  }
}

// The lamp

void OpenLight_Spine::InitAll() {
  Base::InitAll();
  skeletonAnimation = node().GetBelow<Skeleton>(Search::All);
}

void OpenLight_Spine::Init_DoneData() {
  Base::Init_DoneData();
  Animate();
}

void OpenLight_Spine::SwitchLight() {
  // The base goes first, so that Animate reads isLighting as the switch has left it.
  Base::SwitchLight();
  Animate();
}

void OpenLight_Spine::Animate() {
  if (skeletonAnimation) skeletonAnimation->Loop(isLighting ? kTap : kRest);
}

}  // namespace tt
