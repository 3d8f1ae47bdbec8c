/*
 * Gives the title's scenery its small behaviours: an animated answer to a tap, an endless crossing
 * of the screen, and a figure dressed once at creation from fixed skins and two tints. The three
 * components share nothing and work on their own nodes.
 */
#include "game/shell/scenery.h"

#include "engine/core/time.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(Ticklish);
DEFINE_TYPE(Swimmer);
DEFINE_TYPE(Costume);

namespace {

constexpr int kAnswerTrack = 1;
constexpr float kAnswerFadeSeconds = 0.2f;
constexpr std::string_view kBodySlots[] = {"tou_2",        "rener_2",      "shenti_2",     "yao_2",       "zuodabi_2",
                                           "youdabi_2",    "zuoshou_2",    "youshou_2",    "zuodatui_2",  "youdatui_2",
                                           "zuoxiaotui_2", "youxiaotui_2", "zuoshoubei_2", "youshoubei_2"};
constexpr std::string_view kHairSlots[] = {"qianfa", "houfa", "zuo_bunch", "you_bunch"};

}  // namespace

void Ticklish::Tickle() {
  PlaySound(sound);
  Skeleton& skeleton = node().Require<Skeleton>();
  // The answer has a track to itself, so it lies over the motion below; at its end the track fades
  // to rest and uncovers that motion again.
  skeleton.Play(motion, false, kAnswerTrack).onComplete.Add(&skeleton, [&skeleton] {
    skeleton.PlayRest(kAnswerTrack, kAnswerFadeSeconds);
  });
}

void Swimmer::Update() {
  // The remainder lies between -reach and reach, so with a reach of 15 an x of 15.1 becomes -14.9.
  // A negative speed wraps the same way at the other side.
  SetLocalPosX(node(), std::remainder(node().LocalPosition().x + speed * Time::Delta(), 2 * reach));
}

void Costume::OnCreate() {
  Skeleton& skeleton = node().Require<Skeleton>();
  for (const std::string& name : skins) skeleton.WornSkin().Add(skeleton.Data().GetSkin(name));
  for (const std::string_view slot : kBodySlots) skeleton.GetSlot(slot).SetTint(skinTone);
  for (const std::string_view slot : kHairSlots) skeleton.GetSlot(slot).SetTint(hairColor);
}

}  // namespace tt
