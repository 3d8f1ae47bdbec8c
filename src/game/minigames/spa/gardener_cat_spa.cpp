/*
 * Dresses the paw for the character's paw type, then leads the child through the tool stages as a
 * chain of coroutines. StartGame begins with the towel, and a stage ends by starting the next, up
 * to Next_FinDisplay, which brings the Complete button. A typical stage runs BeginStage, Enter,
 * HandOver and TakeAway in that order, and HandOver is where it waits until the tool raises
 * onWorkFin. The stage record and currentStep tie the running stage to its tool, and Skip reaches
 * the tool through currentStep. Skip and Complete both end in FinishAfterWait, which raises
 * onFinAll.
 */
#include "game/minigames/spa/gardener_cat_spa.h"

#include <array>
#include <cctype>
#include <charconv>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skin.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/character_data.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/character_enums.h"
#include "game/core/my_addressables.h"
#include "game/core/util/parse_util.h"
#include "game/minigames/spa/custom_sprite_render.h"
#include "game/minigames/spa/cut_nails.h"
#include "game/minigames/spa/spa_tools.h"
#include "game/services/analytics.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(GardenerCat_Spa);

namespace {

// Set in OnCreate and cleared in OnDestroy; instance() fills it by a scene search when it is
// empty.
Ref<GardenerCat_Spa> registered;
// Holds the default type's colours until UpdatePaw first runs. It is computed during static
// initialisation, from a table that stands further down; that works because kPawRows is constexpr
// and so is ready before any such computation begins.
PawColours current = GardenerCat_Spa::ColoursOf(GardenerCat_Spa::kDefaultPawType);

/// The buttons stand above the top of the screen, and come down into view.
constexpr float kButtonHiddenY = 108, kButtonShownY = -100;
constexpr float kButtonSeconds = 0.2f, kButtonAwaySeconds = 0.3f;
/// Skip and Complete end the spa this long after their tap.
constexpr double kFinishWait = 0.3;
constexpr float kEntrySeconds = 0.8f;
constexpr float kToRestSeconds = 0.5f;
// A little longer than the slide to rest (0.6 against 0.5 seconds), so the tool has arrived before
// its exit tween takes hold of the same node.
constexpr double kAfterRest = 0.6;
/// Where the paws go when the spa is over.
constexpr float kClawDoneY = 12.87f, kBackHandDoneY = 18.06f;
/// Where the paws and the hands stand for the brushing and the cutting.
constexpr float kClawBrushY = 15.58f, kBackHandHighY = 18.52f, kBackHandBrushY = 8.36f, kBackHandCutY = 9.69f;
constexpr Vec3 kSupportShown{-9.32f, -1.79f, 0}, kSupportAway{-18.58f, -12.68f, 0};
constexpr float kHoldHandFromY = 18.3f, kHoldHandAwayY = 18;

/// The colours of each paw type, as "RRGGBB": fur, dark fur, skin, dark skin. Types 4 and 9 are drawn as 3.
struct PawRow {
  int type;
  // The order must match the fields of PawColours, because ColoursOf fills that struct by
  // position.
  std::array<std::string_view, 4> colours;
};
// The first row doubles as the fallback in ColoursOf, so it has to stay the row of
// kDefaultPawType.
constexpr std::array<PawRow, 8> kPawRows{{
    {1, {"F9D1BB", "E29C83", "FFBC97", "F4A57D"}},
    {2, {"5E466D", "180F1E", "362340", "1F132B"}},
    {3, {"F2EBE9", "BFB8C4", "FFFDFC", "E2DBD7"}},
    {5, {"FCB36B", "BC6117", "E89842", "D8792B"}},
    {6, {"936D6A", "4C2C2B", "73514D", "593C3B"}},
    {7, {"B2B1BC", "686670", "8B8A8F", "73727A"}},
    {8, {"FF8E55", "D85013", "F5732B", "E55F1C"}},
    {10, {"E6F7FF", "AB8BEF", "CAA3FE", "FFFFFF"}},
}};

constexpr int kPads = 5;
/// The two groups of fur slots, tinted pair by pair: "mao06" with "mao12", and so on.
constexpr std::array<std::string_view, 5> kLightFur{"mao06", "mao07", "mao09", "mao10", "mao11"};
// Entry i belongs with entry i of kLightFur, since DressTints walks both lists with one index. For
// paw type 10, zmTs follows the order of kLightFur as well.
constexpr std::array<std::string_view, 5> kDarkFur{"mao12", "mao13", "mao14", "mao15", "mao16"};
constexpr int kBigPawType = 10;

/// Where the pads of each paw type are drawn: one drawing, a picture for each type and pad.
std::string PadPicture(int type, int pad) { return fmt::format("general/minigames/spa/paw_pads#t{}_{}", type, pad); }

void LogEvent(std::string_view name) { MyFlurry::LogEvent(name); }

UiRect* RectOf(const Ref<Button>& button) { return button ? &button->rect() : nullptr; }

}  // namespace

