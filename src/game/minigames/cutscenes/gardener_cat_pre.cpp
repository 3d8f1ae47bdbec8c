/*
 * Runs the opening as a chain of coroutines, in which FadeOut starts the next shot before hiding
 * the current one. Task shots look up their garden tool, wait in WaitForWork until its `onWorkFin`
 * fires, then have PutAway take it off the screen before moving on. Animation shots share
 * AnimShot, and the last one raises `onFin`. A shot that cannot be found, or a task shot without
 * its tool, ends the chain at that point.
 */
#include "game/minigames/cutscenes/gardener_cat_pre.h"

#include <memory>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/util/my_extension.h"
#include "game/minigames/cutscenes/fade_anim.h"
#include "game/minigames/cutscenes/garden_tools.h"
#include "game/services/analytics.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(GardenCat_Pre);

Ref<GardenCat_Pre> GardenCat_Pre::_instance;

namespace {

constexpr const char* kWaterEvent = "花园猫完成浇水的次数";
constexpr const char* kFrogEvent = "花园猫完成吃虫子的次数";
constexpr const char* kTwigEvent = "花园猫完成剪树枝的次数";

Ref<Skeleton> Background(const Node& shot) { return FindChild<Skeleton>(shot, "spine_bg"); }

// Does nothing without a skeleton, so a shot that lacks one still keeps its timing.
void Freeze(const Ref<Skeleton>& skeleton, bool frozen) {
  if (skeleton) skeleton->timeScale = frozen ? 0 : 1;
}

}  // namespace

Ref<GardenCat_Pre> GardenCat_Pre::instance() {
  if (!_instance) {
    for (Node* root : World::Roots()) {
      if (const Ref<GardenCat_Pre> found = root->GetBelow<GardenCat_Pre>(Search::All)) return _instance = found;
    }
  }
  return _instance;
}

// When the opening has been seen, `startSpa` runs before this returns and the result is empty, so
// a caller must not count on getting a cut-scene back.
Ref<GardenCat_Pre> GardenCat_Pre::OpenSalon(Node& salon, std::function<void()> startSpa) {
  MyDataInfo& data = SaveManager::DataInfo();
  if (data.watchedSalonOpening) {
    if (startSpa) startSpa();
    return {};
  }
  // Seen once it has begun: a child who backs out of it finds the spa the next time.
  data.watchedSalonOpening = true;
  SaveManager::SaveMyDataInfo();
  GardenCat_Pre& opening = Instantiate(kTemplate, salon).Require<GardenCat_Pre>();
  opening.onFin = std::move(startSpa);
  return opening;
}

void GardenCat_Pre::OnCreate() {
  Base::OnCreate();
  _instance = *this;
}

void GardenCat_Pre::OnDestroy() {
  // Cleared only by the instance that holds the slot: a newer cut-scene may have taken it over in
  // OnCreate.
  if (_instance == Ref<GardenCat_Pre>(*this)) _instance = {};
  Base::OnDestroy();
}

void GardenCat_Pre::Start() {
  Base::Start();
  StartRoutine(Next_Shoot1());
}

Ref<Node> GardenCat_Pre::FindShot(std::string_view shotName) const {
  const Ref<Node> shot = FindChild(node(), shotName);
  if (!shot) Log::Error("{} 找不到镜头 {}", node().Path(), shotName);
  return shot;
}

// The next shot runs as its own routine and is not awaited, so its opening second passes under
// this fade. With no `next`, the shot just fades away. `shot` must not be empty.
Task GardenCat_Pre::FadeOut(Ref<Node> shot, Shot next) {
  if (next) StartRoutine((this->*next)());
  if (const Ref<FadeAnim> fade = shot->Get<FadeAnim>()) fade->FadeFrom1To0(stepSpacingSec);
  co_await Seconds(stepSpacingSec);
  shot->SetActive(false);
}

Task GardenCat_Pre::Next_Shoot1() {
  if (!shoot1Tf) co_return;
  const Ref<Node> shot = shoot1Tf;
  shot->SetActive(true);
  if (const Ref<Skeleton> skeleton = shot->GetBelow<Skeleton>()) skeleton->Play("moren");
  co_await Seconds(kFirstShotSeconds);
  co_await FadeOut(shot, &GardenCat_Pre::WaterTree);
}

Task GardenCat_Pre::AnimShot(std::string shotName, Shot next, bool isLast) {
  if (isLast && toLoadNextOne) toLoadNextOne();
  const Ref<Node> shot = FindShot(shotName);
  if (!shot) co_return;
  const Ref<Skeleton> skeleton = shot->GetBelow<Skeleton>(Search::All);
  shot->SetActive(true);
  Ref<TrackEntry> entry;
  if (skeleton) entry = skeleton->Play("moren");
  // Frozen after Play, so the pose held for the second is the first frame of "moren".
  Freeze(skeleton, true);
  co_await Seconds(stepSpacingSec);
  Freeze(skeleton, false);
  if (entry) co_await *entry;
  // Raised before the fade, so whatever it starts is already under way while the last shot clears.
  if (isLast && onFin) onFin();
  co_await FadeOut(shot, next);
}

