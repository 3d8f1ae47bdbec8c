/*
 * Keeps a file's values in memory as JSON text by key, and parses a value only when it is asked
 * for. `Entries` is the gate: it loads the file through `DataFolder` when the folder's epoch has
 * changed, and fills `entries` and, when the backup is worth consulting, `spare`. Changes go into
 * `entries`, and `Save` then writes the whole document anew. A key that cannot be decoded is
 * looked up in the backup on its own, so that one bad value does not cost the others.
 */
#include "engine/storage/key_value_file.h"

#include "engine/core/log.h"
#include "engine/storage/checksum.h"
#include "engine/storage/data_folder.h"

namespace tt {
namespace {

// Gives a value the same text whether it was just set or read from a file, which comparing with
// the backup and the checksum both rely on.
std::string TextOf(const Value& value) {
  std::string text = ToJson(value, JsonStyle::Readable);
  while (text.ends_with('\n')) text.pop_back();
  return text;
}

/// What a key holds when it has lost what it held.
bool IsEmptied(std::string_view text) { return text == "null" || text == "{}" || text == "[]"; }

}  // namespace

KeyValueFile& KeyValueFile::Open(std::string_view name) {
  // References into a `std::map` stay valid as more names are added, so callers may keep what
  // `Open` returns.
  static std::map<std::string, KeyValueFile> files;
  return files.try_emplace(std::string(name), KeyValueFile(name)).first->second;
}

std::vector<std::string> KeyValueFile::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, text] : Entries()) keys.push_back(key);
  return keys;
}

// `decode` may run twice, first on the file's value and then on the backup's, so the second run
// must overwrite whatever the failed one had set.
bool KeyValueFile::Load(std::string_view key, const std::function<void(const Value&)>& decode) {
  const auto entry = Entries().find(key);
  if (entry == entries.end()) return false;
  try {
    decode(ParseJson(entry->second));
    return true;
  } catch (const std::exception& failure) {
    DataFolder::Get().KeepDamagedCopy(name, fmt::format("\"{}\": {}", key, failure.what()));
  }
  return Recover(std::string(key), decode);
}

KeyValueFile::Texts KeyValueFile::BackupTexts() {
  try {
    // An absent backup makes `value()` throw, and so ends as an empty map, like one that cannot be
    // decoded.
    return Decode(spare.empty() ? DataFolder::Get().ReadBackup(name).value() : spare).texts;
  } catch (const std::exception&) {
    return {};
  }
}

bool KeyValueFile::Recover(const std::string& key, const std::function<void(const Value&)>& decode) {
  try {
    const std::string text = BackupTexts().at(key);
    decode(ParseJson(text));
    // Stored only after `decode` has accepted it. On failure the key is dropped from memory
    // without a save, so the file changes only with the next one.
    entries[key] = text;
  } catch (const std::exception&) {
    entries.erase(key);
    return false;
  }
  Save();
  return true;
}

bool KeyValueFile::SetValue(std::string_view key, const Value& value) {
  Entries()[std::string(key)] = TextOf(value);
  return Save();
}

bool KeyValueFile::SetValues(const std::vector<std::pair<std::string, Value>>& values) {
  // One save for the whole batch, so the file is not written with only some of the new values.
  for (const auto& [key, value] : values) Entries()[key] = TextOf(value);
  return Save();
}

std::vector<std::string> KeyValueFile::KeysUnlikeBackup() {
  // `Entries` has to run before `spare` is looked at, because loading is what fills it.
  if (Entries().empty() || spare.empty()) return {};
  const Texts backup = BackupTexts();
  std::vector<std::string> keys;
  for (const auto& [key, text] : entries) {
    const auto found = backup.find(key);
    if (found != backup.end() && found->second != text) keys.push_back(key);
  }
  return keys;
}

