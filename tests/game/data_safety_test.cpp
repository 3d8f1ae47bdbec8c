// The whole game, on a disk that fails and on files that have rotted.

#include <gmock/gmock.h>

#include <random>
#include <sstream>

#include "engine/core/value.h"
#include "engine/storage/files.h"
#include "engine/storage/gzip.h"
#include "tools/workshop.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// One change to the place's file and one to the characters' file, and six more places that the checks do not visit:
// the station with a ticket taken and a traveller in the train, the workshop with a keeper given a voice in its conch
// and then seated on its throne, and a palette moved, the fish bus on the road with two riders, and the post office
// with a toy wrapped in a parcel and the robot's gift box on the counter, the café with a plate's lid moved and its
// cupboard open, and the beauty shop with a sticker that has changed places with a stylist's, the make-up parlour with
// a prize box won from its pearl machine, the witch house with its board sprayed and a mushroom dropped in the
// cauldron, the sea-monster restaurant left on its upper floor after the tour, the treasure cave with a gem in its
// socket and its crabs out with a treasure, the dragon island with an egg in its incubator, the ice field with its
// chest opened by the gem and the ice broken off its keyhole, both kept in lock flags, the hot spring with a capybara
// thing in the bag, the kit's cup filled on its stand and a capybara out of the hut; her hair cut freely, her lips
// saved as a picture, and her own page opened and closed, which stores her own look, its portrait and her play record.
constexpr std::string_view kPlay = R"(goto CatHouse
goto SubwayStation
expect eventually 6 Train/inside isOpened
look TicketMachine
tap TicketMachine/button
drag npc_c26 to Train+-4.4,0.5
goto MakeMermaidRoom
look mofahailuo
drag npc_c1 to mofahailuo/seat
expect eventually UI_Audio active
wait 3.3
expect eventually UI_Audio/panel/luyin active
speak 1
tap UI_Audio/panel/luyin/stop
tap UI_Audio/panel/end/close
expect eventually not UI_Audio active
expect eventually npc_c1 not inside mofahailuo
drag npc_c1 to travelRoom/throne/seat
expect eventually npc_c1 inside travelRoom/throne
drag paintPalette to paintPalette+3,0.5
goto FishBus
tap Mermaid/bookPieces/piece2
drag chara_1 to z_car_left/seats/middle
drag npc_c13 to z_car_left/seats/back
expect eventually npc_c13 inside z_car_left/seats/back
tap Mermaid/signL
expect eventually 12 Driving active
expect eventually 6 z_car_left near Driving/BOOT_ROOT
goto PostOffice
drag teddy to hall/tableTop
expect eventually teddy inside class:OfficePackageBoxToy
tap hall/mailMachine
expect eventually id:20012 inside hall/deliverySpot
goto CatDogCoffee
look counter/plateBig
drag smallLid to counter/plateBig/lid
expect eventually smallLid inside counter/plateBig/lid
tap counter/cupboard
expect eventually counter/cupboard isOpened true
goto BeautyStore
look npc_machineStylist
drag faceSticker to npc_machineStylist/HitTouPoint
expect eventually npc_machineStylist wears tiezhi/tiezhi3
drag heartSticker to npc_machineStylist/HitTouPoint
expect eventually heartSticker TevFaceTieZhi.tiezhiName tiezhi/tiezhi3
goto MakeupStore
look pmButton
drag firstPearl to pearlMachine/slot
expect eventually 8 count msLipstickBox = 1
goto WitchHouse
look witchBoard
tap pens/green
swipe witchBoard+-1.5,-1 witchBoard+-0.5,-0.7 witchBoard+0.5,-1 witchBoard+1.5,-0.7
look cauldron
drag witchMushroom to cauldron/pot
goto MonsterRestaurant
tap stairsFoot/button
expect eventually 4 MonsterRestaurant1 not active
expect eventually 8 MonsterRestaurant RoomBase_HG2.IsOne
goto TreasureCave
drag tcGemBlue to RightGemVessel
expect eventually tcGemBlue inside RightGemVessel
look CrabHoles/上按钮
tap CrabHoles/上按钮
goto DragonIsland
look Incubator
drag bezha_longdan_red to Incubator/chamber
expect eventually bezha_longdan_red inside Incubator/chamber
goto IceField
look ifGem
drag ifGem to puzzleThings/socket
expect eventually puzzleThings/socket Kux_LockItem.IsUnLock true
tap puzzleThings/iceBlock
goto Kapibala
look grove/bag
drag kbPlush to grove/bag
expect eventually kbPlush inside grove/bag
drag kbCup to grove/cupStand
expect eventually kbCup Cup.waterName tea
tap grove/hut
expect eventually count kbCapybaraSmall 2
goto HumanClothingStore
look TurtleMachine
tap TurtleMachine
expect eventually count wuguidaizi 1
look hcsShopperGirl
swipe boutique/rail/hanger1 -10.2,1.2 hcsShopperGirl+0.6,-0.5 1
expect eventually hcsShopperGirl wears shangyi/shangyi8
goto SCRoomTest
call rolesSwitcher HandleClick 1
wait 2
drag teddy to EastTable2/top
call chara_1 SetNeed hunger 55
freecut chara_1 3
panel UI_Makeup
expect eventually UI_Makeup active
wait 1.5
tap btnBack
expect eventually not UI_Makeup active
panel UI_PlayerProfilePanel
expect eventually UI_PlayerProfilePanel/face active
wait 1
tap UI_PlayerProfilePanel/closeBtn
expect eventually not UI_PlayerProfilePanel active
settle
)";
// First in the script: the device has a microphone, for the voice recorded in the workshop.
constexpr std::string_view kMicrophone = "microphone present\n";
constexpr std::string_view kPlayMore = R"(goto SCRoomTest
drag teddy to EastTable1/top
call chara_1 SetNeed hunger 95
)";
// The preschool with a seed sown in a flower bed and a picture painted on the easel, so that its records and the
// easel's picture are among those damaged.
constexpr std::string_view kPlayInThePreschool = R"(goto Preschool
carry 0 berrySeeds to bedA+0.4,1.5
expect eventually bedA seedID 0
up 0
look easel
tap easel/potGreen
swipe easel/paper+-1.2,0.4 easel/paper+1.2,0.4 easel/paper+1.2,-0.4
expect easel/paper coloured 52BFB2
)";
// The seabed market with a sauced hot dog, whose own record is then among those damaged too.
constexpr std::string_view kPlayInTheMarket = R"(goto SeabedMarket
look -20
carry 1 smBottleYellow to SeabedMarked_HotDog[0]+1.6,3.5
move 1 SeabedMarked_HotDog[0]+2.2,1.7 0.5
expect eventually SeabedMarked_HotDog[0] yellowColor 1
up 1
)";
// The coffee shop with a coffee brewed and packed to take away and the machine's lid left open, so that the machine's
// record and the take-away cup's are among those damaged.
constexpr std::string_view kPlayInTheCoffeeShop = R"(goto CoffeeShop
look CoffeeMachine
tap CoffeeMachine/btn1
expect eventually csMug exists
drag csMug to Packing/drinks
expect eventually csTakeAway exists
tap CoffeeMachine/lidBtn
expect eventually CoffeeMachine isOpened true
)";
// The haunted street with a bed planted and a fish dropped into its tank, so that the bed's record and the swimming
// fish's are among those damaged.
constexpr std::string_view kPlayInTheStreet = R"(goto Halloween
look garden/beds/bed1
drag hwSeedsPumpkin to garden/beds/bed1+0,0.3 1 hold 0.6
expect eventually garden/beds/bed1 HallowenPlantItem.grow 0
look park/tank
drag hwPuffer to park/tank+0,1.2
expect eventually hwPuffer inside park/tank
)";
// The seabed with a fish dropped into the water and the pink shell opened on its dish, so that the floating fish's
// record and the shell's are among those damaged.
constexpr std::string_view kPlayInTheSeabed = R"(goto HaiDi
drag goldFish to 20,21.5
expect eventually goldFish inside Water
look PinkShell
tap PinkShell
expect eventually 1 count PinkShell/shellVessel/class:Food 1
)";
// The sea-horse valley with a sea horse made in the maker and another fed, the new one saddled and the podium given
// its second model, so that the sea horses', the saddle's and the podium's records are among those damaged.
constexpr std::string_view kPlayInTheValley = R"(goto SeaHorse
look MakerButton
tap MakerButton
expect eventually 8 UI_MakeSeaHorsePanel active
wait 2.2
tap listBack/stse1_4
tap ConfirmBtn
expect eventually 8 count class:SeaHorseToys 4
look feedBasket
drag feedBasket to feedBasket+1.5,1
drag lettuce to seaHorse/mouth
expect eventually seaHorse/figure animation chi
look TackRack
drag shSaddle to seaHorse/saddle
expect eventually shSaddle inside seaHorse
look AwardPodium
tap AwardPodium
expect eventually 8 UI_BanJiangTaiPanel active
wait 2.2
tap model1
tap ConfirmBtn
expect eventually 8 AwardPodium EnterBanJiangTai.lastIndex 1
)";
// The clothes workshop with its big screen turned to its second picture, a sheet of paper on the blackboard, the boat
// in the wash tub and a garment painted in the designer and hung on the first hanger, so that the screen's, the
// papers', the hangers' and the garments' records and pictures are among those damaged.
constexpr std::string_view kPlayInTheClothesWorkshop = R"(goto DiyClothesRoom
look galleryThings/bigScreen
tap galleryThings/bigScreen
tap galleryThings/bigScreen
expect galleryThings/bigScreen Qob_DaPingMuTool.showIndex 2
drag dcBoat to galleryThings/tub/water
expect eventually dcBoat inside galleryThings/tub/water
tap buttons/dress
expect eventually UI_DiyClothesPanel active
settle
wait 1.5
tap UI_DiyClothesPanel/CSBtn
wait 0.6
swipe painting+0,1.5 painting+0,-1 0.6
tap UI_DiyClothesPanel/saveBtn
expect eventually not UI_DiyClothesPanel active
expect eventually 8 galleryThings/rail/hanger1 WardrobeClothes_CharaLike.skinName tuseyifu/tuseyi1_1_
expect eventually playable
look sewingThings/blackboard
drag paper1 to sewingThings/blackboard+1,0.5
expect eventually count sewingThings/blackboard/class:Qob_Paper 2
)";
// Her home with a bed designed in lilac by touch and stood in the room from the board, so that the design's record, its
// icon and the record of the piece in her room are among those damaged, and then the hub's tower, whose door shows the
// picture that her floor took of itself as she left it.
constexpr std::string_view kPlayInHerHome = R"(goto Furn_Home
tap furnShowBtn
wait 1
tap furnTitle/designFurn
expect eventually designContent/designBtn visible
tap designContent/designBtn
expect eventually class:UI_DesignFurn active
wait 2.2
tap UI_DesignFurn/bed
expect eventually UI_DesignFurn/bed/paintBtn active
wait 0.4
tap UI_DesignFurn/bed/paintBtn
expect eventually paintFurnPanel active
wait 0.8
tap colours/colour7
expect eventually confirmBtn active
tap confirmBtn
expect eventually count designFurnItem 1
settle
wait 1
tap designFurnItem[0]
expect eventually count designedBed 1
wait 1
tap furnShowBtn
wait 2
goto SeleFurnRoom
)";
// Her page reads her own look and its portrait.
// The witch house's board is looked at, and the view left where the play left it, which the place saves.
constexpr std::string_view kFindsFirstPlay = R"(goto WitchHouse
look witchBoard
expect witchBoard/child4paint coloured 5FB84A
look cauldron
goto SCRoomTest
expect count teddy 1
expect teddy inside EastTable2
expect chara_1 need hunger 45..55
panel UI_PlayerProfilePanel
expect eventually UI_PlayerProfilePanel/face active
)";
// The garment painted in the workshop still hangs there.
constexpr std::string_view kFindsTheGarment = R"(goto DiyClothesRoom
expect galleryThings/rail/hanger1 WardrobeClothes_CharaLike.skinName tuseyifu/tuseyi1_1_
)";
// The easel's picture is read as the preschool is built.
constexpr std::string_view kFindsThePainting = R"(goto Preschool
look easel
expect easel/paper coloured 52BFB2
)";
// The keeper on the workshop's throne says what was recorded for him when tapped, which reads his voice.
constexpr std::string_view kHearsTheVoice = R"(goto MakeMermaidRoom
look npc_c1
tap npc_c1
expect sound sound/npc_c1.wav
)";
// The door of her home's floor in the hub's tower shows its picture.
constexpr std::string_view kLooksAtTheFloors = R"(goto SeleFurnRoom
expect floor1/thumb sprite != thumbEmpty
)";
// The board's design tab lists the bed's design with its lilac icon.
constexpr std::string_view kTheTabShowsTheLilacBed = R"(tap furnShowBtn
wait 1
tap furnTitle/designFurn
expect eventually count designFurnItem 1
expect designFurnItem/rawImg coloured C9B6F5
tap furnShowBtn
wait 1
)";
// The bed still stands in lilac, and the board lists its design.
const std::string kFindsTheDesign = std::string(R"(goto Furn_Home
expect count designedBed 1
expect designedBed/look/0/p0_1 color.b > 0.9
expect designedBed/look/0/p0_1 color.g < 0.8
)") + std::string(kTheTabShowsTheLilacBed);
// The play record is read when something in it is wanted: closing the maker, which the phone opens over a place once
// the hub has been seen, saves it, and reads it first.
constexpr std::string_view kSavesThePlayRecord = R"(goto SelectRoom
goto SCRoomTest
tap shellBtn
wait 0.6
tap phonePanel/apps/maker
expect eventually UI_MakeMermaid active
expect eventually 4 Back_Btn active
wait 1.5
tap Back_Btn
expect eventually not UI_MakeMermaid active
expect log 存玩家数据完成
)";
constexpr std::string_view kFindsMorePlay = R"(goto SCRoomTest
expect count teddy 1
expect teddy inside EastTable1
expect chara_1 need hunger 85..95
)";

