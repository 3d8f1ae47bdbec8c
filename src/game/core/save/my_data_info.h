#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reflect.h"
#include "game/core/enums/character_enums.h"
#include "game/core/enums/furniture_enums.h"
#include "game/core/enums/goods_prefab_name.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/enums/shared_enums.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/core/save/chara_look.h"

namespace tt {

ENUM(SharePlatformType, facebook, youtube, tiktok);

/// The last answer of the version check.
struct AppVersionData {
  FIELDS(latest, force)
  std::string latest = "1.0.0";
  std::string force = "1.0.0";
};

/// Something bought in the supermarket that waits for the home's fridge and dinner table.
struct MarketGoodsInfo {
  FIELDS(theName, theType, num)
  GoodsPrefabName theName{};
  int theType = 0;
  int num = 0;
};

/// The "new" marks of the decoration board.
struct FunrHintItem {
  FIELDS(furnTitleTypes, furnOptionType, FurnNames)
  std::vector<FurnTitleType> furnTitleTypes;
  std::vector<FurnOptionType> furnOptionType;
  OrderedMap<FurnOptionType, std::vector<std::string>> FurnNames;
};

/// The character maker's items of one part that the player has not seen yet.
struct MakeMermaidNewItemsHint {
  FIELDS(partType, owned, babyOnlyObjs, adultOnlyObjs, sharedObjs)

  bool babyNew() const { return !babyOnlyObjs.empty() || !sharedObjs.empty(); }
  bool adultNew() const { return !adultOnlyObjs.empty() || !sharedObjs.empty(); }
  /// Counts as seen all that this figure can wear.
  void RemoveType(bool isBaby);

  ClothesPartType partType{};
  std::vector<std::string> owned, babyOnlyObjs, adultOnlyObjs, sharedObjs;
};

/// Whether a tab of the character maker holds anything unseen.
struct MakeMermaidNewCatesHint {
  FIELDS(makeType, babyNew, adultNew, shareNew)

  void Reset(bool isBaby);

  MakeType makeType{};
  bool babyNew = false, adultNew = false, shareNew = false;
};

/// What is known of the player as a whole. Change it through SaveManager::DataInfo, then ask for a write.
struct MyDataInfo {
  // The codecs of its many fields are the slowest code of the game to compile, so they are listed in two source
  // files, in this order: my_data_info.cpp and my_data_info_fields.cpp.
  void ListFields(FieldList& fields) {
    ListFirstFields(fields);
    ListLastFields(fields);
  }
  void ListFirstFields(FieldList& fields);
  void ListLastFields(FieldList& fields);

  /// The record of a new player.
  static MyDataInfo GetInitData();

  int dataVersion = 0;
  AppVersionData appVersionData;
  /// True until the player first goes into a place.
  bool firstInGame = false;
  int openGameTimes = 0;
  int GetInRoom = 0;
  /// Whether each of the two store-review prompts has been shown.
  std::array<bool, 2> getInAppReviewList{};
  std::vector<SharePlatformType> sharedPlatforms;
  bool isMusicMute = false;
  bool isSoundMute = false;

  // First times and hints
  /// The finished steps of the tutorial.
  std::vector<int> finNoobGuide;
  /// The hub plays its camera tour while this is below its own version.
  int selectShowVersion = 0;
  bool isFirstCollect = true;
  bool OneAddFrunPanel = false;
  bool wasOpenBpList = false;
  bool needHintMergeCat = true;
  bool isInSelectRoom = false;
  /// The intro is shown until it has once been seen to its end, or skipped.
  bool watchedOPAnim = false;
  /// The nail salon's opening cut-scene has been played: later visits begin at the spa.
  bool watchedSalonOpening = false;

  // The character maker
  /// The characters that the player made, in slot order.
  std::vector<CharaLook> makedChraList;
  /// The slot that the maker's carousel opens on.
  int makeCharaIndex = 14;
  int MakeCharaStateVersion = 0;
  /// Zero until the creation workshop has once been entered since the game was installed.
  int upVersion = 0;
  OrderedMap<ClothesPartType, OrderedMap<std::string, ItemState>> MakeCharaItemState, StartMakeCharaItemState;
  OrderedMap<int, ItemState> DiyClothesItemState;
  // 1 shows a "new" mark.
  OrderedMap<MakeType, int> MakeTypeBtnState;
  OrderedMap<ClothesPartType, int> TypeItemBtnState;
  OrderedMap<ClothesPartType, MakeMermaidNewItemsHint> makeMermaidItemsHint;
  OrderedMap<MakeType, MakeMermaidNewCatesHint> makeMermaidCatesHint;
  int SuitCharaCount = 0;

  // The furnished homes
  OrderedMap<RoomNameType, int> SceneCharaCountS;
  RoomNameType lastEnterFurnRoom = RoomNameType::Furn_Home;
  bool wasEnterFurnRoom = false;
  OrderedMap<RoomNameType, std::string> floorNameDic;
  /// The rooms that still owe their delivery animation.
  OrderedMap<RoomNameType, bool> PlayAniRoom;
  /// The place built on each plot.
  OrderedMap<std::string, RoomNameType> AddRoomList;
  int AddFurnCount = 0;
  int designFurnCount = 0;
  FunrHintItem funrHintItem;
  /// Whether each piece of the collection book has been picked up.
  OrderedMap<std::string, bool> FurniturePieceInfoDic;

  // Single places
  OrderedMap<int, std::vector<MarketGoodsInfo>> iceBoxGoodsDic;
  /// Subway tickets taken.
  int TicketIndex = 0;
  OrderedMap<std::string, GiftBoxStatus> hwGiftBoxes;
  bool RabbitHouseBGOpen = true;

  // In the file, but not used by the game.
  bool furnGuide = false, Furn1Gift = false;
  int sendFriendReqCount = 0, becomeFriendCount = 0, enterFriendMapTimes = 0, CreateTicketIndex = 0;
  OrderedMap<RoomNameType, bool> FurnAniPlay;
  OrderedMap<RoomNameType, float> roomVersion;
  OrderedMap<int, int> miniGameTopScoreDic;
  std::vector<std::string> ShowedInviteClothes;
};

/// The player-wide state that is written together with a place.
struct MyDataInfo_Room {
  FIELDS(isDay, voicePlayTimesDic, diamond, loginDateList, usingBluePrint)

  static MyDataInfo_Room GetInitData();

  bool isDay = false;
  /// How often each limited voice has been asked for.
  OrderedMap<SoundType, int> voicePlayTimesDic;
  int diamond = 0;
  std::vector<std::string> loginDateList;
  OrderedMap<RoomNameType, std::string> usingBluePrint;
};

}  // namespace tt
