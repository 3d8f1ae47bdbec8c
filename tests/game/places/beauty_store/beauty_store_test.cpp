/*
 * Exercises the beauty store in the running game: the riders a bus brings, the machine that holds
 * its sitter, the makeup remover and the brushes. Each test enters the room anew, and props are
 * found by node name in the loaded scene, so those names must stay in step with the tests. The bus
 * tests seat riders on a staged trip and call BusDrop or the room directly; the machine test runs
 * on stepped time; the brush test only asks which stroke would be made and paints no face.
 */
#include <cmath>

#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/modules/module_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/places/beauty_store/beauty_store.h"
#include "game/places/beauty_store/makeup_machine.h"
#include "game/props/beauty/face_items.h"
#include "game/props/makeup_remover.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/bus_drop.h"
#include "game/travel/fish_bus.h"
#include "game/vessels/moving_vessel.h"
#include "support/bus_trip.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class BeautyStore : public WholeGame {
 protected:
  void SetUp() override { Go(ByName<RoomNameType>("BeautyStore")); }

  static BeautyShopRoomBase& Root() { return *RoomBase::GetInstance<BeautyShopRoomBase>(); }
  template <class T>
  static T& Named(std::string_view name) {
    const Ref<Node> node = Root().node().FindDeep(name);
    EXPECT_TRUE(node) << name;
    return *node->Get<T>();
  }
  /// A bus on its way here from the hub.
  static Qob_SmallFishBus& Arriving(std::string para = "") {
    return bus_trip::Arriving(RoomNameType::SelectRoom, para);
  }
  // Puts a new rider in one vessel of the bus, counted from 0. The boarding tween is completed at
  // once so that it is not still moving the rider when it gets off, and the scale is set after
  // boarding so that it is the size the rider has on the bus.
  static Goods& Rider(Qob_SmallFishBus& bus, int vessel, float scale) {
    Goods& rider = *SpawnManager::CreateObject(28802, MyGlobal::activeRoom_Tf()).Get<Goods>();
    bus.Vessels()[vessel]->InVessel(rider);
    rider.move_Tween.Complete();
    rider.node().SetLocalScale(Vec3(scale));
    return rider;
  }
  // Counts the face paints in use anywhere, so callers compare with a count taken beforehand and
  // not with zero.
  static int Paints() { return static_cast<int>(SpawnManager::GetAllUsingEntity<TevFacePaint>().size()); }
};

TEST_F(BeautyStore, RidersGetOffFromTheFrontOfTheBusToItsBackAboutTheGroupKeepingTheirSize) {
  Qob_SmallFishBus& bus = Arriving();
  // The seat's rider boards first, so that the order is the vessels' and not that of boarding.
  Goods& seat = Rider(bus, 2, 0.7f);
  Goods& front1 = Rider(bus, 0, 0.8f);
  Goods& left = Rider(bus, 1, 1.1f);
  // A second rider in vessel 0 shows the order within one vessel as well as between vessels.
  Goods& front2 = Rider(bus, 0, 0.9f);
  std::vector<Goods*> order;
  Node& group = *Root().BeautyShop2Pos;
  BusDrop::MoveFishBusGoodsFun(bus, group, [&](Goods& rider) {
    order.push_back(&rider);
    // Placed about the group, while still on the bus.
    EXPECT_EQ(rider.node().Parent().get(), &group);
    // The spot is relative to the group: whole units across, at most 5 to either side, and at most
    // half a unit up or down. A rider at (3, -0.4) passes, one at (2.5, 0) does not.
    const Vec3 spot = rider.node().LocalPosition();
    EXPECT_EQ(spot.x, std::round(spot.x));
    EXPECT_LE(std::abs(spot.x), 5);
    EXPECT_LE(std::abs(spot.y), 0.5f);
  });
  // They boarded as seat, front1, left, front2. They get off by vessel 0, 1, 2, and within vessel
  // 0 in the order they boarded.
  EXPECT_EQ(order, (std::vector<Goods*>{&front1, &front2, &left, &seat}));
  for (const Ref<Vessel>& vessel : bus.Vessels()) EXPECT_TRUE(vessel->childGoodss.empty());
  EXPECT_FLOAT_EQ(seat.node().LocalScale().x, 0.7f);
  EXPECT_FLOAT_EQ(left.node().LocalScale().x, 1.1f);
  // Only the old vessel is ruled out; having no vessel, or another one, passes too.
  EXPECT_NE(front2.parentVessel.get(), bus.Vessels()[0].get());
}

