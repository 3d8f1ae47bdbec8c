/*
 * Turns a loading card off and on and checks that each showing picks a picture for the device's
 * language, and in English its line too. The card stays inactive until its lists are filled, so
 * the first showing already finds them. The device language is shared state, which is why the
 * fixture sets it back to English.
 */
#include <set>

#include "engine/device/locale.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shell/loading.h"
#include "game/shell/localization.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class LoadingHint : public PlayStage {
 protected:
  LoadingHint() {
    Node& card = Node::Create("hint", place);
    card.SetActive(false);
    picture = &card.Add<Image>();
    line = &Node::Create("line", card).Add<Label>();
    hint = &card.Add<LoadingZi>();
    hint->hint_zh = {Picture(), Picture()};
    hint->hint_en = {Picture()};
    hint->lines_en = {LocalizationKey::loadingHint_water};
    hint->line = line;
  }
  ~LoadingHint() override { Device::SetLanguage(SystemLanguage::English); }

  // A new sprite each time, so comparing pointers tells the pictures apart.
  static SpritePtr Picture() { return Sprite::Create(Texture::Create(Pixels(4, 4))); }
  void Show() {
    hint->node().SetActive(false);
    hint->node().SetActive(true);
  }
  bool Shows(const std::vector<SpritePtr>& pictures) const {
    return std::ranges::find(pictures, picture->sprite) != pictures.end();
  }

  Image* picture = nullptr;
  Label* line = nullptr;
  LoadingZi* hint = nullptr;
};

TEST_F(LoadingHint, EachShowingPicksAPictureOfTheDevicesLanguageWithItsLine) {
  Show();
  EXPECT_TRUE(Shows(hint->hint_en));
  EXPECT_EQ(line->Text(), LocalizationConfig::Instance().Get(LocalizationKey::loadingHint_water));

  Device::SetLanguage(SystemLanguage::ChineseTraditional);
  std::set<Sprite*> seen;
  // If both pictures are equally likely, 40 showings miss one of them with a chance of 2 / 2^40.
  for (int showing = 0; showing < 40; ++showing) {
    Show();
    ASSERT_TRUE(Shows(hint->hint_zh));
    seen.insert(picture->sprite.get());
  }
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace tt
