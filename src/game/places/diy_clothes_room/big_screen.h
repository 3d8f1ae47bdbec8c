#pragma once

// The workshop's big screen, which shows the music's spectrum or one of three pictures, and the bare spectrum display
// of any sound.

#include <array>
#include <vector>

#include "engine/audio/spectrum.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class AudioSource;

/// Moves each bar's local scale towards the height of its band, given the band's loudness. `height(i, sample)` is
/// the target y scale; x and z go to 1. `rate` is how much of the way a second covers.
namespace SpectrumBars {
void Follow(const std::vector<Ref<Node>>& bars, std::span<const float> samples, float rate,
            float (*height)(int, float));
/// The big screen's bar heights, 5 to 20: the high bands, which are faint, are lifted the most.
float ScreenHeight(int band, float sample);
/// The bare display's, 0 to 50.
float WaveHeight(int band, float sample);
}  // namespace SpectrumBars

struct Qob_DaPingMuToolSaveData : BasicSaveData {
  RECORD(Qob_DaPingMuToolSaveData, BasicSaveData, showIndex)
  int showIndex = 0;
};

/// The big screen: a tap turns it to the next of its four children; the first is the spectrum of the music, drawn by
/// its bars. Which one shows is saved with the place.
class Qob_DaPingMuTool : public MyCollButton {
 public:
  COMPONENT(Qob_DaPingMuTool, MyCollButton, showIndex, _waveList, maxUp)
  SAVED_AS(Qob_DaPingMuTool, Qob_DaPingMuToolSaveData)
  void SaveTo(Qob_DaPingMuToolSaveData& data) const { data.showIndex = showIndex; }
  void LoadFrom(const Qob_DaPingMuToolSaveData& data) { showIndex = data.showIndex; }

  static constexpr int kPictures = 4;
  /// How much louder the bars take the music than it is: our tunes are mixed well below full scale, and their bands
  /// would hardly lift the bars off their floor by the heights alone.
  static constexpr float kMusicGain = 8;
  static constexpr size_t _sampleLenght = 64;

  void InitAll() override;
  void Init_DoneData() override;
  void Update() override;
  /// Shows the child `showIndex`, and the spectrum only on the first.
  void SwitchFun();
  void Next();

  int showIndex = 0;
  Ref<AudioSource> _audio;
  std::array<float, _sampleLenght> _samples{};
  /// The bars, one for each of the first bands.
  std::vector<Ref<Node>> _waveList;
  float maxUp = 30;
  bool needShowWave = true;
};

/// The spectrum of a sound of its own, with nothing to switch.
class AudioWaveTool : public Component {
 public:
  COMPONENT(AudioWaveTool, Component, _audio, _waveList, maxUp)

  static constexpr size_t _sampleLenght = 64;

  void Update() override;

  Ref<AudioSource> _audio;
  std::array<float, _sampleLenght> _samples{};
  std::vector<Ref<Node>> _waveList;
  float maxUp = 60;
};

}  // namespace tt
