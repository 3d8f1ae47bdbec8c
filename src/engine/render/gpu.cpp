#include "engine/render/gpu.h"

#include <GLES3/gl32.h>

#include <glm/gtc/type_ptr.hpp>
#include <limits>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/window.h"
#include "engine/render/atlas_file.h"
#include "engine/render/halving.h"
#include "engine/render/shaders.h"

namespace tt {
namespace {

/// Above this many bytes of pages, those that the latest frame did not draw are dropped, stalest first.
constexpr size_t kPageBudget = size_t{56} << 20;
/// A page that has not been drawn for this many frames is dropped in any case.
constexpr int64_t kPageLifetime = 60 * Time::kStepsPerSecond;
/// A strip of a page that has not been drawn for this many frames is dropped from GL's copy when the copy is next
/// made, and makes it be made again once such strips hold a quarter of it.
constexpr int64_t kStripLifetime = 5 * Time::kStepsPerSecond;
/// Far enough back to be idle at any frame, yet safe to subtract from one.
constexpr int64_t kNeverDrawn = std::numeric_limits<int64_t>::min() / 2;
/// A halved copy this large is decoded afresh, rather than copied inside GL, when it must grow.
constexpr size_t kRedecodeBytes = size_t{4} << 20;
/// How long a strip must have gone undrawn, and not about to be reached, for another to take its rows while a view
/// moves.
constexpr int64_t kIdleStripReused = Time::kStepsPerSecond;
/// A frame that must otherwise make a copy again for a strip that it draws, 10 to 40 ms, puts the strip into the rows
/// of one that it has been neither drawn nor about to be reached for this many frames: such a strip is one that the
/// view has left behind, like those of where the view stood before it jumped to where it now pans from, and if it comes
/// back, only its own rows are decoded again.
constexpr int64_t kIdleStripTakenForTheFrame = 2;
/// How many pieces of work a place change hands GL after letting go of the pages (TakeUpGlsBatches): two sufficed
/// after her home with its mirror, and twice that leaves a margin.
constexpr int kBatchesTakenUp = 4;
/// How long a large halved copy that is no longer drawn is kept, over the pages' budget (LeastIdleDropped).
constexpr int64_t kLargeCopyKept = 3 * Time::kStepsPerSecond;
/// A strip found just beyond the view counts as about to be reached for this long: room is kept for it when its copy is
/// made again, and it is decoded ahead in a frame that has time for it.
constexpr int64_t kWantedLifetime = Time::kStepsPerSecond;
/// A copy made while a view moves keeps, below the strips that it holds and those about to be reached, room for more:
/// half as many rows as it holds, up to this many bytes, so that a view that goes on panning across a page finds room
/// in it for the next strips rather than making it again, which takes 10 to 25 ms for a page of 2048 by 2048. It costs
/// memory only while a place is panned across.
constexpr size_t kMostSpareBytes = size_t{8} << 20;
/// The largest copy that is made again ahead of the view, when it lacks room for the strips that the view is about to
/// reach: a page of 2048 by 2048 texels, which GL copies into its successor in a few milliseconds, much as decoding
/// the look-ahead's strips takes.
constexpr size_t kMostBytesMadeAhead = size_t{16} << 20;
/// How long a frame that decoded nothing spends making memory ready for the next copy that a moving view makes again. A
/// new texture otherwise faults its pages in as GL clears it, about a millisecond for each megabyte on a busy machine:
/// 10 to 20 ms for a page's copy, in the one frame that makes it.
constexpr std::chrono::microseconds kReserveTimePerFrame{3000};
/// A copy smaller than this faults its pages in within a millisecond or two, and leaves the reserve to larger ones.
constexpr size_t kLeastReserved = size_t{2} << 20;
/// A copy made again ahead of the view waits for the memory made ready for it if it would be this large, which would
/// take 8 ms or more to fault in, but for no more than this many frames.
constexpr size_t kLeastWaitedFor = size_t{8} << 20;
constexpr int64_t kMostFramesWaited = 12;
/// What software GL takes beyond a texture's texels, for alignment and its own records.
constexpr size_t kReserveSlack = size_t{1} << 20;
/// The most of a strip's decoded texels held before they are given to GL: most strips whole, the tallest that the bake
/// makes, 544 rows across 2048 texels, in three parts.
constexpr size_t kMostBufferedBytes = size_t{2} << 20;
/// The rows of a page decoded at a time on its way to GL.
constexpr int kUploadBandRows = 64;
/// GL's copy of a page holds, of each strip, only the columns that are drawn and this many on either side, so that
/// filtering and the mipmaps still find every texel that they read.
constexpr int kColumnMargin = 16;
/// A strip's columns in GL's copy start at a multiple of this many of the page's texels, so that each texel of a
/// mipmap averages the same texels of the page as it would in a copy of the whole width.
constexpr int kColumnAlign = 16;
/// The columns of a strip that nothing has drawn.
constexpr std::pair<int, int> kNoColumns{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
/// What the sheet may hold, beyond the pages' own copies: room for a party's skins at half their size, their shadows
/// and what they wear on their heads. It is made only for a crowd (below), so a place with eight keeps its memory.
constexpr size_t kSheetBudget = size_t{20} << 20;
/// The most of a page at its full size that the sheet holds: a few of its strips, as of the characters' shadows, but
/// not a place's scenery, which would be held twice for the sake of the few batches that draw characters over it. Such
/// a page's batches draw from its own copy.
constexpr size_t kMaxFullSizeOnSheet = size_t{4} << 20;
/// How often a picture's batches must want to share pages before the sheet is made for them: a crowd of characters
/// wants it (4,000 to 6,700 times for 128), a place with eight does not (up to 1,150 in MyHome, 920 in the station).
constexpr int kSheetWorthWants = 2000;
/// Comfortably below what any GL allows.
constexpr int kMaxSheetRows = 16384;
/// Shaders get the time wrapped, so that it keeps its precision. Whole frequencies wrap without a jump.
constexpr double kShaderTimePeriod = 200 * std::numbers::pi;

constexpr const char* kVertexSource = R"(#version 300 es
uniform mat4 worldToClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec2 world;
out vec4 color;
void main() {
  // Depth has done its work in the sorting, and must not clip anything.
  gl_Position = vec4((worldToClip * vec4(position, 0.0, 1.0)).xy, 0.0, 1.0);
  uv = vertexUv;
  world = position;
  color = vertexColor;
})";

// High precision throughout: software GL emulates half floats, and is slower for it.
constexpr const char* kFragmentStart = R"(#version 300 es
precision highp float;
precision highp sampler2D;
in vec2 uv;
in vec2 world;
in vec4 color;
out vec4 pixel;
uniform sampler2D _MainTex;
uniform vec4 _Light;
uniform float _Time;
)";

/// The rows of a strip too large for the look-ahead's budget that are decoded at a time, as parts of it.
constexpr int kPartRows = kUploadBandRows;
/// The most such strips held at once, decoded or being decoded: those whole wait for their copies to take them, which
/// may wait for memory, and each holds up to 4.5 MB for one copy, or 5.6 MB for both.
constexpr size_t kMostPartStrips = 3;
/// A budget for what is left of such a strip, whatever it is.
constexpr size_t kWholeStrip = std::numeric_limits<size_t>::max();

}  // namespace

/// Decoded once for both of the page's copies where both want it, as where a picture is drawn at its size in one place
/// and small in another: the full-size rows are kept as they are decoded and halved for the other copy as they go.
struct Gpu::PartStrip {
  /// What is kept of the strip for one of the page's copies.
  struct Rows {
    bool wanted = false;  ///< Whether that copy is to take the strip from here.
    /// At the copy's size, across the page's whole width: those decoded so far, from the strip's top. Its memory is
    /// taken at the start and written a band at a time: not cleared first, which took 3.8 ms for 5 MB.
    Pixels pixels;

    void Start(int width, int height) {
      wanted = true;
      pixels.width = width;
      pixels.height = height;
      pixels.data.reserve(static_cast<size_t>(width) * height);
    }
    void Keep(const Pixels& band) {
      const size_t room = pixels.data.capacity() - pixels.data.size();
      pixels.data.insert(pixels.data.end(), band.data.begin(),
                         band.data.begin() + static_cast<ptrdiff_t>(std::min(band.data.size(), room)));
    }
    /// Whatever a damaged or short strip left unwritten is transparent.
    void Finish() { pixels.data.resize(static_cast<size_t>(pixels.width) * pixels.height); }
    void Stop() { *this = {}; }
  };

  const Texture* page = nullptr;
  size_t strip = 0;
  std::string bytes;  ///< The page's file, which the decoder reads from.
  std::optional<StripDecoder> decoder;
  std::optional<Halver> halver;  ///< While the halved copy wants it.
  Rows full, halved;

  Rows& For(bool halvedCopy) { return halvedCopy ? halved : full; }
  bool Whole() const { return decoder && decoder->Done(); }
  bool Wanted() const { return full.wanted || halved.wanted; }
};

namespace {

/// Made on first use and never destroyed, since textures may outlive any static object.
Gpu* instance = nullptr;

std::string FragmentSource(const Program& program) {
  std::string source = kFragmentStart;
  for (const Program::Input& input : program.values) source += fmt::format("uniform vec4 {};\n", input.name);
  for (const char* texture : program.textures) {
    if (texture) source += fmt::format("uniform sampler2D {};\n", texture);
  }
  return source + "void main() {\n" + program.source + "\n}\n";
}

void Compile(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw Error("a shader does not compile: {}", log.data());
  }
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

void SetAttribute(GLuint location, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void SetBlend(Blend blend) {
  SetEnabled(GL_BLEND, blend != Blend::Replace);
  if (blend == Blend::Brighten) {
    glBlendFuncSeparate(GL_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void SetStencil(const DrawList::Stencil& stencil) {
  using Write = DrawList::Stencil::Write;
  constexpr std::array<GLenum, 4> kOperations{GL_KEEP, GL_INCR, GL_DECR, GL_REPLACE};
  const bool paints = stencil.write == Write::None;
  glColorMask(paints, paints, paints, paints);
  SetEnabled(GL_STENCIL_TEST, stencil != DrawList::Stencil{});
  glStencilFunc(GL_EQUAL, stencil.reference, stencil.testBits);
  glStencilOp(GL_KEEP, GL_KEEP, kOperations[static_cast<size_t>(stencil.write)]);
  glStencilMask(stencil.write == Write::Replace ? DrawList::kSpriteMaskBit : DrawList::kMaskDepthBits);
}

void Clear(const std::optional<Color>& color, bool stencil) {
  SetStencil({});
  glStencilMask(0xFF);
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (stencil ? GL_STENCIL_BUFFER_BIT : 0));
}

/// Replaces rows of the bound texture, from `top` down, with `width` columns of `rows` from `left` on.
void SendRows(int top, const Pixels& rows, int count, int left, int width) {
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rows.width);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, left);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data.data());
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void SendTransparentRows(int width, int top, int bottom, int left = 0) {
  const Pixels band(width, std::min(kUploadBandRows, bottom - top));
  for (; top < bottom; top += band.height) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, std::min(band.height, bottom - top), GL_RGBA, GL_UNSIGNED_BYTE,
                    band.data.data());
  }
}

