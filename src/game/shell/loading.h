#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/shell/localization_key.h"

namespace tt {

class Image;
class RawImage;
class Label;

/// The picture that the player watches while waiting: one of three, in turn.
class FillLoad : public BasicEntity {
 public:
  COMPONENT(FillLoad, BasicEntity, bgColors)

  void InitAll() override;
  void InitCycle() override;

 private:
  /// One for each child of "roles".
  std::vector<Color> bgColors;
  Ref<Node> roles;
  Ref<RawImage> rawImg;
};

/// A hint on the overlay: a picture of something to try, picked afresh at each showing from the Chinese pictures on a
/// device in Chinese and from the others elsewhere, over its line in the device's language.
class LoadingZi : public Component {
 public:
  COMPONENT(LoadingZi, Component, hint_zh, hint_en, SR, lines_zh, lines_en, line)

  void OnEnable() override;

  std::vector<SpritePtr> hint_zh, hint_en;
  /// Its own when not set.
  Ref<Image> SR;
  /// The line under each picture of the list of the same language, if there is a label for it.
  std::vector<LocalizationKey> lines_zh, lines_en;
  Ref<Label> line;
};

/// The overlay that covers a place change, or the opening of a full-screen panel: white, a picture, white again.
class Loading : public BasicEntity {
 public:
  COMPONENT(Loading, BasicEntity)

  /// One run. Its functions outlive whatever the run destroys, so they hold only Refs.
  struct DataLoad {
    /// The caller's progress. Only a 1 from here ends the run.
    std::function<float()> updateProgressHandle;
    /// Once the picture is up.
    Action startHandle = {};
    /// When the progress has reached 1.
    Action finishedHandle = {};
    /// When the screen is white again, just before the picture goes.
    Action closeHandle = {};
    /// The picture stays until this holds.
    std::function<bool()> allowClose = {};
    /// The speeds of creeping ahead of the progress and of catching up with it, a second.
    Vec2 runSpeedRange{10, 10};
    /// False turns the screen white at once.
    bool isFadeIn = true;
  };

  static Loading& Instance();
  /// From a run's request until its picture has gone. Another is accepted during the last fade.
  static bool IsBusy() { return instance && instance->isBusy; }
  /// Whether anything of the overlay is still to be seen.
  static bool IsShown() { return instance && instance->node().ActiveSelf(); }
  /// As IsBusy, and logs the refusal. Ask before doing anything that only the run would undo.
  static bool Refuses();
  /// False when it is refused; none of its callbacks is then called.
  static bool Load_ByProgress(DataLoad run);

  void InitAll() override;

 private:
  Task Run(DataLoad run);
  Task PaceProgress(const DataLoad& run);
  Tween FadeWhite(bool toOpaque);
  void Call(const Action& handle);

  static inline Ref<Loading> instance;

  Ref<Node> fillLoadPar;
  Ref<Image> whiteTwistImg;
  Routine running;
  bool isBusy = false;
};

}  // namespace tt