class DataSafety : public testing::Test, public Workshop {
 protected:
  void SetUp() override {
    const ToolResult played =
        Drive(std::string(kMicrophone) + std::string(kPlayInThePreschool) + std::string(kPlayInTheMarket) +
                  std::string(kPlayInTheCoffeeShop) + std::string(kPlayInTheStreet) + std::string(kPlayInTheSeabed) +
                  std::string(kPlayInTheValley) + std::string(kPlayInTheClothesWorkshop) + std::string(kPlayInHerHome) +
                  std::string(kPlay),
              "--data-dir played");
    ASSERT_TRUE(played.succeeded) << played.output;
  }

  /// Makes "data" a copy of the folder as it was after the first play.
  fs::path FreshCopy() const {
    fs::remove_all(Folder() / "data");
    fs::copy(Folder() / "played", Folder() / "data", fs::copy_options::recursive);
    return Folder() / "data";
  }
  ToolResult Launch(std::string_view script) const { return Drive(script, "--data-dir data"); }

  void BreakEveryStepOfASave(std::string_view how) {
    int olds = 0, news = 0;
    for (int step = 0;; ++step) {
      FreshCopy();
      const ToolResult broken = Launch(fmt::format("{}disk {} {}\n", kPlayMore, how, step));
      if (broken.output.find("the disk broke") == std::string::npos) break;
      const bool isOld = Launch(std::string(kFindsFirstPlay) + "quit killed").succeeded;
      ASSERT_TRUE(isOld || Launch(kFindsMorePlay).succeeded) << "a mixture after step " << step;
      ++(isOld ? olds : news);
      if (isOld && how == "full") EXPECT_THAT(broken.output, HasSubstr("error:")) << "unreported at step " << step;
    }
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
  }
};

