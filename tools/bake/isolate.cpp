/*
 * Turns one element of a drawing into SVG text that stands on its own. Write puts out the
 * drawing's styles, reopens the ancestors as groups so that what they pass down still holds,
 * writes the element, and ends with a defs block. Along the way, links to elements are replaced by
 * fresh ids and their targets put into a list, which the defs block works off. Isolate leaves out
 * the named groups inside the element and IsolateWhole keeps them.
 */
#include <algorithm>
#include <set>

#include "bake/raster.h"
#include "bake/stock.h"

namespace tt {
namespace {

constexpr int kDefaultStockSide = 100;

// Serves text and attribute values alike, so it escapes the double quote that WriteAttribute puts
// around a value.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

bool Paints(const SvgElement& element, std::string_view paint, bool byDefault) {
  const SvgElement* holder = element.NearestWith(paint);
  return holder ? holder->Attribute(paint) != "none" : byDefault;
}

// `opacity` costs a canvas-sized layer for each shape, which makes a wide backdrop take many seconds. On a shape that
// is only filled or only stroked, the paint's own opacity looks the same and costs nothing.
bool OpacityFitsInPaint(const SvgElement& element) {
  static const std::set<std::string, std::less<>> kShapes = {"path", "rect",     "circle", "ellipse",
                                                             "line", "polyline", "polygon"};
  // An inherited fill-opacity or stroke-opacity would be replaced instead of multiplied, and a
  // style could override the new attributes, so either keeps the plain opacity. So does a shape
  // with both paints: its fill would show through the part of the stroke that lies over it.
  return kShapes.contains(element.tag) && !element.NearestWith("fill-opacity") &&
         !element.NearestWith("stroke-opacity") && !element.NearestWith("style") &&
         !(Paints(element, "fill", element.tag != "line") && Paints(element, "stroke", false));
}

/// Writes elements out as SVG text. What they refer to is gathered from wherever it lives, under fresh ids.
class Isolator {
 public:
  explicit Isolator(Bake& bake) : bake(bake) {}

  std::string Write(const SvgElement& element, bool withGroups) {
    WriteStyles(element.drawing->Root());
    const int depth = OpenAncestors(element.parent);
    WriteElement(element, withGroups);
    for (int i = 0; i < depth; ++i) out += "</g>";
    out += "<defs>";
    // Writing a target may find further links and lengthen the list, so the loop goes by index and
    // reads the size anew each turn; iterators would be invalidated. The number in the id is the
    // one Refer handed out.
    for (size_t i = 0; i < referred.size(); ++i) WriteElement(*referred[i], true, fmt::format("ref{}", i));
    for (const auto& [name, shapes] : stock) {
      out += fmt::format(R"(<symbol id="stock-{0}" viewBox="0 0 {1} {1}">{2}</symbol>)", name, Stock::kSide, *shapes);
    }
    // Moves the text away while the lists stay filled, so an Isolator is good for one Write only.
    return std::move(out) + "</defs>";
  }

 private:
  void WriteStyles(const SvgElement& element) {
    for (const auto& child : element.children) {
      if (child->tag == "style") Open(*child, ""), WriteInside(*child, true);
      if (child->tag == "defs") WriteStyles(*child);
    }
  }

  int OpenAncestors(const SvgElement* element) {
    if (!element) return 0;
    // Recursing before writing puts the outermost ancestor first. The depth returned is the number
    // of closing tags that Write owes.
    const int depth = OpenAncestors(element->parent);
    out += "<g";
    WriteAttributes(*element);
    out += '>';
    return depth + 1;
  }

  // The root is written as a group, so a link to a whole drawing can be used like one to any other
  // element.
  static const std::string& TagOf(const SvgElement& element) {
    static const std::string kGroup = "g";
    return element.parent ? element.tag : kGroup;
  }

  void WriteElement(const SvgElement& element, bool withGroups, const std::string& id = "") {
    if (element.tag.empty()) return AppendEscaped(out, element.text);
    Open(element, id);
    WriteInside(element, withGroups);
  }

  void Open(const SvgElement& element, const std::string& id) {
    out += '<' + TagOf(element);
    if (!id.empty()) WriteAttribute("id", id);
    WriteAttributes(element);
    out += '>';
  }

  void WriteInside(const SvgElement& element, bool withGroups) {
    for (const auto& child : element.children) {
      // Tests children only: the element handed to Write, or a target from the list, is written
      // even if it is itself a named group or a definition.
      const bool leftOut =
          child->IsMark() || child->IsDefinition() || child->tag == "style" || (!withGroups && child->IsNamedGroup());
      if (!leftOut) WriteElement(*child, withGroups);
    }
    out += "</" + TagOf(element) + '>';
  }

