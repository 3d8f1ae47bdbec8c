/*
 * Parses SVG text with libxml2 into a tree of elements that outlives the XML document, and answers
 * questions about it: attributes, marks, groups, points in the drawing's pixels. A Drawing parses
 * in its constructor, settles its view box and origin, then walks the tree once to index it; the
 * lookups by id use that index. Elements point back to their parent and their Drawing, so a
 * Drawing has to stay where it was built. Drawings keeps each one behind a unique_ptr, and so the
 * references it gives out stay valid while more are loaded.
 */
#include "bake/svg.h"

#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <set>

namespace tt {
namespace {

std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

std::unique_ptr<SvgElement> Convert(const xmlNode& node, const SvgElement* parent, const Drawing& drawing) {
  auto element = std::make_unique<SvgElement>();
  element->parent = parent;
  element->drawing = &drawing;
  element->line = static_cast<int>(xmlGetLineNo(&node));
  if (node.type != XML_ELEMENT_NODE) {
    element->text = Text(node.content);
    return element;
  }
  element->tag = Text(node.name);
  for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
    std::string name = Text(attribute->name);
    // Without a colon, npos + 1 wraps to 0 and nothing is erased.
    name.erase(0, name.find(':') + 1);  // An undeclared prefix stays in the name.
    element->attributes[name] = attribute->children ? Text(attribute->children->content) : "";
  }
  for (const xmlNode* child = node.children; child; child = child->next) {
    const bool isText = child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE;
    // Comments and processing instructions are dropped here, as is the blank text between tags, so
    // `children.empty()` holds for an element with only white space inside.
    if (child->type == XML_ELEMENT_NODE || (isText && !xmlIsBlankNode(child))) {
      element->children.push_back(Convert(*child, element.get(), drawing));
    }
  }
  return element;
}

std::unique_ptr<SvgElement> ParseXml(std::string_view text, const Drawing& drawing) {
  [[maybe_unused]] static const bool started = (xmlInitParser(), true);
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
  // The first error is the one that helps; those after it mostly follow from it.
  using FirstError = std::optional<std::pair<int, std::string>>;
  FirstError firstError;
  parser->_private = &firstError;
  // A C callback cannot capture, so the place for the error travels in the parser's `_private`.
  // Only fatal errors count; lesser ones, such as an undeclared prefix, let the parse go on.
  parser->sax->serror = [](void* context, xmlErrorPtr error) {
    auto& first = *static_cast<FirstError*>(static_cast<xmlParserCtxt*>(context)->_private);
    if (first || error->level != XML_ERR_FATAL) return;
    const std::string_view message = error->message;
    first.emplace(error->line, message.substr(0, message.find('\n')));
  };
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                        XML_PARSE_NONET | XML_PARSE_BIG_LINES),
      xmlFreeDoc);
  // Tested before the null document, because a fatal error leaves no document either, and its own
  // line and message say more.
  if (firstError) throw ContentError({drawing.Path(), firstError->first}, "{}", firstError->second);
  if (!document) throw ContentError({drawing.Path(), 1}, "this is not an SVG file");
  return Convert(*xmlDocGetRootElement(document.get()), nullptr, drawing);
}

// Stops at the first thing that is not a number and keeps what came before: "10,20 30px 5" gives
// 10, 20 and 30. At the end of the text strtof makes no progress either, which ends the loop.
std::vector<float> ParseNumbers(const std::string& text) {
  std::vector<float> numbers;
  for (const char* next = text.c_str();;) {
    while (*next == ',' || std::isspace(static_cast<unsigned char>(*next))) ++next;
    char* end = nullptr;
    const float number = std::strtof(next, &end);
    if (end == next) return numbers;
    numbers.push_back(number);
    next = end;
  }
}

// glm takes the values column by column, so a to f arrive in the order of SVG's matrix(a b c d e
// f).
glm::mat3 Matrix(float a, float b, float c, float d, float e, float f) { return {a, b, 0, c, d, 0, e, f, 1}; }

