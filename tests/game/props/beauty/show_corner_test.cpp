/*
 * Checks three devices that are worked by a button: a record player, a stage that wipes from one
 * backdrop to the next, and a dial that steps through pictures. Each is built from bare nodes,
 * given its button and pictures through its fields, and then run for a frame before anything is
 * asked of it. Taps are made by calling onTouchClick directly, so no touch position matters. What
 * shows is read from which nodes are active, while the music is read from the shared AudioManager.
 */
#include "engine/render/sprite_renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/props/beauty/dial_screen.h"
#include "game/props/beauty/record_player.h"
#include "game/props/beauty/stage_wipe.h"
#include "game/touch/my_coll_button.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using enum SoundType;

/// A record player with two records, each with its tune and picture, and its slot beside it.
class RecordPlayer : public PlayStage {
 protected:
  RecordPlayer() {
    Node& node = AddBox("player", {0, 0}, {1, 1});
    button = &node.Add<MyCollButton>();
    slot = &AddVessel<TevChangpianVessel>({3, 0}, {1, 1}, _MyTitleEnum::shelf);
    player = &node.Add<TevBgChangpian>();
    player->collButton = button;
    player->vessel = slot;
    // The tunes and the pictures share one index, the record's number: record 1 plays fishBus_bg
    // and shows picture 1.
    player->allbg = {MyHome_bg, fishBus_bg};
    for (int i = 0; i < 2; ++i) player->screenimg.emplace_back(Node::Create("picture", node));
    // This frame comes after the fields are filled, so whatever the components do in it finds them
    // set.
    StepFrames(1);
  }

  Goods& Record(int number) {
    Goods& record = AddGoods<Toys>({6, 0});
    record.node().Add<TevChangpian>().changpianindex = number;
    return record;
  }
  void PutOn(Goods& record) {
    slot->InVessel(record, slot->node().Position());
    StepSeconds(1);
  }

  /// The picture on the screen: its number, or -1 for none.
  int Picture() const {
    for (size_t i = 0; i < player->screenimg.size(); ++i) {
      if (player->screenimg[i]->ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
  }
  static SoundType Music() { return AudioManager::Instance().nowMusicType; }

  MyCollButton* button = nullptr;
  TevChangpianVessel* slot = nullptr;
  TevBgChangpian* player = nullptr;
};

TEST_F(RecordPlayer, ARecordPlaysItsTuneAndShowsItsPictureAndTheTunePlaysOnWhenItIsTakenOff) {
  Goods& first = Record(1);
  PutOn(first);
  EXPECT_EQ(Music(), fishBus_bg);
  EXPECT_EQ(Picture(), 1);

  Goods& second = Record(0);
  // The first record has not been taken off, so this is a swap on an occupied slot.
  PutOn(second);
  EXPECT_EQ(Music(), MyHome_bg);
  EXPECT_EQ(Picture(), 0);

  second.OutVessel(true);
  EXPECT_EQ(Picture(), -1);
  EXPECT_EQ(player->bgindex, TevBgChangpian::kNoRecord);
  // Taking the record off clears the picture and the index but leaves the music alone.
  EXPECT_EQ(Music(), MyHome_bg);
}

TEST_F(RecordPlayer, OnlyRecordsGoOnTheSlot) {
  Goods& toy = AddGoods<Toys>({6, 0});
  EXPECT_FALSE(slot->CanInVessel(toy));
  EXPECT_TRUE(slot->CanInVessel(Record(0)));
}

TEST_F(RecordPlayer, SwitchedOffItClearsThePictureAndSwitchedOnItPlaysTheRecordAgainOrSilence) {
  PutOn(Record(1));
  button->onTouchClick();
  EXPECT_FALSE(player->isopen);
  EXPECT_EQ(Picture(), -1);
  EXPECT_EQ(Music(), fishBus_bg) << "the tune plays on while it is off";
  // Another tune is started while the player is off. Without it, fishBus_bg would still be playing
  // and the check after switching on would prove nothing.
  AudioManager::Instance().PlayMusic(MyHome_bg);
  button->onTouchClick();
  EXPECT_EQ(Picture(), 1);
  EXPECT_EQ(Music(), fishBus_bg);

  slot->GoodsInside().front()->OutVessel(true);
  // The player is on, so the first tap switches it off and the second on again, this time with an
  // empty slot.
  button->onTouchClick();
  button->onTouchClick();
  EXPECT_TRUE(player->isopen);
  EXPECT_EQ(Music(), none);
  EXPECT_EQ(Picture(), -1);
}

/// A stage with three backdrops and its wipe.
class StageWipe : public PlayStage {
 protected:
  StageWipe() {
    Node& node = AddBox("stage", {0, 0}, {1, 1});
    button = &node.Add<MyCollButton>();
    stage = &node.Add<TevWutai>();
    stage->change = button;
    stage->mask = Node::Create("mask", node);
    for (int i = 0; i < 3; ++i) {
      Node& backdrop = Node::Create("backdrop", node);
      // MaskOf requires a SpriteRenderer on every backdrop.
      backdrop.Add<SpriteRenderer>();
      stage->bgs.emplace_back(backdrop);
    }
    StepFrames(1);
  }

  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const Ref<Node>& backdrop : stage->bgs) shown.push_back(backdrop->ActiveSelf());
    return shown;
  }
  MaskInteraction MaskOf(int backdrop) const { return stage->bgs[backdrop]->Require<SpriteRenderer>().maskInteraction; }

