#pragma once

#include <functional>
#include <optional>
#include <random>

#include "game/core/save/chara_look.h"
#include "game/goods/interaction.h"
#include "game/vessels/vessel.h"

namespace tt {

class Ho_Baby;
class ParticleSystem;

/// One of the baby maker's two seats. It takes a grown-up townsperson, never a child, a baby or one of her own
/// characters, and remembers the look of whoever has been seated since the place was built.
class BabyRoom_Vessel_Create : public Vessel, public IInteractionTrigger {
 public:
  COMPONENT(BabyRoom_Vessel_Create, Vessel, obj_msg, interType)

  BabyRoom_Vessel_Create() { interType = InterType::babyCombinMachine; }
  void InitAll() override;
  void OnCollect() override;
  bool CanInVessel(Goods& goods) override;

  /// The hint that shows while the seat is empty; may be absent.
  Ref<Node> obj_msg;
  /// Set when a parent's drop has finished, and not by a rebuild.
  std::optional<CharaLook> curCharaData;
  /// The machine's, called each time a parent has been seated.
  std::function<void()> MakeBabyHandle;

 private:
  void AddCharaFinish(Goods& goods);
  void RemoveChara(Goods& goods);
  void DelayCheck();
  void SetMsgState();
};

/// The baby maker: once a parent sits in each seat it bobs for a moment, and a baby with something of each of them
/// comes out beside it.
class BabyRoom_CreateTool : public Component {
 public:
  COMPONENT(BabyRoom_CreateTool, Component, comp_left, comp_right, tran_build, tran_createRoot, effect1, effect2,
            making)

  static constexpr int kBabyId = 1052;
  /// From the second parent's landing to the baby's showing.
  static constexpr float kMakingSeconds = 3, kShowDelaySeconds = 0.3f;

  void Start() override;
  void MakeBaby();
  /// True with a chance of 10 in 21. It draws from the game's generator and never reseeds it, so that a game played
  /// again from the same seed makes the same babies.
  static bool RandomBool(int seed);
  /// Whether a look has a tail: a suit, or else lower garments, that is one; nothing there counts as legs.
  static bool IsFish(const CharaLook& look);

  Ref<BabyRoom_Vessel_Create> comp_left, comp_right;
  Ref<Node> tran_build, tran_createRoot;
  Ref<ParticleSystem> effect1, effect2;
  bool making = false;
  Ref<Ho_Baby> newBaby;

 private:
  void LockSeats(bool locked);
  void MixCharaData(const CharaLook& left, const CharaLook& right);
  void Bob();
  void CreateFinish();

  Vec3 storeBuildPos{0};
};

}  // namespace tt
