#pragma once

// The decoration board's list of room layouts: one card a layout, rebuilt from the layouts each time it is shown.

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace tt {

class BanshiItem_Blueprint;
class Image;
class Label;
class ScrollView;
class Template;
struct BlueprintDetail;

/// The list. A card that shows a layout still there is kept as it is; new layouts get new cards, which pop in.
class BanFurn_OptionContent_Blueprint : public Component {
 public:
  COMPONENT(BanFurn_OptionContent_Blueprint, Component, theView, bp_spriteAtlas, bpItemObj)

  static constexpr float kPopSeconds = 0.5f, kFirstScrollSeconds = 3;
  /// Three cards at either end of the list show without scrolling.
  static constexpr int kShownAtEnds = 3;
  static constexpr int kLastShown = 2;

  void OnEnable() override;
  /// Where the list opens for the layout in use among `count`: 1 is the top.
  static float ScrollFor(int index, int count);

  Ref<ScrollView> theView;
  /// The folder of the access kinds' icons, each named like its kind.
  std::string bp_spriteAtlas;
  std::shared_ptr<Template> bpItemObj;
  std::vector<Ref<BanshiItem_Blueprint>> bpItemList;

 private:
  void Rebuild();
  Ref<BanshiItem_Blueprint> MakeCard(const BlueprintDetail& blueprint);
  void ScrollFirstTime();
  void ScrollToTheOneInUse();
};

/// One card: the layout's picture, name, number of pieces and how they are come by, and a mark on the one in use.
class BanshiItem_Blueprint : public Component {
 public:
  COMPONENT(BanshiItem_Blueprint, Component)
  METHODS(OnClick)

  static constexpr int kMostCounted = 999;

  void OnEnable() override { UpdateChoose(); }
  void Init(BanFurn_OptionContent_Blueprint& list);
  void SetData(const BlueprintDetail& blueprint);
  void UpdateChoose();
  void OnClick();
  const std::string& BlueprintId() const;

  Ref<BanFurn_OptionContent_Blueprint> bpOptionContent;
  Ref<Image> choosedImg, preImg;
  Ref<Label> nameText, countText;
  Ref<Node> accessPar;
  std::shared_ptr<BlueprintDetail> blueprintDetail;
  bool isInit = false;
};

}  // namespace tt
