#pragma once

#include "engine/core/enum.h"

namespace tt {

/// The panels. Rows of the UI table refer to these numbers, so they never change.
ENUM(UIPanelEnum, UI_ResetRoom = 3, UI_BadNetwork = 5, UI_MakeMermaid = 6, UI_ScreenRecord = 7, UI_GiftHG2 = 8,
     UI_HintNewVersion = 9, UI_SelectFurnFloor = 10, UI_FurnGift = 12, UI_Audio = 13, UI_AlertPanel = 14,
     UI_ConfirmDelAcc = 15, UI_FriendPanel = 16, UI_ActivityIndicator = 17, UI_SignInPanel = 18,
     UI_FriendsReachLimit = 19, UI_SeleHeadIconPanel = 20, UI_SeleNamePanel = 21, UI_LikeReporterPanel = 22,
     UI_LikeHistoryPanel = 23, UI_PlayerProfilePanel = 24, UI_ModifyNickPanel = 25, UI_ChooseStarSign = 26,
     UI_SetInterests = 27, UI_MiniMapPanel = 28, UI_Mails = 29, UI_InvitationRewardsShowPanel = 30, UI_HouseRank = 31,
     UI_MaskCircleLoading = 32, UI_SnowSpritePanel = 33, UI_MakeSeaHorsePanel = 34, UI_BanJIngTaiPanel = 35,
     UI_ClaimEditorChoosePanel = 36, UI_BluePrintListPanel = 37, UI_BluePrintPreviewPanel = 38,
     UI_ConfirmApplyBlueprint = 39, UI_AskConsentPanel = 41, UI_FurnitureCollectionPanel = 42, UI_DisplayPhoto = 46,
     UI_EditFloorName = 47, UI_SettingAudio = 48, UI_DiyClothesPanel = 50, UI_DesignFurn = 51, UI_ChoosePhoto = 54,
     UI_SocialSharePanel = 55, UI_Valentines = 56, UI_AIAvatarPop = 57, UI_TaskCall = 58, UI_TaskChangeOfClothing = 59,
     UI_LangHuaPanel = 60, UI_Phone = 61, UI_Makeup = 62, UI_Dressup = 63, UI_Beauty = 64, UI_Supermarket = 65,
     UI_MiniGameOverPanel = 66, UI_HairFreeCut = 67, UI_HairFixed = 68, UI_Back2School = 69, UI_Halloween = 72,
     UI_PackPanel = 73, UI_MarketPayHintPanel = 74, UI_WaitLoading = 75, UI_NailGame = 76);

}  // namespace tt
