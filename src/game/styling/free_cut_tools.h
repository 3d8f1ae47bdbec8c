#pragma once

// The tools of the free-cut hair panel, and the state they share across every opening of it.

#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace tt {

/// Saved nowhere, but the numbers follow the buttons' order in the panel.
ENUM(HairFreeCutToolType, Water, Shampoo, HairDrier, Scissors, HairClipper, Rogaine, Comb, Comb2, Wave1, Wave2,
     Straight, Braid, Color_Single, Color_Gradient);

/// The name a tool's taps are counted under.
std::string_view ToolEventName(HairFreeCutToolType tool);

/// One tool button of a category. The view's first child is its idle look, its second its chosen look.
class FreeCutToolBtn : public Object {
 public:
  FreeCutToolBtn(Node& view, HairFreeCutToolType toolType);
  ~FreeCutToolBtn() override = default;
  std::string Describe() const override { return view ? view->Path() : "a gone tool"; }

  virtual void SetSelected(bool selected);
  virtual void StartUse() {}
  virtual void StopUse() {}
  virtual void DoMove(Vec3 /*worldPoint*/) {}
  virtual void StopMove() {}

  Ref<Node> view;
  HairFreeCutToolType toolType;
  Ref<Node> defaultObj, anim;
  std::string_view evtName;
};

/// The shower, dragged over the head: it rains while in use, follows the finger and glides home when let go.
class FreeCutToolShower : public FreeCutToolBtn {
 public:
  explicit FreeCutToolShower(Node& view);

  void SetSelected(bool /*selected*/) override {}
  void StartUse() override;
  void StopUse() override;
  void DoMove(Vec3 worldPoint) override;
  void StopMove() override;

 private:
  Ref<Node> effect1, effect2;
  /// Where it rests, remembered at its first move.
  std::optional<Vec3> initPos;
};

/// The panel's class-wide state: the tool and the dye now chosen, and the events between the panel's parts. It
/// outlives every panel, so the tool last used is still in the hand at the next opening.
struct UIHairFreeCutData {
  static constexpr float BlendPos = 0.6f;

  /// Makes a tool current; nothing when its kind is current already.
  static void ChangeTool(FreeCutToolBtn& button);
  /// Makes the button current whatever kind was current before, so that a new panel's button replaces a gone one's.
  static void BindTool(FreeCutToolBtn& button);
  /// Null when no button of an open panel holds the current tool.
  static FreeCutToolBtn* CurrentTool();
  /// Back to the first use of the class, for tests.
  static void Reset();

  static inline HairFreeCutToolType CurrentToolType = HairFreeCutToolType::Scissors;
  static inline Color fillColor = Color::White(), gradientColor = Color::White();
  static inline bool isGradient = false;
  static inline Ref<FreeCutToolBtn> currentTool;

  static Event<Color, bool, Color, int>& OnColorSelected();
  static Event<Vec3, float>& CreateHairChangeEffect();
  static Event<>& OnToolChanged();
  static Event<>& OnCateChanged();
  static Event<Vec3>& OnMoveShower();
  static Event<std::string>& OnHairSampleChosed();
};

}  // namespace tt
