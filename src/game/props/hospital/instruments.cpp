/*
 * Runs the hospital's touch instruments, which keep their state in their own fields. The
 * thermometer polls in a named routine while it is held; the others act on taps and set their look
 * from the state that a tap leaves. A lamp's hop and a computer's screen change clear canClick and
 * give it back when the tween completes, so a path that clears it must also reach that step.
 */
#include "game/props/hospital/instruments.h"

#include <charconv>
#include <string>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/vessels/chara_inside_vessel.h"
#include "game/vessels/chara_slots.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(TiWenJiTool);
DEFINE_TYPE(XinLvTool);
DEFINE_TYPE(Qob_XianShiQiTool);
DEFINE_TYPE(Qob_NewLightTool);
DEFINE_TYPE(Qob_NewCheckerLight);
DEFINE_TYPE(Qob_ComputerTool);

namespace {

constexpr std::string_view kNoReading = "0.0";
constexpr double kLookEverySeconds = 0.5, kShowForSeconds = 2;
constexpr std::string_view kMeasuring = "measuring";
constexpr std::string_view kTraceRunning = "dian", kTraceStill = "moren";
constexpr float kScreenGrowSeconds = 0.5f;
constexpr float kKeyGive = 0.15f, kKeyGiveSeconds = 0.3f;

}  // namespace

// The thermometer

void TiWenJiTool::InitAll() {
  Base::InitAll();
  if (!redObj) redObj = node().Find("red");
}

void TiWenJiTool::Start() {
  Base::Start();
  Show(std::string(kNoReading));
  onTouchDown.Add(this, &TiWenJiTool::StartMeasuring);
  onTouchUp.Add(this, &TiWenJiTool::StopMeasuring);
}

void TiWenJiTool::OnDisable() {
  Base::OnDisable();
  StopRoutine(kMeasuring);
}

void TiWenJiTool::StartMeasuring() {
  // Stopped first, so that two touches down in a row leave one loop running and not two.
  StopRoutine(kMeasuring);
  StartRoutine(Measure(), kMeasuring);
}

void TiWenJiTool::StopMeasuring() {
  StopRoutine(kMeasuring);
  Show(std::string(kNoReading));
}

void TiWenJiTool::Show(const std::string& reading) {
  if (redObj) redObj->SetActive(reading != kNoReading && IsFever(reading));
  if (tiwenText) tiwenText->SetText(reading);
}

bool TiWenJiTool::IsFever(std::string_view reading) {
  int whole = 0;
  // Parsing ends at the dot, so "37.4" gives 37, a fever, and "36.9" gives 36, none. Text that
  // does not start with a number leaves 0, which is no fever.
  std::from_chars(reading.data(), reading.data() + reading.size(), whole);
  return whole >= kFeverFrom;
}

std::string TiWenJiTool::ReadingFor(const std::string& name) {
  const auto known = tiWenDic.find(name);
  if (known != tiWenDic.end()) return known->second;
  // The upper bounds are left out: the whole part is 36 or 37 and the tenth a single digit, so 37
  // and 4 make "37.4".
  const int whole = Random::Range(kFeverFrom - 1, kFeverFrom + 1);
  const int tenth = Random::Range(0, 10);
  return tiWenDic[name] = std::to_string(whole) + "." + std::to_string(tenth);
}

Task TiWenJiTool::Measure() {
  while (true) {
    // The wait comes first, so a touch shorter than half a second shows nothing. A look that finds
    // no head comes back to this wait and leaves the last reading up.
    co_await Seconds(kLookEverySeconds);
    const Ref<CharaInsideVessel> head = HitSth::_HitTou_OnDrag(*this);
    if (!head) continue;
    const Ref<ICharaInsideVesselPar> owner = head->insideVesselPar();
    if (!owner) continue;
    PlaySound(SoundType::liangTiWen);
    Show(ReadingFor(owner->OwnerNode().Name()));
    co_await Seconds(kShowForSeconds);
  }
}

// The heart-rate monitor

std::array<XinLvTool::Trace, 3> XinLvTool::Traces() {
  // Each call builds the list anew, but its members refer to the component's own fields, so what
  // Stop and Press write through it lasts. The order gives the index that Start hands to Press: 0
  // green, 1 blue, 2 red.
  return {Trace{greenTrace, greenBtn, SoundType::greenBtn, isGreenOpen, greenId},
          Trace{buleTrace, buleBtn, SoundType::blueBtn, isBuleOpen, buleId},
          Trace{redTrace, redBtn, SoundType::redBtn, isRedOpen, redId}};
}

