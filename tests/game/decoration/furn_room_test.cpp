#include "game/decoration/furn_room.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/decoration/furniture_global.h"
#include "game/decoration/furniture_sites.h"
#include "game/decoration/furniture_vessels.h"
#include "support/play_stage.h"

namespace tt {
namespace {

struct KnobSaveData : BasicSaveData {
  RECORD(KnobSaveData, BasicSaveData, isOn)
  bool isOn = false;
};

/// A switch inside a piece, as a cooker's burner is, which writes its life down.
class Knob : public BasicEntity {
 public:
  COMPONENT(Knob, BasicEntity)
  SAVED_AS(OpenLight, KnobSaveData)

  void InitCycle() override { story.push_back("InitCycle"); }
  void Init_FirstRun() override { story.push_back("FirstRun"); }
  void InitInVessel() override { story.push_back("InitInVessel"); }
  void Init_DoneData() override { story.push_back("DoneData"); }

  bool isOn = false;
  std::vector<std::string> story;

 private:
  void SaveTo(KnobSaveData& data) const { data.isOn = isOn; }
  void LoadFrom(const KnobSaveData& data) { isOn = data.isOn, story.push_back("Load"); }
};

DEFINE_TYPE(KnobSaveData);
DEFINE_TYPE(Knob);

/// A room with a floor from x = -15 to 15 between y = -5 and -2, a back wall above it up to 5, and its drop line at 0.
class FurnRoomTest : public PlayStage {
 protected:
  FurnRoomTest() {
    FurnitureGlobal::Instance().SetEditing(true);
    room = place->Add<FurnRoomBase>();
    Node::Create("DropPoint", place).SetPosition({0, 0, 0});
    room->InitAll();
    floor = AddArea<FurnVessel_Ground>("floor", {{-15, -5}, {15, -5}, {15, -2}, {-15, -2}});
    wall = AddArea<FurnVessel_FrontWall>("wall", {{-10, -2}, {10, -2}, {10, 5}, {-10, 5}});
  }
  // Not through SetEditing, which would take away what a test leaves floating.
  ~FurnRoomTest() override { FurnitureGlobal::Instance().isEditingFurniture = false; }

  template <class T>
  Ref<T> AddArea(std::string name, std::vector<Vec2> corners) {
    Node& node = Node::Create(std::move(name), place);
    node.SetPosition({0, 0, 1});
    for (Vec2 corner : corners) Node::Create("corner", node).SetPosition({corner, 1});
    node.Add<PolygonCollider>().points = corners;
    T& vessel = node.Add<T>();
    vessel.pointCount = static_cast<int>(corners.size());
    vessel.InitAll();
    return vessel;
  }

  /// A piece with its origin at its foot and its footprint the whole of it, or the strip of that depth at its foot.
  template <class T>
  T& AddPiece(Vec2 position, Vec2 size, FurnitureSiteType site = FurnitureSiteType::OnGround, float footprintX = 0,
              float depth = 0) {
    Node& node = AddBox("piece", position, size, {0, size.y / 2});
    Node& ground = Node::Create("GroundColl", node);
    const Vec2 footprint{size.x, depth > 0 ? depth : size.y};
    ground.SetLocalPosition({footprintX, footprint.y / 2, 0});
    ground.Add<BoxCollider>().size = footprint;
    node.Add<SortingGroup>();
    T& piece = node.Add<T>();
    piece.siteType = site;
    piece.InitAll();
    piece.InitCycle();
    piece.Init_DoneData();
    StepFrames(1);
    return piece;
  }
  /// Stands it in the floor, as the room's first furniture stands.
  template <class T>
  T& StandPiece(Vec2 position, Vec2 size) {
    T& piece = AddPiece<T>(position, size);
    floor->InVessel(piece);
    StepSeconds(0.5);
    return piece;
  }
  /// A chair of the game's own furniture, stood in the floor.
  Furniture& SpawnChair(Vec2 position) {
    constexpr int kChairId = 30305;
    Furniture& chair = *SpawnManager::CreateObject(kChairId, place, Vec3(position, 0)).Get<Furniture>();
    StepFrames(1);
    floor->InVessel(chair);
    StepSeconds(0.5);
    return chair;
  }
  static void Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo((from + to) / 2.f);
    MoveTo(to);
    Release();
    StepSeconds(0.5);
  }

