/*
 * Puts characters on a play stage and checks that their state survives being saved, rebuilt,
 * interrupted and moved. Three small vessels defined here give them a bench to interact with, a
 * toy world to shrink in and a drawer to go to, and the fixture spawns one character for every
 * test. Interactions and saves are set off by sending their events directly. Motions and moves
 * take time, so tests step the clock between a cause and its check.
 */
#include "game/characters/character.h"

#include "engine/audio/audio_clip.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/data_folder.h"
#include "game/characters/character_point.h"
#include "game/core/active_place.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_const.h"
#include "game/vessels/hand_slot.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class Bench : public Vessel, public IInteractionTrigger {
 public:
  COMPONENT(Bench, Vessel)
};

DEFINE_TYPE(Bench);

// Has nothing of its own: being an IMiniPlayVessel is what makes it a toy world for whoever is put
// in.
class DollHouse : public Vessel, public IMiniPlayVessel {
 public:
  COMPONENT(DollHouse, Vessel)
};

DEFINE_TYPE(DollHouse);

/// A drawer of one tab.
class OneTabDrawer : public Vessel, public IDrawer, public IBagBanContentVessel, public ICharaBagBanContent {
 public:
  Ref<Character> GetTarChara(std::string_view name) override { return FindAmong(childGoodss, name); }
  COMPONENT(OneTabDrawer, Vessel)
  std::vector<Tab> Tabs() override { return {{BagBanTitleType::chara, this}}; }
  std::vector<Ref<IInBagBanStuff>> GetChildStuff() override { return node().GetAllBelow<IInBagBanStuff>(); }
  // The tab can be ignored because there is only one, and everything goes into this vessel.
  void PutInBagBan(Goods& goods, BagBanTitleType) override { InVessel(goods); }
  float CamMoveY() const override { return 0; }
  void CloseBanshi_Coro() override {}
  void InterruptScroll() override {}
};

DEFINE_TYPE(OneTabDrawer);

class Townsperson : public PlayStage {
 protected:
  Character& Spawn(Vec2 position) {
    Character& chara = *SpawnManager::CreateObject(MyConst::people_normal, place, Vec3(position, 0)).Get<Character>();
    // One frame lets the new character start up before a test uses her.
    StepFrames(1);
    return chara;
  }
  // The benches stand in the same spot and differ by name, which is what a saved trigger is found
  // by.
  Bench& AddBench(std::string name) {
    Bench& bench = AddVessel<Bench>({5, -3}, {2, 1}, _MyTitleEnum::chair);
    bench.node().SetName(std::move(name));
    return bench;
  }

  // Built with the fixture object, after PlayStage's constructor and before SetUp, so the stage
  // must be able to spawn by then.
  Character& chara = Spawn({0, -4});
};

TEST_F(Townsperson, CapturingItsStateChangesNothingAndAnotherCanTakeItUp) {
  Bench &first = AddBench("first"), &second = AddBench("second");
  // The teddy gets listed as a trigger too, ahead of the benches.
  chara.lHandVessel->InVessel(SpawnTeddy({1, -4}), 1, false);
  chara.AddTrigger(first);
  chara.AddTrigger(second);
  chara.nowInterTrigger = second;
  chara.PlayAnim("kanshu", true);

  const InterSaveData state = chara.GetInterSaveData();
  // The live list keeps all three triggers. The saved one holds only the benches, because what a
  // hand holds is left out.
  EXPECT_EQ(chara.interTriggerList.size(), 3u);
  EXPECT_EQ(state.triggerSaveData.size(), 2u);

  // What a hand has listed by then must not shift the index.
  Character& heir = Spawn({-5, -4});
  heir.lHandVessel->InVessel(SpawnTeddy({-4, -4}), 1, true);
  heir.SetInterSaveData(state);
  // Her own teddy is already listed, so an index applied to the whole list would pick the first
  // bench.
  EXPECT_EQ(heir.nowInterTrigger.get(), &second);
  EXPECT_EQ(heir.GetNowFace(), "kanshu");

  // With the name changed, the saved record of the second bench finds nothing, and the first
  // becomes the current one.
  second.node().SetName("moved away");
  Character& another = Spawn({-8, -4});
  another.SetInterSaveData(state);
  EXPECT_EQ(another.nowInterTrigger.get(), &first);

  // A greeting that returns to idling is not worth resuming, so the state names the idle motion
  // instead.
  chara.PlayAnim_Back({"dazhaohu"});
  EXPECT_EQ(chara.GetInterSaveData().animName, "daiji/moren1");
}