// Looking up

GardenerCat_Spa* GardenerCat_Spa::instance() {
  // The scene search covers a caller that asks before a spa has registered itself; its result is
  // kept, so later calls do not search again. The result can still be null, and callers have to
  // check it.
  if (!registered) registered = World::FindComponent<GardenerCat_Spa>();
  return registered ? registered.get() : nullptr;
}

// Both of the last two characters must be digits. "paw_08" gives 8, "paw_04" gives 3 and "paw_10"
// gives 10, while "paw8" (not two digits) and "paw_27" (out of range) give the default 1.
int GardenerCat_Spa::PawType(std::string_view pawPartName) {
  int type = 0;
  if (pawPartName.size() >= 2) {
    const std::string_view digits = pawPartName.substr(pawPartName.size() - 2);
    if (std::isdigit(static_cast<unsigned char>(digits[0])) && std::isdigit(static_cast<unsigned char>(digits[1])))
      std::from_chars(digits.data(), digits.data() + 2, type);
  }
  // A paw that names no type, as a mermaid's absent paw, is dressed as the default one.
  if (type < 1 || type > kBigPawType) return kDefaultPawType;
  return type == 4 || type == 9 ? 3 : type;
}

// Expects a type that has been through PawType. The folding of 4 and 9 into 3 is done there, so a
// bare 4 finds no row here and gets the first row's colours instead of type 3's.
PawColours GardenerCat_Spa::ColoursOf(int pawType) {
  const PawRow* row = &kPawRows.front();
  for (const PawRow& each : kPawRows)
    if (each.type == pawType) row = &each;
  const auto parse = [&](int i) {
    return ParseUtil::ParseColor(fmt::format("#{}", row->colours[static_cast<size_t>(i)]));
  };
  return {parse(0), parse(1), parse(2), parse(3)};
}

const PawColours& GardenerCat_Spa::CurrentColours() { return current; }

// Life

void GardenerCat_Spa::OnCreate() {
  registered = this;
  // A skeleton that was already assigned is kept; the search below the paw is only the fallback.
  if (nowClawTf && !leftClaw_skAnim) leftClaw_skAnim = nowClawTf->GetBelow<Skeleton>(Search::All);
  backHand = node().Find("backHand");
  // The back paw stays hidden until Next_BrushHair places it above its spot and slides it down.
  if (backHand) backHand->SetActive(false);
  if (dragTowel) dragTowel->node().SetActive(false);
  if (const Ref<Node> dirty = node().FindDeep("dirty")) {
    dirty->SetActive(true);
    // The towel switches its mask on when the wash begins.
    if (const Ref<Node> mask = dirty->Find("paint"))
      if (const Ref<HZCustomSpriteRender> render = mask->Get<HZCustomSpriteRender>()) render->SetEnabled(false);
  }
}

void GardenerCat_Spa::Start() {
  // Both buttons are moved out of view before their handlers are added. Skip comes down at the
  // towel's first touch, Complete after the last stage.
  for (const Ref<Button>& button : {btnSkip, btnComplete})
    if (UiRect* rect = RectOf(button)) rect->SetAnchoredY(kButtonHiddenY);
  if (btnSkip) btnSkip->onClick.Add(this, &GardenerCat_Spa::DoSkip);
  if (btnComplete) btnComplete->onClick.Add(this, &GardenerCat_Spa::DoComplete);
  UpdatePaw();
}

void GardenerCat_Spa::OnDestroy() {
  // Clears the registration only if it is still this spa's own, so that destroying an old spa does
  // not unregister a newer one that has taken its place.
  if (registered.get() == this) registered = nullptr;
}

