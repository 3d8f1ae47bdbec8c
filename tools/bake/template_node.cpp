/*
 * Bakes a tree of drafts: each TemplateNode wraps one draft, gathers its components and children,
 * and hands back one value. Build runs its steps in an order that matters: drawings and sprite
 * decide the position, components must exist before looks are applied to them, and children are
 * baked before a collider is fitted around them. Names are looked up through anchors, which tie
 * points of drawings to nodes, from the node itself up through its parents. A child node lives
 * only while its parent adds it, and its sprites' extent is then passed upward.
 */
#include <algorithm>

#include "bake/panel_keys.h"
#include "bake/stock.h"
#include "bake/template_key.h"
#include "bake/yaml.h"

namespace tt {
namespace {

using KeyHandlers = std::map<std::string, void (*)(TemplateNode&, const Value&), std::less<>>;

// The map sits inside a function so that it exists by the time the first TEMPLATE_KEY constant
// registers itself, whatever order the files' statics are initialised in.
KeyHandlers& Handlers() {
  static KeyHandlers handlers;
  return handlers;
}

const std::set<std::string, std::less<>> kOwnKeys = {"pos",    "shift", "z",        "angle",  "scale",    "at",
                                                     "active", "layer", "sprite",   "order",  "color",    "flip",
                                                     "group",  "art",   "standing", "groups", "collider", "points",
                                                     "tap",    "id",    "row",      "place",  "things",   "piece"};

bool Is(const Value* value, std::string_view word) { return value && value->IsString() && value->AsString() == word; }

bool IsOpenLine(const SvgElement& element) { return element.tag == "line" || element.tag == "polyline"; }

// Whether a key makes the node show something other than a plain sprite.
bool ShowsSomethingElse(const std::pair<std::string, Value>& key) {
  const TypeInfo* type = ClassOfKey(key.first);
  if (key.second.IsMap() && key.second.Find("sprite")) return true;
  return IsA(type, "Renderer") && !IsA(type, "SpriteRenderer");
}

// Drawings have y pointing down, so it is negated. Negating 0 gives -0, and adding 0.f turns that
// back into a plain 0.
Vec2 InUnits(Vec2 pixels) { return Vec2(pixels.x, -pixels.y) / kPixelsPerUnit + 0.f; }

// The flip of y swaps top and bottom, so the low corner is taken from max.y: with zero at (0, 0),
// a box from (0, 0) to (10, 20) gives y from -20 to 0, over kPixelsPerUnit.
Rect InUnits(const Box& box, Vec2 zero) {
  return {InUnits(Vec2(box.min.x, box.max.y) - zero), InUnits(Vec2(box.max.x, box.min.y) - zero)};
}

}  // namespace

bool RegisterTemplateKey(std::string key, void (*handler)(TemplateNode&, const Value&)) {
  return Handlers().emplace(std::move(key), handler).second;
}

TemplateNode::TemplateNode(Bake& bake, const TemplateSource& source, const Draft& draft, const TemplateNode* parent)
    : bake(bake), source(source), draft(draft), parent(parent), baked(At(draft.keys, Value::Map())) {}

// Good for one call, since the baked value is moved out at the end. The sprite, position, scale
// and spritesBelow stay behind for the parent's AddChild to read.
Value TemplateNode::Build() {
  baked.Set("name", draft.name);
  for (const char* key : {"active", "layer"}) {
    if (Key(key)) baked.Set(key, *Key(key));
  }
  if (const Value* art = Key("art")) {
    const Drawing* drawing = bake.Shared<Drawings>().Find(Where(*art).file, ScalarText(*art));
    if (!drawing) art->Fail(fmt::format("there is no drawing '{}'", ScalarText(*art)));
    UseDrawing(*drawing);
  }
  if (const Value* name = Key("piece")) ChoosePiece(*name);
  ChooseSprite();
  Place();
  AddComponents();
  AddLooks();
  // Points are numbered by the children already there, so they go in before the others and start
  // at Point0.
  if (Key("points")) AddPoints(*Key("points"));
  AddChildren();
  // Left until the children are done, because 'picture' may have to take its size from the sprites
  // below.
  if (Key("collider")) AddCollider(*Key("collider"));
  if (const Value* tap = Key("tap")) {
    Component("MyCollButton", *tap).Set("onClick", *tap);
    if (!HasCollider()) AddBoxCollider(PictureBounds(*tap), *tap);
  }
  if (!components.empty()) baked.Set("components", components);
  if (!children.empty()) baked.Set("children", std::move(children));
  return std::move(baked);
}

// The root's own name is left out and there is no leading slash: a hand below an arm below the
// root is 'arm/hand'.
std::string TemplateNode::Path() const {
  if (!parent) return "";
  return parent->parent ? parent->Path() + "/" + draft.name : draft.name;
}

// The first match wins, and a derived class counts: asking for Renderer can give the node's
// SpriteRenderer. Use the reference before another component is added, as growth of the list may
// move its entries.
Value& TemplateNode::Component(std::string_view type, const Value& blame) {
  const auto found = std::ranges::find_if(components, [&](const Value& each) { return IsA(each, type); });
  if (found != components.end()) return *found;
  return components.emplace_back(At(blame, Value::Map{{std::string(kTypeKey), At(blame, type)}}));
}

// Drawings

std::vector<const Drawing*> TemplateNode::NearDrawings(const Value& blame) const {
  std::vector<const Drawing*> drawings;
  // Ends after the template's root, so the drawings of a template that merely contains this one
  // are not seen here.
  for (const TemplateNode* node = this; node; node = node->draft.isTemplateRoot ? nullptr : node->parent) {
    for (const Anchor& anchor : node->anchors) {
      if (anchor.isCurrent) drawings.push_back(anchor.drawing);
    }
  }
  // Goes by the file in which the name was written, which for an inherited key can differ from the
  // template's own.
  const std::string beside = WithoutEndings(Where(blame).file) + ".svg";
  if (bake.HasSource(beside)) drawings.push_back(&bake.Shared<Drawings>().Load(beside));
  return drawings;
}

std::vector<const Drawing*> TemplateNode::DrawingsFor(const Value& blame) const {
  std::vector<const Drawing*> drawings = NearDrawings(blame);
  // Counts on the topmost draft being marked as a template's root, as Expand does; otherwise the
  // climb would run past the last parent.
  const TemplateNode* root = this;
  while (!root->draft.isTemplateRoot) root = root->parent;
  if (root->parent) std::ranges::copy(root->parent->DrawingsFor(blame), std::back_inserter(drawings));
  return drawings;
}

void TemplateNode::UseDrawing(const Drawing& drawing) {
  // A drawing that already has a point on this node keeps it, so making it current changes where
  // names are looked up but not where its points land.
  const auto own = std::ranges::find(anchors, &drawing, &Anchor::drawing);
  anchors.insert(anchors.begin(), {&drawing, own == anchors.end() ? drawing.Origin() : own->point, true});
}

Vec2 TemplateNode::ToLocal(const Drawing& drawing, Vec2 point) const {
  // With the node on (100, 50) of the drawing, the point (130, 40) is 30 pixels right and 10 up.
  // Without an anchor here the parent is asked, and at the top the drawing's origin serves.
  const auto own = std::ranges::find(anchors, &drawing, &Anchor::drawing);
  if (own != anchors.end()) return InUnits(point - own->point);
  return parent ? parent->ToLocal(drawing, point) : InUnits(point - drawing.Origin());
}

Rect TemplateNode::ToLocal(const Drawing& drawing, const Box& box) const {
  return {ToLocal(drawing, Vec2(box.min.x, box.max.y)), ToLocal(drawing, Vec2(box.max.x, box.min.y))};
}

const SvgElement& TemplateNode::FindElement(const Value& name) const {
  const std::string text = ScalarText(name);
  // A set, because one drawing can turn up several times: the file beside the name is added again
  // for each enclosing template.
  std::set<std::string> searched;
  // Nearness counts before kind: a group in a nearer drawing wins over a mark farther off, while
  // inside one drawing the mark wins.
  for (const Drawing* drawing : DrawingsFor(name)) {
    if (const SvgElement* mark = drawing->FindMark(text)) return *mark;
    if (const SvgElement* group = drawing->FindGroup(text)) return *group;
    searched.insert(drawing->Path());
  }
  if (searched.empty()) name.Fail(fmt::format("there is no drawing to find '{}' in; name one with art:", text));
  name.Fail(fmt::format("there is no mark or group '{}' in {}", text, fmt::join(searched, " or ")));
}

Vec2 TemplateNode::SpotOf(const SvgElement& element) const {
  return element.IsMark() ? Box::Around(element.Points()).Center() : bake.Shared<Pictures>().Describe(element).pivot;
}

Picture TemplateNode::FindPicture(const Value& name) const {
  Pictures& pictures = bake.Shared<Pictures>();
  std::string text = ScalarText(name);
  if (text.ends_with(".png")) text.resize(text.rfind('.'));
  std::optional<Picture> picture;
  for (const Drawing* drawing : DrawingsFor(name)) {
    if (const SvgElement* group = drawing->FindGroup(text); group && !picture) picture = pictures.Describe(*group);
  }
  if (!picture) picture = pictures.Find(name);
  if (!picture) name.Fail(fmt::format("there is no picture '{}'", text));
  if (picture->isBlank) name.Fail(fmt::format("'{}' has no shapes outside its named groups", text));
  return pictures.Use(*picture);
}

Value TemplateNode::WithLoadPaths(Value fields) const {
  if (fields.IsList()) {
    for (Value& item : fields.AsList()) item = WithLoadPaths(std::move(item));
  } else if (fields.IsMap()) {
    for (auto& [key, item] : fields.AsMap()) item = WithLoadPaths(std::move(item));
  } else if (fields.IsString()) {
    const std::string& text = fields.AsString();
    if (text.find('{') != std::string::npos) return fields;  // A pattern that the game fills in.
    if (text.ends_with(".png") || text.starts_with(kStockPrefix)) return At(fields, FindPicture(fields).loadPath);
    if (text.ends_with(".prefab")) return At(fields, bake.Shared<TemplateSources>().Find(fields).LoadPath());
  }
  return fields;
}

// The node itself

const SvgElement* TemplateNode::NamesakeGroup() const {
  // Lets a child show the group it is named after without a sprite key. The template's root is
  // left out, and so is a node whose keys already show something.
  if (!parent || draft.isTemplateRoot || std::ranges::any_of(draft.keys.AsMap(), ShowsSomethingElse)) return nullptr;
  for (const TemplateNode* node = parent; node; node = node->parent) {
    if (node->Key("Skeleton")) return nullptr;  // It already shows the groups.
  }
  Value naming;
  naming.line = draft.namedAt;
  for (const Drawing* drawing : NearDrawings(naming)) {
    if (const SvgElement* group = drawing->FindGroup(draft.name)) return group;
  }
  return nullptr;
}

void TemplateNode::ChoosePiece(const Value& name) {
  if (Is(&name, "own")) {
    Value naming;
    naming.line = draft.namedAt;
    for (const Drawing* drawing : DrawingsFor(naming)) {
      if (!piece) piece = drawing->FindGroup(draft.name);
    }
    // With a drawing of its own and no such group, it is all of that drawing.
    if (!piece && Key("art")) return;
    if (!piece)
      naming.Fail(fmt::format("there is no group '{}'; name one with piece:, or a drawing with art:", draft.name));
  } else {
    piece = &FindElement(name);
  }
  // In front, so that ToLocal measures from the piece's spot even if art: had already placed the
  // same drawing by its origin.
  anchors.insert(anchors.begin(), {piece->drawing, SpotOf(*piece), true});
}

void TemplateNode::ChooseSprite() {
  if (IsPanelElement(draft.keys) && !Key("sprite")) return;
  Pictures& pictures = bake.Shared<Pictures>();
  if (const Value* name = Key("sprite")) {
    if (!Is(name, "none")) sprite = FindPicture(*name);
  } else if (const SvgElement* group = NamesakeGroup()) {
    sprite = pictures.Use(pictures.Describe(*group));
  }
  // Puts the pivot on the node's origin, so that marks and children found in the drawing are
  // placed relative to it.
  if (sprite && sprite->drawing) anchors.insert(anchors.begin(), {sprite->drawing, sprite->pivot, true});
}

// Where the parent's drawings put a child that has no position of its own.
std::optional<TemplateNode::Anchor> TemplateNode::DrawnSpot() const {
  // What the node shows decides before its name does: sprite, piece, image, then a mark. A spot
  // counts only if its drawing is near the parent; a sprite from elsewhere says nothing about a
  // place here. The parent must exist. The anchors are not current, since being placed by a
  // drawing does not open it to lookups.
  Value naming;
  naming.line = draft.namedAt;
  const std::vector<const Drawing*> drawings = parent->NearDrawings(naming);
  if (sprite && std::ranges::count(drawings, sprite->drawing)) return Anchor{sprite->drawing, sprite->pivot, false};
  if (piece && std::ranges::count(drawings, piece->drawing)) return Anchor{piece->drawing, SpotOf(*piece), false};
  if (const Value* image = Key("image"); image && NamesPicture(*image)) {
    const Picture shown = FindPicture(*image);
    if (std::ranges::count(drawings, shown.drawing)) return Anchor{shown.drawing, shown.box.Center(), false};
  }
  for (const Drawing* drawing : drawings) {
    const SvgElement* mark = drawing->FindMark(draft.name);
    if (!mark) continue;
    // A ground line stays on its parent's origin, so that the depth of what falls on it is its height in the place.
    if (IsOpenLine(*mark) && Is(Key("collider"), draft.name)) break;
    return Anchor{drawing, SpotOf(*mark), false};
  }
  return {};
}

void TemplateNode::Place() {
  if (Key("pos")) FromValue(*Key("pos"), position);
  // Shift and the spot are added to pos rather than replacing it: outside a panel, pos [1, 0, 0],
  // shift [0, 2] and an at: spot of (3, 1) make (4, 3, 0).
  if (Key("shift")) position += Vec3(FromValue<Vec2>(*Key("shift")), 0);
  std::optional<Anchor> spot;
  if (const Value* at = Key("at"); at && parent) {
    const SvgElement& element = parent->FindElement(*at);
    spot = {element.drawing, SpotOf(element), false};
  } else if (parent && !Key("pos") && !Key("anchor")) {
    spot = DrawnSpot();
  }
  if (spot) {
    // Panel elements are laid out in pixels, so the division by kPixelsPerUnit is undone for them.
    const float unit = IsPanelElement(draft.keys) ? kPixelsPerUnit : 1;
    position += Vec3(parent->ToLocal(*spot->drawing, spot->point) * unit, 0);
    // At the back, so a point that the sprite, piece or art set for the same drawing stays the one
    // ToLocal uses.
    anchors.push_back(*spot);
  }
  // Runs after the spot is added, since y must be final before it is copied. A number wins over
  // standing: z: 3 gives 3, while standing at y = -2.5 gives -2.5.
  if (const Value* z = Key("z"); z && !Is(z, "y")) {
    position.z = z->AsFloat();
  } else if (z || (Key("standing") && Key("standing")->AsBool())) {
    position.z = position.y;
  }
  if (position != Vec3(0)) baked.Set("pos", ToValue(position));
  if (const Value* angle = Key("angle")) {
    // A lone number turns it in the picture's plane; three are the turns about x, y and z, for a scene in depth.
    Vec3 angles{0};
    angle->IsNumber() ? void(angles.z = angle->AsFloat()) : FromValue(*angle, angles);
    baked.Set("angles", ToValue(angles));
  }
  if (const Value* size = Key("scale")) {
    size->IsNumber() ? void(scale = {size->AsFloat(), size->AsFloat(), 1}) : FromValue(*size, scale);
    baked.Set("scale", ToValue(scale));
  }
}

void TemplateNode::AddComponents() {
  if (IsPanelElement(draft.keys)) Component("UiRect", draft.keys);
  for (const auto& [key, value] : draft.keys.AsMap()) {
    if (kOwnKeys.contains(key)) continue;
    if (const auto handler = Handlers().find(key); handler != Handlers().end()) {
      handler->second(*this, value);
      continue;
    }
    const TypeInfo* type = ClassOfKey(key);
    if (!type)
      value.Fail(fmt::format("'{}' is neither a component class nor a template key; a child is '/{}'", key, key));
    // A shorthand key before this one may have added it already.
    auto found = std::ranges::find(components, type->name, [](const Value& each) { return each[kTypeKey].AsString(); });
    // Such a key makes a component of its own each time, where the plain class name fills the one
    // already there. The match is on the exact class, so a derived one does not count.
    const bool isAnother = key != type->name;  // "Lamp 2"
    if (found == components.end() || isAnother) {
      found =
          components.insert(components.end(), At(value, Value::Map{{std::string(kTypeKey), At(value, type->name)}}));
    }
    MergeInto(*found, WithLoadPaths(At(value, value.AsMap())));
  }
}

void TemplateNode::AddLooks() {
  const auto renderer = [&](const Value& blame) -> Value& {
    const auto found = std::ranges::find_if(
        components, [](const Value& each) { return IsA(each, "Renderer") || IsA(each, "Graphic"); });
    if (found == components.end()) blame.Fail("this node shows nothing that it could apply to");
    return *found;
  };
  if (sprite && !sprite->isBlank)
    Component("SpriteRenderer", draft.keys).Set("sprite", At(draft.keys, sprite->loadPath));
  if (const Value* color = Key("color")) renderer(*color).Set("color", *color);
  if (const Value* flip = Key("flip")) {
    if (!Is(flip, "x") && !Is(flip, "y") && !Is(flip, "xy")) flip->Fail("flip is x, y or xy");
    renderer(*flip).Set("flipX", At(*flip, !Is(flip, "y")));
    renderer(*flip).Set("flipY", At(*flip, !Is(flip, "x")));
  }
  if (Key("standing") && Key("standing")->AsBool()) Component("SortingGroup", *Key("standing"));
  if (const Value* group = Key("group")) Component("SortingGroup", *group).Set("sortingOrder", *group);
  if (const Value* order = Key("order")) {
    const auto has = [&](const char* type) {
      return std::ranges::any_of(components, [&](const Value& each) { return IsA(each, type); });
    };
    // A sorting group takes the order if there is one, including one just added by standing or
    // group: with group: 3 and order: 5 the result is 5. With neither group nor renderer, a
    // SortingGroup is added.
    const bool ofRenderer = has("Renderer") && !has("SortingGroup");
    Component(ofRenderer ? "Renderer" : "SortingGroup", *order).Set("sortingOrder", *order);
  }
}

// Children

void TemplateNode::AddPoints(const Value& mark) {
  std::vector<Vec2> points;
  if (mark.IsList()) {
    FromValue(mark, points);
  } else {
    const SvgElement& element = FindElement(mark);
    for (const Vec2& point : element.Points()) points.push_back(ToLocal(*element.drawing, point));
  }
  for (const Vec2& point : points) {
    children.push_back(Value::Map{{"name", fmt::format("Point{}", children.size())}, {"pos", ToValue(Vec3(point, 0))}});
  }
  for (Value& component : components) {
    if (IsA(component, "MyTitle") && !component.Find("pointCount")) component.Set("pointCount", points.size());
  }
}

void TemplateNode::AddChildren() {
  std::set<std::string> added;
  if (const Value* groups = Key("groups")) {
    const std::vector<const Drawing*> drawings = DrawingsFor(*groups);
    if (!Is(groups, "all") || drawings.empty()) groups->Fail("expected 'groups: all', with a current drawing");
    for (const SvgElement* group : drawings[0]->Groups()) {
      // The drawing's groups come first, with a listed child standing in for the plain one of its
      // name, then the rest: groups a, b and c with listed b and x give a, b, c, x.
      const auto listed = std::ranges::find(draft.children, group->Id(), &Draft::name);
      const Draft plain{.name = group->Id(), .keys = At(*groups, Value::Map()), .namedAt = groups->line};
      AddChild(listed == draft.children.end() ? plain : *listed);
      added.insert(group->Id());
    }
  }
  for (const Draft& child : draft.children) {
    if (!added.contains(child.name)) AddChild(child);
  }
}

void TemplateNode::AddChild(const Draft& child) {
  for (const char* key : {"id", "place", "things"}) {
    if (const Value* misplaced = child.keys.Find(key)) misplaced->Fail(fmt::format("only a template has '{}'", key));
  }
  TemplateNode node(bake, source, child, this);
  children.push_back(node.Build());
  if (node.sprite) {
    const Rect own = InUnits(node.sprite->box, node.sprite->pivot);
    for (const Vec2& corner : {own.min, own.max}) Include(node.spritesBelow, corner);
  }
  if (!node.spritesBelow) return;
  // From the child's space to this one: at (2, 1) with scale 2, corners (-0.5, -0.5) and (0.5,
  // 0.5) become (1, 0) and (3, 2).
  for (const Vec2& corner : {node.spritesBelow->min, node.spritesBelow->max}) {
    Include(spritesBelow, Vec2(node.position) + corner * Vec2(node.scale));
  }
}

// Colliders

bool TemplateNode::HasCollider() const {
  return std::ranges::any_of(components, [](const Value& each) { return IsA(each, "Collider"); });
}

Rect TemplateNode::PictureBounds(const Value& blame) const {
  // The cases run from particular to general: own sprite, piece, sprites of the children, a rect
  // mark named like the node, and last the whole nearest drawing. A Skeleton skips the children
  // and the mark.
  if (sprite) return InUnits(sprite->box, sprite->pivot);
  if (piece) return ToLocal(*piece->drawing, Measure(bake, IsolateWhole(bake, *piece)));
  if (spritesBelow && !Key("Skeleton")) return *spritesBelow;
  const std::vector<const Drawing*> drawings = DrawingsFor(blame);
  if (drawings.empty()) blame.Fail("there is no picture here to take a collider from");
  const SvgElement* namesake = Key("Skeleton") ? nullptr : drawings[0]->FindMark(draft.name);
  if (namesake && namesake->tag == "rect") return ToLocal(*drawings[0], Box::Around(namesake->Points()));
  return ToLocal(*drawings[0], Measure(bake, IsolateWhole(bake, drawings[0]->Root())));
}

void TemplateNode::AddBoxCollider(const Rect& box, const Value& blame) {
  Value& collider = Component("BoxCollider", blame);
  collider.Set("size", ToValue(box.Size()));
  collider.Set("offset", ToValue(box.Center()));
}

void TemplateNode::AddCollider(const Value& shape) {
  if (shape.IsNumber()) {
    Component("CircleCollider", shape).Set("radius", shape);
  } else if (shape.IsList()) {
    std::vector<float> numbers = FromValue<std::vector<float>>(shape);
    if (numbers.size() != 2 && numbers.size() != 4) shape.Fail("a box is [w, h] or [w, h, x, y]");
    // Pads a missing centre with zeros: [2, 1] is a 2 by 1 box around the origin, [2, 1, 0, 0.5]
    // the same box around (0, 0.5).
    numbers.resize(4);
    AddBoxCollider(Rect::FromCenter({numbers[2], numbers[3]}, {numbers[0], numbers[1]}), shape);
  } else if (Is(&shape, "picture")) {
    AddBoxCollider(PictureBounds(shape), shape);
  } else if (!Is(&shape, "none")) {
    AddColliderFor(FindElement(shape), shape);
  }
}

void TemplateNode::AddColliderFor(const SvgElement& element, const Value& blame) {
  const Drawing& drawing = *element.drawing;
  if (!element.IsMark()) return AddBoxCollider(ToLocal(drawing, bake.Shared<Pictures>().Describe(element).box), blame);
  std::vector<Vec2> points = element.Points();
  if (element.tag == "rect") return AddBoxCollider(ToLocal(drawing, Box::Around(points)), blame);
  for (Vec2& point : points) point = ToLocal(drawing, point);
  if (points.size() > 1) {
    Component(IsOpenLine(element) ? "EdgeCollider" : "PolygonCollider", blame).Set("points", ToValue(points));
    return;
  }
  // A single point is taken as a circle. Both ends of the radius go through ToDrawing, so
  // transforms around it count and a translation cancels out: r = 8 under a scale of 2 gives 16.
  const float radius = glm::distance(element.ToDrawing({element.Number("r"), 0}), element.ToDrawing({0, 0}));
  if (radius <= 0) blame.Fail("a round collider needs a circle with a radius");
  Value& collider = Component("CircleCollider", blame);
  collider.Set("radius", radius / kPixelsPerUnit);
  collider.Set("offset", ToValue(points[0]));
}

}  // namespace tt
