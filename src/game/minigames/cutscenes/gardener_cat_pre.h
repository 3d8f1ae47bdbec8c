#pragma once

#include <functional>
#include <string>

#include "game/core/entity/basic_entity.h"

namespace tt {

class DragHand;
class Skeleton;

/// The story that leads into the paw spa: the gardener cat works in its garden, the child helps it water a dry tree,
/// feed worms to a frog and cut the twigs off a shrub; the cat looks at its paw, goes to the spa and walks in.
///
/// It is a chain of shots, each a child that is shown, plays, starts the next shot behind it and fades out over it
/// (every shot carries a FadeAnim). An animation shot plays one skeleton animation; a task shot waits, with no time
/// limit, for its garden tool to finish. It runs by itself from its start; the last shot, "walkIn", raises `onFin`,
/// which is how whoever opened it learns that the spa may begin.
class GardenCat_Pre : public BasicEntity {
 public:
  COMPONENT(GardenCat_Pre, BasicEntity, shoot1Tf)

  static constexpr float stepSpacingSec = 1.0f;
  /// How long the first shot, the cat at work in its garden, plays.
  static constexpr float kFirstShotSeconds = 12;
  static constexpr float kToolSettle = 0.5f, kToolDrop = 0.8f, kPipeRise = 0.8f;
  static constexpr float kPipeBelow = -7.5f, kFrogBelow = -8, kShearsBelow = -8.3f;

  static constexpr std::string_view kTemplate = "general/minigames/cutscenes/GardenerCatPre";

  /// The live cut-scene, or else the first one in the scene.
  static Ref<GardenCat_Pre> instance();
  /// How the salon begins. The first time a save opens it, this opening plays over it, and the end of its last shot
  /// starts the spa; later visits start the spa at once. The opening is a child of `salon`, so it goes with it.
  static Ref<GardenCat_Pre> OpenSalon(Node& salon, std::function<void()> startSpa);

  void OnCreate() override;
  void OnDestroy() override;
  void Start() override;

  Task Next_Shoot1();
  Task WaterTree();
  Task FrogEatWorm();
  Task CutTwig();
  Task LookHand() { return AnimShot("lookHand", &GardenCat_Pre::GoSpa, false); }
  Task GoSpa() { return AnimShot("goSpa", &GardenCat_Pre::WalkIn, false); }
  Task WalkIn() { return AnimShot("walkIn", nullptr, true); }
  // Shots that the chain does not reach, kept for other stories of the same cat.
  Task SunDown() { return AnimShot("sunDown", &GardenCat_Pre::LookHand, false); }
  Task CatLeave() { return AnimShot("catLeave", &GardenCat_Pre::GoSpa, false); }
  Task ShowHand() { return AnimShot("showHand", nullptr, true); }

  Ref<Node> shoot1Tf;
  /// Raised as the last shot begins.
  std::function<void()> toLoadNextOne;
  /// Raised once the last shot's animation has ended.
  std::function<void()> onFin;

 private:
  using Shot = Task (GardenCat_Pre::*)();

  Task AnimShot(std::string shotName, Shot next, bool isLast);
  /// Hands over to the next shot and fades this one out over it.
  Task FadeOut(Ref<Node> shot, Shot next);
  /// The shot's tool back at rest, then dropped below the screen and put away.
  Task PutAway(Ref<DragHand> tool, float below);
  Task WaitForWork(Ref<DragHand> tool);
  Ref<Node> FindShot(std::string_view shotName) const;

  static Ref<GardenCat_Pre> _instance;
};

}  // namespace tt
