/*
 * Runs the screen on which a snow figure is dressed, from its slide in to the handing over of the
 * look. List items forward their pointer messages to the panel, which sorts them into taps, lifted
 * pieces and list scrolls, and gives a placed piece to SnowSprite::OnMyMouseDown. The figure
 * records the picture in its look and flies it to its seat; the first body calls back into the
 * panel to swap the back button for the confirm button. Leaving copies the look before hiding
 * empties the figure, and the opener's callback gets that copy once the camera is down.
 */
#include "game/design/snow_sprite_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/my_extension.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(CloneItem);
DEFINE_TYPE(SnowSprite);
DEFINE_TYPE(UI_SnowSpritePanel);

namespace {

/// Where the drag picture waits while nothing is dragged: far off the screen.
constexpr Vec3 kDragAway{3000, 0, 0};
/// The figure hops at most this far towards where a new body came from, and back, each half in this time.
constexpr float kHopReach = 80, kHopSeconds = 0.3f;
/// The fallen pictures are drawn over the figure and its stand.
constexpr int kFallenOrder = 5;
constexpr std::string_view kEnterEvent = "冰原进入设计雪怪的次数", kConfirmEvent = "冰原完成设计雪怪的次数";

Image* ImageOf(Node& node) {
  const Ref<Image> image = node.Get<Image>();
  return image ? &*image : nullptr;
}

void SetImageShown(Node& node, bool shown) {
  if (Image* image = ImageOf(node)) image->SetEnabled(shown);
}

// A node without an image counts as not shown, the same as one whose image is switched off.
bool ImageShown(Node& node) {
  const Image* image = ImageOf(node);
  return image && image->Enabled();
}

UiRect& RectOf(Node& node) { return node.Require<UiRect>(); }

/// At the picture's own size, turning and standing about its pivot, as the placed snow sprite's do.
void FitToPicture(Node& node, Image& image) {
  UiRect& rect = RectOf(node);
  if (image.sprite) rect.SetPivot(image.sprite->Pivot());
  rect.SetSize(image.NativeSize());
}

}  // namespace

// ---- the list items

void CloneItem::OnBeginDrag(const PointerEvent& event) {
  if (OnBeginDragCb) OnBeginDragCb(event, *this);
}

void CloneItem::OnDrag(const PointerEvent& event) {
  if (OnDragedCb) OnDragedCb(event, *this);
}

void CloneItem::OnEndDrag(const PointerEvent& event) {
  if (OnEndDragCb) OnEndDragCb(event, *this);
}

void CloneItem::OnPointerClick(const PointerEvent& event) {
  if (OnPointerClickCb) OnPointerClickCb(event, *this);
}

// The picture sits on a child named "pic" if there is one, otherwise on the item itself. The
// result is null when the chosen node has no image.
SpritePtr CloneItem::Picture() const {
  const Ref<Node> picture = node().Find("pic");
  const Ref<Image> image = (picture ? *picture : node()).Get<Image>();
  return image ? image->sprite : nullptr;
}

// ---- the figure

void SnowSprite::Start() {
  FindHolders();
  if (!LastBody) LastBody = node().Find("body_1");
  // Assigned directly rather than through SetLastTipPoint, which would show the mark before
  // anything is dragged.
  if (LastBody) _lastTipPoint = LastBody->Find(snow::kHeadwear);
}

void SnowSprite::FindHolders() {
  // Only an empty list is filled, so Start, OnMyMouseDown and ResumeDictDefault can each call
  // this, whichever of them runs first.
  if (!holders.empty()) return;
  for (const std::string_view slot : snow::kHolders) holders.push_back(node().Find(slot));
}

// Finds nothing until FindHolders has filled the list.
Ref<Node> SnowSprite::Holder(std::string_view slot) const {
  for (const Ref<Node>& holder : holders) {
    if (holder && holder->Name() == slot) return holder;
  }
  return {};
}

Ref<UI_SnowSpritePanel> SnowSprite::Panel() const { return node().GetAbove<UI_SnowSpritePanel>(); }

void SnowSprite::SetLastTipPoint(Ref<Node> tip) {
  _lastTipPoint = tip;
  if (tip) tip->SetActive(true);
}