TEST_F(DataSafety, APowerCutAtAnyStepOfASaveLeavesTheOldGameOrTheNew) { BreakEveryStepOfASave("kill"); }

TEST_F(DataSafety, AFullDiskAtAnyStepOfASaveIsReportedAndLeavesTheOldGameOrTheNew) { BreakEveryStepOfASave("full"); }

TEST_F(DataSafety, WhatStandsWhereASaveMustGoIsMovedAsideAndPlayGoesOn) {
  const std::function<void(const fs::path&)> obstacles[] = {
      [](const fs::path& data) {
        WriteFileAtomically(data / "damaged", "a plain file");
        WriteFileAtomically(data / "SaveFile.es3", "spoilt");
      },
      [](const fs::path& data) { fs::create_directories(data / "journal/inside"); },
      [](const fs::path& data) { fs::create_directories(data / "SaveFile.es3.staged/inside"); },
  };
  for (size_t number = 0; number < std::size(obstacles); ++number) {
    SCOPED_TRACE(number);
    obstacles[number](FreshCopy());
    const ToolResult played = Launch(kPlayMore);
    ASSERT_TRUE(played.succeeded) << played.output;
    const ToolResult found = Launch(kFindsMorePlay);
    EXPECT_TRUE(found.succeeded) << found.output;
  }
}

