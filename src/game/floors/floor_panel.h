#pragma once

// The floors of the player's home: the floor button over every furnished place, the panel that lists the floors, and
// the dialog that renames one.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/core/enums/room_name_type.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class Label;
class ScrollView;
class TextInput;
class UI_SelectFurnFloor;
class UI_SelectFloorRename;

/// Whether the floor has a room to enter: one that the content does not furnish yet is no door.
bool IsFloorBuilt(RoomNameType floor);

/// The floor button, in the bottom layer of the panels: it stands only over furnished places.
class UI_SelectFloorBtn : public Component {
 public:
  COMPONENT(UI_SelectFloorBtn, Component)
  METHODS(ClickFunc)

  void OnCreate() override;
  void OnFinishLoading();
  /// Opens the floor panel.
  void ClickFunc();
};

/// One floor in the panel: its number, its name, a mark while she is on it, the rename control, and a tap that goes
/// there.
class UI_SelectFloorItem : public Component {
 public:
  COMPONENT(UI_SelectFloorItem, Component, target, txt_name, obj_select)
  METHODS(JumpFunc, RenameFunc)

  /// Binds it to its panel, numbered by its place among its siblings.
  void Init(UI_SelectFurnFloor& panel);
  void UpdateView();
  /// Goes to the floor, at most once a second; the back button from there leads to the hub.
  void JumpFunc();
  void RenameFunc();
  void SetName(const std::string& name);
  std::string Name() const;

  RoomNameType target{};
  Ref<Label> txt_name;
  /// Shown on the floor she is on.
  Ref<Node> obj_select;
  Ref<Label> floorText;
  Ref<Node> reNameBtn;
  Ref<UI_SelectFurnFloor> seFloorPanel;
  double lstT = 0;
};

/// The floor panel: every floor of her home, in a list that scrolls.
class UI_SelectFurnFloor : public UIBase {
 public:
  COMPONENT(UI_SelectFurnFloor, UIBase, scroll, rename)
  METHODS(CloseFunc, ShareFunc)

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;
  void CloseFunc() { Close(); }
  /// Shares the floors' files as one archive.
  void ShareFunc();

  Ref<ScrollView> scroll;
  Ref<UI_SelectFloorRename> rename;
  std::vector<Ref<UI_SelectFloorItem>> floorItem;
  Event<> onShow, onHide;
};

/// The dialog that names a floor anew. A name is kept as typed, spaces and all, and a blank one is refused.
class UI_SelectFloorRename : public Component {
 public:
  COMPONENT(UI_SelectFloorRename, Component, inputField, placeholder)
  METHODS(FinishClickFunc)

  void OpenFunc(UI_SelectFloorItem& item);
  void FinishClickFunc();

  Ref<TextInput> inputField;
  /// The input's hint, which shows the name that it replaces.
  Ref<Label> placeholder;
  Ref<UI_SelectFloorItem> cacheItem;
};

}  // namespace tt
