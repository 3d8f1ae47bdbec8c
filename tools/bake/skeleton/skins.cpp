/*
 * Turns the groups of the drawings and the recipes under `variants` into the file's skins and
 * pictures, and bakes the sprites they need. The drawn skins are read first, then the variants are
 * put together from them, sharing pictures wherever no colour changes. A skin's entry refers to a
 * picture by its index, which is also the index of the picture's row in the file and of its
 * rectangle in the result, so these lists must grow in step. Chains of bones have to be known
 * before the sprites are baked, since a mesh has a different size limit, and the boxes measured
 * there are what the placing works from.
 */
#include <algorithm>
#include <cctype>

#include "bake/atlas_writer.h"
#include "bake/pictures.h"
#include "bake/skeleton/rig.h"
#include "engine/core/text.h"

namespace tt {
namespace {

/// The skeleton's own atlas, beside its file.
constexpr std::string_view kAtlasSuffix = "-skins";
/// A character's slots overlap, so every change of page among them costs a draw call: its skins should fit on one.
/// It is narrow, so that each of its strips holds few skins, and a scene gives GL only those of the skins it shows.
constexpr glm::ivec2 kSkinPageSize(2048, 8192);

/// One drawn picture, which several skins may show.
struct SkinPicture {
  // Shared by the recoloured copies of a picture, which still take their `data-bones` from it.
  const SvgElement* group;
  int slot;
  Artwork artwork;
  // A recoloured copy keeps this flag, so it does not prove that the artwork is still as drawn.
  bool isOfMainDrawing;
  // Empty until BakeSprites gives the picture its place in an atlas.
  std::string sprite;
  // In the drawing's coordinates, with y pointing down. Only BakeSprites sets it, and it stays
  // empty for a picture that shows nothing.
  Box box;
};

// The cast to unsigned char matters: std::tolower is undefined for a negative char other than EOF.
std::string Lowercase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// Replaces whole colours, all at once, so that two may trade places. Notes the ones that it met.
std::string Recolored(const std::string& shapes, const std::map<std::string, std::string>& colors,
                      std::set<std::string>& met) {
  std::string result;
  size_t done = 0;
  for (size_t start; (start = shapes.find('#', done)) != std::string::npos;) {
    // Takes the whole run of hex digits, so a recipe for "#fff" leaves "#ffffff" alone. A colour
    // that ends the text gives npos, which the minimum turns into the size.
    const size_t end = std::min(shapes.find_first_not_of("0123456789abcdefABCDEF", start + 1), shapes.size());
    const auto swap = colors.find(Lowercase(shapes.substr(start, end - start)));
    const bool isSwapped = swap != colors.end();
    // Copies up to the colour if it is swapped and past it if not, so an unmatched colour keeps
    // its own spelling. In `fill="#Ff0000"` start is 6 and end is 13: a swap copies the 6
    // characters before the colour and then adds the new one.
    result.append(shapes, done, (isSwapped ? start : end) - done);
    if (isSwapped) {
      result += swap->second;
      met.insert(swap->first);
    }
    // The search goes on in the old text and never sees what was put in, so with a to b and b to
    // a, "a b" becomes "b a".
    done = end;
  }
  return result.append(shapes, done);
}

class SkinBaker {
 public:
  SkinBaker(Bake& bake, const SkeletonSource& source, const Rig& rig, SkeletonFile& file)
      : bake(bake), source(source), rig(rig), file(file) {}

  std::vector<Rect> Run() {
    ReadDrawings();
    for (const auto& [names, variant] : source.keys["variants"].AsMap()) {
      for (const std::string& name : NamesIn(names)) {
        // All recipes are noted before any is made, so that a recipe may name one further down.
        // The first test catches two variants of one name, the second a variant named like a drawn
        // skin.
        if (!variants.emplace(name, &variant).second || indices.contains(name)) {
          Refuse(variant, "there are two skins '{}'", name);
        }
      }
    }
    for (const auto& [names, variant] : source.keys["variants"].AsMap()) {
      for (const std::string& name : NamesIn(names)) SkinNamed(name, variant);
    }
    // Comes after the variants, and may name one of them as well as a drawn skin.
    if (const Value& first = source.keys["skin"]; !first.IsNull())
      file.firstSkin = SkinNamed(first.AsString(), first).name;
    ReadChains();
    BakeSprites();
    std::vector<Rect> areas;
    for (const SkinPicture& picture : pictures) areas.push_back(Place(picture));
    return areas;
  }

