#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace tt {

/// A component that knows where its node will come to rest. Tweens move the node; a save stores the end values, so a
/// thing saved in mid-air is rebuilt where it was going. The setters here change both.
class ITransform : public Component {
 public:
  COMPONENT(ITransform, Component)

  Vec3 pos() const { return node().Position(); }
  const Vec3& localPos() const { return node().LocalPosition(); }
  const Vec3& localAngle() const { return node().LocalAngles(); }
  const Vec3& localScale() const { return node().LocalScale(); }

  void SetPos(const Vec3& worldPosition);
  void SetLocalPos(const Vec3& position);
  void SetLocalAngle(const Vec3& angles);
  void SetLocalScale(const Vec3& scale);
  /// Makes the node's present placement the end values.
  void RestHere();

  /// The sorting order that a save keeps: the node's sorting group's, else its renderer's, else none.
  virtual std::optional<int> SavedOrder() const;
  virtual void SetSavedOrder(int order);

  // Writing these does not move the node.
  Vec3 endlocalPos{0};
  Vec3 endlocalAngle{0};
  Vec3 endlocalScale{1};
};

}  // namespace tt
