/*
 * Numbers the events of the bus and gives the size of its table. EventManager uses an event's
 * number directly as an index into an array of channels, so a reserved number takes up a channel
 * too.
 */
#pragma once

#include "engine/core/enum.h"

namespace tt {

/// What the event bus carries. The gaps in the numbering are reserved.
ENUM(EventID, SaveRoomData_BeforeB, SaveRoomData_Before, SaveAllData_Done, OnInstantiateEntityBaseFin,
     ApplyRoomData_Before, ApplyRoomData_Done, InitReturnScene, Init_Done, CreatRoomEntity_Done, SetActiveRoom,
     StartLoading, OnLoadingSaveDataDone, DoneLoading, CloseLoading, OnCreatObj, OnCollectObj, Init_OnFirstRun,
     OnUpdateDiamond, onFinishANoobGuide = 20, onSeleInterTar = 22, onClickInterBanAnim, onOpenCloseRenBan,
     onChangeDayNight, readDataFromServer, postUserDataFinished, onServerResponses = 29, onServerResponses_1Frame,
     onDeleteAccount, onInOutFriendMap, onFirstLogin, ScaleSlider, updateSelfAvatar, oninitPlayer, sceneScale,
     saveDataDone_pullBackScene, removeCCY, ToggleFurnPanel, AppReady, OnGotNewFurnitures, OnToggleBlueprintUI,
     OnGotFurniturePiece, UpdateCamInfo, UpdateRoomFixedSaveThing, onOpenCloseBagBan, updateFurnFloorUnlock,
     furn_WaterAddchara, onOpenCloseShellPhone, onRewardMailGift, saveDiyClothesCallBack, updateDesignedFurnView,
     showEffect_justDesignFurn, deleteDiyClothesCallBack, delAIAvatar, aiAvatarCreated, resetFenghuolunParent,
     ShowBannerAds, ResetAddFurnBtn, ShowAddFurnBtn, ShowMoveFurnBtn, ResetFurnUIBtn, PlayAdd, updateSupermarketBuy,
     Emoji, OrcSelected, SwitchRoomLight, DressupComplete, MakeupComplete, BeautyComplete, EnterMiniGame, ExitMiniGame,
     OrcRmovedFromScene, OpenFridge, ShowEmoji, DropOrcOnGround, PopLoadingClosed, PullOrcInScene = 80,
     LocateBuilding = 82, DiTieEnter, DiTieOut, DiTieDoorOpen, DiTieDoorClose, Ticket_onInTrash, CDC_CoffeeBeans,
     HintItemStatusChanged);

// One more than the highest number, not a count of the members: LocateBuilding is 82 and
// HintItemStatusChanged comes seven after it, at 89, which makes 90. Raise it with any member
// added at the end, or the checked lookup in ChannelOf throws std::out_of_range for that event.
inline constexpr int kEventIdCount = 90;

}  // namespace tt