/// The first mipmap of a halved copy's strip, made from its rows as they are sent: each texel the mean of two by two.
/// GL makes the same, but now and then compiles a program for it first, which took 40 to 55 ms for a copy of a few
/// strips. The strip starts at an even row and has an even number of them, so that no mean takes rows of two strips.
class FirstMipmap {
 public:
  /// `width` columns from the copy's left edge, from its row `top` on.
  FirstMipmap(int top, int width) : top(top), upper(width), lower(width / 2) {}

  /// Rows of the copy from `row` on, of which `width` columns from `skip` on are the strip's.
  void Add(int row, const Pixels& rows, int skip) {
    for (int y = 0; y < rows.height; ++y, ++row) {
      const Rgba* texels = &rows.At(skip, y);
      if ((row - top) % 2 == 0) {
        std::copy_n(texels, upper.size(), upper.begin());
        continue;
      }
      for (size_t x = 0; x < lower.size(); ++x) {
        const auto mean = [&](uint8_t Rgba::*channel) {
          const int sum =
              upper[2 * x].*channel + upper[2 * x + 1].*channel + texels[2 * x].*channel + texels[2 * x + 1].*channel;
          return static_cast<uint8_t>((sum + 2) / 4);
        };
        lower[x] = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
      }
      glTexSubImage2D(GL_TEXTURE_2D, 1, 0, row / 2, static_cast<GLsizei>(lower.size()), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                      lower.data());
    }
  }

 private:
  int top;
  std::vector<Rgba> upper, lower;
};

/// How far beyond the view a triangle lies, in world units, across or up and down, whichever is the more; 0 for one
/// that overlaps it.
float Beyond(const Rect& view, std::span<const Vertex> vertices, std::span<const uint32_t> triangle) {
  Rect bounds{vertices[triangle[0]].position, vertices[triangle[0]].position};
  for (const uint32_t corner : triangle.subspan(1)) bounds = bounds.Including(vertices[corner].position);
  const Vec2 gap = glm::max(glm::max(view.min - bounds.max, bounds.min - view.max), Vec2(0));
  return std::max(gap.x, gap.y);
}

}  // namespace

/// Fills the bound texture with the strips of a baked page that it holds: those that the old copy held are copied from
/// it inside GL, and the others decoded straight into it. The driver keeps its own copy of every texture, and a decoded
/// page beside it would double the largest pages for the time of the upload.
void Gpu::SendStrips(const Texture& page, Texture::Resident& resident, const Texture::Resident& old) {
  std::optional<std::string> bytes;
  const int scale = resident.halved ? 2 : 1;
  bool damaged = false;
  resident.stripHeld.assign(resident.stripRows.size(), {0, 0});
  for (size_t strip = 0; strip < resident.stripRows.size(); ++strip) {
    const int row = resident.stripRows[strip];
    if (row < 0) continue;
    const int height = page.stripTops[strip + 1] - page.stripTops[strip];
    const int left = resident.stripLefts[strip];
    // Of a strip whose needed columns the old copy holds, what both have room for is copied, and only that is held:
    // a copy made wider for one strip that comes to draw more decodes that strip alone.
    const bool oldHolds = old.name && strip < old.stripRows.size() && old.stripRows[strip] >= 0 &&
                          HoldsColumns(old, strip, page.Width(), resident.stripColumns[strip]);
    if (oldHolds) {
      const int first = std::max(left, old.stripHeld[strip].first);
      const int end = std::min(left + resident.width, old.stripHeld[strip].second);
      glCopyImageSubData(old.name, GL_TEXTURE_2D, 0, (first - old.stripLefts[strip]) / scale,
                         old.stripRows[strip] / scale, 0, resident.name, GL_TEXTURE_2D, 0, (first - left) / scale,
                         row / scale, 0, (end - first) / scale, height / scale, 1);
      const bool evenRows = old.stripRows[strip] / 2 % 2 == 0 && row / 2 % 2 == 0 && height / 2 % 2 == 0;
      if (resident.halved && old.hasMipmaps && evenRows) {
        glCopyImageSubData(old.name, GL_TEXTURE_2D, 1, (first - old.stripLefts[strip]) / 4, old.stripRows[strip] / 4, 0,
                           resident.name, GL_TEXTURE_2D, 1, (first - left) / 4, row / 4, 0, (end - first) / 4,
                           height / 4, 1);
      } else if (resident.halved) {
        mipmapsByGl = true;
      }
      resident.stripHeld[strip] = {first, end};
      continue;
    }
    damaged |= !SendStrip(page, resident, strip, bytes);
  }
  if (damaged) Log::Error("The picture page {} is missing or damaged", page.path);
}

/// Decodes one strip of a page into the bound texture, where the copy says that it goes; `bytes` are the page's file,
/// read on first need. False, with the strip sent transparent, when the page is missing or damaged.
bool Gpu::SendStrip(const Texture& page, Texture::Resident& copy, size_t strip, std::optional<std::string>& bytes) {
  const int scale = copy.halved ? 2 : 1;
  const int width = copy.width / scale;
  const int row = copy.stripRows[strip], left = copy.stripLefts[strip];
  copy.stripHeld[strip] = {left, std::min(left + copy.width, page.Width())};
  const int top = page.stripTops[strip], height = page.stripTops[strip + 1] - top;
  // Decoded ahead of the view a part a frame: only what is left of it is decoded now, and it is given to GL whole.
  const auto part = std::ranges::find_if(partStrips, [&](const std::unique_ptr<PartStrip>& part) {
    return part->page == &page && part->strip == strip && part->For(copy.halved).wanted;
  });
  const bool decodedInParts = part != partStrips.end() && DecodePart(page, copy, strip, kWholeStrip);
  if (!decodedInParts) sentBytes += sizeof(Rgba) * page.Width() * height;
  if (!bytes && !decodedInParts) bytes = Assets::ReadFile(page.path).value_or("");
  // A halved copy has a mipmap of its own, made here where the strip's rows pair off there as they do in the copy.
  std::optional<FirstMipmap> mipmap;
  if (copy.halved && row / 2 % 2 == 0 && height / 2 % 2 == 0) {
    mipmap.emplace(row / 2, width);
  } else if (copy.halved) {
    mipmapsByGl = true;
  }
  // A halved copy narrower than its page halves only the columns that it holds: the halving costs as much as the
  // decoding, and the furniture's and the effects' copies hold a tenth of their pages' width. Only the copy's outermost
  // columns, which are never drawn (kColumnMargin), are sharpened otherwise than across the whole page.
  const bool narrow = scale == 2 && copy.width < page.Width();
  Pixels columns(narrow ? copy.width : 0, 0);
  // The strip is decoded whole before GL is given any of it, up to kMostBufferedBytes: GL waits for the frame under way
  // to finish with a copy before it takes new texels into it, and the look-ahead's strips, decoded first, are then
  // decoded while it draws.
  const int bufferedRows =
      std::clamp(static_cast<int>(kMostBufferedBytes / (sizeof(Rgba) * std::max(width, 1))) / 2 * 2, 2,
                 std::max(height / scale, 2));
  Pixels decoded(width, bufferedRows);
  int firstBuffered = 0, buffered = 0;
  const auto flush = [&] {
    if (buffered == 0) return;
    SendRows(row / scale + firstBuffered, decoded, buffered, 0, width);
    if (mipmap) {
      decoded.height = buffered;
      mipmap->Add(row / scale + firstBuffered, decoded, 0);
      decoded.height = bufferedRows;
    }
    firstBuffered += buffered;
    buffered = 0;
  };
  const auto keep = [&](int decodedRow, const Pixels& rows, int skip) {
    for (int y = 0; y < rows.height; ++y) {
      if (buffered == bufferedRows) flush();
      std::copy_n(&rows.At(skip, y), width, &decoded.At(0, buffered++));
    }
    (void)decodedRow;
  };
  Halver halver([&](int halvedRow, const Pixels& rows) { keep(halvedRow, rows, narrow ? 0 : left / scale); });
  const auto send = [&](int bandTop, const Pixels& band) {
    if (scale == 1) return keep(bandTop - top, band, left);
    if (!narrow) return halver.Add(band);
    columns.height = band.height;
    columns.data.resize(static_cast<size_t>(columns.width) * band.height);
    for (int y = 0; y < band.height; ++y) std::copy_n(&band.At(left, y), columns.width, &columns.At(0, y));
    halver.Add(columns);
  };
  if (decodedInParts) {
    PartStrip::Rows& rows = (*part)->For(copy.halved);
    keep(0, rows.pixels, left / scale);
    flush();
    // The other copy may still take its own rows of it.
    rows.Stop();
    if (!(*part)->Wanted()) partStrips.erase(part);
    return true;
  }
  if (DecodeStripInBands(*bytes, page.Width(), page.Height(), static_cast<int>(strip), kUploadBandRows, send)) {
    halver.Finish();
    flush();
    return true;
  }
  SendTransparentRows(width, row / scale, (row + height) / scale);
  return false;
}

/// The strip that holds all three corners of a triangle on a page, or -1 if none does.
int Gpu::StripOf(const Texture& page, std::span<const Vertex> vertices, std::span<const uint32_t> corners) {
  const std::vector<int>& tops = page.stripTops;
  const auto rowOf = [&](uint32_t corner) { return vertices[corner].uv.y * static_cast<float>(page.Height()); };
  // By the middle, since a corner may lie on the line between two strips.
  const float middle = (rowOf(corners[0]) + rowOf(corners[1]) + rowOf(corners[2])) / 3;
  const auto below = std::ranges::upper_bound(tops, middle, {}, [](int top) { return static_cast<float>(top); });
  if (below == tops.begin() || below == tops.end()) return -1;
  const auto strip = static_cast<int>(below - tops.begin() - 1);
  for (const uint32_t corner : corners) {
    const float row = rowOf(corner);
    if (row < static_cast<float>(tops[strip]) || row > static_cast<float>(tops[strip + 1])) return -1;
  }
  return strip;
}

size_t Gpu::BytesOf(const Texture& texture) {
  const auto bytes = [](const Texture::Resident& copy) { return sizeof(Rgba) * copy.width * copy.rows; };
  return bytes(texture.resident) + bytes(texture.shrunk) / 4;
}

