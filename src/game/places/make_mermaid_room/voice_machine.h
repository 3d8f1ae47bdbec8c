#pragma once

#include <span>
#include <string>

#include "engine/tween/tween.h"
#include "game/shell/ui_base.h"

namespace tt {

class Goods;
class Image;
class Label;
class Skeleton;
class Vessel;

/// Where a character's recorded voice is kept in the data folder.
std::string VoiceFileOf(std::string_view name);
/// Writes a recording as a WAV file, whole or not at all. False when it could not be written.
bool SaveVoice(std::span<const float> samples, int sampleRate, std::string_view name);

/// The great conch: whoever is seated in it is given a voice, recorded in the voice panel.
class TevLuYin : public Component {
 public:
  COMPONENT(TevLuYin, Component, vessel)

  void Start() override;
  /// Lets its guest go, with a sparkle and the voice that she now has.
  void PlaySound();
  /// The one seated, if she is a character who can keep a voice.
  Ref<Goods> Guest() const;
  /// The conch of the place, if it has one.
  static Ref<TevLuYin> InPlace();

 private:
  void StartLuYin(Goods& goods);

  Ref<Vessel> vessel;
};

/// The voice panel: three, two, one, then up to thirty seconds of recording; then listen, record again, forget the
/// voice, or finish.
class TevLuyinPanel : public UIBase {
 public:
  COMPONENT(TevLuyinPanel, UIBase, numbers, countdown, luyin, end, noMic, jindu, number, skeletonGraphic, maxtime)
  METHODS(StopLuyin, ListenAudio, ResetAudio, DeleteAudio, Closepanel, StopTapped, CloseTapped)

  /// The name under which the seated one's voice is recorded; empty at rest.
  static inline std::string charactername;
  static constexpr int kSampleRate = 44100;

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;
  void Update() override;

  void StopLuyin();
  void ListenAudio();
  void ResetAudio();
  void DeleteAudio();
  void Closepanel();
  /// The stop and done buttons: counted, then as `StopLuyin` and `Closepanel`.
  void StopTapped();
  void CloseTapped();

  bool IsRecording() const { return begin; }

 private:
  Task Begin();
  void LuyinStart();
  void ResetView();
  void Silence();
  void RestoreVolumes();
  Task ListenFor(float seconds);
  /// Back from elsewhere in the middle of a recording: it ends as if stop had been pressed.
  void OnFocus(bool hasFocus);

  std::vector<Ref<Node>> numbers;
  Ref<Node> countdown, luyin, end, noMic;
  Ref<Image> jindu;
  Ref<Label> number;
  Ref<Skeleton> skeletonGraphic;
  float maxtime = 30;

  Tween imgt;
  bool begin = false;
  bool canlisten = true;
  bool isSilenced = false;
  float time = 0;
  float musicVolumeBefore = 1, soundVolumeBefore = 1;
};

}  // namespace tt
