#pragma once

#include "engine/scene/node.h"

namespace tt {

class UiRect;

/// The scenery that passes on a loading screen: two pictures, each 2600 wide, that follow one another for ever.
class Qob_LoadingChuanBG : public Component {
 public:
  COMPONENT(Qob_LoadingChuanBG, Component, obj1, obj2)

  void OnEnable() override { StartRoutine(Scroll()); }

  Ref<UiRect> obj1, obj2;

 private:
  Task Scroll();
};

}  // namespace tt