Texture::Resident& Gpu::CopyFor(const Texture& page, int mipLevel) {
  const bool halves = page.Halves();
  return mipLevel > 0 && halves ? page.shrunk : page.resident;
}

Gpu& Gpu::Get() {
  if (!instance) {
    Window::OpenOffscreen(1, 1);
    instance = new Gpu();
  }
  return *instance;
}

Gpu::Gpu() {
  glGenVertexArrays(1, &vertexArray);
  glGenVertexArrays(1, &emptyArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  SetAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  glDisable(GL_DITHER);

  for (const bool repeats : {false, true}) {
    glGenSamplers(kMipLevels, samplers[repeats].data());
    for (int level = 0; level < kMipLevels; ++level) {
      const GLuint sampler = samplers[repeats][level];
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, level == 0 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
      if (level > 0) glSamplerParameteri(sampler, GL_TEXTURE_MAX_LOD, level);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
}

Gpu::~Gpu() = default;

void Gpu::Release(const Texture& texture) {
  if (instance) std::erase_if(instance->partStrips, [&](const auto& part) { return part->page == &texture; });
  if (!texture.resident.name && !texture.shrunk.name) return;
  instance->ReleaseCopy(texture, texture.resident);
  instance->ReleaseCopy(texture, texture.shrunk);
}

void Gpu::ReleaseCopy(const Texture& page, Texture::Resident& copy) {
  if (copy.serial) DropFromSheet(page, copy);
  if (copy.name) released.push_back(std::exchange(copy, {}));
  if (!page.resident.name && !page.shrunk.name) std::erase(residentPages, &page);
}

void Gpu::DeleteReleased() {
  bool textures = false;
  for (const Texture::Resident& resident : released) {
    glDeleteFramebuffers(1, &resident.framebuffer);
    glDeleteRenderbuffers(1, &resident.stencil);
    glDeleteTextures(1, &resident.name);
    textures |= resident.name != 0;
  }
  released.clear();
  if (textures) GiveBackDeleted();
}

/// Software GL frees a deleted texture only once nothing refers to it: neither a call of the frame that it has yet to
/// finish drawing, nor its own record of what the latest call drew from, which only the next call replaces. Until
/// then, a copy made to replace the deleted one would be held beside it. A call that draws nothing from at most one
/// texture, on no vertices, replaces that record; finishing lets go of the rest.
void Gpu::GiveBackDeleted() {
  GLint program = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glBindVertexArray(emptyArray);
  glUseProgram(Link(Program::Plain()).name);
  // Every corner takes the same constant position: the triangle has no area, and nothing is drawn.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(vertexArray);
  glUseProgram(static_cast<GLuint>(program));
  // While a view moves, what the copies made again leave freed stays in the heap, its pages in place for the next
  // copy that fits there, and goes back once the view stands (EndFrame): GL's threads let go of the deleted copies
  // as they finish the frame under way. Finishing it here, as a copy made again ahead of the view did once GL's
  // threads had been let start on the frame, had the game's thread wait for all of it before it decoded anything more:
  // 8 to 24 ms, in the frames of a pan that made a copy again. Nor does what they free go back while the view moves:
  // given back in the frame after each copy made again, it held the dog house's pan 20 MB lower at its peak, but the
  // pan had 3 to 5 frames over twice its median where it has none, the next copies' memory being taken afresh.
  if (Moving()) return;
  if (drawsSeveralTargets) TakeUpGlsBatchesWhereTheyWere();
  glFinish();
  Window::GiveBackFreedMemory();
}

int Gpu::Draw(const DrawList& list, const Pass& pass) {
  DeleteReleased();
  const bool usesStencil = std::ranges::any_of(
      list.Batches(), [](const DrawList::Batch& batch) { return batch.state.stencil != DrawList::Stencil{}; });
  BindTarget(pass.target, usesStencil);
  severalTargetsNow |= drawnYet && pass.target != frameTarget;
  frameTarget = pass.target;
  drawnYet = true;
  PreparePages(list);

  // A texture's first row is its top, but GL's first row is the bottom: draw into textures upside down.
  Mat4 worldToClip = pass.worldToClip;
  glm::ivec2 corner(glm::round(pass.viewport.min));
  const glm::ivec2 size = glm::ivec2(glm::round(pass.viewport.max)) - corner;
  if (pass.target) {
    for (int column = 0; column < 4; ++column) worldToClip[column].y *= -1;
    corner.y = pass.target->height - corner.y - size.y;
  }
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  Clear(pass.clear, usesStencil);
  glDisable(GL_SCISSOR_TEST);
  drawCalls = 0;
  if (list.Batches().empty()) return 0;

  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  const auto upload = [](GLenum buffer, auto data) {
    glBufferData(buffer, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
  };
  upload(GL_ARRAY_BUFFER, std::span<const Vertex>(vertices));
  upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
  // What GL has been set to, once a batch has set it.
  std::optional<DrawList::State> applied;
  for (size_t i = 0; i < list.Batches().size(); ++i) {
    const DrawList::Batch& batch = list.Batches()[i];
    if (batch.state.program == &Program::Pages()) {
      DrawPages(list, batch, batchOnSheet[i], worldToClip);
      applied.reset();
      continue;
    }
    DrawList::State state = batch.state;
    state.program = ProgramOf(batch);
    Apply(state, applied ? &*applied : nullptr, worldToClip);
    applied = state;
    const std::span<const Vec4> values = list.Values(batch);
    for (size_t value = 0; value < values.size(); ++value) {
      glUniform4fv(Link(*state.program).values[value], 1, glm::value_ptr(values[value]));
    }
    DrawTriangles(batch.firstIndex, batch.indexCount);
  }
  return drawCalls;
}

const Program* Gpu::ProgramOf(const DrawList::Batch& batch) {
  const bool plain = batch.state.program == &Program::Plain() || batch.state.program == &Program::Pages();
  if (!plain) return batch.state.program;
  return batch.tinted ? &Program::Plain() : &Program::Untinted();
}

void Gpu::DrawTriangles(uint32_t firstIndex, uint32_t count) {
  ++drawCalls;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
}

/// A batch of several pages is drawn from the sheet in one call; one that the sheet could not take, in a call for
/// each stretch of its triangles from one page, in their order.
void Gpu::DrawPages(const DrawList& list, const DrawList::Batch& batch, bool onSheet, const Mat4& worldToClip) {
  DrawList::State plain = batch.state;
  plain.program = ProgramOf(batch);
  if (onSheet) {
    Apply(plain, nullptr, worldToClip);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sheet.name);
    glBindSampler(0, samplers[false][0]);
    return DrawTriangles(batch.firstIndex, batch.indexCount);
  }
  const std::span<const uint32_t> indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
  for (uint32_t start = 0, end = 0; start < indices.size(); start = end) {
    const uint8_t unit = list.Vertices()[indices[start]].page;
    for (end = start + 3; end < indices.size() && list.Vertices()[indices[end]].page == unit;) end += 3;
    plain.textures = {batch.state.textures[unit]};
    plain.mipLevels = {batch.state.mipLevels[unit]};
    Apply(plain, nullptr, worldToClip);
    DrawTriangles(batch.firstIndex + start, end - start);
  }
}

void Gpu::TakePagesOf(const DrawList::Batch& batch, std::vector<const Texture*>& pages) {
  for (size_t unit = 0; unit < DrawList::kMaxTextures; ++unit) {
    const Texture* page = batch.state.textures[unit];
    if (!page || !page->IsPage()) continue;
    // A page that the list draws small gets room for its mipmaps when it is first sent.
    if (batch.state.mipLevels[unit] > 0) page->drawnSmaller = true;
    EnsureStrips(*page, CopyFor(*page, batch.state.mipLevels[unit]));
    if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
  }
}

void Gpu::PreparePages(const DrawList& list) {
  vertices.assign(list.Vertices().begin(), list.Vertices().end());
  stripOfTriangle.resize(list.Indices().size() / 3);
  pagesInList.clear();
  for (const DrawList::Batch& batch : list.Batches()) {
    TakePagesOf(batch, pagesInList);
    MarkStrips(list, batch);
  }
  // The pages that only the look around a jumped view draws from are readied with the first list of the frame.
  for (const Texture* page : pagesAround) {
    if (std::ranges::find(pagesInList, page) == pagesInList.end()) pagesInList.push_back(page);
  }
  for (const Texture* page : pagesInList) {
    for (Texture::Resident* copy : {&page->resident, &page->shrunk}) {
      stripsToAdd.clear();
      for (size_t strip = 0; strip < copy->stripRows.size(); ++strip) {
        if (copy->stripDrawn[strip] != frame) continue;
        // Only for what the frame draws: the look-ahead widens the columns of the strips in view beyond what the view
        // draws of them, and the first frame of a pan made again for it, in that frame, the copies that the view stood
        // with, narrowed to the columns in view: 7 to 14 MB and 10 to 20 ms in the dress-up store, the restaurant
        // and her home. The look-ahead now makes them again ahead of the view, once memory is ready for them.
        // A frame that looks around a jumped view takes, too, the columns that only the look around finds.
        const bool held = copy->stripRows[strip] >= 0;
        const auto& columns = lookedAround == frame ? copy->stripColumns[strip] : copy->stripColumnsDrawn[strip];
        if (!held || !HoldsColumns(*copy, strip, page->Width(), columns)) {
          stripsToAdd.push_back(strip);
        }
      }
      if (!stripsToAdd.empty() && !AddInRoom(*page, *copy, stripsToAdd, true)) UploadPage(*page, *copy);
      // Not to be let go at the frame's end as undrawn, when only the look around drew from it.
      if (copy->name && !stripsToAdd.empty()) copy->lastDrawn = frame;
    }
  }
  pagesAround.clear();
  PrepareSheet(list);
  for (size_t i = 0; i < list.Batches().size(); ++i) RemapStrips(list, list.Batches()[i], batchOnSheet[i]);
}

bool Gpu::Sheet::Wanted::Fits() const {
  // Measured across the page's whole width, as the strips of a place's scenery are held when it pans: a copy narrowed
  // to the few columns that one view draws would otherwise let the scenery crowd the characters off the sheet.
  return copy->halved || sizeof(Rgba) * page->Width() * copy->height <= kMaxFullSizeOnSheet;
}

Gpu::Sheet::Member* Gpu::Sheet::Find(uint64_t copy) {
  const auto found = std::ranges::find(members, copy, &Member::copy);
  return found == members.end() ? nullptr : &*found;
}

/// Puts the copies that batches would draw from with other pages on the sheet, those most wanted first, as far as its
/// budget goes; only then does the draw list let batches share them. Says for each batch whether it is drawn from the
/// sheet: one whose copy has been made again since is drawn a page at a time, this once.
void Gpu::PrepareSheet(const DrawList& list) {
  // The copies that batches wanted to share, and those that they shared, most wanted first.
  wantedCopies.clear();
  for (const Texture* page : pagesInList) {
    for (const int copy : {0, 1}) {
      Texture::Resident& resident = copy == 0 ? page->resident : page->shrunk;
      if (page->sheetWants[copy] > 0 && resident.name)
        wantedCopies.push_back({page, &resident, page->sheetWants[copy]});
      page->sheetWants[copy] = 0;
    }
  }
  // The sheet costs as much memory again as what it holds, so it is made only for a crowd; a sheet left unused is let
  // go a few seconds later, as any idle copy is. Only what it could hold counts: a place whose scenery would share
  // batches with its few characters is no crowd.
  int wants = 0;
  for (const Sheet::Wanted& wanted : wantedCopies) wants += wanted.Fits() ? wanted.wants : 0;
  const bool worthIt = wants >= (sheet.name ? kSheetWorthWants / 2 : kSheetWorthWants);
  bool lacks = false;
  for (const Sheet::Wanted& wanted : wantedCopies) {
    const bool refused = std::ranges::find(sheet.refused, wanted.copy->serial) != sheet.refused.end();
    lacks |= wanted.Fits() && !sheet.Find(wanted.copy->serial) && !refused;
  }
  if (worthIt && lacks) MakeSheet();

  batchOnSheet.clear();
  for (const DrawList::Batch& batch : list.Batches()) {
    const bool paged = batch.state.program == &Program::Pages();
    bool held = paged && sheet.name && worthIt;
    for (size_t unit = 0; paged && unit < DrawList::kMaxTextures; ++unit) {
      const Texture* page = batch.state.textures[unit];
      if (!page) continue;
      Texture::Resident& copy = CopyFor(*page, batch.state.mipLevels[unit]);
      // Drawn through the sheet, and not bound: it must not be let go as if it were not drawn.
      copy.lastDrawn = frame;
      Sheet::Member* member = sheet.Find(copy.serial);
      if (member) member->lastDrawn = frame;
      held &= member != nullptr;
    }
    batchOnSheet.push_back(held);
  }
  for (const Sheet::Wanted& wanted : wantedCopies) {
    if (Sheet::Member* member = sheet.Find(wanted.copy->serial); member && worthIt) member->lastDrawn = frame;
  }
}

/// Makes the sheet again, from the copies wanted now and those that it held which have been drawn lately, those most
/// wanted first. Each strip goes where it fits: one half as wide as the sheet, as those of the copies at half the size
/// are, in whichever column of two is shorter.
void Gpu::MakeSheet() {
  for (const Texture* page : residentPages) {
    for (Texture::Resident* copy : {&page->resident, &page->shrunk}) {
      const Sheet::Member* member = sheet.Find(copy->serial);
      const bool kept = copy->name && member && frame - member->lastDrawn <= kStripLifetime;
      if (kept && std::ranges::find(wantedCopies, copy, &Sheet::Wanted::copy) == wantedCopies.end()) {
        wantedCopies.push_back({page, copy, 0});
      }
    }
  }
  std::ranges::stable_sort(wantedCopies, std::greater{}, &Sheet::Wanted::wants);
  const auto widthOf = [](const Sheet::Wanted& wanted) { return wanted.copy->width / (wanted.copy->halved ? 2 : 1); };
  int width = 0;
  for (const Sheet::Wanted& wanted : wantedCopies) {
    // Room for two halved copies side by side, as a page's whole width gives them, however narrow the rest are held.
    if (wanted.Fits()) width = std::max(width, widthOf(wanted) * (wanted.copy->halved ? 2 : 1));
  }

  Sheet made;
  std::array<int, 2> columns{};  // how far down each half of the sheet is filled
  for (const Sheet::Wanted& wanted : wantedCopies) {
    const Texture& page = *wanted.page;
    const Texture::Resident& copy = *wanted.copy;
    if (!wanted.Fits()) {
      made.refused.push_back(copy.serial);
      continue;
    }
    const int scale = copy.halved ? 2 : 1;
    const bool half = 2 * widthOf(wanted) <= width;
    Sheet::Member member{copy.serial, scale, {}, {}};
    std::array<int, 2> filled = columns;
    for (size_t strip = 0; strip < copy.stripRows.size(); ++strip) {
      if (copy.stripRows[strip] < 0) {
        member.strips.push_back({-1, -1});
        continue;
      }
      const int rows = (page.stripTops[strip + 1] - page.stripTops[strip]) / scale;
      const size_t column = half && filled[1] < filled[0] ? 1 : 0;
      const int top = half ? filled[column] : std::max(filled[0], filled[1]);
      member.strips.push_back({static_cast<int>(column) * width / 2, top});
      if (half) {
        filled[column] = top + rows;
      } else {
        filled = {top + rows, top + rows};
      }
    }
    const int bottom = std::max(filled[0], filled[1]);
    if (bottom > kMaxSheetRows || sizeof(Rgba) * width * bottom > kSheetBudget) {
      made.refused.push_back(copy.serial);
      continue;
    }
    const Sheet::Member* old = sheet.Find(copy.serial);
    member.lastDrawn = old ? old->lastDrawn : frame;
    made.members.push_back(std::move(member));
    columns = filled;
  }
  made.size = {width, std::max(columns[0], columns[1])};
  if (sheet.name) released.push_back({.name = sheet.name});
  sheet = {};
  for (const Texture* page : residentPages) page->onSheet = {};
  // One copy alone lets no batch share: it is not held twice for nothing, nor looked at again until another is wanted.
  if (made.members.size() < 2) {
    for (const Sheet::Wanted& wanted : wantedCopies) sheet.refused.push_back(wanted.copy->serial);
    return;
  }
  for (const Sheet::Wanted& wanted : wantedCopies) {
    if (made.Find(wanted.copy->serial)) wanted.page->onSheet[wanted.copy == &wanted.page->shrunk ? 1 : 0] = true;
  }

  glActiveTexture(GL_TEXTURE0);
  glGenTextures(1, &made.name);
  glBindTexture(GL_TEXTURE_2D, made.name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, made.size.x, made.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // What lies beside the strips is what their edges are filtered with.
  SendTransparentRows(made.size.x, 0, made.size.y);
  for (const Sheet::Member& member : made.members) {
    const Sheet::Wanted& source =
        *std::ranges::find(wantedCopies, member.copy, [](const Sheet::Wanted& wanted) { return wanted.copy->serial; });
    const Texture& page = *source.page;
    for (size_t strip = 0; strip < member.strips.size(); ++strip) {
      const glm::ivec2 corner = member.strips[strip];
      if (corner.y < 0) continue;
      const int rows = (page.stripTops[strip + 1] - page.stripTops[strip]) / member.scale;
      glCopyImageSubData(source.copy->name, GL_TEXTURE_2D, 0, 0, source.copy->stripRows[strip] / member.scale, 0,
                         made.name, GL_TEXTURE_2D, 0, corner.x, corner.y, 0, source.copy->width / member.scale, rows,
                         1);
    }
  }
  sheet = std::move(made);
}

/// What the sheet holds of a copy that GL lets go is not drawn again; the sheet is made without it when next made.
void Gpu::DropFromSheet(const Texture& page, const Texture::Resident& copy) {
  std::erase_if(sheet.members, [&](const Sheet::Member& member) { return member.copy == copy.serial; });
  page.onSheet[&copy == &page.shrunk ? 1 : 0] = false;
}

size_t Gpu::SheetBytes() const { return sizeof(Rgba) * sheet.size.x * sheet.size.y; }

/// Calls `visit(page, copy, triangle)` for each triangle of the batch that is drawn from a page.
template <class F>
void Gpu::ForEachPaged(const DrawList& list, const DrawList::Batch& batch, F&& visit) {
  const std::span<const uint32_t> indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
  for (size_t corner = 0; corner + 3 <= indices.size(); corner += 3) {
    const std::span<const uint32_t> triangle = indices.subspan(corner, 3);
    const uint8_t unit = list.Vertices()[triangle[0]].page;
    const Texture* page = batch.state.textures[unit];
    if (page && page->IsPage()) visit(*page, CopyFor(*page, batch.state.mipLevels[unit]), triangle);
  }
}

/// Makes room in the copy's records for each of the page's strips, once its strips are known.
void Gpu::EnsureStrips(const Texture& page, Texture::Resident& copy) {
  page.ReadStripTops();
  const size_t strips = page.stripTops.size() - 1;
  if (copy.stripDrawn.size() == strips && copy.stripColumnsDrawn.size() == strips) return;
  copy.stripDrawn.assign(strips, kNeverDrawn);
  copy.stripWanted.assign(strips, kNeverDrawn);
  copy.stripReach.assign(strips, 0);
  copy.stripRows.assign(strips, -1);
  copy.stripColumns.assign(strips, kNoColumns);
  copy.stripColumnsDrawn.assign(strips, kNoColumns);
}

/// Takes the triangle's columns of the page into `columns`.
void Gpu::WidenColumns(const Texture& page, std::pair<int, int>& columns, std::span<const Vertex> vertices,
                       std::span<const uint32_t> triangle) {
  auto& [first, end] = columns;
  for (const uint32_t corner : triangle) {
    const float column = vertices[corner].uv.x * static_cast<float>(page.Width());
    first = std::clamp(static_cast<int>(std::floor(column)), 0, std::min(first, page.Width()));
    end = std::clamp(static_cast<int>(std::ceil(column)), std::max(end, 0), page.Width());
  }
}

void Gpu::MarkStrips(const DrawList& list, const DrawList::Batch& batch) {
  ForEachPaged(list, batch, [&](const Texture& page, Texture::Resident& copy, std::span<const uint32_t> triangle) {
    const int strip = StripOf(page, list.Vertices(), triangle);
    stripOfTriangle[(triangle.data() - list.Indices().data()) / 3] = strip;
    // A triangle across strips, which no baked sprite makes, needs the page whole.
    if (strip < 0) {
      std::ranges::fill(copy.stripDrawn, frame);
      std::ranges::fill(copy.stripColumns, std::pair(0, page.Width()));
      std::ranges::fill(copy.stripColumnsDrawn, std::pair(0, page.Width()));
      return;
    }
    if (copy.stripDrawn[strip] != frame) copy.stripColumnsDrawn[strip] = kNoColumns;
    copy.stripDrawn[strip] = frame;
    WidenColumns(page, copy.stripColumns[strip], list.Vertices(), triangle);
    WidenColumns(page, copy.stripColumnsDrawn[strip], list.Vertices(), triangle);
  });
}

/// Where the columns of a strip that the copy lacks would start in the room below the strips that it holds, or -1 if
/// they are wider than the copy.
int Gpu::LeftInRoom(const Texture& page, const Texture::Resident& copy, size_t strip) {
  if (copy.width >= page.Width()) return 0;
  const auto [start, end] = NeededColumns(copy, strip, page.Width());
  const int left = std::min(start, (page.Width() - copy.width) / kColumnAlign * kColumnAlign);
  return end <= left + copy.width ? left : -1;
}

/// Decodes strips that the copy lacks into the room below what it holds, and strips that it holds too few columns of
/// where they are, if they all fit, rather than making the copy again: only their own texels are decoded, and GL
/// neither clears a new texture nor copies the old one. While a view moves, a strip for which there is no room left
/// takes the rows of one that the view left behind a while ago (IdleStripFor), so that a pan across a place does not
/// make each copy again, 10 to 40 ms each, as its strips come into view.
bool Gpu::AddInRoom(const Texture& page, Texture::Resident& copy, std::span<const size_t> strips, bool forTheFrame) {
  if (!copy.name) return false;

  const auto rowsOf = [&](size_t strip) { return page.stripTops[strip + 1] - page.stripTops[strip]; };
  int rows = copy.height;
  replaced.clear();
  for (const size_t strip : strips) {
    if (copy.stripRows[strip] >= 0) {
      // A strip that comes to draw beyond its columns is decoded again in its own rows, moved along them if need be.
      if (!HasRoomFor(copy, strip, page.Width()) && LeftInRoom(page, copy, strip) < 0) return false;
      continue;
    }
    if (LeftInRoom(page, copy, strip) < 0) return false;
    if (rows + rowsOf(strip) <= copy.rows) {
      rows += rowsOf(strip);
      continue;
    }
    const int idle = IdleStripFor(page, copy, rowsOf(strip), strips, forTheFrame);
    if (idle < 0) return false;
    replaced.push_back({strip, static_cast<size_t>(idle)});
  }
  // Drawn from the sheet by where the sheet held each strip of this copy: it is another copy now.
  DropFromSheet(page, copy);
  copy.serial = ++copiesMade;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  std::optional<std::string> bytes;
  bool damaged = false;
  mipmapsByGl = !copy.halved;
  for (const size_t strip : strips) {
    if (copy.stripRows[strip] < 0) {
      copy.stripLefts[strip] = LeftInRoom(page, copy, strip);
      const auto idle = std::ranges::find(replaced, strip, &std::pair<size_t, size_t>::first);
      if (idle != replaced.end()) {
        copy.stripRows[strip] = std::exchange(copy.stripRows[idle->second], -1);
        copy.stripHeld[idle->second] = {0, 0};
        copy.stripColumns[idle->second] = kNoColumns;
      } else {
        copy.stripRows[strip] = copy.height;
        copy.height += rowsOf(strip);
      }
    } else if (!HasRoomFor(copy, strip, page.Width())) {
      copy.stripLefts[strip] = LeftInRoom(page, copy, strip);
    }
    damaged |= !SendStrip(page, copy, strip, bytes);
  }
  if (damaged) Log::Error("The picture page {} is missing or damaged", page.path);
  if (copy.hasMipmaps && mipmapsByGl) glGenerateMipmap(GL_TEXTURE_2D);
  return true;
}

/// Of the strips that the copy holds, the one with the fewest rows, at least `rows` of them, that has been neither
/// drawn nor about to be reached for kIdleStripReused (kIdleStripTakenForTheFrame where the frame would otherwise make
/// the copy again for what it draws), and is not among `adding` nor given to another already; -1 if
/// there is none, or the view stands still: a character's poses come and go, and one would take the other's rows each
/// time.
int Gpu::IdleStripFor(const Texture& page, const Texture::Resident& copy, int rows, std::span<const size_t> adding,
                      bool forTheFrame) {
  if (!Moving()) return -1;
  // Not the skins' strips, whose poses come and go as the characters move, and a large halved copy keeps room anyway.
  const int64_t idleFor = forTheFrame && !IsLargeHalved(copy) ? kIdleStripTakenForTheFrame : kIdleStripReused;
  int found = -1, foundRows = std::numeric_limits<int>::max();
  for (size_t strip = 0; strip < copy.stripRows.size(); ++strip) {
    const int held = page.stripTops[strip + 1] - page.stripTops[strip];
    const bool idle = frame - copy.stripDrawn[strip] > idleFor && frame - copy.stripWanted[strip] > idleFor;
    if (copy.stripRows[strip] < 0 || !idle || held < rows || held >= foundRows) continue;
    if (std::ranges::find(adding, strip) != adding.end()) continue;
    if (std::ranges::find(replaced, strip, &std::pair<size_t, size_t>::second) != replaced.end()) continue;
    found = static_cast<int>(strip);
    foundRows = held;
  }
  return found;
}

/// Moves the batch's places on pages to where GL's copies, and the batch's sheet if it has one, hold them.
void Gpu::RemapStrips(const DrawList& list, const DrawList::Batch& batch, bool onSheet) {
  ForEachPaged(list, batch, [&](const Texture& page, Texture::Resident& copy, std::span<const uint32_t> triangle) {
    const int strip = stripOfTriangle[(triangle.data() - list.Indices().data()) / 3];
    const Sheet::Member* member = onSheet ? sheet.Find(copy.serial) : nullptr;
    if (member && strip >= 0) {
      const Vec2 corner(member->strips[strip]);
      const auto scale = static_cast<float>(member->scale);
      const Vec2 start(copy.stripLefts[strip], page.stripTops[strip]);
      for (const uint32_t index : triangle) {
        const Vec2 texel = list.Vertices()[index].uv * page.Size() - start;
        vertices[index].uv = (texel / scale + corner) / Vec2(sheet.size);
      }
      return;
    }
    if (strip < 0) return;  // The page is held whole, in its own order.
    const float shift = static_cast<float>(copy.stripRows[strip] - page.stripTops[strip]);
    for (const uint32_t index : triangle) {
      vertices[index].uv.y =
          (list.Vertices()[index].uv.y * static_cast<float>(page.Height()) + shift) / static_cast<float>(copy.rows);
    }
    if (copy.width == page.Width()) return;
    const auto left = static_cast<float>(copy.stripLefts[strip]);
    for (const uint32_t index : triangle) {
      vertices[index].uv.x =
          (list.Vertices()[index].uv.x * static_cast<float>(page.Width()) - left) / static_cast<float>(copy.width);
    }
  });
}

void Gpu::Apply(const DrawList::State& state, const DrawList::State* previous, const Mat4& worldToClip) {
  const bool newProgram = !previous || previous->program != state.program;
  if (newProgram) {
    const LinkedProgram& program = Link(*state.program);
    glUseProgram(program.name);
    glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, glm::value_ptr(worldToClip));
    glUniform1f(program.time, static_cast<float>(std::fmod(Time::Now(), kShaderTimePeriod)));
  }
  if (!previous || previous->blend != state.blend) SetBlend(state.blend);
  if (!previous || previous->stencil != state.stencil) SetStencil(state.stencil);
  if (!newProgram && previous->textures == state.textures && previous->mipLevels == state.mipLevels) return;
  for (size_t unit = 0; unit < state.textures.size(); ++unit) {
    if (unit > 0 && !state.program->textures[unit - 1]) continue;
    Bind(state.textures[unit] ? *state.textures[unit] : Texture::White(), state.mipLevels[unit], unit);
  }
}

const Gpu::LinkedProgram& Gpu::Link(const Program& program) {
  if (const auto known = programs.find(&program); known != programs.end()) return known->second;

  LinkedProgram linked;
  linked.name = glCreateProgram();
  Compile(linked.name, GL_VERTEX_SHADER, kVertexSource);
  Compile(linked.name, GL_FRAGMENT_SHADER, FragmentSource(program).c_str());
  glLinkProgram(linked.name);
  GLint succeeded = GL_FALSE;
  glGetProgramiv(linked.name, GL_LINK_STATUS, &succeeded);
  if (!succeeded) throw Error("a shader does not link");

  glUseProgram(linked.name);
  linked.worldToClip = glGetUniformLocation(linked.name, "worldToClip");
  linked.time = glGetUniformLocation(linked.name, "_Time");
  for (const Program::Input& input : program.values) {
    linked.values.push_back(glGetUniformLocation(linked.name, input.name));
  }
  linked.values.push_back(glGetUniformLocation(linked.name, "_Light"));
  for (int unit = 1; const char* texture : program.textures) {
    if (texture) glUniform1i(glGetUniformLocation(linked.name, texture), unit);
    ++unit;
  }
  return programs[&program] = std::move(linked);
}

void Gpu::Bind(const Texture& texture, int mipLevel, size_t unit) {
  Texture::Resident& resident = texture.IsPage() ? CopyFor(texture, mipLevel) : texture.resident;
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!resident.name) Upload(texture, resident);
  // A halved copy is the page's first mipmap.
  if (resident.halved) mipLevel = std::max(0, mipLevel - 1);
  glBindTexture(GL_TEXTURE_2D, resident.name);
  glBindSampler(unit, samplers[texture.repeats][mipLevel]);
  resident.lastDrawn = frame;

  if (resident.staleBottom > resident.staleTop) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, resident.staleTop, texture.width, resident.staleBottom - resident.staleTop,
                    GL_RGBA, GL_UNSIGNED_BYTE, &texture.pixels.At(0, resident.staleTop));
    resident.staleTop = resident.staleBottom = 0;
  }
  if (mipLevel > 0 && !resident.hasMipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels - 1);
    glGenerateMipmap(GL_TEXTURE_2D);
    resident.hasMipmaps = true;
  }
}

