// Draws a contact sheet of a baked skeleton: its skins, or a few frames of each of its animations.

#include <fnmatch.h>

#include <CLI/CLI.hpp>

#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/files.h"
#include "engine/text/text_renderer.h"

namespace tt {
namespace {

constexpr float kSheetAspect = 1.5f;
constexpr int kLabelHeight = 22;
constexpr int kGap = 2;
// Applied to the whole size, so it leaves 3 per cent on each side: a view 100 wide becomes 106.
constexpr float kMargin = 1.06f;
constexpr Color kPaper{0.75f, 0.87f, 0.89f, 1};

// An empty list means something different for each: no skins draws the animations, no animations
// draws all of them, and no focus frames the whole figure.
struct Options {
  std::string skeleton;
  std::filesystem::path output;
  std::vector<std::string> skins, wear, animations, tints, focus;
  int frames = 8;
  int cell = 240;
  bool bones = false;
};

// The pointers lead into the skeleton's data and do not own it. A null skin leaves the base skin
// alone, and a null animation plays nothing.
struct Cell {
  const Skin* skin = nullptr;
  const Animation* animation = nullptr;
  float time = 0;
  std::string label;
};

// The pattern must cover the whole name. No patterns match nothing, so callers for which an empty
// list means everything test for that first.
bool Matches(const std::string& name, std::span<const std::string> patterns) {
  return std::ranges::any_of(patterns,
                             [&](const std::string& each) { return fnmatch(each.c_str(), name.c_str(), 0) == 0; });
}

/// The ground line through the origin and, if wanted, a dot on each joint.
class Guides : public Renderer {
 public:
  COMPONENT(Guides, Renderer)

  Rect Bounds() override { return Rect::FromCenter(Vec2(0), Vec2(1e6f)); }
  void Draw(DrawList& list) override {
    // The size of one pixel in world units, which keeps the line one pixel thick and the dots four
    // pixels wide at any zoom.
    const float pixel = 1 / list.PixelsPerUnit();
    list.AddRect(Mat4(1), {{list.View().min.x, -pixel}, {list.View().max.x, 0}}, Color::Black().WithAlpha(0.15f));
    if (!jointsOf) return;
    for (const SkeletonFile::BoneRow& bone : jointsOf->Data().File().bones) {
      list.AddRect(Mat4(1), Rect::FromCenter(jointsOf->GetBone(bone.name).WorldPosition(), Vec2(4 * pixel)), {1, 0, 1});
    }
  }

  Ref<Skeleton> jointsOf;
};

DEFINE_TYPE(Guides);

// Sets up one skeleton, one label and one camera, and poses them anew for each cell. Pictures are
// captured from layer 0 and labels from layer 1, so neither shows up in the other.
class ContactSheet {
 public:
  explicit ContactSheet(Options chosen) : options(std::move(chosen)) {
    const SkeletonDataPtr data = Assets::TryLoad<SkeletonData>(options.skeleton);
    if (!data) throw Error("no skeleton \"{}\" has been baked", options.skeleton);
    skeleton.SetData(data);
    // Taken after SetData and kept apart from the worn skin, so that Show can go back to it for
    // each cell.
    base = skeleton.WornSkin();
    for (const std::string& name : options.wear) base.Add(data->GetSkin(name));
    for (const std::string& tint : options.tints) ApplyTint(tint);
    Guides& guides = Node::Create("guides").Add<Guides>();
    if (options.bones) guides.jointsOf = skeleton;
    label.node().SetLayer(1);
    label.fontSize = kLabelHeight * 0.7f;
    label.minFontSize = label.fontSize / 2;
    label.wrap = false;
    camera.background = kPaper;
  }

