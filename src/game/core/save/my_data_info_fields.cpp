/*
 * Lists the rest of the player record's fields, which ListFields adds after those of
 * ListFirstFields.
 */
#include "game/core/save/my_data_info.h"

namespace tt {

// A new member must be named here or in ListFirstFields, as ListFields gathers from these two
// alone.
void MyDataInfo::ListLastFields(FieldList& fields) {
  ADD_FIELDS(fields, StartMakeCharaItemState, DiyClothesItemState, MakeTypeBtnState, TypeItemBtnState, wasOpenBpList,
             FurniturePieceInfoDic, roomVersion, PlayAniRoom, selectShowVersion, isMusicMute, isSoundMute,
             designFurnCount, sharedPlatforms, iceBoxGoodsDic, AddRoomList, AddFurnCount, TicketIndex, SuitCharaCount,
             miniGameTopScoreDic, needHintMergeCat, isInSelectRoom, hwGiftBoxes, RabbitHouseBGOpen, funrHintItem,
             makeMermaidItemsHint, makeMermaidCatesHint);
  ADD_FIELDS(fields, watchedSalonOpening);
}

}  // namespace tt
