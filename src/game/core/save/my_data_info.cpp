#include "game/core/save/my_data_info.h"

namespace tt {

void MakeMermaidNewItemsHint::RemoveType(bool isBaby) {
  for (std::vector<std::string>* unseen : {&sharedObjs, isBaby ? &babyOnlyObjs : &adultOnlyObjs}) {
    owned.insert(owned.end(), unseen->begin(), unseen->end());
    unseen->clear();
  }
}

void MakeMermaidNewCatesHint::Reset(bool isBaby) {
  shareNew = false;
  (isBaby ? babyNew : adultNew) = false;
}

MyDataInfo MyDataInfo::GetInitData() {
  MyDataInfo info;
  info.dataVersion = 1;
  info.firstInGame = true;
  return info;
}

MyDataInfo_Room MyDataInfo_Room::GetInitData() {
  MyDataInfo_Room info;
  info.isDay = true;
  return info;
}

}  // namespace tt