  Ref<FurnRoomBase> room;
  Ref<FurnVessel_Ground> floor;
  Ref<FurnVessel_FrontWall> wall;
};

TEST_F(FurnRoomTest, AChairDroppedOnATableSlidesToTheNearestFreeSpot) {
  Furniture& table = StandPiece<Furniture_OnGround>({0, -4}, {3, 1});
  Furniture& chair = StandPiece<Furniture_OnGround>({-8, -4}, {1, 1});
  ASSERT_EQ(room->Listed(FurnitureSiteType::OnGround).size(), 2u);

  Drag({-8, -3.5f}, {0.9f, -3.5f});
  EXPECT_EQ(chair.parentVessel.get(), floor.get());
  EXPECT_FALSE(chair.endBounds.Overlaps(table.endBounds));
  EXPECT_NEAR(chair.pos().x, 2.1f, 1e-3) << "pushed off the table's near end, just clear of it";
  EXPECT_TRUE(room->IsListed(chair));
  EXPECT_EQ(room->PieceCount(), 2);
}

TEST_F(FurnRoomTest, WhereNothingFitsAPieceFloatsUntilItIsMovedOn) {
  Furniture& chair = StandPiece<Furniture_OnGround>({-8, -4}, {1, 1});
  // Six pieces under one spot are more than the search will try to get out of.
  for (int i = 0; i < 6; ++i)
    StandPiece<Furniture_InGround>({0.2f * i, -4}, {1, 1}).siteType = FurnitureSiteType::OnGround;
  const std::vector<Ref<Furniture>> rugs = room->Listed(FurnitureSiteType::InGround);
  for (const Ref<Furniture>& rug : rugs) room->List(*rug, FurnitureSiteType::OnGround);

  Drag({-8, -3.5f}, {0.5f, -3.5f});
  EXPECT_TRUE(room->IsFloating(chair));
  EXPECT_FALSE(room->IsListed(chair));
  EXPECT_EQ(room->PieceCount(), 7) << "a floating piece still counts toward the room's limit";

  Drag({0.5f, -3.5f}, {-8, -3.5f});
  EXPECT_FALSE(room->IsFloating(chair));
  EXPECT_TRUE(room->IsListed(chair));
}

TEST_F(FurnRoomTest, APieceLetGoAboveTheDropLineFloats) {
  Furniture& chair = StandPiece<Furniture_OnGround>({-8, -4}, {1, 1});
  Drag({-8, -3.5f}, {-8, 1.5f});
  EXPECT_TRUE(room->IsFloating(chair));
}

TEST_F(FurnRoomTest, OnePieceFloatsAtATimeAndNoneOutsideDecorating) {
  const Ref<Furniture> first = SpawnChair({-8, -4});
  const Ref<Furniture> second = SpawnChair({8, -4});
  int deleted = 0;
  first->onDelFurniture.Add(room.get(), [&] { ++deleted; });
  Drag({-8, -3.3f}, {-8, 2});
  ASSERT_TRUE(room->IsFloating(*first));

  Drag({8, -3.3f}, {8, 2});
  StepFrames(1);
  EXPECT_FALSE(first) << "the piece floating before goes";
  EXPECT_EQ(deleted, 1);
  ASSERT_TRUE(second);
  EXPECT_TRUE(room->IsFloating(*second));
  EXPECT_EQ(room->PieceCount(), 1);

  // A piece that finds no place while nobody decorates takes every floating one away with it.
  FurnitureGlobal::Instance().isEditingFurniture = false;
  const Ref<Furniture> third = SpawnChair({0, -4});
  third->Float();
  StepFrames(1);
  EXPECT_FALSE(third);
  EXPECT_FALSE(second);
  EXPECT_TRUE(room->floatFurnitures.empty());
}

// A rug lies in the floor behind what stands on it: moved, as it stood in the room's first furniture, and as it comes
// back from a save that sorted it as a standing piece, in front of the bed behind it.
TEST_F(FurnRoomTest, AMovedRugLiesBehindWhatStandsOnItAndASaveThatSortedItOverThemIsMended) {
  const auto makeRug = [&]() -> Furniture_InGround& {
    return AddPiece<Furniture_InGround>({-8, -4.8f}, {4, 0.4f}, FurnitureSiteType::InGround);
  };
  Furniture_InGround& rug = makeRug();
  floor->InVessel(rug);
  StepSeconds(0.5);
  Furniture& bed = StandPiece<Furniture_OnGround>({0, -3}, {2, 1});
  Drag({-8, -4.6f}, {-3, -4.6f});
  Drag({0, -2.5f}, {-3, -4});
  ASSERT_EQ(rug.parentVessel.get(), floor.get());
  ASSERT_TRUE(bed.endBounds.Overlaps(rug.endBounds)) << "the bed stands on the rug";
  EXPECT_EQ(rug.ThisSortingOrder(), Furniture_InGround::kLaidOrder);
  EXPECT_FLOAT_EQ(rug.node().LocalPosition().z, Furniture_InGround::kLaidDepth);
  EXPECT_TRUE(IsDrawnOver(bed.node(), rug.node()));

  FurnitureSaveData record;
  rug.SaveTo(record);
  record.order = 0;
  record.lPos.z = bed.node().LocalPosition().z - 1;
  Furniture_InGround& saved = makeRug();
  saved.node().SetParent(floor->node());
  saved.LoadFrom(record);
  saved.InitInVessel();
  saved.Init_DoneData();
  EXPECT_TRUE(IsDrawnOver(bed.node(), saved.node()));
}

TEST_F(FurnRoomTest, APictureLetGoAtTheWallsEdgeIsKeptOnIt) {
  Furniture_FrontWall& picture = AddPiece<Furniture_FrontWall>({-5, 1}, {2, 2});
  Drag({-5, 2}, {9.5f, 2});
  EXPECT_EQ(picture.parentVessel.get(), wall.get());
  EXPECT_NEAR(picture.groundSpaceBounds().MaxX(), 10 - 0.01f, 1e-3);
  EXPECT_TRUE(room->IsListed(picture));
}

TEST_F(FurnRoomTest, ACeilingLampFollowsOnlyWithinItsBandAndStaysWhereLetGo) {
  Furniture_Ceiling& lamp = AddPiece<Furniture_Ceiling>({0, 3}, {1, 1});
  Node::Create("UpPoint", lamp.node()).SetLocalPosition({0, 2.4f, 0});
  Node::Create("DownPoint", lamp.node()).SetLocalPosition({0, 0, 0});
  lamp.Init_DoneData();
  EXPECT_FLOAT_EQ(lamp.Band().first, 3);
  EXPECT_FLOAT_EQ(lamp.Band().second, 5.4f);

  Drag({0, 3.5f}, {6, -3});
  EXPECT_NEAR(lamp.pos().x, 6, 1e-3);
  EXPECT_NEAR(lamp.pos().y, 3, 1e-3) << "held at the bottom of its band";
  EXPECT_FALSE(room->IsFloating(lamp));
  EXPECT_TRUE(room->IsListed(lamp));
}

// A swing hangs from the ceiling to the floor: dragged down, it stays hung, and comes nearer the front as the finger
// goes lower, but no nearer than the front of the room and no deeper than the top of the floor.
TEST_F(FurnRoomTest, ASwingSlidesUnderTheCeilingAndTheFingerSetsHowNearItHangs) {
  room->groundTopY = -2;
  Furniture_CeilingGround& swing = AddPiece<Furniture_CeilingGround>({0, 5.4f}, {1, 1});
  Node::Create("UpPoint", swing.node()).SetLocalPosition({0, 0, 0});
  Node::Create("DownPoint", swing.node()).SetLocalPosition({0, -8, 0});
  swing.heightOffsed = 1;
  swing.Init_DoneData();

  struct Case {
    Vec2 to;
    float z;
  };
  for (const Case& each : {Case{{4, -3}, -4}, Case{{-6, 4}, -2}, Case{{2, -5.3f}, -5.4f}}) {
    Press(Vec2(swing.pos()) + Vec2(0, 0.5f));
    MoveTo(each.to + Vec2(0, 0.5f));
    EXPECT_NEAR(swing.pos().x, each.to.x, 1e-3);
    EXPECT_NEAR(swing.pos().y, 5.4f, 1e-3) << "hung from the ceiling";
    EXPECT_NEAR(swing.pos().z, each.z, 1e-3);
    Release();
    StepSeconds(0.5);
    EXPECT_FALSE(room->IsFloating(swing));
  }
}

// The fixture's room has one storey, its top at 5.4: a staircase 8.2 tall stands with its foot at -2.8 or higher, at
// the back of the floor, and so reaches the ceiling.
TEST_F(FurnRoomTest, AStaircaseAlwaysReachesTheCeilingAndIsNeverTakenDown) {
  const auto stairs = [&](Vec2 at, bool flagged) -> Furniture_OnGround& {
    Furniture_OnGround& piece = AddPiece<Furniture_OnGround>(at, {2, 8.2f}, FurnitureSiteType::OnGround, 0, 0.5f);
    piece.furnitureType = FurnitureType::home_louti1;
    piece.CanLouTiMinY = flagged;
    return piece;
  };
  Furniture_OnGround& staircase = stairs({-6, -2.6f}, true);
  EXPECT_NEAR(staircase.LowestStairY(), 5.4f - 8.2f, 1e-3);
  Press({-6, 0});
  MoveTo({-2, -4});
  MoveTo({2, -6});
  EXPECT_NEAR(staircase.pos().x, 2, 1e-3);
  EXPECT_NEAR(staircase.pos().y, -2.8f, 1e-3) << "however low the finger goes";
  Release();
  StepSeconds(0.5);
  EXPECT_EQ(staircase.parentVessel.get(), floor.get());
  EXPECT_NEAR(staircase.pos().y, -2.8f, 1e-3);

  // A bench all along the back of the floor: the only free spot is in front of it, and the staircase stays behind.
  StandPiece<Furniture_OnGround>({0, -2.8f}, {29, 0.5f});
  Drag({2, 0}, {1, 0});
  EXPECT_GE(staircase.pos().y, -2.8f - 1e-3) << "never moved down to make room";

  Furniture_OnGround& plain = stairs({8, -2.6f}, false);
  Press({8, 0});
  MoveTo({8, -1});
  MoveTo({8, -2.5f});
  EXPECT_NEAR(plain.pos().y, -5.1f, 1e-3) << "without its flag, a staircase follows the finger";
  Release();
}

// Partitions, hearths and staircases of the wall stand on its foot, where she lets them go, even past its end; a
// picture as tall as a staircase is not hung at all.
TEST_F(FurnRoomTest, APartitionAHearthOrAStaircaseOnAWallStandsOnItsFoot) {
  const struct {
    FurnitureType kind;
    Vec2 size;
    bool hung;
  } cases[] = {{FurnitureType::home_geduan1, {3, 3}, true},
               {FurnitureType::home_zaotai1, {3, 2}, true},
               {FurnitureType::home_louti1, {2, 9}, true},
               {FurnitureType::none, {2, 9}, false}};
  for (const auto& [kind, size, hung] : cases) {
    // Wall pieces may overlap: each case hangs where the one before did.
    Furniture_FrontWall& piece = AddPiece<Furniture_FrontWall>({-5, 0}, size, FurnitureSiteType::FrontWall);
    piece.furnitureType = kind;
    Drag({-5, 1}, {9.5f, 1.5f});
    const std::string name(EnumName(kind));
    EXPECT_EQ(room->IsFloating(piece), !hung) << name;
    if (!hung) continue;
    EXPECT_EQ(piece.parentVessel.get(), wall.get()) << name;
    EXPECT_GT(piece.groundSpaceBounds().MaxX(), 10) << name << ": not kept inside the wall, which ends at 10";
    EXPECT_NEAR(piece.pos().y, -2, 1e-3) << name << ": on the wall's lowest corner";
  }
}

// A doorway takes a partition made for it however tall it is, and stands it on its foot where she let it go along it;
// under the finger its foot never comes below the drop line, where the walls meet the floor, so that it is always over
// a wall or an opening. A window taller than the doorway, and a partition made for walls, it leaves to others.
TEST_F(FurnRoomTest, ADoorwayStandsAPartitionMadeForItOnItsFootHoweverTall) {
  const Ref<FurnVessel_Window> doorway = AddArea<FurnVessel_Window>("doorway", {{-8, -2}, {-4, -2}, {-4, 6}, {-8, 6}});
  Furniture_Window& curtain = AddPiece<Furniture_Window>({0, 0}, {3, 9}, FurnitureSiteType::window);
  curtain.furnitureType = FurnitureType::home_geduan3;
  Press({0, 4.5f});
  MoveTo({-3, 1});
  MoveTo({-6, -6});
  EXPECT_NEAR(curtain.pos().y, 0, 1e-3) << "held no lower than the drop line";
  Release();
  StepSeconds(0.5);
  EXPECT_EQ(curtain.parentVessel.get(), doorway.get());
  EXPECT_NEAR(curtain.pos().x, -6, 1e-3);
  EXPECT_NEAR(curtain.pos().y, -2, 1e-3) << "on the doorway's foot";

  Furniture_Window& window = AddPiece<Furniture_Window>({0, 0}, {3, 9}, FurnitureSiteType::window);
  Drag({0, 4.5f}, {-6, 4});
  EXPECT_TRUE(room->IsFloating(window)) << "taller than the doorway";
  Furniture_FrontWall& screen = AddPiece<Furniture_FrontWall>({0, 0}, {3, 3}, FurnitureSiteType::FrontWall);
  screen.furnitureType = FurnitureType::home_geduan1;
  Drag({0, 1.5f}, {-6, 1});
  EXPECT_EQ(screen.parentVessel.get(), wall.get());
}

// A garland hangs from the ceiling at its own height: the finger takes it only along, and when the zoom shrinks the
// room it comes down with the ceiling.
TEST_F(FurnRoomTest, APieceOfAFixedHeightHangsFromTheCeilingAndFollowsTheZoom) {
  Furniture_Ceiling& garland = AddPiece<Furniture_Ceiling>({0, 0}, {6, 1}, FurnitureSiteType::Ceiling);
  Node::Create("UpPoint", garland.node()).SetLocalPosition({0, 1, 0});
  Node::Create("DownPoint", garland.node()).SetLocalPosition({0, 0, 0});
  garland.CanStatic = true;
  garland.Init_DoneData();
  garland.HitVessel();
  EXPECT_NEAR(garland.pos().y, 4.4f, 1e-3) << "put in low, as a tap on the board does, it goes up to the ceiling";

  Press({0, 4.9f});
  MoveTo({3, 2});
  MoveTo({5, -3});
  EXPECT_NEAR(garland.pos().x, 5, 1e-3);
  EXPECT_NEAR(garland.pos().y, 4.4f, 1e-3);
  Release();
  StepSeconds(0.5);
  EXPECT_FALSE(room->IsFloating(garland));

  place->SetLocalScale(Vec3(0.5f));
  EventManager::Send(EventID::ScaleSlider);
  EXPECT_NEAR(room->CeilingY(), 2.7f, 1e-3);
  EXPECT_NEAR(garland.node().Find("UpPoint")->Position().y, room->CeilingY(), 1e-3);
}

TEST_F(FurnRoomTest, APieceIsListedOnceWhateverSitesItHasHad) {
  // A small standing piece starts as a toy, and becomes a standing piece once it is built.
  Furniture& toy = AddPiece<Furniture_OnGround>({-8, -4}, {1, 1}, FurnitureSiteType::toy);
  EXPECT_EQ(toy.siteType, FurnitureSiteType::OnGround);
  EXPECT_TRUE(room->Listed(FurnitureSiteType::toy).empty());
  EXPECT_EQ(room->Listed(FurnitureSiteType::OnGround).size(), 1u);

  floor->InVessel(toy);
  StepSeconds(0.5);
  Drag({-8, -3.5f}, {5, -3.5f});
  EXPECT_TRUE(room->Listed(FurnitureSiteType::toy).empty());
  EXPECT_EQ(room->Listed(FurnitureSiteType::OnGround).size(), 1u);
  EXPECT_EQ(room->PieceCount(), 1);
}

TEST_F(FurnRoomTest, LeavingDecoratingTakesAwayWhatIsHeldOrFloatingOnce) {
  StandPiece<Furniture_OnGround>({-8, -4}, {1, 1});
  const Ref<Furniture> held = SpawnChair({8, -4});
  const Ref<Furniture> floating = SpawnChair({4, -4});
  Drag({4, -3.3f}, {4, 2});
  ASSERT_TRUE(room->IsFloating(*floating));
  int deleted = 0;
  held->onDelFurniture.Add(room.get(), [&] { ++deleted; });
  floating->onDelFurniture.Add(room.get(), [&] { ++deleted; });

  Press({8, -3.3f});
  MoveTo({6, -3.3f});
  ASSERT_EQ(room->dragedFurnitures.size(), 1u);
  FurnitureGlobal::Instance().SetEditing(false);
  Release();
  StepFrames(2);
  EXPECT_EQ(deleted, 2);
  EXPECT_FALSE(held);
  EXPECT_FALSE(floating);
  EXPECT_EQ(room->PieceCount(), 1);
  EXPECT_TRUE(room->floatFurnitures.empty());
}

TEST_F(FurnRoomTest, OutsideDecoratingAPieceCannotBeMoved) {
  Furniture& chair = StandPiece<Furniture_OnGround>({-8, -4}, {1, 1});
  FurnitureGlobal::Instance().SetEditing(false);
  Drag({-8, -3.5f}, {5, -3.5f});
  EXPECT_NEAR(chair.pos().x, -8, 1e-3);
}

TEST_F(FurnRoomTest, ARecordOfAnotherKindKeepsThePiecesOwnTypeAndSite) {
  Furniture& bed = StandPiece<Furniture_OnGround>({-8, -4}, {2, 1});
  bed.furnitureType = FurnitureType::home_chuang1;
  BasicSaveData foreign;
  foreign.lPos = {3, -4, 0};
  foreign.order = 7;
  const SaveDataPtr parsed = FurnitureSaveData().ForceParseData(foreign);
  auto& record = static_cast<FurnitureSaveData&>(*parsed);
  EXPECT_FALSE(record.furnSaveData);
  EXPECT_FLOAT_EQ(record.scaleX, 1);

  bed.LoadFrom(record);
  EXPECT_EQ(bed.furnitureType, FurnitureType::home_chuang1);
  EXPECT_EQ(bed.siteType, FurnitureSiteType::OnGround);
  EXPECT_FLOAT_EQ(bed.node().LocalPosition().x, 3);
}

TEST_F(FurnRoomTest, APieceKeepsTheStateOfThePropsInsideItAndTakesThemThroughItsLife) {
  // Built as the spawner builds a piece, the knob first, and brought back from `record`, if any.
  const auto build = [&](const SaveDataPtr& record) -> Knob& {
    Node& node = AddBox("cooker", {-8, -4}, {2, 1});
    Knob& knob = Node::Create("burner", node).Add<Knob>();
    auto& piece = node.Add<Furniture_OnGround>();
    knob.InitAll();
    piece.InitAll();
    piece.InitCycle();
    if (record) record->ApplySaveDataToEntity(piece.saveEntity());
    piece.InitInVessel();
    piece.Init_DoneData();
    return knob;
  };
  Knob& lit = build(nullptr);
  lit.isOn = true;
  const SaveDataPtr record = lit.node().Parent()->Require<Furniture>().saveEntity().GenSaveData();

  const Knob& again = build(record);
  EXPECT_TRUE(again.isOn);
  EXPECT_EQ(again.story, (std::vector<std::string>{"InitCycle", "Load", "InitInVessel", "DoneData"}));

  // A piece saved before its props were: they start as its drawing has them.
  auto& older = static_cast<FurnitureSaveData&>(*record);
  older.partDatas.clear();
  older.partPaths.clear();
  const Knob& old = build(record);
  EXPECT_FALSE(old.isOn);
  EXPECT_EQ(old.story, (std::vector<std::string>{"InitCycle", "FirstRun", "InitInVessel", "DoneData"}));
}

TEST_F(FurnRoomTest, ThePropOnAPiecesOwnNodeIsSavedWhereThePieceStandsAtEveryVisit) {
  // Made where the spawner makes a piece, out of sight, and moved to its record, as a floor lamp with its chime is.
  const auto build = [&](const SaveDataPtr& record) -> Furniture& {
    Node& node = AddBox("lamp", {0, 30}, {1, 3});
    auto& chime = node.Add<BasicEntity>();
    auto& piece = node.Add<Furniture_OnGround>();
    chime.InitAll();
    piece.InitAll();
    piece.InitCycle();
    record->ApplySaveDataToEntity(piece.saveEntity());
    piece.InitInVessel();
    piece.Init_DoneData();
    return piece;
  };
  // The first visit's record keeps no props.
  auto firstVisit = std::make_shared<FurnitureSaveData>();
  firstVisit->lPos = {-8, -4, 0};
  SaveDataPtr record = firstVisit;
  for (int visit = 1; visit <= 3; ++visit) {
    record = build(record).saveEntity().GenSaveData();
    const auto& saved = static_cast<const FurnitureSaveData&>(*record);
    ASSERT_EQ(saved.partPaths.front(), ".");
    EXPECT_EQ(static_cast<const BasicSaveData&>(*saved.partDatas.front()).lPos, Vec3(-8, -4, 0)) << "visit " << visit;
  }
}

TEST_F(FurnRoomTest, AStandingPiecesShelvesWorkOnlyOnTheFloorAndOneThatItsDoorKeepsShutStaysShut) {
  Furniture& cupboard = AddPiece<Furniture_OnGround>({-8, -4}, {2, 2});
  Vessel& open = AddVessel({-8.5f, -3}, Vec2(0.8f));
  Vessel& shut = AddVessel({-7.5f, -3}, Vec2(0.8f));
  for (Vessel* shelf : {&open, &shut}) shelf->node().SetParent(cupboard.node());
  shut.SetVesselCanUse(false);
  floor->InVessel(cupboard);
  StepSeconds(0.5);

  Press({-8, -3.9f});
  MoveTo({-4, -3.9f});
  EXPECT_FALSE(open.canUseVessel) << "held";
  MoveTo({0, -3.9f});
  Release();
  StepSeconds(0.5);
  ASSERT_EQ(cupboard.parentVessel.get(), floor.get());
  EXPECT_TRUE(open.canUseVessel);
  EXPECT_FALSE(shut.canUseVessel);
}

TEST_F(FurnRoomTest, AMirroredPieceComesBackMirroredOnTheSameFootprint) {
  // Its footprint lies off its origin, so that mirroring about the origin would move it.
  Furniture& sofa = AddPiece<Furniture_OnGround>({-8, -4}, {3, 1}, FurnitureSiteType::OnGround, 0.5f);
  const FurnBox before = sofa.groundSpaceBounds();
  sofa.node().SetLocalScale({-1, 1, 1});
  EXPECT_NEAR(sofa.groundSpaceBounds().center.x, before.center.x, 1e-4);

  FurnitureSaveData record;
  sofa.SaveTo(record);
  EXPECT_FLOAT_EQ(record.scaleX, -1);
  sofa.node().SetLocalScale(Vec3(1));
  sofa.LoadFrom(record);
  EXPECT_FLOAT_EQ(sofa.node().LocalScale().x, -1);
}

TEST_F(FurnRoomTest, ItsRingIsWhiteStandingYellowHeldAndRedFloatingAndMadeOnceAKind) {
  Furniture& chair = SpawnChair({-8, -4});
  ASSERT_TRUE(chair.border) << "decorating is on: the ring shows";
  EXPECT_TRUE(chair.border->node().ActiveSelf());
  EXPECT_EQ(chair.border->color, Color(1, 1, 1, 1));

  Press({-8, -3.2f});
  MoveTo({-6, -3.2f});
  EXPECT_GT(chair.border->color.r, 0.9f);
  EXPECT_LT(chair.border->color.b, 0.5f) << "yellow while held";
  MoveTo({-6, 1.5f});
  Release();
  ASSERT_TRUE(room->IsFloating(chair));
  for (int step = 0; step < 4; ++step) {
    StepSeconds(0.2f);
    EXPECT_GT(chair.border->color.r, 0.9f);
    EXPECT_LT(chair.border->color.g, 0.5f) << "red, pulsing, while it floats";
  }

  const Furniture& other = SpawnChair({8, -4});
  EXPECT_EQ(other.border->sprite, chair.border->sprite) << "one ring for each kind of piece";
  FurnitureGlobal::Instance().SetEditing(false);
  EXPECT_FALSE(other.border->node().ActiveSelf()) << "hidden when decorating ends";
}

}  // namespace
}  // namespace tt
