#include "engine/device/window.h"

#include <SDL.h>
#include <malloc.h>

#include <array>
#include <chrono>
#include <optional>

#include "engine/core/log.h"
#include "engine/device/app.h"
#include "engine/device/keyboard.h"
#include "engine/device/mouse.h"
#include "engine/device/quiet_libraries.h"
#include "engine/device/screen.h"
#include "engine/device/touches.h"

namespace tt::Window {
namespace {

/// A block of memory at least this large is mapped on its own, and goes back to the system when freed.
constexpr int kOwnMappingBytes = 256 << 10;
/// How much free memory at the top of the heap is kept for the next frame rather than given back to the system.
constexpr int kKeptFreeBytes = 32 << 20;
constexpr int kMinWidth = 480;
constexpr int kMinHeight = 360;
/// How much of the display a window takes when the player names no size.
constexpr float kDisplayShare = 0.85f;

/// A real finger, or the mouse.
struct Pointer {
  SDL_TouchID device;
  SDL_FingerID finger;
  bool operator==(const Pointer&) const = default;
};
constexpr Pointer kMouse{SDL_MOUSE_TOUCHID, 0};

/// The memory made ready for GL's next large block, and how much of it has been touched.
struct Reserve {
  volatile std::byte* block = nullptr;
  size_t bytes = 0;
  size_t touched = 0;
  bool trimRaised = false;  ///< Whether the heap keeps more at its top for it.
};
Reserve reserve;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
Vec2 surfaceSize{0};
/// The pointers that are down. A pointer's place here is its finger id.
std::array<std::optional<Pointer>, 10> fingers;

/// While it lives, a request that the X server refuses fails as a call. The X library's own answer is to end the
/// process, which is what a machine without a GL driver would get in place of our explanation.
class SurviveXErrors {
 public:
  SurviveXErrors() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") library = SDL_LoadObject("libX11.so.6");
    if (library) setHandler = reinterpret_cast<Handler (*)(Handler)>(SDL_LoadFunction(library, "XSetErrorHandler"));
    if (setHandler) previous = setHandler([](void*, void*) { return 0; });
  }
  ~SurviveXErrors() {
    if (setHandler) setHandler(previous);
    if (library) SDL_UnloadObject(library);
  }
  SurviveXErrors(const SurviveXErrors&) = delete;
  SurviveXErrors& operator=(const SurviveXErrors&) = delete;

 private:
  using Handler = int (*)(void* display, void* error);

  void* library = nullptr;
  Handler (*setHandler)(Handler) = nullptr;
  Handler previous = nullptr;
};

void StartVideo() {
  // Fingers and the mouse are each reported once, as themselves.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw Error("there is no display to open a window on ({})", SDL_GetError());
}

/// Software GL takes its memory from malloc, from threads of its own, and must find it arranged before it starts.
void ArrangeMemoryForGl() {
  // Each texture is a large block. After the first large block is freed, malloc would by default take such blocks from
  // its heap rather than from the system, where textures of ever-changing sizes leave holes that the heap never gives
  // back: a fixed threshold keeps every large block apart, and freed at once.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  // Software GL takes several megabytes from the heap for each frame's bins and gives them back at its end. With the
  // default threshold the heap then shrank and grew again every frame, and the drawing thread spent a millisecond or
  // two of the hub's frame in the system, mapping the same pages afresh.
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
  // A thread's first allocation would otherwise give it a heap of its own, and what was freed in one heap cannot serve
  // another: how much stayed held then depended on which thread happened to allocate what, by 70 MB from one run to
  // the next. The game allocates on its own thread, and GL's threads seldom do: sharing one heap costs about 3% of a
  // frame.
  mallopt(M_ARENA_MAX, 1);
}

void Create(const std::string& title, const SDL_Rect& place, Uint32 flags) {
  ArrangeMemoryForGl();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const SurviveXErrors survive;
  window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags | SDL_WINDOW_OPENGL);
  context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (context) return;
  const std::string reason = SDL_GetError();
  Close();
  throw Error("OpenGL ES 3.0 is needed and could not be started ({})", reason);
}

glm::ivec2 SizeForDisplay() {
  const Vec2 designed = Screen::Size();
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return designed;
  const Vec2 fit = Vec2(usable.w, usable.h) * kDisplayShare / designed;
  return glm::round(designed * std::min({fit.x, fit.y, 1.f}));
}

SDL_Rect Centred(glm::ivec2 size) { return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y}; }

/// Where a full-screen window is made: over the whole display from the start. SDL takes a full-screen window to be the
/// display's size once it has asked the window manager for it, and draws and reads the mouse at that size; with no
/// window manager to carry the request out, a window made at its windowed size kept that size, its picture cropped and
/// every tap off what was drawn under it. A window manager that takes it out of full screen gives it back this size.
SDL_Rect FullScreenPlace(glm::ivec2 windowed) {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(0, &display) != 0) return Centred(windowed);
  return display;
}

void FitScreen() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  surfaceSize = Vec2(width, height);
  Screen::FitTo(width, height);
}

/// `share` runs from (0, 0) at the window's top left to (1, 1). A drag that leaves the screen stays at its edge.
Vec2 ToScreen(Vec2 share) {
  return glm::clamp(Vec2(share.x, 1 - share.y) * surfaceSize - ScreenOrigin(), Vec2(0), Screen::Size());
}

Vec2 MouseShare(int x, int y) {
  int width = 1, height = 1;
  SDL_GetWindowSize(window, &width, &height);
  return (Vec2(x, y) + 0.5f) / Vec2(width, height);
}

