/*
 * Runs the painting step, from taking up a nail to the end of the dryer's countdown. A tap on a
 * nail starts Prepare, which turns and enlarges the paw around that nail; the panels' hooks then
 * choose a decoration, and touches move the brush and paint at its tip. One complete button drives
 * the rest: DoComplete puts the nail back, DoComplete2 saves them all and brings up the dryer, and
 * StartCountdown ends the salon. The steps are coroutines that share currentNail and brushShowed,
 * so the order in which they set these decides which taps and strokes count.
 */
#include "game/minigames/nail/nail_hand.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/character_data.h"
#include "game/characters/character_make_data_binder.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/minigames/nail/nail_data.h"
#include "game/minigames/nail/nail_game.h"
#include "game/minigames/nail/nail_item.h"
#include "game/services/analytics.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(NailCountdown);
DEFINE_TYPE(NailHand);

namespace {

// The finished paw steps back for the dryer: its scale and place.
constexpr float kFinishedScale = 0.8f;
constexpr Vec3 kFinishedPos{0.58f, -0.46f, 0};
// The dryer comes up from below the screen to hang over her nails, which stay in sight under it.
constexpr float kDryerHiddenY = -10, kDryerShownY = 2.4f, kDryerTime = 0.3f;
constexpr float kDryerPulse = 1.15f, kDryerPulseTime = 0.4f;
// After the last second: the dryer goes, the well-done shows, and then the salon closes.
constexpr float kAfterDryer = 0.5f, kShowDone = 3;

float Angle(const Node& node) { return node.LocalAngles().z; }

}  // namespace

// The countdown's pictures

void NailCountdown::SetText(const std::string& value) {
  text = value;
  // Child i shows character i, so the slots must stand in reading order. A slot past the end of
  // the text is blanked, and one without a renderer still uses up its character.
  for (int i = 0; i < node().ChildCount(); ++i) {
    const Ref<SpriteRenderer> slot = node().Child(i).Get<SpriteRenderer>();
    if (!slot) continue;
    const char c = i < static_cast<int>(text.size()) ? text[i] : ' ';
    // The pictures 0 to 9 are the digits and 10 is the colon, so "00:07" shows 0, 0, 10, 0, 7.
    // Other characters give -1, an empty slot.
    const int index = c == ':' ? 10 : (c >= '0' && c <= '9' ? c - '0' : -1);
    slot->sprite = index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : nullptr;
  }
}

// Set-up

void NailHand::OnCreate() {
  if (node().ChildCount() > 0) hand = &node().Child(0);
  if (hand) {
    if (const Ref<Node> row = hand->Find("nails")) {
      // The order of the children fixes each nail's index, which PoseFor, the completion marks and
      // the numbers of the saved files all go by.
      for (Node* child : row->Children()) {
        if (const Ref<NailItem> nail = child->Get<NailItem>()) nails.push_back(nail);
      }
    }
    // Read before anything moves the paw, as this is the pose that DoComplete returns it to.
    defaultPos = {hand->LocalPosition(), Angle(*hand), hand->LocalScale().x};
  }
  if (brush) {
    hit = brush->Find("hit");
    brushObj.anim = brush->Find("anim");
    brushObj.remover = brush->Find("remover");
    if (brushObj.remover) brushObj.remover->SetActive(false);
    if (brushObj.anim) {
      if (const Ref<Node> tip = brushObj.anim->Find("jiayou")) brushObj.colorSlot = tip->Get<SpriteRenderer>();
      if (const Ref<Node> gloss = brushObj.anim->Find("gaoguang")) brushObj.highlight = gloss->Get<SpriteRenderer>();
      if (const Ref<Node> look = brushObj.anim->Find("tuan")) brushObj.pattern = look->Get<SpriteRenderer>();
    }
  }
  for (const Ref<NailItem>& nail : nails) {
    const Ref<NailItem> tapped = nail;
    nail->onTouchClick.Add(this, [this, tapped] {
      // A nail can be taken up only while no other is in hand, so taps on its neighbours do
      // nothing during the close-up.
      if (!currentNail && tapped) PickUp(*tapped);
    });
  }
  NailData::OnOilSelected().Add(this, &NailHand::OnOilSelected);
  NailData::OnBeginDrag().Add(this, &NailHand::OnStickerBeginDrag);
  NailData::OnDrag().Add(this, &NailHand::OnStickerDrag);
  NailData::OnEndDrag().Add(this, &NailHand::OnStickerEndDrag);
  NailData::OnListHidden().Add(this, &NailHand::OnListHidden);
  TakeBrushTouches(false);
  onTouchDragMoving.Add(this, &NailHand::OnTouchMove);
  onTouchUp.Add(this, &NailHand::OnTouchUp);
  if (fryBox) fryBox->SetActive(false);
  if (fryBtn)
    fryBtn->onClick.Add(this, [this] {
      // Touch goes off first, so a second tap cannot start a second countdown. The pulse set up in
      // DoComplete2 loops without end and has to be killed here.
      fryBtn->SetCanTouch(false);
      Tweens::Kill(fryBtn->node());
      fryBtn->node().SetActive(false);
      step = Routines::Start(*this, StartCountdown());
    });
}

