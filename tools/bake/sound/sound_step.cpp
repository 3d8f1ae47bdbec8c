#include <algorithm>
#include <cmath>

#include "bake/sound/recipe.h"
#include "bake/step.h"
#include "bake/yaml.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/ordered_map.h"
#include "game/core/audio/sound_table.h"

namespace tt {
namespace {

/// Change this with any change to how sounds are rendered, so that they are baked again.
constexpr std::string_view kSynthVersion = "sound 1";
constexpr std::string_view kClipFolder = "general/sounds/sounds_normal/";

std::string EncodeWav(const synth::Sound& sound) {
  AudioClip clip;
  clip.sampleRate = sound.sampleRate;
  clip.channels = static_cast<int>(sound.channels.size());
  for (size_t frame = 0; frame < sound.channels.front().size(); ++frame) {
    for (const synth::Signal& channel : sound.channels) {
      clip.samples.push_back(static_cast<int16_t>(std::lround(channel[frame] * INT16_MAX)));
    }
  }
  return clip.ToWav();
}

bool IsPlainName(const std::string& name) {
  const auto isLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
  return !name.empty() && name != "none" && std::all_of(name.begin(), name.end(), isLetter);
}

/// Every recipe in the content. A recipe may build on any other, wherever that is written.
class Cookbook {
 public:
  void Add(const std::string& name, const Value& recipe) {
    if (!IsPlainName(name)) throw ContentError(Where(recipe), "\"{}\" cannot be the name of a sound", name);
    const auto [first, isNew] = recipes.emplace(name, recipe);
    if (!isNew) throw ContentError(Where(recipe), "the sound \"{}\" is also in {}", name, Where(first->second).file);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes) names.push_back(name);
    return names;
  }

  /// Tunes first: each takes many times as long as a sound, and the short ones then fill the cores while they play.
  std::vector<std::string> LongestFirst() const {
    std::vector<std::string> names = Names();
    std::ranges::stable_partition(names, [&](const std::string& name) { return synth::IsTune(recipes.at(name)); });
    return names;
  }

  /// Covers the recipe and all that it builds on. Refuses an unknown sound, and one that builds on itself.
  Fingerprint FingerprintOf(const std::string& name, std::vector<std::string> users = {}) const {
    const Value& recipe = recipes.at(name);
    users.push_back(name);
    Fingerprint fingerprint = Fingerprint(kSynthVersion).Add(name).Add(ToJson(recipe));
    for (const Value& used : Ingredients(recipe)) {
      const std::string& other = used.AsString();
      if (!recipes.contains(other)) throw ContentError(Where(used), "there is no sound \"{}\"", other);
      if (Contains(users, other)) throw ContentError(Where(used), "the sound \"{}\" is made of itself", other);
      fingerprint.Add(FingerprintOf(other, users).Text());
    }
    return fingerprint;
  }

  /// The name whose recipe this one stands for; its own, unless it is only a second name.
  const std::string& Original(const std::string& name) const {
    const Value& recipe = recipes.at(name);
    return recipe.IsString() ? Original(recipe.AsString()) : name;
  }

  synth::Sound Render(const std::string& name) const {
    const Value& recipe = recipes.at(name);
    if (synth::IsTune(recipe)) return synth::RenderTune(name, recipe);
    return synth::RenderRecipe(name, recipe, [&](const Value& used) { return Render(Original(used.AsString())); });
  }

 private:
  static Value::List Ingredients(const Value& recipe) {
    if (recipe.IsString()) return {recipe};
    Value::List names;
    if (synth::IsTune(recipe)) return names;
    for (const Value& layer : synth::LayersOf(recipe)) {
      if (const Value* used = layer.Find("sound")) names.push_back(*used);
    }
    return names;
  }

  std::map<std::string, Value> recipes;
};

std::string ClipPath(const std::string& name) { return std::string(kClipFolder) + name + ".wav"; }

void BakeSounds(Bake& bake) {
  Cookbook cookbook;
  for (const std::string& path : bake.Sources(".sounds.yaml")) {
    const bool isRead = bake.Try({path}, [&] {
      const Value document = LoadYaml(bake, path);
      for (const auto& [name, recipe] : document.AsMap()) cookbook.Add(name, recipe);
    });
    if (!isRead) return;
  }

  const bool isBaked = bake.ForEach(cookbook.LongestFirst(), [&](const std::string& name) {
    const Fingerprint fingerprint = cookbook.FingerprintOf(name);
    if (cookbook.Original(name) != name) return;
    bake.Produce("sound " + name, fingerprint, [&](const OutputWriter& write) {
      write(ClipPath(name), bake.Cached(fingerprint, [&] { return EncodeWav(cookbook.Render(name)); }));
    });
  });
  if (!isBaked) return;

  SoundPathInfo table;
  for (const std::string& name : cookbook.Names()) table.soundsPathDic_common[name] = ClipPath(cookbook.Original(name));
  bake.Write(std::string(SoundPathInfo::kPath), ToJson(ToValue(table), JsonStyle::Readable));
}

BAKE_STEP(kAssets, BakeSounds);

}  // namespace
}  // namespace tt