void Gpu::Upload(const Texture& texture, Texture::Resident& copy) {
  // A page bound without going through a list, which draws all of it.
  if (texture.IsPage()) {
    copy.stripDrawn.assign(texture.stripTops.size() - 1, frame);
    copy.stripRows.assign(texture.stripTops.size() - 1, -1);
    copy.stripColumns.assign(texture.stripTops.size() - 1, std::pair(0, texture.Width()));
    copy.stripColumnsDrawn = copy.stripColumns;
    copy.stripWanted.assign(texture.stripTops.size() - 1, kNeverDrawn);
    copy.stripReach.assign(texture.stripTops.size() - 1, 0);
    return UploadPage(texture, copy);
  }
  const bool inMemory = texture.source == Texture::Source::Memory;
  texture.resident = {};
  texture.resident.height = texture.height;
  glGenTextures(1, &texture.resident.name);
  glBindTexture(GL_TEXTURE_2D, texture.resident.name);
  // Tells the driver not to set room aside for mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               inMemory ? texture.pixels.data.data() : nullptr);
  if (!inMemory) SendTransparentRows(texture.width, 0, texture.height);
}

/// The first and one past the last of the page's columns that GL's copy must hold of a strip.
std::pair<int, int> Gpu::NeededColumns(const Texture::Resident& copy, size_t strip, int pageWidth) {
  return NeededColumns(copy.stripColumns[strip], pageWidth);
}