// Dressing the paw

void GardenerCat_Spa::UpdatePaw() {
  std::string part = pawPart;
  // An explicit pawPart wins. Otherwise the chosen character's paw is looked up, and with no
  // character chosen (id 0) or no paw part the name stays empty, which PawType turns into the
  // default type.
  if (part.empty() && CharacterData::currentId != 0) {
    const CharacterMakeData::Parts& parts = CharacterData::currentData().makeData.attDict;
    if (const std::string* found = parts.Find(CharacterPartType::Paw)) part = *found;
  }
  pawType = PawType(part);
  // Must come before the colours are looked up: DressPads may change pawType to the default when
  // the type has no pad pictures, and the colours have to follow that change.
  DressPads();
  current = ColoursOf(pawType);
  DressTints(current);
  // Reads `current`, so it has to come after the assignment above.
  DressBackAndStep2Paws();
}

void GardenerCat_Spa::DressPads() {
  // Without a skeleton the pad pictures are not checked either, and pawType stays as PawType gave
  // it.
  if (!leftClaw_skAnim) return;
  // A type whose pads are not drawn is dressed as the default one, pads and colours alike, rather than left bare.
  if (!MyAddressables::Load<Sprite>(PadPicture(pawType, 1))) pawType = kDefaultPawType;
  for (int pad = 1; pad <= kPads; ++pad) {
    const Ref<Slot> slot = leftClaw_skAnim->FindSlot(fmt::format("roudian1_{}", pad));
    const SpritePtr picture = MyAddressables::Load<Sprite>(PadPicture(pawType, pad));
    // A pad with no slot or no picture keeps the attachment it had.
    if (!slot || !picture) continue;
    slot->SetAttachment(Attachment::FromSprite(picture));
  }
}

void GardenerCat_Spa::DressTints(const PawColours& colours) {
  if (!leftClaw_skAnim) return;
  Skeleton& claw = *leftClaw_skAnim;
  const auto tint = [&claw](std::string_view name, Color colour) {
    if (const Ref<Slot> slot = claw.FindSlot(name)) slot->SetTint(colour);
  };
  // Type 10 is dressed with pictures instead of tints: "se" and the first fur group get their own
  // sprites, and the "shense" slot is emptied. The early return leaves the second fur group as the
  // skeleton has it.
  if (pawType == kBigPawType) {
    if (paw10FrontSpr && paw10FrontSpr->sprite)
      if (const Ref<Slot> se = claw.FindSlot("se")) se->SetAttachment(Attachment::FromSprite(paw10FrontSpr->sprite));
    if (const Ref<Slot> shade = claw.FindSlot("shense")) shade->SetAttachment(nullptr);
    for (size_t i = 0; i < kLightFur.size() && i < zmTs.size(); ++i)
      if (const Ref<Slot> fur = claw.FindSlot(kLightFur[i]); fur && zmTs[i] && zmTs[i]->sprite)
        fur->SetAttachment(Attachment::FromSprite(zmTs[i]->sprite));
    return;
  }
  // The fur slots of the front paw take the skin colours. The fur colours go to the tufts of the
  // back paw, in Next_BrushHair.
  for (size_t i = 0; i < kLightFur.size(); ++i) {
    tint(kLightFur[i], colours.skin);
    tint(kDarkFur[i], colours.skinDark);
  }
  tint("se", colours.skin);
  tint("shense", colours.skinDark);
}

// Handles the two paws built from plain sprites: the back hand's, and the one under "step2" beside
// the spa. For type 10 the paw's own picture is shown and its "dise" and "shense" children are
// hidden; for other types that picture is switched off and the two children are tinted.
void GardenerCat_Spa::DressBackAndStep2Paws() {
  const bool big = pawType == kBigPawType;
  std::vector<Ref<Node>> paws;
  if (backHand) paws.push_back(backHand->Find("paw"));
  if (const Ref<Node> parent = node().Parent()) paws.push_back(parent->Find("step2/hand/hand/paw"));
  for (const Ref<Node>& paw : paws) {
    if (!paw) continue;
    if (const Ref<SpriteRenderer> picture = paw->Get<SpriteRenderer>()) picture->SetEnabled(big);
    const Ref<Node> base = paw->Find("dise"), shade = paw->Find("shense");
    if (big) {
      if (base) base->SetActive(false);
      if (shade) shade->SetActive(false);
      continue;
    }
    if (base)
      if (const Ref<SpriteRenderer> r = base->Get<SpriteRenderer>()) r->color = current.skin;
    if (shade)
      if (const Ref<SpriteRenderer> r = shade->Get<SpriteRenderer>()) r->color = current.skinDark;
  }
}