TEST_F(Townsperson, OneSavedWithNoMotionUnderWayIsSavedSoAgainAfterARebuild) {
  Bench& seat = AddBench("seat");
  // The seat is listed but not made current, so the saved state has a trigger and still no motion.
  chara.AddTrigger(seat);
  const InterSaveData idle = chara.GetInterSaveData();
  ASSERT_EQ(idle.nowTriggerIndex, InterSaveData::kNoMotion);

  Character& rebuilt = Spawn({-5, -4});
  rebuilt.SetInterSaveData(idle);
  EXPECT_FALSE(rebuilt.nowInterTrigger) << "she would come back busy with her seat";
  EXPECT_EQ(rebuilt.GetInterSaveData().nowTriggerIndex, InterSaveData::kNoMotion);
}

TEST_F(Townsperson, MakeUpComesOffToTheFaceSheHadBeforeItEvenAfterAReload) {
  CharaSaveData saved;
  chara.SaveTo(saved);
  const std::string ownMouth = saved.CurMakeData.SkinDict.GetOr(ClothesPartType::mouth);
  saved.CurMakeData.SkinDict[ClothesPartType::mouth] = "lipstick";
  // The save carries two mouths: the one worn now and the one to go back to when the make-up comes
  // off. A reload must keep them apart.
  saved.CurMakeData.curMakeCharaInitData.initSkinDict[ClothesPartType::mouth] = ownMouth;

  // A fresh character, so nothing can be left over from the first one.
  Character& reloaded = Spawn({-5, -4});
  reloaded.LoadFrom(saved);
  EXPECT_EQ(reloaded.CurMakeData.SkinDict.GetOr(ClothesPartType::mouth), "lipstick");
  EXPECT_EQ(reloaded.CurMakeData.curMakeCharaInitData.initSkinDict.GetOr(ClothesPartType::mouth), ownMouth);
}

TEST_F(Townsperson, ASitterKeepsItsLegsFoldedExceptOnTheToilet) {
  chara.SitDown();
  chara.PlayAnim_Back({"dazhaohu"});
  // The folded legs run on a track of their own, so the greeting can play over them.
  EXPECT_EQ(chara.skAnim->CurrentName(Actor::kSeatTrack), "zuo_tongyong");
  // Waits just past the end of the greeting, after which she must sit again and not stand.
  StepSeconds(chara.skAnim->DurationOf("dazhaohu") + 0.1);
  EXPECT_EQ(chara.GetNowFace(), "tuozhuai/zuo");
  chara.PlayAnim("cesuo/shagncesuo", true);
  // An empty name means that nothing plays on the seat track.
  EXPECT_EQ(chara.skAnim->CurrentName(Actor::kSeatTrack), "");

  chara.SetFaceCanChanged(false);
  // With her face locked the motion is refused, and the one under way goes on.
  EXPECT_FALSE(chara.PlayOnce("dazhaohu"));
  EXPECT_EQ(chara.GetNowFace(), "cesuo/shagncesuo");
}

TEST_F(Townsperson, AMotionPutsDownOrLocksWhatItsHandsHoldAndThenGivesThemBack) {
  Goods &dropped = SpawnTeddy({1, -4}), &kept = SpawnTeddy({2, -4});
  chara.lHandVessel->InVessel(dropped, 1, false);
  chara.rHandVessel->InVessel(kept, 1, false);
  const Ref<CharaInsideVessel> mouth = chara.FirstSlot(_MyTitleEnum::character_Mouth);
  // Closed beforehand, to see whether the motion later gives back a closed slot as closed.
  mouth->SetVesselCanUse(false);

  using enum _MyNewTitleEnum;
  // The left hand, given 1, lets its teddy go. The right, given 0, keeps its own but locks it
  // against touch.
  const Humanoid::SlotUse before =
      chara.SetCharaVesselCanUse({{characters_handL, 1}, {characters_handR, 0}, {character_Mouth, 2}}, false);
  EXPECT_FALSE(dropped.node().IsInside(chara.node()));
  EXPECT_TRUE(dropped.canTouch);
  EXPECT_TRUE(kept.node().IsInside(chara.node()));
  EXPECT_FALSE(kept.canTouch);
  EXPECT_TRUE(kept.CanTouchUnlocked()) << "a save in the middle of the motion would freeze it";

  // Restores each slot to its recorded state. Simply opening them all would also open the mouth,
  // which was closed from the start.
  chara.SetCharaVesselCanUse(before);
  EXPECT_TRUE(kept.canTouch);
  EXPECT_TRUE(chara.lHandVessel->canUseVessel && chara.rHandVessel->canUseVessel);
  EXPECT_FALSE(mouth->canUseVessel);
}