// The marks are children of the chosen body, so the same name gives another place after LastBody
// changes. Without a body or a mark the answer is the figure's own origin.
Vec3 SnowSprite::AnchorInFigure(std::string_view anchor) const {
  const Ref<Node> mark = LastBody ? LastBody->Find(anchor) : Ref<Node>();
  if (!mark) return Vec3(0);
  return WithZ(node().ToLocal(mark->Position()), 0);
}

Vec3 SnowSprite::ToFigure(Vec2 world) const { return WithZ(node().ToLocal({world, node().Position().z}), 0); }

// A body replaces the figure's base and moves the parts along; any other part goes into the holder
// of its slot. Either way the look is updated at once, not on landing, so a look copied while a
// picture is still in flight already has it.
void SnowSprite::OnMyMouseDown(SnowBtnType limbsType, const std::string& limbsName, SpritePtr sp2, float worldPos_x,
                               float worldPos_y) {
  FindHolders();
  const Vec3 drop{worldPos_x, worldPos_y, node().Position().z};
  if (limbsType == SnowBtnType::Body) {
    RemoveAndReplaceBody(limbsName, drop);
    // This has to follow the change of body, because the holders travel to the anchors of the new
    // LastBody.
    ResetAllLimbsPos(drop);
    SnowSpriteSprites[std::string(snow::kBody)] = sp2;
    if (_lastTipPoint) _lastTipPoint->SetActive(false);
    return;
  }
  std::string_view slot = SlotOf(limbsType);
  SpritePtr shown = sp2;
  if (limbsType == SnowBtnType::Arm) {
    // An arm drag shows the marks of both arms, but _lastTipPoint remembers only the left one, so
    // the right one is hidden here by itself.
    if (const Ref<Node> rightMark = LastBody ? LastBody->Find(snow::kRightArm) : Ref<Node>())
      rightMark->SetActive(false);
    const float bodyX = LastBody ? LastBody->LocalPosition().x : 0;
    // With the body's middle at 0, a drop at -20 is a left arm, and one at 20 or exactly 0 is a
    // right arm.
    if (!IsLeftArmDrop(ToFigure(drop).x, bodyX)) {
      slot = snow::kRightArm;
      // A right arm is the mirrored picture of the left arm of the same number.
      const int number = PartNumberOf(limbsName);
      // "arm_3" takes entry 2 of the right arms. A name without a number gives 0 and, like a
      // number past the end of the list, keeps the picture that was dropped.
      shown = number >= 1 && number <= static_cast<int>(arm_you_sps.size()) ? arm_you_sps[number - 1] : sp2;
    }
  } else if (limbsType == SnowBtnType::Eye) {
    // The old blink is stopped before its eyes are sent away, or it would go on scaling them as
    // they shrink. The new one starts only on landing.
    eyeBlink.Stop();
    if (YAN) YAN->SetActive(false);
  } else if (limbsType == SnowBtnType::Mouth && ZUI) {
    ZUI->SetActive(false);
  }
  SnowSpriteSprites[std::string(slot)] = shown;
  if (const Ref<Node> holder = Holder(slot)) {
    // The old picture has to leave before the new one is made, since a holder's first child is
    // taken to be its picture.
    RemoveAndCloseImage(*holder);
    // The holder is seated before CreateImage runs, which converts the drop point into the
    // holder's space and glides to that space's origin.
    holder->SetLocalPosition(AnchorInFigure(slot));
    holder->SetLocalAngles(Vec3(0));
    CreateImage(shown, drop, *holder, Vec3(0), [this, limbsType](Node& landed) {
      // Eyes come alive once they are on.
      if (limbsType == SnowBtnType::Eye) eyeBlink = StartRoutine(BlinkEyes(&landed));
    });
  }
  if (_lastTipPoint) _lastTipPoint->SetActive(false);
}

