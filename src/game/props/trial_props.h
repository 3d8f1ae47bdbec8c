#pragma once

// For trying things out in the developers' rooms.

#include "game/goods/goods_f.h"
#include "game/menus/ui_handler.h"
#include "game/vessels/chara_slots.h"

namespace tt {

class CharaHandVessel;
class Skeleton;

/// A colour as four plain numbers, for the data of a template.
struct ColorSerializer {
  FIELDS(r, g, b, a, color)

  ColorSerializer() = default;
  explicit ColorSerializer(Color from) : r(from.r), g(from.g), b(from.b), a(from.a), color(from) {}
  Color getColor() const { return color; }

  float r = 0, g = 0, b = 0, a = 0;
  Color color;
};

/// A figure that shrinks as it is carried up the floor.
class MermaidChara : public Goods_F {
 public:
  COMPONENT(MermaidChara, Goods_F)

  void TouchDown() override;
  void TouchUp() override;
  void OnTouchDragMoving() override;
};

/// A doll that plays with a "cake", a "bag", a "kettle" or a "gift". Its hands are "LHandFollower" and "RHandFollower".
class Test_AnimMermain : public Goods, public ICharaInsideVesselPar {
 public:
  COMPONENT(Test_AnimMermain, Goods)

  void InitAll() override;

 private:
  void OnInLeftHand(Goods& goods);
  void OnInRightHand(Goods& goods);
  void PlayOneOf(const std::vector<std::string_view>& animNames);

  Ref<Skeleton> skAnim;
  Ref<CharaHandVessel> lHandVessel, rHandVessel;
};

/// A handle in a panel, which slides up and down and can be tapped.
class Test_BP_OpenBtn : public UIHandler {
 public:
  COMPONENT(Test_BP_OpenBtn, UIHandler)

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool WantsDrags() const override { return true; }

 private:
  Vec2 startScreenPos{0};
  bool canClick = true;
};

}  // namespace tt
