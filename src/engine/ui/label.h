#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/widget.h"

namespace tt {

/// Words in a panel. They wrap in the rectangle and shrink to fit it; a side of zero sets no limit.
class Label : public Graphic, public TextBlock {
 public:
  COMPONENT(Label, Graphic, text_, fontSize, minFontSize, lineSpacing, align, wrap, rightToLeft, outline, outlineColor)
  Label();

  void AddShape(DrawList& list, const Mat4& matrix, Color tint) override;
  /// What the text needs at its full size: on one line, unless it wraps and has a width to wrap in.
  Vec2 NativeSize() override;
  /// The layout as it is drawn, measured from the rectangle's bottom left corner.
  const TextLayout& Layout() { return LayoutIn(rect().Size()); }

  /// Unlike an image it keeps a size of zero, as its text may change.
  void OnLoaded() override { rect(); }

 private:
  void OnTextChanged() override { UiRect::TouchLayout(); }
};

}  // namespace tt
