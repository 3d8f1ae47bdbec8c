/*
 * A tap steps through the screen's children, and the loaded index is applied by the same switch,
 * so a tap and a load end in the same state. While the first child shows, each frame reads the
 * music's spectrum and eases the bars towards it. The separate wave display does the same for its
 * own source, with other heights and no gain.
 */
#include "game/places/diy_clothes_room/big_screen.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/core/audio/audio_manager.h"

namespace tt {

DEFINE_TYPE(Qob_DaPingMuToolSaveData);
DEFINE_TYPE(Qob_DaPingMuTool);
DEFINE_TYPE(AudioWaveTool);

namespace SpectrumBars {

void Follow(const std::vector<Ref<Node>>& bars, std::span<const float> samples, float rate,
            float (*height)(int, float)) {
  // Capped at 1 so that a long frame lands on the target instead of overshooting it. At a rate of
  // 30 and a frame of 1/60 s, t is 0.5: half the remaining way.
  const float t = std::clamp(Time::Delta() * rate, 0.0f, 1.0f);
  const size_t count = std::min(bars.size(), samples.size());
  for (size_t i = 0; i < count; ++i) {
    if (!bars[i]) continue;
    const Vec3 scale = bars[i]->LocalScale();
    const float target = height(static_cast<int>(i), samples[i]);
    bars[i]->SetLocalScale(
        {scale.x + (1 - scale.x) * t, scale.y + (target - scale.y) * t, scale.z + (1 - scale.z) * t});
  }
}

float ScreenHeight(int band, float sample) {
  // Silence gives 5. Band 10 at 0.1 gives 5 + 2 + 5 = 12.
  return std::clamp(static_cast<float>(band * band) * 0.5f * sample + 20 * sample + 5, 0.0f, 20.0f);
}

float WaveHeight(int band, float sample) {
  return std::clamp((static_cast<float>(band * band) * 0.5f + 50) * sample, 0.0f, 50.0f);
}

}  // namespace SpectrumBars

void Qob_DaPingMuTool::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &Qob_DaPingMuTool::Next);
}

void Qob_DaPingMuTool::Init_DoneData() {
  Base::Init_DoneData();
  _audio = AudioManager::Instance().musicAudioSource;
  SwitchFun();
}

void Qob_DaPingMuTool::Next() {
  // After index 3 comes 0 again, the spectrum.
  showIndex = (showIndex + 1) % kPictures;
  SwitchFun();
}

void Qob_DaPingMuTool::SwitchFun() {
  // A record from elsewhere may hold anything: it shows the spectrum rather than nothing.
  if (showIndex < 0 || showIndex >= kPictures) showIndex = 0;
  needShowWave = showIndex == 0;
  int index = 0;
  for (Node* child : node().Children()) child->SetActive(index++ == showIndex);
}

void Qob_DaPingMuTool::Update() {
  // Behind a picture the bars keep their last scale and move on from it when the spectrum returns.
  if (!needShowWave || !_audio) return;
  _audio->GetSpectrumData(_samples);
  // The heights are made for music at full scale, and ours is quieter (see kMusicGain).
  for (float& band : _samples) band *= kMusicGain;
  SpectrumBars::Follow(_waveList, _samples, maxUp, &SpectrumBars::ScreenHeight);
}

void AudioWaveTool::Update() {
  if (!_audio) return;
  _audio->GetSpectrumData(_samples);
  SpectrumBars::Follow(_waveList, _samples, maxUp, &SpectrumBars::WaveHeight);
}

}  // namespace tt
