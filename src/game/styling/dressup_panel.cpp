/*
 * Dresses the preview figure from tabs of clothes and keeps a mirror of what she wears, dressData,
 * beside the edit copy of her look. A tap in the list runs SelectItem, which moves the marks and
 * raises OnDressSelected; the panel's handler updates the mirror and starts Apply, which changes
 * the figure through the binder. The random button goes another way: the mirror is drawn first,
 * then copied into the edit copy, and the binder is updated once. InitAll has to come first, since
 * it finds the nodes and joins the events.
 */
#include "game/styling/dressup_panel.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/characters/character_make_data_binder.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/util/anim_names.h"
#include "game/services/analytics.h"
#include "game/styling/hair_strands.h"
#include "game/styling/styling_lists.h"

namespace tt {

DEFINE_TYPE(UIDressup);

namespace {

using enum CharacterPartType;

constexpr float kCoin = 0.5f;
constexpr double kRandomPause = 1;

bool Coin() { return Random::Unit() > kCoin; }

/// The names that the analytics give the first seven tabs.
std::string_view TabName(CharacterPartType cate) {
  static const std::map<CharacterPartType, std::string_view> kNames{
      {Top, "上衣"},   {Bottom, "下衣"},   {Dress, "连衣"},  {Socks, "袜子"},
      {Shoes, "鞋子"}, {HeadIcon, "头饰"}, {Glasses, "墨镜"}};
  // A kind without a name gives an empty view, and OnCateChosen then logs nothing.
  const auto found = kNames.find(cate);
  return found == kNames.end() ? std::string_view() : found->second;
}

/// How the preview greets a change of one part: its motion, and where the twinkle shows, in the rig's units above
/// her feet. The heights follow the rig's own measures: chest, waist, feet, eyes and the top of the head.
struct Reaction {
  std::string_view animation;
  float height, scale;
};

Reaction ReactionTo(CharacterPartType cate) {
  constexpr float kSmall = 0.4f;
  switch (cate) {
    case Top:
      // An empty animation leaves the choice to Apply, which plays the general body motion
      // instead.
      return {{}, 1.45f, 1};
    case Bottom:
    case Dress:
    case Bag:
    case Necklace:
    case HeadMask:
      return {{}, 0.9f, 1};
    case Socks:
    case Shoes:
      return {"huanzhuang/jiao", 0.15f, kSmall};
    case Glasses:
      return {"huanzhuang/tou", 2.4f, kSmall};
    default:
      return {"huanzhuang/tou", 2.8f, kSmall};
  }
}

bool IsHeadWear(CharacterPartType cate) {
  return cate == HeadIcon || cate == Glasses || cate == CharacterPartType::Mask;
}

// What the random outfit draws, by where it lives in the look.
constexpr CharacterPartType kOutfitSkins[] = {Top, Bottom, Dress, Socks, Shoes, Necklace, Bag};
// These have to agree with the flags in RandomDressData: a part listed here is drawn there by its
// Attach key, and DoRandom writes it into attDict, not skinDict.
constexpr CharacterPartType kOutfitAtts[] = {Glasses, HeadIcon, CharacterPartType::Mask};

}  // namespace

// The panel's data

UIDressupData& UIDressupData::Instance() {
  static UIDressupData data;
  return data;
}

ConfigRows<DressupPanelConfigModel> UIDressupData::configs() {
  return ConfigManager::GetConfigModels<DressupPanelConfigModel>();
}

std::vector<const DressupPanelConfigModel*> UIDressupData::RowsOf(CharacterPartType tab) {
  // Two tabs hold a second kind: Glasses also shows Mask rows, and HeadIcon also shows HeadMask
  // rows. Code that walks the shown rows must therefore ask each row for its CateType and not rely
  // on the tab.
  const auto belongs = [tab](CharacterPartType cate) {
    return cate == tab || (tab == Glasses && cate == CharacterPartType::Mask) || (tab == HeadIcon && cate == HeadMask);
  };
  std::vector<const DressupPanelConfigModel*> rows;
  for (const DressupPanelConfigModel& row : configs()) {
    if (belongs(row.CateType)) rows.push_back(&row);
  }
  // Pack first, then the order within it: (1, 5) comes before (2, 1). Rows equal in both keep
  // their table order, because the sort is stable.
  std::ranges::stable_sort(rows, [](const auto* a, const auto* b) {
    return std::tie(a->PackOrder, a->Order) < std::tie(b->PackOrder, b->Order);
  });
  return rows;
}

void UIDressupData::CopyDressData(const CharacterMakeData& look) {
  // The mirror is one map for both dictionaries of the look; attachments are copied last, so they
  // win if a part stands in both.
  dressData.clear();
  for (const auto& [part, skin] : look.skinDict) dressData[part] = skin;
  for (const auto& [part, att] : look.attDict) dressData[part] = att;
}

std::string UIDressupData::GetCurrentData(CharacterPartType cate) const {
  const auto found = dressData.find(cate);
  return found == dressData.end() ? std::string() : found->second;
}

void UIDressupData::RandomDressData() {
  // A random row of one kind, in table order; none when the table has none of it.
  const auto pick = [](CharacterPartType kind, bool attachment) -> std::optional<std::string> {
    std::vector<const DressupPanelConfigModel*> rows;
    for (const DressupPanelConfigModel& row : configs()) {
      if (row.CateType == kind) rows.push_back(&row);
    }
    if (rows.empty()) return std::nullopt;
    const DressupPanelConfigModel& row = *rows[Random::Range(0, static_cast<int>(rows.size()))];
    return attachment ? row.Attach : row.Skin;
  };
  const auto set = [&](CharacterPartType part, bool attachment) {
    if (auto key = pick(part, attachment)) dressData[part] = std::move(*key);
  };
  // Either a dress or a top with a bottom, never both. The losing side is erased before the draw,
  // so nothing of the former outfit stays under the new one.
  if (Coin()) {
    dressData.erase(Top);
    dressData.erase(Bottom);
    set(Dress, false);
  } else {
    dressData.erase(Dress);
    set(Top, false);
    set(Bottom, false);
  }
  set(Shoes, false);
  for (const auto& [part, attachment] : {std::pair{Socks, false},
                                         {Glasses, true},
                                         {HeadIcon, true},
                                         {CharacterPartType::Mask, true},
                                         {Necklace, false},
                                         {Bag, false}}) {
    // Erased before the toss, so losing it leaves the part bare. Shoes above are not erased and
    // are drawn each time; the old pair stays only if the table has no shoes.
    dressData.erase(part);
    if (Coin()) set(part, attachment);
  }
}

// The panel

void UIDressup::InitAll() {
  Base::InitAll();
  cates = node().FindDeep("cates")->Require<CategoryColumn>();
  list = node().FindDeep("list")->Require<ItemList>();
  btnRandom = node().Child("btnRandom").Require<Button>();
  frontAnim = Rig().Child("frontAnim").Require<ParticleSystem>();
  backAnim = Rig().Child("backAnim").Require<ParticleSystem>();
  UIDressupData& data = UIDressupData::Instance();
  cates->onSelect.Add(this, &UIDressup::OnCateChosen);
  data.OnCateChanged.Add(this, &UIDressup::FillList);
  data.OnDressSelected.Add(this, &UIDressup::OnDressSelected);
  // The index counts along shownRows, which must stay the list that the views were last filled
  // from.
  list->onTap.Add(this, [this](int index) { SelectItem(*shownRows.at(index)); });
  list->onScrolled.Add(this, [](float position) {
    // Kept per tab, so that FillList can open a tab again where it was left.
    UIDressupData& data = UIDressupData::Instance();
    data.srPositions[data.CurrentCate] = position;
  });
  btnRandom->onClick.Add(this, &UIDressup::Random);
}

// Replaces the mirror whole; the marks and the take-off test in SelectItem compare against it.
void UIDressup::OnEditCopy() { UIDressupData::Instance().CopyDressData(EditCopy()); }

void UIDressup::OnCateChosen(int index) {
  // The column's index counts along kCates, so the tabs and that array must keep the same order.
  const CharacterPartType cate = kCates[index];
  if (const std::string_view name = TabName(cate); !name.empty()) {
    MyFlurry::LogEvent(fmt::format("换装页面{}按钮的点击次数", name));
  }
  UIDressupData::Instance().ChangeCate(cate);
}

void UIDressup::FillList(CharacterPartType cate) {
  UIDressupData& data = UIDressupData::Instance();
  // Set before Fill, because the callback looks its row up here by index; the marks come last,
  // since they need the filled views.
  shownRows = UIDressupData::RowsOf(cate);
  const auto dress = [&](Node& view, int index) {
    const DressupPanelConfigModel& row = *shownRows[index];
    view.Child("icon").Require<Image>().sprite = Assets::Load<Sprite>(row.Path + row.Name + ".png");
  };
  list->Fill(static_cast<int>(shownRows.size()), dress, data.ScrollOf(cate));
  MarkItems();
}

void UIDressup::MarkItems() {
  const UIDressupData& data = UIDressupData::Instance();
  const std::vector<Ref<Node>> views = list->Shown();
  for (size_t index = 0; index < views.size(); ++index) {
    // Compared with what she wears of the row's own kind, so in a mixed tab one row of each kind
    // can be marked.
    const DressupPanelConfigModel& row = *shownRows[index];
    views[index]->Child("selected").SetActive(UIDressupData::KeyOf(row) == data.GetCurrentData(row.CateType));
  }
}

void UIDressup::SelectItem(const DressupPanelConfigModel& row) {
  PlaySound(SoundType::dressup_item);
  const UIDressupData& data = UIDressupData::Instance();
  const CharacterPartType cate = row.CateType;
  std::string skin = UIDressupData::KeyOf(row);
  // A tap on what she wears takes it off.
  if (skin == data.GetCurrentData(cate)) skin.clear();
  // A head mask and a head ornament exclude each other and share a tab, so putting one on must
  // also clear the other's marks. With ornament A worn, a tap on mask M marks M and unmarks A.
  // Taking something off links nothing.
  std::optional<CharacterPartType> linked;
  if (!skin.empty() && cate == HeadMask) linked = HeadIcon;
  if (!skin.empty() && cate == HeadIcon) linked = HeadMask;
  const std::vector<Ref<Node>> views = list->Shown();
  for (size_t index = 0; index < views.size(); ++index) {
    const DressupPanelConfigModel& each = *shownRows[index];
    Node& marker = views[index]->Child("selected");
    if (each.CateType == cate) marker.SetActive(UIDressupData::KeyOf(each) == skin);
    if (linked && each.CateType == *linked) marker.SetActive(false);
  }
  // Raised after the marks are set, as the handler changes the mirror that the take-off test above
  // reads. row.Skin goes along even on removal, when skin is empty, to tell a skin from an
  // attachment.
  UIDressupData::Instance().OnDressSelected(cate, skin, row.Skin);
}

void UIDressup::OnDressSelected(CharacterPartType cate, const std::string& skin, const std::string& dataSkin) {
  UIDressupData& data = UIDressupData::Instance();
  bool removal = skin.empty();
  if (data.GetCurrentData(cate) == skin) {
    data.dressData.erase(cate);
    removal = true;
  } else {
    // A take-off from SelectItem arrives here with an empty skin and leaves an empty entry, which
    // GetCurrentData reports just like a missing one.
    data.dressData[cate] = skin;
  }
  if (cate == Top || cate == Bottom) data.dressData.erase(Dress);
  if (cate == Dress) {
    data.dressData.erase(Top);
    data.dressData.erase(Bottom);
  }
  StartRoutine(Apply(cate, skin, dataSkin, removal));
}

// The strings are taken by value because the routine goes on after its wait, when the caller's own
// may be gone.
Task UIDressup::Apply(CharacterPartType cate, std::string skin, std::string dataSkin, bool removal) {
  UIDressupData& data = UIDressupData::Instance();
  CharacterMakeDataBinder& binder = *Binder();
  const Reaction reaction = ReactionTo(cate);
  if (IsHeadWear(cate)) {
    // Anything for the head comes on over a head mask only once the mask is off.
    if (EditCopy().Wears(HeadMask) && !removal) {
      // The hair strands are handed the look again as well, since it has just lost the mask.
      binder.ChangeSkin(HeadMask, "");
      binder.SetData(EditCopy());
      PreviewHair().SetData(EditCopy());
    }
    data.dressData.erase(HeadMask);
  }
  if (cate == HeadMask) Preview().ClearTracks();
  PlayReaction(reaction.animation.empty() ? std::string_view(CharaAnimType::GetBodyDressupAnim()) : reaction.animation);
  // The motion is started before this wait and the piece itself changes after it; only a head mask
  // that is in the way comes off earlier.
  co_await EndOfFrame();

  if (cate == HeadMask) {
    // Whatever sits on the head goes from both the figure and the mirror before the mask is
    // changed.
    for (const CharacterPartType covered : {HeadIcon, Glasses, CharacterPartType::Mask}) {
      binder.ChangeAtt(covered, "", true);
      data.dressData.erase(covered);
    }
    binder.ChangeSkin(HeadMask, skin);
    PreviewHair().SetData(EditCopy());
  } else if (dataSkin.empty()) {
    binder.ChangeAtt(cate, skin, true);
  } else {
    binder.ChangeSkin(cate, skin);
  }
  Sparkle(reaction.height, reaction.scale);
}

void UIDressup::Random() {
  MyFlurry::LogEvent("换装页面随机按钮的点击次数");
  PlaySound(SoundType::dressup_random);
  StartRoutine(DoRandom());
}

Task UIDressup::DoRandom() {
  // Stays off until the pause is over, so a second draw cannot start from this button while one is
  // running.
  btnRandom->interactable = false;
  UIDressupData& data = UIDressupData::Instance();
  data.RandomDressData();
  // Erases as well as writes: a part missing from the mirror must also leave the edit copy, or the
  // old piece would stay on.
  const auto copy = [&](CharacterMakeData::Parts& into, CharacterPartType part) {
    if (data.dressData.contains(part)) {
      into[part] = data.dressData.at(part);
    } else {
      into.erase(part);
    }
  };
  for (const CharacterPartType part : kOutfitSkins) copy(EditCopy().skinDict, part);
  for (const CharacterPartType part : kOutfitAtts) copy(EditCopy().attDict, part);
  Binder()->Update();
  PlayReaction(CharaAnimType::GetBodyDressupAnim());
  Sparkle(ReactionTo(Dress).height, 1);
  co_await Seconds(kRandomPause);
  btnRandom->interactable = true;
}

void UIDressup::Sparkle(float height, float scale) {
  PlaySound(Random::Chance(kCoin) ? SoundType::dressup_2 : SoundType::dressup_3);
  const Node& preview = Preview().node();
  // Heights are in the rig's units and grow with the preview: at scale 2, a height of 0.9 lands
  // 1.8 above its position, and a small twinkle of 0.4 is drawn at 0.8.
  const Vec3 at = preview.LocalPosition() + Vec3(0, height * preview.LocalScale().y, 0);
  for (const Ref<ParticleSystem>& effect : {backAnim, frontAnim}) {
    // Only x and y move; each effect keeps its own depth.
    effect->node().SetLocalPosition({at.x, at.y, effect->node().LocalPosition().z});
    effect->node().SetLocalScale(Vec3(scale * preview.LocalScale().y));
    // Drops what is left of the last burst, so quick taps don't pile up.
    effect->Clear();
    effect->Play();
  }
}

}  // namespace tt
