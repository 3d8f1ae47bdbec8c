/*
 * Runs the treatment screen around one of three games. InitMiniGameFun gives the large patient the
 * ill character's look, picks the game for the illness and switches the others off. StartGameFun
 * must come after it, as it relies on the stored illness to find the game and hand it the patient.
 * When a game raises MiNiEvent::OverMiNiGame, the screen waits and then asks the host above it to
 * close. AddTargets and RemoveTargets keep the screen's drag targets in the list shared through
 * MyGlobal.
 */
#include "game/places/hospital/treatment/hospital_mini_game.h"

#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/character_data.h"
#include "game/characters/character_make_data_binder.h"
#include "game/characters/orc.h"
#include "game/places/hospital/treatment/base_mini_game.h"
#include "game/services/analytics.h"
#include "game/styling/hair_strands.h"
#include "game/touch/drag_hit_tar.h"
#include "game/touch/my_global.h"
#include "game/touch/my_global_light.h"

namespace tt {

DEFINE_TYPE(HospitalMiniGameTool);

namespace {

// Lets AddTargets run twice for the same screen without listing a target twice.
template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

HospitalMiniGameTool::HospitalMiniGameTool() = default;
// Defined where CharacterMakeDataBinder is a complete type, which the unique pointer needs in
// order to delete it.
HospitalMiniGameTool::~HospitalMiniGameTool() = default;

void HospitalMiniGameTool::OnCreate() { MiNiEvent::OverMiNiGame().Add(this, &HospitalMiniGameTool::OverMiNiGame); }

// A place left while the screen is open destroys it: the close that may be pending goes with it, so nothing asks a
// place that is no longer there, or the next hospital, to close a screen.
void HospitalMiniGameTool::OnDestroy() {
  backCor.Stop();
  binder.reset();
  MiNiEvent::OverMiNiGame().Remove(this, &HospitalMiniGameTool::OverMiNiGame);
}

void HospitalMiniGameTool::LateUpdate() {
  if (cover && cover->IsActive()) ScenePainter::Cover(*cover, {-coverHalfSize, coverHalfSize});
}

void HospitalMiniGameTool::InitMiniGameFun(Orc& illRen, int illType) {
  // Our global light lives on MyGlobalLight; the screen's own makes up for a dim place, so that the patient is seen
  // in full light at night as well.
  if (const Ref<MyGlobalLight> place = MyGlobalLight::Existing(); place && lightObj)
    lightObj->intensity = 1 - place->currentLightIntensity();
  theRen = illRen;
  IsOver = false;
  IsClose = false;
  const CharacterMakeData& own = illRen.dataSource().makeData;
  ShowLook(own.Clone4Hospital(), own.skinColor);
  // Kept for StartGameFun, which is not told the illness again.
  curTreat = illType;

  const auto type = static_cast<TreatSickType>(illType);
  const Ref<BaseMiNiGame> chosen = GameOf(type);
  // With no game for the illness, nothing is switched off or readied, though the patient already
  // has the new look.
  if (!chosen) {
    Log::Error("初始化获取当前治病类型出错");
    return;
  }
  for (const Ref<BaseMiNiGame>& game : {game_ganmao, game_hongyan, game_shang}) {
    if (game && game != chosen) game->node().SetActive(false);
  }
  chosen->InitGameFun();
}

void HospitalMiniGameTool::ShowLook(const CharacterMakeData& hospitalLook, Color skinColor) {
  look = hospitalLook;
  if (renSpine && theRen) {
    binder = std::make_unique<CharacterMakeDataBinder>(*renSpine, look, theRen->id);
    binder->Update();
  }
  for (const Ref<SpriteRenderer>& hand : handSpr) {
    if (hand) hand->color = skinColor;
  }
  const std::string paw = look.attDict.GetOr(CharacterPartType::Paw);
  // A look without a paw leaves the hands' sprites as they are. Otherwise the atlas is loaded on
  // first need and kept, and a paw named "x" is looked up as "x_zuo" and "x_you".
  if (paw.empty()) return;
  if (!zhuaAtlas) zhuaAtlas = SpriteAtlas::Load(std::string(kPawAtlas));
  if (!zhuaAtlas) return;
  if (maozhua_zuo) maozhua_zuo->sprite = zhuaAtlas->Find(paw + "_zuo");
  if (maozhua_you) maozhua_you->sprite = zhuaAtlas->Find(paw + "_you");
}

void HospitalMiniGameTool::StartGameFun() {
  MyFlurry::StartTime(std::string(kTimerEvent));
  const auto type = static_cast<TreatSickType>(curTreat);
  const Ref<BaseMiNiGame> game = GameOf(type);
  if (!game) {
    Log::Error("开始游戏获取当前治病类型出错");
  } else {
    static constexpr std::string_view kEntered[] = {"", "医院爪子小游戏进入的次数", "医院发烧小游戏进入的次数",
                                                    "医院红眼小游戏进入的次数"};
    // The illness number is the index, so it must lie between 0 and 3 and the texts must follow
    // the order of those numbers. An illness added to GameOf needs an entry here too.
    MyFlurry::LogEvent(kEntered[curTreat]);
    game->StartGameFun(renSpine);
  }
  if (renSpine) {
    if (const Ref<Node> hair = renSpine->node().Find("headfollow/hair")) {
      if (const Ref<HairStrands> strands = hair->Get<HairStrands>()) strands->SetData(look);
    }
  }
}

// Null means either an illness without a game or a game that is not set on this screen, so callers
// must check.
Ref<BaseMiNiGame> HospitalMiniGameTool::GameOf(TreatSickType type) const {
  switch (type) {
    case TreatSickType::wound:
      return game_shang;
    case TreatSickType::cold:
      return game_ganmao;
    case TreatSickType::redEye:
      return game_hongyan;
    default:
      return nullptr;
  }
}

void HospitalMiniGameTool::OverMiNiGame(TreatSickType) {
  IsOver = true;
  if (overEffect) overEffect->Play();
  // Owned by the screen and not stopped by hiding it: only the screen's end, or a close begun, cancels it.
  backCor = Routines::StartLasting(*this, AskToClose());
}

Task HospitalMiniGameTool::AskToClose() {
  co_await Seconds(kCloseDelay);
  // Checked after the wait, because a close may have begun during it and the host must not be
  // asked again.
  if (IsClose) co_return;
  if (const Ref<IHospitalGameHost> host = node().GetAbove<IHospitalGameHost>()) host->HideHospitalGameFun();
}

void HospitalMiniGameTool::AddTargets(Node& screen) {
  std::vector<Ref<IDragHitTar>>& listed = MyGlobal::Instance().AllDragHitTars;
  for (const Ref<IDragHitTar>& target : screen.GetAllBelow<IDragHitTar>(Search::All)) AddOnce(listed, target);
}

// Finds the targets by the same search as AddTargets, so it has to run while they are still below
// the screen; one moved elsewhere before would stay listed.
void HospitalMiniGameTool::RemoveTargets(Node& screen) {
  std::vector<Ref<IDragHitTar>>& listed = MyGlobal::Instance().AllDragHitTars;
  for (const Ref<IDragHitTar>& target : screen.GetAllBelow<IDragHitTar>(Search::All)) std::erase(listed, target);
}

}  // namespace tt