std::string Noise(size_t size) {
  std::mt19937 random(1);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

/// The same keys, each holding something of another kind.
std::string WithWrongTypes(const std::string& bytes) {
  // The profile's records (the collection books among them) are packed, and hold their fields at the top.
  const bool isPacked = bytes.starts_with("\x1f\x8b");
  Value file = ParseJson(isPacked ? Gunzip(bytes) : bytes);
  // The saves keep their fields under "values"; a record of its own, as a garment list, keeps them at the top.
  Value* values = isPacked ? &file : file.Find("values");
  if (!values) values = &file;
  for (auto& [key, value] : values->AsMap()) value = "seaweed";
  return isPacked ? Gzip(ToJson(file)) : ToJson(file);
}

/// A packed record of the profile, each of its fields holding something of another kind.
std::string RecordWithWrongTypes(const std::string& bytes) {
  Value record = ParseJson(Gunzip(bytes));
  for (auto& [key, value] : record.AsMap()) value = "seaweed";
  return Gzip(ToJson(record));
}

/// Each stored record, as JSON, under its place and kind, in order, of every place: the checks only look, so what they
/// find must stay as it was played, in the place that they visit too.
std::vector<std::string> PlaceRecords(const fs::path& data) {
  std::vector<std::string> records;
  const Value file = ParseJson(*ReadFile(data / "SaveFile.es3"));
  for (const auto& [key, kinds] : file["values"].AsMap()) {
    if (!key.starts_with("room-")) continue;
    if (!kinds.IsMap()) {
      records.push_back(key + " " + ToJson(kinds));
      continue;
    }
    for (const auto& [kind, list] : kinds.AsMap()) {
      for (const Value& record : list.AsList()) records.push_back(fmt::format("{} {} {}", key, kind, ToJson(record)));
    }
  }
  return records;
}

/// Each record of her home's living floor, as JSON under its kind.
std::vector<std::string> HomeRecords(const fs::path& data) {
  std::vector<std::string> records;
  const Value file = ParseJson(Gunzip(*ReadFile(data / "furnRoom/FurnRoomData0.data")));
  for (const auto& [kind, list] : file["records"].AsMap()) {
    for (const Value& record : list.AsList()) records.push_back(fmt::format("{} {}", kind, ToJson(record)));
  }
  return records;
}

/// Her own look and her play record, as JSON, or what stands in their place.
std::string ProfileRecords(const fs::path& data, std::initializer_list<std::string_view> files) {
  std::string records;
  for (const std::string_view file : files) {
    const std::optional<std::string> bytes = ReadFile(data / file);
    records += fmt::format("{}: ", file);
    try {
      records += bytes ? ToJson(ParseJson(Gunzip(*bytes))) : "missing";
    } catch (const std::exception& error) {
      records += fmt::format("unreadable ({})", error.what());
    }
    records += "\n";
  }
  return records;
}

/// The first record that one list holds and the other does not, or nothing.
std::string Unlike(const std::vector<std::string>& found, const std::vector<std::string>& expected) {
  for (const auto* list : {&found, &expected}) {
    const auto& other = list == &found ? expected : found;
    for (const std::string& record : *list) {
      if (std::ranges::find(other, record) == other.end()) {
        return fmt::format("{} {}", list == &found ? "new:" : "missing:", record.substr(0, 300));
      }
    }
  }
  return found == expected ? "" : "in another order";
}

/// One key of the main file damaged, in each of the places: each as a whole, and one record in it.
std::vector<std::string> WithAKeyDamaged(const std::string& bytes) {
  std::vector<std::string> damaged;
  const Value played = ParseJson(bytes);
  for (const auto& [key, value] : played["values"].AsMap()) {
    if (!key.starts_with("room-")) continue;
    for (const bool isWhole : {true, false}) {
      Value file = ParseJson(bytes);
      Value& records = *file.Find("values")->Find(key);
      if (isWhole) {
        records = "hello";
      } else {
        records.AsMap().back().second.AsList().back().Set("parPath", 12);
      }
      damaged.push_back(ToJson(file));
    }
  }
  return damaged;
}

bool LogsMention(const fs::path& data, std::string_view text) {
  return std::ranges::any_of(fs::directory_iterator(data / "logs"), [&](const auto& entry) {
    return entry.path().extension() == ".log" && ReadFile(entry.path())->find(text) != std::string::npos;
  });
}

bool HoldsACopyOf(const fs::path& folder, const std::string& bytes) {
  return fs::exists(folder) && std::ranges::any_of(fs::recursive_directory_iterator(folder), [&](const auto& entry) {
           return entry.is_regular_file() && ReadFile(entry.path()) == bytes;
         });
}

/// Each damage is a launch of the game of its own, a second or two: they are shared out among a few tests, which run
/// side by side, one share each.
class EveryDamage : public DataSafety, public testing::WithParamInterface<int> {
 public:
  static constexpr int kShares = 4;

 protected:
  /// Whether the damage counted so far is this test's to try.
  bool IsOwn(int& counted) const { return counted++ % kShares == GetParam(); }
};

TEST_P(EveryDamage, AnyOneFileMayBeDamagedInAnyWayAndNothingIsLost) {
  const std::vector<std::string> played = PlaceRecords(Folder() / "played");
  const std::string profile = ProfileRecords(Folder() / "played", {"selfAvatarData.data"});
  ASSERT_THAT(profile, testing::Not(HasSubstr("missing"))) << "the play stored no look of her own";
  // Her home changes at the first visit after the play (the pieces settle), so what a visit makes of the whole copy
  // is what it must make of any damage.
  FreshCopy();
  const ToolResult whole = Launch(std::string(kFindsTheDesign) + std::string(kFindsFirstPlay));
  ASSERT_TRUE(whole.succeeded) << whole.output;
  const std::vector<std::string> home = HomeRecords(Folder() / "data");
  // So does the order of the preschool's records at its next visit, the visit that reads the easel: the garland that
  // the teacher is given on the first visit is saved after all the rest then, and in the order of the rebuild after.
  FreshCopy();
  const ToolResult painted = Launch(std::string(kFindsThePainting) + std::string(kFindsFirstPlay));
  ASSERT_TRUE(painted.succeeded) << painted.output;
  const std::vector<std::string> revisited = PlaceRecords(Folder() / "data");
  // So does the workshop, whose view goes to the keeper on its throne, who is tapped to hear his voice.
  FreshCopy();
  const ToolResult heard = Launch(std::string(kHearsTheVoice) + std::string(kFindsFirstPlay));
  ASSERT_TRUE(heard.succeeded) << heard.output;
  const std::vector<std::string> listened = PlaceRecords(Folder() / "data");
  int damagedFiles = 0, damagedPictures = 0, damagedVoices = 0, counted = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder() / "played")) {
    if (!entry.is_regular_file()) continue;
    const fs::path name = entry.path().lexically_relative(Folder() / "played");
    const std::string bytes = *ReadFile(entry.path());
    // Logs are only ever added to, and a backup is not read while its file is good.
    // The play record is read only when it is wanted, as below. The garments are read when one is shown: the check
    // looks at the hanger first, which reads their record, the garment's icon and its folded look; the pictures of its
    // parts are read only when someone wears it.
    const bool isLog = name.extension() == ".log";
    const bool isPicture = name.extension() == ".png" || name.extension() == ".mpng";
    const bool isGarment = *name.begin() == "diy_cloth";
    // Her home's records and the designs' icons are read when the check visits her home and opens the designs' tab.
    const bool isDesign = *name.begin() == "design_furn" || *name.begin() == "furnRoom";
    const bool isWornPart = isGarment && isPicture && name.filename() != "icon.png" && name.filename() != "fold.png";
    // A floor's picture is read by its door in the hub's tower, and a painted board's as its place is built.
    const bool isFloorPicture = *name.begin() == "floorThumb";
    const bool isPainting = *name.begin() == "paintings";
    // A recorded voice is read when its keeper is tapped.
    const bool isSound = name.extension() == ".wav";
    const bool isVoice = isSound && *name.begin() == "sound";
    const bool isRead = !isLog && *name.begin() != "backup" && name != "playSaveData.data" && !isWornPart;
    const bool isPacked = name.extension() == ".data";
    std::vector<std::string> damages{std::string(), bytes.substr(0, bytes.size() / 2), Noise(bytes.size()),
                                     isLog || isPicture || isSound ? "[]"
                                     : isPacked                    ? RecordWithWrongTypes(bytes)
                                                                   : WithWrongTypes(bytes)};
    if (name == "SaveFile.es3") std::ranges::move(WithAKeyDamaged(bytes), std::back_inserter(damages));
    for (const std::string& damaged : damages) {
      if (!IsOwn(counted)) continue;
      SCOPED_TRACE(fmt::format("{}, now {} bytes", name.string(), damaged.size()));
      const fs::path data = FreshCopy();
      WriteFileAtomically(data / name, damaged);
      const std::string first = isGarment        ? std::string(kFindsTheGarment)
                                : isDesign       ? kFindsTheDesign
                                : isFloorPicture ? std::string(kLooksAtTheFloors)
                                : isPainting     ? std::string(kFindsThePainting)
                                : isVoice        ? std::string(kHearsTheVoice)
                                                 : "";
      const ToolResult result = Launch(first + std::string(kFindsFirstPlay));
      EXPECT_TRUE(result.succeeded) << result.output;
      EXPECT_EQ(Unlike(PlaceRecords(data), isPainting ? revisited
                                           : isVoice  ? listened
                                                      : played),
                "")
          << "a place's records are not as they were played";
      if (isDesign) EXPECT_EQ(Unlike(HomeRecords(data), home), "") << "her home's records are not as they were";
      if (isVoice) EXPECT_TRUE(ReadFile(data / name) == bytes) << "the voice is not as it was recorded";
      EXPECT_EQ(ProfileRecords(data, {"selfAvatarData.data"}), profile) << "her own look is not as it was";
      if (!isRead) continue;
      EXPECT_TRUE(HoldsACopyOf(data / "damaged", damaged));
      if (name == "SaveFile.es3") EXPECT_TRUE(LogsMention(data, "SaveFile.es3")) << "the log files tell of nothing";
    }
    damagedFiles += isRead;
    damagedPictures += isPicture;
    damagedVoices += isVoice;
  }
  EXPECT_GE(damagedFiles, 3);
  EXPECT_GT(damagedPictures, 0) << "no make-up was saved as a picture";
  EXPECT_GT(damagedVoices, 0) << "no voice was recorded";
  EXPECT_GE(counted, kShares);
}

