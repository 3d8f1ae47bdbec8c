// Spoken words. A `.speech.yaml` file lists words by language; each is said by the speech synthesiser and kept as a
// clip beside the file:
//
//   # time/clock.speech.yaml
//   en: {voice: en-us, speed: 130, prefix: en_sd_, words: {"3": three, now: "It is"}}
//
// gives `time/en_sd_3.wav` and `time/en_sd_now.wav`. A word that cannot be said fails the bake: a clock that hums
// instead of telling the time is worse than a build that stops.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bake/step.h"
#include "bake/yaml.h"
#include "engine/audio/audio_clip.h"

extern char** environ;

namespace tt {
namespace {

/// Change this with any change to how words are spoken, so that they are said again.
constexpr std::string_view kSpeechVersion = "speech 1";
constexpr std::string_view kSynthesiser = "espeak-ng";
/// Below this a sample counts as the quiet before and after a word.
constexpr int kQuiet = 300;
/// Left before and after a word, so that it does not start or end with a click.
constexpr double kMarginSeconds = 0.03;

/// Runs the synthesiser without a shell, so that a word is never read as a command.
void Say(const std::string& voice, int speed, const std::string& text, const std::filesystem::path& wav) {
  const std::string speedText = std::to_string(speed), wavText = wav.string();
  std::vector<std::string> args = {std::string(kSynthesiser), "-v", voice, "-s", speedText, "-w", wavText, text};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error(fmt::format("{} cannot be run: is it installed? (./play installs it)", kSynthesiser));
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(fmt::format("{} could not say \"{}\" with the voice {}", kSynthesiser, text, voice));
}

/// Cuts the silence round the word, keeping a small margin.
void Trim(AudioClip& clip) {
  const auto margin = static_cast<size_t>(kMarginSeconds * clip.sampleRate) * clip.channels;
  const auto loud = [](int16_t sample) { return std::abs(sample) > kQuiet; };
  const auto first = std::ranges::find_if(clip.samples, loud);
  if (first == clip.samples.end()) return;
  const auto last = std::ranges::find_if(clip.samples.rbegin(), clip.samples.rend(), loud).base();
  const size_t begin =
      static_cast<size_t>(first - clip.samples.begin()) - std::min<size_t>(margin, first - clip.samples.begin());
  const size_t end = std::min(clip.samples.size(), static_cast<size_t>(last - clip.samples.begin()) + margin);
  clip.samples = std::vector<int16_t>(clip.samples.begin() + begin, clip.samples.begin() + end);
}

std::string Speak(const std::string& voice, int speed, const std::string& text) {
  static std::atomic<int> made = 0;
  const std::filesystem::path wav =
      std::filesystem::temp_directory_path() / fmt::format("tidetown-word-{}-{}.wav", getpid(), made++);
  Say(voice, speed, text, wav);
  std::ifstream file(wav, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  std::filesystem::remove(wav);
  const std::shared_ptr<AudioClip> clip = AudioClip::FromWav(bytes.str());
  Trim(*clip);
  if (clip->samples.empty()) throw std::runtime_error(fmt::format("\"{}\" came out silent", text));
  return clip->ToWav();
}

struct Word {
  std::string clip, voice, text;
  int speed = 0;
  SourceLine where;
};

void BakeSpeech(Bake& bake) {
  std::vector<Word> words;
  for (const std::string& path : bake.Sources(".speech.yaml")) {
    bake.Try({path}, [&] {
      const std::string folder = FolderOf(path);
      const Value document = LoadYaml(bake, path);
      for (const auto& [language, block] : document.AsMap()) {
        const std::string voice = block["voice"].AsString();
        const int speed = static_cast<int>(block["speed"].AsInt());
        const std::string prefix = block["prefix"].AsString();
        for (const auto& [word, text] : block["words"].AsMap()) {
          words.push_back({folder + "/" + prefix + word + ".wav", voice, text.AsString(), speed, Where(text)});
        }
      }
    });
  }
  bake.ForEach(words, [&](const Word& word) {
    bake.Try(word.where, [&] {
      const Fingerprint fingerprint = Fingerprint(kSpeechVersion).Add(word.voice).Add(word.speed).Add(word.text);
      bake.Produce("word " + word.clip, fingerprint, [&](const OutputWriter& write) {
        write(word.clip, bake.Cached(fingerprint, [&] { return Speak(word.voice, word.speed, word.text); }));
      });
    });
  });
}

BAKE_STEP(kAssets, BakeSpeech);

}  // namespace
}  // namespace tt
