#include "engine/device/services.h"
#include "game/characters/character.h"
#include "game/touch/my_global.h"

namespace tt {
namespace {

using enum ClothesPartType;

/// As a cell of the table of ready-made characters has it.
std::string CellOf(CharaLook& look, ClothesPartType part) {
  std::string cell = look.SkinDict.GetOr(part);
  if (cell.empty() && part == figure) cell = "1";
  const std::string* colorKey = look.curMakeCharaColorData.KeyOf(part);
  if (colorKey && !cell.empty()) cell += "," + *colorKey;
  if (part == figure && !look.bdf.empty()) cell += "," + look.bdf;
  return cell;
}

}  // namespace

/// For developers: copies the look of the place's first town character, a line for each part.
class CopyRoleData : public Component {
 public:
  COMPONENT(CopyRoleData, Component)
  METHODS(Copy)

 private:
  void Copy() {
    const std::vector<Ref<Character>> people = MyGlobal::activeRoom_Tf()->GetAllBelow<Character>();
    if (people.empty()) {
      Device::ShowToast("错误：场景上没有人物");
      return;
    }
    if (people.size() > 1) Device::ShowToast("警告：场景人不止一个人，只取第一个人的数据");
    std::string text;
    for (const ClothesPartType part : EnumValues<ClothesPartType>()) {
      text += CellOf(people.front()->CurMakeData, part) + "\n";
    }
    Log::Info("role data\n{}", text);
    if (Device::CopyToClipboard(text)) Device::ShowToast("已复制");
  }
};

DEFINE_TYPE(CopyRoleData);

}  // namespace tt
