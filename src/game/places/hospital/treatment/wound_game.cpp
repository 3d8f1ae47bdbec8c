/*
 * Treats wounds in a fixed chain: tweezers pull out the thorns, gauze and swabs work on their
 * spots, stickers decorate a big plaster, and small plasters carrying the same stickers cover the
 * wounds. Each tool reports its finished step through MiNiEvent::OverOneStep, and
 * ShangKouGame::OverOneStep brings the next; the stickers are no step of their own and end with a
 * button. Progress lives in the isOver flags of the targets, which the game's Is...Over methods
 * read. A gauze pad, swab or plaster that misses its work falls out of view and is offered again
 * by the hand.
 */
#include "game/places/hospital/treatment/wound_game.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/places/hospital/treatment/hospital_mini_game.h"
#include "game/props/paint_reveal.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(ShangKouGame);
DEFINE_TYPE(ShangCiHitTar);
DEFINE_TYPE(ShangNieZiTool);
DEFINE_TYPE(ShangMaBuHe);
DEFINE_TYPE(ShangWipeTool);
DEFINE_TYPE(ShangMaBu);
DEFINE_TYPE(ShangMianBang);
DEFINE_TYPE(ShangPaintSpot);
DEFINE_TYPE(ShangZangHitTar);
DEFINE_TYPE(ShangZhongHitTar);
DEFINE_TYPE(TieZhiHitTar);
DEFINE_TYPE(TieZhiHua);
DEFINE_TYPE(ShangHitTar);
DEFINE_TYPE(ShangCKT);

namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kPanelDelay = 1, kVeilSeconds = 0.36f, kPanSeconds = 0.5f;
constexpr float kHeartSeconds = 0.5f, kHeartPulse = 0.95f;
constexpr float kButtonSeconds = 0.36f, kButtonPulse = 0.9f, kButtonPulseSeconds = 0.5f;
constexpr float kSwing = 35, kSwingDegreesPerSpeed = 35;
constexpr float kArmSeconds = 0.36f;
constexpr float kGrabReach = 0.8f;
constexpr float kAwaySeconds = 0.5f;
constexpr float kFlinchSeconds = 0.15f, kFlinchBackSeconds = 0.5f;
constexpr float kStickerBackSecondsPerUnit = 0.05f;

/// The gauze and the swab each work on the first spot of their kind under them that is not done yet.
template <class Spot>
void PaintFirstUnfinished(Collider& tool, Vec3 at) {
  for (const Ref<Spot>& spot : HitSth::HitSthOnDrag<Spot>(tool)) {
    // A finished spot may still lie under the tool while it fades out. Passing over it lets the
    // paint reach an unfinished one beside or beneath it.
    if (spot->isOver) continue;
    spot->MovePaintFun(at);
    return;
  }
}
constexpr float kNextPlasterDelay = 0.5f;
constexpr float kSpotFadeSeconds = 1;
constexpr int kForever = -1;

template <class T>
bool AllOver(const std::vector<Ref<T>>& spots) {
  // An empty list counts as done, and so does a reference that is null: a game set up without
  // spots of one kind does not wait for them.
  return std::ranges::all_of(spots, [](const Ref<T>& spot) { return !spot || spot->isOver; });
}

/// The node's own downward direction in the world.
Vec3 Down(const Node& node) {
  // The difference of two world points carries the node's rotation but also its scale, which the
  // division takes out. Under an upright parent, a tilt of -35 degrees gives about (-0.57, -0.82),
  // down and to the left. A node scaled to nothing has no direction, and straight down is used.
  const Vec3 down = node.ToWorld(Vec3(0, -1, 0)) - node.Position();
  const float length = glm::length(down);
  return length > 0 ? down / length : Vec3(0, -1, 0);
}

}  // namespace

// The game

void ShangKouGame::OnCreate() {
  // The button waits at scale 0 and refuses clicks until ShowOverBtn has grown it.
  if (!wancheng) return;
  wancheng->onClick.Add(this, &ShangKouGame::FinishStickers);
  wancheng->canClick = false;
  wancheng->node().SetLocalScale(Vec3(0));
}