void SnowSprite::RemoveAndReplaceBody(const std::string& limbsName, Vec3 drop) {
  // The blank body still being active marks the first body since the figure was emptied. The
  // blanks go and the panel swaps its buttons just this once, until ResumeDictDefault shows the
  // blank body again.
  if (SHENTI && SHENTI->ActiveSelf()) {
    for (const Ref<Node>& blank : {SHENTI, ZUI, YAN}) {
      if (blank) blank->SetActive(false);
    }
    if (const Ref<UI_SnowSpritePanel> panel = Panel()) panel->SwitchCloseBtn();
  }
  // At first LastBody only lends its anchors and its picture is hidden, so nothing falls when the
  // first body arrives.
  if (LastBody && ImageShown(*LastBody)) {
    // The old body leaves as a loose copy, so that the figure's own body object stays where it is for next time.
    Node& fallen = Node::Create(LastBody->Name() + "_fallen", node().Parent());
    fallen.Add<UiRect>();
    Image& picture = fallen.Add<Image>();
    picture.sprite = ImageOf(*LastBody)->sprite;
    picture.raycastTarget = false;
    FitToPicture(fallen, picture);
    // The copy hangs under the figure's parent and the body under the figure, so the place is
    // carried over in world space.
    fallen.SetPosition(LastBody->Position());
    fallen.SetSiblingIndex(kFallenOrder - 1);
    FallAway(fallen, moveSpeed);
    SetImageShown(*LastBody, false);
  }
  const Ref<Node> body = node().Find(limbsName);
  if (!body) return;
  LastBody = body;
  const Ref<Node> chosen = body;
  const Ref<Image> bodyImage = body->Get<Image>();
  // The new body flies in as a copy of its picture, and its own picture shows once that has landed.
  const Ref<Node> flown =
      CreateImage(bodyImage ? bodyImage->sprite : nullptr, drop, node(), body->LocalPosition(), [chosen](Node& image) {
        if (chosen) SetImageShown(*chosen, true);
        image.Destroy();
      });
  // The copy takes the body's place among the siblings, so that it is layered like the body it
  // stands in for.
  if (flown) flown->SetSiblingIndex(body->SiblingIndex());
}

// Moves the holders rather than the pictures in them, so a part keeps its place in its holder
// while the holder travels to the mark of the same name on the new body.
void SnowSprite::ResetAllLimbsPos(Vec3 drop) {
  for (const Ref<Node>& holder : holders) {
    if (!holder) continue;
    const Vec3 to = AnchorInFigure(holder->Name());
    // The time grows with the distance, so every holder moves at the same speed: 400 pixels take
    // half a second.
    const float seconds = glm::distance(Vec2(holder->LocalPosition()), Vec2(to)) / kReseatSpeed;
    // A holder may still be on its way to the previous body's anchor, and two moves at once would
    // pull it both ways.
    Tweens::Kill(*holder);
    Tweens::LocalMove(*holder, to, seconds);
  }
  // The whole figure hops a little towards where the body came from, and back.
  const Ref<Node> parent = node().Parent();
  if (!parent) return;
  // It rests in the middle of its stand; a hop cut short by the next body starts from there again.
  const Vec3 home{0, 0, node().LocalPosition().z};
  const Vec3 towards = WithZ(parent->ToLocal(drop), home.z) - home;
  const float reach = glm::length(Vec2(towards));
  // A drop 400 pixels away gives a share of 0.2 and a hop of 80; one 50 pixels away is reached in
  // full. A drop right on the home point gives 0 and avoids dividing by nothing.
  const float share = reach > 0 ? std::min(kHopReach / reach, 1.0f) : 0;
  jump.Kill();
  // The way back is started by the way out when it completes, and is kept in the same handle, so
  // the next body can cut short either half.
  jump = Tweens::LocalMove(node(), home + towards * share, kHopSeconds).OnComplete(this, [this, home] {
    jump = Tweens::LocalMove(node(), home, kHopSeconds);
  });
}

void SnowSprite::RemoveAndCloseImage(Node& holder) {
  if (holder.ChildCount() == 0) return;
  Node& picture = holder.Child(0);
  // Once under the figure's parent, the picture no longer follows the holder, which is about to be
  // moved and given a new picture.
  picture.SetParent(node().Parent());
  picture.SetSiblingIndex(kFallenOrder);
  FallAway(picture, moveSpeed);
}

