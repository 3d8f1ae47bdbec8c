/*
 * Builds, dresses and animates sea horses, and runs the button with which new ones are made. A
 * look is a list of attachment names, one to a part; HorseAttachmentsFor turns each into pictures
 * for the skeleton's slots, and MakeHorseSet shows them and keeps the names, which the placed sea
 * horse saves and applies again. The button's path runs from Open through the maker panel to
 * ComeDown and SeaHorseResumeInitPos, which spawns the sea horse and gives back the controls that
 * Open locked. Motions share isPlayAnim, so that a one-shot ends before another begins.
 */
#include "game/props/sea_horse.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/bag/bag_panel.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/drawer/character_drawer.h"
#include "game/props/motion_panel.h"
#include "game/props/sea_horse_stream.h"
#include "game/services/analytics.h"
#include "game/shell/back_button.h"
#include "game/shell/game_ui.h"
#include "game/touch/move_cam.h"
#include "game/vessels/water_vessel.h"

namespace tt {

DEFINE_TYPE(MakeHorseSet);
DEFINE_TYPE(SeaHorseToysSaveData);
DEFINE_TYPE(SeaHorseToys);
DEFINE_TYPE(SeaHorseMouth);
DEFINE_TYPE(EnterUIMakeSearHorse);
DEFINE_TYPE(MakeHorseCloneItem);
DEFINE_TYPE(SeaHorseScrollContentWidget);
DEFINE_TYPE(FI_BottleEffect);

namespace {

using enum SeaHorseType;

constexpr std::string_view kEmpty = "kong";
constexpr std::string_view kIdle = "moren", kNpcIdle = "npc_moren", kHappy = "kaixin", kNpcHappy = "npc_kaixin";
constexpr std::string_view kTap = "dian", kEat = "chi";
/// Shown under a sea horse that takes a named effect, and over the button as a new one comes.
constexpr Vec3 kEffectSpot{0.8f, 3.57f, 0};
constexpr Vec3 kBirthPuff{0, 3.5f, 0};
/// Where a new sea horse stands, beside the button rather than on it, so that the button is never hidden under her sea
/// horses; each one she makes takes the next of these spots in turn, so that a few made one after the other stand
/// side by side rather than each on the last.
constexpr std::array<float, 4> kBesideButton{1.8f, -1.6f, 3.3f, -3.1f};
/// The stream that a carried sea horse sets swirling, and the effects that turn with it: all but one, and three of
/// them with a trail.
constexpr std::string_view kStream = "HaiMaXian", kUnturned = "cmLight_03";
constexpr std::array<std::string_view, 3> kTrailed{"cmLight_06", "cmLight_01", "cmLight_02"};
constexpr float kEffectScale = 1.2f;

// Exactly one character may follow the family name: for part '2', "fenhaima_2" matches, while
// "fenhaima_12" and "stse2_2" do not.
bool IsWholeBody(std::string_view attName, char part) {
  for (std::string_view family : {"fenhaima_", "huihaima_", "zihaima_"}) {
    if (attName.size() == family.size() + 1 && attName.starts_with(family) && attName.back() == part) return true;
  }
  return false;
}

/// The text after the first `mark`, or none.
std::string After(std::string_view text, char mark) {
  const size_t at = text.find(mark);
  return at == std::string_view::npos ? std::string() : std::string(text.substr(at + 1));
}

}  // namespace

const HorseLook& DefaultHorseLook() {
  static const HorseLook look{"stse1", "stse2", "haima_yan", "haima_wei", "haima_qi", "haima_xu", "toufa"};
  return look;
}

// A sea horse's index, which is saved with it, picks a row here, so moving a row changes what that
// index stands for.
const std::vector<HorseLook>& initHorseDataList() {
  static const std::vector<HorseLook> looks{
      {"fenhaima_1", "fenhaima_2", "fenhaima_3", "", "fenhaima_4", "", ""},
      {"huihaima_1", "huihaima_2", "huihaima_3", "", "huihaima_4", "", ""},
      {"zihaima_1", "zihaima_2", "zihaima_3", "", "zihaima_4", "", ""},
      {"stse1_4", "stse2_5", "haima_yan4", "haima_wei6", "haima_qi5", "haima_xu5", "toufa4"},
      {"stse1_6", "stse2_2", "haima_yan6", "haima_wei6", "haima_qi4", "haima_xu", "toufa4"},
      {"stse1_6", "stse2", "haima_yan4", "haima_wei6", "haima_qi", "haima_xu", "toufa"},
      {"stse1_6", "stse2_3", "haima_yan4", "haima_wei6", "haima_qi4", "haima_xu1", "toufa1"},
  };
  return looks;
}

// Gives pairs of slot and picture for one chosen part. The number after the underscore carries
// over to the matching head pieces: "stse1_4" puts stse1_4, tou3se1_4 and tou1se1_4 in their
// slots. The plain names have no number and need their own case, or the head pieces would be
// looked up as "tou3se1_".
std::vector<std::pair<std::string, std::string>> HorseAttachmentsFor(SeaHorseType type, std::string_view attName) {
  const std::string name(attName), n = After(attName, '_');
  switch (type) {
    case Back:
      if (name == "stse1") return {{"stse1", "stse1"}, {"tou3se1", "tou3se1"}, {"tou1se1", "tou1se1"}};
      return {{"stse1", name}, {"tou3se1", "tou3se1_" + n}, {"tou1se1", "tou1se1_" + n}};
    case Front:
      if (name == "stse2") return {{"stse2", "stse2"}, {"tou2se2", "tou2se2"}, {"tou4se2", "tou4se2"}};
      // A whole-body front is its own head and belly: the head pieces, the mane, the tail and the barbel go.
      if (IsWholeBody(name, '2')) {
        return {{"stse2", ""},   {"tou2se2", name}, {"tou4se2", ""},  {"toufa", ""},
                {"tou3se1", ""}, {"haima_wei", ""}, {"haima_xu", ""}, {"tou1se1", ""}};
      }
      return {{"stse2", name}, {"tou2se2", "tou2se2_" + n}, {"tou4se2", "tou4se2_" + n}};
    case Eye:
      // The eye of a whole-body look goes into a slot of its own: "fenhaima_3" is shown in
      // haima_yan2, "haima_yan4" in haima_yan.
      return {{IsWholeBody(name, '3') ? "haima_yan2" : "haima_yan", name}};
    case Tail:
      return {{"haima_wei", name}};
    case Fim:
      return {{"haima_qi", name}};
    case Barbel: {
      if (name == "haima_xu") return {{"haima_xu", name}};
      // The number follows the first 'u' here, not an underscore: "haima_xu5" gives "5", so xu1
      // shows "xu5". For number 2 the xu1 slot is cleared, and the plain "haima_xu" leaves xu1 as
      // it was.
      const std::string m = After(attName, 'u');
      return {{"xu1", m == "2" ? "" : "xu" + m}, {"haima_xu", name}};
    }
    case Hair:
      return {{"toufa", name}};
  }
  return {};
}

// The figure

void MakeHorseSet::Start() { Figure(); }

// The defaults go on before anything else, whichever comes first: the figure's start, or a look given by its sea
// horse's set-up in the frame in which it was made.
Skeleton& MakeHorseSet::Figure() {
  if (!CurSkeleton) CurSkeleton = node().GetBelow<Skeleton>(Search::All);
  if (!isSetUp) {
    // Set before the defaults go on, because SetDefaultAtt comes back here through SetAtt; with
    // the flag still down the two would call each other without end.
    isSetUp = true;
    SetDefaultAtt();
  }
  return *CurSkeleton;
}

void MakeHorseSet::SetDefaultAtt() {
  SetAtt("toufa", "toufa");
  for (const char* slot : {"maan1", "jingshi1", "xu1", "toushi1"}) SetAtt(slot, "");
}

void MakeHorseSet::SetAtt(const std::string& slotName, const std::string& attName) {
  Skeleton& figure = Figure();
  Slot& slot = figure.GetSlot(slotName);
  // "kong" is the empty picture.
  if (attName.empty() || attName == kEmpty) return slot.SetAttachment(nullptr);
  // A name that the figure has no picture for, from a spoilt record, say, leaves the slot as it was.
  const int index = figure.Data().FindSlot(slotName);
  if (index < 0 || !figure.Data().DefaultSkin().Find(index, attName)) return;
  slot.Show(attName);
}

// Keeps the chosen name as well as showing it, so that HorseData can rebuild the whole figure
// later. A type outside the known parts changes nothing.
void MakeHorseSet::OnMyMouseDown(SeaHorseType type, const std::string& attName) {
  const int part = static_cast<int>(type);
  if (part < 0 || part >= kSeaHorseParts) return;
  HorseData[part] = attName;
  for (const auto& [slot, attachment] : HorseAttachmentsFor(type, attName)) SetAtt(slot, attachment);
}

// Laid over a look that is already on. An empty maanName stops after the first two slots; "maan6"
// also puts the plain head pieces back, whatever back was chosen.
void MakeHorseSet::SetChristmasHorse(const std::string& maanName) {
  SetAtt("toushi1", "toushi1");
  SetAtt("jingshi1", "jingshi7");
  if (maanName.empty()) return;
  SetAtt("maan1", maanName);
  if (maanName == "maan6") {
    SetAtt("tou3se1", "tou3se1");
    SetAtt("tou1se1", "tou1se1");
  }
}

// While a one-shot runs, further calls are dropped, idle included, since OneShot returns to the
// idle by itself. The idle does not take the lock, so a tap or a meal can break into it at any
// time.
void MakeHorseSet::PlayAnim(const std::string& animName, bool isNPC, bool isLoop) {
  if (isPlayAnim) return;
  Figure().Play(animName, isLoop);
  if (animName == kIdle || animName == kNpcIdle) return;
  isPlayAnim = true;
  playing = StartRoutine(OneShot(animName, isNPC, isLoop));
}

// The name is taken by value because the routine outlives the call, and callers pass temporaries.
// A name containing "chi" is followed by the happy motion, and the lock is held through both.
Task MakeHorseSet::OneShot(std::string animName, bool isNPC, bool isLoop) {
  co_await Seconds(Figure().DurationOf(animName));
  if (animName.find(kEat) != std::string::npos) {
    const std::string_view happy = isNPC ? kNpcHappy : kHappy;
    Figure().Play(happy, isLoop);
    co_await Seconds(Figure().DurationOf(happy));
  }
  isPlayAnim = false;
  Figure().Loop(isNPC ? kNpcIdle : kIdle);
}

// The placed sea horse

void SeaHorseToys::SaveTo(SeaHorseToysSaveData& data) const {
  data.horseData.clear();
  if (makeHorseSet) data.horseData.assign(makeHorseSet->HorseData.begin(), makeHorseSet->HorseData.end());
  data.nowToward = nowToward;
  data.isInit = isInit;
  data.isNPC = isNPC;
  data.isChristmasHorse = isChristmasHorse;
  data.maanName = maanName;
  data.madeOrder = madeOrder;
  data.index = index;
}

void SeaHorseToys::LoadFrom(const SeaHorseToysSaveData& data) {
  if (makeHorseSet) {
    // A record with fewer parts, or more, keeps what it has of the seven.
    HorseLook look{};
    // A record of five names fills the first five parts and leaves the last two empty; of nine
    // names the last two are ignored.
    std::copy_n(data.horseData.begin(), std::min<size_t>(data.horseData.size(), kSeaHorseParts), look.begin());
    makeHorseSet->HorseData = look;
  }
  nowToward = data.nowToward;
  isInit = data.isInit;
  isNPC = data.isNPC;
  isChristmasHorse = data.isChristmasHorse;
  maanName = data.maanName;
  madeOrder = data.madeOrder;
  index = data.index;
}

void SeaHorseToys::InitAll() {
  Base::InitAll();
  if (!makeHorseSet) makeHorseSet = node().GetBelow<MakeHorseSet>(Search::All);
  if (!mouthVes) mouthVes = node().GetBelow<SeaHorseMouth>(Search::All).As<Vessel>();
  if (const Ref<Node> smoke = node().Find("eatSmoke"); smoke && !eatSmoke) eatSmoke = smoke->Get<ParticleSystem>();
  if (!EffectTrans) EffectTrans = node().Find("effects");
  dragToward.Bind(*this);
  onTouchClick.Add(this, &SeaHorseToys::OnMyTouchClick);
  onTouchDown.Add(this, [] { MyFlurry::LogEvent("海马谷海马的点击次数"); });
  onInVessel.Add(this, &SeaHorseToys::OnMyInVessel);
  onOutVessel.Add(this, &SeaHorseToys::OnMyOutVessel);
}

namespace {

// The vessel may be a WaterVessel itself or just share its node with one.
bool HoldsWater(Vessel& vessel) { return dynamic_cast<WaterVessel*>(&vessel) || vessel.node().Get<WaterVessel>(); }

}  // namespace

void SeaHorseToys::OnMyInVessel(Vessel& vessel) {
  if (HoldsWater(vessel)) sinking = StartRoutine(Sink());
}

void SeaHorseToys::OnMyOutVessel(Vessel& vessel) {
  if (!HoldsWater(vessel) || node().ChildCount() == 0) return;
  // The wait before sinking must end too, or a sea horse lifted out within the delay would go down
  // after leaving the water. The sea horse's first child is what sinks and rises; the node itself
  // keeps its place.
  sinking.Stop();
  figureMove.Kill();
  figureMove = Tweens::LocalMoveY(node().Child(0), 0, kSinkSeconds);
}

Task SeaHorseToys::Sink() {
  co_await Seconds(kSinkDelay);
  // Looked at again after the wait, as the figure may have gone in the meantime.
  if (node().ChildCount() == 0) co_return;
  figureMove.Kill();
  figureMove = Tweens::LocalMoveY(node().Child(0), kSunkY, kSinkSeconds);
}

// Gives the look once the saved data is in. A preset is taken just on the first set-up: isInit is
// cleared and saved so, and later visits keep the stored look. An index outside the list leaves
// HorseData as loaded. An NPC starts its idle at once but gets its look and facing after
// kNpcLookDelay.
void SeaHorseToys::Init_DoneData() {
  Base::Init_DoneData();
  if (!makeHorseSet) return;
  makeHorseSet->PlayAnim(std::string(kIdle), isNPC, true);
  if (isInit) {
    isInit = false;
    const auto& presets = initHorseDataList();
    if (index >= 0 && index < static_cast<int>(presets.size())) makeHorseSet->HorseData = presets[index];
  }
  if (isNPC) {
    lookLater = StartRoutine(TakeLookLater());
  } else {
    SetSeaHorse(makeHorseSet->HorseData);
    SwitchToward(nowToward);
  }
}

// Dresses and turns the sea horse at once from its preset, without the NPC's delay. It finds the
// figure itself, so InitAll need not have run.
void SeaHorseToys::PoseHarnessed() {
  if (!makeHorseSet) makeHorseSet = node().GetBelow<MakeHorseSet>(Search::All);
  if (!makeHorseSet) return;
  const auto& presets = initHorseDataList();
  if (index >= 0 && index < static_cast<int>(presets.size())) SetSeaHorse(presets[index]);
  SwitchToward(nowToward);
  makeHorseSet->PlayAnim(std::string(kIdle), isNPC, true);
}

Task SeaHorseToys::TakeLookLater() {
  co_await Seconds(kNpcLookDelay);
  SetSeaHorse(makeHorseSet->HorseData);
  SwitchToward(nowToward);
}

void SeaHorseToys::SetSeaHorse(const HorseLook& look) {
  if (!makeHorseSet) return;
  // The look passed in may be the figure's own HorseData, as in Init_DoneData, and the loop below
  // writes to that.
  const HorseLook copy = look;
  makeHorseSet->HorseData = copy;
  for (int part = 0; part < kSeaHorseParts; ++part) {
    // An empty part is skipped, so its slots keep their pictures. Parts go on in order, and where
    // two of them share a slot the later one wins.
    if (!copy[part].empty()) makeHorseSet->OnMyMouseDown(static_cast<SeaHorseType>(part), copy[part]);
  }
  // Last, because the parts above would otherwise cover the head pieces that "maan6" sets.
  if (isChristmasHorse) makeHorseSet->SetChristmasHorse(maanName);
}

// Any value but the two facings is ignored and the old facing stays. The size comes from the
// absolute scale and the side from toward, so turning the same way twice changes nothing: with
// toward 1, an x scale of -0.8 becomes 0.8 and then stays 0.8.
void SeaHorseToys::SwitchToward(int toward) {
  if (toward != kFacingLeft && toward != kFacingRight) return;
  nowToward = toward;
  if (node().ChildCount() > 0) {
    Node& figure = node().Child(0);
    const Vec3 scale = figure.LocalScale();
    figure.SetLocalScale({static_cast<float>(toward) * std::abs(scale.x), scale.y, scale.z});
  }
  ChangeEffectScaleX(toward * kEffectScale);
}

void SeaHorseToys::OnTouchDrag() {
  Base::OnTouchDrag();
  // The test is made at the sea horse's own position, not at the finger's.
  for (const Ref<Collider>& hit : Physics::OverlapPointAll(Vec2(node().Position()))) {
    if (hit->node().Name() != kStream) continue;
    if (const Ref<SeaHorse_HaiMaXian> stream = hit->node().Get<SeaHorse_HaiMaXian>()) stream->SetEffect();
  }
}

void SeaHorseToys::ChangeEffectScaleX(float val) {
  if (!EffectTrans) return;
  for (Node* effect : EffectTrans->Children()) {
    if (effect->Name() == kUnturned) continue;
    const Vec3 scale = effect->LocalScale();
    effect->SetLocalScale({val, scale.y, scale.z});
    if (std::ranges::find(kTrailed, effect->Name()) == kTrailed.end()) continue;
    // Facing right its trail keeps to the left, and facing left to the right.
    if (const Ref<Node> trail = effect->Find("Trail")) {
      const Vec3 at = trail->LocalPosition();
      // Flips the trail only when it is on the side the sea horse faces: with val 1.2 a trail at x
      // 0.5 moves to -0.5, and the next call with the same val leaves it there.
      if ((val > 0) == (at.x > 0)) trail->SetLocalPosition({-at.x, at.y, at.z});
    }
  }
}

void SeaHorseToys::SetEffect(const std::string& effectName) {
  // The name is remembered even when no effect has it, so asking again for the same one costs
  // nothing and makes no second puff.
  if (effectName == LastEffectName) return;
  if (LastShowEffect) LastShowEffect->SetActive(false);
  LastEffectName = effectName;
  // A name that none of the effects has shows nothing.
  LastShowEffect = EffectTrans ? EffectTrans->Find(effectName) : Ref<Node>();
  if (!LastShowEffect) return;
  LastShowEffect->SetActive(true);
  SpawnManager::CreatEffect(EffectBaseIdType::changeClothes, node(), node().Position() + kEffectSpot);
}

void SeaHorseToys::OnMyTouchClick() {
  // PlayAnim would drop the motion while another runs; leaving here keeps the click sound from
  // playing without it.
  if (!makeHorseSet || makeHorseSet->isPlayAnim) return;
  PlaySound(clickSound);
  makeHorseSet->PlayAnim(std::string(kTap), isNPC, false);
}

void SeaHorseToys::EatFood(Goods& /*inGoods*/) {
  // The motion is dropped if another one is running, but the sound and the smoke come with every
  // bite.
  if (makeHorseSet) makeHorseSet->PlayAnim(std::string(kEat), isNPC, false);
  PlaySound(eatSound);
  if (eatSmoke) eatSmoke->Play();
}

// Food let go over the mouth does not come to rest in it: the sea horse eats, and the food is
// stopped, locked, shrunk to nothing and handled as trash.
void SeaHorseMouth::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  if (const Ref<SeaHorseToys> horse = node().GetAbove<SeaHorseToys>()) horse->EatFood(goods);
  goods.KillMoveTweens();
  goods.LockTouch();
  goods.SetLocalScale(Vec3(0));
  goods.onInTrash();
  goods.OnSwallowedByTrash();
}