void ShangKouGame::OnDestroy() {
  // The heart pulses without end once the game is won, so its tween has to be stopped by hand.
  if (xinQiPao) Tweens::Kill(*xinQiPao);
  Base::OnDestroy();
}

void ShangKouGame::InitGameFun() {
  Base::InitGameFun();
  if (theHand) theHand->InitHandFun();
  if (bg) bg->color.a = 0;
  if (wancheng) wancheng->node().SetLocalScale(Vec3(0));
  if (xinQiPao) xinQiPao->SetLocalScale(Vec3(0));
}

void ShangKouGame::StartGameFun(Ref<Skeleton> illRen) {
  theRen = illRen;
  // Only its paw is seen, close up.
  if (theRen) theRen->node().SetActive(false);
  DressPaw();
  if (nieZiTool) {
    ShangNieZiTool& tweezers = *nieZiTool;
    // Hidden until the tweezers have risen. PlayRotateFun shows it again, and runs only on
    // completion because it kills the tweens of the node, the rise among them.
    if (tweezers.nieZiBtn) tweezers.nieZiBtn->node().SetActive(false);
    Tweens::LocalMoveY(tweezers.node(), tweezers.rootPos.y, kRiseSeconds).OnComplete(this, [this] {
      if (nieZiTool) nieZiTool->PlayRotateFun();
    });
  }
  if (shangHand) Tweens::LocalMoveY(*shangHand, handUpY, kRiseSeconds);
}

// Takes its colour and paw from the screen's own hands, so the screen must have been given the
// patient's look before the game starts.
void ShangKouGame::DressPaw() {
  const Ref<HospitalMiniGameTool> screen = node().GetAbove<HospitalMiniGameTool>();
  if (!screen) return;
  if (!screen->handSpr.empty() && screen->handSpr.front()) {
    for (const Ref<SpriteRenderer>& skin : skinPics)
      if (skin) skin->color = screen->handSpr.front()->color;
  }
  // The hand's pads are named after the kind of paw and the side ("zhua02_you"); a paw of no kind keeps the first.
  const Ref<SpriteRenderer> hand = screen->maozhua_you;
  if (!pads || !hand || !hand->sprite) return;
  const std::string& name = hand->sprite->name;
  // In "zhua02_you" the last underscore is at 6, which leaves "zhua02" to follow kPadsPrefix. A
  // name without an underscore, or a picture that does not load, leaves the pads as they are.
  const size_t side = name.rfind('_');
  if (side == std::string::npos) return;
  if (SpritePtr own = Sprite::Load(fmt::format("{}{}", kPadsPrefix, name.substr(0, side))))
    pads->sprite = std::move(own);
}

void ShangKouGame::OverOneStep(StepType theStep) {
  Base::OverOneStep(theStep);
  switch (theStep) {
    case StepType::wound_niezi:
      if (theHand) theHand->ShowShouGroupFun(StepType::wound_mabu);
      break;
    case StepType::wound_mabu:
      if (theHand) theHand->ShowShouGroupFun(StepType::wound_mianbang);
      break;
    case StepType::wound_mianbang:
      // The hand stays away here: after a second the sticker panel opens, and FinishStickers
      // brings the hand with the plasters once the child is done.
      Tweens::After(*this, kPanelDelay, [this] { OpenStickers(); });
      break;
    case StepType::wound_chuangketie:
      OverGameFun();
      break;
    default:
      break;
  }
}

void ShangKouGame::OpenStickers() {
  if (bg) Tweens::Fade(*bg, 1, kVeilSeconds);
  if (pan) Tweens::LocalMoveY(*pan, panOpenY, kPanSeconds);
}