TEST_F(BeautyStore, ABusStandsTheViewBackOverTheShopFloorAndTheTripIsForgottenEitherWay) {
  const float savedX = Root().camPosX;
  Qob_SmallFishBus& bus = Arriving();
  Goods& rider = Rider(bus, 2, 1);
  Root().CheckSmallFishBusFun();
  EXPECT_FALSE(rider.parentVessel.get() == bus.Vessels()[2].get());
  EXPECT_FALSE(Root().comeBus) << "no stop takes the bus";
  EXPECT_NEAR(SceneProperty::MainCam()->size, BeautyShopRoomBase::kBusViewSize, 1e-3f);
  EXPECT_NEAR(SceneProperty::camPos().x, MoveCam::GetClampXFun(BeautyShopRoomBase::kBusViewX), 1e-3f);
  // The view was moved for the bus alone, so the position the room keeps for itself must not have
  // followed it.
  EXPECT_EQ(Root().camPosX, savedX);
  EXPECT_EQ(DontDestory::Instance().busFromRoomName, RoomNameType::None);

  // A bus whose extra text differs is on another trip: its rider stays aboard.
  Qob_SmallFishBus& other = Arriving("2");
  Goods& stays = Rider(other, 0, 1);
  Root().CheckSmallFishBusFun();
  EXPECT_EQ(stays.parentVessel.get(), other.Vessels()[0].get());
  // The trip is cleared even though nobody got off; a name left here would keep it standing for a
  // later check.
  EXPECT_EQ(DontDestory::Instance().busComeRoomName, RoomNameType::None);
}

TEST_F(BeautyStore, TheMachineHoldsItsSitterTillTheHoodIsUpAndASaveMidwayFreesHer) {
  auto& machine = Named<TevRandomHZ>("machine");
  auto& customer = Named<Character>("npc_customer");
  auto& stylist = Named<Character>("npc_stylist");
  // Set to false first, so that the true read below has to come from the boarding and not from the
  // loaded save.
  SaveManager::DataInfo().FurniturePieceInfoDic["BeautyShopPiece10"] = false;
  // No frame is stepped between this call and the checks after it, so the book piece, the locked
  // sitter and the closed chair must all be set while she is being seated.
  machine.chair->InVessel(customer);
  EXPECT_TRUE(SaveManager::DataInfo().FurniturePieceInfoDic.GetOr("BeautyShopPiece10")) << "its book piece";
  EXPECT_FALSE(machine.canchange);
  EXPECT_FALSE(customer.canTouch);
  EXPECT_FALSE(machine.chair->canUseVessel) << "nobody else gets in while it works";
  EXPECT_TRUE(machine.front->canUseVessel);
  // Two hood moves and the shake between them make up one run; the half second on top lets the
  // last move end.
  StepSeconds(TevRandomHZ::kHoodSeconds * 2 + TevRandomHZ::kShakeSeconds + 0.5);
  EXPECT_TRUE(machine.canchange);
  EXPECT_TRUE(customer.canTouch);
  EXPECT_FALSE(machine.front->canUseVessel);
  EXPECT_NEAR(machine.top->LocalPosition().y, TevRandomHZ::kHoodUp, 1e-3f);

  // The next sitter is caught by a save while the hood is down: she is left free, and the machine idle.
  customer.OutVessel(true);
  machine.chair->InVessel(stylist);
  StepSeconds(1);
  // No time is stepped after the event, so freeing the sitter and raising the hood must both
  // happen while it is handled, not in a tween that would end later.
  EventManager::Send(EventID::SaveRoomData_BeforeB);
  EXPECT_TRUE(stylist.canTouch);
  EXPECT_TRUE(machine.canchange);
  EXPECT_TRUE(machine.chair->canUseVessel);
  EXPECT_NEAR(machine.top->LocalPosition().y, TevRandomHZ::kHoodUp, 1e-3f) << "the hood is not left down";

  // A save made without leaving, as the decoration board makes, leaves the machine working for the rest of the stay.
  stylist.OutVessel(true);
  machine.chair->InVessel(customer);
  EXPECT_FALSE(machine.canchange);
  StepSeconds(TevRandomHZ::kHoodSeconds * 2 + TevRandomHZ::kShakeSeconds + 0.5);
  EXPECT_TRUE(machine.canchange);
  EXPECT_TRUE(customer.canTouch);
}