 private:
  using SkinRow = SkeletonFile::SkinRow;

  struct Chain {
    std::vector<int> bones;
    // In skeleton units. Without it, WeighMesh blends within half a bone.
    std::optional<float> blend;
  };

  // The default skin is added first and so has the lowest index, which makes FirstSkinOfEach count
  // the pictures it shares with variants as its own.
  void ReadDrawings() {
    SkinRow main{.name = std::string(kDefaultSkinName)};
    for (const SvgElement* group : rig.PictureGroups()) AddPicture(main, *group);
    AddSkin(std::move(main), source.drawing->Root().Where());
    for (const SvgElement* group : rig.SkinGroups()) ReadSkin(*group, group->Id().substr(kSkinPrefix.size()));
    for (const auto& [name, drawing] : source.skinDrawings) {
      const size_t before = file.skins.size();
      for (const SvgElement* group : drawing->Groups()) {
        if (group->Id().starts_with(kSkinPrefix)) ReadSkin(*group, group->Id().substr(kSkinPrefix.size()));
      }
      // No skin was added, so the drawing has no "skin:" groups and is itself one skin, named by
      // its path.
      if (file.skins.size() == before) ReadSkin(drawing->Root(), name);
    }
  }

  /// The named groups inside a further attachment are no slots: they belong to its picture.
  static bool IsShownWhole(const SvgElement& group) { return group.Id().find(':') != std::string::npos; }

  /// The sprites of a plain drawing go on its folder's pages, where they are drawn in one batch with their neighbours.
  bool IsPlainSprite(const SkinPicture& picture) const {
    // The path may have one dot at most: "door.svg" passes, but "door.skeleton/rig.svg" has two
    // and its pictures go to the skeleton's own atlas.
    const std::string& path = source.drawing->Path();
    // The size of the baked sprite, not of the drawing: a box of 300 by 40 at density 2 counts as
    // 600 by 80. The box must have been measured by now.
    const Vec2 pixels = picture.box.Size() * picture.artwork.density;
    // A mesh is drawn from one piece of its page, and the pages may cut a plain sprite of this size into tiles.
    const int longest = static_cast<int>(std::max(pixels.x, pixels.y));
    // Isolating the group afresh and comparing the keys leaves out artwork that was changed after
    // it was read, such as by a recolouring.
    return path.find('.') == path.rfind('.') && picture.isOfMainDrawing && !picture.box.IsEmpty() &&
           longest <= (IsMesh(picture) ? kSmallestTiled : kLargestUntiled) &&
           Isolate(bake, *picture.group).Key().Text() == picture.artwork.Key().Text();
  }

  void ReadSkin(const SvgElement& element, const std::string& name) {
    SkinRow skin{.name = name};
    ReadGroupsInside(element, skin);
    for (const std::string& slot : WordsIn(element.Attribute("data-hides"))) {
      skin.hiddenSlots.push_back(rig.SlotNamed(slot, element.Where()));
    }
    AddSkin(std::move(skin), element.Where());
  }

  // A plain named group is both recorded and searched, so "arm" with "hand" inside gives two
  // pictures, while "arm:up" with "hand" inside gives one. Groups without a name are only
  // searched.
  void ReadGroupsInside(const SvgElement& element, SkinRow& skin) {
    for (const auto& child : element.children) {
      if (child->IsDefinition()) continue;
      if (child->IsNamedGroup()) AddPicture(skin, *child);
      if (!child->IsNamedGroup() || !IsShownWhole(*child)) ReadGroupsInside(*child, skin);
    }
  }

  // Lets names be parted by spaces, commas or both: "hat, hair" becomes "hat,,hair", and NamesIn
  // drops the empty piece.
  static std::vector<std::string> WordsIn(std::string text) {
    std::ranges::replace(text, ' ', ',');
    return NamesIn(text);
  }

