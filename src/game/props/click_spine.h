#pragma once

#include <string>

#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class TrackEntry;

/// A decoration that answers every tap with `dian`, once, from its start even while it plays, and loops `normal`
/// again whenever an animation of its skeleton ends. Unlike `ClickChangeSpineState` it never ignores a tap. Another
/// prop may tap it with `Click`, as the haunted street's unseen tapper does.
class TevClickSpine : public MyCollButton {
 public:
  COMPONENT(TevClickSpine, MyCollButton, skeleton1, normal, dian)

  void InitAll() override;
  void Start() override;
  void OnDele() override;
  /// The tap: nothing unless both names are set.
  void Click();

  Ref<Skeleton> skeleton1;
  std::string normal = "moren", dian = "dian";

 private:
  void Hook();
  void Ended(TrackEntry& entry);
  bool isHooked = false;
};

}  // namespace tt