void ShangKouGame::ShowOverBtn() {
  // Each sticker that is put down calls this, but only the first call gets past the flag; later
  // ones would restart the growth in the middle of the pulse. Clicks count once the button has its
  // full size, after which it swings between 1 and 0.9.
  if (std::exchange(isShowOverBtn, true) || !wancheng) return;
  Tweens::Scale(wancheng->node(), Vec3(1), kButtonSeconds).OnComplete(this, [this] {
    if (!wancheng) return;
    wancheng->canClick = true;
    Tweens::Scale(wancheng->node(), Vec3(kButtonPulse), kButtonPulseSeconds).SetLoops(kForever, LoopType::Yoyo);
  });
}

void ShangKouGame::FinishStickers() {
  PlaySound(SoundType::xiayibu);
  Tweens::Kill(wancheng->node());
  // One click is enough: a second would copy the stickers onto every plaster again.
  wancheng->canClick = false;
  if (pan && pan->Parent()) pan->Parent()->SetActive(false);
  if (theHand && tiezhi) {
    // The plasters are still in a hidden slot, hence the search through inactive nodes too. They
    // get their stickers before the hand shows them.
    for (const Ref<ShangCKT>& plaster : theHand->node().GetAllBelow<ShangCKT>(Search::All))
      plaster->InitCKTFun(*tiezhi);
  }
  if (theHand) theHand->ShowShouGroupFun(StepType::wound_chuangketie);
}

void ShangKouGame::OverGameFun() {
  Base::OverGameFun();
  // With a heart, the end is reported by PulseHeart after it has bounced in, so the time the
  // screen waits before closing starts only then. Without one it is reported at once.
  if (!xinQiPao) {
    MiNiEvent::OverMiNiGame()(TreatSickType::wound);
    return;
  }
  xinQiPao->SetActive(true);
  Tweens::Scale(*xinQiPao, Vec3(1), kHeartSeconds).SetEase(Ease::OutBounce).OnComplete(this, [this] { PulseHeart(); });
}

void ShangKouGame::PulseHeart() {
  if (xinQiPao) Tweens::Scale(*xinQiPao, Vec3(kHeartPulse), kHeartSeconds).SetLoops(kForever, LoopType::Yoyo);
  MiNiEvent::OverMiNiGame()(TreatSickType::wound);
}

bool ShangKouGame::IsCiOver() const { return AllOver(node().GetAllBelow<ShangCiHitTar>()); }
bool ShangKouGame::IsShangKouOver() const { return AllOver(node().GetAllBelow<ShangHitTar>()); }
bool ShangKouGame::IsZangOver() const { return AllOver(zangArr); }
bool ShangKouGame::IsZhongOver() const { return AllOver(zhongArr); }

void ShangKouGame::StopZangPaint() {
  // Every spot is told, since the tool does not remember which one it was painting.
  for (const Ref<ShangZangHitTar>& spot : zangArr)
    if (spot) spot->StopPaintFun();
}

void ShangKouGame::StopZhongPaint() {
  for (const Ref<ShangZhongHitTar>& spot : zhongArr)
    if (spot) spot->StopPaintFun();
}

// The thorns and the tweezers

Ref<Node> ShangCiHitTar::CiPic() const { return node().ChildCount() > 0 ? Ref<Node>(node().Child(0)) : nullptr; }

// The whole paw jerks to flinchY in 0.15 seconds and eases back to a local y of 0 in 0.5, taking
// everything below it along. The callback holds its own reference to the paw and checks it, as the
// paw may be gone by then.
void ShangCiHitTar::PlaySuoShouFun() {
  const Ref<Node> paw = node().Parent();
  if (!paw) return;
  Tweens::LocalMoveY(*paw, flinchY, kFlinchSeconds).OnComplete(this, [paw] {
    if (paw) Tweens::LocalMoveY(*paw, 0, kFlinchBackSeconds);
  });
}

void ShangNieZiTool::OnCreate() {
  col = TreatTool::HitBox(node());
  rightObj = node().Find("rightObj");
  leftObj = node().Find("leftObj");
  ciGroup = node().Find("ciGroup");
  ShutArms();
  if (!nieZiBtn) return;
  nieZiBtn->node().SetActive(false);
  nieZiBtn->onTouchDown.Add(this, &ShangNieZiTool::PlayZhuaFun);
}

