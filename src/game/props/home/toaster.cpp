#include "game/props/home/toaster.h"

#include "game/core/util/my_extension.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(FryableBread);
DEFINE_TYPE(FriedBreadPaper);
DEFINE_TYPE(FryBreadMachine);

namespace {

const Vec3 kSliceRest{-0.011f, 0.272f, 0};
constexpr float kSliceLow = 0.072f;
constexpr float kLeverDown = 0.081f, kLeverUp = 0.233f;
constexpr float kSinkSeconds = 0.5f, kToastSeconds = 5, kPopSeconds = 0.3f;
constexpr float kTrayHeight = 0.126f, kTrayDepth = 0.26f;

void Serve(Ref<Goods> goods) {
  if (const Ref<FryableBread> slice = goods.As<FryableBread>()) slice->SetSpecial();
}

}  // namespace

void FryableBread::InitAll() {
  normal = node().Child(0);
  setted = node().Child(1);
  Base::InitAll();
  onTouchDown.Add(this, [this] { ShowServed(false); });
}

void FryableBread::ShowServed(bool isServed) {
  normal->SetActive(!isServed);
  setted->SetActive(isServed);
}

void FriedBreadPaper::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [](Goods& goods) { Serve(goods); });
}

void FriedBreadPaper::Init_DoneData() {
  Base::Init_DoneData();
  for (const Ref<Goods>& goods : childGoodss) Serve(goods);
}

void FriedBreadPaper::HowDoInVessel(Goods& goods, Vec3) {
  // All lie at one height, and each in front of those to its left.
  const float x = goods.localPos().x;
  const Vec3 spot{x, kTrayHeight, kTrayDepth - x};
  HitSth::SortingGoods(this, spot, goods);
  SetLocalPosZ(goods, spot.z);
  if (putInEase != Ease::Unset) HitSth::DropAnim_Nomal(goods, spot, this);
}

void FryBreadMachine::InitAll() {
  Base::InitAll();
  switcher = node().Child("switcher");
  // A slice that the next one pushes out is done with.
  onChildRemoved.Add(this, [this](Goods& goods) {
    toasting.Kill();
    goods.UnlockTouch();
  });
}

void FryBreadMachine::HowDoInVessel(Goods& goods, Vec3) {
  goods.KillMoveTweens();
  HitSth::SortingGoods(this, kSliceRest, goods);
  goods.SetLocalPos(kSliceRest);
  SetLocalPosY(*switcher, kLeverDown);
  goods.LockTouch();
  // Not in the slice's tween slots, so a save in the meantime keeps it at rest.
  toasting = Sequence(goods)
                 .Append(Tweens::LocalMoveY(goods.node(), kSliceLow, kSinkSeconds))
                 .Append(Tweens::LocalMoveY(*switcher, kLeverUp, kToastSeconds))
                 .Append(Tweens::LocalMoveY(goods.node(), kSliceRest.y, kPopSeconds).SetEase(Ease::OutBack))
                 .AppendCallback([slice = Ref(goods)] { slice->UnlockTouch(); });
}

}  // namespace tt
