#pragma once

#include "engine/scene/node.h"

namespace tt {

/// What the camera needs of the hub's building of new rooms. Its manager sets itself as `MoveCam::addRoom.flow`.
class IAddRoomFlow {
 public:
  virtual ~IAddRoomFlow() = default;
  virtual bool HasButton() const = 0;
  virtual void ShowBtn() = 0;
  virtual void ShowBtn(bool isPlay) = 0;
  /// Forgets the building that was chosen to be moved.
  virtual void ClearSelectMoveItem() = 0;

  /// The last touch began on a plot or a building.
  bool ClickAddItemBtn = false;
  /// The panel is up.
  bool isShow = false;
};

/// Marks a plot or a building of the hub.
class IAddRoomItem {
 public:
  virtual ~IAddRoomItem() = default;
};

/// The camera's part in building rooms on the hub: it offers the button while the plots are in view.
class AddRoomView {
 public:
  /// Every frame on the hub.
  void Update();
  void ShowAddBtn();
  /// A tap on the map: anywhere but on a plot or a building, it closes the panel.
  void TouchClick();
  void NoteTouchOn(const Node& touched);
  /// Slides over to the plots when the panel has opened.
  void ShowHideAddFurnPanel();
  /// Whether the plots are far enough to the right to be worth that.
  static bool CamMoveX();

  Ref<IAddRoomFlow> flow;

 private:
  void ClosePanel();
};

}  // namespace tt
