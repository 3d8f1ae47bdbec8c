/*
 * Checks the stored character records, the unpacking of painted make-up, the merging of looks, and
 * the code that puts a look on a skeleton or lays out loose clothes. The fixtures build on each
 * other: CharacterList gives a test its own data folder, PackedMakeup adds a content folder, and
 * Binder adds a rig with a look to put on it. Records are static and load on first use, so a test
 * that wants to see them read from disk has to unload them first.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_file.h"
#include "game/characters/character_data.h"
#include "game/characters/character_make_data_binder.h"
#include "game/characters/clothes_data_config.h"
#include "game/core/active_place.h"
#include "game/core/dont_destory.h"
#include "game/core/util/zip_helper.h"
#include "support/support.h"

namespace tt {
namespace {

using Part = CharacterPartType;
using Parts = CharacterMakeData::Parts;
using Request = CharacterRequestType;

class CharacterList : public testing::Test {
 protected:
  CharacterList() { DataFolder::Open(folder.Path()); }
  // The records are static and would outlive the test, so they are dropped before the folder they
  // came from is closed.
  ~CharacterList() override {
    CharacterData::Unload();
    DataFolder::Close();
  }
  // Reads the file itself, past the records in memory, so a test sees what was really stored. A
  // missing list makes value() throw.
  static std::map<int, CharacterData> OnDisk() {
    return KeyValueFile::Open("orcs.es3").Get<std::map<int, CharacterData>>("orcs").value();
  }

  TempFolder folder;
};

TEST_F(CharacterList, OlderRecordsAreBroughtUpToDateAndLostOnesComeBack) {
  // Stands in for old saves: record 1 at version 1 with a clear gradient colour, record 4 at
  // version 2 with an older sock name, and record 3 gone.
  CharacterData::Get(1).ver = 1;
  CharacterData::Get(1).makeData.hairGradientColor = Color::Clear();
  CharacterData::Get(4).ver = 2;
  CharacterData::Get(4).makeData.skinDict[Part::Socks] = "wazi/wazi1";
  CharacterData::dataDict().erase(3);
  CharacterData::Save();
  // The upgrade happens on loading, so the list has to leave memory before the next Get.
  CharacterData::Unload();

  EXPECT_EQ(CharacterData::Get(3).makeData.skinDict, CharacterMakeData::Role(3).skinDict);
  // No Save was called since the reload, so finding the changes on disk shows that loading writes
  // the upgraded list back.
  const auto stored = OnDisk();
  EXPECT_EQ(stored.at(1).makeData.hairGradientColor, stored.at(1).makeData.hairColor);
  EXPECT_EQ(stored.at(4).makeData.skinDict.at(Part::Socks), "wazi/wazi8");
  EXPECT_EQ(stored.at(4).ver, CharacterData::VER);
}

TEST_F(CharacterList, NeedsDriftHalfAsFastElsewhereAndStayInRange) {
  ActivePlace::Get().roomType = RoomNameType::SelectRoom;
  CharacterPropData &here = CharacterData::Get(1).propData, &away = CharacterData::Get(2).propData;
  here.DoTick(480);
  away.DoTick(480);
  // Both results fit a start of 50: the full drift takes 13 in 480 seconds and leaves 37, half of
  // it takes 6.5 and leaves 43.5.
  EXPECT_NEAR(here.hunger, 37, 1e-3);
  EXPECT_NEAR(away.hunger, 43.5, 1e-3);

  here.Consume(1e5);
  // Completing a request saves by itself, as the next line reads from disk. It fills Strength to
  // 100 and leaves hunger at the 0 where Consume stopped it.
  here.SetRequestComplete(Request::Sleep);
  EXPECT_EQ(OnDisk().at(1).propData.Strength, 100);
  EXPECT_EQ(here.hunger, 0);
  // This need is met at 0, not at 100, because it counts upwards.
  here.SetRequestComplete(Request::Toilet);
  EXPECT_EQ(here.useRestRoom, 0);
}

TEST_F(CharacterList, TheFirstThreePatientsDifferAndNoneWishesForWhatIsNotThere) {
  std::set<Request> sicknesses;
  // A set drops duplicates, so three entries from three characters mean that no two share a
  // sickness, whichever of them has which.
  for (const int id : {1, 2, 3}) sicknesses.insert(CharacterData::Get(id).propData.GetSick());
  EXPECT_EQ(sicknesses, std::set({Request::Sick_Wound, Request::Sick_Cold, Request::Sick_RedEye}));
  // A wish stored where a sickness belongs must not be handed out as one; GetSick has to answer
  // with a real sickness instead.
  CharacterData::Get(4).propData.sick = Request::Hospital_Toy2;
  EXPECT_TRUE(IsSickness(CharacterData::Get(4).propData.GetSick()));
}

/// A game that comes with painted make-up, in a content folder of its own.
class PackedMakeup : public CharacterList {
 protected:
  PackedMakeup() { Assets::SetRoot(content.Path().string()); }
  ~PackedMakeup() override { Assets::SetRoot(usualRoot); }

  // The archive holds paths relative to the painted folder, so this picture comes out as
  // makeup/1/saihong.png in the data folder.
  void Pack(std::string_view blush) {
    WriteFileAtomically(painted.Path() / "1/saihong.png", blush);
    ZipHelper2::ZipFileDirectory(painted.Path(), content.Path() / "makeup.zip");
  }
  static bool IsUnpacked() { return std::filesystem::exists(DataFolder::Get().PathOf("makeup")); }
  static std::optional<std::string> Blush() { return DataFolder::Get().Read("makeup/1/saihong.png"); }

  // Members are initialised before the constructor's body calls SetRoot, so this keeps the root
  // that the destructor goes back to.
  const std::string usualRoot = Assets::Root();
  TempFolder content, painted;
};

TEST_F(PackedMakeup, AFreshListUnpacksThePicturesButNeverOverThePlayersOwn) {
  Pack("blush");
  CharacterData::Get(1);
  EXPECT_EQ(Blush(), "blush");
  EXPECT_TRUE(DataFolder::Get().Exists("makeup.zip"));

  // The player's picture and the archive now differ, so a second unpacking would show up as
  // "newer".
  DataFolder::Get().Write("makeup/1/saihong.png", "mine");
  Pack("newer");
  CharacterData::CheckForFirst();
  EXPECT_EQ(Blush(), "mine");

  // A list that is there already means the game has run before.
  std::filesystem::remove_all(DataFolder::Get().PathOf("makeup"));
  // With the folder gone but the list still on disk, loading must not unpack again: on this path
  // the missing list is the trigger, not the missing folder.
  CharacterData::Unload();
  CharacterData::Get(1);
  EXPECT_FALSE(IsUnpacked());
}

TEST_F(PackedMakeup, WithoutAGoodArchiveNoFolderIsLeftToStopTheNextTry) {
  CharacterData::CheckForFirst();
  EXPECT_FALSE(IsUnpacked());

  // A file that is no archive gets further than a missing one: it is reported, and no half-made
  // folder may stay behind. An existing folder stops unpacking, so the good archive packed below
  // would otherwise be ignored.
  WriteFileAtomically(content.Path() / "makeup.zip", "no archive");
  {
    const ExpectedError broken("could not be unpacked");
    CharacterData::CheckForFirst();
  }
  EXPECT_FALSE(IsUnpacked());
  Pack("blush");
  CharacterData::CheckForFirst();
  EXPECT_EQ(Blush(), "blush");
}

TEST(CharacterMakeData, MergingKeepsTheNailsAndDropsLipstickFromAnotherMouth) {
  // Both merges have to keep the same rules, so one body runs for each through a pointer to
  // member.
  for (const auto merge : {&CharacterMakeData::CopyBeauty, &CharacterMakeData::CopoyDress}) {
    CharacterMakeData saved = CharacterMakeData::Role(1);
    saved.nails.emplace();
    // A clone comes without nails, so merging one back would erase the saved nails if the merge
    // copied that field.
    EXPECT_FALSE(saved.Clone().nails);
    (saved.*merge)(saved.Clone());
    EXPECT_TRUE(saved.makeupDict.contains(Part::Mouth));

    (saved.*merge)(CharacterMakeData::Role(3));
    EXPECT_FALSE(saved.makeupDict.contains(Part::Mouth));
    EXPECT_FALSE(saved.Wears(Part::Tail));
    EXPECT_EQ(saved.attDict.at(Part::Paw), "zhua03");
    // Hair colour is outside both merges: after taking on role 3 the character still has the
    // colour of role 1.
    EXPECT_EQ(saved.hairColor, CharacterMakeData::Role(1).hairColor);
    EXPECT_TRUE(saved.nails);
  }
}

class Binder : public CharacterList {
 protected:
  static Skeleton& Rig() {
    Skeleton& rig = Node::Create("rig").Add<Skeleton>();
    rig.SetData(SkeletonData::Load("general/characters/ren"));
    return rig;
  }
  /// The name of the picture in a slot; empty for none.
  std::string Seen(std::string_view slot) { return rig.GetSlot(slot).Shown() ? rig.GetSlot(slot).Shown()->name : ""; }
  // Writes a tiny picture of one dark colour, enough for the binder to find and load a file under
  // that name.
  static void Paint(const std::string& file) { DataFolder::Get().Write(file, EncodePng(Pixels(4, 4, {9, 9, 9, 255}))); }

  // The order of these members matters, since the binder is built from the two above it. It keeps
  // reading the same look, so a test changes look and calls Update.
  Skeleton& rig = Rig();
  CharacterMakeData look = CharacterMakeData::Role(1);
  CharacterMakeDataBinder binder{rig, look, 1};
};

TEST_F(Binder, EveryReadyMadeLookNamesOnlySkinsOfTheRig) {
  for (int id = 1; id <= CharacterData::kCount; ++id) {
    const CharacterMakeData& role = CharacterMakeData::Role(id);
    // Paws are attachments and no skins of the rig, so they are looked up on their own.
    EXPECT_TRUE(CharacterData::Find(role.attDict.at(Part::Paw), Part::Paw));
    // The braced list copies its elements, so the parts of the temporary clones live until the
    // loop is done.
    for (const Parts& parts :
         {role.skinDict, role.makeupDict, role.Clone4Hair().skinDict, role.Clone4Hospital().skinDict}) {
      for (const auto& [part, name] : parts) EXPECT_TRUE(rig.HasSkin(name)) << name;
    }
  }
}

TEST_F(Binder, GarmentsDisplaceEachOtherAndNobodyIsLeftBare) {
  // ChangeSkin returns what the new piece pushed off, under the part it was worn on: a dress
  // displaces top and bottom, and a top displaces the dress.
  EXPECT_EQ(binder.ChangeSkin(Part::Dress, "lianyi/LY1"),
            Parts({{Part::Top, "shangyi/shangyi5"}, {Part::Bottom, "xiayi1/XY4"}}));
  EXPECT_EQ(Seen("neiyi_2"), "");
  EXPECT_EQ(binder.ChangeSkin(Part::Top, "shangyi/shangyi1"), Parts({{Part::Dress, "lianyi/LY1"}}));
  EXPECT_NE(Seen("neiyi_2"), "");

  binder.ChangeSkin(Part::Mouth, "zui/zui2");
  EXPECT_TRUE(Seen("zui01_2").starts_with("zui/zui2"));
  // A new mouth starts with the default lip colour.
  EXPECT_EQ(rig.GetSlot("zui01_2").TintTop(), CharacterDefaultData::lipColor);
}

TEST_F(Binder, TheTowelAndTheHeadMaskComeOffWithoutATrace) {
  binder.ChangeAtt(Part::HeadIcon, "TS_Meirong", true);
  EXPECT_NE(Seen("hzqianfa"), "");
  // The two icons use different slots, so putting on the second has to clear the slot of the first
  // as well.
  binder.ChangeAtt(Part::HeadIcon, "maozi1", true);
  EXPECT_EQ(Seen("hzqianfa"), "");
  EXPECT_EQ(Seen("toushi"), "maozi1");

  binder.ChangeSkin(Part::HeadMask, "toutao/toutao1");
  // The mask hides the head by scaling its bone to nothing and empties the hat's slot. The hat
  // still belongs to the look, so taking the mask off with an empty name brings it back.
  EXPECT_EQ(rig.GetBone("tou_2").Scale(), Vec2(0));
  EXPECT_EQ(Seen("toushi"), "");
  binder.ChangeSkin(Part::HeadMask, "");
  EXPECT_EQ(rig.GetBone("tou_2").Scale(), Vec2(1));
  EXPECT_EQ(Seen("toushi"), "maozi1");
}

TEST_F(Binder, WhatIsMissingIsSkippedAndTheRestIsPutOn) {
  // One missing name of each kind, spread over skins, make-up and attachments. Update has to pass
  // over them and still reach the hair, the glasses and the skin colour checked below.
  look.skinDict[Part::Top] = look.skinDict[Part::FrontHair] = look.skinDict[Part::Beard] = "lost";
  look.makeupDict[Part::Eyebrow] = look.attDict[Part::Paw] = "lost";
  look.attDict[Part::Glasses] = "yanjing1";
  look.skinColor = Color(0, 1, 0, 1);
  binder.Update();
  EXPECT_TRUE(Seen("houfa").starts_with("houfa/houfa1"));
  EXPECT_EQ(Seen("yanjing"), "yanjing1");
  EXPECT_EQ(rig.GetSlot("tou_2").TintTop(), look.skinColor);
}

TEST_F(Binder, PaintedMakeupAndNailsShowOnlyOnTheirOwner) {
  // Taken before anything is painted, to compare with later. The painted file is named after the
  // picture in the slot, so that is read before the Update.
  const SpritePtr plainBlush = rig.GetSlot("saihong").Shown()->sprite;
  Paint(CharacterMakeDataBinder::MakeupFile(1, Seen("saihong")));
  for (const int number : {1, 2, 3, 4}) Paint(CharacterMakeDataBinder::NailFile(1, number));
  look.nails.emplace();
  binder.Update();
  EXPECT_NE(rig.GetSlot("saihong").Shown()->sprite, plainBlush);
  EXPECT_TRUE(rig.GetSlot("jia8_1").Shown());

  // Character 2 gets the same look, nails included, but has no painted files of its own: the nails
  // are reported and left off, and the blush stays plain.
  const ExpectedError noNails("Nail doesnot exist");
  Skeleton& twin = Rig();
  // Building the binder already dresses the rig, so no Update follows.
  const CharacterMakeDataBinder other(twin, look, 2);
  EXPECT_EQ(twin.GetSlot("saihong").Shown()->sprite, plainBlush);
  EXPECT_FALSE(twin.GetSlot("jia8_1").Shown());
}

TEST(ClothesDataConfig, LaysOutListedPiecesAndDrawsAnyOtherGarmentWhole) {
  ClothesDataConfig& clothes = ClothesDataConfig::Instance();
  // Lists the arm alone, with picture, offset and flip. The body is left out, so it must stay
  // empty when "pair" is laid out.
  clothes.allClothesData.allClothesDataDic["pair"].clothesPosDic[BodyEnum::CRArm] = {"jz1", {1, 2}, true};
  Node& garment = Node::Create("garment");
  const auto& arm = Node::Create("CRArm", garment).Add<SpriteRenderer>();
  const auto& body = Node::Create("CBody", garment).Add<SpriteRenderer>();

  clothes.LayOut(garment, "pair");
  EXPECT_TRUE(arm.sprite && arm.flipX && !body.sprite);
  EXPECT_EQ(arm.node().LocalPosition(), Vec3(1, 2, 0));
  // The same node is used again: a name that is not listed has to clear the arm left from "pair"
  // and draw everything on the body.
  clothes.LayOut(garment, "shangyi1");
  EXPECT_TRUE(!arm.sprite && body.sprite);
}

}  // namespace
}  // namespace tt
