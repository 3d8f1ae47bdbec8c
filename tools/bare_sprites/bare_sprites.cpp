/*
 * Paints one page of pictures, then draws a backdrop and moving balls from it in a single GL call
 * per frame. `BareSprites` uploads the page once; each `Draw` rebuilds the corners of all quads,
 * lets its `ScreenTarget` bind and clear the framebuffer, sets the state it needs and draws.
 * `Read` fetches the result. A GL context must be current from construction to destruction.
 */
#include "bare_sprites/bare_sprites.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace tt::SpriteScene {

namespace {
const Vec2 kScreen(kWidth, kHeight);
}

Pixels DrawPage() {
  Pixels page(kPageSide, kPageSide);
  for (int y = 0; y < kPageSide; ++y) {
    for (int x = 0; x < kPageSide; ++x) {
      const Vec2 at = Vec2(x, y) + 0.5f;
      // How far inside the ball's rim the pixel's middle lies: 10 pixels in gives 10, the rim
      // itself 0, and beyond it the value is negative.
      const float ballAlpha = kSpriteSide / 2.f - glm::distance(at, kBall.Center());
      page.At(x, y) =
          Premultiplied(kBackdrop.Contains(at) ? Color{0.3f, at.x / kWidth, 1 - at.y / kHeight, 1}
                                               : Color{1, (at.y - kBall.min.y) / kSpriteSide, 0.4f, ballAlpha});
    }
  }
  return page;
}

Rect UvOf(const Rect& onPage) { return {onPage.min / float{kPageSide}, onPage.max / float{kPageSide}}; }

// Depends on nothing but its arguments, so the same frame always gives the same picture. Sprite 0
// in frame 0 has its home at (-0.5, -0.5) * (1728, 888) = (-864, -444) and stands at (-824, -444).
// The margin keeps sprites whole on the screen: at most 864 + 40 + 48 = 952 of the 960 pixels to
// the side.
Vec2 Place(int sprite, int frame) {
  const auto n = static_cast<float>(sprite);
  const Vec2 home = glm::fract(n * Vec2(0.7548777f, 0.5698403f)) - 0.5f;
  const float turn = n + static_cast<float>(frame) * 0.05f;
  return home * (kScreen - 2.f * kSpriteSide) + 40.f * Vec2(std::cos(turn), std::sin(turn));
}

BareSprites::BareSprites(const Pixels& pagePixels, int count) : count(count), program(glCreateProgram()) {
  Attach(GL_VERTEX_SHADER,
         "#version 300 es\nlayout(location = 0) in vec4 corner; out vec2 uv;"
         "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; }");
  Attach(GL_FRAGMENT_SHADER,
         "#version 300 es\nprecision highp float; uniform highp sampler2D page; in vec2 uv; out vec4 pixel;"
         "void main() { pixel = texture(page, uv); }");
  glLinkProgram(program);

  glActiveTexture(GL_TEXTURE0);
  glGenTextures(1, &page);
  glBindTexture(GL_TEXTURE_2D, page);
  // GL's default filter for shrinking reads mipmaps, and without any the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pagePixels.width, pagePixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pagePixels.data.data());

  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  // Takes the buffer bound just above and records it in the vertex array. A stride of 0 means
  // tightly packed corners.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

BareSprites::~BareSprites() {
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteTextures(1, &page);
  glDeleteProgram(program);
}

void BareSprites::Draw(int frame) {
  // Clearing keeps the memory, so later frames reuse it. The backdrop goes in first because quads
  // are blended in order; 500 sprites make 501 * 6 = 3006 corners.
  corners.clear();
  AddQuad(corners, Vec2(0), kBackdrop);
  for (int i = 0; i < count; ++i) AddQuad(corners, Place(i, frame), kBall);

  target.BeginFrame();
  glUseProgram(program);
  glActiveTexture(GL_TEXTURE0);
  // A sampler object left on the unit would override the texture's own filters.
  glBindSampler(0, 0);
  glBindTexture(GL_TEXTURE_2D, page);
  glEnable(GL_BLEND);
  // The page's colours are already multiplied by their alpha, so the source factor is one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray);
  // The vertex array does not restore this binding, and the upload below needs it.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec4)), corners.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
}

Pixels BareSprites::Read() const { return target.Read(); }

ScreenTarget::ScreenTarget() {
  glGenTextures(1, &picture);
  glBindTexture(GL_TEXTURE_2D, picture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
}

ScreenTarget::~ScreenTarget() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &picture);
}

void ScreenTarget::BeginFrame() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, kWidth, kHeight);
  // Scissor and colour mask also limit glClear, so they are reset before it.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

Pixels ScreenTarget::Read() const {
  Pixels picture(kWidth, kHeight);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, picture.data.data());
  // GL's first row is the bottom.
  for (int y = 0; y < kHeight / 2; ++y) {
    // Row 0 changes places with row 1079, and so on to 539 with 540.
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + kWidth, &picture.At(0, kHeight - 1 - y));
  }
  return picture;
}

void BareSprites::Attach(GLenum stage, const char* source) const {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks it for deletion: GL keeps an attached shader until its program lets go of it.
  glDeleteShader(shader);
}

void AddQuad(std::vector<Vec4>& corners, Vec2 center, const Rect& onPage) {
  const Rect uv = UvOf(onPage);
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // Pixels become clip space, which runs from -1 to 1: a ball in the middle of the screen
    // reaches 48 * 2 / 1920 = 0.05 to the right. The texture's y is flipped because the page's
    // first row is its top, while y goes up on the screen.
    corners.emplace_back((center + (corner - 0.5f) * onPage.Size()) * 2.f / kScreen,
                         uv.min + Vec2(corner.x, 1 - corner.y) * uv.Size());
  }
}

}  // namespace tt::SpriteScene
