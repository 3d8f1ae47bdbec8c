/*
 * Checks the real garment models, the rig's skins and the configuration rows against one another,
 * since they are tied together only by name. One test paints a stroke on a model, one compares
 * each model's parts with the pieces of its skin and their rows, and the last reads the rows
 * themselves. A renamed part, skin or row id shows up here as a mismatch.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/panel_configs.h"
#include "game/design/clothes/painter.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kModels = 6;

std::vector<DiyClothesConfigModel> Rows() {
  std::vector<DiyClothesConfigModel> rows;
  for (const DiyClothesConfigModel& row : ConfigManager::GetConfigModels<DiyClothesConfigModel>()) rows.push_back(row);
  return rows;
}

/// The first row whose id lies in `name`, as the store and the panel look rows up.
const DiyClothesConfigModel* RowFor(const std::vector<DiyClothesConfigModel>& rows, std::string_view name) {
  // The pointer returned points into rows, so rows must outlive it. The first match wins, which is
  // unambiguous only as long as no id lies inside another; a test below checks that.
  for (const DiyClothesConfigModel& row : rows)
    if (name.find(row.id) != std::string_view::npos) return &row;
  return nullptr;
}

std::string LastSegment(const std::string& name) { return name.substr(name.rfind('/') + 1); }

using PainterModels = PlayStage;

const PaintPart& PartNamed(const PaintCloth4Spine& painter, std::string_view name) {
  // The result is dereferenced unchecked, so the name must be one of the painter's parts.
  return *std::ranges::find(painter.Parts(), name, &PaintPart::name);
}

bool IsRed(Rgba p) { return p.a > 0 && p.r > 200 && p.g < 40; }

// On a model as drawn: a stroke from the bodice down into the skirt paints both, and nothing around them.
TEST_F(PainterModels, AStrokeOnTheDressRunsFromTheBodiceIntoTheSkirt) {
  Camera& cam = Node::Create("paint cam").Add<Camera>();
  cam.layerMask = 0;
  StrokeSetting brush;
  brush.SetColor(Color(1, 0, 0, 1));
  brush.strokeSize = 20;
  Node& view = Instantiate("general/design/clothes/models/tuseyi1");
  PaintCloth4Spine painter(view, &cam, nullptr, brush);
  const PaintPart &top = PartNamed(painter, "top"), &skirt = PartNamed(painter, "skirt");
  const Vec2 from = top.renderer->Bounds().Center(), to = skirt.renderer->Bounds().Center();
  painter.Down(0, Vec3(from, 0));
  // With a colour the press alone paints nothing; this single move draws the whole line between
  // the two centres.
  painter.Move(0, Vec3(to, 0));
  const auto painted = [](const PaintPart& part) { return std::ranges::count_if(part.tex.data, IsRed); };
  EXPECT_GT(painted(top), 500);
  EXPECT_GT(painted(skirt), 500);
  EXPECT_EQ(painted(PartNamed(painter, "zuo_sleeve")), 0);
  const auto outside = [](const PaintPart& part) {
    int n = 0;
    // Counts the pixels that have paint where the part's own shape, kept in the mask, is clear.
    for (size_t i = 0; i < part.tex.data.size(); ++i) n += part.mask.data[i].a == 0 && part.tex.data[i].a != 0;
    return n;
  };
  EXPECT_EQ(outside(top) + outside(skirt), 0);
}

// Each model paints the skin of its name: its parts are that skin's pieces, each with its own unpainted picture, and
// a border and shading lie over them.
TEST_F(PainterModels, EachModelsPartsAreItsSkinsPiecesWithTheirOwnRows) {
  const SkeletonDataPtr rig = SkeletonData::Load("general/characters/ren");
  const std::vector<DiyClothesConfigModel> rows = Rows();
  Camera& cam = Node::Create("paint cam").Add<Camera>();
  cam.layerMask = 0;
  StrokeSetting brush;
  for (int n = 1; n <= kModels; ++n) {
    const std::string model = "tuseyi" + std::to_string(n), skin = "tuseyifu/" + model;
    SCOPED_TRACE(model);
    Node& view = Instantiate("general/design/clothes/models/" + model);
    EXPECT_EQ(view.Name(), model) << "the panel finds a model by its name";
    EXPECT_TRUE(view.Find("border") && view.Find("shadow"));
    PaintCloth4Spine painter(view, &cam, nullptr, brush);

    std::set<std::string> pieces, parts;
    const Skin* worn = rig->FindSkin(skin);
    ASSERT_NE(worn, nullptr);
    // Sets of last segments are compared, so neither order nor a piece used by several entries
    // matters.
    for (const Skin::Entry& entry : worn->Entries()) pieces.insert(LastSegment(entry.attachment->name));
    for (const PaintPart& part : painter.Parts()) {
      parts.insert(part.name);
      EXPECT_EQ(part.pixelsPerUnit, 200) << "drawn twice as fine, to stay sharp when zoomed";
      // The picture must match the part's size in the world to within 2 pixels of rounding: a part
      // 1.5 units wide needs about 300.
      EXPECT_NEAR(part.mask.width, part.renderer->Bounds().Width() * part.pixelsPerUnit, 2) << part.name;
      const DiyClothesConfigModel* row = RowFor(rows, skin + "/" + part.name);
      ASSERT_NE(row, nullptr) << part.name;
      // The lookup only asks whether an id lies somewhere in the name, so the exact id is checked
      // as well.
      EXPECT_EQ(row->id, model + "/" + part.name);
      EXPECT_NE(Sprite::Load(row->infoStr), nullptr) << row->infoStr;
    }
    EXPECT_EQ(parts, pieces);
    EXPECT_GT(painter.GarmentRect().Height(), 1) << "the whole garment, not a piece of it";
    // The painter goes first, because it gives the view's renderers their own sprites back.
    painter.Destroy();
    view.Destroy();
  }
}

// Rows are looked up by searching for their id inside a name. If yfchunse1 and yfchunse10 were
// both ids, the name of the second would match either, and the order of the rows would decide.
TEST_F(PainterModels, NoRowIdLiesInsideAnotherAndEveryBrushRowReads) {
  const std::vector<DiyClothesConfigModel> rows = Rows();
  for (const DiyClothesConfigModel& a : rows)
    for (const DiyClothesConfigModel& b : rows)
      if (&a != &b) EXPECT_EQ(b.id.find(a.id), std::string::npos) << a.id << " in " << b.id;

  std::map<std::string, int> families;
  for (const DiyClothesConfigModel& row : rows) {
    SCOPED_TRACE(row.id);
    const auto is = [&row](std::string_view prefix) { return row.id.starts_with(prefix); };
    if (is("yfchunse")) {
      EXPECT_TRUE(Color::FromHex(row.infoStr));
    } else if (is("yfjianbian")) {
      int stops = 0;
      // Steps from one semicolon to the next, reading the colour after each. For two colours, at
      // is 0, then the position of the semicolon, then npos, and stops ends at 2. For the last
      // colour the length is far too large, and substr cuts it to what is left.
      for (size_t at = 0; at != std::string::npos; at = row.infoStr.find(';', at + 1), ++stops) {
        const size_t from = at == 0 ? 0 : at + 1;
        EXPECT_TRUE(Color::FromHex(row.infoStr.substr(from, row.infoStr.find(';', from) - from)));
      }
      EXPECT_TRUE(stops == 2 || stops == 3);
    } else if (is("yfwenli") || is("yfhuawen") || is("yftuan")) {
      const SpritePtr tile = Sprite::Load(row.infoStr);
      ASSERT_NE(tile, nullptr);
      EXPECT_GT(tile->Read().width, 0);
    } else if (!is("yftiezhi") && !is("tuseyi")) {
      ADD_FAILURE() << "a row of no family";
    }
    // The family is the id up to its first digit, or the whole id if it has none.
    ++families[row.id.substr(0, row.id.find_first_of("0123456789"))];
  }
  // A family with no rows reads as 0 from the map and so fails here.
  for (const char* family : {"yfchunse", "yfjianbian", "yfwenli", "yfhuawen", "yftuan", "yftiezhi"})
    EXPECT_GE(families[family], 4) << family;
}

}  // namespace
}  // namespace tt