// The stages

void GardenerCat_Spa::StartGame() { StartStage(&GardenerCat_Spa::Next_WashTowel); }

// A stage calls this as its last act, after its own pause is over, so the next tool does not come
// in while the last one is still being taken away.
void GardenerCat_Spa::StartStage(Task (GardenerCat_Spa::*next)()) { StartRoutine((this->*next)(), "stage"); }

void GardenerCat_Spa::ShowSkip() {
  if (UiRect* rect = RectOf(btnSkip)) Tweens::AnchorMoveY(*rect, kButtonShownY, kButtonSeconds);
}

// Hooks the tool's events, opens it to touch if asked, and suspends the stage until the tool
// raises onWorkFin. firstTouchInitDrag makes the first touch call the tool's InitDrag; for the
// brush, that is what colours its loose hair.
Task GardenerCat_Spa::HandOver(DragHand& tool, StageRecord& record, bool firstTouchInitDrag, bool hint, bool touchOn) {
  record.touched = false;
  // The hooks share ownership of this stage's record. BeginStage later puts a new record in
  // `stage`, so an event that arrives late from this tool sets flags on the old record and cannot
  // let a later stage continue.
  const std::shared_ptr<StageRecord> held = stage;
  const Ref<DragHand> toolRef = &tool;
  // Each stage's hooks stay on its tool; a stage runs once in the life of the spa.
  tool.onTouchDown.Add(this, [this, held, toolRef, firstTouchInitDrag] {
    if (held->touched) return;
    held->touched = true;
    if (firstTouchInitDrag && toolRef) toolRef->InitDrag();
    // The towel belongs to the first stage, so this is the one place where Skip is brought into
    // view.
    if (toolRef && toolRef.get() == dragTowel.get()) ShowSkip();
  });
  if (touchOn) tool.SetCanTouch(true);
  if (hint) tool.StartDelayHint();
  record.canContinue = false;
  tool.onWorkFin.Add(this, [held] { held->canContinue = true; });
  co_await Until([held] { return held->canContinue; });
}

Task GardenerCat_Spa::TakeAway(DragHand& tool, bool backToRest, float exitY, float exitSeconds, bool restoreY,
                               bool worldY, std::string_view event, float pause) {
  const Ref<DragHand> toolRef = &tool;
  if (backToRest) {
    Tweens::LocalMove(tool.node(), tool.showLPos, kToRestSeconds).SetEase(Ease::InOutSine);
    co_await Seconds(kAfterRest);
  }
  // The tool may have been destroyed during the wait, so the reference is checked before the node
  // is used again.
  if (!toolRef) co_return;
  const Tween exit = worldY ? Tweens::MoveY(toolRef->node(), exitY, exitSeconds)
                            : Tweens::LocalMoveY(toolRef->node(), exitY, exitSeconds);
  exit.SetEase(Ease::InBack).OnComplete(this, [toolRef, restoreY] {
    if (!toolRef) return;
    toolRef->node().SetActive(false);
    // Puts the hidden tool's height back to its rest value, because Enter takes the node's current
    // position as the place to slide to.
    if (restoreY) {
      Vec3 at = toolRef->node().LocalPosition();
      at.y = toolRef->showLPos.y;
      toolRef->node().SetLocalPosition(at);
    }
  });
  LogEvent(event);
  co_await Seconds(pause);
}

