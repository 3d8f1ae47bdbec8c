/*
 * Turns SVG drawings and stock pictures into atlas pages. PlanOf reads the data attributes into
 * plans, one for a drawing's root and one for each group outside a skin, while Find and Describe
 * give a picture's path, box and pivot without writing it. Use, Claim and FindStock record under
 * one mutex what is wanted. Write reads those records without the lock, so it has to run after
 * them; it makes sheets for each folder and one for the stock, which WriteSheets rasterizes and
 * packs.
 */
#include "bake/pictures.h"

#include <sstream>

#include "bake/stock.h"
#include "bake/yaml.h"

namespace tt {
namespace {

constexpr const char* kStockAtlas = "stock/all";
/// A place draws stock pictures of several groups (its own, the menus', those that several folders share), and every
/// change of page among them costs a draw call: so they all lie on one long page. GL is given only the strips that are
/// drawn, as wide as the widest of them: on a narrow page each strip holds fewer pictures, and a place holds no more
/// of it than it held of two square pages.
constexpr glm::ivec2 kStockPageSize(kPageSide / 2, 4 * kPageSide);
constexpr int kDefaultStockPixels = 100;

/// A place's own folder, or one of the shared ones: "room/CatHouse", "general/menus".
std::string UsersFolder(const std::string& file) {
  constexpr int kDepth = 2;
  size_t end = 0;
  // Each turn finds the next slash, the second one starting behind the first:
  // "room/CatHouse/a.yaml" gives 4, then 13, and so "room/CatHouse". "room/a.yaml" has no second
  // slash and falls back on its folder.
  for (int depth = 0; depth < kDepth && end != std::string::npos; ++depth) end = file.find('/', end + (depth > 0));
  return end == std::string::npos ? FolderOf(file) : file.substr(0, end);
}

// Across the picture from its top left corner.
const std::map<std::string, glm::vec2> kAnchors = {
    {"center", {0.5, 0.5}}, {"left", {0, 0.5}}, {"right", {1, 0.5}}, {"top", {0.5, 0}}, {"bottom", {0.5, 1}}};

bool IsInSkin(const SvgElement* element) {
  return element && (element->Id().starts_with("skin:") || IsInSkin(element->parent));
}

std::array<float, 4> BorderOf(const SvgElement& element) {
  if (!element.attributes.contains("data-border")) return {};
  const std::vector<float> n = element.Numbers("data-border");
  if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
  if (n.size() != 4) throw ContentError(element.Where(), "data-border is one number, or \"left top right bottom\"");
  return {n[0], n[1], n[2], n[3]};
}

std::optional<Box> FrameOf(const SvgElement& element) {
  if (!element.attributes.contains("data-frame")) return {};
  const std::vector<float> n = element.Numbers("data-frame");
  if (n.size() != 4) throw ContentError(element.Where(), "data-frame is \"x y width height\"");
  // Two opposite corners go through the element's transform: "10 20 30 40" gives (10, 20) and (40,
  // 60) before it.
  return Box::Around({element.ToDrawing({n[0], n[1]}), element.ToDrawing({n[0] + n[2], n[1] + n[3]})});
}

}  // namespace

glm::vec2 Pictures::Plan::Pivot(const Box& drawn) const {
  const Box box = frame.value_or(drawn);
  // The anchor has to be a key of kAnchors even where a pivot is set, as the fallback is computed
  // either way. For a box from (10, 20) of size 40 by 60, "bottom" gives (30, 80).
  return pivot.value_or(box.min + box.Size() * kAnchors.at(anchor));
}

Pictures::Plan Pictures::PlanOf(const SvgElement& element) {
  Plan plan{.name = element.parent ? element.Id() : "",
            .artwork = Isolate(bake, element),
            .frame = FrameOf(element),
            .border = BorderOf(element)};
  plan.mayBeTiled = !element.attributes.contains("data-border") && !element.NearestWith("data-whole");
  const SvgElement* holder = element.NearestWith("data-pivot");
  const std::string word = holder ? holder->Attribute("data-pivot") : plan.anchor;
  // The root takes the drawing's origin if no data-pivot is given, and its data-origin outranks
  // its data-pivot. A group for which no data-pivot is found stays with the default anchor.
  if (word == "origin" || (!element.parent && (!holder || element.attributes.contains("data-origin")))) {
    plan.pivot = element.drawing->Origin();
  } else if (kAnchors.contains(word)) {
    plan.anchor = word;
  } else if (const std::vector<float> point = holder->Numbers("data-pivot"); point.size() == 2) {
    // The point is in the coordinates of the element that holds the attribute, not of the one
    // being planned. The holder is not null here as long as the default anchor is a key of
    // kAnchors.
    plan.pivot = holder->ToDrawing({point[0], point[1]});
  } else {
    throw ContentError(holder->Where(), "data-pivot is \"x y\", center, left, right, top, bottom or origin");
  }
  return plan;
}

Pictures::SheetPlan Pictures::PlanOf(const Drawing& drawing) {
  SheetPlan sheet{WithoutEndings(drawing.Path()), {PlanOf(drawing.Root())}};
  std::set<std::string> names;
  for (const SvgElement* group : drawing.Groups()) {
    // Comes before the check of names, so groups in skins may share them.
    if (IsInSkin(group)) continue;
    if (!names.insert(group->Id()).second)
      throw ContentError(group->Where(), "two groups are called '{}'", group->Id());
    sheet.plans.push_back(PlanOf(*group));
  }
  return sheet;
}

Picture Pictures::Describe(const SvgElement& element) {
  {
    // The lock is not held while the picture is measured, so two threads may measure the same
    // element, and the later one overwrites an equal result. The key is an address, so drawings
    // must not move in memory.
    std::scoped_lock lock(mutex);
    if (const auto known = described.find(&element); known != described.end()) return known->second;
  }
  const Plan plan = PlanOf(element);
  Box box = plan.frame ? *plan.frame : Measure(bake, plan.artwork);
  const bool isBlank = box.IsEmpty();
  // Without its named groups the element draws nothing, so it is measured with them, and isBlank
  // still tells the caller.
  if (isBlank) box = Measure(bake, IsolateWhole(bake, element));
  const std::string path = WithoutEndings(element.drawing->Path()) + (plan.name.empty() ? "" : "#" + plan.name);
  std::scoped_lock lock(mutex);
  return described[&element] = {path, element.drawing, plan.Pivot(box), box, isBlank};
}

const Picture& Pictures::Use(const Picture& picture) {
  std::scoped_lock lock(mutex);
  if (picture.drawing) used.insert(picture.drawing->Path());
  return picture;
}

void Pictures::Claim(const Drawing& drawing) {
  std::scoped_lock lock(mutex);
  claimed.insert(drawing.Path());
}

std::optional<Picture> Pictures::Find(const Value& name) {
  std::string text = ScalarText(name);
  if (text.starts_with(kStockPrefix)) return FindStock(name);
  if (text.ends_with(".png") || text.ends_with(".svg")) text.resize(text.rfind('.'));
  std::ranges::replace(text, '#', '/');
  for (const std::string& path : NearestFirst(Where(name).file, text)) {
    // For "ui/bag/lid" this tries ui/bag/lid.svg as a whole, then the group "lid" in ui/bag.svg,
    // then "bag/lid" in ui.svg, before the next path has its turn.
    for (std::string stem = path; !stem.empty(); stem = FolderOf(stem)) {
      if (!bake.HasSource(stem + ".svg")) continue;
      const Drawing& drawing = bake.Shared<Drawings>().Load(stem + ".svg");
      const SvgElement* element = stem == path ? &drawing.Root() : drawing.FindGroup(path.substr(stem.size() + 1));
      if (element) return Describe(*element);
    }
  }
  return {};
}

Picture Pictures::FindStock(const Value& name) {
  std::istringstream words(name.AsString().substr(kStockPrefix.size()));
  std::string icon;
  words >> icon;
  Plan plan;
  float side = kDefaultStockPixels;
  for (std::string word; words >> word;) {
    if (const Value number = ParseScalar(word); number.IsInt() && number.AsInt() > 0) {
      side = number.AsFloat();
    } else if (kAnchors.contains(word)) {
      plan.anchor = word;
    } else {
      name.Fail(fmt::format("'{}' is neither a size in pixels nor center, left, right, top or bottom", word));
    }
  }
  // Size and anchor are part of the name, since each combination is a picture of its own, while
  // "fish" and "fish 100" share one.
  plan.name = fmt::format("{}@{}@{}", icon, side, plan.anchor);
  const std::string& shapes = bake.Shared<Stock>().Shapes(icon, Where(name));
  plan.artwork = {fmt::format("<g transform=\"scale({})\">{}</g>", side / Stock::kSide, shapes),
                  {{0, 0}, {side, side}},
                  1,
                  Where(name)};
  const Box box = Measure(bake, plan.artwork);
  std::scoped_lock lock(mutex);
  // Both maps are filled under the same lock, as StockSheet relies on each plan having its users.
  stockPlans.try_emplace(plan.name, plan);
  stockUsers[plan.name].insert(UsersFolder(Where(name).file));
  return {fmt::format("{}#{}", kStockAtlas, plan.name), nullptr, plan.Pivot(box), box};
}

bool Pictures::IsBaked(const std::string& path) const {
  // A drawing in use is baked even if it is claimed or has a skeleton file beside it.
  if (used.contains(path)) return true;
  return !claimed.contains(path) && !HoldsSharedDefinitions(path) &&
         !bake.HasSource(WithoutEndings(path) + ".skeleton.yaml");
}

void Pictures::Write() {
  std::map<std::string, std::vector<std::string>> byFolder;
  for (const std::string& path : bake.PlainSources(".svg")) {
    if (IsBaked(path)) byFolder[FolderOf(path)].push_back(path);
  }
  bake.ForEach(std::vector(byFolder.begin(), byFolder.end()), [&](const auto& folder) {
    const std::vector<std::string>& paths = folder.second;
    std::vector<SheetPlan> sheets(paths.size());
    const auto plan = [&](size_t i) { sheets[i] = PlanOf(bake.Shared<Drawings>().Load(paths[i])); };
    if (bake.ForEachIndex(paths.size(), plan)) WriteSheets(NearestFirst(paths[0], "pictures")[0], sheets);
  });
  WriteSheets(kStockAtlas, {StockSheet()}, kStockPageSize);
}

/// A place draws only a few stock pictures, and GL is given only the strips of a page that are drawn: had they been
/// packed by size alone, each place's few would lie in every strip, and any place would hold the whole page. So those
/// named in one folder lie together, and those that several folders name form a group of their own.
Pictures::SheetPlan Pictures::StockSheet() const {
  std::map<std::string, int> groups;
  // The empty name stands for pictures with several users. Groups are numbered in the map's sorted
  // order, so the numbers, which enter the fingerprint, do not depend on which thread came first.
  // With one picture for room/CatHouse alone and one shared, the shared group is 0 and
  // room/CatHouse is 1.
  for (const auto& [name, users] : stockUsers) groups.try_emplace(users.size() == 1 ? *users.begin() : "");
  int number = 0;
  for (auto& [folder, group] : groups) group = number++;
  SheetPlan stock{kStockAtlas, {}};
  for (const auto& [name, plan] : stockPlans) {
    const std::set<std::string>& users = stockUsers.at(name);
    stock.plans.push_back(plan);
    stock.plans.back().group = groups.at(users.size() == 1 ? *users.begin() : "");
  }
  return stock;
}

void Pictures::WriteSheets(const std::string& pageStem, const std::vector<SheetPlan>& sheets, glm::ivec2 pageSize) {
  // Whatever shapes the pages has to go in here, or Produce could not tell that they differ. A
  // change to the packing code itself shows only in this text, so the two change together.
  Fingerprint fingerprint(
      "atlas 13, opaque rows joined two cells at most, each picture's largest opaque box, tiles of one colour");
  fingerprint.Add(kStripRows);
  fingerprint.Add(fmt::format("{}x{}", pageSize.x, pageSize.y));
  for (const SheetPlan& sheet : sheets) {
    fingerprint.Add(sheet.path);
    for (const Plan& plan : sheet.plans) {
      // A missing pivot is entered as a point far outside any drawing, so that adding one changes
      // the fingerprint.
      const glm::vec2 pivot = plan.pivot.value_or(glm::vec2(-1e9f));
      const Box frame = plan.frame.value_or(Box());
      fingerprint.Add(fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}", plan.name, plan.artwork.Key().Text(),
                                  plan.anchor, pivot.x, pivot.y, frame.min.x, frame.min.y, frame.max.x, frame.max.y,
                                  fmt::join(plan.border, ","), plan.mayBeTiled, plan.group));
    }
  }
  bake.Produce(pageStem, fingerprint, [&](const OutputWriter& write) {
    std::vector<CutoutSheet> cut(sheets.size());
    bake.ForEachIndex(sheets.size(), [&](size_t s) {
      cut[s] = {sheets[s].path, std::vector<Cutout>(sheets[s].plans.size())};
      bake.ForEachIndex(cut[s].cutouts.size(), [&](size_t i) {
        const Plan& plan = sheets[s].plans[i];
        Raster raster = Rasterize(bake, plan.artwork);
        // Needs the box, so it comes before the raster is moved away.
        const glm::vec2 pivot = plan.Pivot(raster.box);
        cut[s].cutouts[i] = {plan.name,  std::move(raster), plan.artwork.density, pivot,
                             plan.frame, plan.border,       plan.mayBeTiled,      plan.group};
      });
      // A blank picture is dropped unless it has a frame. This waits until the inner loop is done,
      // since cutouts are filled by index and erasing shifts them.
      std::erase_if(cut[s].cutouts, [](const Cutout& each) { return each.raster.box.IsEmpty() && !each.frame; });
    });
    WriteAtlases(bake, write, pageStem, cut, pageSize);
  });
}

}  // namespace tt
