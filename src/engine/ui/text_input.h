#pragma once

#include <string>

#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"

namespace tt {

class Label;
enum class Key : int;

/// One line that the player types. A tap gives it the keyboard; Enter, or a touch elsewhere, ends the editing.
class TextInput : public Widget, public IPressHandler {
 public:
  COMPONENT(TextInput, Widget, label, placeholder, characterLimit, interactable, onValueChanged, onEndEdit)

  const std::string& Text() const;
  void SetText(std::string_view text);
  bool HasFocus() const { return focused; }
  void Focus();
  void Unfocus();

  void Paint(DrawList& list, const Look& look) override;
  void OnPointerClick(const PointerEvent&) override { Focus(); }
  void OnEnable() override { SetText(Text()); }
  void OnDisable() override { Unfocus(); }

  Ref<Label> label;
  /// Shown while nothing is typed.
  Ref<Node> placeholder;
  /// In characters; zero for none.
  int characterLimit = 0;
  bool interactable = true;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 private:
  void OnText(std::string_view typed);
  void OnKey(Key key);
  Task UnfocusOnTouchElsewhere();

  bool focused = false;
  Routine watching;
};

}  // namespace tt
