/*
 * Decides what the home's props accept, and what they show or allow once their contents change.
 * The games machine follows its vessel's add and remove events and turns a card's number into a
 * screen picture. The seat box and its seat lock each other: an occupied seat blocks opening, and
 * an open box closes the seat.
 */
#include "game/places/my_home/furnishings.h"

#include "engine/skeleton/skeleton.h"
#include "engine/text/text_renderer.h"
#include "game/characters/character.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(BedTopVessel);
DEFINE_TYPE(CupCover);
DEFINE_TYPE(CupCoverVessel);
DEFINE_TYPE(CupWithCover);
DEFINE_TYPE(GameCard);
DEFINE_TYPE(GameCDMachine);
DEFINE_TYPE(SingleLayerChairBox);
DEFINE_TYPE(LimitYVessel);
DEFINE_TYPE(SoupPot);
DEFINE_TYPE(TissueBox);

namespace {

constexpr int kOpenBoxOrder = -1, kShutBoxOrder = 200;

}  // namespace

bool BedTopVessel::CanInVessel(Goods& goods) { return !Ref(goods).Is<Character>(); }

bool CupCoverVessel::CanInVessel(Goods& goods) {
  const Ref<CupCover> lid = Ref(goods).As<CupCover>();
  return lid && lid->typeId == typeId;
}

void GameCDMachine::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods& card) {
    PlaySound(SoundType::myhome_set_gamecard);
    PlayCard(card);
  });
  onChildRemoved.Add(this, [this] { PlayTrack(0); });
}

void GameCDMachine::Init_DoneData() {
  // A card already in the slot is shown here without the insertion sound.
  Base::Init_DoneData();
  if (!childGoodss.empty()) PlayCard(childGoodss.front());
}

void GameCDMachine::PlayCard(Ref<Goods> goods) {
  if (const Ref<GameCard> card = goods.As<GameCard>()) PlayTrack(card->cardType);
}

// Track 0 is the picture without a card. Track 2 shows the third child and writes "2", so the
// number must be that of an existing child.
void GameCDMachine::PlayTrack(int track) {
  HideAllChildren(*screen);
  screen->Child(track).SetActive(true);
  text->SetText(std::to_string(track));
}

void SingleLayerChairBox::Toggle() {
  // Closing needs no empty seat; only opening does.
  if (isOpened || chairVessel->childGoodss.empty()) Base::Toggle();
}

void SingleLayerChairBox::ChangeState(bool open, bool isInit) {
  if (!isInit && !canUse) return;
  Base::ChangeState(open, isInit);
  chairVessel->SetVesselCanUse(!open);
  anim->node().Require<SortingGroup>().sortingOrder = open ? kOpenBoxOrder : kShutBoxOrder;
  const std::string& rest = open ? openedAnimName : closedAnimName;
  if (isInit) {
    anim->Loop(rest).SetMix(0);
  } else {
    anim->Play(open ? openAnimName : closeAnimAname);
    anim->Queue(rest, true);
  }
}

}  // namespace tt
