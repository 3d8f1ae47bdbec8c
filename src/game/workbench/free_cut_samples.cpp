// Opens the free-cut hair panel with its export button, for making ready-made cuts.

#include "engine/core/args.h"
#include "engine/scene/component.h"
#include "game/shell/game_ui.h"
#include "game/styling/hair_free_cut_panel.h"

namespace tt {

class FreeCutSamples : public Component {
 public:
  COMPONENT(FreeCutSamples, Component)
  METHODS(Open)

  // Pressed again while the panel is up, it opens the panel afresh rather than a second over it, whose hiding would
  // end the timer of the first.
  void Open() {
    GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_HairFreeCut, Args(std::string(UIHairFreeCut::kExport)));
  }
};

DEFINE_TYPE(FreeCutSamples);

}  // namespace tt