// The colour is read as the paw becomes active. NailGame::OnSpaFinished stores the spa's colours
// before it shows step 2, and that order must stay, or the paw comes up in the earlier colour.
void NailHand::OnEnable() {
  if (!hand) return;
  if (const Ref<Node> fur = hand->Find("fur")) {
    if (const Ref<SpriteRenderer> picture = fur->Get<SpriteRenderer>()) picture->color = NailData::CurFurColor;
  }
}

// The hooks are statics that outlive this object, so a handler left in one would be called on a
// paw that is gone.
void NailHand::OnDestroy() {
  step.Stop();
  NailData::OnOilSelected().RemoveAll(this);
  NailData::OnBeginDrag().RemoveAll(this);
  NailData::OnDrag().RemoveAll(this);
  NailData::OnEndDrag().RemoveAll(this);
  NailData::OnListHidden().RemoveAll(this);
  TouchFrame::RemoveTouchItem_Up(*this, false);
}

// Finds the pose that turns the nail upright and brings it to closeUpTarget. An index outside the
// row, such as the one Prepare gets when its search finds nothing, gives the resting pose.
HandPos NailHand::PoseFor(int index) const {
  if (!hand || index < 0 || index >= static_cast<int>(nails.size())) return defaultPos;
  const Node& nail = nails[index]->node();
  const Ref<Node> row = nail.Parent();
  // Where the nail sits on the paw, and which way it points, in the paw's own space.
  const Vec3 onPaw =
      row ? Vec3(row->LocalPosition()) + Vec3(row->LocalScale().x * nail.LocalPosition()) : nail.LocalPosition();
  const float pointing = Angle(nail) + (row ? Angle(*row) : 0);
  HandPos pose;
  pose.rotation = -pointing;
  pose.scale = kCloseUpScale;
  // Scaling and turning happen about the paw's own origin, so the nail's offset is turned and
  // scaled first and then taken from the target. A nail at (1, 0) that points 30 degrees round
  // gives a rotation of -30 and a turned offset of (0.87, -0.5); the paw goes to the target less
  // that offset times the scale.
  const float radians = glm::radians(pose.rotation);
  const Vec2 turned{std::cos(radians) * onPaw.x - std::sin(radians) * onPaw.y,
                    std::sin(radians) * onPaw.x + std::cos(radians) * onPaw.y};
  pose.position = closeUpTarget - Vec3(pose.scale * turned, 0);
  return pose;
}

// Only while a nail is up close does the paw's area take a finger for the brush; otherwise it takes none, and the
// nails and the table answer for themselves.
void NailHand::TakeBrushTouches(bool take) {
  SetCanTouch(take);
  if (const Ref<Collider> area = this_Coll2D()) area->SetEnabled(take);
}

// Taking up a nail

void NailHand::PickUp(NailItem& nail) {
  // Set before the routine starts, as Prepare reads it and the tap handler refuses other nails by
  // it.
  currentNail = &nail;
  step = Routines::Start(*this, Prepare());
}

void NailHand::MoveHand(const HandPos& pose) {
  if (!hand) return;
  // A move may begin while the last one still runs, and two sets of tweens would pull the paw two
  // ways.
  Tweens::Kill(*hand);
  Tweens::Scale(*hand, pose.scale, kPoseTime);
  Tweens::LocalRotate(*hand, {0, 0, pose.rotation}, kPoseTime);
  Tweens::LocalMove(*hand, pose.position, kPoseTime);
}

// The same button finishes one nail and then the whole paw. Clearing it first leaves one handler,
// so a tap runs one step.
void NailHand::RewireComplete(Task (NailHand::*next)()) {
  if (!btnComplete) return;
  btnComplete->onClick.Clear();
  btnComplete->onClick.Add(this, [this, next] { step = Routines::Start(*this, (this->*next)()); });
}