// The swing repeats for ever, so hiding the tweezers has to end it.
void ShangNieZiTool::OnDisable() { Tweens::Kill(node()); }

ShangKouGame* ShangNieZiTool::Game() { return TreatTool::FindGame(theGame, node()).get(); }

void ShangNieZiTool::ShutArms() {
  for (const Ref<Node>& arm : {rightObj, leftObj}) {
    if (!arm) continue;
    Tweens::Kill(*arm);
    arm->SetLocalAngles(Vec3(0));
  }
}

void ShangNieZiTool::PlayRotateFun() {
  grabbing = false;
  if (nieZiBtn) nieZiBtn->node().SetActive(true);
  Tweens::Kill(node());
  node().SetLocalAngles(Vec3(0));
  // The angle has just been set to 0, so the first stretch is 35 degrees and 35 / 35 gives exactly
  // speedNum seconds. Each full swing after it covers 70 degrees in twice that time, so the
  // tweezers turn at one constant rate.
  const float toLeft = speedNum * std::abs(node().LocalAngles().z + kSwing) / kSwingDegreesPerSpeed;
  Tweens::LocalRotate(node(), {0, 0, -kSwing}, toLeft).SetEase(Ease::Linear).OnComplete(this, [this] {
    Tweens::LocalRotate(node(), {0, 0, kSwing}, speedNum * 2).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
  });
}

void ShangNieZiTool::PlayZhuaFun() {
  // One reach at a time: the flag is cleared when PlayRotateFun starts the next swing.
  if (grabbing) return;
  grabbing = true;
  if (rightObj) Tweens::LocalRotate(*rightObj, {0, 0, armOpen}, kArmSeconds);
  if (leftObj) Tweens::LocalRotate(*leftObj, {0, 0, -armOpen}, kArmSeconds);
  if (nieZiBtn) nieZiBtn->node().SetActive(false);
  // Stops the swing at its present tilt, and that tilt decides where the reach goes. Thorns are
  // tested all along the way; a reach that meets none runs its full disNum and then turns back.
  Tweens::Kill(node());
  const Vec3 to = node().Position() + Down(node()) * disNum;
  Tweens::Move(node(), to, baseTimeNum).OnUpdate(this, [this] { TestThorns(); }).OnComplete(this, [this] {
    PlayBackFun();
  });
}

void ShangNieZiTool::TestThorns() {
  if (!col) return;
  const Vec2 tip = Vec2(col->node().Position());
  for (const Ref<ShangCiHitTar>& thorn : hitArr) {
    if (!thorn || thorn->isOver) continue;
    // Measured flat, between the position of the collider's node and that of the thorn, whatever
    // the collider's shape. A thorn off by (0.5, 0.6) is about 0.78 away and is taken; one off by
    // (0.6, 0.6) is about 0.85 away and is not. With two in reach, the earlier one in hitArr wins.
    if (glm::distance(Vec2(thorn->node().Position()), tip) > kGrabReach) continue;
    Grab(*thorn);
    return;
  }
}

void ShangNieZiTool::Grab(ShangCiHitTar& thorn) {
  PlaySound(SoundType::baci);
  ShutArms();
  if (const Ref<Node> picture = thorn.CiPic(); picture && ciGroup) {
    // Moved over before the paw flinches, so the picture travels with the tweezers while the
    // thorn's own node stays on the paw.
    picture->SetParent(ciGroup, Keep::World);
    picture->SetLocalPosition(Vec3(0));
  }
  thorn.isOver = true;
  thorn.PlaySuoShouFun();
  // Called from the update of the reach. PlayBackFun kills that movement, so a single reach pulls
  // out a single thorn.
  PlayBackFun();
}