// The maker button

void EnterUIMakeSearHorse::InitAll() {
  Base::InitAll();
  initPos = node().LocalPosition();
  onTouchClick.Add(this, &EnterUIMakeSearHorse::ClickFunc);
}

void EnterUIMakeSearHorse::ClickFunc() {
  // Closed from the start of Open until SeaHorseResumeInitPos, so a second tap cannot start
  // another ride on top of the first.
  if (!canClick) return;
  opening = StartRoutine(Open());
}

// Locks or gives back the back button, the camera, the drawer and the bag together. Open locks
// them and SeaHorseResumeInitPos releases them, so each way out of the maker has to end there, or
// the player is left without controls.
void EnterUIMakeSearHorse::SomethingSwitch(bool isOpen) {
  if (const Ref<Back_Btn> back = GameUI::backBtn()) back->node().SetActive(isOpen);
  MoveCam& cam = MoveCam::Instance();
  cam.canUse = isOpen;
  cam.SetIsCanScaleUse(isOpen);
  if (const Ref<BanShi> drawer = BanShi::Instance()) drawer->SetOpenBtnCanUse(isOpen);
  if (const Ref<BagBanShi> bag = BagBanShi::Instance()) bag->SetOpenBtnCanUse(isOpen);
  if (!isOpen) InterAnimBan::Instance().HideBan();
}