void SnowSprite::FallAway(Node& picture, float speed) {
  // Ends a glide that is still running, so that a part replaced in mid-flight does not go on
  // towards its old seat.
  Tweens::Kill(picture);
  const Vec3 start = picture.LocalPosition();
  // The time is the distance from the start to a point 1000 below the parent's origin, divided by
  // the speed. At 500 pixels a second, a picture at (0, 0) takes 2 seconds and one at (300, -600)
  // takes 1.
  const float seconds = std::hypot(start.x, start.y + kFallDepth) / speed;
  const Ref<Node> fallen = &picture;
  Tweens::Scale(picture, Vec3(0), kFallShrinkSeconds);
  Tweens::LocalMoveY(picture, start.y - kFallDepth, seconds).OnComplete(this, [fallen] {
    // The picture is destroyed when the fall ends, not when the shrinking does.
    if (fallen) fallen->Destroy();
  });
}

Ref<Node> SnowSprite::CreateImage(SpritePtr picture, Vec3 drop, Node& holder, Vec3 target,
                                  std::function<void(Node&)> landed) {
  // Without a picture nothing is created and `landed` never runs.
  if (!picture) return {};
  std::string name = picture->name;
  // The flying copy of a body hangs under the figure beside the real bodies, which are looked up
  // by name. The suffix keeps the two apart: "body_2" flies as "body_2_body".
  if (name.find("body") != std::string::npos) name += "_body";
  Node& flying = Node::Create(name, holder);
  flying.Add<UiRect>();
  Image& image = flying.Add<Image>();
  image.sprite = picture;
  // The picture must not catch touches on its way or in its seat.
  image.raycastTarget = false;
  FitToPicture(flying, image);
  flying.SetLocalScale(Vec3(1));
  flying.SetLocalPosition(WithZ(holder.ToLocal(drop), 0));
  const Ref<Node> self = &flying;
  Tweens::LocalMove(flying, target, kFlyInSeconds).OnComplete(this, [this, self, landed = std::move(landed)] {
    // The picture can be destroyed before it lands, for instance when the figure is emptied.
    if (!self) return;
    SpawnSmoke(self->Position());
    if (landed) landed(*self);
  });
  return self;
}

void SnowSprite::SpawnSmoke(Vec3 worldPoint) {
  if (!bigSmoke_ui) return;
  // The puff moves to the landing point but keeps its own depth.
  bigSmoke_ui->SetPosition(WithZ(worldPoint, bigSmoke_ui->Position().z));
  if (const Ref<ParticleSystem> puff = bigSmoke_ui->GetBelow<ParticleSystem>(Search::All)) puff->Play();
  PlaySound(SoundType::pop);
}

void SnowSprite::ResumeDictDefault() {
  FindHolders();
  // The blink is stopped before the eyes that it animates are destroyed below.
  eyeBlink.Stop();
  SnowSpriteSprites = EmptySnowLook();
  for (const Ref<Node>& blank : {SHENTI, YAN, ZUI}) {
    if (blank) blank->SetActive(true);
  }
  // LastBody stays set, so parts can still be seated on its anchors while its picture is hidden
  // behind the blank figure.
  if (LastBody) SetImageShown(*LastBody, false);
  for (const Ref<Node>& holder : holders) {
    if (holder && holder->ChildCount() > 0) holder->Child(0).Destroy();
  }
}

// ---- the panel

SnowSprite& UI_SnowSpritePanel::Figure() const { return snowSprite->Require<SnowSprite>(); }

