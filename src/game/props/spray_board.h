#pragma once

// The spray board: a picture on the wall that a finger sprays colour on, once a colour button has been tapped, and
// that is kept in the data folder, one file to a board, until the title's reset.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/props/paint_reveal.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/touch_item.h"

namespace tt {

class SpriteRenderer;

/// The board itself, on a node whose sprite is the bare board and whose collider is where it can be sprayed. Its
/// node's name names its file. Shapes in `hollows` are cut out and never take paint. It paints into the picture's
/// pixels and sends up what a move changed, as every painted surface of ours does (`RevealSurface`), rather than
/// through paint and mask shaders into textures on the graphics side: the hollows are a mask of those pixels.
class NWJ_SprayManager : public Component {
 public:
  COMPONENT(NWJ_SprayManager, Component, num, paintPattern, normal, hollows, playSound, ColorScale, begin, drawing,
            isPaint)

  /// How much larger the eraser is than a spray.
  static constexpr float kPaintScale = 0.1f, kEraseScale = 0.5f;

  void Start() override;
  void OnDestroy() override;

  /// `state` takes the patterned brush, otherwise the plain one; a colour of alpha 0 erases.
  void ChangeColor(Color color, Ref<Node> tmppoint, bool state);
  /// One world point of a moving finger.
  void touchdrag(Vec3 dragpos);
  /// The finger has lifted.
  void OnClear();
  /// No more painting until a colour is chosen again.
  void Finish();
  /// The brush scale for a step of `distance` pixels, with the eraser's larger size.
  float SetScale(float distance) const { return RevealSurface::SetScale(distance) * ColorScale; }
  /// The file of this board in the data folder.
  std::string FileName() const;

  const SprayPaint* Surface() const { return surface.get(); }

  int num = 200;
  SpritePtr paintPattern, normal;
  std::vector<Ref<SpriteRenderer>> hollows;
  SoundType playSound{};
  float ColorScale = kPaintScale;
  /// A colour has been chosen; a finger is spraying; the colour is paint rather than the sponge.
  bool begin = false, drawing = false, isPaint = true;

 private:
  void InitHollow();
  /// Shows the kept picture, once both the board and the place are built.
  void InitDoneDate();
  /// Keeps the picture as the place is left.
  void OnStartLoading();
  /// Keeps the picture at any other save, as the game is closed or put away, if a stroke has changed it since.
  void OnSaveRoom();
  void Keep();
  void StopSpray();

  std::unique_ptr<SprayPaint> surface;
  Ref<Node> point;
  bool loaded = false;
  /// Painted since the file was last written.
  bool unkept = false;
  int audioId = -1;
};

/// A colour button of the board: a tap chooses its colour, and it stands a little higher than its neighbours.
class NWJ_SprayClickItem : public MyCollButton {
 public:
  COMPONENT(NWJ_SprayClickItem, MyCollButton, nWJ_SprayManager, color)

  /// How far the chosen pen rises, in its parent's units.
  static constexpr float kRise = 0.2f;

  /// Remembers where it stands and takes its taps, once.
  void Start() override;
  void OnClick();

  Ref<NWJ_SprayManager> nWJ_SprayManager;
  Color color = Color::White();
  Vec3 startLocalPos{0};
  bool isChoosed = false;
};

/// The board's touch: every move of a finger on it goes to the board on the same node.
class NWJ_SprayTouchItem : public TouchItem {
 public:
  COMPONENT(NWJ_SprayTouchItem, TouchItem)

  void Start() override;
  void OnTouchDragMoving() override;
};

}  // namespace tt
