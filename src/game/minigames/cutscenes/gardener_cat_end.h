#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/core/entity/basic_entity.h"

namespace tt {

class Skeleton;

/// The closing cut-scene of the gardener cat's visit to the nail salon: the cat pays, drinks the tea poured for it,
/// then goes out of the door and walks away.
///
/// Each shot is a child ("payMoney", "drinkTea", "leave") with its own skeleton and, for the first two, a FadeAnim.
/// A shot holds its first frame for a second, plays, and then starts the next one behind it while it fades out over
/// it. It starts by itself when its object first becomes active; the last shot stays on its final frame and calls
/// `onFin`. Deactivating the object stops whichever shot is running.
class GardenerCat_End : public BasicEntity {
 public:
  COMPONENT(GardenerCat_End, BasicEntity)

  static constexpr const char* kPayShot = "payMoney";
  static constexpr const char* kTeaShot = "drinkTea";
  static constexpr const char* kLeaveShot = "leave";
  static constexpr const char* kTeaEvent = "花园猫完成喝茶的次数";
  /// How long each shot holds its first frame, and how long the cross-fade into the next lasts.
  static constexpr float kHoldSeconds = 1;
  static constexpr float kFadeSeconds = 1;

  static constexpr std::string_view kTemplate = "general/minigames/cutscenes/GardenerCatEnd";

  /// Plays the closing over the salon once the nails are done; `then` follows the cat's walk out of the door (the
  /// salon closes there). It is a child of `salon`, so leaving the salon in the middle of it stops it.
  static GardenerCat_End& Play(Node& salon, std::function<void()> then);

  void Start() override;

  /// Called once the cat has walked out of sight; may stay unset.
  std::function<void()> onFin;

 private:
  /// The pay and tea shots: hold, play, then hand over to `next` and fade out.
  Task PlainShot(std::string shotName, std::string animation, bool isTea);
  Task LeaveShot();
  void StartShot(const std::string& shotName);
  /// The shot's child, shown, and its first skeleton; none when the content lacks either.
  Ref<Skeleton> ShowShot(const std::string& shotName, Ref<Node>& shot);
};

}  // namespace tt
