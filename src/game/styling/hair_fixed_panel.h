#pragma once

// The hair mirror: a ready-made hair style and a hair colour. It waits in the pool between openings.

#include <vector>

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "game/core/config/panel_configs.h"
#include "game/styling/styling_panel.h"

namespace tt {

class ScrollView;
class UiRect;

/// The fixed hair styles, in the order that the panel shows them.
struct UIHairData {
  static ConfigRows<HairPanelConfigModel> Configs();
};

/// What a developer notes down about a hair style's model: its two skins, where each one's dye begins and ends, and
/// which way it runs. It does nothing, and nothing reads it.
class HairModelBtn : public Component {
 public:
  COMPONENT(HairModelBtn, Component, frontSkin, backSkin, frontHairUV, backHairUV, directionTop)

  void SetColor(Color, Color) {}

  std::string frontSkin, backSkin;
  Vec2 frontHairUV{0}, backHairUV{0};
  bool directionTop = false;
};

class UIHairFixedPanel : public StylingPanel {
 public:
  COMPONENT(UIHairFixedPanel, StylingPanel, ColorPanel_Show_X, ColorPanel_Hide_X)

  /// A style button: the row's front skin, its marker, and the dyes of its two pictures.
  struct ModelItem {
    std::string frontSkin, backSkin;
    Ref<Node> view, selected;
    MaterialPtr mat1, mat2;
  };
  /// A colour button: its top and bottom colours.
  struct ColorItem {
    Color top, bottom;
    Ref<Node> view, selectedObj;
    int idx = 0;
  };

  static Ref<UIHairFixedPanel>& instance();

  ~UIHairFixedPanel() override;
  void InitAll() override;
  void OnDele() override;

  void OnColorSelected(Color top, Color bottom, int idx);
  void OnHairModelSelected(const std::string& front, const std::string& back);
  const std::vector<ModelItem>& Styles() const { return modelItems; }
  const std::vector<ColorItem>& Colors() const { return colorItems; }
  float ColorListX() const;

  /// The colour list's place when it is offered, and when it stands aside for freely cut hair.
  float ColorPanel_Show_X = 200, ColorPanel_Hide_X = 420;

 protected:
  CharacterMakeData TakeEditCopy(const CharacterMakeData& saved) const override { return saved.Clone4Hair(); }
  void OnEditCopy() override;
  void Save(CharacterMakeData& saved) override;
  bool IsParkedWhenHidden() const override { return true; }
  std::string_view EnterEvent() const override { return "固定美发进入的次数"; }
  std::string_view TimerEvent() const override { return "固定美发的时长"; }
  std::string_view ExitEvent() const override { return "固定美发退出的次数"; }

 private:
  void MakeColorItems();
  void MakeModelItems();
  void DyeStyles();
  void SlideColors(float x, float seconds);
  void React();

  Ref<UiRect> colorTf;
  Ref<ScrollView> colorScroll, modelScroll;
  std::vector<ColorItem> colorItems;
  std::vector<ModelItem> modelItems;
  Color colorTop, colorBottom;
  Tween colorSlide;
};

}  // namespace tt