  MyCollButton* button = nullptr;
  TevWutai* stage = nullptr;
};

TEST_F(StageWipe, TheWipeUncoversTheNextBackdropInTwoSecondsAndATapMeanwhileDoesNothing) {
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  button->onTouchClick();
  // Both backdrops are active during the wipe. The old one is drawn outside the mask and the new
  // one inside it, so turning the mask trades one for the other.
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(MaskOf(0), MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(MaskOf(1), MaskInteraction::VisibleInsideMask);
  StepSeconds(1);
  // Half of the two seconds has passed; the margin of 5 degrees allows for the length of a frame.
  EXPECT_NEAR(stage->mask->LocalAngles().z, 90, 5);
  button->onTouchClick();
  // Had the tap counted, the index would have gone on to 2.
  EXPECT_EQ(stage->index, 1);

  // With the second already run this makes 2.1 s, just past the end of the wipe.
  StepSeconds(1.1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  // The finished backdrop must stop heeding the mask, or it would stay clipped once the mask has
  // turned back to 0.
  EXPECT_EQ(MaskOf(1), MaskInteraction::None);
  EXPECT_EQ(stage->mask->LocalAngles().z, 0);
  EXPECT_TRUE(stage->canclick);
}

TEST_F(StageWipe, TheBackdropsComeRoundAgainAfterTheLast) {
  for (int wipe = 0; wipe < 3; ++wipe) {
    button->onTouchClick();
    // Each wipe has to finish before the next tap, since a tap during one is ignored. Three full
    // wipes take the index from 0 through 1 and 2 back to 0.
    StepSeconds(2.1);
  }
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(MaskOf(0), MaskInteraction::None);
  EXPECT_EQ(MaskOf(2), MaskInteraction::None);
}

TEST_F(PlayStage, TheDialStepsThroughItsPicturesWithThePointerOnEachOnesMark) {
  Node& node = AddBox("screen", {0, 0}, {1, 1});
  auto& knob = node.Add<MyCollButton>();
  auto& screen = node.Add<TevScreenChange>();
  screen.changecoll = knob;
  screen.zhizhen = Node::Create("pointer", node);
  for (int i = 0; i < 3; ++i) screen.allobj.emplace_back(Node::Create("picture", node));
  StepFrames(1);
  struct Step {
    int picture;
    float angle;
  };
  // The angles are not even steps, so each picture has its own. The fourth tap comes to picture 1
  // a second time and must give -125 again, which shows that the angle is set and not added to the
  // last one.
  for (const Step step : {Step{1, -125}, Step{2, -245}, Step{0, 0}, Step{1, -125}}) {
    knob.onTouchClick();
    EXPECT_EQ(screen.index, step.picture);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screen.allobj[i]->ActiveSelf(), i == step.picture);
    EXPECT_EQ(screen.zhizhen->LocalAngles().z, step.angle);
  }
}

}  // namespace
}  // namespace tt
