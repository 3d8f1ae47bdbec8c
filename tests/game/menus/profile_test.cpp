/*
 * Checks how UploadDataModule keeps a player's data and portrait on disk, and how it swaps the
 * player's own character in a room. The storage tests damage files behind the data folder's back,
 * then build a new module, which has to load as after a restart. The room test puts TrayDrawer in
 * the drawer's place, so that trays play the characters and whatever lies in a tray counts as
 * held. It needs a room loaded before the drawer exists.
 */
#include "game/menus/profile.h"

#include "engine/render/camera.h"
#include "engine/render/pixels.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/gzip.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel.h"
#include "support/support.h"

namespace tt {

/// A drawer whose characters are trays, which can hold things as hands do.
class TrayDrawer : public Component, public IAvatarHome {
 public:
  COMPONENT(TrayDrawer, Component)
  static constexpr int kTray = 4100;

  static Goods& MakeTray() { return *SpawnManager::CreateObject(kTray, MyGlobal::activeRoom_Tf()).Get<Goods>(); }
  Vessel& BagBanVessel() override { return *shelf; }
  Goods& CreateCharacter(CharaLook look) override {
    latest = MakeTray();
    latestLook = std::move(look);
    // The list is replaced, not added to, so the room knows only the newest character.
    MyGlobal::Instance().allChara = {latest};
    return *latest;
  }
  const CharaLook* LookOf(Goods&) override { return &latestLook; }
  bool IsHeadwear(Goods&) override { return false; }
  Task SavePortrait(CharaLook, std::string) override { co_return; }

  // Spawned while the drawer is being constructed, in the active room, so that room has to be
  // there first.
  Ref<Vessel> shelf = MakeTray().childVessel.at(0);
  Ref<Goods> latest;
  CharaLook latestLook;
};

DEFINE_TYPE(TrayDrawer);

namespace {

constexpr std::string_view kPlayFile = UploadDataModule::kPlayFile;

TEST(Profile, DesignsAndBooksOutliveARestartButNotAReset) {
  UploadDataModule first;
  first.playSaveData().DFKey = 4;
  first.playSaveData().designFurnSaveData[3] = {DesignFurnType::sofa, {{2, PaintType::shine, -1}}};
  first.playSaveData().furnitureBooks["sea"] = {{{1, 2, false}}, true};
  first.SavePlayData();

  UploadDataModule second;
  EXPECT_EQ(ToValue(second.playSaveData()), ToValue(first.playSaveData()));
  second.ResetData();
  EXPECT_EQ(second.playSaveData().DFKey, 0);
  EXPECT_FALSE(DataFolder::Get().Exists(kPlayFile));
}

TEST(Profile, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  DataFolder& folder = DataFolder::Get();
  int number = 0;
  // Each sample fails at a later stage than the one before: no bytes, bytes that are not gzip,
  // JSON that holds no object, and an object whose field has the wrong type.
  for (const std::string& damage : {std::string(), std::string("noise"), Gzip("null"), Gzip(R"({"DFKey": "x"})")}) {
    // Takes away what the previous round saved, so that no good file can stand in for the damaged
    // one.
    folder.Remove(kPlayFile);
    WriteAndFlush(folder.PathOf(kPlayFile), damage);
    UploadDataModule profile;
    profile.SavePlayData();
    EXPECT_EQ(profile.playSaveData().DFKey, 0);
    // The number rises by one a round, so the fourth sample ends in .4 and the earlier three keep
    // their own files.
    EXPECT_EQ(ReadFile(folder.PathOf(fmt::format("damaged/{}.{}", kPlayFile, ++number))), damage);
  }
}

TEST(Profile, ASpoiltPortraitIsSetAsideAndItsSecondCopyShown) {
  DataFolder& folder = DataFolder::Get();
  const std::string_view file = UploadDataModule::kIconFile;
  const std::string portrait = EncodePng(Pixels(4, 2, {255, 0, 0, 255}));
  for (const std::string& spoilt : {std::string(), portrait.substr(0, portrait.size() / 2), std::string("noise")}) {
    SCOPED_TRACE(fmt::format("{} bytes", spoilt.size()));
    // Writing through the folder provides the good second copy; the raw write after it spoils only
    // the main file.
    ASSERT_TRUE(folder.Write(file, portrait));
    WriteAndFlush(folder.PathOf(file), spoilt);
    UploadDataModule profile;
    const std::shared_ptr<Texture> icon = profile.GetSelfIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Size(), Vec2(4, 2));
    EXPECT_EQ(ReadFile(folder.PathOf(file)), portrait) << "the good copy is not written back";
    const std::vector<std::string> aside = folder.List("damaged");
    EXPECT_TRUE(std::ranges::any_of(aside, [&](const std::string& name) {
      // The contents are compared as well as the name, because the loop leaves the spoilt files of
      // earlier rounds in the same folder.
      return name.find(file) != name.npos && ReadFile(folder.PathOf(name)) == spoilt;
    })) << "the spoilt portrait is not kept";
  }
}

TEST(Profile, AnOutdatedOwnCharacterIsReplacedAndWhatItHeldIsNotLost) {
  Node::Create("Main Camera").Add<Camera>();
  MyGlobal& global = MyGlobal::Instance();
  ActivePlace::Get().roomType = DontDestory::Instance().nextRoomName = RoomNameType::SCRoomTest;
  SaveManager::ReadData(true, false, [] {});
  StepSeconds(1);
  TrayDrawer& drawer = Node::Create("drawer").Add<TrayDrawer>();
  ActivePlace::Get().drawer = drawer.node();
  UploadDataModule& profile = UploadDataModule::Instance();

  // No time is stepped before the checks below, so the routine has to create and place the
  // character as soon as it starts.
  Routines::Start(profile, profile.SaveCustomAvatarData(CharaLook{}));
  const Ref<Goods> old = drawer.latest;
  EXPECT_EQ(old->node().Name(), "mAvatar");
  EXPECT_EQ(old->parentVessel, drawer.shelf);
  profile.UpdateRoomAvatar();
  EXPECT_EQ(drawer.latest, old) << "it is up to date";

  const Ref<Goods> held = TrayDrawer::MakeTray();
  old->childVessel.at(0)->InVessel(*held);
  // With the marker gone, the tray that the old character held cannot be put down yet. It has to
  // survive its holder under a waiting name until the marker is back and the loading closes.
  const Ref<Node> floorMarker = std::exchange(global.leftRange, nullptr);
  Routines::Start(profile, profile.SaveCustomAvatarData(std::nullopt));
  StepSeconds(1);
  // A Ref turns false once its object is destroyed, so this says that the old character is really
  // gone and not just hidden.
  EXPECT_FALSE(old);
  EXPECT_EQ(drawer.latest->node().Name(), "mAvatar");
  EXPECT_TRUE(held->node().Name().starts_with("outHand"));

  global.leftRange = floorMarker;
  EventManager::Send(EventID::CloseLoading, RoomNameType::SCRoomTest, std::string());
  StepSeconds(2);
  EXPECT_TRUE(held->node().IsInside(*MyGlobal::activeRoom_Tf()));
}

}  // namespace
}  // namespace tt
