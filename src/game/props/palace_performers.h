#pragma once

#include <string>
#include <vector>

#include "game/props/inter_toy.h"
#include "game/props/inter_vessel.h"
#include "game/props/seats.h"

namespace tt {

class Skeleton;

/// An instrument that plays while somebody is at it: notes float up, its own animation loops and its sound with it.
class EnterCharacterPlayAnimation : public Vessel_WithInter {
 public:
  COMPONENT(EnterCharacterPlayAnimation, Vessel_WithInter, yinfu, musicalInstruments, enterAnimationName,
            outAnimationName, soundType)
  void InitAll() override;
  void OnDele() override;

  Ref<Node> yinfu;
  /// May be empty.
  Ref<Skeleton> musicalInstruments;
  std::string enterAnimationName = "kai", outAnimationName = "moren";
  /// None plays nothing.
  SoundType soundType{};

 private:
  void Enter_Vessel(Goods& goods);
  void Out_Vessel(Goods& goods);

  /// The sound playing; -1 for none.
  int num = -1;
};

/// A seat at an instrument. The instrument plays, and notes float up, while its sitter plays one of the motions of
/// `characterEnterAnimationName`, and again when a rebuild has left somebody on it.
class EnterMusicalInstrumentsPerformed : public Ho_ChairSingle {
 public:
  COMPONENT(EnterMusicalInstrumentsPerformed, Ho_ChairSingle, yinfu, enterAnimationName, outAnimationName,
            characterEnterAnimationName, musicalInstruments)
  EnterMusicalInstrumentsPerformed() { interType = InterType::chair_piano; }
  void InitAll() override;
  void Start() override;

  Ref<Node> yinfu;
  std::string enterAnimationName = "kai", outAnimationName = "moren";
  std::vector<std::string> characterEnterAnimationName{"zuozhe/zuo_tanqin", "Athird/gangqin_tanqin",
                                                       "Athird/gangqin_luantan"};
  Ref<Skeleton> musicalInstruments;

 protected:
  virtual void OnPlayInterAnim(const std::string& animName, const std::string& eventName);

 private:
  void CloseLoad();
  void ShowPlaying(bool isPlaying);
  /// The player's own characters are offered no motions: one of them plays as soon as she has sat down, for as long as
  /// she sits here.
  void PlayForPlayer(Goods& goods);
};

/// A toy that knows when it is put into something, a hand or a shelf alike, and taken out again.
class EnterHandOpenObj_Toy : public Toys {
 public:
  COMPONENT(EnterHandOpenObj_Toy, Toys)
  void InitAll() override;
  void InitInVessel() override;

 protected:
  virtual void OutVesselEvent() {}
  virtual void EnterVesselEvent(Vessel& /*vessel*/) {}
};

/// A glow stick that lights up in a hand, and only there: its child "Light".
class LuminousStick : public EnterHandOpenObj_Toy {
 public:
  COMPONENT(LuminousStick, EnterHandOpenObj_Toy)
  void Init_DoneData() override;

 protected:
  void OutVesselEvent() override;
  void EnterVesselEvent(Vessel& vessel) override;

 private:
  void Glow(bool on);
};

/// The octopus's fork.
class Seabed_Fork : public InterToy {
 public:
  COMPONENT(Seabed_Fork, InterToy)
};

/// The octopus's hand, which takes its fork and nothing else.
class Seabed_OctopusVessel : public Vessel {
 public:
  COMPONENT(Seabed_OctopusVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// Remembers where a thing hangs and in what turn it is drawn, so that a template can put it back there later.
class ParentInfo : public Component {
 public:
  COMPONENT(ParentInfo, Component, parten, locaPosition, orderLayerSP, orderLayerSG)
  METHODS(Init, ResetRehabilitate)

  /// Remembers its parent, its local position and the drawing turns of its sprite and its sorting group.
  void Init();
  /// Back under the remembered parent, where it is in the world now, and in the remembered turns. The remembered local
  /// position is not put back.
  void ResetRehabilitate();

  Ref<Node> parten;
  Vec3 locaPosition{0};
  int orderLayerSP = 0, orderLayerSG = 0;
};

}  // namespace tt
