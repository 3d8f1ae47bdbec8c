/*
 * Holds the two typing events, each created on first use, and the flag that says text is wanted.
 */
#include "engine/device/keyboard.h"

namespace tt::Keyboard {
namespace {
bool textWanted = false;
}

Event<std::string_view>& OnText() {
  static Event<std::string_view> event;
  return event;
}

Event<Key>& OnKey() {
  static Event<Key> event;
  return event;
}

void SetTextWanted(bool wanted) { textWanted = wanted; }

bool IsTextWanted() { return textWanted; }

}  // namespace tt::Keyboard
