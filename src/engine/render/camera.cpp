/*
 * Keeps the list of enabled cameras in drawing order, converts points between screen, viewport and
 * world, and looks after the two pictures of a camera that draws to a texture. The conversions
 * rest on `ClipToWorld` and `PixelRect`, so they agree with one another. For a target, `Shown`
 * makes the second picture, `CopyShown` swaps it with the one just drawn, and `ReadyTarget` must
 * run before the target is drawn into again; `shownIsLatest` records which of the two is newer.
 * Captures draw into a texture of their own instead.
 */
#include "engine/render/camera.h"

#include <utility>
#include <vector>

#include "engine/device/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(Camera);

namespace {

std::vector<Ref<Camera>>& ActiveCameras() {
  static auto& cameras = *new std::vector<Ref<Camera>>();  // Cameras may be taken down during exit.
  return cameras;
}

}  // namespace

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : All()) {
    // One of negative depth only paints what lies behind the main view.
    if (!camera->target && camera->depth >= 0) return camera;
  }
  return {};
}

std::span<const Ref<Camera>> Camera::All() {
  auto drawsFirst = [](const Ref<Camera>& a, const Ref<Camera>& b) {
    return std::pair(!a->target, a->depth) < std::pair(!b->target, b->depth);
  };
  std::vector<Ref<Camera>>& cameras = ActiveCameras();
  // `depth` and `target` are public and may change between calls, so the order is checked each
  // time. The sort is stable, so that cameras of equal rank do not change places from one call to
  // the next.
  if (!std::ranges::is_sorted(cameras, drawsFirst)) std::ranges::stable_sort(cameras, drawsFirst);
  return cameras;
}

void Camera::OnEnable() { ActiveCameras().emplace_back(this); }

void Camera::OnDisable() { std::erase(ActiveCameras(), Ref<Camera>(this)); }

Rect Camera::PixelRect() const {
  const Vec2 surface = target ? target->Size() : Screen::Size();
  return {viewport.min * surface, viewport.max * surface};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.Height() > 0 ? pixels.Width() / pixels.Height() : 1;
}

Rect Camera::View() const { return Rect{Vec2(-1), Vec2(1)}.Transformed(ClipToWorld(Aspect())); }

Mat4 Camera::ClipToWorld(float aspect) const {
  // The node may turn the view, but its scale must not zoom it.
  Vec2 up = Normalized(Vec2(node().WorldMatrix()[1]));
  // A node scaled to nothing leaves no direction to follow; the view then stands upright.
  if (up == Vec2(0)) up = {0, 1};
  Mat4 matrix(1);
  // The axis to the right is `up` turned a quarter clockwise, not the node's own x axis, so a node
  // mirrored in x does not mirror the picture. With `size` 5.4 and an aspect of 16 / 9 it is 9.6
  // units long.
  matrix[0] = Vec4(Vec2(up.y, -up.x) * size * aspect, 0, 0);
  matrix[1] = Vec4(up * size, 0, 0);
  matrix[3] = Vec4(node().Position(), 1);
  return matrix;
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
  const Rect pixels = PixelRect();
  return ViewportToWorld((point - pixels.min) / pixels.Size());
}

Vec3 Camera::ViewportToWorld(Vec2 point) const { return ClipToWorld(Aspect()) * Vec4(point * 2.f - 1.f, 0, 1); }

Vec2 Camera::WorldToScreen(Vec2 point) const {
  const Rect pixels = PixelRect();
  return pixels.min + WorldToViewport(point) * pixels.Size();
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
  // Undoes `ViewportToWorld`: the node's own position becomes (0, 0) in clip space, and then (0.5,
  // 0.5).
  return (Transform(glm::inverse(ClipToWorld(Aspect())), point) + 1.f) / 2.f;
}

bool Camera::Sees(const Node& other) const { return layerMask >> other.Layer() & 1; }

const TexturePtr& Camera::Shown() {
  if (target && (!shown || shown->Size() != target->Size())) {
    shown = Texture::CreateTarget(target->Width(), target->Height());
    // Nothing has been handed to the new picture yet; left true, this would make `CopyShown` skip
    // it.
    shownIsLatest = false;
  }
  if (!target) shown.reset();
  return shown;
}

void Camera::CopyShown() {
  if (!shown || !target || shown->Size() != target->Size() || shownIsLatest) return;
  Gpu::Get().SwapPictures(*target, *shown);
  shownIsLatest = true;
}

void Camera::ReadyTarget() {
  // Without a swap since the last drawing, `target` itself still holds the latest picture, and
  // there is nothing to bring back.
  if (!shown || !target || shown->Size() != target->Size() || !shownIsLatest) return;
  // What was drawn before is drawn over, not cleared: the target must hold it again.
  if (!clears) Graphics::Blit(*shown, *target);
  shownIsLatest = false;
}

void Camera::Render() {
  if (!target) throw Error("the camera {} has no target to draw into", Describe());
  Graphics::DrawCamera(*this, *target);
}

Pixels Camera::Capture(int width, int height) {
  const TexturePtr picture = Texture::CreateTarget(width, height);
  Graphics::DrawCamera(*this, *picture);
  return picture->Read();
}

Pixels Camera::CaptureAlone(Node& subject, int width, int height) {
  // The subject is lent a layer of its own for the picture, and given its layers back at once.
  constexpr int kAloneLayer = 30;
  // Nodes below the subject may lie on different layers, so each one's own is remembered.
  std::vector<std::pair<Ref<Node>, int>> layers;
  subject.Visit([&](Node& node) {
    layers.emplace_back(node, node.Layer());
    node.SetLayer(kAloneLayer);
  });
  const int mask = std::exchange(layerMask, 1 << kAloneLayer);
  Pixels picture = Capture(width, height);
  layerMask = mask;
  for (const auto& [node, layer] : layers) {
    if (node) node->SetLayer(layer);
  }
  return picture;
}

}  // namespace tt
