#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/text/text_layout.h"

namespace tt {

class DrawList;
namespace glyphs {
struct Glyph;
}

/// Row by row from the bottom. Left and right change places in right-to-left text.
ENUM(TextAlign, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// A text and its style, as panel labels and texts in the world have them. It is laid out again only when one of them,
/// or its box, has changed. Lengths are in pixels.
class TextBlock {
 public:
  static constexpr Color kInk{0.231f, 0.184f, 0.310f, 1};

  /// UTF-8; a line feed starts a new line.
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  /// The size of the text, unshrunk, when it may be `width` wide; zero is no limit.
  Vec2 Measure(float width) const;

  float fontSize = 48;
  /// How far it shrinks to fit its box, unless it does not fit even at this size.
  float minFontSize = 20;
  float lineSpacing = 1;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  bool rightToLeft = false;
  /// A rim round the letters, for text that stands on a picture.
  float outline = 0;
  Color outlineColor;
  /// Tried before the game's own fonts.
  fonts::FontId font = 0;

 protected:
  ~TextBlock() = default;

  const TextLayout& LayoutIn(Vec2 box);
  void AddText(DrawList& list, const Mat4& matrix, const Rect& area, Color color);
  virtual void OnTextChanged() {}

  std::string text_;

 private:
  struct Request {
    std::string text;
    TextStyle style;
    Vec2 box{0};
  };
  /// The layout's glyphs, at one stored size and outline.
  struct Ink {
    std::vector<const glyphs::Glyph*> glyphs;
    int storedSize = 0;
    float outline = 0;
  };

  TextStyle Style() const;
  void AddInk(DrawList& list, const Mat4& matrix, Vec2 origin, Color color, Ink& ink, float rim) const;

  std::optional<Request> laidOut;
  TextLayout layout;
  Ink letters;
  Ink rims;
};

}  // namespace tt
