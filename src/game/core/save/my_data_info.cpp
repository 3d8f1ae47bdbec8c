/*
 * Changes the character maker's "new" hints, gives new players their starting records and lists
 * the first part of the player record's fields.
 */
#include "game/core/save/my_data_info.h"

namespace tt {

void MakeMermaidNewItemsHint::RemoveType(bool isBaby) {
  // Shared items leave with the figure's own: after RemoveType(true), adultNew() depends on
  // adultOnlyObjs alone.
  for (std::vector<std::string>* unseen : {&sharedObjs, isBaby ? &babyOnlyObjs : &adultOnlyObjs}) {
    owned.insert(owned.end(), unseen->begin(), unseen->end());
    unseen->clear();
  }
}

void MakeMermaidNewCatesHint::Reset(bool isBaby) {
  // The shared mark goes out whichever figure looked; the other figure's own mark stays.
  shareNew = false;
  (isBaby ? babyNew : adultNew) = false;
}

void MyDataInfo::ListFirstFields(FieldList& fields) {
  ADD_FIELDS(fields, dataVersion, appVersionData, firstInGame, openGameTimes, GetInRoom, getInAppReviewList,
             watchedOPAnim, sendFriendReqCount, becomeFriendCount, enterFriendMapTimes, isFirstCollect, OneAddFrunPanel,
             SceneCharaCountS, FurnAniPlay, finNoobGuide, makedChraList, furnGuide, Furn1Gift, CreateTicketIndex,
             lastEnterFurnRoom, floorNameDic, ShowedInviteClothes, makeCharaIndex, wasEnterFurnRoom,
             MakeCharaStateVersion, MakeCharaItemState, upVersion);
}

MyDataInfo MyDataInfo::GetInitData() {
  MyDataInfo info;
  // A record that is merely constructed has version 0 and firstInGame false.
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
