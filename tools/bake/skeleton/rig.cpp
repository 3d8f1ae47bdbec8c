/*
 * Builds a skeleton's bones, slots and constraints from the groups and marks of a drawing and from
 * the keys written beside it. The constructor first gathers parts by walking the drawing, then
 * applies the written parents, sorts the parts and writes the rows of the file. Until the sort, a
 * part's index is only its place in `parts`; afterwards it is the bone's number, and parents come
 * before their children. WriteBones, IsBelow and SlotsCoveredBy depend on that order.
 */
#include "bake/skeleton/rig.h"

#include <algorithm>

#include "bake/pictures.h"

namespace tt {

// `hand:open` gives `hand` and `open`. Without a colon, `npos + 1` wraps to 0 and both halves are
// the whole name, which is how ReadGroup tells a plain group from one of several pictures.
std::pair<std::string, std::string> SlotAndKeyOf(const SvgElement& group) {
  const std::string id = group.parent ? group.Id() : std::string(kRootBone);
  const size_t colon = id.find(':');
  return {id.substr(0, colon), id.substr(colon + 1)};
}

Rig::Rig(Bake& bake, const SkeletonSource& source, SkeletonFile& file)
    : bake(bake), file(file), unitsPerPixel(PositiveOr(source.keys["scale"], 1) / kPixelsPerUnit) {
  const SvgElement& svg = source.drawing->Root();
  const std::string root(kRootBone);
  // The root has to be added first: the origin, the sort and the bone numbers all take it to be
  // part 0.
  PartNamed(root, "", svg.Where()).group = &svg;
  source.group ? ReadGroup(*source.group, root) : ReadInside(svg, root, svg);
  for (Part& part : parts) {
    // Only for parts whose mark was not met on the walk, as when just one group of the drawing is
    // read.
    if (!part.marker) part.marker = source.drawing->FindMark("@" + part.name);
  }
  origin = source.origin.value_or(parts[0].marker ? parts[0].marker->Points()[0] : source.drawing->Origin());

  std::set<std::string> seen;
  ReadParents(source.keys["bones"], "", seen);
  // Has to come after all the parents are known and before any row is written, because it
  // renumbers the parts.
  PutParentsFirst();
  WriteBones();
  WriteSlots(source.keys["hidden"]);
  WriteConstraints(source.keys["constraints"]);
}

// Finds a part or adds it; one that exists keeps its parent and place. Adding may move the whole
// vector, so a reference to a part must not be used after another call.
Rig::Part& Rig::PartNamed(const std::string& name, const std::string& parent, const SourceLine& where) {
  const auto [entry, isNew] = indices.try_emplace(name, parts.size());
  if (isNew) parts.push_back({.name = name, .parent = parent, .where = where});
  return parts[entry->second];
}

void Rig::ReadInside(const SvgElement& element, const std::string& owner, const SvgElement& ownerGroup) {
  static const std::set<std::string, std::less<>> kUndrawn = {"", "style", "title", "desc", "metadata"};
  for (const auto& child : element.children) {
    if (child->IsDefinition() || kUndrawn.contains(child->tag)) continue;
    if (child->Id().starts_with('@')) {
      ReadMarker(*child, owner);
    } else if (child->IsNamedGroup()) {
      ReadGroup(*child, owner);
    } else if (child->tag == "g") {
      // An unnamed group makes no bone; its contents count as the owner's.
      ReadInside(*child, owner, ownerGroup);
    } else if (Part& part = parts[indices.at(owner)]; !child->IsMark() && !part.hasShapes) {
      // Runs for the owner's first loose shape only, so its group is listed as a picture once,
      // however many shapes it has.
      part.hasShapes = true;
      pictureGroups.push_back(&ownerGroup);
      AddSlot(part);
    }
  }
}

void Rig::ReadGroup(const SvgElement& group, const std::string& outer) {
  if (group.Id().starts_with(kSkinPrefix)) return skinGroups.push_back(&group);
  const auto [name, key] = SlotAndKeyOf(group);
  Part& part = PartNamed(name, outer, group.Where());
  if (key != name) {
    pictureGroups.push_back(&group);
    // A part known so far only by its joint gets its outer group with its first picture; later
    // pictures leave it alone.
    if (part.slot < 0) part.outerGroup = part.parent;
    return AddSlot(part);
  }
  if (std::exchange(part.group, &group)) throw ContentError(group.Where(), "'{}' is drawn twice", name);
  // Overrides the parent from an earlier mark or picture: where the plain group stands decides.
  part.parent = part.outerGroup = outer;
  ReadInside(group, name, group);
  // Looked up again because ReadInside may have added parts and moved `part`. If the group has
  // shapes of its own, the slot was already given at the first of them; if not, it comes after the
  // slots of the groups inside.
  AddSlot(parts[indices.at(name)]);
}

// A mark without a group still makes a bone, but one without a slot.
void Rig::ReadMarker(const SvgElement& marker, const std::string& owner) {
  Part& part = PartNamed(marker.Id().substr(1), owner, marker.Where());
  if (std::exchange(part.marker, &marker)) throw ContentError(marker.Where(), "'{}' has two joints", part.name);
}

void Rig::AddSlot(Part& part) {
  if (part.slot < 0) part.slot = slotCount++;
}

void Rig::ReadParents(const Value& tree, const std::string& parent, std::set<std::string>& seen) {
  const auto hang = [&](const std::string& name, const Value& at) {
    Part& part = parts[BoneNamed(name, Where(at))];
    // A name at the top of the tree only has to exist, and keeps the parent it has from the
    // drawing. In `{body: {arm: hand}}`, `arm` goes to `body` and `hand` to `arm`, while `body`
    // stays.
    if (parent.empty()) return;
    if (name == kRootBone || !seen.insert(name).second) Refuse(at, "'{}' cannot be given another parent", name);
    part.parent = parent;
    part.where = Where(at);
  };
  if (tree.IsString()) {
    for (const std::string& name : NamesIn(tree)) hang(name, tree);
  } else if (tree.IsList()) {
    for (const Value& branch : tree.AsList()) ReadParents(branch, parent, seen);
  } else {
    for (const auto& [name, children] : tree.AsMap()) {
      hang(name, children);
      ReadParents(children, name, seen);
    }
  }
}

void Rig::PutParentsFirst() {
  std::vector<Part> sorted{parts[0]};
  for (size_t i = 0; i < sorted.size(); ++i) {
    // Copied, since appending to `sorted` may move the part that the name belongs to. The loop
    // goes by index for the same reason.
    const std::string parent = sorted[i].name;
    std::ranges::copy_if(parts, std::back_inserter(sorted), [&](const Part& part) { return part.parent == parent; });
  }
  indices.clear();
  for (const Part& part : sorted) indices.emplace(part.name, indices.size());
  // Parts in a circle are never reached from the root, so they are missing from the new indices.
  for (const Part& part : parts) {
    if (!indices.contains(part.name))
      throw ContentError(part.where, "the parents of '{}' go round in a circle", part.name);
  }
  parts = std::move(sorted);
}

// Tries the mark, then the pivot of the group's picture, then the parent's joint. The last reads
// the parent's `rest`, so WriteBones must have placed the parent already.
Vec2 Rig::JointOf(const Part& part) const {
  if (part.marker) return ToSkeleton(part.marker->Points()[0]);
  if (part.parent.empty()) return Vec2(0);
  if (part.group) {
    const Picture picture = bake.Shared<Pictures>().Describe(*part.group);
    // A group that draws nothing has no useful pivot unless one is written on it.
    if (!picture.box.IsEmpty() || part.group->attributes.contains("data-pivot")) return ToSkeleton(picture.pivot);
  }
  return parts[indices.at(part.parent)].rest.origin;
}

void Rig::WriteBones() {
  for (Part& part : parts) {
    const int parent = part.parent.empty() ? -1 : indices.at(part.parent);
    const Affine outer = parent < 0 ? Affine() : parts[parent].rest;
    const float angle = part.marker ? part.marker->Number("data-angle") : 0;
    part.rest = Affine::From(JointOf(part), Vec2(angle), Vec2(1));
    // `rest` is in the skeleton's space, but the row is relative to the parent: a bone at 50
    // degrees under one at 30 is written as 20.
    file.bones.push_back({part.name, parent, outer.Inverse() * part.rest.origin, angle - outer.Angle()});
  }
}

void Rig::WriteSlots(const Value& hidden) {
  file.slots.resize(slotCount);
  // Slots were numbered in the order of drawing and bones by the sort, so the two are matched up
  // here.
  for (int bone = 0; bone < std::ssize(parts); ++bone) {
    if (SlotOf(bone) >= 0) file.slots[SlotOf(bone)].bone = bone;
  }
  for (const std::string& name : NamesIn(hidden)) {
    for (const int bone : SlotsCoveredBy(BoneNamed(name, Where(hidden)))) file.slots[SlotOf(bone)].hidden = true;
  }
}

void Rig::WriteConstraints(const Value& constraints) {
  for (const auto& [name, rule] : constraints.AsMap()) {
    RequireKeysAmong(rule, {"bone", "follows", "rotate", "move"});
    if (!rule["bone"].IsString() || !rule["follows"].IsString())
      Refuse(rule, "a constraint needs `bone` and `follows`");
    const int bone = BoneNamed(rule["bone"].AsString(), Where(rule));
    if (std::ranges::count(file.constraints, bone, &SkeletonFile::ConstraintRow::bone) > 0) {
      Refuse(rule, "a bone takes one constraint");
    }
    file.constraints.push_back({name, bone, BoneNamed(rule["follows"].AsString(), Where(rule)),
                                NumberOr(rule["rotate"], 0), NumberOr(rule["move"], 0)});
  }
}

std::optional<int> Rig::FindBone(std::string_view name) const {
  const auto found = indices.find(name);
  return found == indices.end() ? std::nullopt : std::optional(found->second);
}

int Rig::BoneNamed(std::string_view name, const SourceLine& where) const {
  const std::optional<int> bone = FindBone(name);
  if (!bone) throw ContentError(where, "the drawing has no group '{0}' and no joint '@{0}'", name);
  return *bone;
}

int Rig::SlotNamed(std::string_view name, const SourceLine& where) const {
  const std::optional<int> bone = FindBone(name);
  if (!bone || SlotOf(*bone) < 0) throw ContentError(where, "the skeleton has no slot '{}'", name);
  return SlotOf(*bone);
}

// True for the bone itself too. Parents have lower numbers, so the climb can stop as soon as it is
// at or past `ancestor`: from 5 with parent 2, looking for 3, it ends at 2 and fails.
bool Rig::IsBelow(int bone, int ancestor) const {
  while (bone > ancestor) bone = file.bones[bone].parent;
  return bone == ancestor;
}

std::vector<int> Rig::SlotsCoveredBy(int bone) const {
  const auto isDrawnInside = [&](int inner) {
    while (inner != bone && !parts[inner].outerGroup.empty()) inner = indices.at(parts[inner].outerGroup);
    return inner == bone;
  };
  std::vector<int> covered;
  for (int each = 0; each < std::ssize(parts); ++each) {
    if (SlotOf(each) < 0) continue;
    // The root, or a bone without a slot, covers what hangs below it. A bone with a slot covers
    // what is drawn inside its group, even if the written parents hang that elsewhere.
    if (bone == 0 || SlotOf(bone) < 0 ? IsBelow(each, bone) : isDrawnInside(each)) covered.push_back(each);
  }
  return covered;
}

}  // namespace tt
