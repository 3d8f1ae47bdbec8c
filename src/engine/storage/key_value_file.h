#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/reflect.h"

namespace tt {

/// Typed values under text keys in one file of the data folder, stored as readable JSON with a format version, the
/// file's kind (its name) and a checksum of the values. Every change is written at once; a `Transaction` makes several
/// of them one.
///
/// A file of another kind is damaged, and so is one whose checksum fails while its backup's holds: the backup is taken
/// whole. A file of a version before checksums is read as it is and written again with them; until then, a key that it
/// lacks or holds empty or null where its backup holds something is taken from the backup.
class KeyValueFile {
 public:
  static constexpr int kFormatVersion = 1;
  /// A file larger than this is refused as damaged. It is many times the largest save that play has made (see
  /// docs/saving.md), and little enough that a forged one cannot use up the memory.
  static constexpr size_t kMaxFileSize = size_t{256} << 20;

  /// The one object for that file. A missing file is an empty one.
  static KeyValueFile& Open(std::string_view name);

  bool Has(std::string_view key) { return Entries().contains(key); }
  std::vector<std::string> Keys();

  /// Nothing when the key is absent. For a value that is not a T, see `Load`.
  template <class T>
  std::optional<T> Get(std::string_view key) {
    std::optional<T> data;
    Load(key, [&](const Value& value) { data = FromValue<T>(value); });
    return data;
  }
  /// Hands the key's value to `decode`, which throws when it is of the wrong shape. A copy of the file is then kept
  /// aside and `decode` runs again on the backup's value. False when the key is absent or neither is any good.
  bool Load(std::string_view key, const std::function<void(const Value&)>& decode);

  /// False when the disk refused; see `DataFolder::Write`.
  template <class T>
  bool Set(std::string_view key, const T& data) {
    return SetValue(key, ToValue(data));
  }
  bool SetValue(std::string_view key, const Value& value);
  /// Several at once, putting the file together only once.
  bool SetValues(const std::vector<std::pair<std::string, Value>>& values);
  bool Erase(std::string_view key);

  /// The keys whose value differs in the backup as it was found: what a reader that checks every key may still mend
  /// from there. None when the backup was the same or is no good as a whole, and none when a checksum has settled
  /// which copy to believe.
  std::vector<std::string> KeysUnlikeBackup();
  /// Hands the key's value in the backup as it was found to `decode`. False when it has none or `decode` throws.
  bool LoadBackup(std::string_view key, const std::function<void(const Value&)>& decode);

 private:
  /// Each value as JSON text: a fraction of the memory of its tree, and a save encodes only what changed.
  using Texts = std::map<std::string, std::string, std::less<>>;

  /// A file as read. `isWhole` is nothing for a file of a version before checksums.
  struct Document {
    Texts texts;
    std::optional<bool> isWhole;
  };

  explicit KeyValueFile(std::string_view name) : name(name) {}
  /// Throws when the bytes are no file of keys of this kind and version.
  Document Decode(std::string_view bytes) const;
  /// The values as the file holds them, piece by piece: what its checksum is of.
  static void WriteValues(const Texts& texts, const std::function<void(std::string_view)>& put);
  static std::string ChecksumOf(const Texts& texts);
  Texts& Entries();
  void FillInFromBackup();
  bool Recover(const std::string& key, const std::function<void(const Value&)>& decode);
  /// The backup as it was found, by key; empty when it cannot be read.
  Texts BackupTexts();
  bool Save();

  std::string name;
  Texts entries;
  /// The backup as it was found, if it differed from the file and neither could be believed as a whole. A bad value
  /// may be met only after the next write has copied it over the backup.
  std::string spare;
  uint64_t epoch = 0;
};

/// Small facts that belong to no place, such as a hint that has been seen.
namespace Preferences {

inline KeyValueFile& File() { return KeyValueFile::Open("preferences.json"); }

template <class T>
T Get(std::string_view key, T fallback = {}) {
  return File().Get<T>(key).value_or(std::move(fallback));
}
template <class T>
void Set(std::string_view key, const T& data) {
  File().Set(key, data);
}

}  // namespace Preferences
}  // namespace tt
