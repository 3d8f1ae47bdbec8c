/*
 * Checks the props behind the stage: what each holder accepts, where things end up after being put
 * in, and how a key works a locked box. Most tests build one vessel on the stage, ask CanInVessel
 * or CanInVesselTitle, then call InVessel and step time until the goods have come to rest. The
 * locked box has a fixture of its own, because box and keyhole must work together.
 */
#include "game/props/theater2/backstage.h"

#include "engine/render/sprite_renderer.h"
#include "game/characters/baby.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class Backstage : public PlayStage {
 protected:
  static constexpr int kBabyId = 1052;
};

TEST_F(Backstage, TheOctopusTakesOnlyTicketsNamedForIt) {
  auto& octopus = AddVessel<Kux_zhangyu>({0, 0}, {2, 2}, _MyTitleEnum::shelf);
  // The name must begin with the ticket's own name, so a prefix such as ticket_ is refused. A
  // suffix after an underscore is accepted, but a further digit, as in shoupiao12, is not.
  const std::pair<const char*, bool> cases[] = {
      {"shoupiao1", true},  {"shoupiao2", true},         {"shoupiao2_seat4", true},
      {"shoupiao3", false}, {"ticket_shoupiao1", false}, {"shoupiao12", false},
      {"", false},
  };
  for (const auto& [name, takes] : cases) {
    SCOPED_TRACE(name);
    Toys& ticket = AddGoods({4, kGroundY});
    ticket.node().SetName(name);
    EXPECT_EQ(octopus.CanInVessel(ticket), takes);
  }
}

TEST_F(Backstage, WhatIsPutOnTheTrapdoorFallsToTheFloorBelow) {
  auto& trapdoor = AddVessel<theater2_yc>({0, 1}, {2, 1}, _MyTitleEnum::shelf);
  Toys& teddy = AddGoods({5, 3});
  trapdoor.InVessel(teddy, Vec3(0.5f, 1, 0));
  StepSeconds(2);
  EXPECT_NE(teddy.parentVessel.get(), &trapdoor);
  EXPECT_NEAR(teddy.pos().x, 0.5f, 0.05f);
  EXPECT_NEAR(teddy.pos().y, kGroundY, 0.05f);
}

TEST_F(Backstage, TheBrushHangsByItsCordAndNothingElseGoesInItsHolder) {
  auto& holder = AddVessel<Vessel_brush>({0, 2}, {1, 1}, _MyTitleEnum::shelf);
  auto& brush = AddGoods<Theater2_brush>({4, kGroundY});
  // This point, not the brush's own origin, must come to rest at the holder's middle, (0, 2),
  // although the brush is let go beside it at (0.3, 2.5).
  Node::Create("zpoint", brush.node()).SetLocalPosition({0, -0.6f, 0});
  EXPECT_FALSE(holder.CanInVesselTitle(AddGoods({6, kGroundY})));
  ASSERT_TRUE(holder.CanInVesselTitle(brush));
  holder.InVessel(brush, Vec3(0.3f, 2.5f, 0));
  StepSeconds(2);
  EXPECT_NEAR(brush.node().FindDeep("zpoint")->Position().x, 0, 0.05f);
  EXPECT_NEAR(brush.node().FindDeep("zpoint")->Position().y, 2, 0.05f);
}

TEST_F(Backstage, TheShowerAlwaysTakesABaby) {
  // The title neverIn does not keep the baby out, while ordinary goods are still refused.
  auto& shower = AddVessel<Baby_linyu>({0, 0}, {3, 4}, _MyTitleEnum::neverIn);
  Ho_Baby& baby = *SpawnManager::CreateObject(kBabyId, place, Vec3(5, kGroundY, 0)).Get<Ho_Baby>();
  StepFrames(2);
  EXPECT_TRUE(shower.CanInVessel(baby));
  EXPECT_FALSE(shower.CanInVessel(AddGoods({6, kGroundY})));
}

/// A locked box with its keyhole below it.
class LockedBox : public PlayStage {
 protected:
  LockedBox() {
    Node& node = AddBox("box", {0, 0}, {2, 2});
    node.Add<MyCollButton>();
    box = &node.Add<OpenCloseShelf>();
    box->canUse = false;
    box->InitAll();
    // Nothing hands the box to the keyhole; being a child node of the box is the one link the
    // fixture sets up between them.
    Node& hole = Node::Create("keyhole", node);
    hole.Add<BoxCollider>().size = Vec2(0.8f);
    keyhole = &hole.Add<Theater2_BX>();
    keyhole->Mytitle = _MyTitleEnum::shelf;
    keyhole->InitAll();
    StepFrames(1);
  }
  void TapBox() {
    // The point lies inside the box, which reaches 1 from its middle, but outside the keyhole,
    // which reaches 0.4, so the tap goes to the box.
    Press({0.8f, 0.8f});
    Release();
  }

  OpenCloseShelf* box = nullptr;
  Theater2_BX* keyhole = nullptr;
};

TEST_F(LockedBox, TheKeyOpensItAndFallsOutAndATapShutsAndLocksIt) {
  Theater2_ys& key = AddGoods<Theater2_ys>({5, kGroundY});
  EXPECT_FALSE(keyhole->CanInVessel(AddGoods({6, kGroundY})));
  TapBox();
  EXPECT_FALSE(box->isOpened);
  keyhole->InVessel(key);
  EXPECT_TRUE(box->isOpened && box->canUse);
  StepSeconds(2);
  EXPECT_NE(key.parentVessel.get(), keyhole);
  EXPECT_TRUE(keyhole->childGoodss.empty());
  TapBox();
  // Shutting also clears canUse, so the next tap does nothing.
  EXPECT_FALSE(box->isOpened || box->canUse);
  TapBox();
  EXPECT_FALSE(box->isOpened);
}

TEST_F(Backstage, WhatTheBoxHoldsIsSeenOnlyInsideItAndItsKeyStaysOut) {
  auto& inside = AddVessel<Theater2_BXVessel>({0, 0}, {2, 2}, _MyTitleEnum::shelf);
  Goods& teddy = SpawnTeddy({5, kGroundY});
  EXPECT_FALSE(inside.CanInVessel(AddGoods<Theater2_ys>({7, kGroundY})));
  // This is a reference, so both checks below read the renderer's present value.
  const MaskInteraction& mask = teddy.node().Require<SpriteRenderer>().maskInteraction;
  inside.InVessel(teddy);
  EXPECT_EQ(mask, MaskInteraction::VisibleInsideMask);
  inside.OutVessel(teddy);
  EXPECT_EQ(mask, MaskInteraction::None);
}

}  // namespace
}  // namespace tt