void XinLvTool::Start() {
  for (size_t i = 0; i < 3; ++i) {
    Trace trace = Traces()[i];
    trace.button->clickPlaySound = false;
    trace.skeleton->node().SetActive(false);
    trace.button->onTouchClick.Add(this, [this, i] { Press(i); });
  }
}

void XinLvTool::OnDestroy() {
  for (Trace trace : Traces()) StopSound(trace.audioId);
}

void XinLvTool::Stop(Trace& trace) {
  trace.isOpen = false;
  StopSound(trace.audioId);
  trace.audioId = kNoSound;
}

void XinLvTool::Press(size_t pressed) {
  std::array<Trace, 3> traces = Traces();
  Trace& chosen = traces[pressed];
  // The keys make no click of their own; they give under the finger instead.
  Node& key = chosen.button->node();
  Tweens::Kill(key);
  // A punch cut short leaves the key at an odd size; from 1 the new one settles back to full size.
  key.SetLocalScale(Vec3(1));
  Tweens::PunchScale(key, Vec3(-kKeyGive), kKeyGiveSeconds);
  for (size_t i = 0; i < traces.size(); ++i) traces[i].skeleton->node().SetActive(i == pressed);
  // A second press leaves this trace in view, but still and silent. The others need no Stop, since
  // starting this one stopped them.
  if (chosen.isOpen) {
    Stop(chosen);
    chosen.skeleton->Loop(kTraceStill);
    return;
  }
  for (size_t i = 0; i < traces.size(); ++i) {
    if (i != pressed) Stop(traces[i]);
  }
  chosen.isOpen = true;
  chosen.audioId = PlaySound_3D(chosen.sound, Vec2(node().Position()), true);
  chosen.skeleton->Loop(kTraceRunning);
}

// The display

void Qob_XianShiQiTool::Start() {
  greenBtn->onTouchClick.Add(this, [this] { Press(1); });
  redBtn->onTouchClick.Add(this, [this] { Press(2); });
}

void Qob_XianShiQiTool::Press(int colour) {
  // With green showing, Press(1) gives 0 and Press(2) gives 2.
  theType = theType == colour ? 0 : colour;
  const std::string& shown = theType == 0 ? closeAnima : theType == 1 ? greenAnima : redAnima;
  display->Loop(shown);
}

// The lamps

void Qob_NewLightTool::InitAll() {
  Base::InitAll();
  // After the base's own handler, which switches it.
  onTouchClick.Add(this, &Qob_NewLightTool::Hop);
}

void Qob_NewLightTool::Hop() {
  canClick = false;
  Tweens::Kill(node());
  Tweens::LocalJump(node(), localPos(), jumpPower, jumpNum, timeNum).SetEase(theTt).OnComplete(this, [this] {
    canClick = true;
  });
}

void Qob_NewCheckerLight::InitAll() {
  Base::InitAll();
  if (checkBtn) checkBtn->onTouchClick.Add(this, &Qob_NewCheckerLight::Check);
}

void Qob_NewCheckerLight::Init_DoneData() {
  Base::Init_DoneData();
  ShowChecker();
}

void Qob_NewCheckerLight::Check() {
  PlaySound(isLighting ? openLightSound : closeLightSound);
  isLighting = !isLighting;
  SwitchLight();
}

void Qob_NewCheckerLight::SwitchLight() {
  Base::SwitchLight();
  ShowChecker();
}

void Qob_NewCheckerLight::ShowChecker() {
  if (checkerPic) checkerPic->color.a = isLighting ? 0.f : 1.f;
}

// The computer

void Qob_ComputerTool::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &Qob_ComputerTool::Next);
}

void Qob_ComputerTool::Init_DoneData() {
  Base::Init_DoneData();
  ShowScreen();
}

void Qob_ComputerTool::Next() {
  if (pingmu.empty()) return;
  canClick = false;
  // With three screens the index runs 0, 1, 2, 0. An empty list has to be turned away first, as a
  // remainder by 0 is undefined.
  curIndex = (curIndex + 1) % static_cast<int>(pingmu.size());
  ShowScreen();
}

void Qob_ComputerTool::ShowScreen() {
  if (pingmu.empty()) return;
  // The first screen is switched by its active flag, the others by their scale. A growth still
  // under way is killed, or it would bring its screen back. curIndex must lie within the list, as
  // Next keeps it.
  pingmu[0]->SetActive(false);
  for (size_t i = 1; i < pingmu.size(); ++i) {
    Tweens::Kill(*pingmu[i]);
    pingmu[i]->SetLocalScale(Vec3(0));
  }
  if (curIndex == 0) {
    pingmu[0]->SetActive(true);
    canClick = true;
    return;
  }
  Tweens::Scale(*pingmu[curIndex], 1, kScreenGrowSeconds).OnComplete(this, [this] { canClick = true; });
}

}  // namespace tt