void UI_SnowSpritePanel::InitAll() {
  Base::InitAll();
  const Ref<Node> tabRow = panelTf->FindDeep("tabs");
  const Ref<Node> listRow = panelTf->FindDeep("lists");
  DragObj = panelTf->FindDeep("DragObj");
  // The resting heights are read before anything is moved, because every later slide is worked out
  // from them.
  ConfirmInitY = RectOf(*ConfirmBtn).AnchoredPosition().y;
  BackInitY = RectOf(*BackBtn).AnchoredPosition().y;
  MoveObjInitY = RectOf(*MoveObj).AnchoredPosition().y;
  RectOf(*BackBtn).SetAnchoredY(BackInitY + btnMoveY);
  RectOf(*ConfirmBtn).SetAnchoredY(ConfirmInitY + btnMoveY);
  ConfirmBtn->SetActive(false);
  snowSpriteInitY = RectOf(*snowSprite).AnchoredPosition().y;
  PlatformInitY = RectOf(*Platform).AnchoredPosition().y;
  for (int kind = 0; kind <= static_cast<int>(SnowBtnType::Headwear); ++kind) {
    const std::string slot = EnumName(static_cast<SnowBtnType>(kind));
    // A tab or list that is not found still takes an entry, so that an index into either vector
    // stays equal to the SnowBtnType value.
    AllButton.push_back(tabRow ? tabRow->Find(slot) : Ref<Node>());
    AllScrollRect.push_back(listRow ? listRow->Find(slot) : Ref<Node>());
  }
  for (int slot = 0; slot < static_cast<int>(AllButton.size()); ++slot) {
    if (const Ref<Button> tab = AllButton[slot] ? AllButton[slot]->Get<Button>() : Ref<Button>())
      tab->onClick.Add(this, [this, slot] {
        PlayClickSound();
        BtnClickFunc(slot);
      });
    ItemEventRegister(slot);
  }
  BackBtn->Require<Button>().onClick.Add(this, [this] { CamMoveInitPos(false); });
  ConfirmBtn->Require<Button>().onClick.Add(this, [this] {
    MyFlurry::LogEvent(kConfirmEvent);
    CamMoveInitPos(true);
  });
  LastButtn = AllButton.empty() ? Ref<Node>() : AllButton[0];
  LastScrollRect = AllScrollRect.empty() ? Ref<Node>() : AllScrollRect[0];
}

void UI_SnowSpritePanel::ItemEventRegister(int slot) {
  const Ref<Node> list = AllScrollRect[slot];
  if (!list) return;
  for (const Ref<CloneItem>& item : list->GetAllBelow<CloneItem>(Search::All)) {
    // The list that an item stands in decides its kind, whatever was set on the item itself.
    item->btnType = static_cast<SnowBtnType>(slot);
    item->OnPointerClickCb = [this](const PointerEvent& event, CloneItem& piece) { TapPiece(event, piece); };
    item->OnBeginDragCb = [this](const PointerEvent& event, CloneItem& piece) { BeginPieceDrag(event, piece); };
    item->OnDragedCb = [this](const PointerEvent& event, CloneItem& piece) { DragPiece(event, piece); };
    item->OnEndDragCb = [this](const PointerEvent& event, CloneItem& piece) { EndPieceDrag(event, piece); };
  }
}

void UI_SnowSpritePanel::OnShow(const Args& args) {
  Base::OnShow(args);
  camInitY = args.size() > 0 ? args.Get<float>(0) : 0;
  CallbackFunc = args.size() > 1 ? args.Get<Callback>(1) : Callback();
  // Both flags are cleared on each showing, since `leaving` is still set from the last time the
  // panel was closed.
  leaving = false;
  dragging = false;
  // The figure is blank again, so the bodies come first.
  BtnClickFunc(static_cast<int>(SnowBtnType::Body));
  for (const Ref<CanvasGroup>& fade : fadeImgs) {
    if (!fade) continue;
    fade->alpha = 0;
    Tweens::Fade(*fade, 1, kFadeSeconds);
  }
  BackBtn->SetActive(true);
  // Only the back button slides in here; confirm stays hidden until the first body calls
  // SwitchCloseBtn.
  Tweens::AnchorMoveY(RectOf(*BackBtn), BackInitY, btnMoveTime);
  // Nothing takes a touch while the lists and the figure rise into place.
  EventMask->SetActive(true);
  const Ref<Node> mask = EventMask;
  Tweens::AnchorMoveY(RectOf(*MoveObj), 0, moveTwoSeconds).OnComplete(this, [mask] {
    if (mask) mask->SetActive(false);
  });
  Tweens::AnchorMoveY(RectOf(*snowSprite), 0, moveTwoSeconds);
  Tweens::AnchorMoveY(RectOf(*Platform), kPlatformY, moveTwoSeconds);
  MyFlurry::LogEvent(kEnterEvent);
}