void ShangNieZiTool::PlayBackFun() {
  ShutArms();
  Tweens::Kill(node());
  // Back at the speed of the reach: from half of disNum away it takes half of baseTimeNum.
  const float seconds = glm::distance(node().LocalPosition(), rootPos) / disNum * baseTimeNum;
  Tweens::LocalMove(node(), rootPos, seconds).OnComplete(this, [this] {
    // Empty after a miss: then there is nothing to throw away and no sparkle.
    if (ciGroup && ciGroup->ChildCount() > 0) {
      ciGroup->Child(0).Destroy();
      TreatTool::Sparkle(ciGroup->Position());
    }
    ShangKouGame* game = Game();
    // Swings again while any thorn is left. After the last one the button stays hidden, and the
    // step is reported as the tweezers start to leave, so the gauze comes in while they go.
    if (!game || !game->IsCiOver()) return PlayRotateFun();
    Tweens::LocalRotate(node(), Vec3(0), kAwaySeconds);
    Tweens::LocalMoveY(node(), awayY, kAwaySeconds);
    MiNiEvent::OverOneStep()(StepType::wound_niezi);
  });
}

// The gauze and the swab

void ShangWipeTool::OnCreate() {
  Base::OnCreate();
  col = TreatTool::HitBox(node());
  onTouchDown.Add(this, &ShangWipeTool::Down);
  onTouchDrag.Add(this, &ShangWipeTool::Drag);
  onTouchUp.Add(this, &ShangWipeTool::Up);
}

ShangKouGame* ShangWipeTool::Game() { return TreatTool::FindGame(theGame, node()).get(); }

void ShangWipeTool::StopSound() {
  tt::StopSound(soundID);
  soundID = 0;
}

void ShangWipeTool::Down() {
  if (isUsed) return;
  if (soundID == 0) soundID = PlaySound(Sound());
  // Taken out of the hand before the hand is told to leave, as with the other tools; its slot is
  // about to be hidden.
  if (ShangKouGame* game = Game()) TreatTool::LeaveHand(node(), game->node());
  // Upright in the finger, however the hand was tilted in its wiggle: the tip stays where the child expects it.
  node().SetAngles(Vec3(0));
  MiNiEvent::HideHandGroup()();
}

void ShangWipeTool::Drag() {
  if (isUsed || !col) return;
  // A finger held still works on nothing new, and is not asked what it is over.
  const Vec3 at = col->node().Position();
  if (std::exchange(lastAt, at) == at) return;
  // True once every spot of this tool's kind is done, not just the one under it.
  if (WorkOn(at)) Done();
}

void ShangWipeTool::Done() {
  StopSound();
  // Set before the finger lets go, so that Up does not treat the finished tool as one dropped too
  // soon.
  isUsed = true;
  TreatTool::Finish(*this);
  Tweens::Kill(node());
  const StepType step = Step();
  TreatTool::DropOut(node()).OnComplete(this, [this, step] {
    node().SetActive(false);
    // The swab returns to its slot, already hidden; the gauze stays where it fell. The step is
    // reported after the fall, so the next tool does not come in before this one is out of view.
    if (step == StepType::wound_mianbang) BackToRest();
    MiNiEvent::OverOneStep()(step);
  });
}

void ShangWipeTool::Up() {
  StopSound();
  // A stroke has to end with each release, also that of a finished tool; only an unfinished one
  // goes on to Drop.
  StopPainting();
  if (isUsed) return;
  Drop();
}

ShangMaBu::ShangMaBu() { touchDownSoundType = SoundType::none; }

SoundType ShangMaBu::Sound() const { return SoundType::cangzangwu; }

bool ShangMaBu::WorkOn(Vec3 at) {
  PaintFirstUnfinished<ShangZangHitTar>(*col, at);
  return AllDone();
}

bool ShangMaBu::AllDone() const {
  // Game is not const because it stores the game it finds for the next call.
  ShangKouGame* game = const_cast<ShangMaBu*>(this)->Game();
  return game && game->IsZangOver();
}

void ShangMaBu::StopPainting() {
  if (ShangKouGame* game = Game()) game->StopZangPaint();
}

