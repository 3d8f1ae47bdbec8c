#pragma once

#include <vector>

#include "game/styling/styling_panel.h"

namespace tt {

class HairBook;
class HairRoot;
class UIHairFreeCutCateItem;
struct PointerEvent;

/// The free-cut hair panel: she washes, cuts, grows, combs, curls and dyes the strands of her character's hair, tray
/// by tray, or starts from a style of the book, which opens by itself for hair that has never been cut. The panel
/// waits in the pool between openings.
class UIHairFreeCut : public StylingPanel {
 public:
  COMPONENT(UIHairFreeCut, StylingPanel, effects)
  METHODS(Export, SaveStylePictures)

  /// The argument that shows the export button, for the developers who make ready-made cuts.
  static constexpr std::string_view kExport = "export";

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;
  /// Puts the head, written as a ready-made cut, on the clipboard.
  void Export();
  /// Draws each style of the book's open spread into a picture of its own and writes it out, for the developers who
  /// make the book.
  void SaveStylePictures();
  static constexpr int kStylePicturePixels = 256;

  /// Shows a tray, and hides the one shown.
  void ChangeCate(int index);
  int CurrentCate() const { return curCid; }
  HairRoot& Root() const;
  HairBook& Book() const;

  /// Of the foam, clippings and sparkles on the head.
  std::string effects = "general/styling/freeCutEffects";

 protected:
  CharacterMakeData TakeEditCopy(const CharacterMakeData& saved) const override;
  void OnEditCopy() override;
  const CharacterMakeData& StrandsLook() const override { return strandsLook; }
  void OnPreviewReady() override;
  void Save(CharacterMakeData& saved) override;
  bool IsParkedWhenHidden() const override { return true; }
  std::string_view EnterEvent() const override { return "自由美发进入的次数"; }
  std::string_view TimerEvent() const override { return "自由美发的时长"; }
  std::string_view ExitEvent() const override { return "自由美发退出的次数"; }

 private:
  void SetUpRoot();
  void Down(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void Up(const PointerEvent& event);

  std::vector<Ref<UIHairFreeCutCateItem>> cates;
  Ref<HairRoot> hairRoot;
  Ref<HairBook> book;
  Ref<Node> leftContent;
  int curCid = -1;
  /// What the frame puts on the preview's head before the tools take it over: nothing, so that it never flashes.
  CharacterMakeData strandsLook;
  bool fingerDown = false;
};

}  // namespace tt
