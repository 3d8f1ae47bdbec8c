#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"

namespace tt {

class Collider;
class IDragHitTar;

/// The tilt, the drops and the sound of something that is being poured from.
class Pouring {
 public:
  using Wetted = std::function<void(IDragHitTar&)>;

  /// `tilting` may be empty. It starts idle.
  void SetUp(Ref<Node> tilting, Ref<Node> shownDrops, Ref<Collider> streamArea);
  void Start(SoundType sound);
  void TiltTo(float angle);
  /// Goes back to idle.
  void Stop();
  /// Every `period` seconds, reports each target that was under the stream at both ends of that time.
  void StartHit(Component& owner, float period, Wetted onWetted);
  void StopHit() { watching.Stop(); }

 private:
  static Task Watch(Ref<Collider> area, float period, Wetted onWetted);
  void ShowStream(bool isShown);

  Ref<Node> spout, drops;
  Ref<Collider> stream;
  Tween tilt;
  Routine watching;
  int audioId = kNoSound;
};

/// Makes a watering can or a seed bag tip and pour while a finger holds it. The first particles below it are what comes
/// out, and the collider of its child "hitColl" is where that lands.
class Topple : public Component {
 public:
  COMPONENT(Topple, Component, dragRotateTf, DragRotate_Z, holdDuration, tarTypes_Str, onHitIn, isDefTopple,
            dragPlaySound)

  void Start() override;
  void OnDisable() override { StopTopple(); }
  void TouchDown();
  void TouchUp() { StopTopple(); }
  void StartTopple(bool needRotate);
  void StopTopple() { pouring.Stop(); }
  void StartHit();
  void StopHit() { pouring.StopHit(); }
  const std::vector<const TypeInfo*>& tarTypes();

  /// The part that tilts, if any.
  Ref<Node> dragRotateTf;
  float DragRotate_Z = 45;
  float holdDuration = 0.5f;
  /// The classes that can be poured on.
  std::vector<std::string> tarTypes_Str;
  /// For each target that has been poured on for a whole `holdDuration`.
  Event<IDragHitTar&> onHitIn;
  /// Whether a touch starts it.
  bool isDefTopple = true;
  SoundType dragPlaySound{};

 private:
  void Report(IDragHitTar& target);

  std::vector<const TypeInfo*> _tarTypes;
  Pouring pouring;
};

}  // namespace tt
