/*
 * Finds sprites by path in atlases, builds them from atlas entries or a whole texture, and reads
 * their pixels back. A path is split into an atlas and a name; the atlas is decoded once and kept,
 * and its entries of one name become the tiles of one sprite. Layouts count pixels downwards from
 * the top left, while a sprite's space has y upwards from its pivot, so conversions between them
 * flip y. ShowsAt builds its coarse mask from what Read puts together.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/atlas_file.h"

namespace tt {
namespace {

std::string_view WithoutEnding(std::string_view text, std::string_view ending) {
  return text.ends_with(ending) ? text.substr(0, text.size() - ending.size()) : text;
}

// Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which leaves the whole
// path.
std::string_view LastWord(std::string_view path) { return path.substr(path.find_last_of("/#") + 1); }

/// A box of the untrimmed picture, in pixels from its top left, as it lies in the sprite's space.
Rect SpriteArea(const AtlasFile::Layout& layout, Vec2 topLeft, Vec2 size) {
  // A whole picture of 100 by 80 with its pivot at (50, 80) and 100 pixels per unit runs from
  // (-0.5, 0) to (0.5, 0.8).
  const Vec2 corner(topLeft.x - layout.pivotX, layout.pivotY - topLeft.y - size.y);
  return {corner / layout.pixelsPerUnit, (corner + size) / layout.pixelsPerUnit};
}

SpritePtr MakeSprite(const AtlasFile::Layout& layout, std::string path) {
  auto sprite = std::make_shared<Sprite>();
  // Must come before the path is moved from.
  sprite->name = LastWord(path);
  sprite->path = std::move(path);
  sprite->frame = SpriteArea(layout, Vec2(0), {layout.fullWidth, layout.fullHeight});
  const float scale = 1 / layout.pixelsPerUnit;
  sprite->border = {layout.borderLeft * scale, layout.borderBottom * scale, layout.borderRight * scale,
                    layout.borderTop * scale};
  sprite->pixelsPerUnit = layout.pixelsPerUnit;
  if (layout.coverWidth > 0 && layout.coverHeight > 0) {
    sprite->cover = SpriteArea(layout, {layout.coverLeft, layout.coverTop}, {layout.coverWidth, layout.coverHeight});
  }
  return sprite;
}

/// `margin` takes in pixels of the page's padding.
Sprite::Tile MakeTile(const AtlasFile::Layout& layout, const TexturePtr& page, float margin) {
  // The box on the page and the area in the sprite's space grow by the same margin, so the picture
  // keeps its scale and place.
  const Vec2 onPage = Vec2(layout.x, layout.y) - margin;
  const Vec2 size = Vec2(layout.width, layout.height) + 2 * margin;
  return {page, SpriteArea(layout, Vec2(layout.trimLeft, layout.trimTop) - margin, size),
          Rect{onPage / page->Size(), (onPage + size) / page->Size()}, layout.opaque != 0, layout.flat};
}

SpritePtr FindSprite(std::string_view atlasPath, std::string_view name) {
  const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(std::string(atlasPath));
  return atlas ? atlas->Find(name) : nullptr;
}

}  // namespace

SpritePtr Sprite::Load(const std::string& path) {
  const std::string_view bare = WithoutEnding(path, ".png");
  // A `#` names the atlas and the sprite outright, so no other split is tried.
  if (const size_t hash = bare.find('#'); hash != bare.npos) {
    return FindSprite(bare.substr(0, hash), bare.substr(hash + 1));
  }
  // For "a/b/c.png" this tries the nameless sprite of atlas "a/b/c"; the loop then tries "c" in
  // "a/b" and "b/c" in "a".
  if (SpritePtr whole = FindSprite(bare, "")) return whole;
  // A group's name may itself hold slashes.
  for (size_t slash = bare.rfind('/'); slash != bare.npos && slash > 0; slash = bare.rfind('/', slash - 1)) {
    if (SpritePtr group = FindSprite(bare.substr(0, slash), bare.substr(slash + 1))) return group;
  }
  return nullptr;
}

SpritePtr Sprite::Create(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
  if (!texture) throw Error("a sprite needs a texture");
  auto sprite = std::make_shared<Sprite>();
  const Vec2 size = texture->Size() / pixelsPerUnit;
  // The pivot is in shares of the size: (0.5, 0) on a size of 2 by 3 gives a frame from (-1, 0) to
  // (1, 3).
  sprite->frame = {-pivot * size, (1.f - pivot) * size};
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->tiles.push_back({std::move(texture), sprite->frame, Rect{Vec2(0), Vec2(1)}});
  return sprite;
}

bool Sprite::ShowsAt(Vec2 point) const {
  // Cells of a few pixels keep the mask small; one shows where any of its pixels is more than faintly drawn.
  constexpr int kCellPixels = 4;
  constexpr uint8_t kFaintest = 16;
  if (!frame.Contains(point)) return false;
  // Built at the first question inside the frame and kept, so later changes to the tiles do not
  // show in it.
  if (shownCells.empty()) {
    const Pixels pixels = Read();
    // Rounded up, so that a width of 10 pixels gets 3 cells and the last two pixels have one.
    cellsAcross = (pixels.width + kCellPixels - 1) / kCellPixels;
    const int cellsDown = (pixels.height + kCellPixels - 1) / kCellPixels;
    shownCells.assign(static_cast<size_t>(cellsAcross) * cellsDown, false);
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        if (pixels.At(x, y).a > kFaintest) shownCells[(y / kCellPixels) * cellsAcross + x / kCellPixels] = true;
      }
    }
  }
  const int rows = static_cast<int>(shownCells.size()) / std::max(cellsAcross, 1);
  if (rows == 0) return false;
  const Vec2 fromTopLeft = Vec2(point.x - frame.min.x, frame.max.y - point.y) * pixelsPerUnit / float(kCellPixels);
  // A point on the right edge of a picture 8 pixels wide gives 8 / 4 = 2, one past the last cell,
  // and is held at 1.
  const int x = std::clamp(static_cast<int>(fromTopLeft.x), 0, cellsAcross - 1);
  const int y = std::clamp(static_cast<int>(fromTopLeft.y), 0, rows - 1);
  return shownCells[static_cast<size_t>(y) * cellsAcross + x];
}

Pixels Sprite::Read() const {
  // Sizes and places come from float products that may fall just short of a whole number; cutting
  // them off would lose a pixel.
  auto whole = [](Vec2 pixels) { return glm::ivec2(glm::round(pixels)); };
  const glm::ivec2 size = glm::max(whole(Size() * pixelsPerUnit), 1);
  Pixels result(size.x, size.y);
  // Of each texture only the box round the sprite's tiles on it is read: a picture is a small part of its page.
  Pixels box;
  glm::ivec2 boxCorner{};
  const Texture* decoded = nullptr;
  for (const Tile& tile : tiles) {
    // Successive tiles on one texture share a single read.
    if (decoded != tile.texture.get()) {
      decoded = tile.texture.get();
      glm::ivec2 low = decoded->Size(), high{};
      for (const Tile& other : tiles) {
        if (other.texture.get() != decoded) continue;
        low = glm::min(low, whole(other.uv.min * decoded->Size()));
        high = glm::max(high, whole(other.uv.max * decoded->Size()));
      }
      // A tile's margin may reach past the page's edge, so the corner is held at 0.
      boxCorner = glm::max(low, 0);
      box = decoded->ReadArea(boxCorner, glm::max(high - boxCorner, 0));
    }
    const glm::ivec2 from = whole(tile.uv.min * decoded->Size());
    const glm::ivec2 end =
        glm::min(whole(tile.uv.max * decoded->Size()), boxCorner + glm::ivec2(box.width, box.height));
    // Leads from the page's pixels to the result's. A tile at (100, 50) on the page, 3 pixels from
    // the picture's left and 2 from its top, gives (-97, -48).
    const glm::ivec2 shift =
        whole(Vec2(tile.area.min.x - frame.min.x, frame.max.y - tile.area.max.y) * pixelsPerUnit) - from;
    // Both ends are held within the box read and the result, so the margin round an untrimmed
    // picture is dropped instead of written outside.
    const glm::ivec2 first = glm::max(glm::max(from, boxCorner), -shift);
    const glm::ivec2 last = glm::min(end, size - shift);
    for (int y = first.y; y < last.y; ++y) {
      for (int x = first.x; x < last.x; ++x) {
        result.At(x + shift.x, y + shift.y) = box.At(x - boxCorner.x, y - boxCorner.y);
      }
    }
  }
  return result;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
  static std::map<std::string, std::shared_ptr<SpriteAtlas>> loaded;
  const std::string bare(WithoutEnding(path, kAtlasExtension));
  const std::string filePath = bare + std::string(kAtlasExtension);
  // Atlases are kept under the file that the path leads to, and stay loaded while the program
  // runs. A missing file is not remembered, so it is looked for again at the next call.
  const std::string key = Assets::FileOf(filePath);
  if (const auto known = loaded.find(key); known != loaded.end()) return known->second;

  const std::optional<std::string> bytes = Assets::ReadFile(filePath);
  if (!bytes) return nullptr;
  const std::optional<AtlasFile> file = DecodeAtlas(*bytes);
  if (!file) throw Error("the atlas {} is damaged", filePath);

  std::vector<TexturePtr> pages;
  for (const AtlasFile::Page& page : file->pages) pages.push_back(Texture::Page(page.path, page.width, page.height));
  std::map<std::string_view, int> tileCounts;
  // Counted ahead, since the first tile's margin already depends on whether others follow. The
  // keys are views of names in `file`, which must outlive them.
  for (const AtlasFile::Entry& entry : file->sprites) ++tileCounts[entry.name];

  auto atlas = std::make_shared<SpriteAtlas>();
  for (const auto& [name, layout] : file->sprites) {
    SpritePtr& sprite = atlas->byName[name];
    if (!sprite) atlas->sprites.push_back(sprite = MakeSprite(layout, name.empty() ? bare : bare + "#" + name));
    // An entry without extent adds no tile, but its sprite can still be found and has its frame.
    if (layout.width <= 0 || layout.height <= 0) continue;
    // A transparent rim keeps the edge smooth when the sprite is turned; tiles must meet exactly.
    const float margin = tileCounts[name] == 1 && !layout.opaque ? 1 : 0;
    sprite->tiles.push_back(MakeTile(layout, pages[layout.page], margin));
  }
  return loaded[key] = atlas;
}

SpritePtr SpriteAtlas::Find(std::string_view name) const {
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

}  // namespace tt