// Turns the tool's event into something a routine can await: the handler sets a flag and Until
// waits for it.
Task GardenCat_Pre::WaitForWork(Ref<DragHand> tool) {
  // Shared, since the handler stays on the tool after this routine is gone.
  const auto done = std::make_shared<bool>(false);
  tool->onWorkFin.Add(this, [done] { *done = true; });
  co_await Until([done] { return *done; });
}

Task GardenCat_Pre::PutAway(Ref<DragHand> tool, float below) {
  Tweens::LocalMove(tool->node(), tool->showLPos, kToolSettle).SetEase(Ease::InOutSine);
  // The extra 0.1 s lets the 0.5 s settling move end before the drop takes over the same node.
  co_await Seconds(kToolSettle + 0.1);
  // Measured from the view's middle, which in a place need not be the origin.
  const float dropTo = SceneProperty::camPos().y + below - SceneProperty::HalfScreenHeight_World();
  // With the view's middle at 0, a half height of 5 and `below` at -7.5, the pipe drops to -12.5.
  // The drop is not awaited; the callers' next wait of 1 s outlasts its 0.8 s. Once hidden, the
  // tool gets its resting height back.
  Tweens::MoveY(tool->node(), dropTo, kToolDrop).SetEase(Ease::InBack).OnComplete(this, [tool] {
    if (!tool) return;
    tool->node().SetActive(false);
    SetLocalPosY(tool->node(), tool->showLPos.y);
  });
}

Task GardenCat_Pre::WaterTree() {
  const Ref<Node> shot = FindShot("waterTree");
  if (!shot) co_return;
  const Ref<DragWaterPiep> pipe = FindChild<DragWaterPiep>(*shot, "waterHand");
  shot->SetActive(true);
  if (!pipe) co_return;
  // Read before the pipe is moved below the screen, as it is the height the tween returns to. The
  // rise runs from 1 s to 1.8 s, and touch is off from 1 s to 2 s.
  const float restY = pipe->node().LocalPosition().y;
  SetLocalPosY(pipe->node(), kPipeBelow - SceneProperty::HalfScreenHeight_World());
  Tweens::LocalMoveY(pipe->node(), restY, kPipeRise).SetEase(Ease::OutBack).SetDelay(stepSpacingSec);
  co_await Seconds(stepSpacingSec);
  pipe->SetCanTouch(false);
  co_await Seconds(stepSpacingSec);
  pipe->SetCanTouch(true);
  co_await WaitForWork(pipe);
  co_await PutAway(pipe, kPipeBelow);
  MyFlurry::LogEvent(kWaterEvent);
  co_await Seconds(stepSpacingSec);
  co_await FadeOut(shot, &GardenCat_Pre::FrogEatWorm);
}

Task GardenCat_Pre::FrogEatWorm() {
  // Noted before anything is awaited, since the music may change while the child plays.
  const SoundType music = AudioManager::Instance().nowMusicType;
  const Ref<Node> shot = FindShot("frogEatWorm");
  if (!shot) co_return;
  shot->SetActive(true);
  const Ref<Skeleton> background = Background(*shot);
  const Ref<DragFrog> frog = FindChild<DragFrog>(*shot, "dragFrog");
  // Held still while the previous shot fades out over it. The frog needs no placing here, as its
  // own Entrance brings it up.
  Freeze(background, true);
  co_await Seconds(stepSpacingSec);
  Freeze(background, false);
  if (!frog) co_return;
  co_await WaitForWork(frog);
  co_await PutAway(frog, kFrogBelow);
  // The tune that played as the frog came, again: a place with none is left quiet.
  if (music != SoundType::none) AudioManager::Instance().PlayMusic(music, true);
  MyFlurry::LogEvent(kFrogEvent);
  co_await Seconds(stepSpacingSec);
  // The background gets a second to play this before the fade begins.
  if (background) background->Play("dian2");
  co_await Seconds(stepSpacingSec);
  co_await FadeOut(shot, &GardenCat_Pre::CutTwig);
}

Task GardenCat_Pre::CutTwig() {
  const Ref<Node> shot = FindShot("cutTwig");
  if (!shot) co_return;
  shot->SetActive(true);
  const Ref<Skeleton> background = Background(*shot);
  const Ref<CutTwigHand> shears = FindChild<CutTwigHand>(*shot, "twigHand");
  Freeze(background, true);
  co_await Seconds(stepSpacingSec);
  Freeze(background, false);
  // The shears also rise by their own Entrance, so this shot only waits for them and puts them
  // away.
  if (!shears) co_return;
  co_await WaitForWork(shears);
  co_await PutAway(shears, kShearsBelow);
  MyFlurry::LogEvent(kTwigEvent);
  co_await Seconds(stepSpacingSec);
  co_await FadeOut(shot, &GardenCat_Pre::LookHand);
}

}  // namespace tt