INSTANTIATE_TEST_SUITE_P(Shares, EveryDamage, testing::Range(0, EveryDamage::kShares));

TEST_F(DataSafety, ADamagedPlayRecordIsKeptAsideAndItsBackupTakesItsPlace) {
  const fs::path name = "playSaveData.data";
  const std::string bytes = *ReadFile(Folder() / "played" / name);
  const std::string played = ProfileRecords(Folder() / "played", {"playSaveData.data"});
  ASSERT_THAT(played, testing::Not(HasSubstr("missing"))) << "the play stored no play record";
  for (const std::string& damaged :
       {std::string(), bytes.substr(0, bytes.size() / 2), Noise(bytes.size()), RecordWithWrongTypes(bytes)}) {
    SCOPED_TRACE(fmt::format("now {} bytes", damaged.size()));
    const fs::path data = FreshCopy();
    WriteFileAtomically(data / name, damaged);
    // The designs' tab is the first to want the record.
    const ToolResult result = Launch(std::string(kFindsTheDesign) + std::string(kSavesThePlayRecord));
    EXPECT_TRUE(result.succeeded) << result.output;
    EXPECT_EQ(ProfileRecords(data, {"playSaveData.data"}), played);
    EXPECT_TRUE(HoldsACopyOf(data / "damaged", damaged));
  }
}

/// A second design, a sofa in another colour, made from the designs' tab; the bed's entry keeps its lilac icon.
constexpr std::string_view kDesignsASofa = R"(goto Furn_Home
tap furnShowBtn
wait 1
tap furnTitle/designFurn
expect eventually count designFurnItem 1
tap designContent/designBtn
expect eventually class:UI_DesignFurn active
wait 2.2
tap UI_DesignFurn/sofa
expect eventually UI_DesignFurn/sofa/paintBtn active
wait 0.4
tap UI_DesignFurn/sofa/paintBtn
expect eventually paintFurnPanel active
wait 0.8
tap colours/colour4
expect eventually confirmBtn active
tap confirmBtn
expect eventually count designFurnItem 2
settle
wait 1
name designFurnItem[0] as bedEntry
expect bedEntry/rawImg coloured C9B6F5
tap furnShowBtn
wait 1
)";
// The bed's icon is gone: its card stands bare until the hub has drawn it again.
const std::string kFindsTheIconDrawnAgain = std::string(R"(goto Furn_Home
tap furnShowBtn
wait 1
tap furnTitle/designFurn
expect eventually count designFurnItem 1
expect not designFurnItem/rawImg coloured C9B6F5
tap furnShowBtn
wait 1
goto SelectRoom
wait 1
goto Furn_Home
)") + std::string(kTheTabShowsTheLilacBed);

/// The keys of the designs kept in the play record.
std::vector<std::string> DesignKeys(const fs::path& data) {
  std::vector<std::string> keys;
  const Value record = ParseJson(Gunzip(*ReadFile(data / "playSaveData.data")));
  for (const auto& [key, design] : record["designFurnSaveData"].AsMap()) keys.push_back(key);
  return keys;
}

