#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/text/shaping.h"
#include "engine/text/utf8.h"

namespace tt {
namespace {

/// Every line is this many ems high, whichever fonts it uses, so a translation never moves its baseline.
constexpr float kLineHeight = 1.3f;
/// From the top of a line to its baseline, in ems. It puts capitals in the middle of the line.
constexpr float kBaseline = 1.0f;
constexpr float kShrinkStep = 0.95f;
/// Below its least size a text shrinks no further than this, in its box's units, however little room it has.
constexpr float kLeastSize = 1;
/// A box measured from its own text must hold that text in spite of rounding.
constexpr float kSlack = 1.0001f;

using Paragraph = std::vector<ShapedGlyph>;
using Line = std::span<const ShapedGlyph>;

struct Lines {
  std::vector<Line> lines;
  Vec2 size{};  ///< In ems.
  bool splitsWord = false;
};

std::vector<Paragraph> Shape(std::string_view text, const TextStyle& style) {
  std::vector<Paragraph> paragraphs;
  for (size_t begin = 0; begin <= text.size();) {
    const size_t end = std::min(text.find('\n', begin), text.size());
    paragraphs.push_back(ShapeParagraph(DecodeUtf8(text.substr(begin, end - begin)), style.rightToLeft, style.font));
    begin = end + 1;
  }
  return paragraphs;
}

float WidthOf(Line line) {
  float width = 0;
  for (const ShapedGlyph& glyph : line) width += glyph.advance;
  return width;
}

/// How many glyphs go on the line that starts `rest`: up to the last break that fits, or else the last whole letter.
size_t LineLength(Line rest, float limit, bool& splitsWord) {
  size_t lastBreak = 0;
  size_t lastCluster = 0;
  float width = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i].mayStartLine) lastBreak = i;
    if (rest[i].startsCluster) lastCluster = i;
    width += rest[i].advance;
    if (width <= limit || rest[i].isSpace || lastCluster == 0) continue;
    if (lastBreak > 0) return lastBreak;
    splitsWord = true;
    return lastCluster;
  }
  return rest.size();
}

Lines Break(const std::vector<Paragraph>& paragraphs, float limit, float lineSpacing) {
  Lines result;
  for (Line rest : paragraphs) {
    do {
      Line line = rest.first(LineLength(rest, limit, result.splitsWord));
      rest = rest.subspan(line.size());
      while (!rest.empty() && !line.empty() && line.back().isSpace) line = line.first(line.size() - 1);
      result.size.x = std::max(result.size.x, WidthOf(line));
      result.lines.push_back(line);
    } while (!rest.empty());
  }
  result.size.y = kLineHeight * (1 + lineSpacing * static_cast<float>(result.lines.size() - 1));
  return result;
}

/// From reading order to left-to-right order: reverses the stretches of each level, the deepest first.
Paragraph VisualOrder(Line line) {
  Paragraph glyphs(line.begin(), line.end());
  if (glyphs.empty()) return glyphs;
  for (auto level = std::ranges::max(glyphs, {}, &ShapedGlyph::level).level; level > 0; --level) {
    const auto inside = [level](const ShapedGlyph& glyph) { return glyph.level >= level; };
    for (auto end = glyphs.begin(); end != glyphs.end();) {
      const auto begin = std::find_if(end, glyphs.end(), inside);
      end = std::find_if_not(begin, glyphs.end(), inside);
      std::reverse(begin, end);
    }
  }
  return glyphs;
}

bool Fits(const Lines& lines, float size, Vec2 box) {
  const auto within = [](float length, float room) { return room <= 0 || length <= room * kSlack; };
  return !lines.splitsWord && within(lines.size.x * size, box.x) && within(lines.size.y * size, box.y);
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::vector<Paragraph> paragraphs = Shape(text, style);
  const auto breakAt = [&](float size) {
    return Break(paragraphs, style.wrap && box.x > 0 ? box.x * kSlack / size : INFINITY, style.lineSpacing);
  };
  float size = style.size;
  Lines lines = breakAt(size);
  while (style.minSize > 0 && size > style.minSize && !Fits(lines, size, box)) {
    size = std::max(size * kShrinkStep, style.minSize);
    lines = breakAt(size);
  }
  // A text that is too long even at its least size is drawn smaller still rather than past its box's edge, where a
  // button's rim would cut its last letter off: a whole word is worth more than a large one.
  while (style.minSize > 0 && size > kLeastSize && !Fits(lines, size, box)) {
    size = std::max(size * kShrinkStep, kLeastSize);
    lines = breakAt(size);
  }

  TextLayout layout{.fontSize = size, .size = lines.size * size, .lineCount = static_cast<int>(lines.lines.size())};
  const float across = style.rightToLeft ? 1 - style.align.x : style.align.x;
  float baseline = (box.y - layout.size.y) * style.align.y + layout.size.y - kBaseline * size;
  for (const Line line : lines.lines) {
    Vec2 pen((box.x - WidthOf(line) * size) * across, baseline);
    for (const ShapedGlyph& glyph : VisualOrder(line)) {
      if (!glyph.isSpace) layout.glyphs.push_back({glyph.font, glyph.id, glyph.character, pen + glyph.offset * size});
      pen.x += glyph.advance * size;
    }
    const bool endsOnTheLeft = line.empty() ? style.rightToLeft : line.back().level % 2 == 1;
    layout.end = {endsOnTheLeft ? pen.x - WidthOf(line) * size : pen.x, baseline};
    baseline -= kLineHeight * style.lineSpacing * size;
  }
  return layout;
}

}  // namespace tt
