#pragma once

#include <vector>

#include "engine/tasks/task.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Args;
class Goods;
class Skeleton;
class Vessel;

/// A palm. A tap shakes it and its coconut falls; where the coconut lands it becomes a coconut to eat (`baseId`), and
/// another one grows in five seconds, when the palm answers again.
class CoconutCreator : public MyCollButton {
 public:
  COMPONENT(CoconutCreator, MyCollButton, baseId, child, vessel)

  void InitAll() override;

  /// What a landed coconut becomes: our coconut to eat.
  int baseId = 940;
  /// The coconut that hangs, its first child unless set.
  Ref<Node> child;
  /// Where a fallen coconut is put; the ground below the palm when none.
  Ref<Vessel> vessel;

  static constexpr float kFallSeconds = 0.6f, kRegrowSeconds = 5;

 private:
  void OnTouchDown();
  Task Fall();
  Task DelayCreate();
  void Land();

  Ref<Skeleton> anim;
  Vec3 hangingAt{0};
  Routine falling, regrowing;
};

/// A rabbit statue that holds out one of three things in its paw. Thrown away, it is followed by the next; all three
/// come in a random order, and then in a new one. What it holds is never saved: the next visit shows a fresh one.
class RabbitStatue : public Component {
 public:
  COMPONENT(RabbitStatue, Component, ids)

  void Start() override;
  void OnDestroy() override;

  /// Our carrot, ball of yarn and toy whale, none of which the town has lying about.
  std::vector<int> ids{524, 4126, 4123};

  /// Where the thing is held, in the container's space, and the square that it is shrunk to fit.
  static constexpr Vec3 kHeldAt{-0.8f, 1.45f, 0};
  static constexpr float kHeldSize = 0.7f;

 private:
  void OnPlaceLoaded();
  void CreateOrders();
  void CreateObj();
  Task FitInPaw(Ref<Goods> item);
  void OnInTrash();
  void OnCollectObj(const Args& args);
  void BeforeSave();
  /// Lets go of `current`, and hands back what it was.
  Ref<Goods> Forget();

  std::vector<int> indexes;
  Ref<Goods> current;
  Ref<Node> container;
};

}  // namespace tt
