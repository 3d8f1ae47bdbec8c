#pragma once

// The island's little dragons: each now and then wishes for a bite or a pat, shown in a bubble over its head, and is
// content once it has had it.

#include "engine/tasks/task.h"
#include "game/props/pets.h"

namespace tt {

/// Something of a place that the wish driver gives wishes to.
class ILong_RoomMang {
 public:
  virtual ~ILong_RoomMang() = default;
  /// A wish is pending.
  virtual bool canPlay() const = 0;
  virtual void canPlay(bool pending) = 0;
  /// Makes a new wish.
  virtual void CryFunc() = 0;
  /// The wish has been met.
  virtual void HappyFunc() = 0;
};

/// A little dragon. Dragged, fed through its mouth and tapped as any small pet; while it wishes, its child "Hint" shows
/// the bubble: its first child the food wish, its second the tap wish.
class NZ_Pet : public Pet, public ILong_RoomMang {
 public:
  COMPONENT(NZ_Pet, Pet, DownAniName, animName_xiangshou, canAniClick, wishPending)

  static constexpr const char* kWishMetEvent = "满足小龙需求的人数";

  NZ_Pet() { interType = InterType::petWithoutMotion; }
  void InitAll() override;
  void Init_DoneData() override;
  void TouchDown() override;

  bool canPlay() const override { return wishPending; }
  void canPlay(bool pending) override { wishPending = pending; }
  void CryFunc() override;
  void HappyFunc() override;

  /// Whether it plays "linqi" while it is held.
  bool DownAniName = false;
  std::string animName_xiangshou = "xiangshou";
  /// The pending wish is a pat.
  bool canAniClick = false;
  bool wishPending = false;

 private:
  void OnEatFood() override;
  void OnClick() override;
  void OnPlayAnim(const std::string& animName, const std::string& eventName) override;
  /// Shows the bubble for a wish of food (false) or of a pat (true), or hides it.
  void ShowWish(bool isTap);
  void HideWish();
  static std::string_view RandomReaction();

  Ref<Node> hint;
};

/// On a place root: every 35 s, one dragon without a wish is given one, as long as no more than three wish already.
/// Added by the first dragon whose data is applied.
class LongRoom_RandomCry : public Component {
 public:
  COMPONENT(LongRoom_RandomCry, Component, isStart)

  static constexpr float CRYTIME = 35;
  /// At most this many wishes are pending at once.
  static constexpr int kMaxWishes = 4;

  void OnEnable() override;
  void OnDisable() override;
  /// Starts a turn.
  void RandomCryFunc();
  /// One turn: lists every dragon of the place and gives one of those without a wish a wish.
  void Cry();

  bool isStart = false;
  std::vector<Ref<ILong_RoomMang>> Longs;

 private:
  Task RepeatTurns();
  Routine turns;
};

/// The place root above a node: the one that carries the place, else the topmost ancestor.
Node& PlaceRootOf(Node& node);

/// Shows what is spawned for that id (an effect, a fire bat) at a point, under the place root of `near`, and sends it
/// back `seconds` later unless that is 0. Nothing for an id of 0.
Ref<Node> ShowEffect(int id, Node& near, Vec3 at, float seconds);
/// Sends a shown effect back to the pool after so long; anything else spawned is destroyed then.
void GoBackToPoolIn(Node& shown, float seconds);

}  // namespace tt