TEST_F(Townsperson, ATriggerHearsTheStartTheEventsAndTheEndOfItsMotion) {
  Bench& trigger = AddBench("bench");
  std::string heard;
  // Adds a space after each event, so one string shows the order, the number and the names of all
  // that was heard.
  trigger.onPlayAnim.Add(Forever(), [&](const std::string&, const std::string& event) { heard += event + " "; });
  EventManager::Send(EventID::onClickInterBanAnim, InterEventArgs{chara, trigger, InterType::food, "chi/chi2"});
  EXPECT_EQ(chara.nowInterTrigger.get(), &trigger);
  // The extra half second lets the end event arrive and the current trigger be cleared.
  StepSeconds(chara.skAnim->DurationOf("chi/chi2") + 0.5);
  EXPECT_EQ(heard, "start chi end ");
  EXPECT_FALSE(chara.nowInterTrigger);
}

TEST_F(Townsperson, IsHalfItsSizeAndTakesNothingInAToyWorld) {
  AddVessel<DollHouse>({5, -3}, {2, 1}).InVessel(chara);
  // The change of size takes time, both on the way in and on the way out.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(chara.localScale().x, 0.5f);
  EXPECT_FALSE(chara.lHandVessel->canUseVessel);
  chara.OutVessel(true);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(chara.localScale().x, 1);
  EXPECT_TRUE(chara.lHandVessel->canUseVessel);
}

TEST_F(Townsperson, GoesToTheDrawerForASaveAndComesBackAsItWas) {
  OneTabDrawer& drawer = AddVessel<OneTabDrawer>({0, 10}, {2, 1}, _MyTitleEnum::bagBan);
  // Must be set before the save event, which sends her to this drawer.
  ActivePlace::Get().drawer = drawer.node();
  Bench& bench = AddBench("bench");
  bench.InVessel(chara);
  StepSeconds(1);
  // Taken once she has settled on the bench, since this is the exact spot she must return to.
  const Vec3 spot = chara.pos();
  chara.isNeedBackBan = true;
  chara.SwitchToward(kFacingRight);
  chara.PlayAnim("kanshu", true);

  EventManager::Send(EventID::SaveRoomData_Before);
  // Checked without stepping a frame: she must be in the drawer by the time the event returns, so
  // that the save that follows finds her there.
  ASSERT_TRUE(chara.IsInDrawer());
  chara.OnInBanShi();
  EventManager::Send(EventID::saveDataDone_pullBackScene);
  StepSeconds(1);

  EXPECT_EQ(chara.parentVessel.get(), &bench);
  EXPECT_EQ(chara.pos(), spot);
  EXPECT_EQ(chara.GetNowToward(), kFacingRight);
  EXPECT_EQ(chara.GetNowFace(), "kanshu");
  // No CharacterPoint may stay in use once she is back, or one would be left behind at each save.
  EXPECT_TRUE(SpawnManager::GetAllUsingEntity<CharacterPoint>().empty());
}

TEST_F(Townsperson, ATapPlaysItsRecordedVoiceIfTheFileIsThere) {
  const auto sounding = [] {
    return std::ranges::count_if(AudioManager::Instance().SourceItems(), [](auto& item) { return !item->isCollect; });
  };
  chara.audioname = "hello";
  chara.onTouchClick();
  // Counted after a tap without the file. No time passes before the second tap, so the sounds of
  // the first are in both counts and cancel out.
  const auto without = sounding();
  // The file name is her audioname with the .wav ending. It is written after the first tap, so the
  // file must be looked for at each tap.
  DataFolder::Get().Write("sound/hello.wav", AudioManager::Instance().GetAudioClip(SoundType::girlHello)->ToWav());
  chara.onTouchClick();
  EXPECT_EQ(sounding() - without, 5);
}

}  // namespace
}  // namespace tt
