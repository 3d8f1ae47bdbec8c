#pragma once

#include "game/goods/interaction.h"
#include "game/vessels/vessel.h"

namespace tt {

class Humanoid;

/// A spot beside the tub where a grown-up stands to look after the baby: the grown-up turns to the tub, keeps its hands
/// to itself, and is offered the motions of the place. Taken away, it goes back to standing.
class Qob_vessel_babyBathtubSide : public Vessel, public IInteractionTrigger {
 public:
  COMPONENT(Qob_vessel_babyBathtubSide, Vessel, charaTowards, interType)

  static constexpr std::string_view kStandAnim = "daiji/moren1";

  Qob_vessel_babyBathtubSide() { interType = InterType::vessel_babyBathtubSide; }
  void InitAll() override;
  void OnDele() override;
  /// Grown-ups only; which of them is up to each stand.
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void SettleAsAuthored(Goods& goods) override;
  Ref<Goods> triggerGoods() override { return nullptr; }

  /// The way a grown-up turns on arriving: 0 as it was, -1 left, 1 right.
  int charaTowards = 0;

 protected:
  /// Who may stand here: a townsperson or her own character, but not a child.
  virtual bool Takes(Goods& goods);
  virtual void OnChildAdded(Goods& goods);
  virtual void OnChildRemoved(Goods& goods);
};

/// The spot beside a crib: a grown-up who greets the baby or makes faces at it makes it smile, until the grown-up
/// leaves. It takes the town's grown-ups, but not her own characters.
class Qob_vessel_babyBedSide : public Qob_vessel_babyBathtubSide {
 public:
  COMPONENT(Qob_vessel_babyBedSide, Qob_vessel_babyBathtubSide, babyBedVessel)

  static constexpr std::string_view kGreeting = "Athird/baochuang_dazhaohu", kFaces = "Athird/baochuang_guilian";

  Qob_vessel_babyBedSide() { interType = InterType::vessel_babyBedSide; }
  void InitAll() override;
  void OnDele() override;

  /// The crib whose baby answers.
  Ref<Vessel> babyBedVessel;

 protected:
  bool Takes(Goods& goods) override;
  void OnChildRemoved(Goods& goods) override;
  virtual void OnPlayAnim(const std::string& animName, const std::string& eventName);
};

}  // namespace tt
