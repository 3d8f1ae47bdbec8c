// The same picture drawn twice: by the engine, from a scene of nodes, and by the least GL that can draw it. Both use
// one texture and blend everything, and the two pictures are compared so that neither can win by drawing less.

#include <GLES3/gl3.h>

#include "allocations/allocation_count.h"
#include "bench.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace tt::Bench {
namespace {

constexpr int kSpriteSide = 96;
constexpr int kPageSide = 2048;
const Vec2 kScreen(kWidth, kHeight);
/// Where the two pictures lie on the page, in pixels.
const Rect kBackdrop{Vec2(0), kScreen};
const Rect kBall{{8, 1100}, {8 + kSpriteSide, 1100 + kSpriteSide}};

Rect UvOf(const Rect& onPage) { return {onPage.min / float{kPageSide}, onPage.max / float{kPageSide}}; }

Pixels DrawPage() {
  Pixels page(kPageSide, kPageSide);
  for (int y = 0; y < kPageSide; ++y) {
    for (int x = 0; x < kPageSide; ++x) {
      const Vec2 at = Vec2(x, y) + 0.5f;
      const float ballAlpha = kSpriteSide / 2.f - glm::distance(at, kBall.Center());
      page.At(x, y) =
          Premultiplied(kBackdrop.Contains(at) ? Color{0.3f, at.x / kWidth, 1 - at.y / kHeight, 1}
                                               : Color{1, (at.y - kBall.min.y) / kSpriteSide, 0.4f, ballAlpha});
    }
  }
  return page;
}

/// The middle of a sprite in a frame, in pixels from the middle of the screen.
Vec2 Place(int sprite, int frame) {
  const auto n = static_cast<float>(sprite);
  const Vec2 home = glm::fract(n * Vec2(0.7548777f, 0.5698403f)) - 0.5f;
  const float turn = n + static_cast<float>(frame) * 0.05f;
  return home * (kScreen - 2.f * kSpriteSide) + 40.f * Vec2(std::cos(turn), std::sin(turn));
}

class EngineScene {
 public:
  EngineScene(const Pixels& page, int count) {
    const TexturePtr texture = Texture::Create(page);
    Node::Create("camera").Add<Camera>();
    Node::Create("backdrop").Add<SpriteRenderer>().sprite = Cut(texture, kBackdrop);
    const SpritePtr ball = Cut(texture, kBall);
    for (int i = 0; i < count; ++i) {
      balls.emplace_back(Node::Create("ball"));
      balls.back()->Add<SpriteRenderer>().sprite = ball;
    }
  }
  ~EngineScene() { World::Shutdown(); }

  void Draw(int frame) {
    for (int i = 0; const Ref<Node>& ball : balls) ball->SetLocalPosition(Vec3(Place(i++, frame) / kPixelsPerUnit, 0));
    World::Step(&Graphics::DrawScene);
  }

 private:
  static SpritePtr Cut(const TexturePtr& texture, const Rect& onPage) {
    auto sprite = std::make_shared<Sprite>();
    sprite->frame = Rect::FromCenter(Vec2(0), onPage.Size() / kPixelsPerUnit);
    sprite->tiles.push_back({texture, sprite->frame, UvOf(onPage)});
    return sprite;
  }

  std::vector<Ref<Node>> balls;
};

class BareScene {
 public:
  BareScene(const Pixels& page, int count) : count(count), program(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER,
           "#version 300 es\nlayout(location = 0) in vec4 corner; out vec2 uv;"
           "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; }");
    Attach(GL_FRAGMENT_SHADER,
           "#version 300 es\nprecision highp float; uniform highp sampler2D page; in vec2 uv; out vec4 pixel;"
           "void main() { pixel = texture(page, uv); }");
    glLinkProgram(program);

    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.data.data());

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  }
  ~BareScene() { glDeleteTextures(1, &texture); }

  void Draw(int frame) {
    corners.clear();
    AddQuad(Vec2(0), kBackdrop);
    for (int i = 0; i < count; ++i) AddQuad(Place(i, frame), kBall);

    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec4)), corners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  }

 private:
  void Attach(GLenum stage, const char* source) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }

  void AddQuad(Vec2 center, const Rect& onPage) {
    const Rect uv = UvOf(onPage);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
      corners.emplace_back((center + (corner - 0.5f) * onPage.Size()) * 2.f / kScreen,
                           uv.min + Vec2(corner.x, 1 - corner.y) * uv.Size());
    }
  }

  int count;
  GLuint program;
  GLuint texture = 0;
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  std::vector<Vec4> corners;
};

template <class Scene>
Pixels PictureOf(Scene& scene) {
  scene.Draw(0);
  Pixels picture(kWidth, kHeight);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, picture.data.data());
  return picture;
}

void RequireSamePicture(const Pixels& a, const Pixels& b) {
  constexpr int kRounding = 8;
  size_t differing = 0;
  for (size_t i = 0; i < a.data.size(); ++i) differing += std::abs(a.data[i].g - b.data[i].g) > kRounding;
  if (differing > a.data.size() / 1000) throw Error("the two pictures differ in {} pixels", differing);
}

}  // namespace

void CompareSprites(int count) {
  const Pixels page = DrawPage();
  EngineScene engine(page, count);
  BareScene bare(page, count);
  RequireSamePicture(PictureOf(engine), PictureOf(bare));

  int frame = 0;
  const std::vector<double> ms = MedianFrameMs({[&] { engine.Draw(++frame); }, [&] { bare.Draw(frame); }});
  fmt::print("sprites {}: engine {:.2f} ms, bare {:.2f} ms, ratio {:.2f}\n", count, ms[0], ms[1], ms[0] / ms[1]);

  const size_t allocationsBefore = AllocationCount();
  engine.Draw(frame);
  const size_t allocations = AllocationCount() - allocationsBefore;
  fmt::print("  draw calls {}, sorting and batching {:.2f} ms, allocations {}\n", Graphics::LastStats().drawCalls,
             Graphics::LastStats().prepareMs, allocations);
}

}  // namespace tt::Bench