bool KeyValueFile::LoadBackup(std::string_view key, const std::function<void(const Value&)>& decode) {
  try {
    decode(ParseJson(BackupTexts().at(std::string(key))));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Erasing a key that is not there succeeds without writing the file.
bool KeyValueFile::Erase(std::string_view key) { return Entries().erase(std::string(key)) == 0 || Save(); }

KeyValueFile::Document KeyValueFile::Decode(std::string_view bytes) const {
  if (bytes.size() > kMaxFileSize) throw StorageError(fmt::format("it is larger than {} MB", kMaxFileSize >> 20));
  const Value document = ParseJson(bytes);
  const int64_t version = document["formatVersion"].AsInt();
  if (version > kFormatVersion) {
    throw NewerVersionError(fmt::format("it was saved by a newer version of the game, in format {}", version));
  }
  if (version != kFormatVersion) throw Error("format version {} is not known to this game", version);
  if (!document["values"].IsMap()) throw Error("it holds no values");
  Document decoded;
  for (const auto& [key, value] : document["values"].AsMap()) decoded.texts[key] = TextOf(value);
  const Value &kind = document["kind"], &checksum = document["checksum"];
  // Written before files said what they are.
  if (kind.IsNull() && checksum.IsNull()) return decoded;
  if (!kind.IsString() || kind.AsString() != name) throw Error("it is no {} but {}", name, ToJson(kind));
  // A checksum that does not match is no error here: the texts are still returned, and the caller
  // weighs them against the backup.
  decoded.isWhole = checksum.IsString() && checksum.AsString() == ChecksumOf(decoded.texts);
  return decoded;
}

// Serves both the file and its checksum, so that the two cover the same characters, separators
// included.
void KeyValueFile::WriteValues(const Texts& texts, const std::function<void(std::string_view)>& put) {
  const char* separator = "\n";
  for (const auto& [key, text] : texts) {
    put(std::exchange(separator, ",\n"));
    put(ToJson(key));
    put(": ");
    put(text);
  }
}

std::string KeyValueFile::ChecksumOf(const Texts& texts) {
  Checksum checksum;
  WriteValues(texts, [&](std::string_view piece) { checksum.Add(piece); });
  return checksum.Text();
}

KeyValueFile::Texts& KeyValueFile::Entries() {
  DataFolder& folder = DataFolder::Get();
  if (epoch != folder.Epoch()) {
    entries.clear();
    spare.clear();
    // Of a version before checksums, or damaged alike in both copies: written again with a checksum that holds.
    bool lacksAChecksum = false;
    folder.Load(name, [&](std::string_view bytes) {
      Document document = Decode(bytes);
      const auto isBackupWhole = [&](std::string_view backup) -> std::optional<bool> {
        try {
          return Decode(backup).isWhole;
        } catch (const std::exception&) {
          return false;
        }
      };
      spare = folder.WeighAgainstBackup(name, bytes, document.isWhole, isBackupWhole).value_or("");
      entries = std::move(document.texts);
      lacksAChecksum = document.isWhole != true;
    });
    // Set only after `Load` has returned, so that a load that throws is tried again at the next
    // call.
    epoch = folder.Epoch();
    if (!spare.empty()) {
      // Not written yet: a reader that checks every key may still take more from the backup as it is on the disk.
      FillInFromBackup();
    } else if (lacksAChecksum && !entries.empty()) {
      Save();
    }
  }
  return entries;
}

// Takes only keys that are missing or emptied here and hold something in the backup. With a = {}
// and b = 2 here, and a = 5, b = 3 and c = null in the backup, a becomes 5, b stays 2 and c is not
// added.
void KeyValueFile::FillInFromBackup() {
  std::string taken;
  for (const auto& [key, text] : BackupTexts()) {
    const auto own = entries.find(key);
    if (IsEmptied(text) || (own != entries.end() && !IsEmptied(own->second))) continue;
    entries[key] = text;
    taken += (taken.empty() ? "\"" : ", \"") + key + "\"";
  }
  if (taken.empty()) return;
  DataFolder::Get().KeepDamagedCopy(name,
                                    fmt::format("{} lost what the backup holds, and are taken from there", taken));
}

// Writes `entries` as they stand, without going through `Entries`, so callers must have loaded
// them first.
bool KeyValueFile::Save() {
  std::string document = fmt::format(R"({{"formatVersion": {}, "kind": {}, "checksum": "{}", "values": {{)",
                                     kFormatVersion, ToJson(name), ChecksumOf(entries));
  WriteValues(entries, [&](std::string_view piece) { document.append(piece); });
  // Appended unformatted, so these are two real braces, closing the values and the document; in
  // the format string above, a doubled brace stands for one.
  document.append("\n}}\n");
  return DataFolder::Get().Write(name, std::move(document));
}

}  // namespace tt
