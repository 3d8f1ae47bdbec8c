#pragma once

// The life on the title and behind the loading overlay. None of it is saved or can be picked up.

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/core/enums/sound_type.h"

namespace tt {

/// A piece of scenery that answers a tap with a sound and a motion, over whatever its skeleton is doing.
class Ticklish : public Component {
 public:
  COMPONENT(Ticklish, Component, sound, motion)
  METHODS(Tickle)
  void Tickle();

 private:
  SoundType sound = SoundType::boing;
  std::string motion = "dian";
};

/// Crosses the screen for ever, coming in again where it started.
class Swimmer : public Component {
 public:
  COMPONENT(Swimmer, Component, speed, reach)
  void Update() override;

 private:
  /// To the right, in its parent's units a second.
  float speed = 1;
  /// How far from the middle it is out of sight on the widest screen.
  float reach = 15;
};

/// Dresses the character rig as one fixed figure. It needs no skin builder, which the title is there before.
class Costume : public Component {
 public:
  COMPONENT(Costume, Component, skins, skinTone, hairColor)
  void OnCreate() override;

 private:
  std::vector<std::string> skins;
  Color skinTone;
  Color hairColor;
};

}  // namespace tt
