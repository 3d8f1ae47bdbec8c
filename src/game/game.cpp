#include "game/game.h"

#include <random>

#include "engine/core/random.h"
#include "engine/device/app.h"
#include "engine/device/locale.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "game/characters/character_data.h"
#include "game/core/active_place.h"
#include "game/touch/my_global.h"

namespace tt::Game {
namespace {

constexpr float kCameraZ = -10;
constexpr std::string_view kLoaderScene = "scenes/00_Load";

void ChooseLanguage(const std::string& name) {
  const std::optional<SystemLanguage> language = ParseLanguage(name);
  if (!language) throw Error("the game does not speak \"{}\"", name);
  Device::SetLanguage(*language);
}

}  // namespace

void Start(const GameOptions& options) {
  if (!options.language.empty()) ChooseLanguage(options.language);
  DataFolder::Open(options.dataDir.empty() ? DataFolder::DefaultPath() : std::filesystem::path(options.dataDir));
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  Screen::FitTo(options.width, options.height);
  if (options.boots) return LoadScene(kLoaderScene);
  Node& camera = Node::Create("Main Camera");
  camera.SetPosition({0, 0, kCameraZ});
  camera.Add<Camera>();
  // As in the game scene, since the records of travellers and drawers name it in their paths.
  MyGlobal::Instance().node().SetName("MyGlobal");
}

void Close() {
  App::OnQuit()();
  World::Shutdown();
  DataFolder::Close();
  // The characters' records belong to the folder just closed, and no place is played now; a game started again reads
  // its own records and goes to its own place.
  CharacterData::Unload();
  ActivePlace::Get() = {};
}

}  // namespace tt::Game
