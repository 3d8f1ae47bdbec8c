#pragma once

// The tools of the mansion's dressing table: its brow pencils and their tray. The lenses are the shared ones.

#include "game/vessels/vessel.h"
#include "game/wardrobe/makeup.h"

namespace tt {

class SpriteRenderer;

/// A make-up tool of the shared kind, under a name of its own.
class Qob_HuaZhuang : public Ho_Makeup {
 public:
  COMPONENT(Qob_HuaZhuang, Ho_Makeup)
};

struct Qob_MeiBiSaveData : GoodsSaveData {
  RECORD(Qob_MeiBiSaveData, GoodsSaveData, meibiColor, coloeName)
  Color meibiColor{1, 1, 1, 1};
  std::string coloeName;
};

/// A brow pencil, whose tip shows the colour that it draws.
class Qob_MeiBi : public Ho_Makeup {
 public:
  COMPONENT(Qob_MeiBi, Ho_Makeup, meibiColor)
  SAVED_AS(Qob_MeiBi, Qob_MeiBiSaveData)
  void SaveTo(Qob_MeiBiSaveData& data) const;
  void LoadFrom(const Qob_MeiBiSaveData& data);

  void Init_DoneData() override;

  Color meibiColor{1, 1, 1, 1};

 private:
  /// The tip, "meibi_bai".
  Ref<SpriteRenderer> meibiBai;
};

/// The pencils' tray: they lie across it, each at a spot of its own between the corners `left` and `right`.
class Qob_MeiBiVessel : public Vessel {
 public:
  COMPONENT(Qob_MeiBiVessel, Vessel)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;

 private:
  /// A spot of its own between the corners, at the depth that the shared rules sort it to.
  Vec3 LandingFor(Goods& goods, Vec3 dropPos);

  Ref<Node> left, right;
};

}  // namespace tt