glm::mat3 TransformStep(std::string_view name, std::vector<float> n) {
  // Has to precede the resize, which pads with zeroes: scale(2) would otherwise flatten everything
  // to 2 by 0.
  if (name.ends_with("scale") && n.size() == 1) n.push_back(n[0]);
  // From here n[0] to n[5] exist. Left-out arguments count as 0, so translate(5) moves by 5 and 0,
  // and rotate(30) turns around the origin.
  n.resize(6);
  const float angle = glm::radians(n[0]);
  if (name.ends_with("translate")) return Matrix(1, 0, 0, 1, n[0], n[1]);
  if (name.ends_with("scale")) return Matrix(n[0], 0, 0, n[1], 0, 0);
  if (name.ends_with("skewX")) return Matrix(1, 0, std::tan(angle), 1, 0, 0);
  if (name.ends_with("skewY")) return Matrix(1, std::tan(angle), 0, 1, 0, 0);
  if (name.ends_with("rotate")) {
    const float c = std::cos(angle), s = std::sin(angle);
    // Moves the centre to the origin, turns, and moves back. With rotate(90 10 0), the point (20,
    // 0) becomes (10, 0), then (0, 10), then (10, 10).
    return Matrix(c, s, -s, c, n[1], n[2]) * Matrix(1, 0, 0, 1, -n[1], -n[2]);
  }
  return Matrix(n[0], n[1], n[2], n[3], n[4], n[5]);
}

glm::mat3 ParseTransform(const std::string& text) {
  glm::mat3 matrix(1);
  for (size_t start = 0, open; (open = text.find('(', start)) != std::string::npos;) {
    const size_t close = std::min(text.find(')', open), text.size());
    std::string name = text.substr(start, open - start);
    std::erase(name, ' ');
    // Multiplying on the right makes the last step in the text act first: "translate(10 0)
    // scale(2)" takes (1, 1) to (2, 2) and then to (12, 2).
    matrix *= TransformStep(name, ParseNumbers(text.substr(open + 1, close - open - 1)));
    // The next name therefore begins with this bracket, as in ")scale", and may hold a comma too;
    // that is why `TransformStep` compares only the ends of names.
    start = close;
  }
  return matrix;
}

// Counts the elements that lie around both, each counting as around itself. Siblings directly
// under the root share 1; a null `b` shares 0 with everything.
int SharedDepth(const SvgElement* a, const SvgElement* b) {
  std::set<const SvgElement*> around;
  for (; a; a = a->parent) around.insert(a);
  int depth = 0;
  for (; b; b = b->parent) depth += around.contains(b);
  return depth;
}

}  // namespace

// The slash in front lets a bare "defs.svg" match, while "mydefs.svg" does not.
bool HoldsSharedDefinitions(const std::string& path) { return ("/" + path).ends_with("/defs.svg"); }