  void WriteAttribute(std::string_view name, std::string_view value) {
    (out += ' ').append(name) += "=\"";
    AppendEscaped(out, value);
    out += '"';
  }

  void WriteAttributes(const SvgElement& element) {
    for (const auto& [name, value] : element.attributes) {
      if (name == "id" || name.starts_with("data-")) continue;
      if (name == "opacity" && OpacityFitsInPaint(element)) {
        WriteAttribute("fill-opacity", value);
        WriteAttribute("stroke-opacity", value);
      } else if (name == "href" && value.starts_with(kStockPrefix)) {
        WriteStockUse(element, value.substr(kStockPrefix.size()));
      } else if (name == "href" && element.tag != "image") {
        WriteAttribute(name, Refer(element, value));
      } else {
        WriteAttribute(name, WithUrlsReferred(element, value));
      }
    }
  }

  void WriteStockUse(const SvgElement& element, const std::string& name) {
    stock[name] = &bake.Shared<Stock>().Shapes(name, element.Where());
    WriteAttribute("href", "#stock-" + name);
    // A use of a symbol without a size would fill the viewport, so a missing side is taken from
    // the other: width 40 alone gives height 40, and with neither both become 100.
    const std::string side = fmt::to_string(element.Number("width", element.Number("height", kDefaultStockSide)));
    for (const char* size : {"width", "height"}) {
      if (!element.attributes.contains(size)) WriteAttribute(size, side);
    }
  }

  std::string WithUrlsReferred(const SvgElement& element, std::string value) {
    constexpr std::string_view kOpen = "url(";
    for (size_t start = 0; (start = value.find(kOpen, start)) != std::string::npos;) {
      start += kOpen.size();
      // Since start already lies behind the bracket, the search goes on correctly whatever the
      // length of the new link. For the first target, "url('#glow')" becomes "url(#ref0)".
      const size_t length = value.find(')', start) - start;
      std::string link = value.substr(start, length);
      std::erase_if(link, [](char c) { return c == '\'' || c == '"'; });
      value.replace(start, length, Refer(element, link));
    }
    return value;
  }

  std::string Refer(const SvgElement& from, const std::string& link) {
    const SvgElement* target = Resolve(from, link);
    if (!target) throw ContentError(from.Where(), "nothing is called '{}'", link);
    // A target not yet listed gets the index one past the end, which is where push_back puts it. A
    // known one keeps its id, so targets that link to each other in a circle still let the loop in
    // Write end.
    const size_t index = std::ranges::find(referred, target) - referred.begin();
    if (index == referred.size()) referred.push_back(target);
    return fmt::format("#ref{}", index);
  }

  const SvgElement* Resolve(const SvgElement& from, const std::string& link) {
    Drawings& drawings = bake.Shared<Drawings>();
    const size_t hash = link.find('#');
    const std::string id = hash == std::string::npos ? "" : link.substr(hash + 1);
    // "#glow" is looked for in this drawing and then in the defs.svg files, "lamp.svg#glow" in
    // that drawing alone, and "lamp.svg" means its root.
    if (hash != 0) {
      const Drawing* other = drawings.Find(from.drawing->Path(), link.substr(0, hash));
      if (!other) return nullptr;
      return id.empty() ? &other->Root() : other->Find(id);
    }
    if (const SvgElement* own = from.drawing->Find(id, &from)) return own;
    for (const std::string& path : NearestFirst(from.drawing->Path(), "defs.svg")) {
      if (const SvgElement* shared = bake.HasSource(path) ? drawings.Load(path).Find(id) : nullptr) return shared;
    }
    return nullptr;
  }

  Bake& bake;
  std::string out;
  std::vector<const SvgElement*> referred;
  std::map<std::string, const std::string*> stock;
};

Artwork MakeArtwork(Bake& bake, const SvgElement& element, bool withGroups) {
  const Drawing& drawing = *element.drawing;
  return {Isolator(bake).Write(element, withGroups), drawing.ViewBox(), drawing.Density(), element.Where()};
}

}  // namespace

Artwork Isolate(Bake& bake, const SvgElement& element) { return MakeArtwork(bake, element, false); }

Artwork IsolateWhole(Bake& bake, const SvgElement& element) { return MakeArtwork(bake, element, true); }

}  // namespace tt
