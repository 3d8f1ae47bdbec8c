#pragma once

namespace tt {

class Goods;

/// Left is the way that everything is drawn.
inline constexpr int kFacingLeft = -1, kFacingRight = 1;

/// Something that faces left or right.
class IToward {
 public:
  virtual ~IToward() = default;
  /// Any value but the two above changes nothing.
  virtual void SwitchToward(int toward) = 0;
  virtual int GetNowToward() const = 0;
};

/// Turns a goods the way that it is swung. It is a field of that goods.
class DragToward {
 public:
  /// Call it once, from InitAll. The goods must be an IToward.
  void Bind(Goods& tarGoods);

 private:
  float lastPosX = 0;
};

}  // namespace tt