std::pair<int, int> Gpu::NeededColumns(std::pair<int, int> columns, int pageWidth) {
  const auto [first, end] = columns;
  const int start = std::max(0, first - kColumnMargin) / kColumnAlign * kColumnAlign;
  return {start, std::min(pageWidth, (end + kColumnMargin + kColumnAlign - 1) / kColumnAlign * kColumnAlign)};
}

bool Gpu::HoldsColumns(const Texture::Resident& copy, size_t strip, int pageWidth) {
  return HoldsColumns(copy, strip, pageWidth, copy.stripColumns[strip]);
}

/// Whether the copy holds what a strip drawn across `columns` needs.
bool Gpu::HoldsColumns(const Texture::Resident& copy, size_t strip, int pageWidth, std::pair<int, int> columns) {
  const auto [start, end] = NeededColumns(columns, pageWidth);
  return copy.stripHeld[strip].first <= start && end <= copy.stripHeld[strip].second;
}

/// Whether the copy's layout has room for what the strip needs.
bool Gpu::HasRoomFor(const Texture::Resident& copy, size_t strip, int pageWidth) {
  const auto [start, end] = NeededColumns(copy, strip, pageWidth);
  return copy.stripLefts[strip] <= start && end <= copy.stripLefts[strip] + copy.width;
}

