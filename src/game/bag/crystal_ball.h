#pragma once

// A glass ball that keeps one thing: dropped over goods it takes the nearest, dropped while full it lets its
// thing out where it is. See docs/drawer.md.

#include "engine/tasks/task.h"
#include "game/drawer/rows.h"
#include "game/goods/goods.h"

namespace tt {

struct Bag_CrystalBallSaveData : GoodsSaveData {
  RECORD(Bag_CrystalBallSaveData, GoodsSaveData, index)
  int index = 0;
};

/// The ball's thing lies in its child "par", and so is saved with it, and travels in the bag with it.
class Bag_CrystalBall : public Goods, public IInBagBanStuff, public ICrystalBall {
 public:
  COMPONENT(Bag_CrystalBall, Goods, _stuffData, packGoods, ballVessel, index)
  SAVED_AS(Bag_CrystalBall, Bag_CrystalBallSaveData)
  void SaveTo(Bag_CrystalBallSaveData& data) const { data.index = index; }
  void LoadFrom(const Bag_CrystalBallSaveData& data) { index = data.index; }

  /// A thing never grows past this inside a ball.
  static constexpr float kLargestScale = 1.5f;
  static constexpr float kPutSeconds = 0.2f;
  static constexpr float kPullDistance = 1;
  static constexpr int kBehindBallOrder = -5;

  void InitAll() override;
  void Init_DoneData() override;
  void SaveRoomData_Before() override;
  void TouchDown() override;
  void OnTouchDrag() override;
  void TouchUp() override;
  bool IsHitUI(Vec2 screenPos) override;
  using Base::HitVessel;
  /// Lets its thing out, or takes one, and then goes back into the bag.
  void HitVessel(Vec2 rayOrigin) override;

  InBagBanStuffData& stuffData() override;
  void OnInBanShi() override { canMove = canEdgeMoveCam = false; }
  void OnOutBanShi() override { canMove = canEdgeMoveCam = true; }
  int BallIndex() const override { return index; }
  bool IsEmptyBall() const override { return !packGoods; }

  Task PutInGoods(Goods& goods);
  /// Leaves the thing it let out in `released`.
  Task PutOutGoods();
  /// How large and where a thing sits in the ball: its larger side fills the width of the holder's box.
  void CalculateLocalPosScale(const Goods& goods, float& scale, Vec3& localPos) const;
  /// What a drop of the ball takes: touchable goods that it overlaps, neither characters nor balls nor what is in
  /// the bag, the nearest first.
  std::vector<Ref<Goods>> Candidates() const;

  InBagBanStuffData _stuffData;
  Ref<Goods> packGoods;
  Ref<Vessel> ballVessel;
  Event<> onDragOutBan;
  int index = 0;
  Ref<Goods> released;

 private:
  bool IsInRow() const { return parentVessel.Is<IBagBanContentVessel>(); }
  Task Drop(Vec2 rayOrigin);
};

}  // namespace tt