Task EnterUIMakeSearHorse::Open() {
  float wait = 0;
  if (const Ref<BanShi> drawer = BanShi::Instance(); drawer && drawer->IsBanShiOpen()) {
    drawer->CloseBanShi(0.7f, 0.1f);
    // The climb waits for an open drawer to close; an open bag closes alongside and adds no wait.
    wait = kDrawerWait;
  }
  if (const Ref<BagBanShi> bag = BagBanShi::Instance(); bag && bag->IsBanShiOpen()) bag->CloseBanShi(0.7f, 0.1f);
  SomethingSwitch(false);
  canClick = false;
  co_await Seconds(wait);
  const Ref<Camera> main = Camera::Main();
  // Without a camera there is nothing to ride, so the controls locked above are given back at once
  // and no sea horse is made.
  if (!main) co_return SeaHorseResumeInitPos(false, {});
  Node& cam = main->node();
  const float camInitY = cam.LocalPosition().y;
  // Speed is fixed and time follows the distance: a climb of 20 at a moveSpeed of 10 takes 2 s.
  // The button's lift uses the same time but starts kCameraDelay earlier.
  const float seconds = (kSkyY - camInitY) / moveSpeed;
  lift = Tweens::LocalMove(node(), initPos + Vec3(0, kLift, 0), seconds);
  co_await Seconds(kCameraDelay);
  camera = Tweens::LocalMove(cam, {node().Position().x, kSkyY, cam.LocalPosition().z}, seconds);
  co_await camera;
  // The starting height goes along because ComeDown needs it to bring the camera back to where it
  // was.
  GameUI::ShowUI(UIPanelEnum::UI_MakeSeaHorsePanel, Args(camInitY, Ref(this)));
  co_await Seconds(kBackDelay);
  // The button goes back to its place while the camera is up in the sky, ready for the way down.
  lift.Kill();
  node().SetLocalPosition(initPos);
}

