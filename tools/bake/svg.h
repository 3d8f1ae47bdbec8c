#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bake/step.h"

namespace tt {

/// A rectangle of a drawing, in its pixels, y down.
struct Box {
  glm::vec2 min{}, max{};

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  static Box Around(const std::vector<glm::vec2>& points);
};

/// Whether a source is a "defs.svg", which other drawings borrow from and which is no picture itself.
bool HoldsSharedDefinitions(const std::string& path);

class Drawing;

/// One element of an SVG file. A run of text is an element without a tag.
struct SvgElement {
  std::string tag;
  std::string text;
  std::map<std::string, std::string, std::less<>> attributes;  ///< "xlink:href" is kept as "href".
  std::vector<std::unique_ptr<SvgElement>> children;
  const SvgElement* parent = nullptr;
  const Drawing* drawing = nullptr;
  int line = 0;

  /// Empty when there is no such attribute.
  const std::string& Attribute(std::string_view name) const;
  const std::string& Id() const { return Attribute("id"); }
  /// This element or the nearest around it that has the attribute, if any.
  const SvgElement* NearestWith(std::string_view name) const;
  /// The numbers in an attribute.
  std::vector<float> Numbers(std::string_view name) const;
  float Number(std::string_view name, float otherwise = 0) const;

  bool IsNamedGroup() const { return tag == "g" && !Id().empty() && !IsMark(); }
  /// Never drawn: it has the class "mark" or an id starting with "@", or lies in something that has.
  bool IsMark() const;
  /// Holds things to be referred to rather than drawn: defs, a pattern, a clip path, ...
  bool IsDefinition() const;

  /// A point in this element's coordinates, through every transform, in the drawing's pixels.
  glm::vec2 ToDrawing(glm::vec2 point) const;
  /// A mark in the drawing's pixels: a circle's centre, a rectangle's corners, the points of a line.
  std::vector<glm::vec2> Points() const;

  SourceLine Where() const;
};

/// An SVG file, parsed.
class Drawing {
 public:
  Drawing(std::string path, std::string_view text);
  Drawing(const Drawing&) = delete;

  const std::string& Path() const { return path; }
  const SvgElement& Root() const { return *root; }
  const Box& ViewBox() const { return viewBox; }
  /// `data-origin`, or the middle of the view box.
  glm::vec2 Origin() const { return origin; }
  /// `data-density`: baked pixels to a pixel of the drawing.
  float Density() const { return root->Number("data-density", 1); }

  /// The named groups outside definitions, in drawing order.
  const std::vector<const SvgElement*>& Groups() const { return groups; }
  const SvgElement* FindGroup(std::string_view id) const;
  const SvgElement* FindMark(std::string_view id) const;
  /// The element of that id; of several, the nearest relative of `from`.
  const SvgElement* Find(std::string_view id, const SvgElement* from = nullptr) const;

 private:
  void Index(const SvgElement& element, bool drawn);

  std::string path;
  std::unique_ptr<SvgElement> root;
  Box viewBox;
  glm::vec2 origin{};
  std::vector<const SvgElement*> groups;
  std::multimap<std::string, const SvgElement*, std::less<>> byId;
};

/// The drawings of one bake, each parsed once: `bake.Shared<Drawings>()`.
class Drawings {
 public:
  explicit Drawings(Bake& bake) : bake(bake) {}

  /// By source path, ".svg" included.
  const Drawing& Load(const std::string& path);
  /// The drawing that `name` (with or without ".svg") means when written in `file`, nearest first, if any.
  const Drawing* Find(std::string_view file, std::string_view name);

 private:
  Bake& bake;
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<Drawing>> loaded;
};

}  // namespace tt