  Pixels Draw() {
    const bool ofSkins = !options.skins.empty();
    const std::vector<Cell> cells = ofSkins ? SkinCells() : AnimationCells();
    if (cells.empty()) throw Error("nothing has such a name");
    const Rect view = ViewOf(cells);
    // The longer side gets the full cell size: a view of 3 by 6 with a cell of 240 becomes 120 by
    // 240. Neither side falls below 8 pixels.
    const glm::ivec2 size =
        glm::max(glm::ivec2(view.Size() / std::max(view.Width(), view.Height()) * float(options.cell)), 8);
    // A narrow figure still gets half a cell of width, to leave room for its label. The capture
    // below uses that width too, so it shows more at the sides and is not stretched.
    const glm::ivec2 pitch(std::max(size.x, options.cell / 2) + kGap, size.y + kLabelHeight + kGap);
    const int run = ofSkins ? 1 : options.frames;
    const int count = static_cast<int>(cells.size());
    // The columns that give the sheet its aspect, counted in runs so that an animation's frames
    // stay in one row. For 40 cells of 242 by 264 in runs of 8, the root is about 8.1, which makes
    // 1 run and 8 columns.
    const float runsAcross = std::sqrt(kSheetAspect * float(count * pitch.y) / float(pitch.x)) / float(run);
    const int columns = std::min(std::max(static_cast<int>(std::round(runsAcross)), 1) * run, count);

    // The rows are rounded up: 10 cells in 4 columns take 3. What no cell covers stays white, gaps
    // included.
    Pixels sheet(columns * pitch.x, (count + columns - 1) / columns * pitch.y, {255, 255, 255, 255});
    for (int i = 0; i < count; ++i) {
      const glm::ivec2 corner = glm::ivec2(i % columns, i / columns) * pitch;
      Show(cells[i]);
      Paste(Capture(0, view.Center(), view.Height(), {pitch.x - kGap, size.y}), sheet, corner);
      label.SetText(cells[i].label);
      label.size = Vec2(pitch.x - kGap, 0) / kPixelsPerUnit;
      Paste(Capture(1, Vec2(0), kLabelHeight / kPixelsPerUnit, {pitch.x - kGap, kLabelHeight}), sheet,
            corner + glm::ivec2(0, size.y));
    }
    return sheet;
  }

 private:
  void ApplyTint(std::string_view text) {
    // TakeUntil leaves the colour in `text`: `hair*,brow=#FE7B6E` gives two patterns and then the
    // hex. Slots that fit none of the patterns keep their colour.
    const std::vector<std::string_view> pieces = Split(TakeUntil(text, '='), ',');
    const std::vector<std::string> patterns(pieces.begin(), pieces.end());
    const std::optional<Color> color = Color::FromHex(text);
    if (!color) throw Error("a tint is SLOTS=#RRGGBB");
    for (Slot& slot : skeleton.Slots()) {
      if (Matches(slot.Name(), patterns)) slot.SetTint(*color);
    }
  }

  std::vector<Cell> SkinCells() const {
    const std::span<const Animation> all = skeleton.Data().Animations();
    // The pose is the first animation that fits, held at its middle. Without `--animations`
    // nothing fits, and the skins are shown with no animation playing.
    const auto pose =
        std::ranges::find_if(all, [&](const Animation& each) { return Matches(each.name, options.animations); });
    std::vector<Cell> cells;
    for (const Skin& skin : skeleton.Data().Skins()) {
      if (!Matches(skin.name, options.skins)) continue;
      cells.push_back(
          {&skin, pose == all.end() ? nullptr : &*pose, pose == all.end() ? 0 : pose->duration / 2, skin.name});
    }
    return cells;
  }

  std::vector<Cell> AnimationCells() const {
    std::vector<Cell> cells;
    for (const Animation& animation : skeleton.Data().Animations()) {
      if (!options.animations.empty() && !Matches(animation.name, options.animations)) continue;
      for (int frame = 0; frame < options.frames; ++frame) {
        // The first and last frames fall on the start and the end: with 8 frames of 1.4 seconds,
        // frame 3 is at 0.6. A single frame takes the middle, which also avoids dividing by zero.
        const float time = animation.duration * (options.frames == 1 ? 0.5f : float(frame) / float(options.frames - 1));
        cells.push_back({nullptr, &animation, time, frame == 0 ? animation.name : fmt::format("{:.2f}", time)});
      }
    }
    // A skeleton with no animations at all still gets one cell, unposed and unlabelled. Patterns
    // that fit none of its animations leave the list empty, and Draw complains.
    if (skeleton.Data().Animations().empty()) cells.emplace_back();
    return cells;
  }