/// The play record and its backup both changed alike, as a record that was damaged before it was last saved.
void EditPlayRecord(const fs::path& data, const std::function<void(Value& record)>& change) {
  for (const fs::path& copy : {data / "playSaveData.data", data / "backup/playSaveData.data"}) {
    const Value before = ParseJson(Gunzip(*ReadFile(copy)));
    Value record = before;
    change(record);
    ASSERT_NE(ToJson(record), ToJson(before)) << "the change changed nothing";
    WriteFileAtomically(copy, Gzip(ToJson(record)));
  }
}

TEST_F(DataSafety, ADamagedDesignNeverCostsHerADesign) {
  const struct {
    const char* damage;
    std::function<void(const fs::path& data)> change;
    std::string_view check;
    std::vector<std::string> keys;
    std::string setAside;
  } cases[] = {
      // Neither copy of the icon is a picture: both are set aside, and the hub draws it again from the design.
      {"the icon spoilt with its backup",
       [](const fs::path& data) {
         WriteFileAtomically(data / "design_furn/icon/0.mpng", Noise(3000));
         WriteFileAtomically(data / "backup/design_furn/icon/0.mpng", "");
       },
       kFindsTheIconDrawnAgain,
       {"0"},
       Noise(3000)},
      // The key that the next design receives lost, or a bit of it turned: the next design must not take the key of
      // the bed, over its record and its icon.
      {"the next key lost",
       [](const fs::path& data) { EditPlayRecord(data, [](Value& record) { record.Erase("DFKey"); }); },
       kDesignsASofa,
       {"0", "1"}},
      {"the next key one bit lower",
       [](const fs::path& data) { EditPlayRecord(data, [](Value& record) { record.Set("DFKey", 0); }); },
       kDesignsASofa,
       {"0", "1"}},
  };
  for (const auto& [damage, change, check, keys, setAside] : cases) {
    SCOPED_TRACE(damage);
    const fs::path data = FreshCopy();
    change(data);
    const ToolResult result = Launch(check);
    EXPECT_TRUE(result.succeeded) << result.output;
    EXPECT_EQ(DesignKeys(data), keys);
    if (!setAside.empty()) EXPECT_TRUE(HoldsACopyOf(data / "damaged", setAside)) << "the spoilt icon is not kept";
  }
}

/// What a save leaves behind while it is under way, anywhere in the folder.
std::vector<std::string> UnfinishedSaves(const fs::path& data) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
    if (entry.path().extension() == ".staged" || entry.path().filename() == "journal") found.push_back(entry.path());
  }
  return found;
}

TEST_F(DataSafety, AFileThatCannotBeReplacedIsLeftAsItIsAndPlayGoesOnWithoutSaving) {
  const fs::path data = FreshCopy();
  // Her home's first visit gives it a file of its own, which every save that leaves it writes.
  ASSERT_TRUE(Launch("goto Furn_Home\ngoto SCRoomTest\n").succeeded);
  const Immutable fixed(data / "furnRoom/FurnRoomData0.data");
  if (!fixed.IsSet()) GTEST_SKIP() << "only a privileged user may make a file immutable here";
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    const ToolResult played = Launch(fmt::format("goto Furn_Home\n{}{}", kPlayMore, kFindsMorePlay));
    EXPECT_TRUE(played.succeeded) << played.output;
    EXPECT_THAT(played.output, HasSubstr("without saving"));
    EXPECT_THAT(UnfinishedSaves(data), testing::IsEmpty());
  }
  const ToolResult found = Launch(kFindsFirstPlay);
  EXPECT_TRUE(found.succeeded) << found.output;
}

TEST_F(DataSafety, ALinkInTheDataFolderIsNeverReadAndItsBackupTakesItsPlace) {
  // What the links lead to: the same game, played on.
  FreshCopy();
  ASSERT_TRUE(Launch(kPlayMore).succeeded);
  fs::rename(Folder() / "data", Folder() / "more");
  const struct {
    std::string_view name;
    bool isMainDamaged;
    std::string_view check;
  } cases[] = {
      {"SaveFile.es3", false, kFindsFirstPlay},
      {"orcs.es3", false, kFindsFirstPlay},
      {"makeup", false, kFindsFirstPlay},
      // With nothing whole to take, the game starts anew, and not with what the link leads to.
      {"backup/SaveFile.es3", true, "goto SCRoomTest\nexpect not teddy inside EastTable1\n"},
  };
  for (const auto& [name, isMainDamaged, check] : cases) {
    SCOPED_TRACE(name);
    const fs::path data = FreshCopy();
    fs::remove_all(data / name);
    fs::create_symlink(Folder() / "more" / fs::path(name).filename(), data / name);
    if (isMainDamaged) WriteFileAtomically(data / "SaveFile.es3", "spoilt");
    const ToolResult result = Launch(check);
    EXPECT_TRUE(result.succeeded) << result.output;
    EXPECT_FALSE(fs::is_symlink(data / name)) << "the link is set aside";
  }
}

TEST_F(DataSafety, ATownspersonStoredTwiceComesBackOnceAndIsStoredOnce) {
  const fs::path data = FreshCopy();
  std::string name;
  for (const fs::path& file : {data / "SaveFile.es3", data / "backup" / "SaveFile.es3"}) {
    Value save = ParseJson(*ReadFile(file));
    for (auto& [kind, list] : save.Find("values")->Find("room-SCRoomTest")->AsMap()) {
      const Value first = list.AsList().front();
      if (first["$type"].AsString() != "CharaSaveData") continue;
      name = first["parPath"].AsString().substr(first["parPath"].AsString().find_last_of("/?") + 1);
      list.Append(first);
      break;
    }
    WriteFileAtomically(file, ToJson(save));
  }
  ASSERT_FALSE(name.empty()) << "the test room has no townsperson";
  for (int launch = 0; launch < 2; ++launch) {
    const ToolResult result = Launch(fmt::format("goto SCRoomTest\nexpect count {} 1\n", name));
    EXPECT_TRUE(result.succeeded) << result.output;
  }
}

