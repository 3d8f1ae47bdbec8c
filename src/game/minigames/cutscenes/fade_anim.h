#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tt {

class Skeleton;
class SpriteRenderer;
class TextRenderer;

/// Fades a shot's drawings together: its skeletons, sprites and texts.
///
/// A cut-scene puts one on the root of each shot. When a shot ends, the next one starts behind it and the old one
/// fades out over it with FadeFrom1To0, so the new shot shows through. Each object of `fadeTfs` counts as one kind
/// only, sorted when the shot is first made: a skeleton first, else a sprite, else a text, else nothing. What is added
/// to `fadeTfs` later is not faded.
///
/// A fade cannot be stopped once started: it writes its alpha on every frame until it reaches its end value, and two
/// fades on one group run side by side, the later writer of a frame winning.
class FadeAnim : public Component {
 public:
  COMPONENT(FadeAnim, Component, fadeTfs)

  /// How far in front of everything else the fading shot moves, so that it stays drawn over the next one.
  static constexpr float kFrontZ = -10;

  void OnCreate() override;

  /// Moves the shot to world z -10 and fades it out; what is already fainter than the fade keeps its alpha.
  void FadeFrom1To0(float duration);
  /// Sets every alpha to the fade value as it goes from `from` to `to`, so this can also bring a shot up.
  void FadeTween(float from, float to, float duration);
  void SetFade(float fade);

  /// For authors: lists the active skeletons, then sprites, then texts below the shot.
  void CollectFromSubtree();

  std::vector<Ref<Node>> fadeTfs;

 private:
  /// Writes one alpha to every member; `onlyLower` keeps those that are already fainter.
  void Apply(float fade, bool onlyLower);

  std::vector<Ref<Skeleton>> skAnimList;
  std::vector<Ref<SpriteRenderer>> srList;
  std::vector<Ref<TextRenderer>> textList;
};

}  // namespace tt
