#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/args.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "game/core/enums/character_enums.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/mono_singleton.h"

namespace tt {

class Orc;

/// What opening the clothes designer asks of the player's designs.
class IClothesDesigns {
 public:
  virtual ~IClothesDesigns() = default;
  /// Whether there is room for another.
  virtual bool CanDiy() = 0;
  virtual void DeleteLastDiyClothesFun() = 0;
};

/// The global manager: where the player has been, and what features hand over from one place to the next.
class DontDestory : public MonoSingleton<DontDestory> {
 public:
  COMPONENT(DontDestory, MonoSingleton, lastRoomName, nextRoomName, roomNameLayer, roonVersionDic, updateRoomList,
            backNum, backAdCount)

  void OnCreate() override;

  // Everything that runs behind the loading overlay has its body in game/shell. While the overlay is busy, each of
  // these is refused, gives false and changes nothing.

  /// The one way to change place. `inOrOut` is true going in; going out to None is a plain back. `extraPara` reaches
  /// the new place as the second argument of DoneLoading and CloseLoading.
  static bool LoadScene(RoomNameType nextRoomName, bool inOrOut, const std::string& extraPara = {});
  /// Goes in, so that a plain back from there leads to the hub.
  static bool ReInRoom(RoomNameType nextSceneName);

  /// Covers the opening of a full-screen panel, which `onFin` shows. Going out offers an advertisement; `pullOrc`
  /// brings the current character into view. The callbacks may outlive their caller, so they hold only Refs.
  static bool ShowPopupLoading(Action onFin, Action onClosed, bool inOrOut, bool pullOrc);
  /// Runs `callBack` under cover, in silence and with touch off.
  static bool ShowMakeCharaFakeLoading(Action callBack);
  /// Opens the clothes designer; when it is full, only after the player agrees to give up the latest design.
  static void ShowDIYClothesPanelFun(int clothesIndex, bool needShowNR);

  static void ShowSupermarketFun(const Args& args);
  static void HideSupermarketFun(const Action& onCloseCallback);
  /// Hides the place and holds the camera still, or undoes that.
  static void DisableScene(bool b);

  /// The version of the place's layout; a stored place of a lower one has its loose goods seated again.
  int GetCurUpdateVersion(RoomNameType roomName) const;
  bool IsUpdateRoom(RoomNameType nameType) const;
  static bool needShowChristmas();
  /// Records that the player found that collectable piece of furniture, at that point of the place, and writes the
  /// record at once. A piece is found once: later reports of it do nothing.
  static void CollectFurniturePiece(const std::string& piece, Vec3 where);
  /// Set by the collection book, which credits the piece as soon as it is found.
  static inline std::function<void(const std::string& piece, Vec3 where)> onPieceFound;

  /// The place that was active when the latest change was asked for.
  RoomNameType lastRoomName = RoomNameType::None;
  /// The place being entered, or entered last.
  RoomNameType nextRoomName = RoomNameType::None;
  /// The back stack; its last entry is the place to return to.
  std::vector<RoomNameType> roomNameLayer;
  /// How many times in a row the player has gone back without a target.
  int backNum = 0;
  /// Interstitials shown on the way out of a place in this run.
  int backAdCount = 0;

  /// Finds the actor of the player's current character, if it is about. Set by the character registry.
  std::function<Ref<Node>()> findCurrentOrc;
  /// Set by the clothes designer; without it there is always room.
  Ref<IClothesDesigns> clothesDesigns;
  /// Sent as a change of place begins, while the place being left is still all on the screen, before the loading
  /// overlay covers it.
  Event<> onLeavingPlace;

  OrderedMap<RoomNameType, int> roonVersionDic;
  std::vector<RoomNameType> updateRoomList;

  // The hub
  bool isHadShowSelect = false;
  Vec3 camLPos{0};
  bool isAddFurnRoom = false;
  bool needOpenMakeCharacter = false;

  // The buses
  RoomNameType busFromRoomName = RoomNameType::None;
  RoomNameType busComeRoomName = RoomNameType::None;
  std::string busPara;
  bool isFromHumanClothingStore = false;
  bool isFromSeabedMarket = false;

  // The hospital
  bool isOpenNimiGame = false;
  /// The sicknesses that no character has at present.
  std::vector<CharacterRequestType> curSickArr{CharacterRequestType::Sick_Cold, CharacterRequestType::Sick_RedEye,
                                               CharacterRequestType::Sick_Wound};
  /// Tickets left in the machine.
  int xiaoPiaoNum = 40;

  // The clothes designer
  float rootDiyCamSize = 0;
  bool canDiyScaleAndMove = false;

  // The supermarket
  bool isCanPay = true;
  Ref<Orc> curPayOrc;
  bool needShowIceBox = false;
};

}  // namespace tt