TEST_F(BeautyStore, TheRemoverGivesBackThePaintItWipesOffAndNothingForABareFace) {
  auto& stylist = Named<Character>("npc_stylist");
  auto& remover = Named<Kux_xzs>("makeupRemover");
  const int paints = Paints();
  remover.Remover(stylist, false);
  // Frames are stepped before counting so that a paint appearing a little late would still be
  // noticed.
  StepFrames(2);
  EXPECT_EQ(Paints(), paints);

  // The total cannot tell which paint came back, so this counts those of one skin; each comparison
  // adds 1 or 0.
  const auto carrying = [](std::string_view skin) {
    int count = 0;
    for (const Ref<TevFacePaint>& paint : SpawnManager::GetAllUsingEntity<TevFacePaint>())
      count += paint->skinname == skin;
    return count;
  };
  // Taken before the face is painted, as the store may already hold paints of this skin.
  const int flowers = carrying("caihui/caihui3");
  stylist.PutOnMakeup(ClothesPartType::facePaint, "caihui/caihui3", "");
  remover.Remover(stylist, false);
  StepFrames(2);
  EXPECT_EQ(Paints(), paints + 1);
  EXPECT_EQ(carrying("caihui/caihui3"), flowers + 1);
  EXPECT_TRUE(stylist.CurMakeData.SkinOf(ClothesPartType::facePaint).empty());
}

TEST_F(BeautyStore, ABrushPaintsItsOwnSkinOrThePartsPlainOneAndABlusherWithAFigureTintsTheFigure) {
  auto& brush = Named<TevMakeUp>("glitterBrush");
  using P = ClothesPartType;
  // Each row gives a brush its kind, skin name and figure flag, then the part and skin path
  // expected. An eyeshadow brush without a name gives yanying/yanying, and one named yanying2
  // gives yanying/yanying2. An unnamed eyebrow brush and the lips row have a part but an empty
  // path, while makeup_brush has no part at all.
  const struct {
    InterType kind;
    std::string skin;
    bool figure;
    std::optional<P> part;
    std::string painted;
  } cases[] = {
      {InterType::makeup_eyeshadow, "", false, P::eyeshadow, "yanying/yanying"},
      {InterType::makeup_eyeshadow, "yanying2", false, P::eyeshadow, "yanying/yanying2"},
      {InterType::makeup_cheek, "", false, P::makeup_cheek, "saihong/saihong"},
      {InterType::makeup_cheek, "saihong2", true, P::figure, ""},
      {InterType::makeup_eyebrow, "", false, P::eyebrow, ""},
      {InterType::makeup_eyebrow, "mei3", false, P::eyebrow, "meimao/mei3"},
      {InterType::makeup_lips, "zui2", false, P::mouth, ""},
      {InterType::makeup_brush, "", false, std::nullopt, ""},
  };
  for (const auto& [kind, skin, figure, part, painted] : cases) {
    // One brush serves every row, so all three fields are set each time; a figure flag left from
    // the row before could change the part.
    brush.interType = kind;
    brush.newSkinname = skin;
    brush.figure = figure;
    const TevMakeUp::Stroke stroke = brush.StrokeOf();
    EXPECT_EQ(stroke.part, part) << EnumName(kind) << " " << skin;
    EXPECT_EQ(stroke.skin, painted) << EnumName(kind) << " " << skin;
  }
}

}  // namespace
}  // namespace tt
