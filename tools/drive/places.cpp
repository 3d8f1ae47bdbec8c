#include "drive/places.h"

#include "drive/targets.h"
#include "engine/render/camera.h"

namespace tt {

void Settle(Driver& driver) { driver.Step(); }

void LookAt(Driver& driver, float x, std::optional<float> y) {
  Node& camera = MainCamera().node();
  camera.SetPosition({x, y.value_or(camera.Position().y), camera.Position().z});
  driver.Step();
}

namespace {

void SettleCommand(Driver& driver, Words&) { Settle(driver); }
DRIVE_COMMAND("settle", Watches, SettleCommand);

void Look(Driver& driver, Words& words) {
  if (const std::optional<float> x = words.OptionalNumber()) return LookAt(driver, *x);
  const Vec2 point = Spot(driver, words.Next("an x or a target")).InWorld();
  LookAt(driver, point.x, point.y);
}
DRIVE_COMMAND("look", Acts, Look);

}  // namespace
}  // namespace tt
