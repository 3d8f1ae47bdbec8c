/*
 * Drives the small pieces around the maker's part lists: the sub-tabs and their new-item dots,
 * gradient swatches, a picture that trails another, and the camera and canvas set-up. A tapped
 * sub-tab only reports itself through `OnPointerClickCb`; its mark is set separately by
 * `SetObjActive`, which hides the dot and, a second later, clears the saved hint. The dot is
 * worked out from save data and the figure under edit. Widgets that animate keep the running
 * sequence in `CurTween` and kill it before they start another.
 */
#include "game/maker/edit/maker_widgets.h"

#include <cmath>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/maker/edit/maker_ui.h"
#include "game/maker/make_chara_data.h"
#include "game/services/analytics.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(TypeItemBtn);
DEFINE_TYPE(CustomGradient);
DEFINE_TYPE(CameraWidget);
DEFINE_TYPE(PositionFollowing);
DEFINE_TYPE(SetCamera);

namespace {

constexpr float kGrowSeconds = 0.4f, kSettleSeconds = 0.1f;
/// Sprite heights in pixels to world units, halved.
constexpr float kHalfPixelsToUnits = 200;

MakeMermaidNewItemsHint* HintOf(ClothesPartType part) {
  return SaveManager::DataInfo().makeMermaidItemsHint.Find(part);
}

bool IsFlaggedNew(ClothesPartType part) { return SaveManager::DataInfo().TypeItemBtnState.GetOr(part) == 1; }

}  // namespace

// TypeItemBtn

void TypeItemBtn::OnCreate() {
  MakerUi::SetSize(node(), 0);
  Selected = node().Find("Selected");
  if (const Ref<Node> shown = node().Find("showimg")) {
    icon = shown->Get<Image>();
    if (shown->ChildCount() > 0) babyIcon = &shown->Child(0);
  }
  if (const Ref<Button> button = node().Get<Button>()) button->onClick.Add(this, &TypeItemBtn::Click);
}

void TypeItemBtn::Start() {
  EventManager::Register(EventID::HintItemStatusChanged, this, &TypeItemBtn::OnHintChanged);
  OnHintChanged();
}

void TypeItemBtn::OnDisable() {
  // Back to zero without an animation, so that the next `ShowFunc(1)` grows from nothing.
  CurTween.Kill();
  MakerUi::SetSize(node(), 0);
}

void TypeItemBtn::Click() {
  OnPointerClickCb(*this);
  MakerUi::Play(SoundType::dressup_cate);
  if (!evtName.empty()) MyFlurry::LogEvent(evtName);
}

bool TypeItemBtn::ShowsNew() const { return newObj && newObj->ActiveSelf(); }

void TypeItemBtn::OnHintChanged() {
  const MakeCharaData* look = MakerUi::EditedLook();
  if (!look || !newObj) return;
  const MakeMermaidNewItemsHint* hint = HintOf(typeItem);
  // A chosen sub-tab shows no dot, and hints that reach it while it is open are cleared after the
  // same wait.
  if (selected) {
    newObj->SetActive(false);
    if (hint) SeeLater();
    return;
  }
  // The hint is kept per figure, but the flag in `TypeItemBtnState` lights the dot for either
  // figure.
  const bool hintNew = hint && (look->IsBaby() ? hint->babyNew() : hint->adultNew());
  newObj->SetActive(hintNew || IsFlaggedNew(typeItem));
}

void TypeItemBtn::SeeLater() {
  Tweens::After(*this, kSeenAfter, [this] {
    // Hint and look are fetched again when the wait is over, since either may have changed; the
    // figure under edit at that moment decides whose items are cleared.
    MakeMermaidNewItemsHint* hint = HintOf(typeItem);
    const MakeCharaData* look = MakerUi::EditedLook();
    if (!hint || !look) return;
    hint->RemoveType(look->IsBaby());
  });
}

void TypeItemBtn::SwitchForRole(bool isBaby) {
  if (babyIcon) {
    babyIcon->SetActive(isBaby);
    // Only the image is switched off, not its node: the baby's icon is a child of that node and
    // would vanish with it.
    if (icon) icon->SetEnabled(!isBaby);
  }
  OnHintChanged();
}

void TypeItemBtn::SetObjActive(bool isActive) {
  if (Selected) Selected->SetActive(isActive);
  selected = isActive;
  if (!isActive) return;
  if (newObj) newObj->SetActive(false);
  if (HintOf(typeItem)) SeeLater();
}

void TypeItemBtn::ShowFunc(int val) {
  CurTween.Kill();
  if (val > 0) {
    OnHintChanged();
    if (babyIcon) SwitchForRole(MakerUi::IsEditingBaby());
  }
  CurTween = MakerUi::GrowTo(*this, node(), static_cast<float>(val), kGrowSeconds, kSettleSeconds);
}

// CustomGradient

void CustomGradient::SetGradientColor(Color top, Color bottom) {
  topColor = top;
  bottomColor = bottom;
}

