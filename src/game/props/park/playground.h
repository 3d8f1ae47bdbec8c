#pragma once

#include <string>

#include "game/props/seats.h"

namespace tt {

class Skeleton;

/// A swing: a chair for one whose skeleton above it swings ("dian") while somebody sits in it, and hangs still
/// ("moren") once it is empty.
class QiuQianVessel : public Ho_ChairSingle {
 public:
  COMPONENT(QiuQianVessel, Ho_ChairSingle)

  void InitAll() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;
  void OutVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// The skeleton among its parents.
  Ref<Skeleton> anim;

 private:
  void Swing(bool isSwinging);
};

/// A hammock. Whoever can sit lies across its child "charaPoint", turned a quarter round, and asks for nothing while
/// it lies there; a newcomer takes the place of whoever lay there before. The skeleton above rocks ("dian") while
/// it holds somebody.
class DiaoChuangVessel : public Vessel {
 public:
  COMPONENT(DiaoChuangVessel, Vessel)

  void InitAll() override;
  void Init_DoneData() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// How a sleeper lies, about z.
  static constexpr Vec3 kLyingAngles{0, 0, 90};

  Ref<Skeleton> anim;

 private:
  void OnChildAdded(Goods& goods);
  void OnChildRemoved(Goods& goods);
};

/// A splash board: it spouts while somebody stands on it, rising to the spout and settling back once it is left.
class FountainSpotVessel : public Vessel {
 public:
  COMPONENT(FountainSpotVessel, Vessel, state_idle, state_normal, state_up, state_down)

  void InitAll() override;
  void Init_DoneData() override;
  /// Plays what suits its contents; on a rebuild, without the rising or settling.
  void CheckState(bool isInit);

  std::string state_idle = "moren", state_normal = "dian", state_up = "up", state_down = "down";
  Ref<Skeleton> anim;
};

/// A music box's dance floor. Its notes (`particles`) show exactly while somebody stands on it, and a player's
/// character put there dances (`animName`) and asks for nothing.
class MusicDeviceVesel : public Vessel {
 public:
  COMPONENT(MusicDeviceVesel, Vessel, particles, animName)

  void InitAll() override;
  void Init_DoneData() override;
  /// Shows the notes while it holds anything.
  void CheckState();

  Ref<Node> particles;
  /// What a dancer plays; empty for the cheer.
  std::string animName;
  static constexpr std::string_view kDefaultAnim = "Second/hzkaixin";

 private:
  void OnPlaced(Goods& goods);
};

/// A window that a character is seen through: whoever is put into `vessel`, and whatever she holds, shows only inside
/// the sprite masks around it.
class MaskVessel : public Component {
 public:
  COMPONENT(MaskVessel, Component, vessel)

  void Start() override;
  void OnDestroy() override;

  /// Every picture below `object`, hidden ones too, shows only inside a mask; or is no longer masked.
  static void SetUseMask(Node& object);
  static void SetUnuseMask(Node& object);
  void ChildAdd(Goods& goods);
  void ChildRemove(Goods& goods);
  /// Once the place is built: masks whoever it was built with, as ChildAdd does.
  void CheckCharaMask();

  Ref<Vessel> vessel;
};

/// A tree's fruit: each one picked is counted.
class SelectMapFruitVessel : public Vessel {
 public:
  COMPONENT(SelectMapFruitVessel, Vessel)

  void InitAll() override;
};

/// Counts each player's character put into `vessel`, as `evtName`.
class FirebaseCharaAnalytics : public Component {
 public:
  COMPONENT(FirebaseCharaAnalytics, Component, vessel, evtName)

  void Start() override;

  Ref<Vessel> vessel;
  std::string evtName;
};

}  // namespace tt
