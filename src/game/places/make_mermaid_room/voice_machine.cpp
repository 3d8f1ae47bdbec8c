/*
 * Records a voice for the character seated in the conch, stores it as a WAV file under her name
 * and plays it back. Seating puts her name in the static `charactername` and opens the panel,
 * which counts down, records, saves and then lets her voice be heard. The panel finds the conch
 * again through `InPlace`, to set the guest's `audioname` and, on closing, to let her out. Music
 * and sound are turned down to 0 for the recording, and both `StopLuyin` and `OnHide` bring them
 * back.
 */
#include "game/places/make_mermaid_room/voice_machine.h"

#include <fmt/format.h>

#include "engine/audio/microphone.h"
#include "engine/audio/wav_file.h"
#include "engine/core/time.h"
#include "engine/device/app.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/characters/humanoid.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/ui_panel_enum.h"
#include "game/core/save/saved_sound.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(TevLuYin);
DEFINE_TYPE(TevLuyinPanel);

namespace {

constexpr float kDigitSeconds = 1;

}  // namespace

std::string VoiceFileOf(std::string_view name) { return fmt::format("sound/{}.wav", name); }

bool SaveVoice(std::span<const float> samples, int sampleRate, std::string_view name) {
  const std::string file = VoiceFileOf(name);
  // An empty name, or one whose path would leave the data folder, is refused before anything is
  // encoded or written.
  if (name.empty() || !StaysInsideFolder(file)) return false;
  return DataFolder::Get().Write(file, EncodeWav(samples, sampleRate, 1));
}

// The conch

void TevLuYin::Start() { vessel->onChildAddedFin.Add(this, &Self::StartLuYin); }

Ref<TevLuYin> TevLuYin::InPlace() {
  const Ref<Node> root = MyGlobal::activeRoom_Tf();
  return root ? root->GetBelow<TevLuYin>() : Ref<TevLuYin>();
}

// Looks only at the front occupant: if that one is no `Humanoid`, the result is empty even when
// another sits behind.
Ref<Goods> TevLuYin::Guest() const {
  const std::vector<Ref<Goods>> inside = vessel->GoodsInside();
  return !inside.empty() && inside.front()->node().Get<Humanoid>() ? inside.front() : Ref<Goods>();
}

void TevLuYin::StartLuYin(Goods& goods) {
  Platform::LogEvent("创造声音机器放人的次数");
  // Set before the panel opens, because the recording is saved and played back under this name.
  TevLuyinPanel::charactername = goods.node().Name();
  GameUI::ShowUI(UIPanelEnum::UI_Audio);
}

void TevLuYin::PlaySound() {
  const Ref<Goods> guest = Guest();
  if (!guest) return;
  guest->OutVessel(true);
  guest->DropInGroundLine(guest->pos());
  SpawnManager::CreatEffect(EffectBaseIdType::changeClothes, guest->node(), guest->pos());
  guest->node().Require<Humanoid>().PlayRecordedVoice();
}

// The panel

void TevLuyinPanel::InitAll() {
  Base::InitAll();
  App::OnFocus().Add(this, &Self::OnFocus);
}

void TevLuyinPanel::OnFocus(bool hasFocus) {
  // Acts only when focus returns during a recording; a countdown or a playback is left alone.
  if (hasFocus && begin) StopLuyin();
}

void TevLuyinPanel::OnShow(const Args& args) {
  Base::OnShow(args);
  ResetView();
  const bool hasMicrophone = Microphone::IsPresent();
  // `ResetView` has just switched the countdown on, so it is set again here. Without a microphone
  // only the notice stays and no countdown starts.
  noMic->SetActive(!hasMicrophone);
  countdown->SetActive(hasMicrophone);
  if (hasMicrophone) StartRoutine(Begin());
}

void TevLuyinPanel::ResetView() {
  StopAllRoutines();
  countdown->SetActive(true);
  luyin->SetActive(false);
  end->SetActive(false);
  for (const Ref<Node>& digit : numbers) digit->SetActive(false);
  jindu->fillAmount = 0;
  // Stopping the routines may cut `ListenFor` off before it sets this back, and listening would
  // then stay blocked.
  canlisten = true;
}

Task TevLuyinPanel::Begin() {
  // Three, two, one: a second each, growing in.
  for (int i = static_cast<int>(numbers.size()) - 1; i >= 0; --i) {
    for (size_t j = 0; j < numbers.size(); ++j) numbers[j]->SetActive(static_cast<int>(j) == i);
    Node& digit = *numbers[i];
    digit.SetLocalScale(Vec3(0));
    co_await Tweens::Scale(digit, 1, kDigitSeconds);
  }
  for (const Ref<Node>& digit : numbers) digit->SetActive(false);
  LuyinStart();
}

