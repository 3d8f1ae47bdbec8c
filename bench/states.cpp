// What a change of state between draw calls costs software GL. It shades and bins each call's triangles on the thread
// that draws, before its own threads rasterise, so what a change costs there is not shared out. The sprite scene is
// drawn in many calls that change, between them, nothing, the texture, a value of the program, or which of two units
// the program samples; then with the unit named by each vertex, in many calls and in one; and by a program of one
// texture, in one call, changing the texture between many, and choosing among three or six large ones. Each is timed
// to the hand-over and to the finished picture, and the pictures that choose a unit are held to the one that changes
// the texture.

#include <GLES3/gl32.h>

#include <chrono>

#include "bare_sprites/bare_sprites.h"
#include "bench.h"
#include "engine/core/log.h"

namespace tt::Bench {
namespace {

using namespace SpriteScene;

constexpr int kCalls = 58;

enum class Change {
  Nothing,
  Texture,
  Value,
  Unit,
  VertexUnit,
  VertexUnitInOneCall,
  PlainInOneCall,
  PlainChangingTexture,
  PlainAmongFewTextures,
  PlainAmongManyTextures
};

/// Pages of 16 MB, for whether it is the amount of texture that a frame draws from that costs: the few come to less
/// than 64 MB and the many to more.
constexpr int kFewTextures = 3;
constexpr int kManyTextures = 6;

constexpr const char* kVertexSource =
    "#version 320 es\nlayout(location = 0) in vec4 corner; layout(location = 1) in int vertexUnit; out vec2 uv;"
    "flat out int unitOfVertex;"
    "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; unitOfVertex = vertexUnit; }";
constexpr const char* kFragmentSource =
    "#version 320 es\nprecision highp float; precision highp sampler2D; uniform sampler2D pages[2];"
    "uniform int unit; uniform int perVertex; uniform vec4 tint; in vec2 uv; flat in int unitOfVertex; out vec4 pixel;"
    "void main() { pixel = texture(pages[perVertex != 0 ? unitOfVertex : unit], uv) * tint; }";

constexpr const char* kPlainSource =
    "#version 320 es\nprecision highp float; precision highp sampler2D; uniform sampler2D page;"
    "in vec2 uv; out vec4 pixel; void main() { pixel = texture(page, uv); }";

GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw Error("the benchmark's shader does not compile");
  return shader;
}

class StateScene {
 public:
  StateScene() : program(glCreateProgram()), plainProgram(glCreateProgram()) {
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexSource}, {GL_FRAGMENT_SHADER, kFragmentSource}}) {
      const GLuint shader = Compile(stage, source);
      glAttachShader(program, shader);
      glDeleteShader(shader);
    }
    glLinkProgram(program);
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexSource}, {GL_FRAGMENT_SHADER, kPlainSource}}) {
      const GLuint shader = Compile(stage, source);
      glAttachShader(plainProgram, shader);
      glDeleteShader(shader);
    }
    glLinkProgram(plainProgram);
    glUseProgram(program);
    unit = glGetUniformLocation(program, "unit");
    tint = glGetUniformLocation(program, "tint");
    perVertex = glGetUniformLocation(program, "perVertex");
    const GLint pages = glGetUniformLocation(program, "pages");
    const std::array<GLint, 2> units{0, 1};
    glUniform1iv(pages, 2, units.data());

    Pixels page = DrawPage();
    glGenTextures(kManyTextures, textures.data());
    for (const GLuint texture : textures) {
      // The second is told from the first by its colours, so that a picture shows which was sampled.
      if (texture == textures[1] || texture == textures[2]) {
        for (Rgba& pixel : page.data) std::swap(pixel.r, pixel.b);
      }
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.data.data());
    }
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &unitBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, unitBuffer);
    glEnableVertexAttribArray(1);
    glVertexAttribIPointer(1, 1, GL_INT, 0, nullptr);
  }
  ~StateScene() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteTextures(kManyTextures, textures.data());
    glDeleteProgram(program);
    glDeleteProgram(plainProgram);
  }
  StateScene(const StateScene&) = delete;
  StateScene& operator=(const StateScene&) = delete;

  /// Returns the milliseconds until the frame is handed over.
  double Draw(int frame, Change change) {
    const auto start = std::chrono::steady_clock::now();
    corners.clear();
    AddQuad(corners, Vec2(0), kBackdrop);
    for (int i = 0; i < kUsualCount; ++i) AddQuad(corners, Place(i, frame), kBall);

    target.BeginFrame();
    glUseProgram(program);
    for (GLuint i = 0; i < 2; ++i) {
      glActiveTexture(GL_TEXTURE0 + i);
      glBindSampler(i, 0);
      glBindTexture(GL_TEXTURE_2D, textures[i]);
    }
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(unit, 0);
    glUniform1i(perVertex, change == Change::VertexUnit || change == Change::VertexUnitInOneCall);
    glUniform4f(tint, 1, 1, 1, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec4)), corners.data(),
                 GL_STREAM_DRAW);
    const auto vertices = static_cast<GLsizei>(corners.size());
    units.resize(corners.size());
    for (int call = 0; call < kCalls; ++call) {
      const GLsizei first = vertices * call / kCalls / 3 * 3, end = vertices * (call + 1) / kCalls / 3 * 3;
      std::fill(units.begin() + first, units.begin() + end, call % 2);
    }
    glBindBuffer(GL_ARRAY_BUFFER, unitBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(units.size() * sizeof(int)), units.data(), GL_STREAM_DRAW);
    const bool plain = change == Change::PlainInOneCall || change == Change::PlainChangingTexture ||
                       change == Change::PlainAmongFewTextures || change == Change::PlainAmongManyTextures;
    if (plain) glUseProgram(plainProgram);
    const bool oneCall = change == Change::VertexUnitInOneCall || change == Change::PlainInOneCall;
    if (oneCall) glDrawArrays(GL_TRIANGLES, 0, vertices);
    for (int call = 0; call < kCalls && !oneCall; ++call) {
      const GLsizei first = vertices * call / kCalls / 3 * 3, end = vertices * (call + 1) / kCalls / 3 * 3;
      const int second = call % 2;
      if (change == Change::Texture || change == Change::PlainChangingTexture)
        glBindTexture(GL_TEXTURE_2D, textures[second]);
      if (change == Change::PlainAmongFewTextures) glBindTexture(GL_TEXTURE_2D, textures[call % kFewTextures]);
      if (change == Change::PlainAmongManyTextures) glBindTexture(GL_TEXTURE_2D, textures[call % kManyTextures]);
      if (change == Change::Value) glUniform4f(tint, 1, 1, 1, second ? 0.999f : 1);
      if (change == Change::Unit) glUniform1i(unit, second);
      glDrawArrays(GL_TRIANGLES, first, end - first);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  Pixels Read() const { return target.Read(); }

 private:
  GLuint program;
  GLuint plainProgram;
  GLint unit = -1;
  GLint tint = -1;
  std::array<GLuint, kManyTextures> textures{};
  ScreenTarget target;
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  std::vector<Vec4> corners;
  std::vector<int> units;
  GLuint unitBuffer = 0;
  GLint perVertex = -1;
};

