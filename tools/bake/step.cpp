/*
 * Runs the registered bake steps stage by stage, writes their outputs and gathers their mistakes.
 * A step calls Produce for each job, which keeps the outputs of the last bake if the fingerprint
 * still matches and otherwise makes them through Write; Cached holds results by fingerprint in a
 * separate folder. Try turns exceptions into reported mistakes, so one failure does not hide the
 * others. Jobs may run on several threads: one mutex guards the outputs, mistakes and finished
 * jobs, while the list from the last bake is filled before the first step and only read after
 * that.
 */
#include "bake/step.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "bake/yaml.h"
#include "engine/storage/files.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

// The leading dot hides this file and the marker from FilesUnder, so neither is swept away as a
// stale output.
constexpr const char* kJobsFile = ".jobs";
// Says that a folder is the bake's to clear.
constexpr const char* kMarkerFile = ".baked";

// Built on first use, so steps can register during static initialisation in any order. The maps
// then run them by stage and name, whatever order they were linked in.
std::map<Stage, std::map<std::string, void (*)(Bake&)>>& Steps() {
  static std::map<Stage, std::map<std::string, void (*)(Bake&)>> steps;
  return steps;
}

// One core is left out for the main thread. Where the count is unknown it is reported as 0, and no
// helpers start.
std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool TakeIdleCore() {
  // Takes first and looks afterwards, so two threads cannot both get the last core: one sees 1 and
  // keeps it, the other sees 0 and gives it back.
  if (idleCores.fetch_sub(1) > 0) return true;
  ++idleCores;
  return false;
}

// Renamed into place so that another bake sharing the cache never reads half a file. Not flushed: it can be made again.
void ReplaceFile(const fs::path& path, std::string_view bytes) {
  static std::atomic<int> counter;
  fs::create_directories(path.parent_path());
  // The process and the counter make the name unique among bakes and threads. It lies in the
  // target's own folder, as a rename cannot cross file systems.
  const fs::path partial = fmt::format("{}.{}-{}", path.string(), getpid(), counter++);
  File(partial, File::Mode::Create).Write(bytes);
  fs::rename(partial, path);
}

std::set<std::string> FilesUnder(const fs::path& folder) {
  std::set<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      files.insert(entry.path().lexically_relative(folder).generic_string());
    }
  }
  return files;
}

}  // namespace

Fingerprint& Fingerprint::Add(std::string_view bytes) {
  constexpr uint64_t kPrime = 0x100000001b3;
  for (const unsigned char byte : bytes) state = (state ^ byte) * kPrime;
  // Mixing in the length marks where each piece ends, so "ab" then "c" differs from "a" then "bc".
  state = (state ^ (state >> 32) ^ bytes.size()) * kPrime;
  return *this;
}

Fingerprint& Fingerprint::Add(double number) { return Add({reinterpret_cast<const char*>(&number), sizeof number}); }

// Padded to sixteen digits, so that Cached can always take the first two as a folder.
std::string Fingerprint::Text() const { return fmt::format("{:016x}", state); }

bool RegisterBakeStep(Stage stage, std::string name, void (*step)(Bake&)) {
  // False if the stage already has a step of that name; the first one stays.
  return Steps()[stage].emplace(std::move(name), step).second;
}

// The sources are listed once, here, so files added during a bake are not seen.
Bake::Bake(BakeOptions options) : options(std::move(options)), sources(FilesUnder(this->options.source)) {}

std::vector<std::string> Bake::Run() {
  if (!fs::is_directory(options.source)) return {"there is no content folder " + options.source.string()};
  // Without the marker, files already there may be someone's own, and RemoveStaleOutputs would
  // delete them.
  if (!fs::exists(options.output / kMarkerFile) && !FilesUnder(options.output).empty()) {
    return {options.output.string() + " holds files that no bake wrote; choose an empty folder"};
  }
  ReplaceFile(options.output / kMarkerFile, "");
  LoadJobs();
  for (const auto& [stage, steps] : Steps()) {
    // What is left over from earlier bakes must not satisfy a check.
    if (stage == Stage::kChecks) RemoveStaleOutputs();
    // A step that throws is reported, and the rest of its stage still runs. Later stages do not,
    // as they may need what is missing.
    for (const auto& named : steps) Try({}, [&] { named.second(*this); });
    if (!mistakes.empty()) break;
  }
  // Saved even after mistakes, so that the jobs which did finish can be reused next time.
  SaveJobs();
  return {mistakes.begin(), mistakes.end()};
}

