// Scratch: what a screen of pixels costs software GL under each way the game draws them.
#include <GLES3/gl32.h>

#include <chrono>

#include "bare_sprites/bare_sprites.h"
#include "bench.h"
#include "engine/core/log.h"

namespace tt::Bench {
namespace {
using namespace SpriteScene;

constexpr const char* kVertex =
    "#version 300 es\nlayout(location = 0) in vec4 corner; layout(location = 1) in vec4 vcolor; out vec2 uv; out vec4 "
    "color; void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; color = vcolor; }";
constexpr const char* kTex =
    "#version 300 es\nprecision highp float; uniform highp sampler2D page; in vec2 uv; in vec4 color; out vec4 pixel;"
    "void main() { pixel = texture(page, uv); }";
constexpr const char* kTexColor =
    "#version 300 es\nprecision highp float; uniform highp sampler2D page; in vec2 uv; in vec4 color; out vec4 pixel;"
    "void main() { pixel = texture(page, uv) * color; }";

GLuint Program(const char* fragment) {
  const GLuint program = glCreateProgram();
  for (auto [stage, source] : {std::pair{GL_VERTEX_SHADER, kVertex}, {GL_FRAGMENT_SHADER, fragment}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

struct Way {
  const char* name;
  bool color = false, stencil = false, replace = false, mip = false;
  int cell = 0;           // pixels of a quad's side; 0 for one quad over the screen
  float texels = 1.0f;    // texels a pixel
  int layers = 4;
  bool ball = false;      // sample the 96-texel ball, tiled, in place of the backdrop
  bool noClear = false;
  int cellWide = 0;  // a quad's width, if not its side
};

struct Vert {
  float x, y, u, v;
  uint8_t r, g, b, a;
};

void AddRect(std::vector<Vert>& out, Vec2 p0, Vec2 p1, Vec2 t0, Vec2 t1) {
  const Vec2 screen(kWidth, kHeight);
  auto at = [&](float fx, float fy) {
    const Vec2 p = glm::mix(p0, p1, Vec2(fx, fy)) * 2.f / screen - 1.f;
    const Vec2 t = glm::mix(t0, t1, Vec2(fx, fy)) / float{kPageSide};
    return Vert{p.x, p.y, t.x, t.y, 255, 255, 255, 255};
  };
  for (auto [fx, fy] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}})
    out.push_back(at(fx, fy));
}

}  // namespace

void CompareFill() {
  const Pixels page = DrawPage();
  GLuint texture = 0, mipTexture = 0;
  for (GLuint* t : {&texture, &mipTexture}) {
    glGenTextures(1, t);
    glBindTexture(GL_TEXTURE_2D, *t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.data.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (t == &mipTexture) {
      glGenerateMipmap(GL_TEXTURE_2D);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, 1);
    } else {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
  }
  const GLuint tex = Program(kTex), texColor = Program(kTexColor);
  ScreenTarget target;
  GLuint plainFb = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, reinterpret_cast<GLint*>(&plainFb));
  // A second picture of the same size, with a stencil beside it, as the game's are.
  GLuint picture = 0, stencilBuffer = 0, stencilFb = 0;
  glGenTextures(1, &picture);
  glBindTexture(GL_TEXTURE_2D, picture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &stencilFb);
  glBindFramebuffer(GL_FRAMEBUFFER, stencilFb);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
  glGenRenderbuffers(1, &stencilBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, kWidth, kHeight);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer);

