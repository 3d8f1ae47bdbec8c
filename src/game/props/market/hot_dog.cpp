/*
 * Lets a held sauce bottle pour one sauce on a hot dog. While the bottle is dragged, it looks for
 * a hot dog under its mouth and asks that one to open the sauce by name; the hot dog then records
 * the colour, fades the layer in and refuses any further sauce. The two colour numbers are what is
 * saved, and the open flag is worked out from them again when the place is rebuilt.
 */
#include "game/props/market/hot_dog.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/dont_destory.h"
#include "game/core/util/my_extension.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(SeabedMarked_HotDogSaveData);
DEFINE_TYPE(SeabedMarked_HotDog);
DEFINE_TYPE(SeabedMarked_JiangZhi);

namespace {

// Each name serves twice: as the child node that holds the layer, and as the sauce name that a
// bottle passes to OpenJiangZhi.
constexpr std::string_view kYellow = "Yellow", kRed = "Red";
constexpr float kSauceFadeSeconds = 0.6f;
constexpr std::string_view kSaucePiece = "SeabedMarketPiece3";
constexpr std::string_view kSauceEvent = "集市制作热狗的次数";

/// Held, a bottle draws above the whole stall.
constexpr int kHeldOrder = 5000;
/// It tips this far over, in degrees, to pour.
constexpr Vec3 kTipped{0, 0, 120};
constexpr float kTipSeconds = 0.6f;
constexpr std::string_view kSeasoningMotion = "Asecond/tiaoliao_sa";

/// A layer counts as poured only once it is fully opaque.
bool IsPoured(const Ref<SpriteRenderer>& layer) { return layer && layer->color.a == 1; }

void ShowEffect(const Ref<ParticleSystem>& effect, bool shown) {
  if (effect) effect->node().SetActive(shown);
}

}  // namespace

// The hot dog

void SeabedMarked_HotDog::SaveTo(SeabedMarked_HotDogSaveData& data) const {
  data.yellowColor = yellowColor;
  data.redColor = redColor;
}

void SeabedMarked_HotDog::LoadFrom(const SeabedMarked_HotDogSaveData& data) {
  yellowColor = data.yellowColor;
  redColor = data.redColor;
}

void SeabedMarked_HotDog::FindLayers() {
  // A layer already assigned is kept, so calling this from both Start and Init_DoneData does no
  // harm.
  if (!yellow) yellow = FindChild<SpriteRenderer>(node(), kYellow);
  if (!red) red = FindChild<SpriteRenderer>(node(), kRed);
}

void SeabedMarked_HotDog::Start() {
  Base::Start();
  FindLayers();
}

void SeabedMarked_HotDog::Init_DoneData() {
  Base::Init_DoneData();
  // A rebuild comes before the first frame, so the layers may not have been looked up yet.
  FindLayers();
  const bool hasYellow = yellowColor == 1, hasRed = redColor == 1;
  // The flag is not in the record. Without this line a rebuilt hot dog could be opened a second
  // time while its layer is still fading in.
  isOpen = hasYellow || hasRed;
  // Yellow wins where a damaged record has both.
  if (hasYellow && yellow)
    FadeIn(*yellow, false);
  else if (hasRed && red)
    FadeIn(*red, false);
}

// This goes by the alpha of the layers, so it stays true during the 0.6 seconds of the fade. Until
// then it is isOpen that turns further sauce away.
bool SeabedMarked_HotDog::CanAddJiang() const { return !IsPoured(yellow) && !IsPoured(red); }

void SeabedMarked_HotDog::SwitchJiangZhi(const Action& callBack) {
  // The callback runs at once, inside this call, and only while neither layer is fully opaque.
  if (IsPoured(yellow)) return;
  if (callBack && !IsPoured(red)) callBack();
}