/// Makes GL's copy of a page as wide as the widest columns that it must hold of any of its strips, and says where each
/// strip's columns start. A page that repeats is sampled across its whole width, and is held so.
void Gpu::PlaceColumns(const Texture& page, Texture::Resident& copy) {
  const int pageWidth = page.Width();
  copy.stripLefts.assign(copy.stripRows.size(), 0);
  copy.width = 0;
  for (size_t strip = 0; strip < copy.stripRows.size(); ++strip) {
    const auto [start, end] = NeededColumns(copy, strip, pageWidth);
    if (copy.stripRows[strip] >= 0) copy.width = std::max(copy.width, end - start);
  }
  // Less than a step narrower than the page gains nothing.
  if (page.repeats || copy.width + kColumnAlign >= pageWidth) {
    copy.width = pageWidth;
    return;
  }
  const int lastLeft = (pageWidth - copy.width) / kColumnAlign * kColumnAlign;
  for (size_t strip = 0; strip < copy.stripRows.size(); ++strip) {
    if (copy.stripRows[strip] < 0) continue;
    copy.stripLefts[strip] = std::min(NeededColumns(copy, strip, pageWidth).first, lastLeft);
    // Near the page's right edge, a step may not fit: the copy is then as wide as the page.
    if (!HasRoomFor(copy, strip, pageWidth)) {
      copy.width = pageWidth;
      std::ranges::fill(copy.stripLefts, 0);
      return;
    }
  }
}

/// The room that a copy keeps below what it holds, when it is made while a view moves: for the strips that the view is
/// about to reach, and for half as many rows again as it holds, up to kMostSpareBytes.
bool Gpu::Moving() const { return frame - lastLookAhead <= kWantedLifetime; }

int Gpu::SpareRows(const Texture& page, const Texture::Resident& copy, bool withShare) const {
  const int scale = copy.halved ? 2 : 1;
  const size_t bytesPerRow = sizeof(Rgba) * size_t(copy.width / scale) / scale;
  // One that is decoded afresh when it grows, which takes 100 ms and more, is given room for as many rows again.
  const bool decodedAfresh = copy.halved && bytesPerRow * copy.height >= kRedecodeBytes;
  // Whole rows of each mipmap.
  constexpr int kRowStep = 8;
  // A view that stands still draws what it drew: a copy that grows then, as a character shows a new pose, is made as
  // small as before, and what a place holds standing is as it was; but for one that would be decoded afresh, which
  // keeps room for a pose or two, so that a new one decodes only its own strip.
  if (!Moving()) {
    if (!decodedAfresh) return 0;
    return static_cast<int>(Gpu::kStandingRoomBytes / std::max<size_t>(bytesPerRow, 1)) / kRowStep * kRowStep;
  }
  int wanted = 0;
  for (size_t strip = 0; strip < copy.stripRows.size(); ++strip) {
    if (copy.stripRows[strip] < 0 && frame - copy.stripWanted[strip] <= kWantedLifetime) {
      wanted += page.stripTops[strip + 1] - page.stripTops[strip];
    }
  }
  const int share = !withShare ? 0 : decodedAfresh ? copy.height : copy.height / 2;
  const int more = static_cast<int>(std::min<size_t>(share, kMostSpareBytes / std::max<size_t>(bytesPerRow, 1)));
  return (wanted + more) / kRowStep * kRowStep;
}

/// Lays out the copy that would take the place of `old`: the strips drawn now and those drawn lately that it holds, one
/// under another, its width, and its rows with the room that it keeps, less the share for strips further on unless
/// `withShare`. Whether it is halved, the caller says.
void Gpu::LayOut(const Texture& page, const Texture::Resident& old, Texture::Resident& copy, bool withShare) const {
  copy.height = 0;
  copy.stripRows.assign(old.stripDrawn.size(), -1);
  copy.stripColumns.assign(old.stripDrawn.size(), kNoColumns);
  for (size_t strip = 0; strip < old.stripDrawn.size(); ++strip) {
    const bool recent = old.stripRows[strip] >= 0 && frame - old.stripDrawn[strip] <= kStripLifetime;
    if (old.stripDrawn[strip] != frame && !recent) {
      // The columns that the look-ahead found of it in this frame, for it to go in with once the copy is made: a
      // copy made again ahead of the view for its nearest strips is given the next ones in the same frame.
      if (strip < old.stripWanted.size() && old.stripWanted[strip] == frame) {
        copy.stripColumns[strip] = old.stripColumns[strip];
      }
      continue;
    }
    copy.stripRows[strip] = copy.height;
    copy.height += page.stripTops[strip + 1] - page.stripTops[strip];
    copy.stripColumns[strip] = old.stripColumns[strip];
    // A strip that comes to draw beyond the columns held of it is likely to go on doing so, as the view pans across
    // its pictures: it is held whole from then on, so that it makes the copy again for its columns at most once.
    if (old.stripRows[strip] >= 0 && !HoldsColumns(old, strip, page.Width())) {
      copy.stripColumns[strip] = {0, page.Width()};
    }
  }
  copy.stripDrawn = old.stripDrawn;
  copy.stripColumnsDrawn = old.stripColumnsDrawn;
  copy.stripWanted = old.stripWanted;
  copy.stripReach = old.stripReach;
  PlaceColumns(page, copy);
  copy.rows = copy.height + SpareRows(page, copy, withShare);
}

/// The bytes of the texture that GL makes for a copy so laid out, its mipmaps with it.
size_t Gpu::TextureBytes(const Texture& page, const Texture::Resident& copy) {
  const int scale = copy.halved ? 2 : 1;
  const size_t texels = size_t(copy.width / scale) * size_t(copy.rows / scale);
  return sizeof(Rgba) * texels * (MipLevels(page, copy) > 1 ? 4 : 3) / 3;
}

/// A halved copy has mipmaps of its own; one at full size is drawn from mipmaps only if its page cannot be halved.
int Gpu::MipLevels(const Texture& page, const Texture::Resident& copy) {
  return copy.halved ? kMipLevels - 1 : (page.drawnSmaller && !page.Halves() ? kMipLevels : 1);
}