  GLuint vao = 0, buffer = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vert), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vert), reinterpret_cast<void*>(16));

  const std::vector<Way> ways{
      {.name = "4 screens, texture, blended"},
      {.name = "  texture x colour", .color = true},
      {.name = "  stencil attached", .stencil = true},
      {.name = "  unblended", .replace = true},
      {.name = "  mipmapped sampler, lod 0", .mip = true},
      {.name = "  1.5 texels a pixel", .texels = 1.5f},
      {.name = "  1.5 texels a pixel, mipmapped", .mip = true, .texels = 1.5f},
      {.name = "  quads of 120 px", .cell = 120},
      {.name = "  quads of 120 px, unblended", .replace = true, .cell = 120},
      {.name = "  quads of 120 px, unblended, stencil, colour", .color = true, .stencil = true, .replace = true, .cell = 120},
      {.name = "1 screen, rows of 120 px, unblended", .replace = true, .cell = 120, .layers = 1, .cellWide = 1984},
      {.name = "1 screen, rows of 120 px, blended", .cell = 120, .layers = 1, .cellWide = 1984},
      {.name = "1 screen, 120x992 px, unblended", .replace = true, .cell = 120, .layers = 1, .cellWide = 992},
      {.name = "clear only", .layers = 0},
      {.name = "clear and stencil clear only", .stencil = true, .layers = 0},
      {.name = "1 screen, unblended, no clear", .replace = true, .layers = 1, .noClear = true},
      {.name = "1 screen, 120 px, unblended, no clear", .replace = true, .cell = 120, .layers = 1, .noClear = true},
      {.name = "1 screen, 120 px, blended, no clear", .cell = 120, .layers = 1, .noClear = true},
      {.name = "1 screen, blended", .layers = 1},
      {.name = "1 screen, unblended", .replace = true, .layers = 1},
      {.name = "1 screen, 120 px, blended", .cell = 120, .layers = 1},
      {.name = "1 screen, 120 px, unblended", .replace = true, .cell = 120, .layers = 1},
      {.name = "8 screens, blended", .layers = 8},
      {.name = "8 screens, unblended", .replace = true, .layers = 8},
      {.name = "  quads of 256 px", .cell = 256},
      {.name = "  quads of 96 px", .cell = 96},
      {.name = "  quads of 48 px", .cell = 48},
      {.name = "  quads of 24 px", .cell = 24},
      {.name = "  the ball, in quads of 96 px", .cell = 96, .ball = true},
      {.name = "  all the game's: colour, stencil, 96 px", .color = true, .stencil = true, .cell = 96},
  };
  std::vector<std::vector<Vert>> geometry;
  for (const Way& way : ways) {
    std::vector<Vert> verts;
    const int cell = way.cell ? way.cell : std::max(kWidth, kHeight);
    for (int layer = 0; layer < way.layers; ++layer) {
      const int wide = way.cellWide ? way.cellWide : cell;
      for (int y = 0; y < kHeight; y += cell) {
        for (int x = 0; x < kWidth; x += wide) {
          const Vec2 p0(x, y), p1(std::min(x + wide, kWidth), std::min(y + cell, kHeight));
          Vec2 t0 = p0 * way.texels * 0.5f + Vec2(layer * 7), t1 = p1 * way.texels * 0.5f + Vec2(layer * 7);
          if (way.texels == 1.0f) t0 = p0 + Vec2(layer), t1 = p1 + Vec2(layer);
          if (way.ball) t0 = kBall.min, t1 = kBall.min + (p1 - p0);
          AddRect(verts, p0, p1, t0, t1);
        }
      }
    }
    geometry.push_back(std::move(verts));
  }
  std::vector<std::function<void()>> draws;
  for (size_t i = 0; i < ways.size(); ++i) {
    draws.emplace_back([&, i] {
      const Way& way = ways[i];
      if (way.noClear) { glBindFramebuffer(GL_FRAMEBUFFER, 0); target.BeginFrameNoClear(); } else target.BeginFrame();
      if (way.stencil) {
        glBindFramebuffer(GL_FRAMEBUFFER, stencilFb);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      }
      glUseProgram(way.color ? texColor : tex);
      glBindTexture(GL_TEXTURE_2D, way.mip ? mipTexture : texture);
      way.replace ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glBindVertexArray(vao);
      glBindBuffer(GL_ARRAY_BUFFER, buffer);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry[i].size() * sizeof(Vert)), geometry[i].data(),
                   GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(geometry[i].size()));
    });
  }
  const std::vector<double> ms = MedianFrameMs(draws);
  for (size_t i = 0; i < ways.size(); ++i) {
    fmt::print("{:<44} {:6.2f} ms, {:5.2f} ms a screen, {} triangles\n", ways[i].name, ms[i], (ms[i] - 0) / ways[i].layers,
               geometry[i].size() / 3);
  }
}

}  // namespace tt::Bench
