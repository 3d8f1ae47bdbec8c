#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "bake/content_error.h"

// A step turns some of the sources into files that the game loads. It is a function in a file of its own:
//
//   void BakeSounds(Bake& bake) {
//     bake.ForEach(bake.Sources(".sounds.yaml"), [&](const std::string& path) { bake.Write(..., ...); });
//   }
//   BAKE_STEP(kAssets, BakeSounds);
//
// Every step runs in every bake, and whatever no step wrote is removed from the output. Slow work goes inside `Cached`
// or `Produce`.

namespace tt {

/// The order of the steps. A stage may load what earlier ones wrote, and does not start if they failed.
enum class Stage {
  kAssets,     ///< Pictures, sounds, skeletons, languages.
  kTemplates,  ///< Templates and tables are written.
  kChecks,     ///< Everything is read back by the game's own code.
  kRecords,    ///< First-visit records.
};

/// A hash of everything that a result depends on. Start it with a text that changes when the way of making it does.
class Fingerprint {
 public:
  explicit Fingerprint(std::string_view recipe) { Add(recipe); }
  Fingerprint& Add(std::string_view bytes);
  Fingerprint& Add(double number);
  std::string Text() const;

 private:
  uint64_t state = 0xcbf29ce484222325;
};

struct BakeOptions {
  std::filesystem::path source;  ///< The content folder.
  std::filesystem::path output;
  std::filesystem::path cache;  ///< May be shared by several checkouts, and removed at any time.
  std::filesystem::path stock;  ///< The stock pictures' icons.json.
};

/// Writes one output file, given its load path and its bytes.
using OutputWriter = std::function<void(const std::string& path, std::string_view bytes)>;

/// One run of the bake. All paths are relative and use "/". Everything may be called from any thread.
class Bake {
 public:
  explicit Bake(BakeOptions options);

  /// Runs all the steps and gives the mistakes found, each as "file:line: reason".
  std::vector<std::string> Run();

  const BakeOptions& Options() const { return options; }

  /// The source files whose names end so, sorted.
  std::vector<std::string> Sources(std::string_view ending) const;
  /// The same, less those that are some other step's: files with a second ending ("a.skeleton.yaml") and all that lie
  /// in a folder with an ending ("a.skeleton/").
  std::vector<std::string> PlainSources(std::string_view ending) const;
  bool HasSource(const std::string& path) const { return sources.contains(path); }
  std::string Read(const std::string& path) const;

  /// Writes an output file, unless it already holds these bytes. One path may be written once in a bake.
  void Write(const std::string& path, std::string_view bytes);
  /// Whether this bake has written or kept that output so far.
  bool HasOutput(const std::string& path) const;

  /// The bytes that `make` gave for this fingerprint, now or in some earlier bake.
  std::string Cached(const Fingerprint& fingerprint, const std::function<std::string()>& make) const;
  /// Runs `make`, unless the last bake ran the job of this name with this fingerprint: then its files are kept.
  void Produce(const std::string& job, const Fingerprint& fingerprint,
               const std::function<void(const OutputWriter&)>& make);

  /// Runs `work`. A mistake that it throws is reported, at `where` if it names no place itself, and gives false.
  bool Try(const SourceLine& where, const std::function<void()>& work);
  /// Calls `work` for each item, on all idle cores, as `Try` does. Gives whether every call succeeded. May be nested.
  template <class Items, class Work>
  bool ForEach(Items&& items, const Work& work) {
    return ForEachIndex(std::size(items), [&](size_t index) { work(items[index]); });
  }
  bool ForEachIndex(size_t count, const std::function<void(size_t)>& work);

  /// This bake's one `T`, made from the bake on first use: how steps share what they have read.
  template <class T>
  T& Shared() {
    std::scoped_lock lock(sharedMutex);
    std::shared_ptr<void>& slot = shared[typeid(T)];
    if (!slot) slot = std::make_shared<T>(*this);
    return *static_cast<T*>(slot.get());
  }

 private:
  struct Job {
    std::string fingerprint;
    std::vector<std::string> outputs;
  };

  void Claim(const std::string& path);
  void Report(const SourceLine& where, std::string_view reason);
  void LoadJobs();
  void SaveJobs() const;
  void RemoveStaleOutputs() const;

  BakeOptions options;
  std::set<std::string> sources;
  std::map<std::string, Job> lastJobs;

  mutable std::mutex mutex;
  std::set<std::string> outputs;
  std::map<std::string, Job> jobs;
  std::set<std::string> mistakes;

  std::recursive_mutex sharedMutex;
  std::map<std::type_index, std::shared_ptr<void>> shared;
};

bool RegisterBakeStep(Stage stage, std::string name, void (*step)(Bake&));

/// Steps of one stage run one after another, in the order of their names.
#define BAKE_STEP(stage, function) \
  [[maybe_unused]] const bool k##function##Step = ::tt::RegisterBakeStep(::tt::Stage::stage, #function, function)

/// "a/b" for "a/b/c.svg"; empty at the top.
std::string FolderOf(std::string_view path);
/// "a/b/c" for "a/b/c.svg" and for "a/b/c.skeleton.yaml".
std::string WithoutEndings(std::string_view path);
/// `name` in the folder of `file`, then in each folder above it: where a name written in that file may point.
std::vector<std::string> NearestFirst(std::string_view file, std::string_view name);

}  // namespace tt