void CustomGradient::Colorize(std::span<Vertex> vertices, Color top, Color bottom, bool horizontal) {
  if (vertices.empty()) return;
  const int axis = horizontal ? 0 : 1;
  // A first pass finds the extent along the axis and a second gives each vertex its share: with y
  // from -50 to 50, a vertex at 0 gets 0.5, halfway between the bottom colour and the top one.
  float low = vertices.front().position[axis], high = low;
  for (const Vertex& vertex : vertices) {
    low = std::min(low, vertex.position[axis]);
    high = std::max(high, vertex.position[axis]);
  }
  // Nothing runs along the gradient: there is no share of it to give any vertex.
  if (high == low) return;
  const Color from = horizontal ? top : bottom, to = horizontal ? bottom : top;
  for (Vertex& vertex : vertices) {
    const float along = Clamp01((vertex.position[axis] - low) / (high - low));
    vertex.color = Premultiplied(Lerp(from, to, along));
  }
}

void CustomGradient::AddShape(DrawList& list, const Mat4& matrix, Color tint) {
  const Rect area = rect().Area();
  std::array<Vertex, 4> corners{
      Vertex{Transform(matrix, {area.min.x, area.max.y}), {0, 0}}, Vertex{Transform(matrix, area.max), {1, 0}},
      Vertex{Transform(matrix, {area.max.x, area.min.y}), {1, 1}}, Vertex{Transform(matrix, area.min), {0, 1}}};
  // The gradient runs along the rectangle's own axes, whatever turns it.
  std::array<Vertex, 4> own = corners;
  // These corners keep the order of the transformed ones, because the colours are copied back by
  // index.
  own[0].position = {area.min.x, area.max.y};
  own[1].position = area.max;
  own[2].position = {area.max.x, area.min.y};
  own[3].position = area.min;
  Colorize(own, topColor * tint, bottomColor * tint, horizental);
  for (size_t i = 0; i < corners.size(); ++i) corners[i].color = own[i].color;
  list.AddQuads(nullptr, corners);
}

}  // namespace tt

namespace tt {

// CameraWidget

void CameraWidget::OnEnable() {
  if (const Ref<Camera> camera = FindCamera()) Fit(*camera, Screen::Size(), GetSafeArea());
}

void CameraWidget::OnDisable() {
  // `curCamera` is filled only by a fit with `fitWidth` on; without one, nothing is put back.
  if (curCamera) curCamera->size = kDesignSize;
}

Rect CameraWidget::GetSafeArea() { return Screen::SafeArea(); }

void CameraWidget::Fit(Camera& camera, Vec2 screen, Rect safeArea) {
  const float w = screen.x, h = screen.y, o = camera.size;
  if (!fitWidth) {
    if (2 * o * (w / h) < devHeight) camera.size = devWidth / (2 * w / h);
    return;
  }
  curCamera = camera;
  // Rounded to a tenth, ties to the even tenth, so that a width a hair off the design's counts as the design's.
  const float camWidth = std::nearbyint(2 * o / h * w * 10) / 10;
  if (camWidth < devWidth) {
    // On a 2048 by 1536 screen a camera of size 5.4 sees 14.4 units across, less than 19.2; d
    // becomes 14.4 and the size 7.2, which shows 19.2 again. Fitting the same screen once more
    // then finds the design's width and changes nothing.
    const float d = devWidth / w * h;
    camera.size = d * 0.5f * (o / kDesignSize);
    rect().SetSize({devWidth * 100, d * 100});
    for (const Ref<Node>& thing : ScaleThingList) {
      if (thing) thing->SetLocalScale({1, kStretch, 1});
    }
  } else if (camWidth > devWidth) {
    // The camera keeps its size here and only the rectangle widens, to the safe part: 2200 safe
    // pixels of a 2340 by 1080 screen at size 5.4 give 2200 by 1080.
    rect().SetSize({2 * o / h * safeArea.Width() * 100, devHeight * 100});
  }
}

// PositionFollowing

void PositionFollowing::Start() {
  const Ref<Image> own = node().Get<Image>();
  const Ref<Image> target = FollowingTarget ? FollowingTarget->Get<Image>() : Ref<Image>();
  if (own && own->sprite && target && target->sprite) {
    // Sprites 300 and 100 pixels high give an offset of 1 unit along x. Without both sprites,
    // `AddPos` stays as it was set.
    AddPos = {(own->sprite->Size().y - target->sprite->Size().y) / kHalfPixelsToUnits, 0, 0};
  }
}

void PositionFollowing::LateUpdate() {
  if (FollowingTarget) node().SetPosition(FollowingTarget->Position() + AddPos);
}

void PositionFollowing::ShowFunc(int val) {
  CurTween.Kill();
  const float size = static_cast<float>(val);
  CurTween =
      Sequence(*this)
          .AppendInterval(kShowDelay)
          .Append(Tweens::Scale(node(), {size + MakerUi::kOvershoot, size + MakerUi::kOvershoot, 1}, kGrowSeconds))
          .Append(Tweens::Scale(node(), {size, size, 1}, kSettleSeconds));
}

void PositionFollowing::OnDisable() {
  CurTween.Kill();
  // A switched-off node runs no tweens, so it is gone at once rather than over a tenth of a second.
  node().SetLocalScale({0, 0, 1});
}

// SetCamera

void SetCamera::OnCreate() {
  // The camera is read once, at creation; a node without a canvas is left alone.
  if (const Ref<Canvas> canvas = node().Get<Canvas>()) canvas->camera = SceneProperty::MainCam();
}

}  // namespace tt
