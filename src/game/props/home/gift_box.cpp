/*
 * Ties a gift box's looks to the open state of the OpenCloseShelf_Coll on the same node. A closed
 * box bobs until the opening event stops the bob, swings MoveItem away and spawns the glow. A box
 * found open at Start gets only the turned MoveItem, with neither bob nor glow from here.
 */
#include "game/props/home/gift_box.h"

#include "engine/render/renderer.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_const.h"
#include "game/props/item_effects.h"

namespace tt {

DEFINE_TYPE(Furn_GiftBoxs);

namespace {

constexpr Vec3 kSwungAway{0, 0, -60};
constexpr float kSwingSeconds = 1;
constexpr float kAlreadyOpenSeconds = 0.01f;
constexpr float kGlowSeconds = 10;
constexpr Vec3 kGlowAt{0, 1.54f, 0};
constexpr int kGlowOrder = -1;
constexpr float kSettleSeconds = 1;
constexpr float kBobScale = 1.04f;
constexpr float kBobSeconds = 0.8f;

void SetLayerBelow(Node& node, int layer) {
  node.SetLayer(layer);
  for (int i = 0; i < node.ChildCount(); ++i) SetLayerBelow(node.Child(i), layer);
}

}  // namespace

void Furn_GiftBoxs::Start() {
  giftBox = node().Get<OpenCloseShelf_Coll>();
  if (!MoveItem) MoveItem = node().Find("MoveItem");
  if (!giftBox) {
    Log::Error("{}: a gift box needs its box", node().Path());
    return;
  }
  giftBox->onOpenCloseShelf.Add(this, &Furn_GiftBoxs::PlayAni);
  if (giftBox->isOpened) {
    // A hundredth of a second instead of the full swing, so the box appears to have been open all
    // along.
    if (MoveItem) Tweens::LocalRotate(*MoveItem, kSwungAway, kAlreadyOpenSeconds);
  } else {
    Idle();
  }
  StartRoutine(WaitInit());
}

void Furn_GiftBoxs::Idle() {
  // Swings between the present scale and 1.04 times it without end, so the tween is kept for
  // PlayAni to kill.
  ani1 = Tweens::Scale(node(), node().LocalScale() * kBobScale, kBobSeconds).SetLoops(-1, LoopType::Yoyo);
}

void Furn_GiftBoxs::PlayAni(bool opened) {
  // Closing again does nothing: the ribbon stays away.
  if (!opened) return;
  ani1.Kill();
  if (MoveItem) {
    Tweens::LocalRotate(*MoveItem, kSwungAway, kSwingSeconds).OnComplete(this, [this] {
      if (MoveItem) MoveItem->SetActive(false);
    });
  }
  const GoData made = SpawnManager::CreateObject_Temp(MyConst::coinShowSpecial, node(), node().Position());
  const Ref<LumoEffect::ShowSpecial> glow = made.Get<LumoEffect::ShowSpecial>();
  // Without a glow the opening still stands; only the steps below are skipped.
  if (!glow) return;
  coinShowSpecial = made.obj;
  glow->Show(Ref<Node>{}, Vec3(0), std::nullopt, kGlowSeconds);
  made.obj->SetLocalPosition(kGlowAt);
  // Behind the box and the gift, so that the gift stands out of it.
  for (const Ref<Sortable>& renderer : made.obj->GetAllBelow<Sortable>(Search::All))
    renderer->sortingOrder = kGlowOrder;
  // The node's own renderer is set separately, so it goes behind the box whether or not the search
  // below covers it.
  if (const Ref<Sortable> own = made.obj->Get<Sortable>()) own->sortingOrder = kGlowOrder;
  SetLayerBelow(*made.obj, 0);
}

// A glow made during the first second after Start is hidden when that second ends; one made later
// is left alone.
Task Furn_GiftBoxs::WaitInit() {
  co_await Seconds(kSettleSeconds);
  if (coinShowSpecial) coinShowSpecial->SetActive(false);
}

}  // namespace tt