void TevLuyinPanel::Silence() {
  AudioManager& audio = AudioManager::Instance();
  // `ResetAudio` silences before the countdown and `LuyinStart` does so again after it. Without
  // this test the second call would store 0 as the earlier volume, and restoring would leave
  // everything mute.
  if (!isSilenced) {
    musicVolumeBefore = audio.MusicVolume();
    soundVolumeBefore = audio.SoundVolume();
    isSilenced = true;
  }
  audio.ChangeSoundVolume(0);
  audio.ChangeMusicVolume(0);
}

void TevLuyinPanel::RestoreVolumes() {
  // Only the first call after a `Silence` restores, so the later one from `OnHide` does not
  // overwrite a volume changed in between.
  if (!std::exchange(isSilenced, false)) return;
  AudioManager::Instance().ChangeSoundVolume(soundVolumeBefore);
  AudioManager::Instance().ChangeMusicVolume(musicVolumeBefore);
}

void TevLuyinPanel::LuyinStart() {
  Silence();
  time = 0;
  begin = true;
  countdown->SetActive(false);
  luyin->SetActive(true);
  jindu->fillAmount = 0;
  // The progress bar is also the time limit: it fills in `maxtime` seconds, and its completion
  // ends the recording.
  imgt = Tweens::To(
             *this, [this] { return jindu->fillAmount; }, [this](float fill) { jindu->fillAmount = fill; }, 1, maxtime)
             .OnComplete(this, &Self::StopLuyin);
  Microphone::Start(static_cast<int>(maxtime), kSampleRate);
}

void TevLuyinPanel::Update() {
  // Stands still after the recording, so its length is there for the label and for `ListenFor`.
  if (begin) time += Time::Delta();
}

void TevLuyinPanel::StopLuyin() {
  // The stop button, the full bar and returning focus all lead here; the first one ends the
  // recording and the rest do nothing.
  if (!begin) return;
  begin = false;
  imgt.Kill();
  number->SetText(fmt::format("{:.1f}s", time));
  luyin->SetActive(false);
  jindu->fillAmount = 0;
  end->SetActive(true);
  const std::vector<float> heard = Microphone::End();
  // The voice is hers only once it is safely written.
  if (!heard.empty() && SaveVoice(heard, kSampleRate, charactername)) {
    if (const Ref<TevLuYin> conch = TevLuYin::InPlace()) {
      if (const Ref<Goods> guest = conch->Guest()) guest->node().Require<Humanoid>().audioname = charactername;
    }
  }
  // Has to come before `ListenAudio`, or the playback would start with the sound volume at 0.
  RestoreVolumes();
  ListenAudio();
}

void TevLuyinPanel::StopTapped() {
  Platform::LogEvent("创造声音机器录音按钮的点击次数");
  StopLuyin();
}

void TevLuyinPanel::CloseTapped() {
  Platform::LogEvent("创造声音机器完成按钮的点击次数");
  Closepanel();
}

void TevLuyinPanel::ListenAudio() {
  const std::string file = VoiceFileOf(charactername);
  // Plays what is on disk, not the samples in memory, and refuses while an earlier playback is
  // still being timed.
  if (!canlisten || charactername.empty() || !StaysInsideFolder(file) || !DataFolder::Get().Exists(file)) return;
  const AudioClipPtr clip = ReadSavedSound(file);
  if (!clip) return;
  constexpr int kLayers = 5;  // as loud as a character's own voice
  for (int i = 0; i < kLayers; ++i) AudioManager::Instance().PlaySound(clip, true, false);
  StartRoutine(ListenFor(time));
}

Task TevLuyinPanel::ListenFor(float seconds) {
  canlisten = false;
  if (skeletonGraphic) skeletonGraphic->Loop("moren");
  co_await Seconds(seconds);
  canlisten = true;
  if (skeletonGraphic) {
    skeletonGraphic->ClearTrack(0);
    skeletonGraphic->ResetPose();
  }
}

void TevLuyinPanel::ResetAudio() {
  ResetView();
  // Silences before the countdown already, so that a playback still sounding is not heard through
  // it.
  Silence();
  StartRoutine(Begin());
}

// Takes the voice from the character by clearing her `audioname`; the WAV file itself is not
// deleted here.
void TevLuyinPanel::DeleteAudio() {
  if (const Ref<TevLuYin> conch = TevLuYin::InPlace()) {
    if (const Ref<Goods> guest = conch->Guest()) guest->node().Require<Humanoid>().audioname.clear();
  }
  Closepanel();
}

void TevLuyinPanel::Closepanel() {
  charactername.clear();
  GameUI::HideUI(UIPanelEnum::UI_Audio);
  if (const Ref<TevLuYin> conch = TevLuYin::InPlace()) conch->PlaySound();
}

void TevLuyinPanel::OnHide() {
  // Cleared before the microphone is stopped, so a `StopLuyin` that comes later returns at once
  // and saves nothing.
  begin = false;
  time = 0;
  Microphone::End();  // hidden in the middle: the microphone goes off, and nothing is kept
  RestoreVolumes();
  imgt.Kill();
  ResetView();
  Base::OnHide();
}

}  // namespace tt
