#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "game/maker/maker_panel.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Collider;
class Goods;
class ParticleSystem;
class Skeleton;
class Sortable;
class Template;

/// The creation machine: whoever the maker has made or changed comes out of it on a fish, one after another, and lands
/// in front of it. It gives nobody out while nothing has been made; its collider is then on, to show it is at rest.
class TevCreateRoleVessel : public Component, public IMadeArrivals {
 public:
  COMPONENT(TevCreateRoleVessel, Component, fishobj, coll, btnsort, back, front, time, part, ld, ru)
  METHODS(ShowRole, Disable)

  void Start() override;
  void OnDestroy() override;

  /// Brings the place in step with the maker's list, and sends out the new and the changed.
  void ShowRole();
  /// The maker has closed over the workshop.
  void SendMakeMermaid() override { ShowRole(); }
  /// Sends out the next who waits, or ends the show.
  void GoodsMove();
  /// Lets everyone who waits drop out at once, and rests.
  void Disable();
  /// Where a carried character lands: somewhere in the box between the two corners.
  Vec3 LandingPoint() const;
  /// That box, in the world.
  Rect LandingArea() const;
  /// Replays the landing sparkle on her.
  void SparkleAt(Vec3 point);

  size_t Waiting() const { return Goodss.size() - std::min(index, Goodss.size()); }
  Ref<Collider> coll;
  /// Drawn over the fish while she comes out of the hatch, for `time` seconds, and behind it again afterwards.
  Ref<Sortable> btnsort;
  int back = -2, front = 20;
  float time = 1.5f;

 private:
  Task ShowRoleCor();
  /// Before the place is saved: nobody may be saved hanging from a fish.
  void HitVessel();
  void DropAll();
  Task SortingPulse();

  std::shared_ptr<Template> fishobj;
  Ref<ParticleSystem> part;
  Ref<Node> ld, ru;
  std::vector<Ref<Goods>> Goodss;
  size_t index = 0;
};

/// The big fish that swims out of the machine with somebody on its back, and drops her.
class TevCreateFish : public Component {
 public:
  COMPONENT(TevCreateFish, Component, rider)

  /// Carries her out, growing from small to her own size on the way.
  void ShowRole(Goods& goods, TevCreateRoleVessel& roleVessel);

 private:
  Task Ride();
  void Land();

  /// The bone that she sits on.
  std::string rider = "dayu";
  Ref<Goods> goods1;
  Ref<TevCreateRoleVessel> roleVessel;
};

/// The ball on top of the machine: a tap opens the character maker over the place.
class TevToNieren1 : public MyCollButton {
 public:
  COMPONENT(TevToNieren1, MyCollButton, roleVessel)

  void InitAll() override;
  void OnCollect() override;

 private:
  void LoadScene();

  Ref<TevCreateRoleVessel> roleVessel;
};

/// The workshop's root. It opens the maker on arrival when the way in asked for it, and has the machine let go of
/// whoever waits whenever the maker opens over it. Its lamps are put out at every arrival; on the first after the
/// game was installed, it also seats again whatever sits or lies in something, and lets the rest fall.
class MakeMermaidRoomRebuild : public Component {
 public:
  COMPONENT(MakeMermaidRoomRebuild, Component, machine)

  void OnCreate() override;

 private:
  void DoneLoading();
  void CloseLoading();
  void OnShowUI(class UIBase& panel);
  void ReseatGoods();
  void LightsOff();

  Ref<TevCreateRoleVessel> machine;
};

}  // namespace tt
