/*
 * Handles the `Skeleton` key of templates, which either names a baked skeleton or holds the keys
 * of one written in place. AddSkeleton parts the component's own fields from the skeleton's keys,
 * then looks the name up or bakes the keys, and in both cases the component's `data` becomes the
 * skeleton's path. Skeletons written in place are shared through one store for the whole bake.
 */
#include "bake/template_key.h"

#include <algorithm>

#include "bake/skeleton/source.h"
#include "engine/skeleton/skeleton.h"

namespace tt {
namespace {

/// The skeletons written inside templates. One is met again in every template that includes it, and baked once.
class InlineSkeletons {
 public:
  explicit InlineSkeletons(Bake& bake) : bake(bake) {}

  std::string Add(SkeletonSource source) {
    Fingerprint fingerprint(ToJson(source.keys));
    // Reads the origin without a test, so the caller must have set it. Group and origin count
    // because equal keys give another skeleton when either differs.
    fingerprint.Add(source.group ? source.group->Id() : "").Add(source.origin->x).Add(source.origin->y);
    source.path = WithoutEndings(source.drawing->Path()) + "-" + fingerprint.Text();
    if (IsNew(source.path)) {
      bake.Shared<Pictures>().Claim(*source.drawing);
      BakeSkeleton(bake, source);
    }
    return source.path;
  }

 private:
  // The lock covers only the insertion, not the baking. A second caller gets the path at once,
  // possibly before the first has finished.
  bool IsNew(const std::string& path) {
    std::scoped_lock lock(mutex);
    return paths.insert(path).second;
  }

  Bake& bake;
  std::mutex mutex;
  std::set<std::string> paths;
};

bool IsFieldOfComponent(std::string_view key) {
  static const std::set<std::string, std::less<>> fields = [] {
    std::set<std::string, std::less<>> names;
    const Skeleton blank;
    for (const Field& field : blank.Fields()) names.emplace(field.name);
    return names;
  }();
  return fields.contains(key);
}

std::string FindSkeleton(TemplateNode& node, const Value& name) {
  for (const std::string& path : NearestFirst(Where(name).file, name.AsString())) {
    // Only a skeleton that is already baked is found; a nearer source without output is passed
    // over.
    if (!node.bake.HasOutput(path + std::string(kSkeletonExtension))) continue;
    if (node.bake.HasSource(path + ".svg")) node.UseDrawing(node.bake.Shared<Drawings>().Load(path + ".svg"));
    return path;
  }
  Refuse(name, "there is no skeleton '{}'", name.AsString());
}

std::string BakeInline(TemplateNode& node, const Value& keys) {
  SkeletonSource source{.keys = keys};
  if (const Value* art = keys.Find("art")) node.UseDrawing(FindDrawing(node.bake, *art));
  const std::vector<const Drawing*> drawings = node.DrawingsFor(keys);
  if (drawings.empty()) Refuse(keys, "a skeleton needs a drawing; name one with art:");
  source.drawing = drawings.front();
  // Finds the node's origin in the drawing from where the drawing's zero lies in the node. Only x
  // changes sign, as y points the other way in a drawing: with 100 pixels to a unit, (-1, 2) gives
  // (100, 200).
  source.origin = node.ToLocal(*source.drawing, Vec2(0)) * Vec2(-kPixelsPerUnit, kPixelsPerUnit);

  const std::string path = node.Path();
  // Without a piece, the group named like the last part of the node's path is taken. If there is
  // none, the null means the whole drawing.
  source.group = node.piece ? node.piece : source.drawing->FindGroup(path.substr(path.rfind('/') + 1));
  if (const Value* group = keys.Find("group")) {
    source.group = source.drawing->FindGroup(ScalarText(*group));
    if (!source.group) Refuse(*group, "there is no group '{}' in {}", ScalarText(*group), source.drawing->Path());
    // BakeSkeleton refuses keys that it does not know, and this is one. Its choice still counts in
    // the fingerprint through the group's id.
    source.keys.Erase("group");
  }
  return node.bake.Shared<InlineSkeletons>().Add(std::move(source));
}

/// `Skeleton: door`, `Skeleton: {data: door, ...}`, or the skeleton's own keys among the component's fields.
void AddSkeleton(TemplateNode& node, const Value& value) {
  Value fields = At(value, Value::Map()), keys = fields;
  if (value.IsString()) {
    fields.Set("data", value);
  } else {
    for (const auto& [key, item] : value.AsMap()) (IsFieldOfComponent(key) ? fields : keys).Set(key, item);
  }
  if (const Value* name = fields.Find("data")) {
    // A named skeleton cannot be altered here, so its keys beside `data` are refused.
    RequireKeysAmong(keys, {"data"});
    if (!name->IsNull()) fields.Set("data", At(*name, FindSkeleton(node, *name)));
  } else if (!keys.AsMap().empty()) {
    fields.Set("data", At(value, BakeInline(node, keys)));
  }
  MergeInto(node.Component("Skeleton", value), fields);
}
TEMPLATE_KEY("Skeleton", AddSkeleton);

}  // namespace
}  // namespace tt
