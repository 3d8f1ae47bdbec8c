/*
 * Runs the beauty panel, where the player changes a character's skin colour, features, and eye and
 * beard colours. UIBeautyData holds the current choices and the events that join the panel to the
 * colour strip. A tab changes the category, which refills the list, zooms the preview and slides
 * the strip in or out. A tapped item goes through SelectItem, which marks it, and then by event to
 * OnItemSelected, which dresses the preview and plays a reaction. InitData has to run before a
 * list is marked, because marking expects the entries it makes.
 */
#include "game/styling/beauty_panel.h"

#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/character_data.h"
#include "game/characters/character_make_data_binder.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/util/anim_names.h"
#include "game/services/analytics.h"
#include "game/styling/styling_lists.h"

namespace tt {

DEFINE_TYPE(UIBeautyColorList);
DEFINE_TYPE(UIBeauty);

namespace {

using enum CharacterPartType;

constexpr float kSlideSeconds = 0.2f, kZoomSeconds = 0.2f;
constexpr double kMouthDelay = 0.5, kOtherDelay = 0.01;
constexpr int kEyeColors = 5;
/// Where the number of an eye row's shape starts in its name.
constexpr size_t kEyeNumberAt = 3;

/// Whether the category wants her whole, or her face close up.
bool WantsWholeBody(CharacterPartType cate) {
  // Skin colour, ears, paws and tail need the whole figure; the remaining categories are looked at
  // close up.
  return cate == CharacterPartType::Skin || cate == Ears || cate == Paw || cate == Tail;
}

std::string_view TabName(CharacterPartType cate) {
  static const std::map<CharacterPartType, std::string_view> kNames{{CharacterPartType::Skin, "肤色"},
                                                                    {Eyes, "眼睛"},
                                                                    {Mouth, "嘴巴"},
                                                                    {Nose, "鼻子"},
                                                                    {Ears, "耳朵"},
                                                                    {Paw, "爪子"},
                                                                    {Tail, "尾巴"}};
  const auto found = kNames.find(cate);
  // A category without a name here, such as Beard, gives an empty text, and OnCateChosen then logs
  // nothing for it.
  return found == kNames.end() ? std::string_view() : found->second;
}

void ShowMarker(Node& view, bool on) { view.Child("selected").SetActive(on); }

}  // namespace

bool SameColor(Color a, Color b) {
  const Color d = a - b;
  // Compares the squared distance, so colours match when less than 0.00001 apart. That forgives
  // rounding, while a single step of 1/255, about 0.004, still counts as another colour.
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

std::string HexOf(Color color) {
  // Rounds to the nearest step, so 0.5 becomes 127.5, then 128, written 80. Values outside 0 to 1
  // are clamped first, and alpha is dropped.
  const auto channel = [](float value) { return static_cast<int>(std::lround(Clamp01(value) * 255)); };
  // MarkItems compares this text with the Color of a config row as it stands, so the rows must use
  // the same form: a hash and six upper-case digits.
  return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

// The panel's data

UIBeautyData& UIBeautyData::Instance() {
  // One copy for the whole run, made on first use; the panel and the strip reach each other
  // through it without holding references.
  static UIBeautyData data;
  return data;
}

ConfigRows<BeautyPanelConfigModel> UIBeautyData::configs() {
  return ConfigManager::GetConfigModels<BeautyPanelConfigModel>();
}

const std::vector<Color>& UIBeautyData::BeardColors() {
  static const std::vector<Color> colors = [] {
    std::vector<Color> parsed;
    for (const std::string_view hex : {"#FE8C34", "#42284B", "#FE7B6E", "#D4BAFB", "#FCF4AC", "#FEDA43", "#8E4433",
                                       "#3B8481", "#B7E970", "#B8B8C4", "#FEA7B3", "#620B5C"}) {
      // Each text in the list has to be a valid colour, because the result is used without a
      // check.
      parsed.push_back(*Color::FromHex(hex));
    }
    return parsed;
  }();
  return colors;
}

int UIBeautyData::EyeNumberOf(const BeautyPanelConfigModel& row) {
  // A name "abc12" gives 12. A name of three characters or fewer, or one with no number at that
  // place, gives 1.
  return row.Name.size() > kEyeNumberAt ? ParseNumber<int>(row.Name.substr(kEyeNumberAt)).value_or(1) : 1;
}

void UIBeautyData::InitData(const CharacterMakeData& saved) {
  data.clear();
  skinColorData = HexOf(saved.skinColor);
  // Each part gets an entry, even if an empty one, so that MarkItems can look it up with at().
  for (const CharacterPartType part : {Eyes, Mouth, Nose, Ears, Tail, Beard}) data[part] = saved.skinDict.GetOr(part);
  // Paws are an attachment and not a skin, and so come from the other dictionary.
  data[Paw] = saved.attDict.GetOr(Paw);
  eyeShapeId = saved.eyeShapeId;
  eyeColorId = saved.eyeColorId;
  // Without a beard the saved colour is passed over for the first of the palette, so a beard put
  // on later starts with a colour that the strip can mark.
  beardColor = data[Beard].empty() ? BeardColors().front() : saved.beardColor;
}

// The colour strip

void UIBeautyColorList::Start() {
  rt = node().Require<UiRect>();
  rt->SetAnchoredX(hiddenX);
  eyes = node().Child("items");
  beards = node().Child("beards");
  // Eye colours count from 1, as eyeColorId does, while the child nodes count from 0.
  for (int number = 1; number <= kEyeColors; ++number) {
    Node& button = eyes->Child(number - 1);
    items.emplace_back(button);
    ShowMarker(button, false);
    // The button's own fill is the source of the colour here; the beard buttons below are painted
    // from the palette instead.
    const Color color = button.Child("fill").Require<Image>().color;
    button.Require<Button>().onClick.Add(this, [this, number, color] { ChangeColor(number, color); });
  }
  Node& content = beards->Child("Scroll View/content");
  const Ref<Node> tpl = beards->Child(0);
  // The template stays hidden, and each copy of it is turned on separately.
  tpl->SetActive(false);
  const std::vector<Color>& colors = UIBeautyData::BeardColors();
  // Beard colours count from 0. Their order in items2 must stay that of BeardColors(), since
  // MarkBeards uses one index for both.
  for (int number = 0; number < std::ssize(colors); ++number) {
    Node& button = Duplicate(*tpl, content);
    button.SetActive(true);
    button.Child("fill").Require<Image>().color = colors[number];
    ShowMarker(button, false);
    const Color color = colors[number];
    button.Require<Button>().onClick.Add(this, [this, number, color] { ChangeColor(number, color); });
    items2.emplace_back(button);
  }
  UIBeautyData::Instance().NeedShowColors.Add(this, &UIBeautyColorList::OnShowColors);
}

void UIBeautyColorList::OnShowColors(bool show) {
  if (!show) {
    // Categories without colours ask for this each time; a strip that is already out of sight is
    // left alone.
    if (!showed) return;
    showed = false;
    slide.Kill();
    // Starts from wherever the strip is at the moment, so turning back halfway through a slide
    // makes no jump.
    slide = Tweens::To(
        *this, [this] { return rt->AnchoredPosition().x; }, [this](float x) { rt->SetAnchoredX(x); }, hiddenX,
        kSlideSeconds);
    return;
  }
  // When the strip is already out, going from eyes to beards skips the slide, but the code below
  // still swaps the buttons.
  if (!showed) {
    showed = true;
    slide.Kill();
    slide = Tweens::To(
        *this, [this] { return rt->AnchoredPosition().x; }, [this](float x) { rt->SetAnchoredX(x); }, shownX,
        kSlideSeconds);
  }
  UIBeautyData& data = UIBeautyData::Instance();
  const bool isEyes = data.CurrentCate == Eyes;
  eyes->SetActive(isEyes);
  beards->SetActive(!isEyes);
  if (isEyes) return MarkEyes();
  MarkBeards();
  // More than a repaint: the panel's listener also writes this colour to the edit copy and to the
  // character.
  data.OnColorChanged(data.beardColor);
}

void UIBeautyColorList::MarkEyes() {
  const int chosen = UIBeautyData::Instance().eyeColorId;
  for (int index = 0; index < std::ssize(items); ++index) ShowMarker(*items[index], index + 1 == chosen);
}

void UIBeautyColorList::MarkBeards() {
  const Color chosen = UIBeautyData::Instance().beardColor;
  for (int index = 0; index < std::ssize(items2); ++index) {
    // Compared by colour and not by number, because the saved data holds just the colour.
    ShowMarker(*items2[index], SameColor(UIBeautyData::BeardColors()[index], chosen));
  }
}

void UIBeautyColorList::ChangeColor(int number, Color color) {
  PlaySound(SoundType::makeup_color);
  UIBeautyData& data = UIBeautyData::Instance();
  // The same handler serves both rows. For eyes the number is what counts and the colour goes
  // unused; for beards the colour is kept and the number just finds the marker.
  if (data.CurrentCate == Eyes) {
    // Stored before the event goes out, so that listeners reading the shared data find the new
    // number there.
    data.eyeColorId = number;
    data.OnEyeColorChanged(number);
    for (int index = 0; index < std::ssize(items); ++index) ShowMarker(*items[index], index + 1 == number);
    return;
  }
  data.beardColor = color;
  data.OnColorChanged(color);
  for (int index = 0; index < std::ssize(items2); ++index) ShowMarker(*items2[index], index == number);
}

// The panel

void UIBeauty::InitAll() {
  Base::InitAll();
  cates = node().FindDeep("cates")->Require<CategoryColumn>();
  list = node().FindDeep("list")->Require<ItemList>();
  UIBeautyData& data = UIBeautyData::Instance();
  cates->onSelect.Add(this, &UIBeauty::OnCateChosen);
  data.OnCateChanged.Add(this, &UIBeauty::OnCateChanged);
  data.OnItemSelected.Add(this, &UIBeauty::OnItemSelected);
  data.OnColorChanged.Add(this, [this](Color color) {
    // Colours the beard icons in the list, so that they look as the beard will when worn.
    TintBeards(color);
    // The beard she wears takes the colour at once; one chosen later wears it too.
    EditCopy().beardColor = color;
    if (Binder()) Binder()->SetBeardColor(color);
  });
  data.OnEyeColorChanged.Add(this, [this](int number) {
    // The eye's shape and colour are applied as a pair, so the shape is fetched from the shared
    // data.
    if (Binder()) Binder()->ChangeEye(UIBeautyData::Instance().eyeShapeId, number);
  });
  // The index is a position in the list, and shownRows has its rows in that same order.
  list->onTap.Add(this, [this](int index) { SelectItem(*shownRows.at(index)); });
  list->onScrolled.Add(this, [](float position) {
    UIBeautyData& data = UIBeautyData::Instance();
    // Kept for each category, so that FillList can bring the list back to where the player left
    // it.
    data.srPositions[data.CurrentCate] = position;
  });
}

void UIBeauty::OnEditCopy() { UIBeautyData::Instance().InitData(CharacterData::currentData().makeData); }

void UIBeauty::Save(CharacterMakeData& saved) {
  MyFlurry::LogEvent("美容页面退出的次数");
  saved.CopyBeauty(EditCopy());
  saved.eyeShapeId = EditCopy().eyeShapeId;
  saved.eyeColorId = EditCopy().eyeColorId;
}

// Both placements stand on the marker; the close-up is so much larger that her head, not her feet, is in the mirror.
// They are reckoned in the rig's units, where the template's were in those of its canvas.
void UIBeauty::PlacePreview() {
  // The base places the preview first; what it has set is taken below as the normal placement.
  Base::PlacePreview();
  Node& preview = Preview().node();
  normalPos = preview.LocalPosition();
  normalScale = preview.LocalScale().y;
  constexpr float kHeadHeight = 2.52f;  // of the middle of the head above the feet, at scale 1
  const float headY = PreviewCamera().node().LocalPosition().y + bigHeadY / 100;
  // Lowers the feet until the enlarged head is at headY: with headY at 1 and a bigScale of 2, the
  // feet go to 1 - 2.52 * 2 = -4.04.
  bigPos = {normalPos.x, headY - kHeadHeight * bigScale, normalPos.z};
  // Has to agree with the placement just made, because Zoom does nothing when asked for the state
  // it believes it is in.
  isBig = false;
  preview.SetLocalScale(Vec3(normalScale));
}

void UIBeauty::OnCateChosen(int index) {
  // The index comes from the column of tabs, so kCates has to list the categories in the order of
  // the buttons.
  const CharacterPartType cate = kCates[index];
  if (const std::string_view name = TabName(cate); !name.empty()) {
    MyFlurry::LogEvent(fmt::format("美容页面{}的点击次数", name));
  }
  UIBeautyData& data = UIBeautyData::Instance();
  // Comes before NeedShowColors, whose listener looks at CurrentCate to choose between eye and
  // beard colours.
  data.ChangeCate(cate);
  data.NeedShowColors(cate == Beard || cate == Eyes);
}

void UIBeauty::OnCateChanged(CharacterPartType cate) {
  FillList(cate);
  Zoom(!WantsWholeBody(cate));
}

void UIBeauty::Zoom(bool big) {
  // Going from one close-up category to another leaves the preview still.
  if (big == isBig) return;
  isBig = big;
  Node& preview = Preview().node();
  // An unfinished zoom is dropped, and the new one sets out from where it had got to.
  zoomMove.Kill();
  zoomScale.Kill();
  zoomMove = Tweens::LocalMove(preview, big ? bigPos : normalPos, kZoomSeconds);
  zoomScale = Tweens::Scale(preview, big ? bigScale : normalScale, kZoomSeconds);
}

void UIBeauty::FillList(CharacterPartType cate) {
  UIBeautyData& data = UIBeautyData::Instance();
  shownRows.clear();
  for (const BeautyPanelConfigModel& row : UIBeautyData::configs()) {
    // Pointers are kept and not copies, so the config rows have to stay where they are for as long
    // as the list shows them.
    if (row.Cate == cate) shownRows.push_back(&row);
  }
  const auto dress = [&](Node& view, int index) {
    const BeautyPanelConfigModel& row = *shownRows[index];
    Image& fill = view.Child("fill").Require<Image>();
    Image& icon = view.Child("icon").Require<Image>();
    // Skin rows are a plain patch of colour and load no picture; the others show an icon.
    fill.node().SetActive(row.Cate == CharacterPartType::Skin);
    icon.node().SetActive(row.Cate != CharacterPartType::Skin);
    if (row.Cate == CharacterPartType::Skin) {
      fill.color = row.GetColor();
      return;
    }
    icon.sprite = Assets::Load<Sprite>(row.Path);
    icon.color = row.Cate == Beard ? data.beardColor : Color::White();
    UiRect& place = icon.rect();
    const bool atBottom = row.Align == "Bottom_Center";
    // Icons aligned to the bottom hang from their lower edge, 80 below the middle, so pictures of
    // different heights stand on one line. The others are centred.
    place.SetPivot(atBottom ? Vec2(0.5f, 0) : Vec2(0.5f));
    place.SetAnchoredPosition(atBottom ? Vec2(0, -80) : Vec2(0));
  };
  list->Fill(static_cast<int>(shownRows.size()), dress, data.ScrollOf(cate));
  // Must follow Fill, as it marks the views that Fill has just made ready.
  MarkItems();
}

void UIBeauty::MarkItems() {
  const UIBeautyData& data = UIBeautyData::Instance();
  const std::vector<Ref<Node>> views = list->Shown();
  for (size_t index = 0; index < views.size(); ++index) {
    // The view and the row with the same index belong together; this holds while shownRows changes
    // only along with the list.
    const BeautyPanelConfigModel& row = *shownRows[index];
    bool marked = false;
    switch (row.Cate) {
      case CharacterPartType::Skin:
        marked = row.Color == data.skinColorData;
        break;
      case Eyes:
        // Goes by the number in the row's name, since the saved data knows an eye shape just by
        // number.
        marked = UIBeautyData::EyeNumberOf(row) == data.eyeShapeId;
        break;
      case Paw:
        marked = row.Attach == data.data.at(Paw);
        break;
      default:
        marked = row.Skin == data.data.at(row.Cate);
        break;
    }
    ShowMarker(*views[index], marked);
  }
}

void UIBeauty::TintBeards(Color color) {
  const std::vector<Ref<Node>> views = list->Shown();
  for (size_t index = 0; index < views.size(); ++index) {
    if (shownRows[index]->Cate == Beard) views[index]->Child("icon").Require<Image>().color = color;
  }
}

void UIBeauty::SelectItem(const BeautyPanelConfigModel& row) {
  PlaySound(SoundType::dressup_item);
  UIBeautyData& data = UIBeautyData::Instance();
  // What the chosen row is known by in its category: an attachment, a number, a colour or a skin.
  // It is compared below to set the markers.
  std::string key;
  switch (row.Cate) {
    case Paw:
      key = data.data[Paw] = row.Attach;
      break;
    case Eyes:
      data.eyeShapeId = UIBeautyData::EyeNumberOf(row);
      key = std::to_string(data.eyeShapeId);
      break;
    case CharacterPartType::Skin:
      key = data.skinColorData = row.Color;
      break;
    // A tap on the beard she wears takes it off; the mirror follows when the panel applies it.
    case Beard:
      // Unlike the other cases this must not store the choice yet. OnItemSelected compares the
      // tapped row with data[Beard] to decide between putting on and taking off; if it were stored
      // here, each tap would look like one on the beard already worn and would remove it.
      key = data.data[Beard] == row.Skin ? std::string() : row.Skin;
      break;
    default:
      key = data.data[row.Cate] = row.Skin;
      break;
  }
  const std::vector<Ref<Node>> views = list->Shown();
  for (size_t index = 0; index < views.size(); ++index) {
    const BeautyPanelConfigModel& each = *shownRows[index];
    if (each.Cate != row.Cate) continue;
    // Puts each row in the same form as the key. Eye rows are turned into their number, and a row
    // without a skin, as for paws, falls back on its attachment.
    const std::string own = each.Cate == Eyes                      ? std::to_string(UIBeautyData::EyeNumberOf(each))
                            : each.Cate == CharacterPartType::Skin ? each.Color
                            : each.Skin.empty()                    ? each.Attach
                                                                   : each.Skin;
    // An empty key, as after taking the beard off, marks nothing, not even a row whose own text is
    // empty.
    ShowMarker(*views[index], !key.empty() && own == key);
  }
  // In an eye row Color holds the number of an eye colour, with 1 standing in if it cannot be
  // read. The other categories pass -1, which OnItemSelected does not use.
  const int colorNumber = row.Cate == Eyes ? ParseNumber<int>(row.Color).value_or(1) : -1;
  data.OnItemSelected(&row, colorNumber);
}

void UIBeauty::OnItemSelected(const BeautyPanelConfigModel* chosen, int colorNumber) {
  const BeautyPanelConfigModel& row = *chosen;
  UIBeautyData& data = UIBeautyData::Instance();
  CharacterMakeDataBinder& binder = *Binder();
  std::string_view animation = "xinzeng/wuguan";
  switch (row.Cate) {
    case CharacterPartType::Skin:
      binder.ChangeSkinColor(row.GetColor());
      animation = "huanzhuang/shenti";
      break;
    case Eyes:
      data.eyeShapeId = UIBeautyData::EyeNumberOf(row);
      // A new shape brings its row's own colour with it and replaces the one picked on the strip
      // before.
      data.eyeColorId = colorNumber;
      // Sent after the number is stored, so that the strip moves its marker to the new colour.
      data.NeedShowColors(true);
      binder.ChangeEye(data.eyeShapeId, data.eyeColorId);
      break;
    case Paw:
      binder.ChangeAtt(Paw, row.Attach, true);
      animation = "huazhuang/kaixin";
      break;
    case Beard:
      // Still the beard from before this tap, because SelectItem leaves the entry alone. Tapping
      // the worn one clears it, and tapping another replaces it.
      if (data.data[Beard] == row.Skin) {
        data.data[Beard].clear();
        binder.ChangeSkin(Beard, "");
      } else {
        data.data[Beard] = row.Skin;
        // Written before the skin is changed, so that the edit copy already has the strip's colour
        // when the beard goes on.
        EditCopy().beardColor = data.beardColor;
        binder.ChangeSkin(Beard, row.Skin);
      }
      break;
    case Ears:
      binder.ChangeSkin(Ears, row.Skin);
      animation = "huanzhuang/tou";
      break;
    case Tail:
      binder.ChangeSkin(Tail, row.Skin);
      animation = "huanzhuang/shenti";
      break;
    default:
      binder.ChangeSkin(row.Cate, row.Skin);
      break;
  }
  // A new mouth is left to be seen for half a second before the reaction moves it; other choices
  // are answered almost at once.
  React(animation, row.Cate == Mouth ? kMouthDelay : kOtherDelay);
}

// Only the latest choice is greeted: a new one cancels the greeting still waiting.
void UIBeauty::React(std::string_view animation, double delay) {
  reaction.Kill();
  // The name is copied into the callback, since a view of the caller's text might not last until
  // it runs.
  reaction = Tweens::After(*this, static_cast<float>(delay), [this, name = std::string(animation)] {
    // Asked when the delay is over and not at the tap, so the animations suit what she wears at
    // that moment.
    const bool masked = Binder() && Binder()->HasHeadMask();
    // A mix of 0 cuts straight to the reaction without blending; the two queued animations then
    // follow it in turn.
    Preview().Play(ReplaceAnim(name, masked)).SetMix(0);
    Preview().Queue(ReplaceAnim("daiji/moren3", masked));
    Preview().Queue(ReplaceAnim("daiji/moren1", masked), true);
  });
}

}  // namespace tt
