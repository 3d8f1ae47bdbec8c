#pragma once

#include <string>

#include "game/goods/interaction.h"
#include "game/goods/toys.h"
#include "game/props/topple.h"

namespace tt {

/// A pot or a jug that pours while it is carried, and fills the empty cups that it is held over.
class Kettle : public Toys, public IInteractionTrigger {
 public:
  COMPONENT(Kettle, Toys, waterName, dragSoundType, interType)

  Kettle();
  void InitAll() override;
  void TouchDown() override;
  void TouchUp() override;
  void OnCollect() override;
  virtual void OnPlayInterAnim(const std::string& animName, const std::string& eventName);

  /// The drink, as a cup names it.
  std::string waterName = "cupWater";
  SoundType dragSoundType{};
  /// The descendants "kettle", which tilts, and "waterdrops". The stream's area is the collider of "waterColl".
  Ref<Node> kettleTf, effect;

 protected:
  /// For a target that has been under the stream for long enough.
  virtual void AddWater(IDragHitTar& target);

 private:
  Pouring pouring;
};

}  // namespace tt