// Switches the previous tab and list off before the new ones on, so choosing the tab that is
// already open leaves it open. An index out of range changes nothing.
void UI_SnowSpritePanel::BtnClickFunc(int slot) {
  if (slot < 0 || slot >= static_cast<int>(AllButton.size())) return;
  const auto mark = [](const Ref<Node>& tab, bool selected) {
    if (!tab) return;
    if (const Ref<Node> glow = tab->Find("Selected")) glow->SetActive(selected);
  };
  mark(LastButtn, false);
  if (LastScrollRect) LastScrollRect->SetActive(false);
  LastButtn = AllButton[slot];
  LastScrollRect = AllScrollRect[slot];
  mark(LastButtn, true);
  if (LastScrollRect) LastScrollRect->SetActive(true);
  if (static_cast<SnowBtnType>(slot) == SnowBtnType::Headwear && openHeadwearFirst && LastScrollRect) {
    // The first look at the hats shows how many there are: the row starts at its far end and runs back.
    openHeadwearFirst = false;
    if (const Ref<ScrollView> row = LastScrollRect->GetBelow<ScrollView>(Search::All)) {
      row->SetNormalizedX(1);
      Routines::Start(*this, ScrollShow(row));
    }
  }
}

Task UI_SnowSpritePanel::ScrollShow(Ref<ScrollView> list) {
  co_await EndOfFrame();
  // From 1 down to 0 in steps of 0.05, one every 0.05 seconds, the run takes about a second. The
  // clamp to 0 makes the loop end, and the reference is tested again after each wait in case the
  // list is gone.
  while (list && list->NormalizedPosition().x > 0) {
    list->SetNormalizedX(std::max(0.0f, list->NormalizedPosition().x - kScrollBackStep));
    co_await Seconds(kScrollBackSeconds);
  }
}

Vec3 UI_SnowSpritePanel::WorldOf(Vec2 screenPoint) const {
  const Ref<Camera> camera = GameUI::uiCanvas().ViewCamera();
  // Without a camera the screen point itself serves as the world point, at depth 0.
  return camera ? camera->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0);
}

void UI_SnowSpritePanel::TapPiece(const PointerEvent& event, CloneItem& item) {
  // A tap counts for nothing while another piece is being carried or the panel is sliding away.
  if (leaving || dragging) return;
  const Vec3 at = WorldOf(event.position);
  Figure().OnMyMouseDown(item.btnType, item.node().Name(), item.Picture(), at.x, at.y);
}

void UI_SnowSpritePanel::ShowHint(SnowBtnType kind) {
  SnowSprite& figure = Figure();
  if (!figure.LastBody) return;
  if (kind == SnowBtnType::Arm) {
    // The side is known only at the drop, so an arm lights both marks.
    figure.SetLastTipPoint(figure.LastBody->Find(snow::kLeftArm));
    if (const Ref<Node> right = figure.LastBody->Find(snow::kRightArm)) right->SetActive(true);
  } else {
    // Apart from Arm, the names of the kinds are also the names of the slots, so the name finds
    // the mark directly.
    figure.SetLastTipPoint(figure.LastBody->Find(EnumName(kind)));
  }
}

void UI_SnowSpritePanel::PlaceDragObj(Vec2 screenPoint) {
  const Node& parent = *DragObj->Parent();
  // The point goes from the screen to the world at the parent's depth and then into the parent's
  // space, so the picture stays under the finger wherever its parent has slid.
  DragObj->SetLocalPosition(WithZ(parent.ToLocal({Vec2(WorldOf(screenPoint)), parent.Position().z}), 0));
}

void UI_SnowSpritePanel::BeginPieceDrag(const PointerEvent& event, CloneItem& item) {
  const Vec2 moved = event.position - event.pressPosition;
  // Only a drag that first goes up lifts the piece out of its row; any other scrolls the row.
  if (leaving || dragging || moved.y < kLiftThreshold) {
    scrolling = item.node().GetAbove<ScrollView>();
    if (scrolling) scrolling->OnBeginDrag(event);
    return;
  }
  dragging = true;
  scrollCanMove = false;
  // Stops a row that is still coasting, so it does not slide on under the lifted piece.
  if (const Ref<ScrollView> list = item.node().GetAbove<ScrollView>()) list->StopMovement();
  if (const Ref<Image> picture = DragObj->Get<Image>()) {
    picture->sprite = item.Picture();
    RectOf(*DragObj).SetSize(picture->NativeSize());
  }
  PlaceDragObj(event.position);
  ShowHint(item.btnType);
}

void UI_SnowSpritePanel::DragPiece(const PointerEvent& event, CloneItem&) {
  if (dragging) return PlaceDragObj(event.position);
  // A drag handed to the list earlier is held back while another piece is being carried.
  if (scrolling && scrollCanMove) scrolling->OnDrag(event);
}

