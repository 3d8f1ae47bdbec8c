#pragma once

// The player's own ground in the hub: plots on which she builds the other floors of her home, the buildings' controls
// in build mode, and the van that brings a new home its furniture. See docs/hub.md.

#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "game/core/enums/room_name_type.h"
#include "game/touch/add_room_flow.h"
#include "game/touch/my_coll_button.h"
#include "game/travel/room_buttons.h"

namespace tt {

class AddFurnItem;
class Button;
class FurnRoomItem;
class Skeleton;

/// The hub's home ground: its plots are below it, the build button and the panel of home types stand on the hub's
/// canvas. It goes with the hub, and so does the button, which is why nothing need hide it elsewhere.
class AddRoomManager : public Component, public IAddRoomFlow {
 public:
  COMPONENT(AddRoomManager, Component, RoomItemS, AddRoomType, songjiaju, jiaJuStartPos, AddFurnRoomBtn, BtnAni, isShow,
            isShowSpine)
  METHODS(SelectItemAddRoom, ShowSongJiaJuFun)

  /// The hub's, while it stands.
  static Ref<AddRoomManager> Existing() { return instance; }

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  bool HasButton() const override { return static_cast<bool>(AddFurnRoomBtn); }
  /// Offers the build button, or takes it away, as the camera finds the plots in view or not.
  void ShowBtn(bool isPlay) override;
  /// Brings the button back after a building has left its plot.
  void ShowBtn() override;
  void ClearSelectMoveItem() override;

  /// The build button: build mode on or off.
  void ToggleBuildMode();
  /// Hides the button and brings the picked plot into view.
  void HideBtn();
  void HideAddFurnBtn();
  /// Hides the last few free plots, so that a new game's six always leave room.
  void ResetNoAddItems();
  void SelectItemAddRoom();
  void ShowSongJiaJuFun();

  /// The plots, built or not, in tree order.
  std::vector<Ref<AddFurnItem>> Plots() const;
  /// The template of a home type's building, or none.
  Ref<Node> TemplateOf(RoomNameType type) const;
  /// The name of the build button's animation now playing.
  const std::string& ButtonAnimation() const { return btnAnimation; }

  /// Inactive buildings, one a home type; the first of a type wins.
  std::vector<Ref<Node>> RoomItemS;
  std::map<RoomNameType, Ref<Node>> RoomTypeS;
  RoomNameType AddRoomType{};
  RoomNameType SelectRoomType{};
  RoomNameType RemoveRoomType{};
  /// Run when a building has left its plot.
  Event<> EndMove;
  Ref<Skeleton> songjiaju;
  Vec3 jiaJuStartPos{66.8f, -34.25f, 0};
  std::vector<Ref<AddFurnItem>> noAddItem;
  Ref<AddFurnItem> SelectItem;
  Ref<FurnRoomItem> SelectMoveItem;
  Ref<Button> AddFurnRoomBtn;
  /// What the button's animations move: its picture, inside it.
  Ref<Node> BtnAni;
  Vec3 jiaJuEndPos{0};
  bool isShowSpine = false;

 private:
  void PlayButton(std::string_view animation);
  Task DriveVan();

  std::string btnAnimation;
  static inline Ref<AddRoomManager> instance;
};

/// One plot: empty, picked, or built on. In build mode an empty one shows a bouncing plus sign, and a "move here"
/// marker while a building is being moved. Its scenery stands while nothing is built there.
class AddFurnItem : public Component, public IAddRoomItem, public IBuildingPlot {
 public:
  COMPONENT(AddFurnItem, Component, StartRoomType, MyButton, AddSpine, MoveSR, scenery, isAdd)

  void Start() override;
  void OnDestroy() override;

  void OnClick();
  /// Builds a home type here; false, leaving the plot and its record alone, when the type has no building.
  bool AddRoom(RoomNameType roomType);
  void RemoveRoom(bool animate);
  void MoveRoom(RoomNameType type);
  void CanOpenBtn(bool isOpen);
  void ShowBtn();
  void ShowAddBtn();
  void CloseMoveSR();
  void ShowMoveBtn();
  void PlayAni();
  void ResetAddFurnBtn();
  /// The home type on it, as its record says.
  RoomNameType Entry() const;
  bool IsPicked() const;
  bool IsClickable() const { return MyButton && MyButton->canTouch; }

  std::string ItemName;
  Ref<AddRoomManager> manager;
  /// Drawn over the plot's scenery, so that in build mode a tap reaches the plot.
  Ref<MyCollButton> MyButton;
  bool isAdd = false;
  Ref<Skeleton> AddSpine;
  Ref<Node> MoveSR;
  /// Shown while the plot is empty.
  Ref<Node> scenery;
  Ref<Se_RoomBtn> se_RoomBtn;
  RoomNameType StartRoomType{};

 private:
  void SetClickable(bool isClickable);
  Task BounceSoon();
  void Bounce();
  Task Deliver(RoomNameType roomType);

  Routine bounce;
  float lastControlScale = 0;
};

/// A building's controls in build mode: remove (after a question), move, and swap with the one being moved.
/// The holder of a building's controls, drawn in a turn of its own over the town. What is touched below it is the
/// building's, as what is touched below the building is.
class BuildingControls : public Component, public IAddRoomItem {
 public:
  COMPONENT(BuildingControls, Component)
};

class FurnRoomItem : public Component, public IAddRoomItem {
 public:
  COMPONENT(FurnRoomItem, Component, RemoveBtn, MoveBtn, PlayMoveBtn)

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowAddBtn();
  void CloseAddBtn();
  void ShowAddFurnBtn();
  void ShowMoveSR();
  void ResetMoveBtnSR() { ShowAddBtn(); }
  void ResetAddFurnBtn();
  /// From the remove button, after a yes; at the end of a move, at once.
  void RemoveClick(bool isEvent);
  void StartMoveClick();
  void MoveClick();

  Ref<MyCollButton> RemoveBtn, MoveBtn, PlayMoveBtn;
  Ref<AddFurnItem> furnBtn;

 private:
  Task ShowSoon();
  void Remove();
  /// Lets whoever stands in the doorway down before the town is saved.
  void SetDownVisitors();
  /// Takes the controls out of the building's turn of drawing, into a holder of their own on the home ground.
  void LiftControls();

  /// The controls, drawn over whoever stands in front of the building; it follows the building about.
  Ref<Node> controls;
  Routine pendingShow;
  float lastControlScale = 0;
};

}  // namespace tt
