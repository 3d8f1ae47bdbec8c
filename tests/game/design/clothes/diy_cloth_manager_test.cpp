/*
 * Runs the garment store against a temporary data folder, playing the painter's part by writing
 * solid-coloured pictures into a garment's folder. A garment is added, its pictures are written,
 * and the store is told to take them up; loading the store again stands for a restart. The tests
 * follow ids, the record file, the fallback to the plain look, deletion, and the skins built from
 * painted parts. Pictures are told apart by their width or by the paint colour.
 */
#include "game/design/clothes/diy_cloth_manager.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/storage/data_folder.h"
#include "game/core/events/event_manager.h"
#include "support/support.h"

namespace tt {
namespace {

constexpr std::string_view kPlainDress = "tuseyifu/tuseyi1";
constexpr Rgba kPaint{200, 40, 90, 255};

class GarmentStore : public testing::Test {
 protected:
  GarmentStore() {
    // The data folder has to be open before the store loads, since the store reads its record from
    // there.
    DataFolder::Open(folder.Path());
    store.Load();
    EventManager::Register(EventID::deleteDiyClothesCallBack, &listener,
                           [this](const Args& args) { deleted.push_back(args.Get<std::string>(0)); });
  }
  ~GarmentStore() override { DataFolder::Close(); }

  /// What the painter leaves in the garment's folder: its icon and its folded look.
  static void Paint(const DIYClothData& garment, int width = 60) {
    DataFolder::Get().Write(garment.dir + "/icon.png", EncodePng(Pixels(width, 80, kPaint)));
    DataFolder::Get().Write(garment.dir + "/fold.png", EncodePng(Pixels(width, 26, kPaint)));
  }
  // Add alone leaves a garment with the plain look; UpdateDic makes the store take up the pictures
  // written in between. The returned copy dates from before the pictures, so use its id, folder
  // and floor name, and ask the store again for its looks.
  DIYClothData AddPainted() {
    const DIYClothData garment = store.Add(kPlainDress);
    Paint(garment);
    store.UpdateDic();
    return garment;
  }
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (const DIYClothData& garment : store.GetDiyClothes()) ids.push_back(garment.id);
    return ids;
  }