// A pad let go too soon is gone; the box comes back with the hand.
void ShangMaBu::Drop() {
  if (col) col->SetEnabled(false);
  SetCanTouch(false);
  Tweens::Kill(node());
  const Ref<HandGroupTool> hand = Game() ? Game()->theHand : nullptr;
  TreatTool::DropOut(node()).OnComplete(this, [this, hand] {
    // The pad is destroyed last, since this callback runs on its behalf.
    if (hand) hand->ShowShouGroupFun(StepType::wound_mabu);
    node().Destroy();
  });
}

SoundType ShangMianBang::Sound() const { return SoundType::mianbangca; }

bool ShangMianBang::WorkOn(Vec3 at) {
  PaintFirstUnfinished<ShangZhongHitTar>(*col, at);
  return AllDone();
}

bool ShangMianBang::AllDone() const {
  ShangKouGame* game = const_cast<ShangMianBang*>(this)->Game();
  return game && game->IsZhongOver();
}

void ShangMianBang::StopPainting() {
  if (ShangKouGame* game = Game()) game->StopZhongPaint();
}

// The swab goes back to its slot; once every swab there is down, the hand brings them again.
void ShangMianBang::Drop() {
  SetCanTouch(false);
  Tweens::Kill(node());
  TreatTool::DropOut(node(), TreatTool::kMinDropSeconds).OnComplete(this, [this] {
    node().SetActive(false);
    BackToRest();
    ShangKouGame* game = Game();
    if (!game || game->IsZhongOver() || !rootParent) return;
    const std::vector<Ref<ShangMianBang>> swabs = rootParent->GetAllBelow<ShangMianBang>(Search::All);
    // Asks each swab's own flag, which stays on while merely the slot above it is hidden. The swab
    // that has just fallen switched its flag off before this count.
    if (std::ranges::any_of(swabs, [](const Ref<ShangMianBang>& swab) { return swab->node().ActiveSelf(); })) return;
    for (const Ref<ShangMianBang>& swab : swabs) swab->node().SetActive(true);
    if (game->theHand) game->theHand->ShowShouGroupFun(StepType::wound_mianbang);
  });
}

// The spots that are painted

void ShangPaintSpot::Start() {
  if (!root) return;
  // Each kind of spot supplies its own surface, and this class drives it the same way for both:
  // strokes go in through MovePaintFun, and the surface calls back when enough of it has been
  // painted.
  RevealSurface* surface = MakeSurface();
  surface->OnComplete = [this] {
    if (!isOver) Complete();
  };
  // A spot with nothing to paint is done at once.
  if (surface->Reached()) Complete();
}

// Done here and not in a destructor of this class, where the call would no longer reach the
// derived spot's version.
void ShangPaintSpot::OnDestroy() { ReleaseSurface(); }

float ShangPaintSpot::Progress() const { return Surface() ? Surface()->Progress() : 0; }

void ShangPaintSpot::MovePaintFun(Vec3 worldPos) {
  RevealSurface* surface = Surface();
  if (isOver || !surface) return;
  // The first point only begins a stroke. Later ones are passed on when they are far enough from
  // the last, so small tremors of the finger cost no painting.
  if (!surface->IsStarted()) return surface->StartPaint(worldPos);
  if (surface->FarEnough(worldPos)) surface->OnMove(worldPos);
}

void ShangPaintSpot::StopPaintFun() {
  if (RevealSurface* surface = Surface()) surface->StopPaint();
}

ShangZangHitTar::~ShangZangHitTar() = default;

void ShangZangHitTar::ReleaseSurface() {
  if (eraser) eraser->SetComplete();
}

RevealSurface* ShangZangHitTar::MakeSurface() {
  eraser = std::make_unique<PaintAndErase>(*root, paintPattern, kCompletePercent);
  return eraser.get();
}

RevealSurface* ShangZangHitTar::Surface() const { return eraser.get(); }

void ShangZangHitTar::Complete() {
  // Set before the node is hidden, so the tool's check in the same move already counts this spot
  // as done.
  isOver = true;
  TreatTool::Sparkle(node().Position());
  node().SetActive(false);
}

