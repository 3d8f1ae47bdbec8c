/*
 * Carries out the game's requests with what a desktop offers: SDL for the clipboard, xdg-open for
 * links, and events for toasts and vibration, which the game itself may listen to. Links are
 * refused until ConnectToDesktop has run, and the clipboard until SDL's video is started.
 */
#include "engine/device/services.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/core/log.h"
#include "engine/device/locale.h"

namespace tt::Device {
namespace {

bool isConnected = false;

/// The opener would as readily run a local file, or take the link for an option.
bool IsWebOrMail(std::string_view link) {
  const bool hasScheme = link.starts_with("https://") || link.starts_with("http://") || link.starts_with("mailto:");
  // Spaces and control characters are refused anywhere in the link. The letter is taken as
  // unsigned because bytes above 127 could otherwise be negative and count as control characters.
  return hasScheme && std::none_of(link.begin(), link.end(), [](unsigned char letter) { return letter <= ' '; });
}

bool RefuseLink(std::string_view link, std::string_view reason) {
  Log::Info("The link \"{}\" was not opened: {}", link, reason);
  return false;
}

}  // namespace

void ConnectToDesktop() {
  isConnected = true;
  ReadLocale();
}

bool CopyToClipboard(const std::string& text) {
  return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> ClipboardText() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return std::nullopt;
  // SDL hands over a copy that the caller must free with SDL_free, which happens here once the
  // text is in the string.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? std::optional<std::string>(text.get()) : std::nullopt;
}

bool OpenLink(const std::string& link) {
  if (!IsWebOrMail(link)) return RefuseLink(link, "it is no web or mail address");
  if (!isConnected) return RefuseLink(link, "there is no desktop");
  std::string opener = "xdg-open", argument = link;
  // The argument list wants writable characters, hence the local copies, and a null pointer to end
  // it.
  const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
  pid_t child = 0;
  // The call returns the error number itself rather than setting errno.
  if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    return RefuseLink(link, opener + ": " + std::generic_category().message(error));
  }
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  // True means only that the opener started: its exit status is dropped by the waiting thread,
  // which is there so that no zombie process stays behind.
  return true;
}

bool ShowToast(const std::string& text, bool isLong) {
  Log::Info("Toast: {}", text);
  OnToast()(text, isLong);
  return static_cast<bool>(OnToast());
}

Event<const std::string&, bool>& OnToast() {
  static Event<const std::string&, bool> event;
  return event;
}

bool Vibrate(Haptic pattern) {
  OnVibrate()(pattern);
  return static_cast<bool>(OnVibrate());
}

Event<Haptic>& OnVibrate() {
  static Event<Haptic> event;
  return event;
}

void CancelVibration() {}

bool ShareFile(const std::filesystem::path& file) {
  Log::Warning("This device has no share sheet; the file is {}", file.string());
  ShowToast(file.string(), true);
  return false;
}

}  // namespace tt::Device
