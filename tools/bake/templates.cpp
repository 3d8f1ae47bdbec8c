/*
 * Turns the expanded template sources into finished descriptions, then writes them out along with
 * an index of their paths and ids. The template step fills the shared `BakedTemplates`: first each
 * template that is not abstract, then the `tables:` sections, and only if all of that went well
 * the pictures, initial data, tables and index, which draw on the whole set. A later step
 * instantiates each description through the game's own classes, and another copies plain text
 * sources as they are.
 */
#include "bake/templates.h"

#include "bake/places.h"
#include "bake/template_key.h"
#include "bake/yaml.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace tt {
namespace {

// Marks belong to the holder's drawing, which is known only while its template is being built.
Value WithMarksPlaced(const TemplateNode& holder, Value things) {
  for (Value& entry : things.AsList()) {
    if (!entry.IsMap() || entry.AsMap().empty()) continue;
    Value& thing = entry.AsMap()[0].second;
    if (!thing.IsMap() || !thing.Find("at")) continue;
    // A copy, because the map it comes from is changed below while its line is still needed for
    // blame.
    const Value at = thing["at"];
    if (thing.Find("in")) at.Fail("a thing stands either 'at' a mark or 'in' a vessel");
    const SvgElement& mark = holder.FindElement(at);
    const Vec2 offset = thing.Find("pos") ? FromValue<Vec2>(thing["pos"]) : Vec2(0);
    // With the mark at (3, 1) in the holder's space and a written `pos` of (0.5, 0), the new `pos`
    // is (3.5, 1). The old one has been read by now, so it may be overwritten.
    thing.Set("pos", At(at, ToValue(holder.ToLocal(*mark.drawing, holder.SpotOf(mark)) + offset)));
    thing.Erase("at");
  }
  return things;
}

void BakeTemplate(Bake& bake, BakedTemplate& baked) {
  const Draft draft = bake.Shared<TemplateSources>().Expand(*baked.source);
  TemplateNode root(bake, *baked.source, draft, nullptr);
  baked.description = root.Build();
  baked.id = draft.keys["id"];
  baked.row = root.WithLoadPaths(draft.keys["row"]);
  if (const Value* place = root.Key("place")) baked.place = At(*place, place->AsMap());
  if (const Value* things = root.Key("things")) baked.things = WithMarksPlaced(root, root.WithLoadPaths(*things));
  bake.Write(baked.source->LoadPath(), ToJson(baked.description));
}

// What the driver needs to find things by their short names.
void WriteIndex(Bake& bake) {
  Value index{Value::List()};
  for (const auto& [path, baked] : bake.Shared<BakedTemplates>().byPath) {
    index.Append(
        Value::Map{{"path", path}, {"id", baked.id.IsNull() ? -1 : baked.id}, {"isPlace", baked.place.IsMap()}});
  }
  bake.Write("templates.json", ToJson(index));
}

void BakeTemplates(Bake& bake) {
  const TemplateSources& sources = bake.Shared<TemplateSources>();
  if (!sources.IsComplete()) return;
  BakedTemplates& all = bake.Shared<BakedTemplates>();
  // Every entry is put in the map before the jobs start, so each job fills only its own. The
  // pointers hold while the map grows, since a std::map never moves its elements.
  std::vector<BakedTemplate*> waiting;
  for (const auto& [path, source] : sources.All()) {
    if (!source.IsAbstract()) waiting.push_back(&(all.byPath[path] = {.source = &source}));
  }
  bool allWell = bake.ForEach(waiting, [&](BakedTemplate* baked) { BakeTemplate(bake, *baked); });
  for (const Value& tables : sources.Tables()) {
    const Draft outside{.isTemplateRoot = true};
    const TemplateSource none;
    // `&=` does not short-circuit, so each section is tried even after an earlier failure.
    allWell &=
        bake.Try({}, [&] { all.tables.push_back(TemplateNode(bake, none, outside, nullptr).WithLoadPaths(tables)); });
  }
  if (!allWell) return;
  bake.Shared<Pictures>().Write();
  all.initialData = GatherInitialData(bake);
  WriteTables(bake);
  WriteIndex(bake);
}
BAKE_STEP(kTemplates, BakeTemplates);

// The game's own classes are the judge of fields, references and assets.
void CheckTemplates(Bake& bake) {
  // Kept to the end, so that an asset that many templates use is loaded once.
  std::vector<std::shared_ptr<Template>> checked;
  std::vector<std::string> complaints;
  // What the game's classes log as an error fails the template too: the list is emptied before
  // each one, and its first entry is thrown.
  const Log::Listener listener([&](Log::Level level, std::string_view text) {
    if (level == Log::Level::Error) complaints.emplace_back(text);
  });
  for (const auto& entry : bake.Shared<BakedTemplates>().byPath) {
    const BakedTemplate& baked = entry.second;
    bake.Try(Where(baked.source->body), [&] {
      complaints.clear();
      Node& made = checked.emplace_back(Template::FromValue(baked.description))->Instantiate({}, {.active = false});
      // A Try of its own, so that a bad place field does not skip the Destroy below.
      bake.Try(Where(baked.source->body), [&] { CheckPlaceFields(made); });
      made.Destroy();
      if (!complaints.empty()) throw Error("{}", complaints.front());
    });
    World::FlushDestroyed();
  }
}
BAKE_STEP(kChecks, CheckTemplates);

void CopyTexts(Bake& bake) {
  for (const char* ending : {".json", ".txt"}) {
    for (const std::string& path : bake.PlainSources(ending)) bake.Write(path, bake.Read(path));
  }
}
BAKE_STEP(kAssets, CopyTexts);

}  // namespace
}  // namespace tt
