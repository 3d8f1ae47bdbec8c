#include <array>
#include <random>

#include "drive/places.h"
#include "drive/targets.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/device/touches.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/core/active_place.h"
#include "game/core/dont_destory.h"
#include "game/goods/decorating.h"
#include "game/shell/back_button.h"
#include "game/shell/game_ui.h"
#include "game/shell/ui_base.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_sign.h"

namespace tt {
namespace {

constexpr int kFingers = 5;
constexpr int kFirstFinger = 200;
constexpr float kDragShare = 0.55f;
constexpr float kAimedShare = 0.85f;
constexpr float kCancelledShare = 0.02f;
constexpr int kFramesInOneView = 4 * Time::kStepsPerSecond;
constexpr float kLongestLoading = 60;
/// The edit and done button of a furnished room's decoration board.
constexpr std::string_view kDecorateButton = "furnShowBtn";
/// Long enough for the board to slide in, or for everybody to come back after done.
constexpr float kDecorateSeconds = 3;
constexpr int kDecorateTries = 3;

/// A child's hands: the first finger is hardly ever still, and each further one joins in less often.
class Monkey {
 public:
  // It has chance of its own, so that what it does moves the game's random numbers only as a player would.
  Monkey(Driver& driver, bool roams) : driver(driver), roams(roams), random(driver.seed * 7919 + Time::Frame()) {}

  void Play(int frames) {
    for (int frame = 1; frame <= frames && driver.errors.empty(); ++frame) {
      // In a furnished room, the second half is played decorating.
      if (frame == frames / 2) SetDecorating(true);
      for (int finger = 0; finger < kFingers; ++finger) Advance(finger);
      frame % kFramesInOneView == 0 ? Wander() : driver.Step();
    }
    for (int finger = 0; finger < kFingers; ++finger) {
      if (gestures[finger].isDown) Touches::Release(kFirstFinger + finger);
    }
    driver.Step(2);
    SetDecorating(false);
    // What a script checks afterwards is meant for the place that was played in, not for one that a door led to, nor
    // for a panel that it opened over the place and left open. A door tapped at the very end is let finish first, or
    // the place would change under the script's next line.
    if (!roams) {
      WaitForPlaceOrWayBack(driver);
      ShutPanels(driver, kFirstFinger);
    }
    if (HasStrayed() && driver.WaitUntil(IsSettled, kLongestLoading)) {
      DontDestory::LoadScene(home, true);
      Settle(driver);
    }
  }

 private:
  struct Gesture {
    bool isDown = false;
    Vec2 from{0}, to{0};
    int age = 0, travel = 0, length = 0;
  };

  float Unit() { return static_cast<float>(random() >> 8) / (1 << 24); }
  int Between(int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); }

  void Advance(int finger) {
    Gesture& gesture = gestures[finger];
    const int id = kFirstFinger + finger;
    if (!gesture.isDown) {
      if (Touches::Find(id) || Unit() > 0.15f / (1 + 3 * finger * finger)) return;
      gesture = Invent();
      Touches::Press(id, gesture.from);
    } else if (++gesture.age <= gesture.travel) {
      Touches::Move(id, Lerp(gesture.from, gesture.to, static_cast<float>(gesture.age) / gesture.travel));
    } else if (gesture.age > gesture.length) {
      Unit() < kCancelledShare ? Touches::Cancel(id) : Touches::Release(id);
      gesture.isDown = false;
    }
  }

  Gesture Invent() {
    Gesture gesture{.isDown = true, .from = Aim(IsTouchable), .length = Between(1, 8)};
    if (Unit() < kDragShare) {
      gesture.to = Aim([](Node& node) { return static_cast<bool>(node.Get<Collider>()); });
      gesture.travel = Between(3, 40);
      gesture.length = gesture.travel + Between(0, 30);
    }
    return gesture;
  }

  static bool IsTouchable(Node& node) {
    return node.Get<IPressHandler>() || node.Get<IDragHandler>() || node.Get<ITouchItem>();
  }

  static std::vector<Ref<Node>> AllThat(bool (*suits)(Node&)) {
    std::vector<Ref<Node>> found;
    for (Node* root : World::Roots()) {
      if (root->ActiveSelf())
        root->Visit([&](Node& node) { suits(node) ? void(found.emplace_back(node)) : void(); }, Search::ActiveOnly);
    }
    return found;
  }

  Vec2 Aim(bool (*suits)(Node&)) {
    std::vector<Vec2> points;
    for (const Ref<Node>& node : AllThat(suits)) {
      if (!roams && node->GetAbove<Back_Btn>()) continue;
      const Vec2 point = CameraOf(*node).WorldToScreen(TouchPointOf(*node));
      if (Rect{Vec2(0), Screen::Size()}.Contains(point)) points.push_back(point);
    }
    if (!points.empty() && Unit() < kAimedShare) return points[random() % points.size()];
    const float x = Unit();
    return Vec2(x, Unit()) * Screen::Size();
  }

  /// Taps the edit or done button of the decoration board when it stands there and decorating is not as asked.
  void SetDecorating(bool editing) {
    const Ref<IDecorator> decorator = MyGlobal::Instance().decorator;
    if (roams || !decorator) return;
    // A tap during one of the board's slides is not taken, so it tries again once they are over.
    for (int attempt = 0; attempt < kDecorateTries && decorator->IsEditingFurniture() != editing; ++attempt) {
      const std::vector<Ref<Node>> buttons = AllThat([](Node& node) { return node.Name() == kDecorateButton; });
      if (buttons.empty()) return;
      Touches::Press(kFirstFinger, CameraOf(*buttons.front()).WorldToScreen(TouchPointOf(*buttons.front())));
      driver.Step();
      Touches::Release(kFirstFinger);
      driver.Step(static_cast<int>(kDecorateSeconds * Time::kStepsPerSecond));
    }
  }

  bool HasStrayed() const { return !roams && home != RoomNameType::None && ActivePlace::Get().roomType != home; }

  // Random swipes alone would seldom reach the far end of a wide place.
  void Wander() {
    if (HasStrayed() && IsSettled()) DontDestory::LoadScene(home, true);
    const std::vector<Ref<Node>> nodes = AllThat(IsTouchable);
    if (nodes.empty() || !CanPan()) return driver.Step();
    LookAt(driver, nodes[random() % nodes.size()]->Position().x);
  }

  Driver& driver;
  const bool roams;
  const RoomNameType home = ActivePlace::Get().roomType;
  std::mt19937 random;
  std::array<Gesture, kFingers> gestures;
};

void LetMonkeyPlay(Driver& driver, Words& words) {
  const int frames = static_cast<int>(words.Number("seconds") * Time::kStepsPerSecond);
  Monkey(driver, words.Accept("roaming")).Play(frames);
}
DRIVE_COMMAND("monkey", Acts, LetMonkeyPlay);

}  // namespace
}  // namespace tt