// Only moves the button, to its shown or its hidden height; what a tap does is set apart from this
// by RewireComplete.
void NailHand::ShowButton(Button& button, float y) {
  UiRect& rect = button.node().GetOrAdd<UiRect>();
  Tweens::Kill(rect);
  Tweens::Kill(button.node());
  Tweens::AnchorMoveY(rect, y, kButtonTime);
}

Task NailHand::Prepare() {
  if (btnBack) btnBack->node().SetActive(false);
  if (btnComplete) {
    // With no handler, a tap on the button as it slides away does nothing.
    btnComplete->onClick.Clear();
    ShowButton(*btnComplete, kCompleteHiddenY);
  }
  // If the nail is not in the list, the index equals the list's size and PoseFor answers with the
  // resting pose.
  const auto found = std::find(nails.begin(), nails.end(), currentNail);
  MoveHand(PoseFor(static_cast<int>(found - nails.begin())));
  TakeBrushTouches(true);
  for (const Ref<NailItem>& nail : nails) nail->HideClickHint(*currentNail);
  NailData::ShowUI()(true);
  co_await Seconds(kButtonTime);
  if (btnComplete) {
    ShowButton(*btnComplete, kCompleteShownY);
    co_await Seconds(kButtonTime);
    // Wired only once the button has arrived, so a nail cannot be completed halfway through its
    // close-up.
    RewireComplete(&NailHand::DoComplete);
  }
}

Task NailHand::DoComplete() {
  PlaySound(SoundType::nail_complete_btn);
  // Goes through all the nails, not just the one in hand, and lets each be tapped again.
  for (const Ref<NailItem>& nail : nails) {
    nail->Blit();
    nail->DrawAllStickers();
    nail->SetCanTouch(true);
  }
  if (brush) brush->SetActive(false);
  brushShowed = false;
  const auto found = std::find(nails.begin(), nails.end(), currentNail);
  const size_t index = static_cast<size_t>(found - nails.begin());
  // A nail counts the first time it is completed. Finishing the second nail, repainting it and
  // finishing it again adds one to the count and logs once.
  if (index < nailCompleteStatus.size() && !nailCompleteStatus[index]) {
    nailCompleteStatus[index] = true;
    ++nailCompleteCount;
    MyFlurry::LogEvent(fmt::format("美甲完成{}个指甲的次数", nailCompleteCount));
  }
  if (btnComplete) {
    btnComplete->onClick.Clear();
    ShowButton(*btnComplete, kCompleteHiddenY);
  }
  NailData::ShowUI()(false);
  MoveHand(defaultPos);
  TakeBrushTouches(false);
  co_await Seconds(kPoseTime);
  // currentNail is kept until the paw is back in place: the effect needs it, and until it is
  // cleared the tap handler turns down every nail, though they take touches again already.
  if (currentNail) currentNail->PlayEffect();
  currentNail = nullptr;
  if (btnBack) btnBack->node().SetActive(true);
  if (btnComplete) {
    ShowButton(*btnComplete, kCompleteShownY);
    co_await Seconds(kButtonTime);
    // From here the button finishes the paw. Taking up another nail first runs Prepare, which
    // wires it back to DoComplete.
    RewireComplete(&NailHand::DoComplete2);
  }
}