std::vector<std::string> Bake::Sources(std::string_view ending) const {
  std::vector<std::string> found;
  std::ranges::copy_if(sources, std::back_inserter(found), [&](const auto& path) { return path.ends_with(ending); });
  return found;
}

std::vector<std::string> Bake::PlainSources(std::string_view ending) const {
  std::vector<std::string> found = Sources(ending);
  // Drops files with a longer ending: for ".yaml", "a.yaml" stays (1 < 1 is false) but "a.b.yaml"
  // goes (1 < 3). A dot in a folder's name drops the file too.
  std::erase_if(found, [&](const std::string& path) { return path.find('.') < path.size() - ending.size(); });
  return found;
}

std::string Bake::Read(const std::string& path) const {
  std::optional<std::string> bytes = ReadFile(options.source / path);
  if (!bytes) throw ContentError({path}, "no such file");
  return std::move(*bytes);
}

void Bake::Claim(const std::string& path) {
  std::scoped_lock lock(mutex);
  if (!outputs.insert(path).second) throw ContentError({}, "two sources are both baked into {}", path);
}

void Bake::Write(const std::string& path, std::string_view bytes) {
  // Claimed before anything is written, so that a clash cannot overwrite the first source's
  // output.
  Claim(path);
  // A file that already has these bytes is left untouched, and so keeps its modification time.
  if (ReadFile(options.output / path) != bytes) ReplaceFile(options.output / path, bytes);
}

bool Bake::HasOutput(const std::string& path) const {
  std::scoped_lock lock(mutex);
  return outputs.contains(path);
}

// The fingerprint must cover everything that `make` depends on, since a hit returns the old bytes
// without calling it. An empty entry counts as a miss. Two threads that miss together both do the
// work, and the later rename wins.
std::string Bake::Cached(const Fingerprint& fingerprint, const std::function<std::string()>& make) const {
  const std::string name = fingerprint.Text();
  const fs::path path = options.cache / name.substr(0, 2) / name;
  if (std::optional<std::string> bytes = ReadFile(path); bytes && !bytes->empty()) return std::move(*bytes);
  std::string bytes = make();
  ReplaceFile(path, bytes);
  return bytes;
}

void Bake::Produce(const std::string& job, const Fingerprint& fingerprint,
                   const std::function<void(const OutputWriter&)>& make) {
  Job done{fingerprint.Text(), {}};
  const auto last = lastJobs.find(job);
  const auto exists = [&](const std::string& path) { return fs::exists(options.output / path); };
  if (last != lastJobs.end() && last->second.fingerprint == done.fingerprint &&
      std::ranges::all_of(last->second.outputs, exists)) {
    done = last->second;
    // Reused outputs are claimed as well; otherwise they would be removed as stale, and a clash
    // with another source would go unseen.
    for (const std::string& path : done.outputs) Claim(path);
  } else {
    make([&](const std::string& path, std::string_view bytes) {
      Write(path, bytes);
      // Locked only after Write returns, because Claim takes the same mutex inside it.
      std::scoped_lock lock(mutex);
      done.outputs.push_back(path);
    });
  }
  // If `make` throws, this is never reached, so the job is not recorded and runs again next time.
  std::scoped_lock lock(mutex);
  // Once there is a mistake, a job that returned may have done so with part of its work missing.
  if (mistakes.empty() || (last != lastJobs.end() && last->second.fingerprint == done.fingerprint)) {
    jobs[job] = std::move(done);
  }
}