void EnterUIMakeSearHorse::ComeDown(float camInitY, HorseLook look) {
  // One sea horse for one design, however often confirm is pressed.
  if (descending) return;
  descending = StartRoutine(Descend(camInitY, std::move(look)));
}

Task EnterUIMakeSearHorse::Descend(float camInitY, HorseLook look) {
  if (const Ref<Camera> main = Camera::Main()) {
    Node& cam = main->node();
    // Measured from where the camera is now, so the way down keeps to moveSpeed too.
    const float seconds = std::abs(cam.LocalPosition().y - camInitY) / moveSpeed;
    camera = Tweens::LocalMoveY(cam, camInitY, seconds);
    co_await camera;
  }
  // Reached without a camera as well, so the design still becomes a sea horse and the controls
  // come back.
  SeaHorseResumeInitPos(true, look);
}

std::vector<Ref<SeaHorseToys>> EnterUIMakeSearHorse::ToMakeRoom(std::vector<Ref<SeaHorseToys>> horses) {
  // One place is kept free for the newcomer. With a cap of 10 and 12 sea horses there, 12 - 9 = 3
  // have to go. Ready-made ones count here but are taken off the list afterwards, so fewer may go
  // than asked.
  const int extra = static_cast<int>(horses.size()) - (kMostSeaHorses - 1);
  if (extra <= 0) return {};
  std::erase_if(horses,
                [](const Ref<SeaHorseToys>& horse) { return !horse || horse->isNPC || horse->isChristmasHorse; });
  // The lowest madeOrder is the oldest; those with equal numbers keep the order in which they were
  // handed in.
  std::ranges::stable_sort(horses, {}, [](const Ref<SeaHorseToys>& horse) { return horse->madeOrder; });
  horses.resize(std::min<size_t>(horses.size(), extra));
  return horses;
}

