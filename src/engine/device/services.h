#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

/// What the game asks of the machine around it. Each request gives false when it could not be carried out.
namespace tt::Device {

/// Reads the user's locale and lets links be opened. Only the windowed game calls it, so that no test or script
/// depends on the machine or starts a browser on it.
void ConnectToDesktop();

/// Both need a window.
bool CopyToClipboard(const std::string& text);
std::optional<std::string> ClipboardText();

/// Hands a web or mail address to the desktop's opener, with no shell between, and does not wait for it.
bool OpenLink(const std::string& link);

/// A desktop has no toasts of its own: the text is logged and sent to whoever shows them in the game.
bool ShowToast(const std::string& text, bool isLong = false);
Event<const std::string&, bool>& OnToast();

enum class Haptic { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, Plain };
/// A desktop has nothing to vibrate: the request goes to whoever listens, and the answer is whether anybody did.
bool Vibrate(Haptic pattern = Haptic::Plain);
Event<Haptic>& OnVibrate();
void CancelVibration();

/// A desktop has no share sheet: a toast says where the file is, and the answer is false.
bool ShareFile(const std::filesystem::path& file);

}  // namespace tt::Device
