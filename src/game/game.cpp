#include "game/game.h"

#include <random>

#include "engine/core/random.h"
#include "engine/device/app.h"
#include "engine/device/locale.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "game/touch/my_global.h"

namespace tt::Game {
namespace {

constexpr Color kSea{0.56f, 0.89f, 0.94f, 1};
constexpr float kCameraZ = -10;

void ChooseLanguage(const std::string& name) {
  const std::optional<SystemLanguage> language = ParseLanguage(name);
  if (!language) throw Error("the game does not speak \"{}\"", name);
  Device::SetLanguage(*language);
}

void BuildFirstScene() {
  Node& camera = Node::Create("Main Camera");
  camera.SetPosition({0, 0, kCameraZ});
  camera.Add<Camera>().background = kSea;
  MyGlobal::Instance();
}

}  // namespace

void Start(const GameOptions& options) {
  if (!options.language.empty()) ChooseLanguage(options.language);
  DataFolder::Open(options.dataDir.empty() ? DataFolder::DefaultPath() : std::filesystem::path(options.dataDir));
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  Screen::FitTo(options.width, options.height);
  BuildFirstScene();
}

void Close() {
  App::OnQuit()();
  World::Shutdown();
  DataFolder::Close();
}

}  // namespace tt::Game
