/*
 * Turns touches on the head into work on hair strands, and copies strands between the head and
 * saved looks. A touch runs through TouchDown, DragMove and TouchUp: DragMove hands each real move
 * to Step, which applies the current tool to the strands, and TouchUp stops the sounds and clears
 * the stroke's selection. Points start as screen pixels and become panel world points through ToUi
 * or hair world points through ToHair. Fill and Records walk the layers in tree order, while
 * SortHairs reorders the hit lists by drawing order.
 */
#include "game/styling/hair_root.h"

#include <charconv>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/characters/character_data.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/styling/hair_item.h"
#include "game/styling/hair_strands.h"

namespace tt {

DEFINE_TYPE(HairRoot);

namespace {

using enum HairFreeCutToolType;

/// A finger that moves less than this, in the panel's world, is resting.
constexpr float kRestingFinger = 0.1f;
constexpr float kDefaultLength = 3, kDefaultBackLength = 4, kDefaultRotation = 180;
constexpr std::string_view kDefaultColor = "#FF8C35";
/// Foam is made every so far along a stroke, and clippings and dye sparkles every so often.
constexpr float kFoamGap = 0.5f;
constexpr double kClippingsGap = 0.2, kDyeSparkleGap = 0.3;
constexpr float kBubbleAlpha = 0.3f, kBubbleGrow = 0.2f;
constexpr float kBubbleLeast = 0.3f, kBubbleMost = 0.8f, kFoamScatter = 0.1f, kClippingsScatter = 0.5f;
/// Drawn over the front hair.
constexpr int kFoamOrder = 2;
/// Front strands come before back ones in the order of hits.
constexpr int kFrontFirst = 1000;
/// Of the strands that one stroke reaches, the first this many are cut, and then every other one.
constexpr int kCutTogether = 2;

constexpr std::string_view kRelaxed = "daiji/moren1", kEyesShut = "biyan", kInTheWind = "xiaoyouxi/chuifeng";
constexpr std::array<std::string_view, 3> kReactions{"xiaoyouxi/jingya", "huazhuang/kaixin",
                                                     "huazhuang/shuiwangwangyan"};

/// Saved lists follow the strands where they grow, whatever order they are drawn in.
std::vector<Ref<HairItem>> InTreeOrder(const Node& layer) { return layer.GetAllBelow<HairItem>(Search::All); }

bool IsFront(const HairItem& strand, const Node& front) { return strand.node().IsInside(front); }

// Emits one particle, then overwrites the values it was born with, taking the last in the list to
// be the new one. `at` is a world point, so a system that simulates in local space gets it
// converted, at the depth of its own node.
void Emit(ParticleSystem& system, Vec2 at, float size, Color color, Vec2 velocity, float spin = 0) {
  system.Emit(1);
  Particle& particle = system.Particles().back();
  particle.position = system.worldSpace ? at : Vec2(system.node().ToLocal({at, system.node().Position().z}));
  particle.size = size;
  particle.color = color;
  particle.velocity = velocity;
  particle.spin = spin;
}

std::optional<SoundType> ToolSound(HairFreeCutToolType tool) {
  switch (tool) {
    case Shampoo:
      return SoundType::cat_bubbles;
    case Scissors:
      return SoundType::scissors;
    case HairClipper:
      return SoundType::hair_cut;
    case Rogaine:
      return SoundType::hair_rogan;
    case Comb:
    case Comb2:
      return SoundType::hair_comb;
    case Wave1:
    case Wave2:
    case Braid:
      return SoundType::juanfa;
    case Straight:
      return SoundType::lazhi;
    case Color_Single:
    case Color_Gradient:
      return SoundType::hair_color;
    default:
      return std::nullopt;
  }
}

HairType TypeOf(HairFreeCutToolType tool) {
  switch (tool) {
    case Wave1:
      return HairType::Wave1;
    case Wave2:
      return HairType::Wave2;
    case Braid:
      return HairType::Braid;
    default:
      return HairType::Straight;
  }
}

}  // namespace

// Sounds

void PlaySoundContinu::Play() {
  stamp = Time::Now();
  // Called again at every step that has an effect. An id below 1 means that no loop is running, so
  // later calls only renew the stamp instead of stacking a second loop.
  if (audioId < 1) audioId = PlaySound(sound, true);
}

void PlaySoundContinu::Stop() {
  StopSound(audioId);
  audioId = 0;
}

// Setting up

void HairRoot::SetUp() {
  // Start calls this too, so without the flag an earlier call by the panel would leave each
  // listener added twice.
  if (isSetUp) return;
  isSetUp = true;
  FindStrands();
  bubbleContainer = node().Find("bubbles");
  if (!bubbleContainer) {
    bubbleContainer = Node::Create("bubbles", node());
    bubbleContainer->Add<SortingGroup>().sortingOrder = kFoamOrder;
  }
  UIHairFreeCutData::OnCateChanged().Add(this, &HairRoot::RemoveAllFoam);
  UIHairFreeCutData::OnMoveShower().Add(this, &HairRoot::Shower);
  UIHairFreeCutData::CreateHairChangeEffect().Add(this, &HairRoot::TypeSparkle);
  UIHairFreeCutData::OnHairSampleChosed().Add(this, &HairRoot::OnHairSampleChosed);
}

void HairRoot::OnDestroy() {
  StopSound(audioId);
  StopSound(showerAudioId);
}

void HairRoot::FindStrands() {
  // Fill calls this as well, so the head can be filled before SetUp has run.
  if (front) return;
  Node& strands = node().Child(0);
  front = strands.Child("frontHair");
  back = strands.Child("backHair");
  frontItems = front->GetAllBelow<HairItem>(Search::All);
  backItems = back->GetAllBelow<HairItem>(Search::All);
  items = frontItems;
  items.insert(items.end(), backItems.begin(), backItems.end());
}

// Filling and saving

HairStrandData HairRoot::DefaultStrand() {
  HairStrandData strand;
  strand.HairType = HairType::Straight;
  // The parsed colour is dereferenced directly, so kDefaultColor must stay a valid hex colour.
  strand.baseColor = *Color::FromHex(kDefaultColor);
  strand.length = kDefaultLength;
  strand.rotation = kDefaultRotation;
  return strand;
}

void HairRoot::UpdateData() { StartRoutine(FillAtEndOfFrame(), "fill the head"); }

Task HairRoot::FillAtEndOfFrame() {
  // The current character is read only after the wait, so changes made to it later in this frame
  // are still picked up.
  co_await EndOfFrame();
  FillFromCurrent();
}

void HairRoot::FillFromCurrent() {
  const CharacterMakeData& look = CharacterData::currentData().makeData;
  static const std::vector<HairStrandData> none;
  node().Child(0).SetActive(true);
  if (look.isFreecut) {
    Fill(look.frontHairStrands, look.backHairStrands, DefaultStrand(), kDefaultBackLength);
  } else {
    // With empty lists no strand has a saved entry, so the whole head takes the default strand:
    // length 3 in front and 4 at the back.
    Fill(none, none, DefaultStrand(), kDefaultBackLength);
  }
}

void HairRoot::Fill(const std::vector<HairStrandData>& frontStrands, const std::vector<HairStrandData>& backStrands,
                    const HairStrandData& fallback, float backFallbackLength) {
  FindStrands();
  // A saved list may be short, or name a kind of strand that the game has no pictures for: those strands grow as a
  // fresh head's would, and the rest keep what was saved.
  const auto bind = [&](std::vector<Ref<HairItem>>& layer, const std::vector<HairStrandData>& strands, float length) {
    // With 5 saved entries for 8 strands, strands 5 to 7 get the fallback with this layer's own
    // length. An entry of an unknown type is replaced in the same way, without shifting the
    // entries after it.
    for (size_t i = 0; i < layer.size(); ++i) {
      const bool usable = i < strands.size() && HairTypeConfig::Get(strands[i].HairType);
      HairStrandData strand = usable ? strands[i] : fallback;
      if (!usable) strand.length = length;
      layer[i]->SetEnabled(true);
      layer[i]->SetData(strand);
    }
  };
  // The lists are gathered afresh because SortHairs reorders frontItems and backItems, whose
  // indexes then no longer match the saved ones.
  std::vector<Ref<HairItem>> frontInOrder = InTreeOrder(*front), backInOrder = InTreeOrder(*back);
  bind(frontInOrder, frontStrands, fallback.length);
  bind(backInOrder, backStrands, backFallbackLength);
  SortChildren();
}

void HairRoot::RenderWith(const HairStrandsSaved& cut) {
  RemoveAllFoam();
  Fill(cut.frontHairStrands, cut.backHairStrands, DefaultStrand(), kDefaultBackLength);
}

void HairRoot::OnHairSampleChosed(const std::string& id) {
  int number = 0;
  // An id that does not begin with a number, or whose number does not fit an int, leaves the head
  // as it is; "12" loads cut 12.
  if (std::from_chars(id.data(), id.data() + id.size(), number).ec != std::errc()) return;
  RenderWith(HairStrandsSaved::Load(number));
}

void HairRoot::Save(CharacterMakeData& look) const {
  look.isFreecut = true;
  HairStrandsSaved cut = Records();
  look.frontHairStrands = std::move(cut.frontHairStrands);
  look.backHairStrands = std::move(cut.backHairStrands);
}

// Must walk the strands in the same order as Fill, since a saved entry is tied to its strand by
// position alone.
HairStrandsSaved HairRoot::Records() const {
  HairStrandsSaved cut;
  for (const Ref<HairItem>& strand : InTreeOrder(*front)) cut.frontHairStrands.push_back(strand->Data());
  for (const Ref<HairItem>& strand : InTreeOrder(*back)) cut.backHairStrands.push_back(strand->Data());
  return cut;
}

std::string HairRoot::GetSaveData() const { return ToJson(ToValue(Records()), JsonStyle::Readable); }

// Order

void HairRoot::SortHairs() {
  // The bonus puts the front layer first: a front strand of order 5 counts as 1005 and comes
  // before a back strand of order 900. This holds while no back strand's order exceeds a front
  // one's by 1000 or more. Equal keys keep their previous order.
  const auto key = [this](const Ref<HairItem>& strand) {
    return strand->sortingOrder + (IsFront(*strand, *front) ? kFrontFirst : 0);
  };
  std::ranges::stable_sort(items, std::ranges::greater(), key);
  const auto byOrder = [](const Ref<HairItem>& strand) { return strand->sortingOrder; };
  std::ranges::stable_sort(frontItems, std::ranges::greater(), byOrder);
  std::ranges::stable_sort(backItems, std::ranges::greater(), byOrder);
}

void HairRoot::SortChildren() {
  HairItem::SortLayer(*front);
  HairItem::SortLayer(*back);
}

// The finger

Vec2 HairRoot::ToHair(Vec2 screenPoint) const {
  if (screenToHair) return screenToHair(screenPoint);
  return cam ? Vec2(cam->ScreenToWorld(screenPoint)) : screenPoint;
}
Vec2 HairRoot::ToUi(Vec2 screenPoint) const { return uiCam ? Vec2(uiCam->ScreenToWorld(screenPoint)) : screenPoint; }

void HairRoot::Animate(std::string_view name) {
  if (anim && anim->HasAnimation(name)) anim->Loop(name);
}

// Only readies the sound; the loop begins with the first PlayToolSound, so a stroke that changes
// nothing stays silent.
void HairRoot::StartToolSound(SoundType sound) { playedSound = PlaySoundContinu{sound}; }

void HairRoot::PlayToolSound() {
  if (playedSound) playedSound->Play();
}

void HairRoot::TouchDown(Vec2 screenPoint) {
  if (FreeCutToolBtn* tool = UIHairFreeCutData::CurrentTool()) tool->StartUse();
  // The first step's stroke then begins at this touch and not where the previous one ended.
  lastPos = screenPoint;
  const HairFreeCutToolType tool = UIHairFreeCutData::CurrentToolType;
  // The shower and the drier sound from the moment of touch, whether or not they reach a strand.
  // The other tools go through StartToolSound and wait for an effect.
  if (tool == Water) {
    showerAudioId = PlaySound(SoundType::cat_shower_tub, true);
    Animate(kEyesShut);
  } else if (tool == HairDrier) {
    audioId = PlaySound(SoundType::hair_drier, true);
    if (wind) wind->SetActive(true);
    Animate(kInTheWind);
  } else {
    if (const std::optional<SoundType> sound = ToolSound(tool)) StartToolSound(*sound);
    if ((tool == Scissors || tool == HairClipper) && trail) {
      trail->SetPosition({ToUi(screenPoint), 0});
      trail->SetActive(true);
    }
    Animate(Random::Pick(kReactions));
  }
}

void HairRoot::DragMove(Vec2 screenPoint) {
  // Compared with the last step handled, not with the last event, so slow movement adds up: moves
  // of 0.04 in one direction rest at 0.04 and 0.08 and are handled at 0.12. Rogaine is exempt and
  // goes on growing hair under a still finger.
  const bool resting = glm::distance(ToUi(screenPoint), ToUi(lastWorldPos)) < kRestingFinger;
  if (resting && UIHairFreeCutData::CurrentToolType != Rogaine) return;
  lastWorldPos = screenPoint;
  Step(screenPoint, ToHair(lastPos), ToHair(screenPoint));
  SortChildren();
  if (FreeCutToolBtn* tool = UIHairFreeCutData::CurrentTool()) tool->DoMove({ToUi(screenPoint), 0});
  // Updated only after Step has used the old value, so that each stroke segment starts where the
  // one before it ended.
  lastPos = lastWorldPos;
}

void HairRoot::TouchUp() {
  if (playedSound) playedSound->Stop();
  playedSound.reset();
  StopSound(audioId);
  StopSound(showerAudioId);
  audioId = showerAudioId = 0;
  cutFront = false;
  if (UIHairFreeCutData::CurrentToolType == HairDrier)
    for (const Ref<HairItem>& strand : items) strand->StopHairDrier();
  Animate(kRelaxed);
  // The combs hold on to their strands for a whole stroke, and clearing the list here lets the
  // next touch choose anew.
  selectedItems.clear();
  if (FreeCutToolBtn* tool = UIHairFreeCutData::CurrentTool()) {
    tool->StopUse();
    tool->StopMove();
  }
  for (const Ref<Node>& effect : {wind, trail, growEffect})
    if (effect) effect->SetActive(false);
}

// Despite its name, `uiPoint` arrives in screen pixels and still has to go through ToUi. The two
// hair points are already in the hair's world.
void HairRoot::Step(Vec2 uiPoint, Vec2 hairPrevious, Vec2 hair) {
  switch (const HairFreeCutToolType tool = UIHairFreeCutData::CurrentToolType) {
    case Water:
      for (const Ref<HairItem>& strand : items) strand->CheckShower(hair);
      break;
    case Shampoo:
      for (const Ref<HairItem>& strand : items) {
        if (!strand->Contains(hair)) continue;
        lastCreateBubble = Time::Now();
        // Where strands overlap, the first one listed gets the foam: Foam records this point, and
        // its distance check then turns the others away.
        Foam(hair, *strand);
      }
      break;
    case HairDrier:
      if (wind) {
        // Points from the finger to this node, so the wind always blows towards the head. A finger
        // straight above gives (0, -y) and an angle of -90 degrees.
        const Vec2 away = Vec2(node().Position()) - hair;
        wind->SetLocalAngles({0, 0, Degrees(std::atan2(away.y, away.x))});
        wind->SetPosition({ToUi(uiPoint), 0});
      }
      for (const Ref<HairItem>& strand : items) strand->HandleHairDrier(hair);
      break;
    case Scissors:
    case HairClipper:
      CutStep(ToUi(uiPoint), hair, hairPrevious, tool == Scissors);
      break;
    case Rogaine:
      if (growEffect) {
        growEffect->SetPosition({hair, 0});
        growEffect->SetActive(true);
      }
      for (const Ref<HairItem>& strand : items)
        if (strand->HandleGrow(hair)) PlayToolSound();
      break;
    case Comb:
      // The first step that hits hair only picks the top-most strand under the finger, and combing
      // begins with the next step. The strand then stays chosen until TouchUp, even when the
      // finger leaves it.
      if (selectedItems.empty()) {
        SortHairs();
        const auto first = std::ranges::find_if(items, [&](const Ref<HairItem>& s) { return s->Contains(hair); });
        if (first != items.end()) selectedItems.push_back(*first);
      } else {
        selectedItems.front()->HandleComb(hair);
        PlayToolSound();
      }
      break;
    case Comb2: {
      // The selection grows as the stroke meets more strands, and all of them are turned to the
      // plain mean of their angles: 150, 170 and 190 give 170 each. The empty check also keeps the
      // division from meeting a zero count.
      SortHairs();
      for (const Ref<HairItem>& strand : items)
        if (strand->Contains(hair) && std::ranges::find(selectedItems, strand) == selectedItems.end())
          selectedItems.push_back(strand);
      if (selectedItems.empty()) break;
      float sum = 0;
      for (const Ref<HairItem>& strand : selectedItems) sum += strand->CalcAngle(hair);
      for (const Ref<HairItem>& strand : selectedItems)
        strand->SetAngle(sum / static_cast<float>(selectedItems.size()));
      PlayToolSound();
      break;
    }
    case Wave1:
    case Wave2:
    case Straight:
    case Braid:
      ChangeTypeStep(hair, TypeOf(tool));
      break;
    case Color_Single:
    case Color_Gradient:
      SortHairs();
      for (const Ref<HairItem>& strand : items)
        if (strand->TrySetColor(hair)) DyeSparkle(hair);
      break;
  }
}

void HairRoot::CutStep(Vec2 uiPoint, Vec2 hair, Vec2 hairPrevious, bool limited) {
  if (trail) trail->SetPosition({uiPoint, 0});
  SortHairs();
  cutFront = false;
  const auto cutLayer = [&](const std::vector<Ref<HairItem>>& layer) {
    // Counts cuts within this layer and step. Of six strands in reach, 1 and 2 are cut and bring
    // it to 2, 3 is skipped and lowers it to 1, 4 is cut, 5 skipped and 6 cut. Strands out of
    // reach are passed over first, so they do not use up a skip.
    int cut = 0;
    bool any = false;
    for (const Ref<HairItem>& strand : layer) {
      if (!strand->CanHairCut(hair, hairPrevious, limited)) continue;
      // A stroke through a thick bunch thins it rather than cropping it all at once.
      if (cut >= kCutTogether) {
        --cut;
        continue;
      }
      PlayToolSound();
      strand->HandleHairCut(hair, hairPrevious, limited);
      Clippings(hair, strand->hairTailColor());
      ++cut;
      any = true;
    }
    return any;
  };
  cutFront = cutLayer(frontItems);
  // The back layer is cut only when this step cut nothing in front.
  if (!cutFront) cutLayer(backItems);
}

void HairRoot::ChangeTypeStep(Vec2 hair, HairType type) {
  SortHairs();
  bool changed = false;
  // The |= tries every front strand, where a short-circuiting || would stop at the first one
  // changed. Any change in front keeps the back layer out of this step.
  for (const Ref<HairItem>& strand : frontItems) changed |= strand->TryChangeType(hair, type);
  if (changed) return PlayToolSound();
  for (const Ref<HairItem>& strand : backItems)
    if (strand->TryChangeType(hair, type)) PlayToolSound();
}

// Effects

void HairRoot::Foam(Vec2 hair, HairItem& strand) {
  // The last foam point outlives the stroke, so tapping twice on one spot adds nothing. Its
  // far-off starting value lets the very first foam through.
  if (glm::distance(hair, lastCreateBubblePos) < kFoamGap) return;
  PlayToolSound();
  lastCreateBubblePos = hair;
  if (bubble) {
    for (int i = 0; i < 3; ++i) {
      Node& foam = Node::Create("bubble", bubbleContainer);
      SpriteRenderer& picture = foam.Add<SpriteRenderer>();
      picture.sprite = bubble;
      picture.color.a = kBubbleAlpha;
      const Vec2 scatter{Random::Range(-kFoamScatter, kFoamScatter), Random::Range(-kFoamScatter, kFoamScatter)};
      foam.SetPosition({hair + scatter, node().Position().z});
      foam.SetLocalScale(Vec3(0));
      Tweens::Scale(foam, Random::Range(kBubbleLeast, kBubbleMost), kBubbleGrow);
      // The bubble's node hangs under the shared container, but it is listed on its strand,
      // because RemoveAllFoam works strand by strand.
      strand.bubbles.push_back(foam);
    }
  }
  if (bigBubbleEffect && Random::Range(0.f, 1.f) > 0.5f) {
    const Vec2 scatter{Random::Range(-kFoamScatter, kFoamScatter), Random::Range(-kFoamScatter, kFoamScatter)};
    Emit(*bigBubbleEffect, hair + scatter, Random::Range(0.8f, 1.2f), Color::White(), {0, 0});
  }
}

void HairRoot::Clippings(Vec2 hair, Color color) {
  // One stroke may cut several strands at once; the time check gives them a single burst, in the
  // colour of the first.
  if (Time::Now() - lastCreateCutEffect < kClippingsGap || !cutEffect) return;
  lastCreateCutEffect = Time::Now();
  for (int i = 0; i < 3; ++i) {
    const Vec2 scatter{Random::Range(-kClippingsScatter, kClippingsScatter),
                       Random::Range(-kClippingsScatter, kClippingsScatter)};
    Emit(*cutEffect, hair + scatter, Random::Range(0.2f, 0.5f), color, {0, 2}, 5);
  }
}

void HairRoot::DyeSparkle(Vec2 hair) {
  // Several strands dyed in one step make one sparkle. The timer is shared with shampoo, which
  // also sets lastCreateBubble.
  if (Time::Now() - lastCreateBubble < kDyeSparkleGap) return;
  PlayToolSound();
  lastCreateBubble = Time::Now();
  if (!colorEffect) return;
  for (int i = 0; i < 3; ++i) {
    // A random angle over the full circle, so the sparks leave at speed 5 in any direction; a
    // quarter turn gives (0, 5).
    const float turn = Random::Range(-1.f, 1.f) * kPi;
    Emit(*colorEffect, hair, 1, UIHairFreeCutData::fillColor, {5 * std::cos(turn), 5 * std::sin(turn)});
  }
}

void HairRoot::TypeSparkle(Vec3 at, float delay) {
  if (!colorEffect) return;
  Tweens::After(*this, delay, [this, at] {
    // Tested again because the effect may have gone during the delay.
    if (colorEffect) Emit(*colorEffect, Vec2(at), 1, {1, 1, 1, 0.3f}, {0, 2});
  });
}

void HairRoot::RemoveAllFoam() {
  for (const Ref<HairItem>& strand : items) strand->RemoveBubble();
}

void HairRoot::Shower(Vec3 uiPoint) {
  // The event carries a point in the panel's world. It goes back to screen pixels first, because
  // ToHair starts from those.
  const Vec2 screen = uiCam ? uiCam->WorldToScreen(uiPoint) : Vec2(uiPoint);
  const Vec2 hair = ToHair(screen);
  for (const Ref<HairItem>& strand : items) strand->CheckShower(hair);
  SortChildren();
}

}  // namespace tt