  void AddPicture(SkinRow& skin, const SvgElement& group) {
    const auto [slotName, key] = SlotAndKeyOf(group);
    const int slot = rig.SlotNamed(slotName, group.Where());
    // Only within one skin: another skin may fill the same slot and key, which is how it differs.
    if (FindEntry(skin, slot, key)) throw ContentError(group.Where(), "'{}' is drawn twice", group.Id());
    Artwork artwork = IsShownWhole(group) ? IsolateWhole(bake, group) : Isolate(bake, group);
    // A given `resolution` replaces the density outright, even with a lower one. Otherwise the
    // finer of the group's and the drawing's is taken.
    artwork.density = PositiveOr(source.keys["resolution"], std::max(artwork.density, source.drawing->Density()));
    // The index is that of the picture pushed on the next line, so the two pushes must stay in
    // this order.
    skin.entries.push_back({slot, key, static_cast<int>(pictures.size())});
    pictures.push_back({&group, slot, std::move(artwork), skin.name == kDefaultSkinName, {}, {}});
  }

  // The pointer is good only until an entry is added to the skin or removed from it.
  static SkinRow::Entry* FindEntry(SkinRow& skin, int slot, const std::string& key) {
    const auto found =
        std::ranges::find_if(skin.entries, [&](const auto& entry) { return entry.slot == slot && entry.key == key; });
    return found == skin.entries.end() ? nullptr : &*found;
  }

  void AddSkin(SkinRow skin, const SourceLine& where) {
    // The size before the push is the index that the skin is about to get.
    if (!indices.emplace(skin.name, file.skins.size()).second)
      throw ContentError(where, "there are two skins '{}'", skin.name);
    file.skins.push_back(std::move(skin));
  }

  /// Makes a variant when it is first asked for, so that one may build on another in any order.
  SkinRow SkinNamed(const std::string& name, const Value& at) {
    if (!indices.contains(name)) {
      const auto variant = variants.find(name);
      if (variant == variants.end()) Refuse(at, "there is no skin '{}'", name);
      // Taking the recipe out marks the skin as being made. With `a: b` and `b: a`, asking for a
      // empties its place, b asks for a again, finds null and is refused. A finished skin is found
      // in `indices` and does not get here.
      const Value* recipe = std::exchange(variant->second, nullptr);
      if (!recipe) Refuse(at, "the skin '{}' is made from itself", name);
      AddSkin(MakeVariant(name, *recipe), Where(*recipe));
    }
    // Gives a copy, because making further variants adds to `file.skins` and may move its rows.
    return file.skins[indices.at(name)];
  }

  // Lays the parts over one another in the order they are named. A later part replaces an earlier
  // picture of the same slot and key in its place, and its other pictures are added at the end.
  SkinRow MakeVariant(const std::string& name, const Value& recipe) {
    SkinRow skin{.name = name};
    for (const std::string& part : NamesIn(recipe.IsMap() ? recipe["of"] : recipe)) {
      const SkinRow other = SkinNamed(part, recipe);
      for (const SkinRow::Entry& entry : other.entries) {
        SkinRow::Entry* earlier = FindEntry(skin, entry.slot, entry.key);
        (earlier ? *earlier : skin.entries.emplace_back()) = entry;
      }
      // A slot hidden by one part stays hidden, even if a later part draws in it.
      skin.hiddenSlots.insert(skin.hiddenSlots.end(), other.hiddenSlots.begin(), other.hiddenSlots.end());
    }
    if (!recipe.IsMap()) return skin;

    std::map<std::string, std::string> colors;
    for (const auto& [key, value] : recipe.AsMap()) {
      if (key.starts_with('#')) {
        // Outside quotes YAML takes a `#` after a space for a comment, so the value would arrive
        // without its colour.
        if (!value.IsString() || !Color::FromHex(value.AsString())) Refuse(value, "expected a colour in quotes");
        // The key is in lower case because Recolored looks colours up that way.
        colors[Lowercase(key)] = value.AsString();
      } else if (key == "without" || key == "hides") {
        for (const std::string& slotName : NamesIn(value)) {
          const int slot = rig.SlotNamed(slotName, Where(value));
          // Drops the slot's pictures under all their keys. Both words do this, but only `hides`
          // also lists the slot as hidden.
          std::erase_if(skin.entries, [&](const SkinRow::Entry& entry) { return entry.slot == slot; });
          if (key == "hides") skin.hiddenSlots.push_back(slot);
        }
      } else if (key != "of") {
        Refuse(value, "a variant has `of`, `without`, `hides` and colours, but no '{}'", key);
      }
    }
    // Comes after the loop so that all colours are swapped in one pass, and only in the pictures
    // that are left: a colour found only in a dropped slot counts as not met.
    Recolor(skin, colors, recipe);
    return skin;
  }

