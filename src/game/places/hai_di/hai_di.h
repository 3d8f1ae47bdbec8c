#pragma once

// The seabed: a tall place from the waves down to the sea floor, panned both ways, which opens at the view that
// belongs to the way in.

#include <algorithm>
#include <string_view>

#include "engine/tasks/task.h"
#include "game/goods/toys.h"
#include "game/shell/room_base.h"

namespace tt {

class CM_RectMoveCam;
class Skeleton;

/// The seabed's record: only what every place keeps.
struct HaiDiSaveData : RoomBaseSaveData {
  RECORD(HaiDiSaveData, RoomBaseSaveData)
};

/// The seabed's root. It places the camera by the key that the door or arrow leading here passed on, keeps bubbles
/// rising over the view while the place is shown, and squirts the ink of its ink fish over the screen.
class HaiDi : public RoomBase {
 public:
  COMPONENT(HaiDi, RoomBase, rectMoveCam, topBubbleY, entranceViews)
  SAVED_AS(HaiDi, HaiDiSaveData)

  /// One rising bubble, and the seabed's ink.
  static constexpr int kSeaBubbleId = 29350;
  static constexpr int kInkId = 29351;

  /// Where the view opens for a way in: the view size (half its height) and the camera's middle.
  struct View {
    FIELDS(size, x, y)
    float size = 0, x = 0, y = 0;
  };
  /// The views of the surface ("phb"), the sunken ship's arch ("hlw") and the sea floor ("skt"), tried in that order
  /// as parts of the key; the last is for a key that has none of them. The place's template sets them in its own
  /// units.
  struct EntranceViews {
    FIELDS(surface, arch, floor, other)
    View surface, arch, floor, other;
  };
  /// The view for a key. The first of "phb", "hlw" and "skt" that the key contains wins; an empty key matches none.
  static const View& ViewFor(std::string_view key, const EntranceViews& views);
  /// Holds a camera middle between two bounds; bounds that cross give the lower below it and the upper otherwise.
  static float ClampToSpan(float value, float lo, float hi) { return value < lo ? lo : std::min(value, hi); }

  void InitAll() override;
  void OnDele() override;
  void DoneLoading(const Args& args) override;

  /// Squirts ink over the whole screen, behind the open panels.
  void ScreenInk();

  Ref<CM_RectMoveCam> rectMoveCam;
  /// No bubble starts higher than the water's surface.
  float topBubbleY = 22;
  EntranceViews entranceViews;

 private:
  void OnDoneLoading();
  void OnStartLoading();
  void PlaceCamera(const View& view);
  void FollowNewcomerDown();
  Task CreatSeaBubbleCoro();
  void CreatSeaBubble();

  Routine bubbles;
};

/// A fish that squirts ink over the screen when tapped, and then rests a while.
class HD_InkFish : public Toys {
 public:
  COMPONENT(HD_InkFish, Toys, skAnim)

  void InitAll() override;

  Ref<Skeleton> skAnim;

 private:
  void OnClick();
};

}  // namespace tt
