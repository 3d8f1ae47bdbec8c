/*
 * Lets only game cards into the slot and cross-fades the screen to the picture that the card's
 * name selects. Putting a card in and loading a place with one already there both go through
 * ShowGameOf; taking it out blanks both pictures.
 */
#include "game/props/game_console.h"

#include "engine/render/sprite_renderer.h"

namespace tt {

DEFINE_TYPE(DBA_GameCard);
DEFINE_TYPE(DBA_GameCardVessel);

namespace {

// What the names of the two cards contain.
constexpr std::string_view kFirstCard = "duobaan_xiaojiadian4_1", kSecondCard = "duobaan_xiaojiadian3_1";

void CrossFade(SpriteRenderer& in, SpriteRenderer& out) {
  Tweens::Fade(in, 1, 0.5f);
  Tweens::Fade(out, 0, 0.2f);
}

}  // namespace

void DBA_GameCardVessel::Init_DoneData() {
  Base::Init_DoneData();
  if (!childGoodss.empty()) ShowGameOf(*childGoodss.back());
}

bool DBA_GameCardVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<DBA_GameCard>() && Base::CanInVessel(goods);
}

void DBA_GameCardVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Base::HowDoInVessel(goods, dropPos);
  ShowGameOf(goods);
}

void DBA_GameCardVessel::OutVessel(Goods& goods) {
  Base::OutVessel(goods);
  for (const Ref<SpriteRenderer>& game : {GameCard_1, GameCard_2}) {
    // A fade still running would bring the picture back after its alpha is set to 0.
    Tweens::Kill(*game);
    game->color.a = 0;
  }
}

void DBA_GameCardVessel::ShowGameOf(const Goods& card) {
  // A card whose name contains neither text leaves the screen as it was.
  const std::string& name = card.node().Name();
  if (name.find(kFirstCard) != std::string::npos) CrossFade(*GameCard_1, *GameCard_2);
  if (name.find(kSecondCard) != std::string::npos) CrossFade(*GameCard_2, *GameCard_1);
}

}  // namespace tt