  void Recolor(SkinRow& skin, const std::map<std::string, std::string>& colors, const Value& recipe) {
    std::set<std::string> met;
    for (SkinRow::Entry& entry : skin.entries) {
      // Works on a copy, since the skins that this one is built on still show the original.
      SkinPicture picture = pictures[entry.picture];
      picture.artwork.shapes = Recolored(picture.artwork.shapes, colors, met);
      // An unchanged picture goes on being shared. If 2 of 10 pictures hold a colour of the
      // recipe, only 2 are added and baked anew.
      if (picture.artwork.shapes == pictures[entry.picture].artwork.shapes) continue;
      entry.picture = static_cast<int>(pictures.size());
      pictures.push_back(std::move(picture));
    }
    // One colour that is met is enough; others that are not are let pass.
    if (!colors.empty() && met.empty()) Refuse(recipe, "none of these colours is in the drawing");
  }

  void ReadChains() {
    for (const auto& [slots, value] : source.keys["meshes"].AsMap()) {
      if (value.IsMap()) RequireKeysAmong(value, {"along", "blend"});
      Chain chain = ChainOf(NamesIn(value.IsMap() ? value["along"] : value), Where(value));
      // Written in pixels of the drawing: at 0.01 units to a pixel, a blend of 20 is kept as 0.2.
      if (value.IsMap() && value.Find("blend")) chain.blend = PositiveOr(value["blend"], 0) * rig.UnitsPerPixel();
      // Kept by slot, so the chain holds for that slot's pictures in every skin.
      for (const std::string& slot : NamesIn(slots)) chains[rig.SlotNamed(slot, Where(value))] = chain;
    }
  }

  Chain ChainOf(const std::vector<std::string>& names, const SourceLine& where) const {
    if (names.empty()) throw ContentError(where, "a chain needs a bone");
    Chain chain;
    for (const std::string& name : names) {
      const int bone = rig.BoneNamed(name, where);
      // Neighbours at one point would have no length between them to blend over. Only neighbours
      // are compared.
      if (!chain.bones.empty() && rig.RestPlacement(bone).origin == rig.RestPlacement(chain.bones.back()).origin) {
        throw ContentError(where, "'{0}' needs a joint of its own to bend at: mark it with '@{0}'", name);
      }
      chain.bones.push_back(bone);
    }
    return chain;
  }

  void BakeSprites() {
    const std::string atlas = source.path + std::string(kAtlasSuffix);
    // The boxes come first because both IsPlainSprite and Place read them.
    if (!bake.ForEach(pictures, [&](SkinPicture& picture) { picture.box = Measure(bake, picture.artwork); })) {
      throw ContentError(source.drawing->Root().Where(), "the skeleton's pictures could not all be drawn");
    }
    Fingerprint fingerprint(
        "skeleton pictures 8, meshes whole, each picture's largest opaque box, tiles of one colour");
    fingerprint.Add(kStripRows);
    // No picture is added from here on, so pointers into `pictures` stay valid.
    std::vector<const SkinPicture*> own;
    for (SkinPicture& picture : pictures) {
      if (IsPlainSprite(picture)) {
        Pictures& plain = bake.Shared<Pictures>();
        picture.sprite = plain.Use(plain.Describe(*picture.group)).loadPath;
        continue;
      }
      // Numbered by place among the skeleton's own pictures, not among all. If picture 0 is plain,
      // picture 1 becomes "#0", and the cutouts below are named by the same count.
      picture.sprite = fmt::format("{}#{}", atlas, own.size());
      fingerprint.Add(picture.artwork.Key().Text());
      own.push_back(&picture);
    }
    if (own.empty()) return;
    const std::vector<int> skins = FirstSkinOfEach();
    bake.Produce(atlas, fingerprint, [&](const OutputWriter& write) {
      // The list has its full size beforehand, so each call below fills a cutout of its own and
      // none is moved.
      std::vector<CutoutSheet> sheets{{atlas, std::vector<Cutout>(own.size())}};
      bake.ForEachIndex(own.size(), [&](size_t i) {
        Cutout& cutout = sheets[0].cutouts[i];
        cutout.name = fmt::to_string(i);
        cutout.raster = Rasterize(bake, own[i]->artwork);
        cutout.density = own[i]->artwork.density;
        // Place puts the row at the centre of the picture's area, so the sprite has to hang from
        // its centre too.
        cutout.pivot = cutout.raster.box.Center();
        cutout.group = skins[own[i] - pictures.data()];
      });
      WriteAtlases(bake, write, atlas, sheets, kSkinPageSize);
    });
  }

