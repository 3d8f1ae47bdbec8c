// What a screen of pixels costs software GL, drawn in each of the ways that the game draws: a quad over the whole
// screen or in squares and rows of a backdrop's tiles, blended or not, tinted, over a stencil, or from a mipmapped
// picture. Each way draws its layers over a cleared screen of 1920x1080; the time of one layer is told from the
// difference between one and several. Software GL drops what an opaque unblended quad hides wherever it covers the
// whole of one of its tiles of the screen, so the later layers of a way without blending cost next to nothing.

#include <GLES3/gl32.h>

#include "bare_sprites/bare_sprites.h"
#include "bench.h"
#include "engine/core/log.h"

namespace tt::Bench {
namespace {

using namespace SpriteScene;

constexpr const char* kVertexSource =
    "#version 300 es\nlayout(location = 0) in vec4 corner; layout(location = 1) in vec4 vertexColor; out vec2 uv;"
    "out vec4 color; void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; color = vertexColor; }";
constexpr const char* kTextureSource =
    "#version 300 es\nprecision highp float; uniform highp sampler2D page; in vec2 uv; in vec4 color; out vec4 pixel;"
    "void main() { pixel = texture(page, uv); }";
constexpr const char* kTintedSource =
    "#version 300 es\nprecision highp float; uniform highp sampler2D page; in vec2 uv; in vec4 color; out vec4 pixel;"
    "void main() { pixel = texture(page, uv) * color; }";

struct Way {
  const char* name;
  int layers = 1;
  bool blended = true;
  bool tinted = false;
  bool stencil = false;   ///< The picture has a stencil beside it, cleared with it.
  bool mipmaps = false;   ///< Drawn from a mipmapped copy, as a picture drawn small is.
  glm::ivec2 quad{0, 0};  ///< The pixels of each quad, or none for one over the whole screen.
};

struct Corner {
  Vec2 position, uv;
  Rgba color;
};

GLuint MakeProgram(const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexSource}, std::pair{GL_FRAGMENT_SHADER, fragmentSource}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

GLuint MakePage(const Pixels& pixels, bool mipmaps) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // As the game samples a picture drawn small: the nearest of its first mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (mipmaps) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, 1);
  return texture;
}

/// The backdrop of the page, one picture texel a pixel, in quads of the way's size, each layer a texel further on.
std::vector<Corner> Layers(const Way& way) {
  std::vector<Corner> corners;
  const glm::ivec2 quad = way.quad.x > 0 ? way.quad : glm::ivec2(kWidth, kHeight);
  const Vec2 screen(kWidth, kHeight);
  for (int layer = 0; layer < way.layers; ++layer) {
    for (int y = 0; y < kHeight; y += quad.y) {
      for (int x = 0; x < kWidth; x += quad.x) {
        const Vec2 low(x, y), high(std::min(x + quad.x, kWidth), std::min(y + quad.y, kHeight));
        for (const Vec2& along : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
          const Vec2 at = glm::mix(low, high, along);
          corners.push_back({at * 2.f / screen - 1.f, (at + float(layer)) / float(kPageSide), {255, 255, 255, 255}});
        }
      }
    }
  }
  return corners;
}

}  // namespace

void CompareFill() {
  const std::vector<Way> ways{
      {.name = "one screen, blended"},
      {.name = "four screens, blended", .layers = 4},
      {.name = "four screens, tinted", .layers = 4, .tinted = true},
      {.name = "four screens, over a stencil", .layers = 4, .stencil = true},
      {.name = "four screens, mipmapped", .layers = 4, .mipmaps = true},
      {.name = "four screens, in squares of 96", .layers = 4, .quad = {96, 96}},
      {.name = "four screens, in squares of 48", .layers = 4, .quad = {48, 48}},
      {.name = "four screens, in squares of 24", .layers = 4, .quad = {24, 24}},
      {.name = "one screen, unblended", .blended = false},
      {.name = "one screen, in squares of 124, blended", .quad = {124, 124}},
      {.name = "one screen, in squares of 124, unblended", .blended = false, .quad = {124, 124}},
      {.name = "one screen, in pairs of 124, unblended", .blended = false, .quad = {248, 124}},
      {.name = "one screen, in runs of 992 by 124, unblended", .blended = false, .quad = {992, 124}},
  };
  const Pixels page = DrawPage();
  const GLuint plainPage = MakePage(page, false), mipmappedPage = MakePage(page, true);
  const GLuint plain = MakeProgram(kTextureSource), tinted = MakeProgram(kTintedSource);
  ScreenTarget target;
  GLuint stencil = 0;
  glGenRenderbuffers(1, &stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, kWidth, kHeight);

  GLuint vertexArray = 0, buffer = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner),
                        reinterpret_cast<void*>(offsetof(Corner, color)));

  std::vector<std::vector<Corner>> layers;
  std::vector<std::function<void()>> draws;
  for (const Way& way : ways) layers.push_back(Layers(way));
  for (size_t i = 0; i < ways.size(); ++i) {
    draws.emplace_back([&, i] {
      const Way& way = ways[i];
      target.BeginFrame();
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, way.stencil ? stencil : 0);
      if (way.stencil) glClear(GL_STENCIL_BUFFER_BIT);
      glUseProgram(way.tinted ? tinted : plain);
      glActiveTexture(GL_TEXTURE0);
      glBindSampler(0, 0);
      glBindTexture(GL_TEXTURE_2D, way.mipmaps ? mipmappedPage : plainPage);
      way.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glBindVertexArray(vertexArray);
      glBindBuffer(GL_ARRAY_BUFFER, buffer);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(layers[i].size() * sizeof(Corner)), layers[i].data(),
                   GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(layers[i].size()));
    });
  }
  const std::vector<double> ms = MedianFrameMs(draws);
  for (size_t i = 0; i < ways.size(); ++i) {
    fmt::print("{:<42} {:6.2f} ms, {:6} triangles\n", ways[i].name, ms[i], layers[i].size() / 3);
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
  glDeleteRenderbuffers(1, &stencil);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &vertexArray);
  for (const GLuint texture : {plainPage, mipmappedPage}) glDeleteTextures(1, &texture);
  glDeleteProgram(plain);
  glDeleteProgram(tinted);
}

}  // namespace tt::Bench
