#pragma once

#include <vector>

#include "game/core/entity/basic_entity.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class ParticleSystem;

struct ClickChangeFloorSaveData : BasicSaveData {
  RECORD(ClickChangeFloorSaveData, BasicSaveData, SDbgID)
  int SDbgID = 0;
};

/// A switch that lays the next of four floors. Its own children show which one is down; `floor`'s first four are the
/// floors. The choice is kept.
class ClickChangeFloor : public MyCollButton {
 public:
  COMPONENT(ClickChangeFloor, MyCollButton, bgID, floor)
  SAVED_AS(ClickChangeFloor, ClickChangeFloorSaveData)
  void SaveTo(ClickChangeFloorSaveData& data) const { data.SDbgID = bgID; }
  void LoadFrom(const ClickChangeFloorSaveData& data) { bgID = data.SDbgID; }

  static constexpr int kFloorCount = 4;

  void InitAll() override;
  void Init_DoneData() override;
  /// Shows floor `bgID` and its picture on the switch.
  void ChangeFloor();
  void CloseAllFloor();

  int bgID = 0;
  Ref<Node> floor;
};

struct SP_ClickChangeSpriteSaveData : BasicSaveData {
  RECORD(SP_ClickChangeSpriteSaveData, BasicSaveData, _inedx)
  int _inedx = 0;
};

/// A picture that changes to the next of its `count` children at a tap, and keeps the one shown.
class SP_ClickChangeSprite : public MyCollButton {
 public:
  COMPONENT(SP_ClickChangeSprite, MyCollButton, index, count)
  SAVED_AS(SP_ClickChangeSprite, SP_ClickChangeSpriteSaveData)
  void SaveTo(SP_ClickChangeSpriteSaveData& data) const { data._inedx = index; }
  void LoadFrom(const SP_ClickChangeSpriteSaveData& data) { index = data._inedx; }

  void InitAll() override;
  void Init_DoneData() override;
  void ChangeSprite(int shown);

  int index = 0;
  /// At least 1.
  int count = 4;
};

/// Effects that start and stop together.
struct ParticleList {
  FIELDS(particleSystems)
  void PlayALL() const;
  void StopALL() const;

  std::vector<Ref<ParticleSystem>> particleSystems;
};

/// Buttons that each light their own set of effects, putting out the set that was lit. A child named "2" lights the
/// second list. It starts afresh at every visit.
class ClickChangeParticle : public Component {
 public:
  COMPONENT(ClickChangeParticle, Component, furniturePiece, particleLists, current)

  void Start() override;

  /// A collection piece that a tap finds; none when empty.
  std::string furniturePiece;
  std::vector<ParticleList> particleLists;
  int current = 0;

 private:
  void Light(int number);
};

/// A button that plays its effect.
class ClickPlayParticle : public Component {
 public:
  COMPONENT(ClickPlayParticle, Component, particle)
  void Start() override;

  Ref<ParticleSystem> particle;
};

/// A cupboard whose handle sounds while it stands open: opening plays `audioName`, closing stops it. It is a cupboard
/// rather than a plain door, so that what it holds can be reached only while it is open.
class ClickPlayAudio : public OpenCloseShelf_Coll {
 public:
  COMPONENT(ClickPlayAudio, OpenCloseShelf_Coll, isLoop, audioName)
  void ChangeState(bool open, bool isInit) override;
  void OnDele() override;

  bool isLoop = false;
  SoundType audioName{};
  /// The sound playing; -1 for none.
  int add = -1;
};

}  // namespace tt
