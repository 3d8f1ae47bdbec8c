#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"

namespace tt::Bench {

std::vector<double> MedianFrameMs(const std::vector<std::function<void()>>& frames, int rounds) {
  constexpr int kWarmUpRounds = 10;
  std::vector<std::vector<double>> times(frames.size());
  for (int round = -kWarmUpRounds; round < rounds; ++round) {
    for (size_t way = 0; way < frames.size(); ++way) {
      const auto start = std::chrono::steady_clock::now();
      frames[way]();
      Graphics::Finish();
      const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
      if (round >= 0) times[way].push_back(taken.count());
    }
  }
  std::vector<double> medians;
  for (std::vector<double>& each : times) {
    std::ranges::sort(each);
    medians.push_back(each[each.size() / 2]);
  }
  return medians;
}

/// What the game's first picture is held to: starting GL, drawing the sprite scene's bare frame once and saving it as
/// the driver's `shot` saves the game's.
void SaveFirstPicture(const std::string& file) {
  Window::OpenOffscreen(1, 1);
  SpriteScene::BareSprites drawer(SpriteScene::DrawPage(), SpriteScene::kUsualCount);
  drawer.Draw(1);
  WriteFileAtomically(file, EncodePng(drawer.Read()));
}

/// What the game's first picture in a window is held to: the least that shows a picture with GL. It opens a window as
/// the game does, shows it cleared once, and prints the wall clock in nanoseconds, as `tidetown --time-first-picture`.
void ShowFirstWindow(int width, int height) {
  Window::Open({.title = "Tidetown", .width = width, .height = height});
  Graphics::DrawScene();
  Window::Present();
  fmt::print("{}\n",
             std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                 .count());
}

}  // namespace tt::Bench

/// `tidetown-bench` runs everything; `tidetown-bench saving N...` only the place change, with N toys added each time;
/// `tidetown-bench states` only what a change of state between draw calls costs; `tidetown-bench fill` only what a
/// screen of pixels costs in each way that the game draws them; `tidetown-bench check` only the
/// sprite scenes, briefly, failing unless their draw calls, allocations and share of sorting are as they must be;
/// `tidetown-bench --first-picture FILE` only the bare frame's first picture; `tidetown-bench --first-window WxH` only
/// a cleared window's.
int main(int argc, char** argv) {
  using namespace tt;
  try {
    if (argc == 3 && std::string_view(argv[1]) == "--first-picture") return Bench::SaveFirstPicture(argv[2]), 0;
    if (argc == 3 && std::string_view(argv[1]) == "--first-window") {
      int width = 0, height = 0;
      if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2) throw std::invalid_argument("a size such as 1920x1080");
      return Bench::ShowFirstWindow(width, height), 0;
    }
    if (argc > 2 && std::string_view(argv[1]) == "saving") {
      for (int i = 2; i < argc; ++i) Bench::TimePlaceChange(std::stoi(argv[i]));
      return 0;
    }
    Window::OpenOffscreen(Bench::kWidth, Bench::kHeight);
    Screen::FitTo(Bench::kWidth, Bench::kHeight);
    if (argc == 2 && std::string_view(argv[1]) == "states") return Bench::CompareStateChanges(), 0;
    if (argc == 2 && std::string_view(argv[1]) == "fill") return Bench::CompareFill(), 0;
    if (argc == 2 && std::string_view(argv[1]) == "check") {
      constexpr int kCheckRounds = 30;
      bool holds = true;
      for (const int count : {500, 2000}) holds = Bench::CompareSprites(count, kCheckRounds) && holds;
      return holds ? 0 : 1;
    }
    for (const int count : {500, 2000}) Bench::CompareSprites(count);
    for (const int count : {200, 2000}) Bench::TimePlaceChange(count);
  } catch (const std::exception& error) {
    fmt::print(stderr, "tidetown-bench: {}\n", error.what());
    return 1;
  }
}