Task NailHand::DoComplete2() {
  PlaySound(SoundType::nail_complete_btn);
  if (btnComplete) {
    btnComplete->onClick.Clear();
    Tweens::Kill(btnComplete->node());
  }
  NailsSaved data;
  // All the nails go through this before the wait, so one end of frame serves the whole paw.
  for (const Ref<NailItem>& nail : nails) nail->SaveStickers();
  co_await EndOfFrame();
  // One folder for each character, so that painting one never repaints another.
  const int id = CharacterData::currentId;
  for (size_t i = 0; i < nails.size(); ++i) {
    nails[i]->SetCanTouch(false);
    // File numbers start at 1: the nail at index 0 is saved under 1. The results are pushed in the
    // same order as the nails.
    data.nails.push_back(nails[i]->DoSave(CharacterMakeDataBinder::NailFile(id, static_cast<int>(i) + 1)));
  }
  // CreateGame emptied this record, so the character has nails only once this line has run.
  // NailGame::LookAtNails checks it before she looks at them.
  CharacterData::currentData().makeData.nails = std::move(data);
  CharacterData::Save();
  if (btnBack) btnBack->node().SetActive(false);
  if (btnComplete) ShowButton(*btnComplete, kCompleteHiddenY);
  // This shrinks the node that holds the paw, not the paw itself, whose own pose stays at
  // defaultPos.
  Tweens::Scale(node(), kFinishedScale, kButtonTime);
  Tweens::LocalMove(node(), kFinishedPos, kButtonTime);
  if (fryBox) {
    fryBox->SetActive(true);
    const Vec3 at = fryBox->LocalPosition();
    // Set below the screen first, so that the rise starts there wherever the scene left the box.
    fryBox->SetLocalPosition({at.x, kDryerHiddenY, at.z});
    Tweens::LocalMoveY(*fryBox, kDryerShownY, kDryerTime);
  }
  co_await Seconds(kDryerTime);
  // The button comes only when the dryer is up, and its tap leads on to StartCountdown.
  if (fryBtn) {
    fryBtn->node().SetActive(true);
    fryBtn->SetCanTouch(true);
    Tweens::Kill(fryBtn->node());
    Tweens::Scale(fryBtn->node(), kDryerPulse, kDryerPulseTime).SetLoops(-1, LoopType::Yoyo);
  }
}

Task NailHand::StartCountdown() {
  PlaySound(SoundType::nail_fry);
  const Ref<Node> fan = fryBox ? fryBox->Find("anim") : nullptr;
  const Ref<Node> air = fan ? fan->Find("1") : nullptr;
  if (air) air->SetActive(true);
  if (fan) {
    fan->SetLocalAngles(Vec3(0));
    // A full turn ends at the angle it began with, so the endless loop shows no jump.
    Tweens::LocalRotate(*fan, {0, 0, -360}, 0.6f, Turn::Exact).SetLoops(-1);
  }
  for (int v = static_cast<int>(kCountdownFrom); v > 0; --v) {
    // The zero before the number is fixed, so the countdown has to start at 9 or less: 10 would
    // read "00:010", a character too long. The last text is "00:01"; zero is not shown.
    if (countdownTxt) countdownTxt->SetText(fmt::format("00:0{}", v));
    co_await Seconds(1);
  }
  if (fan) Tweens::Kill(*fan);
  if (air) air->SetActive(false);
  if (fryBox) {
    const Ref<Node> box = fryBox;
    // The box is hidden only after it has sunk out of sight. That takes 0.3 seconds, less than the
    // 0.5 waited below, so it is gone before the well-done shows.
    Tweens::LocalMoveY(*fryBox, kDryerHiddenY, kDryerTime).OnComplete(this, [box] {
      if (box) box->SetActive(false);
    });
  }
  co_await Seconds(kAfterDryer);
  if (const Ref<Node> parent = node().Parent()) {
    // It is a sibling of this node, so the finished paw's smaller scale does not touch it.
    if (const Ref<Node> done = parent->Find("complete")) done->SetActive(true);
  }
  PlaySound(SoundType::nail_step_complete);
  co_await Seconds(kShowDone);
  NailGame::Finish();
}

// Choosing and painting

void NailHand::OnOilSelected(const NailPanelConfigModel& row) {
  // Keeps the row's address, so the row must outlive the choice, as catalogue rows and the remover
  // row do.
  NailData::CurrentOil = &row;
  TakeBrushTouches(true);
  brushObj.OnOilSelected(row);
  if (!brush) return;
  // A sticker or glitter is placed by hand, so the brush gives up its touches and goes back to its
  // hiding place, from where it slides in next time.
  if (!NailData::IsBrushKind(row.cate)) {
    TakeBrushTouches(false);
    brushShowed = false;
    Tweens::Kill(*brush);
    brush->SetActive(false);
    brush->SetLocalPosition(brushHidePos);
    return;
  }
  // With the brush already out, a new colour changes only its look; it stays where the finger left
  // it.
  if (brushShowed) return;
  brush->SetActive(true);
  if (currentNail) currentNail->DrawAllStickers();
  brushShowed = true;
  Tweens::Kill(*brush);
  Tweens::LocalMove(*brush, brushShowPos, kBrushTime);
}