void ReportPointer(Pointer pointer, TouchPhase phase, Vec2 share) {
  auto slot = std::ranges::find(fingers, std::optional(pointer));
  if (slot == fingers.end() && phase == TouchPhase::Began) slot = std::ranges::find(fingers, std::optional<Pointer>());
  if (slot == fingers.end()) return;

  const int fingerId = static_cast<int>(slot - fingers.begin());
  if (phase == TouchPhase::Began) {
    *slot = pointer;
    return Touches::Press(fingerId, ToScreen(share));
  }
  Touches::Move(fingerId, ToScreen(share));
  if (phase == TouchPhase::Ended) {
    slot->reset();
    Touches::Release(fingerId);
  }
}

void ReportFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  // A laptop's touch pad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  ReportPointer({event.touchId, event.fingerId}, phase, {event.x, event.y});
}

void ReportKey(SDL_Keycode code) {
  static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
      {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};
  for (const auto& [known, key] : kKeys) {
    if (known == code) Keyboard::OnKey()(key);
  }
}

void ReportWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitScreen();
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) App::OnFocus()(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    fingers.fill(std::nullopt);
    Touches::CancelAll();
    Mouse::rightPress.reset();
    App::OnFocus()(false);
  }
}

void Report(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // SDL sends this for SIGTERM and SIGINT too.
      return App::RequestQuit();
    case SDL_WINDOWEVENT:
      return ReportWindowEvent(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_RIGHT) {
        Mouse::rightPress.reset();
        if (event.button.state == SDL_PRESSED) Mouse::rightPress = ToScreen(MouseShare(event.button.x, event.button.y));
      }
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return ReportPointer(kMouse, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                           MouseShare(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      if (Mouse::rightPress) Mouse::rightPress = ToScreen(MouseShare(event.motion.x, event.motion.y));
      return ReportPointer(kMouse, TouchPhase::Moved, MouseShare(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      Mouse::wheel +=
          static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
      return;
    case SDL_FINGERDOWN:
      return ReportFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return ReportFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return ReportFinger(event.tfinger, TouchPhase::Ended);
    case SDL_KEYDOWN:
      return ReportKey(event.key.keysym.sym);
    case SDL_TEXTINPUT:
      return Keyboard::OnText()(event.text.text);
    default:
      return;
  }
}

}  // namespace

void Open(const Options& options) {
  const QuietLibraries quiet;
  StartVideo();
  // With no display SDL falls back to drawing where nobody can see it; that is only right when it was asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw Error("there is no display to open a window on");
  }
  const glm::ivec2 size = options.width > 0 ? glm::ivec2(options.width, options.height) : SizeForDisplay();
  constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) {
    Create(options.title, FullScreenPlace(size), kFlags | SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    Create(options.title, Centred(size), kFlags);
  }
  SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  SDL_GL_SetSwapInterval(1);
  FitScreen();
}

void OpenOffscreen(int width, int height) {
  if (IsOpen()) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody pumps this window's events, so signals must keep their usual effect.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  StartVideo();
  Create("", Centred({width, height}), SDL_WINDOW_HIDDEN);
}

void Close() {
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

bool IsOpen() { return context != nullptr; }

void PumpEvents() {
  if (Keyboard::IsTextWanted() != static_cast<bool>(SDL_IsTextInputActive())) {
    Keyboard::IsTextWanted() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) Report(event);
}

bool IsVisible() { return window && !(SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)); }

Vec2 ScreenOrigin() { return glm::max(glm::floor((surfaceSize - Screen::Size()) / 2.f), 0.f); }

void Present() { SDL_GL_SwapWindow(window); }

void GrowMemoryReserve(size_t bytes, std::chrono::microseconds time) {
  // Asked for more than it was made for, it is made again, and finds what it had touched in the heap where it was.
  if (reserve.block && std::min(bytes, kMostReservedBytes) > reserve.bytes) ReleaseMemoryReserve();
  if (!reserve.block) {
    reserve.bytes = std::min(bytes, kMostReservedBytes);
    // From the heap rather than mapped on its own, so that once freed it is a hole that GL's next large block fits
    // into. While it is held, freeing it next to the heap's top must not give its pages back.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(reserve.bytes + kOwnMappingBytes));
    reserve.block = static_cast<std::byte*>(std::malloc(reserve.bytes));
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreeBytes + kMostReservedBytes));
    reserve.trimRaised = true;
    reserve.touched = 0;
    if (!reserve.block) return;
  }
  // A page is the system's once written to. The clock is read every few pages.
  constexpr size_t kPage = 4096, kPagesBetweenClocks = 64;
  const auto until = std::chrono::steady_clock::now() + time;
  while (reserve.touched < reserve.bytes && std::chrono::steady_clock::now() < until) {
    const size_t end = std::min(reserve.bytes, reserve.touched + kPage * kPagesBetweenClocks);
    for (; reserve.touched < end; reserve.touched += kPage) reserve.block[reserve.touched] = std::byte{0};
  }
}

size_t MemoryReserved() { return reserve.block ? reserve.touched : 0; }

void ReleaseMemoryReserve() {
  std::free(const_cast<std::byte*>(reserve.block));
  reserve.block = nullptr;
  reserve.touched = 0;
}

void DropMemoryReserve() {
  if (!reserve.trimRaised) return;
  ReleaseMemoryReserve();
  reserve.trimRaised = false;
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
  // All of it: the reserve and what the copies made again left freed lie at the heap's top, which would otherwise keep
  // kKeptFreeBytes of them for good. GL's bins take back the few megabytes that they need in the next frame, once.
  malloc_trim(0);
}

void GiveBackFreedMemory() {
  // A large block is mapped on its own only when the heap has no hole large enough for it: a texture carved from one
  // and freed would otherwise stay resident until the hole is filled again. The top of the heap is kept for the bins.
  malloc_trim(kKeptFreeBytes);
}

}  // namespace tt::Window
