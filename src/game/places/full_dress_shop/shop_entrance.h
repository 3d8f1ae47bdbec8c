#pragma once

// The doors of the gown shop's way in from the hub.

#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"

namespace tt {

/// Two doors of the shop front, and an arrow over them that bobs once the place is shown. A tap slides the doors
/// apart, once a visit; the shop's own way in behind them then takes the next tap.
class ClothingShopMenGroupTool : public MyCollButton {
 public:
  COMPONENT(ClothingShopMenGroupTool, MyCollButton, closeL, closeR, openL, openR, startL, startR, arrowY, arrowBobY)

  void InitAll() override;
  void OnDestroy() override;
  void CloseLoadingCallback();
  virtual void ClickFun();

  Ref<Node> arror, r_door, l_door;
  float closeL = -3, closeR = 3, openL = -5, openR = 5;
  // Where the doors and the arrow start, and how high the arrow bobs, in the entrance's own units: ours is drawn at
  // another scale from the shop front that these numbers first served, so the template gives them.
  float startL = -1.75f, startR = 1.75f;
  float arrowY = 3.18f, arrowBobY = 3.6f;

 private:
  void StopTweens() const;
};

}  // namespace tt
