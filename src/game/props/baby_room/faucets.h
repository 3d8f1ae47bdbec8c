#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/tasks/task.h"
#include "game/core/entity/basic_entity.h"

namespace tt {

class ParticleSystem;
class SpriteRenderer;
class WaterPool_Vessel;
class WaterVessel_babyroom;

/// What a faucet remembers: whether it runs, and the colour of its water.
struct WaterFaucetToolSaveData : BasicSaveData {
  RECORD(WaterFaucetToolSaveData, BasicSaveData, hisColor, open)
  Color hisColor;
  bool open = false;
};

/// A faucet that turns the water of one vessel on and off: the drops fall, the water's pictures fade in, and the
/// vessel sinks what is in it. It keeps whether it ran and the water's colour, and runs again by itself when the place
/// is built. The two kinds below differ only in the vessel they drive and in how their water fades in.
class WaterFaucet : public BasicEntity {
 public:
  COMPONENT(WaterFaucet, BasicEntity, isFaucetOpen, waterPoolSprs, curColor)
  METHODS(OpenOrCloseFaucetFun)
  void Write(WaterFaucetToolSaveData& data) const {
    data.hisColor = curColor;
    data.open = isFaucetOpen;
  }
  /// Only the state: the water comes back on once the place is built.
  void Read(const WaterFaucetToolSaveData& data) {
    curColor = data.hisColor;
    isFaucetOpen = data.open;
  }

  static constexpr float kFadeSeconds = 0.5f;

  void InitAll() override;
  void OnCollect() override;

  /// The player's tap.
  void OpenOrCloseFaucetFun();
  void OpenFaucetFun();
  void CloseFaucetFun();
  /// Fades every picture of the water to that alpha, from wherever its last fade left it.
  void SetWaterShowHide(float alpha);
  /// Dyes the water: its pictures and all that is in it.
  void SetChildWaterColor(Color color);

  /// The falling drops, found under "Waterdrops".
  Ref<ParticleSystem> effect;
  bool isFaucetOpen = false;
  /// The pictures of the water's surface.
  std::vector<Ref<SpriteRenderer>> waterPoolSprs;
  /// The plain water's colour, unless a dye has changed it.
  Color curColor;

 protected:
  virtual void ActivateWater() = 0;
  virtual void ForbidWater() = 0;
  virtual void TintWater(Color color) = 0;
  /// How long the water waits before it fades.
  virtual float FadeDelay() const = 0;
  /// Whether the place's built state is to be restored by this faucet.
  virtual bool CanRestore() const;

 private:
  /// Dries everything: as it was made.
  void Reset();
  void InitFunc();
  Task RestoreOpen();

  Routine restore;
};

/// The garden pool's faucet. Its water fades in a moment after the drops start.
class WaterFaucetTool : public WaterFaucet {
 public:
  COMPONENT(WaterFaucetTool, WaterFaucet, waterVessel)
  SAVED_AS(WaterFaucetTool, WaterFaucetToolSaveData)
  void SaveTo(WaterFaucetToolSaveData& data) const { Write(data); }
  void LoadFrom(const WaterFaucetToolSaveData& data) { Read(data); }

  Ref<WaterPool_Vessel> waterVessel;

 protected:
  void ActivateWater() override;
  void ForbidWater() override;
  void TintWater(Color color) override;
  float FadeDelay() const override { return 0.3f; }
};

/// The baby room's bath faucet: its water shows at once, and its colour is the dye cup's.
class WaterFaucetTool_babyroom : public WaterFaucet {
 public:
  COMPONENT(WaterFaucetTool_babyroom, WaterFaucet, waterVessel)
  // The same record as the pool's: the two kinds have always saved alike.
  SAVED_AS(WaterFaucetTool_babyroom, WaterFaucetToolSaveData)
  void SaveTo(WaterFaucetToolSaveData& data) const { Write(data); }
  void LoadFrom(const WaterFaucetToolSaveData& data) { Read(data); }

  Ref<WaterVessel_babyroom> waterVessel;

 protected:
  void ActivateWater() override;
  void ForbidWater() override;
  void TintWater(Color color) override;
  float FadeDelay() const override { return 0; }
  /// A faucet put away out of the scene leaves its water as it is.
  bool CanRestore() const override;
};

}  // namespace tt
