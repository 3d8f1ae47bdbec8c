#pragma once

#include "engine/tasks/task.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"

namespace tt {

class Image;
struct CharaLook;

/// The maker's delete button: a ring fills while the finger stays down, and a full ring deletes the character under
/// edit. Lifted early, the ring drains back.
class ClearCharaCtrl : public Component, public IPressHandler {
 public:
  COMPONENT(ClearCharaCtrl, Component, CircleImg, TotalDuration)

  static constexpr float kStepSeconds = 0.1f;
  static constexpr int kDrainStep = 3;

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void ResetDefault();
  void DeleteChara();
  /// Throws away the place's characters of that look's name, setting down any baby they hold.
  static Task RemoveAllChara(CharaLook look);
  int Count() const { return count; }

  Ref<Image> CircleImg;
  /// Steps of a full hold.
  int TotalDuration = 20;

 private:
  Task Filling();
  Task Draining();
  void SetSpFade();
  void ShowFill();

  int count = 0;
  float perMaskValue = 0.05f;
  float ClearCharaInitY = 0;
  bool canClick = true;
  bool isFull = false;
  Routine filling, draining;
};

}  // namespace tt
