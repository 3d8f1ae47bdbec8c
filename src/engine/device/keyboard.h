#pragma once

#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace tt {

ENUM(Key, Backspace, Delete, Left, Right, Home, End, Enter, Escape);

/// Typing. The window sends these events between steps; a script or a test may send them too.
namespace Keyboard {

/// UTF-8.
Event<std::string_view>& OnText();
/// Sent again while the key is held.
Event<Key>& OnKey();

/// A text field asks for text while it has the focus; the device then shows its keyboard, if it has one to show.
void SetTextWanted(bool wanted);
bool IsTextWanted();

}  // namespace Keyboard
}  // namespace tt