// A friend called and made hungry, her home's two floors and a home of the town, so that every kind of file of the save
// is there and holds something of the play.
constexpr std::string_view kPlayAtHome = R"(goto SCRoomTest
call rolesSwitcher HandleClick 2
wait 2
call chara_2 SetNeed hunger 20
goto Furn_Home
goto Furn_Home2
goto MyHome
goto SelectRoom
)";
// What reads every file of the save again, and saves it again.
constexpr std::string_view kVisitsEveryFile = R"(goto Furn_Home
goto Furn_Home2
goto MyHome
goto SCRoomTest
goto SelectRoom
)";
constexpr std::string_view kMainFile = "SaveFile.es3", kRoom = "furnRoom/FurnRoomData0.data",
                           kUpperRoom = "furnRoom/FurnRoomData1.data", kCharacters = "orcs.es3";

/// Changes a file of the folder as JSON; a packed one is unpacked and packed again.
void Edit(const fs::path& file, const std::function<void(Value& document)>& change) {
  const std::string bytes = *ReadFile(file);
  const bool isPacked = bytes.starts_with("\x1f\x8b");
  Value document = ParseJson(isPacked ? Gunzip(bytes) : bytes);
  change(document);
  WriteFileAtomically(file, isPacked ? Gzip(ToJson(document)) : ToJson(document));
}

/// Where a file of keys holds them, and where a furnished room's file holds its records.
Value& Values(Value& document) { return *document.Find("values"); }
Value& Records(Value& document) { return *document.Find("records"); }

/// The first record of a townsperson in a set of records.
Value& Townsperson(Value& records) {
  for (auto& [kind, list] : records.AsMap()) {
    if (list.AsList().front()["$type"].AsString() == "CharaSaveData") return list.AsList().front();
  }
  throw std::runtime_error("no townsperson is among the records");
}

/// One bit of the hundreds of a townsperson's instance number turned, in the text as it is: it stays good JSON.
void TurnABitOfAnId(const fs::path& file) {
  std::string bytes = *ReadFile(file);
  const size_t room = bytes.find("\"room-SCRoomTest\"");
  const size_t townsperson = bytes.find("\"CharaSaveData\"", room);
  const size_t number = bytes.find_first_of("0123456789", bytes.find("\"insId\":", townsperson));
  const size_t hundreds = bytes.find_first_not_of("0123456789", number) - 3;
  ASSERT_EQ(bytes[hundreds], '0') << bytes.substr(number, 12);
  bytes[hundreds] ^= 2;
  WriteFileAtomically(file, bytes);
}

/// Every record and every value that the save holds, each as JSON under its file and key.
std::vector<std::string> SavedState(const fs::path& data) {
  std::vector<std::string> state;
  const auto add = [&](const std::string& where, const Value& value) {
    const bool isRecords = where.find(" room-") != std::string::npos || where.starts_with("furnRoom") ||
                           where.ends_with(" common") || where.ends_with(" renBan");
    if (!value.IsMap() || !isRecords) {
      state.push_back(fmt::format("{} {}", where, ToJson(value)));
      return;
    }
    for (const auto& [kind, list] : value.AsMap()) {
      for (const Value& record : list.AsList()) state.push_back(fmt::format("{} {} {}", where, kind, ToJson(record)));
    }
  };
  for (const std::string_view file : {kMainFile, kCharacters}) {
    const Value document = ParseJson(*ReadFile(data / file));
    for (const auto& [key, value] : document["values"].AsMap()) {
      add(fmt::format("{} {}", file, key), value);
    }
  }
  for (const std::string_view file : {kRoom, kUpperRoom}) {
    add(std::string(file), ParseJson(Gunzip(*ReadFile(data / file)))["records"]);
  }
  return state;
}

bool WarnsOf(const std::string& output, std::string_view name) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("warning:") && line.find(name) != std::string::npos) return true;
  }
  return false;
}

