#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace tt {

/// Throws the fruit game's waves: fruit from below and from beyond the sides, now and then a bomb or a dead fish, and a
/// watermelon each time the score passes the next mark. It grows harder in five levels with the time played.
class CreateFruit : public Component {
 public:
  COMPONENT(CreateFruit, Component, createSpacing, createPointY_1, xDir_1, speed_1, createPoint_2,
            createPointRandomAddX, yDir_2, speed_2)

  METHODS(StopCreateFruit)

  enum Direction { Bottom = 0, Right = 1, Left = 2 };

  void StartCreateFruit();
  void StopCreateFruit();
  void CreateFruit_Direction(int direction, std::optional<int> baseId = {});
  /// The direction of this wave's bomb, or -1 for none; never one of `exctptDir`.
  int DecCreateBoomDirection(const std::vector<int>& exctptDir);
  /// Whether the next watermelon is due at this score.
  bool IsWatermelonDue(int totalScore) const;
  /// Throws one wave, as the wave routine does.
  Task Wave();

  float createSpacing = 1;
  int createLevel = 0;
  float timer = 0;
  int createWatermelonTimes = 0;
  bool canPlayThrowFruitSound = true;
  Vec2 createPointY_1{0.3f, 0.3f};
  Vec2 xDir_1{-0.2f, 0.2f};
  float speed_1 = 20;
  Vec2 createPoint_2{4, -2};
  float createPointRandomAddX = 0;
  Vec2 yDir_2{1.5f, 2};
  Vec2 speed_2{20, 22};
  int noBoomCounter = 0;
  int creBoomTimes = 0;

 private:
  Task ChangeCreateLevel_IE();
  Task CreateFruit_IE();
  void CreateFruit_Bottom(std::optional<int> baseId);
  void CreateFruit_LR(bool isRight, std::optional<int> baseId);
  void Throw(int baseId, Vec3 position, Vec2 velocity);
  void PlayThrowSound();
  int FruitsInPlay() const;
  float HalfWidth() const;
  float HalfHeight() const;
};

}  // namespace tt