namespace {

// Entry and exit heights are counted from the screen's half height, so they lie beyond the edge on
// any screen shape. With a half height of 10, -13 - H() is -23.
float H() { return SceneProperty::HalfScreenHeight_World(); }
float W() { return SceneProperty::HalfScreenWidth_World(); }

/// Slides a tool in from below (or from the right) to where it stands, and waits for the pause after.
Task Enter(DragHand& tool, float fromY, std::optional<float> fromX, double pause) {
  // The node's present position is the destination, so it must stand at its place when this is
  // called. When fromX is given the slide is horizontal and fromY is ignored.
  const Tween entry = fromX ? Tweens::LocalMoveX(tool.node(), tool.node().LocalPosition().x, kEntrySeconds).From(*fromX)
                            : Tweens::LocalMoveY(tool.node(), tool.node().LocalPosition().y, kEntrySeconds).From(fromY);
  entry.SetEase(Ease::OutBack);
  co_await Seconds(pause);
}

}  // namespace

Task GardenerCat_Spa::Next_WashTowel() {
  // A tool that is not assigned skips its stage, and the chain goes straight on to the next; the
  // other tool stages do the same.
  if (dragTowel) {
    DragHand& towel = BeginStage(*dragTowel, true, false);
    // The pause of 0.3 seconds is shorter than the slide of 0.8, so the hooks are in place while
    // the towel is still coming in.
    co_await Enter(towel, -10 - H(), std::nullopt, 0.3);
    // The towel is touchable throughout; its first touch brings the Skip button.
    co_await HandOver(towel, *stage, false, false, false);
    co_await TakeAway(towel, true, -10 - H(), kEntrySeconds, true, true, "美甲完成擦脏污的次数", 1);
  }
  StartStage(&GardenerCat_Spa::Next_ShearingFur);
}

Task GardenerCat_Spa::Next_ShearingFur() {
  if (shearingFur) {
    DragHand& tool = BeginStage(*shearingFur, true, true);
    co_await Enter(tool, -13 - H(), std::nullopt, 1);
    co_await HandOver(tool, *stage, true, true);
    co_await TakeAway(tool, true, -13 - H(), kEntrySeconds, true, false, "美甲完成剪杂毛的次数", 1);
  }
  StartStage(&GardenerCat_Spa::Next_TweezerScum);
}

Task GardenerCat_Spa::Next_TweezerScum() {
  if (tweezerScum) {
    DragHand& tool = BeginStage(*tweezerScum, true, true);
    co_await Enter(tool, -13 - H(), std::nullopt, 1);
    co_await HandOver(tool, *stage, false, true);
    co_await TakeAway(tool, true, -13 - H(), kEntrySeconds, true, false, "美甲完成清除噶渣的次数", 1);
  }
  StartStage(&GardenerCat_Spa::Next_CleanFoam);
}

Task GardenerCat_Spa::Next_CleanFoam() {
  if (cleanFoam) {
    CleanFoam& pump = *cleanFoam;
    BeginStage(pump, false, false);
    co_await Enter(pump, -11 - H(), std::nullopt, 1);
    pump.SetCanTouch(false);
    // The pump raises onWorkFin only after its foam towel has wiped the foam off, so this wait
    // spans the work of both tools.
    co_await HandOver(pump, *stage, true, true);
    const Ref<CleanFoam> pumpRef = &pump;
    // By now the pump has slid out by itself, so it is the foam towel that goes to rest and
    // leaves. The pump's node is switched off together with it.
    const Ref<DragHand> towel = pump.foamTowel;
    if (towel) {
      Tweens::LocalMove(towel->node(), towel->showLPos, kToRestSeconds).SetEase(Ease::InOutSine);
      co_await Seconds(kAfterRest);
      if (towel)
        Tweens::LocalMoveY(towel->node(), -10 - H(), kEntrySeconds)
            .SetEase(Ease::InBack)
            .OnComplete(this, [pumpRef, towel] {
              if (towel) towel->node().SetActive(false);
              if (pumpRef) pumpRef->node().SetActive(false);
            });
    } else {
      pump.node().SetActive(false);
    }
    LogEvent("美甲完成清洁泡沫的次数");
    co_await Seconds(1);
  }
  StartStage(&GardenerCat_Spa::Next_OilDrop);
}

Task GardenerCat_Spa::Next_OilDrop() {
  if (oilDrop) {
    DragHand& tool = BeginStage(*oilDrop, false, false);
    // Comes in from the right: the 0 is the unused height, and the start is 13 units beyond the
    // right edge.
    co_await Enter(tool, 0, W() + 13, 1);
    co_await HandOver(tool, *stage, false, true);
    co_await TakeAway(tool, false, -10 - H(), kEntrySeconds, false, false, "美甲完成滴精油的次数", 1);
  }
  StartStage(&GardenerCat_Spa::Next_BrushHair);
}