// Ends a visit to the maker, with or without a new sea horse. Without isSpawn it does no more than
// give the controls back.
void EnterUIMakeSearHorse::SeaHorseResumeInitPos(bool isSpawn, const HorseLook& look) {
  if (isSpawn) {
    SpawnManager::CreatEffect(EffectBaseIdType::bigSmoke, node(), node().Position() + kBirthPuff);
    std::vector<Ref<SeaHorseToys>> horses;
    for (const Ref<SeaHorseToys>& horse : SpawnManager::GetAllUsingEntity<SeaHorseToys>()) {
      // Just the sea horses saved with the room count towards the cap.
      if (horse && SpawnManager::GetSavePathType(horse->node()) == SavePathType::defRoom) horses.push_back(horse);
    }
    DontDestory::CollectFurniturePiece("SeaHorsePiece4", node().Position());
    Log::Info("---生成海马, 已有海马数量->{}", horses.size());
    // Taken before any are removed, so that the newcomer's number is higher than that of each one
    // counted, including those about to go.
    int newest = 0;
    for (const Ref<SeaHorseToys>& horse : horses) newest = std::max(newest, horse->madeOrder);
    // At the cap, or above it in a place saved by an older game, the oldest that she made goes; a ready-made one
    // never does.
    for (const Ref<SeaHorseToys>& gone : ToMakeRoom(horses)) SpawnManager::MyDestory(gone.As<IEntityBase>(), true);
    const Ref<SeaHorseToys> made =
        SpawnManager::CreateObject(kMadeHorse, node(), node().Position(), Vec3(0)).Get<SeaHorseToys>();
    if (made) {
      made->madeOrder = newest + 1;
      // Numbers start at 1: the first made stands at 1.8, the second at -1.6, and the fifth is
      // back at 1.8.
      const auto spot = static_cast<std::size_t>(made->madeOrder - 1) % kBesideButton.size();
      made->node().SetLocalPosition(Vec3(kBesideButton[spot], 0, 0));
      made->SetSeaHorse(look);
      made->SwitchToward(kFacingRight);
    }
  }
  canClick = true;
  SomethingSwitch(true);
}

