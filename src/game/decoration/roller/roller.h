#pragma once

#include <functional>

#include "engine/core/args.h"
#include "game/decoration/roller/scene_roller.h"
#include "game/goods/goods_f.h"

namespace tt {

/// A paint roller, made when she slides a pattern out of the decoration board, that goes with her finger. Over a wall
/// or floor the pattern shows around it; let go there, it paints it; over the delete tool it is thrown away. It is
/// never saved.
class Roller_F : public Goods_F {
 public:
  COMPONENT(Roller_F, Goods_F, hitRollerType, color, furnType)

  void InitAll() override;
  void OnCollect() override;
  void OnDele() override;
  void TouchDown() override;
  void OnTouchDragMoving() override;
  void TouchUp() override;

  /// Finds the surface under it, and shows the pattern there.
  void HitFloorTile();

  RollerType hitRollerType = RollerType::floorTile;
  Color color{1, 1, 1, 1};
  /// The pattern; `none` resets a surface to its own look.
  FurnitureType furnType = FurnitureType::none;
  /// Made by sliding it out of the board, which unfolds again when it is let go.
  bool isCloseBanshi = false;
  /// What the board entry that made it does when it has been let go, over anything.
  std::function<void()> onLetGo;
  Ref<SceneRoller> hitFloorTile;

  /// Where the paint goes, from the finger: the roller's drum is above the hand that holds it.
  static constexpr Vec2 kGrabOffset{0, 1};

 protected:
  void InitGrabOffset() override { offset = kGrabOffset; }

 private:
  void OnOpenCloseFurnBan(const Args& args);
  void Forget();
  void LetGo();

  Ref<Node> noTf;
};

}  // namespace tt