ShangZhongHitTar::~ShangZhongHitTar() = default;

void ShangZhongHitTar::ReleaseSurface() {
  if (painter) painter->SetComplete();
}

RevealSurface* ShangZhongHitTar::MakeSurface() {
  painter = std::make_unique<Paint2Show>(*root, paintPattern, kCompletePercent);
  return painter.get();
}

RevealSurface* ShangZhongHitTar::Surface() const { return painter.get(); }

void ShangZhongHitTar::Complete() {
  isOver = true;
  TreatTool::Sparkle(node().Position());
  if (selfPic) {
    // The node has to stay active until its picture has faded, a second later. As isOver is
    // already set, the tool can work on the next spot meanwhile.
    Tweens::Fade(*selfPic, 0, kSpotFadeSeconds).OnComplete(this, [this] { node().SetActive(false); });
  } else {
    node().SetActive(false);
  }
  if (painter) painter->DoHideFun();
}

// The stickers

void TieZhiHitTar::GetTuAnFun(Node& sticker, const SpriteRenderer& theSpr) {
  // Half the sticker's size, in this area's units: the whole sticker stays on the plaster. Measured in units rather
  // than as pixels over 200, which is the same at 100 pixels to the unit and holds at any density it was baked at.
  const Vec2 half = theSpr.sprite ? theSpr.sprite->Size() * Vec2(sticker.LocalScale()) / 2.0f : Vec2(0);
  sticker.SetParent(&node(), Keep::World);
  // Read after the change of parent, so it is in the units of the limits. For limits of -3 and 3
  // and a sticker 2 wide, the middle may lie between -2 and 2: dropped at 2.7 it moves to 2, at
  // -2.5 to -2, and at 1 it stays.
  Vec3 at = sticker.LocalPosition();
  // The lower bound first: a sticker wider than the area ends at its upper bound.
  at.x = at.x < minX + half.x ? minX + half.x : std::min(at.x, maxX - half.x);
  at.y = at.y < minY + half.y ? minY + half.y : std::min(at.y, maxY - half.y);
  at.z = 0;
  sticker.SetLocalPosition(at);
}

void TieZhiHua::OnCreate() {
  Base::OnCreate();
  col = node().Get<Collider>();
  rootParent = node().Parent();
  // The place to return to is where the sticker lies in the scene, unlike the rootPos of the
  // treatment tools, which is set from outside.
  rootPos = node().LocalPosition();
  onTouchUp.Add(this, &TieZhiHua::Up);
}

ShangKouGame* TieZhiHua::Game() { return TreatTool::FindGame(theGame, node()).get(); }

void TieZhiHua::Up() {
  const std::vector<Ref<TieZhiHitTar>> hits =
      col ? HitSth::HitSthOnDrag<TieZhiHitTar>(*col) : std::vector<Ref<TieZhiHitTar>>{};
  const Ref<SpriteRenderer> picture = node().Get<SpriteRenderer>();
  if (!hits.empty() && picture) {
    PlaySound(SoundType::zhaungshiCKT);
    Tweens::Kill(node());
    hits.front()->GetTuAnFun(node(), *picture);
    // A placed sticker keeps its touches and can be moved again. The button stays once shown, even
    // if the sticker is later dragged off and returns to the panel.
    if (ShangKouGame* game = Game()) game->ShowOverBtn();
    return;
  }
  // Back under the old parent first, since rootPos is given in its space; Keep::World avoids a
  // jump. From 10 units away the way home takes half a second.
  if (rootParent) node().SetParent(rootParent, Keep::World);
  const float seconds = glm::distance(node().LocalPosition(), rootPos) * kStickerBackSecondsPerUnit;
  Tweens::LocalMove(node(), rootPos, seconds).OnComplete(this, [this] { node().SetLocalPosition(rootPos); });
}

// The plasters

void ShangCKT::OnCreate() {
  Base::OnCreate();
  col = TreatTool::HitBox(node());
  onTouchDown.Add(this, &ShangCKT::Down);
  onTouchUp.Add(this, &ShangCKT::Up);
}