/// GL's copy of a page holds only the strips that are drawn, one under another. When the list needs one that it lacks,
/// the copy is made again, without those that have not been drawn for a while; what it keeps is copied inside GL.
void Gpu::UploadPage(const Texture& page, Texture::Resident& copy, bool ahead) {
  const bool halved = &copy == &page.shrunk;
  Texture::Resident old = std::exchange(copy, {});
  if (old.serial) DropFromSheet(page, old);
  page.onSheet[halved ? 1 : 0] = false;
  copy.serial = ++copiesMade;
  copy.halved = halved;
  LayOut(page, old, copy);
  // Made for the frame that draws it while a view moves, a copy faults in every page of its texture that the memory
  // made ready does not cover, about a millisecond a megabyte, in that very frame: it keeps room then only for the
  // strips that the view is about to reach, and the look-ahead makes it again with the share for strips further on,
  // once memory is ready for it. The second frame of a pan makes again so the copies that the view stood with: the
  // cat house's wall page took 20.1 MB and 15 ms to make where 14.1 MB held what it drew and was about to, in 8 ms.
  if (!ahead && Moving() && TextureBytes(page, copy) + kReserveSlack > Window::MemoryReserved()) {
    LayOut(page, old, copy, false);
  }

  // A large halved copy, the characters' skins above all, is let go before its successor is made, which decodes it
  // afresh: copied inside GL, the two would be held at once, and a picture of a skin first shown a moment after the
  // arrival would lift the place's peak by the whole copy. Decoding takes longer, but such a copy seldom grows, but
  // while a view pans, which brings characters and their poses into view one after another: it is then copied, in a
  // fifth of the time, and made again ahead of the view as other copies are.
  if (IsLargeHalved(old) && !Moving()) {
    released.push_back(std::exchange(old, {}));
    DeleteReleased();
  }
  const int scale = halved ? 2 : 1;
  const glm::ivec2 size(copy.width / scale, copy.rows / scale);
  const int levels = MipLevels(page, copy);
  // While a view moves, a large copy takes the memory made ready for it in the frames before (DecodeAhead).
  const size_t textureBytes = TextureBytes(page, copy);
  // What of the reserve is ready comes with it, even short of the whole texture: its pages are faulted in either way,
  // and those ready need not be in this frame.
  const bool reserved = textureBytes >= kLeastReserved && Window::MemoryReserved() > 0 &&
                        textureBytes + kReserveSlack <= Window::kMostReservedBytes;
  if (Moving() && reserved) Window::ReleaseMemoryReserve();
  madeBytes += textureBytes;
  glGenTextures(1, &copy.name);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  if (levels > 1) {
    // Room for every level from the start, so that making them needs no second copy of the page.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  mipmapsByGl = !halved;
  SendStrips(page, copy, old);
  if (levels > 1) {
    // A halved copy's strips copied from the old copy bring their mipmap with them, and those decoded make theirs.
    if (mipmapsByGl) glGenerateMipmap(GL_TEXTURE_2D);
    copy.hasMipmaps = true;
  }

  if (old.name) released.push_back(std::move(old));
  DeleteReleased();
  if (std::ranges::find(residentPages, &page) == residentPages.end()) residentPages.push_back(&page);
}

void Gpu::BindTarget(Texture* target, bool withStencil) {
  if (!target) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (target->IsPage()) throw Error("the baked page {} cannot be drawn into", target->path);

  Texture::Resident& resident = target->resident;
  if (!resident.framebuffer) {
    Bind(*target, 0, 0);
    // From here on GL has the only true copy.
    target->source = Texture::Source::Target;
    target->pixels = {};
    glGenFramebuffers(1, &resident.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.name, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
  if (withStencil && !resident.stencil) {
    glGenRenderbuffers(1, &resident.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, resident.stencil);
    // Masks need only the stencil: without depth, it takes a quarter of the room.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target->width, target->height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resident.stencil);
  }
}

void Gpu::ClearWindow() {
  BindTarget(nullptr, false);
  Clear(Color::Black(), false);
}

void Gpu::LookAhead(const DrawList& list, const Rect& view) {
  if (lastLookAhead != frame) pagesAhead.clear();
  lastLookAhead = frame;
  ForEachStripFound(list, pagesAhead, [&](Texture::Resident& copy, int strip, std::span<const uint32_t> triangle) {
    const float reach = Beyond(view, list.Vertices(), triangle);
    if (copy.stripWanted[strip] != frame || reach < copy.stripReach[strip]) copy.stripReach[strip] = reach;
    copy.stripWanted[strip] = frame;
    // About to be drawn: not to be let go as idle for the sake of room, and decoded again a moment later.
    if (copy.name) copy.lastDrawn = frame;
  });
}

void Gpu::LookAround(const DrawList& list) {
  lookedAround = frame;
  ForEachStripFound(list, pagesAround, [&](Texture::Resident& copy, int strip, std::span<const uint32_t>) {
    // Held as if drawn in this frame, so that the frame's copies take it, but with none of its columns drawn: a
    // strip that the view never comes to draw is not what makes a copy be let go as undrawn (EndFrame).
    if (copy.stripDrawn[strip] != frame) copy.stripColumnsDrawn[strip] = kNoColumns;
    copy.stripDrawn[strip] = frame;
  });
}

/// Visits each strip of a page that a list found beyond the view draws from, with the triangle that draws from it,
/// gathering its pages into `pages`, and widens the columns held of it to what the list draws. The list is never
/// drawn: what its batches would have shared counts for no sheet.
template <class F>
void Gpu::ForEachStripFound(const DrawList& list, std::vector<const Texture*>& pages, F&& visit) {
  for (const DrawList::Batch& batch : list.Batches()) {
    TakePagesOf(batch, pages);
    ForEachPaged(list, batch, [&](const Texture& page, Texture::Resident& copy, std::span<const uint32_t> triangle) {
      const int strip = StripOf(page, list.Vertices(), triangle);
      if (strip < 0) return;
      visit(copy, strip, triangle);
      WidenColumns(page, copy.stripColumns[strip], list.Vertices(), triangle);
    });
  }
  for (const Texture* page : pages) page->sheetWants = {};
}

void Gpu::DecodeAhead() {
  if (lastLookAhead != frame) return;
  // GL's threads draw the frame while the strips are decoded.
  glFlush();
  // What the frame has decoded already, for what it drew, counts against the budget.
  size_t budget = kLookAheadBytes - std::min(sentBytes, kLookAheadBytes);
  // Nearest first: what the view reaches soonest has the fewest frames left to come in. A pan's first look-ahead finds
  // the strips of half a view at once, and in the order of the pages the rabbit house's kitchen and smoke, each too
  // large for one frame's budget and a few steps away, came after strips that the view reached twenty steps later,
  // and were decoded, 2.8 MB each, by the frames that first drew them.
  reached.clear();
  for (const Texture* page : pagesAhead) {
    for (Texture::Resident* copy : {&page->resident, &page->shrunk}) {
      for (size_t strip = 0; strip < copy->stripWanted.size(); ++strip) {
        const bool held = copy->stripRows[strip] >= 0 && HoldsColumns(*copy, strip, page->Width());
        if (copy->stripWanted[strip] == frame && !held) reached.push_back({copy->stripReach[strip], page, copy, strip});
      }
    }
  }
  std::ranges::stable_sort(reached, {}, &Reached::reach);
  for (size_t first = 0, end = 0; first < reached.size(); first = end) {
    // Those of one copy that come one after another go in together.
    stripsAhead.clear();
    while (end < reached.size() && reached[end].copy == reached[first].copy) {
      stripsAhead.push_back(reached[end++].strip);
    }
    SendAhead(*reached[first].page, *reached[first].copy, budget);
  }
  // For a share of the frame's time for the look-ahead that it left, and a third of it at least, since the frames
  // that a pan across large strips spends decoding leave none; for all of it while a copy waits for the memory, which
  // at a third took longer than its wait for the cat house's largest copy, so that it was made in memory of its own
  // after all. GL's threads are still drawing the frame meanwhile.
  if (!remadeAhead) {
    const size_t share = waitingForMemory ? kLookAheadBytes : std::max(budget, kLookAheadBytes / 3);
    Window::GrowMemoryReserve(ReserveBytes(), kReserveTimePerFrame * share / kLookAheadBytes);
  }
  waitingForMemory = false;
}

/// Decodes into the copy those of `stripsAhead`, which the view is about to reach, that fit the budget, in their
/// order: into the room below what it holds, or as a copy of their own where GL holds none yet. A copy that would have
/// to be made again for them is left to the frame that draws them, unless it is small enough to be made again within
/// the budget.
void Gpu::SendAhead(const Texture& page, Texture::Resident& copy, size_t& budget) {
  const size_t sentBefore = sentBytes;
  const auto stripBytes = [&](size_t strip) {
    return sizeof(Rgba) * page.Width() * size_t(page.stripTops[strip + 1] - page.stripTops[strip]);
  };
  // Those that it lacks, and those that it holds too few columns of. A strip larger than the whole budget, as some
  // of the skins' and the furniture's are, 3 to 4 MB, is decoded a part a frame and added once it is whole: decoded
  // in one frame, alone, it took 8 to 14 ms where the pan's frames took 4 to 6.
  stripsToAdd.clear();
  size_t bytes = 0;
  const auto left = [&] { return budget - std::min(budget, bytes + (sentBytes - sentBefore)); };
  for (const size_t strip : stripsAhead) {
    // Taken in by the copy made again for those before it.
    if (copy.stripRows[strip] >= 0 && HoldsColumns(copy, strip, page.Width())) continue;
    if (stripBytes(strip) > kLookAheadBytes) {
      if (DecodePart(page, copy, strip, left())) stripsToAdd.push_back(strip);
      continue;
    }
    if (stripBytes(strip) > left()) continue;
    bytes += stripBytes(strip);
    stripsToAdd.push_back(strip);
  }
  if (stripsToAdd.empty()) {
    sentAheadBytes += sentBytes - sentBefore;
    budget -= std::min(budget, sentBytes - sentBefore);
    return;
  }
  const bool added = AddInRoom(page, copy, stripsToAdd);
  if (!added && MayBeMadeAhead(copy, bytes, budget)) {
    // Counted as drawn now, so that the copy takes them and keeps them as long as what was drawn lately; as they were,
    // if it waits.
    waitedDrawn.clear();
    for (const size_t strip : stripsToAdd) waitedDrawn.push_back(std::exchange(copy.stripDrawn[strip], frame));
    if (WaitsForMemory(page, copy)) {
      for (size_t i = 0; i < stripsToAdd.size(); ++i) copy.stripDrawn[stripsToAdd[i]] = waitedDrawn[i];
    } else {
      remadeAhead = true;
      UploadPage(page, copy, true);
      copy.lastDrawn = frame;
    }
  }
  const size_t sent = sentBytes - sentBefore;
  for (const size_t strip : stripsToAdd) {
    if (copy.stripRows[strip] >= 0) copy.stripDrawn[strip] = frame;
  }
  sentAheadBytes += sent;
  budget -= std::min(budget, sent);
}

bool Gpu::DecodePart(const Texture& page, const Texture::Resident& copy, size_t strip, size_t budget) {
  const bool halved = &copy == &page.shrunk;
  auto found = std::ranges::find_if(
      partStrips, [&](const std::unique_ptr<PartStrip>& part) { return part->page == &page && part->strip == strip; });
  // One that began for the other copy alone goes on for it; this copy's turn comes once that one has taken it.
  if (found != partStrips.end() && !(*found)->For(halved).wanted) return false;
  if (found == partStrips.end()) {
    // Begun only with the budget for a part of it. The strips come here nearest the view first (DecodeAhead), so one
    // begun farther off waits while one that the view reaches sooner is decoded, and goes on once that is whole: the
    // rabbit house's smoke, drawn small only as the view neared it, waited behind strips that lay further on, and
    // the frame that first drew it decoded it for itself. One that the view is no longer about to reach makes way;
    // those whole wait to be added.
    if (budget < sizeof(Rgba) * page.Width() * kPartRows) return false;
    std::erase_if(partStrips, [&](const auto& part) { return !part->Whole() && !StillWanted(*part); });
    if (partStrips.size() >= kMostPartStrips) return false;
    StartPart(page, strip);
    found = partStrips.end() - 1;
  }
  PartStrip& part = **found;
  if (part.Whole()) return true;
  const size_t rowBytes = sizeof(Rgba) * page.Width();
  Pixels band;
  for (size_t rows = budget / rowBytes; rows >= kPartRows && !part.decoder->Done(); rows -= kPartRows) {
    if (!part.decoder->Next(kPartRows, band)) {
      // Damaged: the frame that draws it decodes it, and says so.
      partStrips.erase(found);
      return false;
    }
    sentBytes += rowBytes * band.height;
    if (part.full.wanted) part.full.Keep(band);
    if (part.halver) part.halver->Add(band);
  }
  if (!part.Whole()) return false;
  if (part.halver) part.halver->Finish();
  part.full.Finish();
  part.halved.Finish();
  return true;
}

/// Starts decoding a strip in parts, for each of the page's copies that the view is about to reach it in and that lacks
/// it: decoded once, its rows are kept at full size, halved, or both.
void Gpu::StartPart(const Texture& page, size_t strip) {
  PartStrip& part = *partStrips.emplace_back(std::make_unique<PartStrip>());
  part.page = &page;
  part.strip = strip;
  part.bytes = Assets::ReadFile(page.path).value_or("");
  part.decoder.emplace(part.bytes, page.Width(), page.Height(), static_cast<int>(strip));
  const int height = page.stripTops[strip + 1] - page.stripTops[strip];
  const auto wants = [&](const Texture::Resident& copy) {
    return strip < copy.stripWanted.size() && copy.stripWanted[strip] == frame &&
           !(copy.stripRows[strip] >= 0 && HoldsColumns(copy, strip, page.Width()));
  };
  if (wants(page.resident)) part.full.Start(page.Width(), height);
  if (wants(page.shrunk)) {
    part.halved.Start(page.Width() / 2, height / 2);
    part.halver.emplace([&part](int, const Pixels& rows) { part.halved.Keep(rows); });
  }
}

/// Whether a copy that a strip is decoded in parts for was about to reach it in this frame or the one before.
bool Gpu::StillWanted(const PartStrip& part) const {
  const auto wanting = [&](const Texture::Resident& copy, const PartStrip::Rows& rows) {
    return rows.wanted && part.strip < copy.stripWanted.size() && frame - copy.stripWanted[part.strip] <= 1;
  };
  return wanting(part.page->resident, part.full) || wanting(part.page->shrunk, part.halved);
}

/// Lets go of the strips decoded in parts once the view is no longer about to reach them, or their copies hold them.
void Gpu::DropPartStrips() {
  std::erase_if(partStrips, [&](const std::unique_ptr<PartStrip>& part) {
    const auto drop = [&](const Texture::Resident& copy, PartStrip::Rows& rows) {
      if (!rows.wanted) return;
      // A copy let go since, as one mostly idle is, knows none of its strips.
      const bool known = part->strip < copy.stripRows.size();
      const bool held =
          known && copy.stripRows[part->strip] >= 0 && HoldsColumns(copy, part->strip, part->page->Width());
      if (!known || held || frame - copy.stripWanted[part->strip] > kWantedLifetime) rows.Stop();
    };
    drop(part->page->resident, part->full);
    drop(part->page->shrunk, part->halved);
    if (!part->halved.wanted) part->halver.reset();
    return !part->Wanted();
  });
}

/// Whether a copy that lacks room or columns for what the view is about to reach may be made again ahead of the view,
/// decoding `decoded` bytes of strips: one not yet made, or one a frame of those that GL copies into their successor,
/// up to kMostBytesMadeAhead. A large halved copy is decoded afresh whole, and is made again only on need.
bool Gpu::MayBeMadeAhead(const Texture::Resident& copy, size_t decoded, size_t budget) const {
  if (decoded > budget) return false;
  if (!copy.name) return true;
  const int scale = copy.halved ? 2 : 1;
  const size_t bytes = sizeof(Rgba) * size_t(copy.width / scale) * size_t(copy.rows / scale);
  return !remadeAhead && (IsLargeHalved(copy) ? Moving() : bytes <= kMostBytesMadeAhead);
}

/// Whether a large copy that would be made again ahead of the view waits for the memory made ready for it, as it does
/// for at most kMostFramesWaited: it is made again half a view before the view reaches what it lacks, and the copies
/// made while the view stood are made again in the first few frames of a pan, before any memory is ready. What it waits
/// for is its successor as UploadPage would lay it out, with the strips to come marked drawn: a guess short of it
/// found the memory ready but too small to take the texture, which then faulted in every page of its own (the cat
/// house's copy of 23.6 MB, against 22 made ready, and her home's of 15.5 against 16 less GL's own share).
bool Gpu::WaitsForMemory(const Texture& page, Texture::Resident& copy) {
  if (!copy.name) return false;
  successorLayout.halved = copy.halved;
  LayOut(page, copy, successorLayout);
  const size_t successor = TextureBytes(page, successorLayout);
  const bool ready =
      successor + kReserveSlack <= Window::MemoryReserved() || Window::MemoryReserved() == Window::kMostReservedBytes;
  if (successor < kLeastWaitedFor) return false;
  // The reserve grows towards the largest such copy, and no further.
  reserveWanted = std::max(reserveWanted, successor + kReserveSlack);
  if (ready) return false;
  // A wait long past, for strips that the view then turned away from, starts afresh.
  if (copy.waitingSince < 0 || frame - copy.waitingSince > 2 * kMostFramesWaited) copy.waitingSince = frame;
  waitingForMemory |= frame - copy.waitingSince < kMostFramesWaited;
  return frame - copy.waitingSince < kMostFramesWaited;
}

/// What the memory made ready for a moving view grows towards: what the largest copy that waits for it in this frame
/// would take, or else what the largest that does not wait would, and no further. Ready up to the most that malloc
/// takes from its heap whatever the pan made again, it lifted every pan's peak by up to 30 MB.
size_t Gpu::ReserveBytes() const { return std::max(kLeastWaitedFor + kReserveSlack, reserveWanted); }

/// How long a page must have gone undrawn to be let go for the sake of room. A large halved copy, the characters'
/// skins above all, is decoded afresh whole when it comes back, 50 to 140 ms: while a view pans, the characters that it
/// leaves behind for a moment would otherwise be let go at once, and their return stall the frame that draws them.
int64_t Gpu::LeastIdleDropped(const Texture& page) { return IsLargeHalved(page.shrunk) ? kLargeCopyKept : 0; }

/// Whether a copy is a halved one so large that it is decoded afresh, rather than copied inside GL, when it grows.
bool Gpu::IsLargeHalved(const Texture::Resident& copy) {
  return copy.name && copy.halved && sizeof(Rgba) * size_t(copy.width / 2) * size_t(copy.height / 2) >= kRedecodeBytes;
}

void Gpu::EndFrame() {
  // A view that stands still makes no copy again: what was kept for one goes back.
  if (!Moving()) Window::DropMemoryReserve();
  DropPartStrips();
  drawsSeveralTargets = std::exchange(severalTargetsNow, false);
  drawnYet = false;
  remadeAhead = false;
  reserveWanted = 0;
  sentBytesBefore = std::exchange(sentBytes, 0);
  sentAheadBytesBefore = std::exchange(sentAheadBytes, 0);
  madeBytesBefore = std::exchange(madeBytes, 0);
  // A copy a quarter of which is no longer drawn is let go, and made afresh from what is drawn next. Not a large
  // halved copy, which would be decoded afresh whole, 50 to 140 ms for the skins, in the very next frame that draws a
  // character: it lets go of what it no longer draws when it must grow, and is made again then in any case.
  for (size_t i = residentPages.size(); i-- > 0;) {
    const Texture& page = *residentPages[i];
    for (Texture::Resident* copy : {&page.resident, &page.shrunk}) {
      if (IsLargeHalved(*copy)) continue;
      int idleRows = 0;
      for (size_t strip = 0; strip < copy->stripRows.size(); ++strip) {
        // A strip held for what the view was about to reach and never drew is not counted: held since a jump, as
        // the strips around the view at an arrival are, it would have the copy let go and made afresh from what the
        // view draws a few seconds later, 10 to 50 ms in a view that stands still.
        const bool everDrawn = copy->stripColumnsDrawn[strip] != kNoColumns;
        const bool idle = copy->stripRows[strip] >= 0 && everDrawn && frame - copy->stripDrawn[strip] > kStripLifetime;
        if (idle) idleRows += page.stripTops[strip + 1] - page.stripTops[strip];
      }
      if (copy->name && idleRows > 0 && 4 * idleRows >= copy->height) ReleaseCopy(page, *copy);
    }
  }

  const bool sheetDrawn = std::ranges::any_of(
      sheet.members, [&](const Sheet::Member& member) { return frame - member.lastDrawn <= kStripLifetime; });
  if (sheet.name && !sheetDrawn) {
    released.push_back({.name = sheet.name});
    sheet = {};
  }

  size_t bytes = 0;
  for (const Texture* page : residentPages) bytes += BytesOf(*page);
  const auto lastDrawn = [](const Texture* page) {
    return std::max(page->resident.name ? page->resident.lastDrawn : kNeverDrawn,
                    page->shrunk.name ? page->shrunk.lastDrawn : kNeverDrawn);
  };
  // The stalest page goes first, of those that have gone undrawn as long as they must: over the budget, one kept
  // longer, the skins of a character that a pan left behind a moment ago, does not keep the rest.
  while (true) {
    const bool over = bytes > kPageBudget;
    const Texture* stalest = nullptr;
    for (const Texture* page : residentPages) {
      const bool droppable = frame - lastDrawn(page) > (over ? LeastIdleDropped(*page) : kPageLifetime);
      if (droppable && (!stalest || lastDrawn(page) < lastDrawn(stalest))) stalest = page;
    }
    if (!stalest) break;
    bytes -= BytesOf(*stalest);
    Release(*stalest);
  }
  DeleteReleased();
  ++frame;
}

void Gpu::ReleaseAllPages() {
  // Released from the last: each release takes its page off the list.
  while (!residentPages.empty()) Release(*residentPages.back());
  if (sheet.name) {
    released.push_back({.name = sheet.name});
    sheet = {};
  }
  DeleteReleased();
  TakeUpGlsBatches();
  glFinish();
  Window::GiveBackFreedMemory();
}

/// Software GL frees a deleted texture only once the batch of work that last drew from it is taken up again for new
/// work, and a place that drew into a picture of its own as well as the screen (her home's mirror) leaves a batch
/// unused until then: her home's 74 MB of copies stayed beside the hub's in its first frame. Work handed over back to
/// back, without waiting between, finds the batch before still under way and takes up another; waiting would have GL
/// take up the same idle one each time.
void Gpu::TakeUpGlsBatches() {
  if (!tinyTarget) {
    glGenTextures(1, &tinyTarget);
    glBindTexture(GL_TEXTURE_2D, tinyTarget);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &tinyFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, tinyFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tinyTarget, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, tinyFramebuffer);
  for (int batch = 0; batch < kBatchesTakenUp; ++batch) {
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

/// A place that draws into a picture of its own as well as the screen, her home's mirror, leaves one of GL's batches
/// of work unused from frame to frame, and what it last drew from with it: taken up, it lets go of the deleted copies
/// that it held, 37 MB in her home after a layout, whose pieces the view had swept across. What is bound stays bound.
/// Only then: where a frame draws into one target, GL sometimes took up the batch that still held a large copy let go
/// just before its successor was made, and held both.
void Gpu::TakeUpGlsBatchesWhereTheyWere() {
  GLint target = 0, texture = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  TakeUpGlsBatches();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
}

void Gpu::HandOver() { glFlush(); }

void Gpu::Finish() { glFinish(); }

size_t Gpu::PageBytes() const {
  size_t bytes = SheetBytes();
  for (const Texture* page : residentPages) bytes += BytesOf(*page);
  return bytes;
}

Pixels Gpu::Read(const Texture& target) {
  BindTarget(const_cast<Texture*>(&target), false);
  Pixels pixels(target.width, target.height);
  glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
  return pixels;
}

void Gpu::SwapPictures(Texture& a, Texture& b) {
  if (a.source != Texture::Source::Target || b.source != Texture::Source::Target || a.Size() != b.Size()) {
    throw Error("only two drawn pictures of one size can be exchanged");
  }
  std::swap(a.resident, b.resident);
}

void Gpu::Write(Texture& target, int x, int y, const Pixels& patch) {
  Bind(target, 0, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE, patch.data.data());
}

}  // namespace tt
