#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/characters/character_make_data.h"
#include "game/places/hospital/treatment/treat_events.h"

namespace tt {

class BaseMiNiGame;
class CharacterMakeDataBinder;
class Light;
class Orc;
class ParticleSystem;
class Skeleton;
class SpriteAtlas;
class SpriteRenderer;

/// The hospital's close-up treatment screen: the patient large, in pyjamas, and the game that cures its sickness.
///
/// The place makes one for each treatment, from kTemplate under its own root (the tools look for their game in the
/// active place), and then, in this order:
///
///   screen.InitMiniGameFun(patient, type);   behind the loading overlay
///   HospitalMiniGameTool::AddTargets(screen) after moving it to the camera
///   screen.StartGameFun();                   once the overlay has closed
///
/// Two seconds after the game has ended the screen asks the IHospitalGameHost above it to close it, unless the place
/// has begun closing it already (IsClose) or the screen has gone. The place reads IsOver, calls RemoveTargets and
/// destroys the screen. Nothing of a screen outlives it or is saved.
class HospitalMiniGameTool : public Component {
 public:
  COMPONENT(HospitalMiniGameTool, Component, renSpine, game_ganmao, game_hongyan, game_shang, overEffect, handSpr,
            maozhua_zuo, maozhua_you, lightObj, cover, coverHalfSize, curTreat, IsOver, IsClose)

  static constexpr std::string_view kTemplate = "room/Hospital/treatment/HospitalMiniGame";
  /// The play time that StartGameFun begins, and that the place ends when it closes the screen or is left.
  static constexpr std::string_view kTimerEvent = "医院治病小游戏的时长";
  /// How long the cured patient is shown before the screen asks to close.
  static constexpr float kCloseDelay = 2;

  HospitalMiniGameTool();
  ~HospitalMiniGameTool() override;
  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;

  /// Readies the screen for that patient and treatment (a TreatSickType): its look, its light, the chosen game.
  void InitMiniGameFun(Orc& illRen, int illType);
  /// Plays the game readied.
  void StartGameFun();
  /// The handler of MiNiEvent::OverMiNiGame.
  void OverMiNiGame(TreatSickType illType);

  /// Lists the screen's drag targets, the inactive ones too, so that the tools find them; and takes them off again.
  static void AddTargets(Node& screen);
  static void RemoveTargets(Node& screen);

  Ref<Orc> theRen;
  /// The large patient.
  Ref<Skeleton> renSpine;
  Ref<BaseMiNiGame> game_ganmao, game_hongyan, game_shang;
  Ref<ParticleSystem> overEffect;
  int curTreat = 0;
  /// The game has ended; read by the place when it closes the screen.
  bool IsOver = false;
  /// The place has begun closing the screen.
  bool IsClose = false;
  /// Hands that take the patient's skin colour.
  std::vector<Ref<SpriteRenderer>> handSpr;
  /// The patient's own paws on the hands that bring the tools, where her look has any; looked up in zhuaAtlas by the
  /// paw's name and "_zuo" or "_you".
  Ref<SpriteRenderer> maozhua_zuo, maozhua_you;
  std::shared_ptr<SpriteAtlas> zhuaAtlas;
  static constexpr std::string_view kPawAtlas = "room/Hospital/treatment/treat_paws";
  /// Lights the screen as fully as the place is dim.
  Ref<Light> lightObj;
  /// The opaque backdrop, and how far it is opaque each way from its middle: the place behind it is not drawn there.
  Ref<SpriteRenderer> cover;
  Vec2 coverHalfSize{0};

 private:
  Ref<BaseMiNiGame> GameOf(TreatSickType type) const;
  void ShowLook(const CharacterMakeData& look, Color skinColor);
  Task AskToClose();

  CharacterMakeData look;
  std::unique_ptr<CharacterMakeDataBinder> binder;
  Routine backCor;
};

}  // namespace tt
