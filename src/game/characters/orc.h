#pragma once

#include <memory>
#include <optional>

#include "game/characters/character_data.h"
#include "game/characters/character_request.h"
#include "game/characters/humanoid.h"

namespace tt {

class CharacterMakeDataBinder;
class HairStrands;
class MyCollButton;
class SupermarketCarVessel;

/// Where a character was left, and what it was doing there.
struct OrcSpot {
  FIELDS(place, path, lPos, lEulerAngle, lScale, order, interSaveData)
  RoomNameType place{};
  /// As SaveCtrl tells it.
  std::string path;
  Vec3 lPos{0}, lEulerAngle{0}, lScale{1};
  int order = 0;
  std::optional<InterSaveData> interSaveData;
};

struct OrcSaveData : HumanoidSaveData {
  RECORD(OrcSaveData, HumanoidSaveData, spot)
  std::optional<OrcSpot> spot;
};

/// One of the player's own four characters. It has needs, asks for things in a bubble, and goes with the player from
/// place to place. Its node is named "chara_" and its id. See docs/player_characters.md.
class Orc : public Humanoid, public IOwnFace {
 public:
  COMPONENT(Orc, Humanoid, id, requestBubble, reqCompleteEffect, supermarketPos, hairStrands)
  METHODS(Ask, SetNeed, MeetRequest)
  SAVED_AS(Orc, OrcSaveData)
  void SaveTo(OrcSaveData& data) const { data.spot = spot; }
  void LoadFrom(const OrcSaveData& data) { spot = data.spot; }

  Orc();
  ~Orc() override;
  void OnLoaded() override;
  void InitAll() override;
  void InitCycle() override;
  /// A second actor of one character removes itself here.
  void Init_DoneData() override;
  /// A reset of the places leaves it where the roster has it.
  bool BelongsToAPlace() const override { return false; }

  CharacterData& dataSource() const { return CharacterData::Get(id); }
  /// Lock it while a prop keeps the character busy. Entering any vessel unlocks it, so lock it after that.
  CharacterRequest& requestData() { return request.value(); }
  CharacterMakeDataBinder& binder() { return *lookBinder; }
  /// Makes it the character that the player has chosen.
  void SetAsSelected();

  // Her face

  std::string EyeSkin() const override;
  /// Eyes of a shape and a colour, as the maker offers them.
  bool PutOnEyes(std::string_view eyeSkin) override;
  /// As painted make-up, which her look shows until she is made up again.
  bool PaintFace(ClothesPartType part, const std::string& colorKey) override;

  // Needs

  /// A prop has fed, washed or rested it: it sparkles, stops showing the need, and the need is refilled and saved.
  void MeetRequest(CharacterRequestType type);
  /// Meets hunger, and a patient's wish for food as well.
  void OnFed() override;
  /// A patient's wish for a toy is met by that toy in her hand.
  void OnHandTook(Goods& goods) override;
  /// The sparkle alone, and the end of the needy pose.
  void CreateReqCompleteEffect();
  /// Starts the coughing or wincing afresh.
  void PlaySickAnimaFun();
  /// Where the bubble of a need stands once it is up, whether or not it is now: by the eyes, at its full size.
  Rect BubbleArea() const;

  // Looks and animations

  Ref<TrackEntry> PlayAnim(std::string_view animName, bool isLoop) override;
  const std::string& GetDefAnim() const { return stateDefAnim; }
  /// Starts or stops the fidgeting. One whose `stateDefAnim` is not the plain idle just loops that.
  void IdleAnim(bool toPlay);
  void ChangeAtt(CharacterPartType partType, const std::string& attName);
  /// The cart turns with it.
  void SwitchToward(int toward) override;
  /// Mirrors the cart's anchor that way, and keeps its count readable.
  void SetCarToward(int toward);
  /// The cart that it pushes in the supermarket, shown or not; none on a character without one.
  Ref<SupermarketCarVessel> TheSupermarketCarVessel();

  // Coming and going

  /// Out of any vessel and under the place's root, at that point of the world; it falls from there.
  void DropAt(Vec3 position);
  /// Out of sight, with all that it holds.
  void GoBackstage();
  /// Neither backstage nor in a drawer.
  bool IsOnStage() const;

  void TouchDown() override;
  void TouchUp() override;
  void TouchDownPlaySound() override;
  void DropInGroundLine(Vec2 rayOrigin) override;
  void OnInBanShi() override;
  void OnOutBanShi() override;
  /// It never goes to the drawer by itself.
  void BeforeSaveReturnBan() override {}
  /// Sleep becomes her resting pose, which the landing and the fidgets keep to, and her needs wait till she wakes.
  void SetAsleep(bool isAsleep) override;
  bool IsAsleep() const;

  /// From its name.
  int id = 0;
  /// What the supermarket's cart hangs on.
  Ref<Node> supermarketPos;
  Ref<SupermarketCarVessel> supermarketCart;
  bool isCartLookedFor = false;

 private:
  friend class OrcRoster;

  void OnClick() override;
  void OnEnterVessel(Vessel& vessel) override;
  std::string ResolveAnim(std::string_view animName) const override;
  bool IsSelected() const { return CharacterData::currentId == id; }
  void Settle();
  void ShowSoreEyes(bool sore);
  /// Loops `stateDefAnim`; if that is the plain idle, only until the next fidget.
  void Rest();
  void OnDressComplete(const Args& args);
  void OnPlaceShown();
  void ShowCart();
  /// Frees it from the finger, the vessel and the spot that it may have.
  void LetGo();

  // The steps of a save and of a rebuild, which the roster calls.
  void StepOutForSave();
  void StepBackAfterSave();
  void ReturnToSpot();
  void TakePose(const OrcSpot& pose);

  // In orc_requests.cpp
  void SetUpRequests();
  void DoUpdate(float dt);
  void OnReqStatusChanged();
  Vec2 BubbleSpot() const;
  void ShowBubble();
  void ActOutRequest();
  void OnReqBubbleClicked();
  Task DoSickFun();
  void ActOutSickness(CharacterRequestType sickness);
  void MiNiGameCallbackFun(bool isIn);
  // For scripts.
  void Ask(CharacterRequestType type) { request->ShowSpecialReq(type); }
  void SetNeed(const std::string& need, float value);

  Ref<MyCollButton> requestBubble;
  Ref<Node> reqCompleteEffect;
  Ref<HairStrands> hairStrands;

  std::unique_ptr<CharacterMakeDataBinder> lookBinder;
  std::optional<CharacterRequest> request;
  std::optional<OrcSpot> spot;
  /// What it hung under before the save that is under way.
  Ref<Node> parentDuringSave;
  Routine idleCoroutine, sickRoutine, sparkleRoutine;
};

}  // namespace tt