ShangKouGame* ShangCKT::Game() { return TreatTool::FindGame(theGame, node()).get(); }

// Copies the look of each sticker and leaves the originals in place, so every plaster can be given
// the same set. Each call adds another set, so a plaster should get one call. Children without a
// picture are skipped.
void ShangCKT::InitCKTFun(const Node& theRoot) {
  const Ref<SpriteRenderer> own = node().Get<SpriteRenderer>();
  for (const Ref<Node>& placed : theRoot.CopyOfChildren()) {
    const Ref<SpriteRenderer> picture = placed->Get<SpriteRenderer>();
    if (!picture) continue;
    Node& copy = Node::Create(placed->Name(), node());
    SpriteRenderer& shown = copy.Add<SpriteRenderer>();
    shown.sprite = picture->sprite;
    // Over the plaster, as on the big one.
    shown.sortingOrder = (own ? own->sortingOrder : picture->sortingOrder) + 1;
    // Taken over unchanged: a sticker at (1, 0.5) on the big plaster lies at (1, 0.5) here, in
    // this plaster's own units.
    copy.SetLocalPosition(placed->LocalPosition());
    copy.SetLocalAngles(placed->LocalAngles());
    copy.SetLocalScale(Vec3(1));
  }
}

void ShangCKT::Down() {
  if (isUsed) return;
  if (ShangKouGame* game = Game()) TreatTool::LeaveHand(node(), game->node());
  node().SetAngles(Vec3(0));
  MiNiEvent::HideHandGroup()();
}

// Three outcomes: over no wound the plaster falls and goes back to its slot, over covered wounds
// only it stays where it was let go, and over a free one it sticks.
void ShangCKT::Up() {
  if (isUsed || !col) return;
  ShangKouGame* game = Game();
  const std::vector<Ref<ShangHitTar>> wounds = HitSth::HitSthOnDrag<ShangHitTar>(*col);
  if (wounds.empty()) {
    SetCanTouch(false);
    Tweens::Kill(node());
    TreatTool::DropOut(node(), TreatTool::kMinDropSeconds).OnComplete(this, [this] {
      node().SetActive(false);
      BackToRest();
      // Looked up again, because the fall takes at least half a second and the game may have
      // changed by then.
      ShangKouGame* game = Game();
      if (!game || game->IsShangKouOver() || !rootParent) return;
      for (const Ref<ShangCKT>& plaster : rootParent->GetAllBelow<ShangCKT>(Search::All)) {
        // Plasters already stuck on keep their state; the others, this one included, are shown
        // again for the next try.
        if (!plaster->isUsed) plaster->node().SetActive(true);
      }
      if (game->theHand) game->theHand->ShowShouGroupFun(StepType::wound_chuangketie);
    });
    return;
  }
  const auto free = std::ranges::find_if(wounds, [](const Ref<ShangHitTar>& wound) { return !wound->isOver; });
  // Over wounds already covered, it stays where it was put, still to be taken.
  if (free == wounds.end()) return;
  PlaySound(SoundType::tieCKT);
  // Stuck on, it is done with: no finger takes it off the wound again.
  isUsed = true;
  SetCanTouch(false);
  Tweens::Kill(node());
  ShangHitTar& wound = **free;
  // Put exactly on the wound, however roughly the child aimed. It stays there beside the game,
  // since Down took it out of the hand.
  node().SetPosition(wound.node().Position());
  wound.CaShang();
  TreatTool::Sparkle(wound.node().Position());
  if (!game) return;
  if (game->IsShangKouOver()) {
    MiNiEvent::OverOneStep()(StepType::wound_chuangketie);
    return;
  }
  // With wounds left, the hand returns after half a second with the plasters still in its slot.
  // The game is looked up anew when the time is up.
  Tweens::After(*this, kNextPlasterDelay, [this] {
    ShangKouGame* game = Game();
    if (game && game->theHand) game->theHand->ShowShouGroupFun(StepType::wound_chuangketie);
  });
}

}  // namespace tt