TEST_F(DataSafety, AFileThatIsMissingOrUnlikeItsWholeBackupIsTakenFromTheBackup) {
  ASSERT_TRUE(Drive(kPlayAtHome, "--data-dir played").succeeded);
  // The backup holds what the last save wrote: what the visits make of that is what they must make of the damage.
  const fs::path whole = FreshCopy();
  ASSERT_TRUE(Launch(kVisitsEveryFile).succeeded);
  const std::vector<std::string> played = SavedState(whole);
  const struct {
    const char* damage;
    std::string_view file;
    std::function<void(const fs::path& data)> change;
  } cases[] = {
      {"missing", kMainFile, [](const fs::path& data) { fs::remove(data / kMainFile); }},
      {"missing", kRoom, [](const fs::path& data) { fs::remove(data / kRoom); }},
      {"missing", kCharacters, [](const fs::path& data) { fs::remove(data / kCharacters); }},
      {"a file in the rooms' folder's place", "furnRoom",
       [](const fs::path& data) {
         fs::remove_all(data / "furnRoom");
         WriteFileAtomically(data / "furnRoom", "a plain file");
       }},
      {"another file of keys", kMainFile,
       [](const fs::path& data) {
         fs::copy_file(data / kCharacters, data / kMainFile, fs::copy_options::overwrite_existing);
       }},
      {"the other room's file", kRoom,
       [](const fs::path& data) {
         fs::copy_file(data / kUpperRoom, data / kRoom, fs::copy_options::overwrite_existing);
       }},
      {"the other room's file", kUpperRoom,
       [](const fs::path& data) {
         fs::copy_file(data / kRoom, data / kUpperRoom, fs::copy_options::overwrite_existing);
       }},
      {"no drawers", kMainFile,
       [](const fs::path& data) {
         Edit(data / kMainFile, [](Value& file) { Values(file).Set("renBan", Value::Map()); });
       }},
      {"no travellers", kMainFile,
       [](const fs::path& data) {
         Edit(data / kMainFile, [](Value& file) { Values(file).Set("common", Value::Map()); });
       }},
      {"a place emptied", kMainFile,
       [](const fs::path& data) {
         Edit(data / kMainFile, [](Value& file) { Values(file).Set("room-MyHome", Value::Map()); });
       }},
      {"a place removed", kMainFile,
       [](const fs::path& data) { Edit(data / kMainFile, [](Value& file) { Values(file).Erase("room-MyHome"); }); }},
      {"her data null", kMainFile,
       [](const fs::path& data) { Edit(data / kMainFile, [](Value& file) { Values(file).Set("data", Value()); }); }},
      {"her data emptied", kMainFile,
       [](const fs::path& data) {
         Edit(data / kMainFile, [](Value& file) { Values(file).Set("data", Value::Map()); });
       }},
      {"one bit of an id", kMainFile, [](const fs::path& data) { TurnABitOfAnId(data / kMainFile); }},
      {"no records", kRoom,
       [](const fs::path& data) { Edit(data / kRoom, [](Value& file) { Records(file) = Value::Map(); }); }},
      {"a townsperson without an id", kRoom,
       [](const fs::path& data) { Edit(data / kRoom, [](Value& file) { Townsperson(Records(file)).Erase("_id"); }); }},
      {"a townsperson numbered -5", kRoom,
       [](const fs::path& data) {
         Edit(data / kRoom, [](Value& file) { Townsperson(Records(file)).Find("_id")->Set("insId", -5); });
       }},
      {"no characters", kCharacters,
       [](const fs::path& data) { Edit(data / kCharacters, [](Value& file) { Values(file).Set("orcs", Value()); }); }},
      {"characters emptied", kCharacters,
       [](const fs::path& data) {
         Edit(data / kCharacters, [](Value& file) { Values(file).Set("orcs", Value::Map()); });
       }},
      {"the first character null", kCharacters,
       [](const fs::path& data) {
         Edit(data / kCharacters, [](Value& file) { Values(file).Find("orcs")->Set("1", Value()); });
       }},
      {"her looks null", kCharacters,
       [](const fs::path& data) {
         Edit(data / kCharacters, [](Value& file) { Values(file).Find("orcs")->Find("1")->Set("makeData", Value()); });
       }},
      {"a friend removed", kCharacters,
       [](const fs::path& data) {
         Edit(data / kCharacters, [](Value& file) { Values(file).Find("orcs")->Erase("2"); });
       }},
      // The backup alone: the file is believed, and the backup kept before the next save replaces it.
      {"noise in the backup", "backup/SaveFile.es3",
       [](const fs::path& data) { WriteFileAtomically(data / "backup" / kMainFile, Noise(4000)); }},
      {"no records in the backup", "backup/furnRoom/FurnRoomData0.data",
       [](const fs::path& data) { Edit(data / "backup" / kRoom, [](Value& file) { Records(file) = Value::Map(); }); }},
  };
  for (const auto& [damage, file, change] : cases) {
    SCOPED_TRACE(fmt::format("{}: {}", file, damage));
    const fs::path data = FreshCopy();
    change(data);
    const std::optional<std::string> damaged = fs::is_regular_file(data / file) ? ReadFile(data / file) : std::nullopt;
    const ToolResult result = Launch(kVisitsEveryFile);
    EXPECT_TRUE(result.succeeded) << result.output;
    EXPECT_EQ(Unlike(SavedState(data), played), "");
    if (damaged) EXPECT_TRUE(HoldsACopyOf(data / "damaged", *damaged)) << "no damaged copy is kept";
    const std::string_view name = file.substr(file.rfind('/') + 1);
    EXPECT_TRUE(WarnsOf(result.output, name)) << result.output;
    EXPECT_TRUE(LogsMention(data, name)) << "the log files tell of nothing";
  }
}

TEST_F(DataSafety, ASaveOfANewerVersionIsLeftAsItIsAndTheGamePlaysWithoutSaving) {
  ASSERT_TRUE(Drive(kPlayAtHome, "--data-dir played").succeeded);
  // The parent is shown the crossed-out disk.
  constexpr std::string_view kSeesTheSign = R"(settle
tap btnSettings
wait 0.4
expect UI_SettingAudio/unsaved visible
tap UI_SettingAudio/closeBtn
wait 0.4
)";
  for (const std::string_view file : {kMainFile, kRoom}) {
    SCOPED_TRACE(file);
    const fs::path data = FreshCopy();
    for (const fs::path& copy : {data / file, data / "backup" / file}) {
      Edit(copy, [](Value& document) { document.Set("formatVersion", 2); });
    }
    const std::string newer = *ReadFile(data / file);
    const ToolResult result = Launch(fmt::format("{}{}", file == kMainFile ? kSeesTheSign : "", kVisitsEveryFile));
    EXPECT_TRUE(result.succeeded) << result.output;
    EXPECT_TRUE(WarnsOf(result.output, "newer version")) << result.output;
    EXPECT_EQ(ReadFile(data / file), newer);
    EXPECT_EQ(ReadFile(data / "backup" / file), newer);
    EXPECT_FALSE(fs::exists(data / "damaged"));
  }
}

TEST_F(DataSafety, ASaveOfTheVersionBeforeChecksumsLoadsAsItIsAndIsWrittenAgainWithThem) {
  ASSERT_TRUE(Drive(kPlayAtHome, "--data-dir played").succeeded);
  const fs::path whole = FreshCopy();
  ASSERT_TRUE(Launch(kVisitsEveryFile).succeeded);
  const std::vector<std::string> played = SavedState(whole);
  const fs::path data = FreshCopy();
  // The fixture: both copies of each file as the version before wrote them, with no kind and no checksum.
  for (const std::string_view file : {kMainFile, kRoom, kUpperRoom, kCharacters}) {
    for (const fs::path& copy : {data / file, data / "backup" / file}) {
      Edit(copy, [](Value& document) {
        ASSERT_TRUE(document.Erase("kind") && document.Erase("checksum"));
        document.Erase("room");
      });
    }
  }
  const ToolResult result = Launch(kVisitsEveryFile);
  EXPECT_TRUE(result.succeeded) << result.output;
  EXPECT_EQ(Unlike(SavedState(data), played), "");
  EXPECT_FALSE(fs::exists(data / "damaged"));
  for (const std::string_view file : {kMainFile, kRoom, kUpperRoom, kCharacters}) {
    const std::string bytes = *ReadFile(data / file);
    const Value document = ParseJson(bytes.starts_with("\x1f\x8b") ? Gunzip(bytes) : bytes);
    EXPECT_TRUE(document["kind"].IsString() && document["checksum"].IsString()) << file;
  }
}

}  // namespace
}  // namespace tt