template <class T>
T MedianOf(std::vector<T> samples) {
  std::ranges::nth_element(samples, samples.begin() + samples.size() / 2);
  return samples[samples.size() / 2];
}

}  // namespace

void CompareStateChanges() {
  StateScene scene;
  constexpr std::array kChanges{Change::Nothing,
                                Change::Texture,
                                Change::Value,
                                Change::Unit,
                                Change::VertexUnit,
                                Change::VertexUnitInOneCall,
                                Change::PlainInOneCall,
                                Change::PlainChangingTexture,
                                Change::PlainAmongFewTextures,
                                Change::PlainAmongManyTextures};
  constexpr std::array kNames{"58 calls of a program that samples one of two units, nothing changing between them",
                              "the same, the texture changing",
                              "the same, a value of the program changing",
                              "the same, the unit that a value names changing",
                              "the same, each vertex naming its unit",
                              "one call, each vertex naming its unit",
                              "one call of a program of one texture",
                              "58 calls of a program of one texture, the texture changing",
                              "the same, among three textures of 16 MB",
                              "the same, among six textures of 16 MB"};
  scene.Draw(0, Change::Texture);
  const Pixels expected = scene.Read();
  for (const Change change : {Change::Unit, Change::VertexUnit, Change::VertexUnitInOneCall}) {
    scene.Draw(0, change);
    const Pixels drawn = scene.Read();
    size_t differing = 0;
    for (size_t i = 0; i < drawn.data.size(); ++i) differing += drawn.data[i].r != expected.data[i].r;
    if (differing > 0) throw Error("choosing the unit drew {} pixels otherwise", differing);
  }
  std::array<std::vector<double>, kChanges.size()> handOver;
  int frame = 0;
  std::vector<std::function<void()>> ways;
  for (size_t i = 0; i < kChanges.size(); ++i) {
    ways.emplace_back([&, i] { handOver[i].push_back(scene.Draw(i == 0 ? ++frame : frame, kChanges[i])); });
  }
  const std::vector<double> whole = MedianFrameMs(ways);
  for (size_t i = 0; i < kChanges.size(); ++i) {
    fmt::print("{}: handed over in {:.3f} ms, drawn in {:.2f} ms\n", kNames[i], MedianOf(handOver[i]), whole[i]);
  }
}

}  // namespace tt::Bench
