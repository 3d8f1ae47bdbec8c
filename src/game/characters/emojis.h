#pragma once

#include "engine/core/args.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tt {

class Actor;
class Image;
class UiRect;
struct PointerEvent;

/// The button that appears when a character is chosen, and its list of faces. A tap gives the face to that character,
/// and a drag to whoever it is dropped on. Each icon is named after its animation.
class Emojis : public Component {
 public:
  COMPONENT(Emojis, Component, showed, isHidden)
  /// Its list of faces is out.
  bool IsShowed() const { return showed; }

  void Start() override;
  void Update() override;

  void ToggleList();
  void DropEmoji(Vec2 worldPos, std::string_view emojiName);

 private:
  void InitDrag(Node& icon);
  void BeginDrag(Node& icon, const PointerEvent& event);
  void FollowFinger(const PointerEvent& event);
  void EndDrag();
  void Choose(const std::string& emojiName);

  void OnOrcSelected(const Args& args);
  void OnButton();
  void ScaleButton(float scale, Ease ease);
  bool IsPressedElsewhere() const;
  Task DelayClose();

  Ref<Node> btnRt;
  Ref<UiRect> listMask;
  Ref<Image> dragged;
  /// The icon that a finger has taken out of the list.
  Ref<Node> source;
  /// Empty when one of the player's own is chosen: those answer the event themselves.
  Ref<Actor> current;
  Tween listTween, buttonTween, flightHome;
  Routine delayClose;
  /// Whether the list is open.
  bool showed = false;
  /// Whether the button is away.
  bool isHidden = true;
};

}  // namespace tt