void NailHand::OnStickerBeginDrag(const NailPanelConfigModel& row, Vec3 worldPos, int fingerId) {
  if (!currentNail) return;
  NailData::CurrentOil = &row;
  currentNail->OnStickerBeginDrag(row, {worldPos.x, worldPos.y, 0}, fingerId);
  currentNail->Blit();
  if (NailData::IsBrushKind(row.cate)) {
    TakeBrushTouches(true);
    currentNail->DrawAllStickers();
    // The finger that began the drag elsewhere is passed to the paw's area, so the same drag can
    // go on as a brush stroke.
    TouchFrame::AddTouchItem_Down(*this, fingerId);
    brushShowed = true;
    if (brush) {
      // The brush goes straight under the finger here, and a slide still running would carry it
      // off again.
      Tweens::Kill(*brush);
      brush->SetActive(true);
      PutBrush(worldPos);
    }
  } else {
    TakeBrushTouches(false);
    brushShowed = false;
    if (brush) brush->SetActive(false);
  }
}

void NailHand::OnStickerDrag(Vec3 worldPos) {
  // A piece is followed by the nail, which got the finger's id as the drag began; only brush kinds
  // paint here.
  if (NailData::CurrentOil && !NailData::IsBrushKind(NailData::CurrentOil->cate)) return;
  PutBrush(worldPos);
  PaintAtTip();
}

void NailHand::OnListHidden() {
  if (brush) brush->SetActive(false);
  brushShowed = false;
  for (const Ref<NailItem>& nail : nails) nail->EnableSticker();
}

void NailHand::PutBrush(Vec3 worldPos) {
  if (!brush) return;
  const Ref<Node> parent = brush->Parent();
  const Vec3 local = parent ? parent->ToLocal(worldPos) : worldPos;
  // brushArea holds the least x and y, then the greatest, in the space of the brush's parent. With
  // an area of (-3, -2, 3, 2), a finger at (5, 1) leaves the brush at (3, 1).
  brush->SetLocalPosition(
      {std::clamp(local.x, brushArea.x, brushArea.z), std::clamp(local.y, brushArea.y, brushArea.w), 0});
}

void NailHand::PaintAtTip() {
  if (!currentNail || !hit) return;
  // Paint lands under the "hit" point of the brush, not under the finger, so the brush must be put
  // in place first. Whether the nail took paint decides if the brush wiggles.
  brushObj.SetState(currentNail->DoPaint(hit->Position()));
}

void NailHand::OnTouchMove() {
  if (!NailData::CurrentOil || !brushShowed) return;
  // Ends the slide to brushShowPos, which would otherwise fight the finger.
  Tweens::Kill(*brush);
  PutBrush(touchPos_W);
  PaintAtTip();
}

// A lifted finger ends the stroke: the next touch starts a new one rather than drawing a line from this one.
void NailHand::OnTouchUp() {
  if (currentNail) currentNail->EndStroke();
  brushObj.SetState(false);
}

// With ignoreUI set, no point counts as UI, and a stroke may pass beneath the panels.
bool NailHand::IsHitUI(Vec2 screenPos) { return !ignoreUI && ITouchItem::IsHitUI(screenPos); }

// The brush's look

void NailHand::Brush::OnOilSelected(const NailPanelConfigModel& row) {
  // Back to the plain brush first, so that each case below sets only what differs and nothing
  // stays from the last choice.
  if (remover) remover->SetActive(false);
  if (anim) anim->SetActive(true);
  if (pattern) pattern->node().SetActive(false);
  switch (row.cate) {
    case NailPaintType::Color:
      if (NailData::IsWhite(row)) {
        if (remover) remover->SetActive(true);
        if (anim) anim->SetActive(false);
      } else if (colorSlot) {
        colorSlot->color = row.GetColor();
      }
      break;
    case NailPaintType::GradientColor:
    case NailPaintType::Pattern:
      // White takes away the tint of an earlier colour.
      if (colorSlot) colorSlot->color = Color::White();
      if (pattern) {
        pattern->sprite = row.GetBrush();
        pattern->node().SetActive(true);
      }
      break;
    case NailPaintType::Sticker:
    case NailPaintType::Glitter:
      break;
  }
}

void NailHand::Brush::SetState(bool paints) {
  // PaintAtTip calls this on each move of the finger. Without the check the swing would start over
  // each time and hardly leave its first angle.
  if (paints == working || !anim) return;
  working = paints;
  Tweens::Kill(*anim);
  if (working) {
    Tweens::LocalRotate(*anim, {0, 0, 8}, 0.12f).SetLoops(-1, LoopType::Yoyo);
  } else {
    Tweens::LocalRotate(*anim, {0, 0, 0}, 0.1f);
  }
}

}  // namespace tt
