#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/pictures.h"
#include "bake/template_source.h"

// A new key for templates is a function in a file of its own. A key that is also a class's name takes over from the
// plain reading of that component.
//
//   void AddGlow(TemplateNode& node, const Value& value) { node.Component("Glow", value).Set("radius", value); }
//   TEMPLATE_KEY("glow", AddGlow);

namespace tt {

/// One node of a template, on its way from a draft to the baked form.
class TemplateNode {
 public:
  TemplateNode(Bake& bake, const TemplateSource& source, const Draft& draft, const TemplateNode* parent);

  /// The baked form of the node and all below it.
  Value Build();

  Bake& bake;
  /// The template being baked, which may have had this node from another.
  const TemplateSource& source;

  /// From the template's root, which is "".
  std::string Path() const;
  const Value* Key(std::string_view name) const { return draft.keys.Find(name); }
  /// The fields of the node's component of that class or one derived from it, which is added if need be.
  Value& Component(std::string_view type, const Value& blame);

  /// The drawings in which a name written at `blame` is looked for, nearest first.
  std::vector<const Drawing*> DrawingsFor(const Value& blame) const;
  /// Makes a drawing current for this node and those below, with its origin on the node unless it already has a place.
  void UseDrawing(const Drawing& drawing);
  /// A point of a drawing, in this node's own space.
  Vec2 ToLocal(const Drawing& drawing, Vec2 point) const;
  /// The mark, or else the group, of that name.
  const SvgElement& FindElement(const Value& name) const;
  /// Where a mark's middle or a group's pivot is in its drawing.
  Vec2 SpotOf(const SvgElement& element) const;
  Picture FindPicture(const Value& name) const;
  /// The fields, with each name of a picture or template in them turned into its load path.
  Value WithLoadPaths(Value fields) const;

  /// The group that `piece:` says the node stands for, if any.
  const SvgElement* piece = nullptr;

 private:
  /// The point of a drawing on which the node stands.
  struct Anchor {
    const Drawing* drawing;
    Vec2 point;
    bool isCurrent;  ///< Whether names are looked up in it too.
  };

  std::vector<const Drawing*> NearDrawings(const Value& blame) const;
  const SvgElement* NamesakeGroup() const;
  void ChoosePiece(const Value& name);
  void ChooseSprite();
  void Place();
  std::optional<Anchor> DrawnSpot() const;
  void AddLooks();
  void AddComponents();
  void AddPoints(const Value& mark);
  void AddChildren();
  void AddChild(const Draft& child);
  void AddCollider(const Value& shape);
  void AddColliderFor(const SvgElement& element, const Value& blame);
  void AddBoxCollider(const Rect& box, const Value& blame);
  Rect ToLocal(const Drawing& drawing, const Box& box) const;
  Rect PictureBounds(const Value& blame) const;
  bool HasCollider() const;

  const Draft& draft;
  const TemplateNode* parent;
  std::vector<Anchor> anchors;
  std::optional<Picture> sprite;
  Vec3 position{0}, scale{1};
  std::optional<Rect> spritesBelow;
  Value baked;
  Value::List components, children;
};

bool RegisterTemplateKey(std::string key, void (*handler)(TemplateNode&, const Value&));

#define TEMPLATE_KEY(key, function) \
  [[maybe_unused]] const bool k##function##Key = ::tt::RegisterTemplateKey(key, function)

}  // namespace tt
