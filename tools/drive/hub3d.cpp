// The developers' town in three dimensions, which no door of the game leads to.

#include "drive/driver.h"
#include "drive/words.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/core/active_place.h"
#include "game/places/hub3d/old_cam_ctrl.h"
#include "game/shell/game_ui.h"

namespace tt {
namespace {

/// `hub3d [as NAME]`: lays the town out over the whole screen, with its camera set up as the town would set it up,
/// and calls it `Hub3d` (or NAME). One finger pans, two pinch, and a tap finds what stands under it. The place and its
/// panels are put away meanwhile, so that no finger meant for the town lands on them unseen.
void Hub3d(Driver& driver, Words& words) {
  if (const Ref<Node> place = ActivePlace::Get().root) place->SetActive(false);
  GameUI::uiCanvas().node().SetActive(false);
  Node& scene = Assets::Load<Template>("room/SelectRoom/Hub3d.prefab")->Instantiate();
  scene.GetBelow<Se_OldCamCtrl>(Search::All)->InitAll();
  driver.aliases[words.Accept("as") ? words.Next("a name") : "Hub3d"] = scene;
  driver.Step();
}
DRIVE_COMMAND("hub3d", Acts, Hub3d);

}  // namespace
}  // namespace tt
