#pragma once

// The four tool trays of the free-cut panel: washing, cutting, styling and dyeing. Each slides in from the side of
// the panel when its tab is chosen.

#include <memory>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/styling/free_cut_tools.h"

namespace tt {

class ScrollView;
struct PointerEvent;

/// A part of a tray that slides between two anchored positions.
struct FreeCutSlide {
  FIELDS(target, hidden, shown)
  Ref<Node> target;
  Vec2 hidden{0}, shown{0};
};

/// What the four trays share: their buttons, the one chosen, and the slide.
class UIHairFreeCutCateItem : public Component {
 public:
  COMPONENT(UIHairFreeCutCateItem, Component, slides)

  static constexpr float SlideTime = 0.3f;

  void Start() override { SetUp(); }
  /// Makes the buttons, once; the panel calls it when it is made, since a tray starts hidden.
  void SetUp();
  /// Slides in and puts its chosen tool in the hand.
  virtual void Show();
  virtual void Hide();
  virtual void OnToolChanged();

  FreeCutToolBtn* current = nullptr;
  std::vector<std::unique_ptr<FreeCutToolBtn>> btns;
  std::vector<FreeCutSlide> slides;

 protected:
  /// Makes the tray's buttons in order; the first is chosen at first.
  virtual void MakeButtons() = 0;
  FreeCutToolBtn& AddButton(std::string_view path, HairFreeCutToolType tool);
  void SlideTo(bool shown);

 private:
  bool isSetUp = false;
};

/// Washing: the shower, dragged over the head, and the shampoo and the drier on their desk.
class UIHairFreeCutCateXi : public UIHairFreeCutCateItem {
 public:
  COMPONENT(UIHairFreeCutCateXi, UIHairFreeCutCateItem)

 protected:
  void MakeButtons() override;

 private:
  void BeginShower(const PointerEvent& event);
  void DragShower(const PointerEvent& event);
  void EndShower();

  FreeCutToolShower* shower = nullptr;
  int showerAudioId = 0;
};

/// Cutting: the clipper, the scissors, the growth potion and the two combs.
class UIHairFreeCutCateJian : public UIHairFreeCutCateItem {
 public:
  COMPONENT(UIHairFreeCutCateJian, UIHairFreeCutCateItem)

 protected:
  void MakeButtons() override;
};

/// Styling: small curls, big curls, straight and braids.
class UIHairFreeCutCateJuan : public UIHairFreeCutCateItem {
 public:
  COMPONENT(UIHairFreeCutCateJuan, UIHairFreeCutCateItem)

 protected:
  void MakeButtons() override;
};

/// A dye swatch.
class UIHairColorItem : public Component {
 public:
  COMPONENT(UIHairColorItem, Component, baseColor, isGradient, color2)
  Color baseColor;
  bool isGradient = false;
  Color color2;
};

/// Dyeing: the bowl dyes whole strands, the can dips their tips, both in the colour of the swatch chosen. Each keeps
/// its own swatch and place in the list.
class UIHairFreeCutCateRan : public UIHairFreeCutCateItem {
 public:
  COMPONENT(UIHairFreeCutCateRan, UIHairFreeCutCateItem, swatch)

  void Show() override;
  void OnToolChanged() override;

  /// The template of one swatch; the list holds one for each colour of the hair palette.
  std::string swatch = "general/styling/hairSwatch";

 protected:
  void MakeButtons() override;

 private:
  void OnColorSelected(Color fill, bool isGradient, Color second, int index);
  void Mark(int index);

  std::vector<Ref<UIHairColorItem>> colorItems;
  Ref<ScrollView> sr;
  std::vector<Ref<Node>> bowlFills, canFills;
  bool singleSelected = false, gradientSelected = false;
  int singleIdx = 0, gradientIdx = 0;
  float singlePos = 1, gradientPos = 1;
};

}  // namespace tt