Box Box::Around(const std::vector<glm::vec2>& points) {
  if (points.empty()) return {};
  // Starts from a real point, since a box grown from zeroes would take in the origin as well.
  Box box{points[0], points[0]};
  for (const glm::vec2& point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
  return box;
}

const std::string& SvgElement::Attribute(std::string_view name) const {
  static const std::string kNone;
  const auto found = attributes.find(name);
  return found == attributes.end() ? kNone : found->second;
}

const SvgElement* SvgElement::NearestWith(std::string_view name) const {
  if (attributes.contains(name)) return this;
  return parent ? parent->NearestWith(name) : nullptr;
}

std::vector<float> SvgElement::Numbers(std::string_view name) const { return ParseNumbers(Attribute(name)); }

float SvgElement::Number(std::string_view name, float otherwise) const {
  const std::vector<float> numbers = Numbers(name);
  return numbers.empty() ? otherwise : numbers[0];
}

bool SvgElement::IsMark() const {
  return Attribute("class") == "mark" || Id().starts_with('@') || (parent && parent->IsMark());
}

bool SvgElement::IsDefinition() const {
  static const std::set<std::string, std::less<>> kTags = {
      "defs", "symbol", "pattern", "clipPath", "mask", "filter", "linearGradient", "radialGradient", "marker"};
  return kTags.contains(tag);
}

glm::vec2 SvgElement::ToDrawing(glm::vec2 point) const {
  // The element's own transform comes first and those around it follow, from the inside out. The
  // third coordinate is 1 so that translations take effect.
  point = ParseTransform(Attribute("transform")) * glm::vec3(point, 1);
  return parent ? parent->ToDrawing(point) : point;
}

std::vector<glm::vec2> SvgElement::Points() const {
  std::vector<glm::vec2> points;
  if (tag == "circle" || tag == "ellipse") {
    points = {{Number("cx"), Number("cy")}};
  } else if (tag == "line") {
    points = {{Number("x1"), Number("y1")}, {Number("x2"), Number("y2")}};
  } else if (tag == "rect") {
    const glm::vec2 min(Number("x"), Number("y")), max = min + glm::vec2(Number("width"), Number("height"));
    // With y down, these are bottom left, bottom right, top right, top left. Each corner is
    // transformed by itself below, so a turned rectangle keeps its true corners.
    points = {{min.x, max.y}, max, {max.x, min.y}, min};
  } else {
    const std::vector<float> numbers = Numbers("points");
    // An odd number at the end has no partner and is dropped.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
  }
  if (points.empty()) throw ContentError(Where(), "a mark is a circle, rect, line, polyline or polygon");
  for (glm::vec2& point : points) point = ToDrawing(point);
  return points;
}

SourceLine SvgElement::Where() const { return {drawing->Path(), line}; }

// `ParseXml` gets a Drawing that is still being built, and may use only its path. That works
// because `path` is declared before `root` and so is set first.
Drawing::Drawing(std::string path, std::string_view text) : path(std::move(path)), root(ParseXml(text, *this)) {
  if (const std::vector<float> box = root->Numbers("viewBox"); box.size() == 4) {
    // A view box is a corner and a size: "10 20 100 50" spans (10, 20) to (110, 70).
    viewBox = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
  } else {
    viewBox.max = {root->Number("width"), root->Number("height")};
  }
  if (root->tag != "svg" || (viewBox.IsEmpty() && !HoldsSharedDefinitions(this->path))) {
    throw ContentError(root->Where(), "expected <svg> with a viewBox");
  }
  origin = viewBox.Center();
  if (root->attributes.contains("data-origin")) {
    const std::vector<float> point = root->Numbers("data-origin");
    if (point.size() != 2) throw ContentError(root->Where(), "data-origin is \"x y\"");
    origin = {point[0], point[1]};
  }
  Index(*root, true);
}

// `drawn` turns false below a definition, which keeps the groups in there out of `groups`, though
// their ids can still be found. Parents come before children, and equal ids stay in document
// order.
void Drawing::Index(const SvgElement& element, bool drawn) {
  if (!element.Id().empty()) byId.emplace(element.Id(), &element);
  if (drawn && element.IsNamedGroup()) groups.push_back(&element);
  for (const auto& child : element.children) Index(*child, drawn && !element.IsDefinition());
}

const SvgElement* Drawing::FindGroup(std::string_view id) const {
  const auto found = std::ranges::find(groups, id, &SvgElement::Id);
  return found == groups.end() ? nullptr : *found;
}

const SvgElement* Drawing::FindMark(std::string_view id) const {
  for (auto [entry, end] = byId.equal_range(id); entry != end; ++entry) {
    // Groups are passed over because they have no points of their own.
    if (entry->second->IsMark() && entry->second->tag != "g") return entry->second;
  }
  return nullptr;
}

const SvgElement* Drawing::Find(std::string_view id, const SvgElement* from) const {
  const SvgElement* best = nullptr;
  for (auto [entry, end] = byId.equal_range(id); entry != end; ++entry) {
    if (entry->second->IsMark()) continue;
    // Only a greater depth replaces the best, so a tie goes to the first in the document; without
    // `from`, all depths are 0 and the first one wins.
    if (!best || SharedDepth(entry->second, from) > SharedDepth(best, from)) best = entry->second;
  }
  return best;
}

const Drawing& Drawings::Load(const std::string& path) {
  {
    std::scoped_lock lock(mutex);
    if (const auto found = loaded.find(path); found != loaded.end()) return *found->second;
  }
  // Parsed without the lock, so that threads can parse different drawings at once. Two threads may
  // parse the same one; `try_emplace` then keeps the first, and both get that.
  auto drawing = std::make_unique<Drawing>(path, bake.Read(path));
  std::scoped_lock lock(mutex);
  return *loaded.try_emplace(path, std::move(drawing)).first->second;
}

// Null means that no folder on the way up has such a source. One that exists but cannot be parsed
// throws instead.
const Drawing* Drawings::Find(std::string_view file, std::string_view name) {
  for (const std::string& path : NearestFirst(file, std::string(name) + (name.ends_with(".svg") ? "" : ".svg"))) {
    if (bake.HasSource(path)) return &Load(path);
  }
  return nullptr;
}

}  // namespace tt