// The bottle's effect

void FI_BottleEffect::DelayDestroy(DestroyType type, float seconds) {
  // A timer from an earlier use must not end the effect that is starting over now. A negative time
  // sets no new one, and the effect stays until something else removes it.
  living.Stop();
  if (ps) {
    ps->Clear();
    ps->Play();
  }
  if (seconds >= 0) living = StartRoutine(LiveFor(type, seconds));
}

Task FI_BottleEffect::LiveFor(DestroyType type, float seconds) {
  co_await Seconds(seconds);
  // Stopped first and removed after kFadeSeconds, so that the particles already out can fade
  // instead of vanishing at once.
  if (ps) ps->Stop();
  co_await Seconds(kFadeSeconds);
  SpawnManager::MyDestory(node(), type == DestroyType::destroy);
}

// The maker's lists

void SeaHorseScrollContentWidget::ShowScale(float val) {
  // For a val of 1 each item starts at 0, grows to 1.05 in 0.4 s and settles at 1 in 0.1 s. For 0
  // both steps take no time, so the items vanish without the bounce. The child named "seleitem"
  // keeps its scale.
  constexpr float kOvershoot = 0.05f, kGrowSeconds = 0.4f, kSettleSeconds = 0.1f;
  const bool hiding = val == 0;
  for (Node* child : node().Children()) {
    if (child->Name() == "seleitem") continue;
    child->SetLocalScale(Vec3(hiding ? kOvershoot : 0));
    Sequence(*child)
        .Append(Tweens::Scale(*child, hiding ? kOvershoot : val + kOvershoot, hiding ? 0 : kGrowSeconds))
        .Append(Tweens::Scale(*child, val, hiding ? 0 : kSettleSeconds));
  }
}

}  // namespace tt
