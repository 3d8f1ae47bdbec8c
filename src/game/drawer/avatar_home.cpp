#include "engine/render/pixels.h"
#include "engine/storage/data_folder.h"
#include "game/characters/made_characters.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/drawer/character_drawer.h"
#include "game/goods/head_wear.h"
#include "game/maker/make_chara_data.h"
#include "game/menus/avatar_pictures.h"
#include "game/menus/profile.h"

namespace tt {

/// Lets the profile keep the player's own character in the drawer, and takes its portrait.
class AvatarHome : public Component, public IAvatarHome {
 public:
  COMPONENT(AvatarHome, Component)

  Vessel& BagBanVessel() override { return *node().Require<BanShi>().bagBanVessel; }
  Goods& CreateCharacter(CharaLook look) override { return *MadeCharacters::CreatRealCharaFromMakeCharaData(look); }
  bool IsHeadwear(Goods& goods) override { return Ref(goods).Is<TouShi>(); }

  const CharaLook* LookOf(Goods& character) override {
    const Ref<IMakeChara> wearer = Ref(character).As<IMakeChara>();
    return wearer ? &wearer->CurMakeData : nullptr;
  }

  Task SavePortrait(CharaLook look, std::string fileName) override {
    // A double, who sits for it far from any place and is not saved meanwhile.
    look.charaName = "sitter";
    const std::string figure = look.SkinDict.GetOr(ClothesPartType::figure);
    Node& studio = Node::Create("PortraitStudio");
    studio.SetPosition(kStudio);
    const Ref<Goods> sitter = CreateCharacter(std::move(look));
    PoseForPortrait(*sitter, figure, studio);
    co_await Frames(kFramesToPose);
    if (sitter) {
      const Pixels portrait = Photograph(studio.Position(), kHalfFrame, kPortraitPixels);
      SpawnManager::MyDestory(sitter.As<IEntityBase>(), true);
      DataFolder::Get().Write(fileName, EncodePng(portrait));
    }
    studio.Destroy();
  }

 private:
  static constexpr Vec3 kStudio{0, 500, 0};
  static constexpr int kFramesToPose = 2;
  static constexpr int kPortraitPixels = 256;
  /// Half the height that the camera sees: a grown-up's head and shoulders, as she stands for it.
  static constexpr float kHalfFrame = 1.2f;
};

DEFINE_TYPE(AvatarHome);

}  // namespace tt
