/*
 * Seats characters on the changing booth's chair and on the way out by calling the seats'
 * callbacks directly, and checks that only the kitten with the current character's id sets
 * anything off: the dressing panel from the booth, the trip to the town from the exit. The
 * townsperson is the one both must ignore. Curtain closings are counted as the sign that a change
 * has begun.
 */
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/core/util/my_extension.h"
#include "game/places/dressup_store/changing_room.h"
#include "game/props/open_close.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class ChangingRoom : public WholeGame {
 protected:
  ChangingRoom() {
    Go(ByName<RoomNameType>("DressupStore"));
    booth = MyGlobal::activeRoom_Tf()->GetBelow<ClothingStore_GotoChange>();
    exit = MyGlobal::activeRoom_Tf()->GetBelow<ClothingStore_GoToSelectRoom>();
    kitten = OrcRoster::GetOrc(CharacterData::currentId);
    townsperson = FindChild<Goods>(*MyGlobal::activeRoom_Tf(), "npc_c3");
    // The curtain opens by itself a moment after the place is shown; count only what follows.
    StepSeconds(1);
    booth->openCloseShelf_Coll->onOpenCloseShelf.Add(booth.get(), [this](bool open) { closings += open ? 0 : 1; });
  }

  Ref<ClothingStore_GotoChange> booth;
  Ref<ClothingStore_GoToSelectRoom> exit;
  Ref<Orc> kitten;
  Ref<Goods> townsperson;
  int closings = 0;
};

TEST_F(ChangingRoom, HerOwnCharacterOnTheSeatIsChangedOnceEvenWhenPutThereAgainAtOnce) {
  ASSERT_TRUE(booth && kitten && townsperson);
  booth->chair->onChildAddedFin(*townsperson);
  // Time passes before the checks so that a change starting late would be noticed too.
  StepSeconds(0.5);
  EXPECT_EQ(closings, 0);
  EXPECT_FALSE(Loading::IsShown());

  booth->chair->onChildAddedFin(*kitten);
  booth->chair->onChildAddedFin(*kitten);  // still locked
  // No frame runs between the two calls, so the lock has to be set within the first one; set a
  // frame later, it would let the count reach 2.
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(booth->canClick);
  Settle();
  EXPECT_TRUE(GameUI::IsUIShowed(UIPanelEnum::UI_Dressup));
  // The lock is released once the panel is up; otherwise the booth would work only once.
  EXPECT_TRUE(booth->canClick);
}

TEST_F(ChangingRoom, TheWayOutTakesHerOwnCharacterToTheTownButNotATownsperson) {
  ASSERT_TRUE(exit && exit->ves);
  exit->ves->onChildAddedFin(*townsperson);
  EXPECT_FALSE(Loading::IsShown());
  exit->ves->onChildAddedFin(*kitten);
  exit->onTouchClick();  // a press meanwhile changes nothing
  Settle();
  EXPECT_EQ(MyGlobal::activeRoomType(), RoomNameType::SelectRoom);
}

}  // namespace
}  // namespace tt