void UI_SnowSpritePanel::EndPieceDrag(const PointerEvent& event, CloneItem& item) {
  if (!dragging) {
    // The list was told of the beginning of this drag, so it must also be told of its end.
    if (scrolling) scrolling->OnEndDrag(event);
    scrolling = {};
    return;
  }
  dragging = false;
  scrollCanMove = true;
  SnowSprite& figure = Figure();
  // Measured from the drag picture, not the finger, so it has to be read before that picture is
  // sent away below. With `dis` at 500, a distance of 499 seats the piece and exactly 500 does
  // not.
  const float away = glm::distance(RectOf(*snowSprite).AnchoredPosition(), RectOf(*DragObj).AnchoredPosition());
  if (away < dis) {
    const Vec3 at = WorldOf(event.position);
    figure.OnMyMouseDown(item.btnType, item.node().Name(), item.Picture(), at.x, at.y);
  } else if (const Ref<Node> hint = figure.LastTipPoint()) {
    hint->SetActive(false);
  }
  DragObj->SetPosition(kDragAway);
}

void UI_SnowSpritePanel::SwitchCloseBtn() {
  // The slide is relative to where the button stands now, so a second call in one showing would
  // push it further still. RemoveAndReplaceBody calls this only while the blank body is active.
  Tweens::AnchorMoveY(RectOf(*BackBtn), RectOf(*BackBtn).AnchoredPosition().y + btnMoveY, btnMoveTime);
  ConfirmBtn->SetActive(true);
  Tweens::AnchorMoveY(RectOf(*ConfirmBtn), ConfirmInitY, btnMoveTime);
}

void UI_SnowSpritePanel::CamMoveInitPos(bool isSpawn) {
  if (leaving) return;
  // Set before anything slides, so that pressing either button again cannot start a second
  // departure or a second callback.
  leaving = true;
  PlayClickSound();
  // The opener gets its own copy: hiding the panel empties the figure.
  const SnowLook look = Figure().SnowSpriteSprites;
  // Blocks touches for the whole way out.
  EventMask->SetActive(true);
  for (const Ref<CanvasGroup>& fade : panelTf->GetAllBelow<CanvasGroup>(Search::All))
    Tweens::Fade(*fade, 0, kFadeSeconds);
  Tweens::AnchorMoveY(RectOf(*ConfirmBtn), ConfirmInitY + btnMoveY, btnMoveTime);
  Tweens::AnchorMoveY(RectOf(*BackBtn), BackInitY + btnMoveY, btnMoveTime);
  Tweens::AnchorMoveY(RectOf(*MoveObj), MoveObjInitY, moveTwoSeconds);
  Tweens::AnchorMoveY(RectOf(*Platform), PlatformInitY, moveTwoSeconds);
  // Hiding hangs on the figure's slide, which lasts as long as those of the lists and the stand,
  // so they are out of view before OnHide empties the figure.
  Tweens::AnchorMoveY(RectOf(*snowSprite), snowSpriteInitY, moveTwoSeconds).OnComplete(this, [] {
    GameUI::HideUI(UIPanelEnum::UI_SnowSpritePanel);
  });
  // The lambda below carries its own copies of the callback and the look, and so reads nothing
  // from the panel when it runs.
  Callback done = CallbackFunc;
  Node& camera = SceneProperty::MainCam()->node();
  // From height 20 back to 5 at 5 units a second takes 3 seconds. A camera already at or below its
  // target gives 0 rather than a negative time.
  const float seconds = std::max(0.0f, camera.LocalPosition().y - camInitY) / kCameraSpeed;
  // The camera and the callback outlive the panel, which hides before the camera is down.
  Tweens::LocalMoveY(camera, camInitY, seconds).OnComplete(&camera, [done, isSpawn, look] {
    if (done) done(isSpawn, look);
  });
}

void UI_SnowSpritePanel::OnHide() {
  Base::OnHide();
  EventMask->SetActive(true);
  // The look is reset here rather than on showing, so each opening starts from the blank figure.
  Figure().ResumeDictDefault();
  ConfirmBtn->SetActive(false);
}

}  // namespace tt