  /// For each picture, the first skin that shows it. A scene draws only the skins worn in it, so the pictures of one
  /// skin share their strips of the page.
  std::vector<int> FirstSkinOfEach() const {
    std::vector<int> skins(pictures.size(), static_cast<int>(file.skins.size()));
    // Goes from the last skin to the first, so the lowest index is written last and stays: a
    // picture in skins 0 and 3 gets 3, then 0.
    for (int skin = static_cast<int>(file.skins.size()); skin-- > 0;) {
      for (const SkinRow::Entry& entry : file.skins[skin].entries) skins[entry.picture] = skin;
    }
    return skins;
  }

  /// The bones that carry a picture: more than one make it a mesh.
  Chain ChainFor(const SkinPicture& picture) const {
    const auto shared = chains.find(picture.slot);
    Chain chain = shared == chains.end() ? Chain{{file.slots[picture.slot].bone}, {}} : shared->second;
    if (picture.group->attributes.contains("data-bones")) {
      // Replaces the bones alone; a blend given for the slot under `meshes` still holds.
      chain.bones = ChainOf(WordsIn(picture.group->Attribute("data-bones")), picture.group->Where()).bones;
    }
    return chain;
  }

  bool IsMesh(const SkinPicture& picture) const { return ChainFor(picture).bones.size() > 1; }

  Rect Place(const SkinPicture& picture) {
    const Vec2 corner = rig.ToSkeleton(picture.box.min);
    // ToSkeleton turns y over, so the box's corners are no longer lowest and highest. With the
    // origin at 0 and 0.01 units to a pixel, (10, 20) and (30, 60) become (0.1, -0.2) and (0.3,
    // -0.6), and the area runs from (0.1, -0.6) to (0.3, -0.2).
    const Rect area = Rect{corner, corner}.Including(rig.ToSkeleton(picture.box.max));
    const Chain chain = ChainFor(picture);

    // An empty picture gets a row too, or the entries' indices would no longer fit.
    SkeletonFile::PictureRow& row = file.pictures.emplace_back();
    row.sprite = picture.sprite;
    row.bone = chain.bones.front();
    row.center = rig.RestPlacement(row.bone).Inverse() * area.Center();
    // Undoes the turn of the bone at rest, so that the picture then stands as it was drawn.
    row.rotation = -rig.RestPlacement(row.bone).Angle();
    row.scale = rig.UnitsPerPixel() * kPixelsPerUnit;
    if (chain.bones.size() > 1 && !picture.box.IsEmpty()) {
      std::vector<ChainLink> links;
      for (const int bone : chain.bones) links.push_back({bone, rig.RestPlacement(bone).origin});
      row.mesh = WeighMesh(area, links, chain.blend);
    }
    // Shrinks an empty picture to its bone's joint, so that it adds nothing to the skeleton's
    // reach.
    return picture.box.IsEmpty() ? Rect::FromCenter(rig.RestPlacement(row.bone).origin, Vec2(0)) : area;
  }

  Bake& bake;
  const SkeletonSource& source;
  const Rig& rig;
  SkeletonFile& file;
  std::vector<SkinPicture> pictures;
  std::map<std::string, size_t> indices;
  /// Null while one is being made.
  std::map<std::string, const Value*> variants;
  std::map<int, Chain> chains;
};

}  // namespace

std::vector<Rect> BakeSkins(Bake& bake, const SkeletonSource& source, const Rig& rig, SkeletonFile& file) {
  return SkinBaker(bake, source, rig, file).Run();
}

}  // namespace tt