void SeabedMarked_HotDog::OpenJiangZhi(const std::string& jiangzhiName) {
  if (isOpen) return;
  // Set before the fade starts, because a drag can ask again many times before the layer is
  // opaque.
  isOpen = true;
  ShowEffect(Effect, true);
  if (jiangzhiName == kYellow) {
    yellowColor = 1;
    if (yellow) FadeIn(*yellow, true);
  } else if (jiangzhiName == kRed) {
    redColor = 1;
    if (red) FadeIn(*red, true);
  }
  DontDestory::CollectFurniturePiece(std::string(kSaucePiece), pos());
  MyFlurry::LogEvent(kSauceEvent);
}

void SeabedMarked_HotDog::FadeIn(SpriteRenderer& layer, bool hideEffectAfter) {
  // The fade ends at an alpha of 1, the value that IsPoured tests for. A rebuild takes the same
  // way but leaves the pouring effect alone.
  const Tween fade = Tweens::Fade(layer, 1, kSauceFadeSeconds);
  if (hideEffectAfter) fade.OnComplete(this, [this] { ShowEffect(Effect, false); });
}

// The bottle

void SeabedMarked_JiangZhi::InitAll() {
  Base::InitAll();
  if (!bottom) bottom = FindChild(node(), "bottom");
  // The test point is looked up below the part that tips, so it swings with the bottle and marks
  // where the sauce would land.
  if (bottom && !collTrans) collTrans = FindChild(*bottom, "coll");
  onPlayAnim.Add(this, &SeabedMarked_JiangZhi::OnPlayAnim);
}

void SeabedMarked_JiangZhi::Start() {
  Base::Start();
  onTouchDown.Add(this, &SeabedMarked_JiangZhi::TipOver);
  onTouchUp.Add(this, &SeabedMarked_JiangZhi::CloseEffect);
}

void SeabedMarked_JiangZhi::TipOver() {
  SetThisSortingOrder(kHeldOrder);
  if (!bottom) return;
  // A new touch drops whatever turn is still under way, so that two tweens never pull at the same
  // angles.
  tweener.Kill();
  tweener = Tweens::LocalRotate(*bottom, kTipped, kTipSeconds, Turn::Exact).OnComplete(this, [this] {
    tweener = {};
    // The stream shows only once the bottle has tipped all the way, 0.6 seconds after the touch.
    ShowStream();
  });
}

void SeabedMarked_JiangZhi::ShowStream() {
  ShowEffect(effect, true);
  if (effect) effect->Play();
}

void SeabedMarked_JiangZhi::CloseEffect() {
  // The turn is stopped before the angles are reset, or it would go on tipping a bottle that has
  // been let go.
  tweener.Kill();
  tweener = {};
  if (bottom) bottom->SetLocalAngles(Vec3(0));
  ShowEffect(effect, false);
}

void SeabedMarked_JiangZhi::OnTouchDrag() {
  if (!canCheck) return;
  Base::OnTouchDrag();
  // The flag is read again in case the base drag has changed it.
  if (!canCheck || !collTrans) return;
  for (const Ref<Collider>& hit : Physics::OverlapPointAll(Vec2(collTrans->Position()))) {
    // The name is matched in part, so copies with something added to it count too. The point may
    // also lie on other colliders, which are passed over.
    if (!hit || hit->node().Name().find("SeabedMarked_HotDog") == std::string::npos) continue;
    const Ref<SeabedMarked_HotDog> hotDog = hit->node().Get<SeabedMarked_HotDog>();
    if (!hotDog || !hotDog->CanAddJiang()) continue;
    hotDog->SwitchJiangZhi([hotDog, sauce = jiangZhiName] {
      if (hotDog) hotDog->OpenJiangZhi(sauce);
    });
    // One hot dog at most is served in each drag step, even where several overlap.
    return;
  }
}

void SeabedMarked_JiangZhi::OnPlayAnim(const std::string& animName, const std::string& eventName) {
  // This is the other way to pour: a motion that plays with the bottle starts and stops the stream
  // by its events, without any tipping here.
  if (animName != kSeasoningMotion) return;
  if (eventName == kMotionStart) return ShowStream();
  // A finger that still holds the bottle keeps it pouring.
  if (eventName == kMotionEnd && !HasFinger() && effect) effect->Stop();
}

}  // namespace tt