  void Show(const Cell& cell) {
    // Starts from the base again, or skins would pile up from cell to cell.
    skeleton.SetSkin(base);
    if (cell.skin) skeleton.WornSkin().Add(*cell.skin);
    skeleton.ClearTracks();
    if (cell.animation) skeleton.Play(cell.animation->name).SetTime(cell.time);
  }

  /// One view for all the cells, so that motion and size can be compared.
  Rect ViewOf(const std::vector<Cell>& cells) {
    // Slots out of focus are made transparent just while the bounds are measured. Alpha goes back
    // to 1 below, before the cells are drawn, so the whole figure is still painted.
    for (Slot& slot : skeleton.Slots()) slot.color.a = options.focus.empty() || Matches(slot.Name(), options.focus);
    std::optional<Rect> view;
    for (const Cell& cell : cells) {
      Show(cell);
      const Rect bounds = skeleton.PosedBounds();
      // A frame that shows nothing has no place to add. Only when all the cells are like that does
      // the view stay empty.
      if (bounds.Width() == 0) continue;
      Include(view, bounds.min);
      Include(view, bounds.max);
    }
    for (Slot& slot : skeleton.Slots()) slot.color.a = 1;
    if (!view) throw Error("nothing is seen");
    return Rect::FromCenter(view->Center(), view->Size() * kMargin);
  }

  Pixels Capture(int layer, Vec2 center, float height, glm::ivec2 size) {
    camera.layerMask = 1 << layer;
    // The camera's size is half the height it sees; the width follows from the shape of the
    // picture.
    camera.size = height / 2;
    camera.node().SetPosition({center, -10});
    return camera.Capture(size.x, size.y);
  }

  static void Paste(const Pixels& patch, Pixels& sheet, glm::ivec2 corner) {
    // Copies row by row without clipping, so the patch must fit in the sheet at that corner. Draw
    // sees to this by capturing at most one pitch.
    for (int y = 0; y < patch.height; ++y) std::copy_n(&patch.At(0, y), patch.width, &sheet.At(corner.x, corner.y + y));
  }

  Options options;
  Skin base;
  // These are set up before the constructor's body runs, which already needs the skeleton and the
  // label. Their nodes hold the components; the sheet only refers to them.
  Skeleton& skeleton = Node::Create("skeleton").Add<Skeleton>();
  TextRenderer& label = Node::Create("label").Add<TextRenderer>();
  Camera& camera = Node::Create("camera").Add<Camera>();
};

}  // namespace
}  // namespace tt

int main(int argc, char** argv) {
  tt::Options options;
  CLI::App app("Draws a contact sheet of a baked skeleton. Lists are separated by commas, and may use *.");
  app.add_option("skeleton", options.skeleton, "Its load path")->required();
  app.add_option("output", options.output, "The PNG to write")->required();
  app.add_option("--skins", options.skins, "A cell for each of these, in place of the animations")->delimiter(',');
  app.add_option("--wear", options.wear, "Skins worn in every cell")->delimiter(',');
  app.add_option("--animations", options.animations, "Only these; with --skins, the pose")->delimiter(',');
  app.add_option("--tint", options.tints, "SLOTS=#RRGGBB; may be given again");
  app.add_option("--focus", options.focus, "Frames these slots, and not the whole")->delimiter(',');
  app.add_option("--frames", options.frames, "Cells for each animation")->check(CLI::Range(1, 60));
  app.add_option("--cell", options.cell, "A cell's longer side in pixels")->check(CLI::Range(32, 2048));
  app.add_flag("--bones", options.bones, "Marks the joints");
  std::string content;
  app.add_option("--content", content, "The baked content; by default the build's");
  CLI11_PARSE(app, argc, argv);
  // Must come before the sheet is made, whose constructor loads the skeleton.
  if (!content.empty()) tt::Assets::SetRoot(content);

  try {
    // The sheet is drawn and encoded before the writing begins, so an error in drawing leaves the
    // output untouched. The temporary sheet is gone by the time the world shuts down.
    tt::WriteFileAtomically(options.output, tt::EncodePng(tt::ContactSheet(options).Draw()));
    tt::World::Shutdown();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
