// The half of Orc that shows what the character needs.

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/character_prop_data.h"
#include "game/characters/orc.h"
#include "game/characters/request_routes.h"
#include "game/core/dont_destory.h"
#include "game/core/util/anim_names.h"
#include "game/core/util/delay.h"
#include "game/shell/game_ticker.h"
#include "game/shell/platform.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/my_global.h"

namespace tt {
namespace {

using enum CharacterRequestType;

constexpr float kSparkleSeconds = 3;
constexpr float kSecondsBetweenSymptoms = 10;
constexpr float kSymptomMix = 0.2f;
/// From the eyes to the tip of the bubble's tail, whichever way up the character lies.
constexpr Vec2 kBubbleFromEyes{-0.75f, 0.75f};

/// The pose that a need holds the character in until it is met; empty for a mere wish.
std::string NeedyPose(CharacterRequestType type) {
  static const OrderedMap<CharacterRequestType, std::string> kPoses{{Hospital, CharaAnimType::Request_Hospital},
                                                                    {Shower, CharaAnimType::Request_Shower},
                                                                    {Toilet, CharaAnimType::Request_Toilet},
                                                                    {Eat, CharaAnimType::Request_Eat},
                                                                    {Sleep, CharaAnimType::Request_Sleep}};
  // A type missing from the table gives an empty string, which ActOutRequest takes as a wish that
  // has no pose of its own.
  return type == Game ? fmt::format("Second/xiangwan{}", Random::Range(1, 3)) : kPoses.GetOr(type);
}

}  // namespace

// InitAll calls this after it has filled `request`, which is an empty optional until then. From
// here on the ticker drives everything: DoUpdate ticks the request, and its changes of status come
// back through OnReqStatusChanged.
void Orc::SetUpRequests() {
  request->OnStatusChanged.Add(this, &Orc::OnReqStatusChanged);
  requestBubble->onClick.Add(this, &Orc::OnReqBubbleClicked);
  GameTicker::Instance().OnTick.Add(this, &Orc::DoUpdate);
  MiNiEvent::MiNiGameCallback().Add(this, &Orc::MiNiGameCallbackFun);
}

void Orc::DoUpdate(float dt) {
  if (!IsLive()) return;
  dataSource().propData.DoTick(dt);
  // Needs go on changing backstage and in a drawer, but there the request stands still, so no
  // bubble comes up out of sight.
  if (IsActive() && !IsInDrawer()) request->DoTick(dt);
}

void Orc::SetNeed(const std::string& need, float value) { FromValue(Value::Map{{need, value}}, dataSource().propData); }

// The bubble

void Orc::OnReqStatusChanged() {
  // Ends the symptoms at any change; SHOWED starts them again through ActOutRequest if the request
  // is a sickness.
  sickRoutine.Stop();
  Node& bubble = requestBubble->node();
  switch (request->status) {
    case RequestBubbleStatus::SHOWING:
      return ShowBubble();
    case RequestBubbleStatus::SHOWED:
      return ActOutRequest();
    case RequestBubbleStatus::HIDDING:
      // The bubble may still be growing, and two tweens would pull its scale both ways.
      Tweens::Kill(bubble);
      Tweens::Scale(bubble, 0, CharacterRequest::TIME_SHOW_HIDE);
      // Rest loops `stateDefAnim`, so a needy pose kept there outlasts the bubble until something
      // puts the plain idle back, as CreateReqCompleteEffect does.
      return Rest();
    case RequestBubbleStatus::HIDE:
      return bubble.SetActive(false);
  }
}

Vec2 Orc::BubbleSpot() const { return skAnim->GetBone("yanjing").WorldPosition() + kBubbleFromEyes; }

Rect Orc::BubbleArea() const {
  const Rect local = requestBubble->node().Require<SpriteRenderer>().LocalBounds();
  const Vec2 scale = glm::abs(Vec2(node().WorldScale()));
  return {BubbleSpot() + local.min * scale, BubbleSpot() + local.max * scale};
}

void Orc::ShowBubble() {
  Node& bubble = requestBubble->node();
  const std::string wanted = EnumName(request->requestType);
  for (Node* icon : bubble.Children()) icon->SetActive(icon->Name() == wanted);
  bubble.SetPosition({BubbleSpot(), bubble.Position().z});
  // World angles, so the bubble stays upright when the character lies down.
  bubble.SetAngles(Vec3(0));
  bubble.SetLocalScale(Vec3(0));
  bubble.SetActive(true);
  // A shrinking tween left from the last request would draw the new bubble back to nothing.
  Tweens::Kill(bubble);
  Tweens::Scale(bubble, 1, CharacterRequest::TIME_SHOW_HIDE).SetEase(Ease::OutBack);
}

void Orc::ActOutRequest() {
  Platform::LogEvent("出现需求气泡的次数");
  if (IsSickness(request->requestType)) return PlaySickAnimaFun();
  const std::string pose = NeedyPose(request->requestType);
  // A wish only loops an animation and leaves `stateDefAnim` alone, so the Rest that comes with
  // HIDDING returns to the former pose.
  pose.empty() ? PlayAnim("xuqiu/qidai", true) : PlayAndSetDefault(pose);
}

void Orc::OnReqBubbleClicked() {
  // Must come before Follow: after a change of place, JumpToSpot finds the character by
  // `currentId`.
  SetAsSelected();
  Platform::LogEvent("点击需求气泡的次数");
  RequestRoutes::Follow(*this, request->requestType);
}

// A request is met

void Orc::MeetRequest(CharacterRequestType type) {
  // The lock is given the value it already has, so a prop that keeps the character busy does not
  // lose its hold when another need is met.
  if (request->requestType == type) request->SetLocked(request->locked);
  CreateReqCompleteEffect();
  dataSource().propData.SetRequestComplete(type);
}

void Orc::OnFed() {
  // A patient who wished for food goes through MeetRequest twice; the second pass restarts the
  // sparkle and its timer, so they show as one.
  if (dataSource().propData.sick == CharacterRequestType::Hospital_Eat) MeetRequest(CharacterRequestType::Hospital_Eat);
  MeetRequest(CharacterRequestType::Eat);
}

void Orc::OnHandTook(Goods& goods) {
  const CharacterRequestType wish = dataSource().propData.sick;
  const int wishedToy = IsPatientsWish(wish) ? WishedToyId(wish) : 0;
  // Zero stands for no wished toy and must not be compared with the id of the goods.
  if (wishedToy != 0 && goods.saveEntity().id().baseId == wishedToy) MeetRequest(wish);
}

void Orc::CreateReqCompleteEffect() {
  Platform::LogEvent("满足需求气泡的次数");
  // Read before `stateDefAnim` changes, or the old pose could not be recognised. Any other
  // animation, such as a meal under way, is left to finish.
  const bool isInOldPose = GetNowFace() == stateDefAnim;
  stateDefAnim = CharaAnimType::moren;
  if (isInOldPose) Rest();
  // Off and on again, so that a second helping sparkles too.
  reqCompleteEffect->SetActive(false);
  reqCompleteEffect->SetActive(true);
  // Without this, a sparkle begun at 0 seconds and renewed at 2 would go out at 3 instead of 5.
  sparkleRoutine.Stop();
  sparkleRoutine = DelayCall(this, kSparkleSeconds, [this] { reqCompleteEffect->SetActive(false); });
}

// Sickness

void Orc::PlaySickAnimaFun() {
  sickRoutine.Stop();
  sickRoutine = StartRoutine(DoSickFun());
}

// Reads the request type afresh in each round. The flag is tested only between rounds, up to ten
// seconds late, so MiNiGameCallbackFun stops the routine at once when a game opens. The sore eyes
// are cleared first, and ActOutSickness puts them back if they belong to the illness.
Task Orc::DoSickFun() {
  ShowSoreEyes(false);
  while (!DontDestory::Instance().isOpenNimiGame) {
    ActOutSickness(request->requestType);
    co_await Seconds(kSecondsBetweenSymptoms);
  }
}

void Orc::ActOutSickness(CharacterRequestType sickness) {
  // Straight on the skeleton: a patient shows its symptoms even while it refuses every other animation.
  const auto wince = [this](std::string_view symptom, std::string_view pose) {
    // Set along with the queued pose, so that a later Rest loops the sick pose and not the plain
    // idle.
    stateDefAnim = pose;
    skAnim->Play(symptom).SetMix(kSymptomMix);
    skAnim->Queue(pose, true).SetMix(kSymptomMix);
  };
  if (sickness == Sick_Wound) {
    wince(CharaAnimType::Request_Sick_Wound, CharaAnimType::Request_Idle_Wound);
  } else if (sickness == Sick_RedEye) {
    ShowSoreEyes(true);
    wince(CharaAnimType::Request_Sick_RedEye, CharaAnimType::Request_Idle_RedEye);
  } else if (sickness == Sick_Cold) {
    stateDefAnim = CharaAnimType::Request_Idle_Cold;
    PlayAnim_Back({CharaAnimType::Request_Sick_Cold});
  } else if (!IsPatientsWish(sickness)) {
    // A patient's wish has no symptom to play and passes without a message; what is left here is
    // no sickness at all.
    Log::Error("当前请求类型不正确,不是生病:{}", EnumName(sickness));
  }
}

void Orc::MiNiGameCallbackFun(bool isIn) {
  // Each actor subscribes for itself, so those that are not active have to drop out here.
  if (MyGlobal::activeRoomType() != RoomNameType::Hospital || !IsActive()) return;
  if (isIn) {
    sickRoutine.Stop();
  } else if (IsSickness(dataSource().propData.sick)) {
    PlaySickAnimaFun();
  }
}

}  // namespace tt