  // Declared before the store, so it is destroyed after it, and after the destructor's body has
  // closed the data folder.
  TempFolder folder;
  DIYClothManager store;
  Object listener;
  std::vector<std::string> deleted;
};

TEST_F(GarmentStore, CountsOnFromTheHighestAndSkipsOneAfterARestart) {
  EXPECT_EQ(store.GetLastDiyClothesKey(), -1);
  const DIYClothData first = AddPainted();
  EXPECT_EQ(first.id, 1);
  // A floor name is the model's skin name followed by the id between two underscores.
  EXPECT_EQ(first.floorClothesName(), "tuseyifu/tuseyi1_1_");
  EXPECT_TRUE(DataFolder::Get().Exists(DIYClothManager::kRecordFile));
  AddPainted();
  AddPainted();

  store.Load();
  EXPECT_EQ(Ids(), (std::vector{1, 2, 3}));
  // After a load the count goes on two above the highest id: 3 is the highest here, 4 is skipped
  // and 5 is given.
  EXPECT_EQ(store.Add(kPlainDress).id, 5);
}

TEST_F(GarmentStore, AGarmentWithoutItsPicturesIsNotListedAfterARestartAndGoesFromTheRecord) {
  AddPainted();
  const DIYClothData unfinished = store.Add(kPlainDress);
  // Only the icon is written, not fold.png: one picture of the two is not enough to be listed.
  DataFolder::Get().Write(unfinished.dir + "/icon.png", EncodePng(Pixels(4, 4, kPaint)));
  store.Load();
  EXPECT_EQ(Ids(), std::vector{1});
  AddPainted();
  EXPECT_EQ(DataFolder::Get().Read(DIYClothManager::kRecordFile)->find("\"id\":2"), std::string::npos);
}

// Whatever became of RECORD, a new garment never takes an id, or a folder, that one had before.
TEST_F(GarmentStore, NeverGivesAnIdOrAFolderASecondTime) {
  const std::vector<std::pair<std::string, std::function<void()>>> cases{
      {"the newest two deleted", [] {}},
      {"the record lost", [] { DataFolder::Get().Remove(DIYClothManager::kRecordFile); }},
      {"the record and its copy damaged",
       [] {
         const std::filesystem::path root = DataFolder::Get().Root();
         // Both copies are overwritten directly on disk, past DataFolder, so that neither can
         // stand in for the other. The text breaks off after the colon and does not parse.
         for (const auto& copy :
              {root / DIYClothManager::kRecordFile, root / "backup" / DIYClothManager::kRecordFile}) {
           std::ofstream(copy, std::ios::binary | std::ios::trunc) << "{\"lastId\":";
         }
       }},
      {"the record emptied",
       [] {
         DataFolder::Get().Write(DIYClothManager::kRecordFile, R"({"lastId":0,"clothes":[]})");
         DataFolder::Get().Write(DIYClothManager::kRecordFile, R"({"lastId":0,"clothes":[]})");
       }},
  };
  for (const auto& [what, damage] : cases) {
    SCOPED_TRACE(what);
    // Each case starts without the garments of the one before, then ends up with one garment kept
    // and the two newest deleted.
    DataFolder::Get().Remove(DIYClothManager::kFolder);
    store.Load();
    AddPainted();
    const DIYClothData second = AddPainted(), third = AddPainted();
    const int highest = third.id;
    store.DeleteOneDiyClothesFun(third.id);
    store.DeleteOneDiyClothesFun(second.id);
    damage();
    // A folder left behind by a garment whose pictures never came is not given to another either.
    DataFolder::Get().Write(fmt::format("diy_cloth/{}/qun.png", highest + 1), "x");

    store.Load();
    const DIYClothData added = store.Add(kPlainDress);
    // The stray folder already holds the number highest + 1, so the new id must lie beyond that
    // too: if the third garment had 3, the folder is 4 and the new id is at least 5.
    EXPECT_GT(added.id, highest + 1);
  }
}

TEST_F(GarmentStore, APaintedGarmentShowsItsPaintingOnceItsPicturesAreIn) {
  const DIYClothData added = store.Add(kPlainDress);
  const DIYClothData plain = store.Get(added.floorClothesName());
  // An unpainted garment still has an icon to show, the plain one; valid is what tells the two
  // states apart.
  ASSERT_TRUE(plain.Icon);
  EXPECT_FALSE(plain.valid);

  Paint(added, 64);
  store.UpdateDic();
  const DIYClothData painted = store.Get(added.floorClothesName());
  EXPECT_TRUE(painted.valid);
  ASSERT_TRUE(painted.Icon && painted.Folder);
  EXPECT_EQ(painted.Icon->Read().width, 64);
  EXPECT_EQ(painted.Folder->Read().At(3, 3), kPaint);
  // However large the designer saved it, it hangs as large as the plain look.
  EXPECT_NEAR(painted.Icon->Size().y, plain.Icon->Size().y, 0.01f);

  // The painter writes the pictures again: the store lets the old ones go.
  Paint(added, 48);
  // There is no UpdateDic here: once the pictures are dropped, Get has to read the file anew, and
  // a width of 48 rather than 64 shows that it did.
  store.DropPictures(added.id);
  EXPECT_EQ(store.Get(added.floorClothesName()).Icon->Read().width, 48);
}

TEST_F(GarmentStore, ReadsOnlyTheIdOfAFloorName) {
  const DIYClothData own = AddPainted();
  // The garment was made on tuseyi1, yet its id 1 is found under another model's name. Text after
  // the last underscore makes no difference either, while the unknown id 2 finds nothing.
  EXPECT_TRUE(store.HasDiyClothes("tuseyifu/tuseyi2_1_"));
  EXPECT_EQ(store.Get("tuseyifu/tuseyi2_1_someone").Icon, store.Get(own.floorClothesName()).Icon);
  EXPECT_FALSE(store.HasDiyClothes("tuseyifu/tuseyi1_2_"));

  // Names without a readable id: none at all, one that is not a number, and one of another form
  // with its own message. Get reports the error and returns a garment with an empty skin name.
  for (const auto& [name, error] : std::vector<std::pair<std::string, std::string>>{
           {"tuseyifu/tuseyi1", "Get解析diy衣服ID出错"},
           {"tuseyifu/tuseyi1_x_", "Get解析diy衣服ID出错"},
           {"neiyi1", "Get解析diy衣服出错"},
       }) {
    SCOPED_TRACE(name);
    ExpectedError expected(error);
    EXPECT_EQ(store.Get(name).SkinName, "");
    EXPECT_FALSE(store.HasDiyClothes(name));
  }
}

TEST_F(GarmentStore, AGarmentOfSomeoneElseIsKeptInMemoryWithThePlainLook) {
  const DIYClothData own = AddPainted();
  // Once deleted, the garment's name belongs to nothing the store holds, just like a name that
  // came from another player. Get then builds a garment from the name alone, and a second Get
  // returns the same icon, but the list stays empty.
  store.DeleteOneDiyClothesFun(own.id);
  const DIYClothData stranger = store.Get(own.floorClothesName());
  EXPECT_EQ(stranger.id, own.id);
  EXPECT_EQ(stranger.SkinName, kPlainDress);
  EXPECT_FALSE(stranger.valid);
  EXPECT_EQ(store.Get(own.floorClothesName()).Icon, stranger.Icon);
  EXPECT_TRUE(store.GetDiyClothes().empty());
}

TEST_F(GarmentStore, HoldsTwentyAndDeletesTheNewestWithItsFolder) {
  store.DeleteLastDiyClothesFun();
  EXPECT_TRUE(deleted.empty());
  // Stops one short of the limit, so that CanDiy is checked on both sides of it.
  for (int count = 0; count < DIYClothManager::kMaxGarments - 1; ++count) AddPainted();
  EXPECT_TRUE(store.CanDiy());
  const DIYClothData newest = AddPainted();
  EXPECT_FALSE(store.CanDiy());

  store.DeleteLastDiyClothesFun();
  EXPECT_EQ(deleted, std::vector{newest.floorClothesName()});
  EXPECT_FALSE(DataFolder::Get().Exists(newest.dir + "/icon.png"));
  EXPECT_TRUE(store.CanDiy());
  // Nothing was loaded in between, so the ids ran on without a gap and the one before is newest.id
  // - 1.
  EXPECT_EQ(store.GetLastDiyClothesKey(), newest.id - 1);
}

TEST_F(GarmentStore, ANewGarmentTakesThePlaceOfTheOneDeletedLast) {
  AddPainted();
  AddPainted();
  AddPainted();
  store.DeleteOneDiyClothesFun(2);
  AddPainted();
  // Id 2 left a gap between 1 and 3, and the new garment, id 4, is listed in that gap. The list is
  // therefore not in order of id.
  EXPECT_EQ(Ids(), (std::vector{1, 4, 3}));
}

TEST_F(GarmentStore, ADamagedPictureIsSetAsideAndThePlainLookShown) {
  const DIYClothData garment = AddPainted();
  const SpritePtr plain = DIYClothManager::PlainLook(kPlainDress, DIYClothManager::kIconFile);
  std::filesystem::path icon = DataFolder::Get().PathOf(garment.dir + "/icon.png");
  // The backup is damaged too, or it could supply the good picture in place of the broken one.
  for (const auto& copy : {icon, DataFolder::Get().Root() / "backup" / (garment.dir + "/icon.png")}) {
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << "not a picture";
  }
  store.Load();
  EXPECT_EQ(store.Get(garment.floorClothesName()).Icon, plain);
  const std::filesystem::path damaged = DataFolder::Get().Root() / "damaged";
  ASSERT_TRUE(std::filesystem::exists(damaged));
  // A default-constructed iterator is the end, so this says that the folder holds at least one
  // entry.
  EXPECT_NE(std::filesystem::recursive_directory_iterator(damaged), std::filesystem::recursive_directory_iterator());
}

// Each painted part takes the place of its picture in the rig's skin of the model; a part left unpainted keeps its bare
// picture, so that nothing of the garment is ever missing from her.
TEST_F(GarmentStore, DressesInThePaintedParts) {
  const SkeletonDataPtr rig = Assets::Load<SkeletonData>("general/characters/ren");
  const Skin* model = rig->FindSkin(kPlainDress);
  ASSERT_TRUE(model);
  // One entry is painted and the other left bare, so the skin needs two.
  ASSERT_GE(model->Entries().size(), 2u);
  const Skin::Entry& painted = model->Entries()[0];
  const Skin::Entry& unpainted = model->Entries()[1];

  const DIYClothData garment = store.Add(kPlainDress);
  const std::string& region = painted.attachment->name;
  // A part's file is named after the last segment of its attachment's name. Without a slash, rfind
  // gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  DataFolder::Get().Write(fmt::format("{}/{}.png", garment.dir, region.substr(region.rfind('/') + 1)),
                          EncodePng(Pixels(30, 20, kPaint)));
  Paint(garment);
  store.UpdateDic();

