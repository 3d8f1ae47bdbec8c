#pragma once

// The brow pencil whose tip shows its colour: the mansion's dressing table has a tray of them, and the beauty shops'
// pencil holders know them.

#include "game/wardrobe/makeup.h"

namespace tt {

class SpriteRenderer;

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

}  // namespace tt
