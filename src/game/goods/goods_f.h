#pragma once

#include "game/goods/goods.h"

namespace tt {

class IDecorator;

/// Goods that also know furnished rooms: their floors of several levels, and the delete tool of the decorating mode.
class Goods_F : public Goods {
 public:
  COMPONENT(Goods_F, Goods)

  void TouchDown() override;
  void OnTouchDragMoving() override;
  void TouchUp() override;
  using Goods::HitVessel;
  void HitVessel(Vec2 rayOrigin) override;
  Ref<Vessel> VesselForDrop(Vec2 origin) override;

  /// It sits on the delete tool, and goes if it is released there.
  bool isReadyDel = false;

 protected:
  /// Empty unless the player is decorating.
  static Ref<IDecorator> ActiveDecorator();
  static void HideDelTool();
  /// Follows the finger while it is not over the delete tool. Furniture that keeps to a band replaces it.
  virtual void FollowFinger();
  /// Shrinks to nothing, and is then destroyed.
  void Delete(Ease ease);
  /// Whether the delete tool may take it. Nobody is thrown away: not a character, nor a goods that carries one (a
  /// baby in a hand), who would go with it. A piece of furniture sends whoever is on it to the drawer first.
  virtual bool MayBeDeleted() const;
  /// Off the delete tool, it is carried in the place again. Furniture that hangs elsewhere goes back there.
  virtual void LeaveDelTool();

 private:
  void SitOnDelTool(Node& tool);
};

}  // namespace tt