void Bake::Report(const SourceLine& where, std::string_view reason) {
  std::string prefix = where.file.empty() ? "" : (options.source.filename() / where.file).string() + ":";
  if (where.line > 0) prefix += fmt::format("{}:", where.line);
  std::scoped_lock lock(mutex);
  mistakes.insert(fmt::format("{}{}{}", prefix, prefix.empty() ? "" : " ", reason));
}

bool Bake::Try(const SourceLine& where, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const ContentError& error) {
    // The place named by the error is the more exact one; the caller's is used when the error
    // names no file.
    Report(error.where.file.empty() ? where : error.where, error.what());
  } catch (const DataError& error) {
    const SourceLine spot = Where(error.line);
    Report(spot.file.empty() ? where : spot, error.what());
  } catch (const std::exception& error) {
    Report(where, error.what());
  }
  return false;
}

// The calling thread works too, so this finishes even when no core is idle, also when calls are
// nested. A failed item does not stop the others.
bool Bake::ForEachIndex(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::atomic<bool> allWell = true;
  const auto takeOne = [&] {
    const size_t index = next++;
    if (index < count && !Try({}, [&] { work(index); })) allWell = false;
    return index < count;
  };
  std::vector<std::jthread> workers;
  do {
    // Starts a helper only while there is an item for it beyond the caller's own: for 3 items, at
    // most 2 at the outset. Tried again after each item the caller finishes, as cores may have
    // come free. The count is checked first, so that no core is taken and then not used.
    while (next + workers.size() + 1 < count && TakeIdleCore()) {
      workers.emplace_back([&] {
        while (takeOne()) continue;
        ++idleCores;
      });
    }
  } while (takeOne());
  // Joins the helpers, which use this function's locals and may still set `allWell`.
  workers.clear();
  return allWell;
}

// The list is removed while the bake runs, so that one that is cut short leaves no claim on half-written outputs.
void Bake::LoadJobs() {
  std::istringstream lines(ReadFile(options.output / kJobsFile).value_or(""));
  // Each job is a line for its name, one for its fingerprint, one for each output, and an empty
  // line to end it. With no file the list is empty and every job is made afresh.
  for (std::string job, fingerprint, output; std::getline(lines, job) && std::getline(lines, fingerprint);) {
    lastJobs[job].fingerprint = fingerprint;
    while (std::getline(lines, output) && !output.empty()) lastJobs[job].outputs.push_back(output);
  }
  fs::remove(options.output / kJobsFile);
}

void Bake::SaveJobs() const {
  std::string text;
  // Holds only jobs recorded in this bake, so those of removed sources drop out.
  for (const auto& [name, job] : jobs) {
    text += name + "\n" + job.fingerprint + "\n";
    for (const std::string& output : job.outputs) text += output + "\n";
    text += "\n";
  }
  ReplaceFile(options.output / kJobsFile, text);
}

void Bake::RemoveStaleOutputs() const {
  // Anything not claimed by now is deleted, so every step that writes must have run before.
  for (const std::string& path : FilesUnder(options.output)) {
    if (!outputs.contains(path)) fs::remove(options.output / path);
  }
}

std::string FolderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  // A path without a slash lies in the root, whose name is empty.
  return std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash));
}

std::string WithoutEndings(std::string_view path) {
  // "time/clock.speech.yaml" gives "time/clock"; dots in folder names are passed over. Without a
  // slash, rfind gives npos, and adding 1 wraps round to 0.
  return std::string(path.substr(0, path.find('.', path.rfind('/') + 1)));
}

std::vector<std::string> NearestFirst(std::string_view file, std::string_view name) {
  std::vector<std::string> paths;
  std::string folder(file);
  // For "a/b/c.yaml" and "x.yaml" this lists "a/b/x.yaml", "a/x.yaml" and "x.yaml". The test comes
  // last so that the root is included.
  do {
    folder = FolderOf(folder);
    paths.push_back((fs::path(folder) / name).lexically_normal().generic_string());
  } while (!folder.empty());
  return paths;
}

}  // namespace tt