Task GardenerCat_Spa::Next_BrushHair() {
  if (brushHair) {
    if (nowClawTf) Tweens::LocalMoveY(*nowClawTf, kClawBrushY, 0.3f);
    co_await Seconds(0.2);
    if (backHand) {
      TintFurs(backHand->Find("paw/furs/dark"), current.furDark);
      TintFurs(backHand->Find("paw/furs/light"), current.fur);
      Vec3 at = backHand->LocalPosition();
      // The paw is set to its high position before it is switched on, so it does not show for a
      // moment at its old place.
      at.y = kBackHandHighY;
      backHand->SetLocalPosition(at);
      backHand->SetActive(true);
      Tweens::LocalMoveY(*backHand, kBackHandBrushY, 0.3f);
    }
    co_await Seconds(0.3);
    DragHand& brush = BeginStage(*brushHair, false, false);
    const Ref<Node> support = node().Find("6tuoshou2");
    if (support) {
      support->SetActive(true);
      Tweens::LocalMove(*support, kSupportShown, 0.5f);
    }
    // The slide has to finish before the change of parent below, since its target is a local
    // position under the old parent. It takes 0.8 seconds and the pause is 1.
    co_await Enter(brush, -13 - H(), std::nullopt, 1);
    // From here the brush moves in the spa's space, not the paw's.
    brush.node().SetParent(&node());
    co_await HandOver(brush, *stage, true, false);
    if (support)
      Tweens::LocalMove(*support, kSupportAway, 0.3f).OnComplete(this, [support] {
        if (support) support->SetActive(false);
      });
    co_await TakeAway(brush, false, -10 - H(), 0.5f, false, false, "美甲完成刷毛的次数", 0.6f);
  }
  StartStage(&GardenerCat_Spa::Next_CutNails);
}

Task GardenerCat_Spa::Next_CutNails() {
  if (cutNails) {
    if (backHand) Tweens::LocalMoveY(*backHand, kBackHandCutY, 0.2f);
    BeginStage(*cutNails, false, false);
    CutNails& clipper = *cutNails;
    co_await Enter(clipper, 0, W() + 10, 1);
    const Ref<CutNails> clipperRef = &clipper;
    if (const Ref<Node> hold = clipper.holdHand) {
      hold->SetActive(true);
      Tweens::LocalMoveY(*hold, hold->LocalPosition().y, 0.2f).From(kHoldHandFromY).SetEase(Ease::OutQuad);
    }
    co_await Seconds(0.2);
    // The clipper is looked at again after each wait; if it was destroyed meanwhile, the routine
    // ends here.
    if (!clipperRef) co_return;
    for (const NailDetail& nail : clipperRef->nailDetails)
      if (nail.nailColl2D)
        Tweens::LocalMove(nail.nailColl2D->node(), nail.showNailLPos, kEntrySeconds).SetEase(Ease::InOutSine);
    co_await Seconds(1.2);
    if (!clipperRef) co_return;
    if (const Ref<Node> hold = clipperRef->holdHand)
      Tweens::LocalMoveY(*hold, kHoldHandAwayY, 0.2f).OnComplete(this, [hold] {
        if (hold) hold->SetActive(false);
      });
    co_await Seconds(1);
    if (!clipperRef) co_return;
    co_await HandOver(*clipperRef, *stage, true, true);
    // Its event waits until the pause is over, just before the next stage.
    co_await TakeAway(*clipperRef, false, -10 - H(), 0.5f, false, false, {}, 0.6f);
    LogEvent("美甲完成剪指甲的次数");
  }
  StartStage(&GardenerCat_Spa::Next_PolishNail);
}

Task GardenerCat_Spa::Next_PolishNail() {
  if (polishNail) {
    DragHand& tool = BeginStage(*polishNail, false, true);
    co_await Enter(tool, -13 - H(), std::nullopt, 1);
    co_await HandOver(tool, *stage, true, true);
    co_await TakeAway(tool, false, -11.5f - H(), kEntrySeconds, false, false, "美甲完成打磨指甲的次数", 1);
  }
  StartStage(&GardenerCat_Spa::Next_FinDisplay);
}