  const std::optional<Skin> skin = store.GetSkin(garment.floorClothesName(), *rig);
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->name, fmt::format("DIY{}", garment.id));
  const AttachmentPtr part = skin->Find(painted.slot, painted.key);
  ASSERT_TRUE(part && part->sprite);
  EXPECT_EQ(part->sprite->Read().At(1, 1), kPaint);
  // The unpainted part shows its bare picture, the one its default row names.
  const AttachmentPtr bare = skin->Find(unpainted.slot, unpainted.key);
  ASSERT_TRUE(bare && bare->sprite);
  EXPECT_NE(bare->sprite->Read().At(bare->sprite->Read().width / 2, bare->sprite->Read().height / 2), kPaint);
}

// The pictures the painter saves, one per part of a model and named after it, are what every skin of the six models
// is dressed in: a painted garment is worn as painted, whatever its model.
TEST_F(GarmentStore, EveryModelIsWornInThePicturesItsPainterSaves) {
  const SkeletonDataPtr rig = Assets::Load<SkeletonData>("general/characters/ren");
  for (int n = 1; n <= 6; ++n) {
    const std::string model = fmt::format("tuseyi{}", n);
    SCOPED_TRACE(model);
    Node& view = Instantiate("general/design/clothes/models/" + model);
    const DIYClothData garment = store.Add("tuseyifu/" + model);
    // The files take their names from the nodes under "parts", while the check below goes through
    // the rig's skin. A name that differs between the two leaves an entry without the paint colour
    // and fails there.
    for (const Node* part : view.Find("parts")->Children())
      DataFolder::Get().Write(fmt::format("{}/{}.png", garment.dir, part->Name()), EncodePng(Pixels(30, 20, kPaint)));
    Paint(garment);
    store.UpdateDic();
    const std::optional<Skin> skin = store.GetSkin(garment.floorClothesName(), *rig);
    ASSERT_TRUE(skin);
    const Skin* bare = rig->FindSkin("tuseyifu/" + model);
    ASSERT_TRUE(bare);
    for (const Skin::Entry& entry : bare->Entries()) {
      const AttachmentPtr worn = skin->Find(entry.slot, entry.key);
      ASSERT_TRUE(worn && worn->sprite) << entry.attachment->name;
      EXPECT_EQ(worn->sprite->Read().At(1, 1), kPaint) << entry.attachment->name;
    }
    view.Destroy();
  }
}

}  // namespace
}  // namespace tt
