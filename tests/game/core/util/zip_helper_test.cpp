/*
 * Packs, lists and unpacks archives in a temporary folder, and then checks what happens with
 * links, failing writes, names that climb out, damage and wrong passwords. The failure tests look
 * at the files left on disk as well as at the exception, since an earlier archive or an unpacked
 * file has to survive. Where the helper cannot easily produce the archive needed, the tests build
 * it with ZipWriter or libzip.
 */
#include "game/core/util/zip_helper.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "engine/storage/zip.h"
#include "support/support.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class ZipHelperTest : public testing::Test {
 protected:
  // The name is relative to the temporary folder and may contain subfolders.
  fs::path Make(const std::string& name, const std::string& bytes) {
    WriteFileAtomically(temp.Path() / name, bytes);
    return temp.Path() / name;
  }

  TempFolder temp;
  // Both paths are built from temp, so they have to be declared after it.
  const fs::path archive = temp.Path() / "report", out = temp.Path() / "out";
};

TEST_F(ZipHelperTest, NamesEntriesByTheirSourcesAndUnpacksTheSameBytes) {
  std::string large;
  // The index is 64 bits wide because 49,999 squared is 2,499,900,001, more than a 32-bit int
  // holds.
  for (int64_t i = 0; i < 50'000; ++i) large += std::to_string(i * i);
  Make("room/a.png", "");
  Make("room/sub/b.PNG", large);
  fs::create_directory(temp.Path() / "room/empty");
  const fs::path file = Make("data.pngs", "new");

  // The trailing slash must not cost the entries their "room/" prefix. The missing path is
  // skipped, the empty folder leaves no entry, and a file given twice is packed twice.
  ZipHelper2::ZipFile({temp.Path() / "room/", temp.Path() / "missing", file, file}, archive);
  EXPECT_THAT(ZipHelper2::GetFiles(archive), ElementsAre("room/a.png", "room/sub/b.PNG", "data.pngs", "data.pngs"));
  // The filter compares the whole extension and its case, so neither "b.PNG" nor "data.pngs"
  // passes.
  EXPECT_THAT(ZipHelper2::GetFiles(archive, {{".png"}}), ElementsAre("room/a.png"));

  Make("out/data.pngs", "old");
  ZipHelper2::UnZip(archive, out, false);
  EXPECT_EQ(ReadFile(out / "room/a.png"), "");
  EXPECT_EQ(ReadFile(out / "room/sub/b.PNG"), large);
  EXPECT_EQ(ReadFile(out / "data.pngs"), "old");
  ZipHelper2::UnZip(archive, out);
  EXPECT_EQ(ReadFile(out / "data.pngs"), "new");

  // The archive is written into the very folder that it packs and must not contain itself. Here
  // the names start below the folder, without "room/".
  ZipHelper2::ZipFileDirectory(temp.Path() / "room", temp.Path() / "room/self.zip");
  EXPECT_THAT(ZipHelper2::GetFiles(temp.Path() / "room/self.zip"), ElementsAre("a.png", "sub/b.PNG"));
  // An empty list still replaces the archive, with one that has no entries.
  ZipHelper2::ZipFile(std::vector<fs::path>{}, archive);
  EXPECT_THAT(ZipHelper2::GetFiles(archive), IsEmpty());
}

TEST_F(ZipHelperTest, PacksNoLinkNorAnythingThroughOne) {
  const TempFolder elsewhere;
  WriteFileAtomically(elsewhere.Path() / "secret", "secret");
  WriteFileAtomically(elsewhere.Path() / "folder/inner", "inner");
  Make("room/a.png", "a");
  fs::create_symlink(elsewhere.Path() / "secret", temp.Path() / "room/linked.png");
  fs::create_directory_symlink(elsewhere.Path() / "folder", temp.Path() / "room/linkedFolder");
  fs::create_directory_symlink(elsewhere.Path() / "folder", temp.Path() / "thumbs");
  fs::create_symlink(elsewhere.Path() / "secret", temp.Path() / "linked");

  // Links are left out silently here, whether given directly or met inside a folder.
  ZipHelper2::ZipFile({temp.Path() / "room", temp.Path() / "thumbs", temp.Path() / "linked"}, archive);
  EXPECT_THAT(ZipHelper2::GetFiles(archive), ElementsAre("room/a.png"));
  ZipHelper2::ZipFileDirectory(temp.Path() / "thumbs", archive);
  EXPECT_THAT(ZipHelper2::GetFiles(archive), IsEmpty());
  // A link given as the single source is refused with an error, unlike one in a list.
  EXPECT_THROW(ZipHelper2::ZipFile(temp.Path() / "linked", archive), StorageError);
}

TEST_F(ZipHelperTest, AnArchiveCutShortLeavesWhatWasThereBefore) {
  const fs::path file = Make("file", std::string(100'000, 'x'));
  for (const bool isThereBefore : {true, false}) {
    SCOPED_TRACE(isThereBefore);
    fs::remove(archive);
    if (isThereBefore) ZipHelper2::ZipFile(std::vector{file}, archive);
    // Empty when there is no archive, so the comparison below also proves that none was left
    // behind.
    const std::optional<std::string> before = ReadFile(archive);
    SetStorageFaultHook([](std::string_view step, const fs::path&) {
      if (step == "write") throw StorageError("the disk broke");
    });
    EXPECT_THROW(ZipHelper2::ZipFile(std::vector{file}, archive), StorageError);
    // The hook is global. It has to go before the next round packs its first archive.
    SetStorageFaultHook({});
    EXPECT_EQ(ReadFile(archive), before);
    std::vector<std::string> there;
    for (const auto& entry : fs::directory_iterator(temp.Path())) there.push_back(entry.path().filename());
    // The complete listing would also reveal a half-written temporary file.
    EXPECT_THAT(there, testing::UnorderedElementsAreArray(isThereBefore ? std::vector<std::string>{"file", "report"}
                                                                        : std::vector<std::string>{"file"}));
  }
}

TEST_F(ZipHelperTest, RefusesNamesThatLeaveTheFolderBeforeWritingAnything) {
  const fs::path file = Make("file", "x"), escaped = temp.Path() / "escaped";
  // The names climb directly, climb after entering a folder, climb with backslashes, and give an
  // absolute path.
  for (const std::string& name : std::vector<std::string>{"../escaped", "a/../../escaped", "..\\escaped", escaped}) {
    ZipWriter writer(archive, 9, {});
    // Stands before the bad name, so an unpacker that checked each name only as it reached it
    // would already have created the out folder.
    writer.Add("harmless", file);
    writer.Add(name, file);
    writer.Finish();
    EXPECT_THROW(ZipHelper2::UnZip(archive, out), StorageError) << name;
    EXPECT_FALSE(fs::exists(out) || fs::exists(escaped)) << name;
  }
}

TEST_F(ZipHelperTest, PassesOnMissingFilesAndDamage) {
  EXPECT_THROW(ZipHelper2::ZipFile(temp.Path() / "missing", archive), StorageError);
  EXPECT_FALSE(fs::exists(archive));
  EXPECT_THROW(ZipHelper2::GetFiles(archive), StorageError);

  // Compression is off so that the text can be found in the archive's bytes.
  ZipHelper2::ZipFile(Make("file", "stored as it is"), archive, 0, 4);
  std::string bytes = *ReadFile(archive);
  // The length stays the same, so only the checksum can show the change.
  bytes.at(bytes.find("stored")) = 'S';
  EXPECT_THROW(ZipHelper2::UnZip(Make("flipped", bytes), out), StorageError);
  // A zip keeps its directory at the end, which the first 40 bytes do not include.
  EXPECT_THROW(ZipHelper2::UnZip(Make("cut", bytes.substr(0, 40)), out), StorageError);
}

TEST_F(ZipHelperTest, AWrongPasswordLeavesTheOldFile) {
  zip_t* locked = zip_open(archive.c_str(), ZIP_CREATE, nullptr);
  // The zero tells libzip not to free the buffer. The buffer must last until zip_close, which does
  // the writing, and a literal does.
  zip_file_add(locked, "a", zip_source_buffer(locked, "new", 3, 0), 0);
  zip_file_set_encryption(locked, 0, ZIP_EM_AES_128, "sea");
  ASSERT_EQ(zip_close(locked), 0);
  Make("out/a", "old");
  // Overwriting is allowed here, so only the failed decryption protects the old file.
  EXPECT_THROW(ZipHelper2::UnZip(archive, out, true, "land"), StorageError);
  EXPECT_EQ(ReadFile(out / "a"), "old");
  ZipHelper2::UnZip(archive, out, true, "sea");
  EXPECT_EQ(ReadFile(out / "a"), "new");
}

}  // namespace
}  // namespace tt