Task GardenerCat_Spa::Next_FinDisplay() {
  // From here on Skip and DoClean find no tool to put away.
  currentStep = nullptr;
  if (const Ref<Node> complete = node().Find("complete")) {
    complete->SetActive(true);
    if (const Ref<Skeleton> cheer = complete->GetBelow<Skeleton>()) {
      cheer->Play("moren");
      cheer->Queue("moren2", true);
    }
  }
  PlaySound(completeSound);
  LogEvent("美甲完成清洁的次数");
  if (UiRect* rect = RectOf(btnSkip)) Tweens::AnchorMoveY(*rect, kButtonHiddenY, kButtonSeconds);
  // Removed as the button starts to slide out, so a tap during the slide no longer ends the spa.
  if (btnSkip) btnSkip->onClick.Remove(this, &GardenerCat_Spa::DoSkip);
  co_await Seconds(0.5);
  if (UiRect* rect = RectOf(btnComplete))
    Tweens::AnchorMoveY(*rect, kButtonShownY, kButtonSeconds).SetEase(Ease::OutBack);
}

DragHand& GardenerCat_Spa::BeginStage(DragHand& tool, bool reset, bool touchOff) {
  // A new record is made instead of clearing the old one, because hooks of the previous stage may
  // still hold that one.
  stage = std::make_shared<StageRecord>();
  currentStep = &tool;
  tool.node().SetActive(true);
  if (reset) tool.Reset2Def();
  if (touchOff) tool.SetCanTouch(false);
  return tool;
}

void GardenerCat_Spa::TintFurs(const Ref<Node>& group, Color colour) {
  if (!group) return;
  for (const Ref<Node>& tuft : group->CopyOfChildren())
    if (const Ref<SpriteRenderer> picture = tuft ? tuft->Get<SpriteRenderer>() : nullptr) picture->color = colour;
}

// Ending

void GardenerCat_Spa::DoClean() {
  // Puts the tool away without raising onFinAll, unlike Skip and Complete.
  if (currentStep) currentStep->DoSkip();
}

void GardenerCat_Spa::DoSkip() {
  LogEvent("美甲跳过按钮的点击次数");
  if (const Ref<Node> dirty = node().Find("dirty")) dirty->SetActive(false);
  // Both handlers go first, so a second tap, or a tap on the other button, cannot start a second
  // finish.
  if (btnSkip) btnSkip->onClick.Remove(this, &GardenerCat_Spa::DoSkip);
  if (btnComplete) btnComplete->onClick.Remove(this, &GardenerCat_Spa::DoComplete);
  // Fingers are lifted before the tool is told to skip, so it is no longer being dragged when it
  // is put away.
  TouchFrame::ForceUpAllFinger();
  if (UiRect* rect = RectOf(btnSkip))
    Tweens::AnchorMoveY(*rect, kButtonHiddenY, kButtonAwaySeconds).SetEase(Ease::InBack);
  if (currentStep) currentStep->DoSkip();
  if (nowClawTf) Tweens::LocalMoveY(*nowClawTf, kClawDoneY, kButtonSeconds);
  if (backHand) Tweens::LocalMoveY(*backHand, kBackHandDoneY, kButtonSeconds);
  FinishAfterWait();
}

void GardenerCat_Spa::DoComplete() {
  // Only its own handler is left to remove: Next_FinDisplay took Skip's off before this button
  // came into view.
  if (btnComplete) btnComplete->onClick.Remove(this, &GardenerCat_Spa::DoComplete);
  if (UiRect* rect = RectOf(btnComplete))
    Tweens::AnchorMoveY(*rect, kButtonHiddenY, kButtonAwaySeconds).SetEase(Ease::InBack);
  if (backHand) Tweens::LocalMoveY(*backHand, kBackHandDoneY, kButtonSeconds);
  FinishAfterWait();
}

// The wait of 0.3 seconds matches the button's slide out and outlasts the paws' 0.2 seconds, so
// the movements are over when onFinAll is raised.
void GardenerCat_Spa::FinishAfterWait() {
  // The wait outlives the spa's object being switched off, as the salon does at once; onFinAll still comes, once.
  Tweens::After(*this, static_cast<float>(kFinishWait), [this] { onFinAll(); });
}

}  // namespace tt
