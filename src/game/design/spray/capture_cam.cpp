/*
 * Takes pictures through a camera, hands them out as textures or writes them as PNG, and rounds
 * the corners of pictures. CaptureAndSave goes through Capture, then settles the file name, then
 * encodes and writes. CaptureFullScene is a coroutine that moves the camera's node for a frame and
 * answers through its callback. The rounding functions work on pixels in memory and put them into
 * a texture with a single write, counting y from the bottom row.
 */
#include "game/design/spray/capture_cam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/storage/data_folder.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(CaptureCam);

namespace {

/// A screen is this many pixels tall, for the full picture's scale.
constexpr float kScreenHeight = 1080;
constexpr float kPixelsPerUnitOfPlace = 100;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }
Rgba ToRgba(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

}  // namespace

void CaptureCam::OnCreate() { cam = node().Get<Camera>(); }

void CaptureCam::OnDestroy() { tex2D = nullptr; }

TexturePtr CaptureCam::Capture() {
  if (!cam) return nullptr;
  const Vec2 size = cam->target ? cam->target->Size() : Screen::Size();
  if (size.x <= 0 || size.y <= 0) return nullptr;
  return Texture::Create(cam->Capture(static_cast<int>(size.x), static_cast<int>(size.y)));
}

std::string CaptureCam::FileNameOf(const std::string& name) {
  return name.find('.') == std::string::npos ? name + ".png" : name;
}

bool CaptureCam::CaptureAndSave() {
  // Replaced before the name is looked at, so tex2D holds the new picture even when the save then
  // returns false.
  tex2D = Capture();
  if (!tex2D) return false;
  const std::string file = FileNameOf(imgName);
  // Only PNG is written; a name that asks for another kind of picture would hold what its extension does not say.
  if (!file.ends_with(".png")) {
    Log::Warning("A capture is kept only as a PNG, not as {}", file);
    return false;
  }
  try {
    DataFolder::Get().Write(file, EncodePng(tex2D->Read()));
    return true;
  } catch (const StorageError& error) {
    Log::Warning("The capture {} was not kept: {}", file, error.what());
    return false;
  }
}

Task CaptureCam::CaptureFullScene(std::function<void(TexturePtr)> done) {
  const Ref<MyGlobal> global = MyGlobal::Existing();
  if (!cam || !global || !global->leftRange || !global->rightDownRange) {
    if (done) done(nullptr);
    co_return;
  }
  const float span = std::abs(global->leftRange->Position().x - global->rightDownRange->Position().x);
  // With marks 27 units apart, 2700 pixels at full scale shrink by 585/1080 to 1462.5, cut to
  // 1462.
  const int width = static_cast<int>(span * kPixelsPerUnitOfPlace * kFullSceneHeight / kScreenHeight);
  if (width <= 0) {
    if (done) done(nullptr);
    co_return;
  }
  const Vec3 was = node().Position();
  node().SetPosition(Vec3(0, was.y, was.z));
  co_await NextFrame();
  TexturePtr picture = cam ? Texture::Create(cam->Capture(width, kFullSceneHeight)) : nullptr;
  // Back where it stood, so that the view is as it was before the picture.
  node().SetPosition(was);
  // Called only after the node is back in place, so the callback never sees the camera moved.
  if (done) done(std::move(picture));
}

// Distances from the centre are shares of each side, 0 to 0.5, so on a picture that isn't square
// the corners are elliptical: radius 0.1 on 200 by 100 rounds 20 pixels across and 10 up. At 100
// by 100, the bottom left pixel lies 0.1 beyond the edge both ways, 0.14 in all, and is cleared.
void myBorder(Pixels& picture, float radius) {
  const float edge = 0.5f - radius;
  const float width = static_cast<float>(picture.width), height = static_cast<float>(picture.height);
  for (int row = 0; row < picture.height; ++row) {
    // Counted from the bottom, as the rows of a texture are.
    const float fy = std::abs(static_cast<float>(picture.height - 1 - row) - height / 2) / height;
    if (fy <= edge) continue;
    for (int x = 0; x < picture.width; ++x) {
      const float fx = std::abs(static_cast<float>(x) - width / 2) / width;
      if (fx > edge && std::hypot(fx - edge, fy - edge) > radius) picture.At(x, row) = Rgba{};
    }
  }
}

void myBorder(Texture& texture, float radius) {
  Pixels picture = texture.Read();
  myBorder(picture, radius);
  texture.Write(0, 0, picture);
}

Texture& CreateRoundRectTexture(Texture& texture, float radius, Color color) {
  // Starts from a new picture of the same size, so nothing of the texture's former content
  // survives the write.
  Pixels picture(texture.Width(), texture.Height());
  const Rgba fill = ToRgba(color);
  const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
  for (int row = 0; row < picture.height; ++row)
    for (int x = 0; x < picture.width; ++x) {
      const float y = static_cast<float>(picture.height - 1 - row);
      if (IsInRoundRect(static_cast<float>(x), y, w, h, radius)) picture.At(x, row) = fill;
    }
  texture.Write(0, 0, picture);
  return texture;
}

// Only the four corner squares are measured against a circle; elsewhere the answer is true, so the
// point must already lie between the sides. With radius 10, (1, 1) is 12.7 from the centre (10,
// 10) and out, while (3, 3) is 9.9 away and in.
bool IsInRoundRect(float x, float y, float width, float height, float radius) {
  const float r = radius;
  const auto within = [r](float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy) <= r; };
  if (x < r && y < r) return within(x, y, r, r);
  if (x > width - r && y < r) return within(x, y, width - r, r);
  if (x < r && y > height - r) return within(x, y, r, height - r);
  if (x > width - r && y > height - r) return within(x, y, width - r, height - r);
  return true;
}

}  // namespace tt
