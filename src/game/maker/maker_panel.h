#pragma once

#include "engine/ui/event_system.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class MakeCharaRoomCtrl;

/// Something in a place that brings the made characters in by itself when the maker closes: a train, a fish. Where
/// there is none, they drop in at the camera, or in the hub go into the drawer.
class IMadeArrivals {
 public:
  virtual void SendMakeMermaid() = 0;

 protected:
  ~IMadeArrivals() = default;
};

/// The character maker, over the current place: full light and a tune of its own while it is open. Its first
/// argument, a callback, runs when the back button closes it; a second one, a flag, opens it on the designed clothes.
class UI_MakeMermaid : public UIBase {
 public:
  COMPONENT(UI_MakeMermaid, UIBase, par, back, makeCharaRoomCtrl)
  METHODS(ClosePanel, DoBackPlayer)

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;

  void ClosePanel();
  /// The way out after the player's own look was made.
  void DoBackPlayer();
  /// Opened on her own look, the back button keeps what she made of it as hers, and the maker goes.
  void FinishOwnLook();

  /// False while the maker is open.
  static inline bool isCloseMermaid = true;

  Ref<Node> par;
  Ref<Button> back;
  Ref<MakeCharaRoomCtrl> makeCharaRoomCtrl;

 private:
  Task IsDone();
  void IsDoneToDo();
  void StartTune();
  /// Leaves the place out of the picture while the maker covers it, or draws it again.
  void CoverPlace(bool isCovered);

  int soundId = 0;
  float originVolume = 1;
  Action onHide;
  float lightDark = 1;
  /// The place's nodes, and the layers that they were on, while the maker covers them.
  std::vector<std::pair<Ref<Node>, int>> covered;
};

/// Turns presses on a thing of the place into press, release and click events, and counts the presses.
class ClickCountRecord : public Component, public IPressHandler {
 public:
  COMPONENT(ClickCountRecord, Component, recordName, canClick, ignoreUI, canClickDis, OnMouseDown_, OnMouseUp_,
            OnMouseClick)

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  std::string recordName;
  bool canClick = true;
  bool ignoreUI = false;
  /// In world units: a release nearer than this to its press is a click.
  float canClickDis = 0.5f;
  Event<> OnMouseDown_, OnMouseUp_, OnMouseClick;
  Vec3 touchPos{0};
  Vec2 mousePos{0};

 private:
  bool IsOverPanel(Vec2 screenPoint) const;
};

}  // namespace tt
