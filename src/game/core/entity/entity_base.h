#pragma once

#include <memory>
#include <optional>

#include "engine/scene/node.h"
#include "game/core/entity/save_data.h"
#include "game/core/enums/entity_type.h"

/// Pairs an entity class with its EEntityType member and its record class. Goes after COMPONENT.
///
///   struct LampSaveData : BasicSaveData {           class Lamp : public BasicEntity {
///     RECORD(LampSaveData, BasicSaveData, isOn)      public:
///     bool isOn = false;                              COMPONENT(Lamp, BasicEntity, bulb)
///   };                                                SAVED_AS(OpenLight, LampSaveData)
///                                                     void SaveTo(LampSaveData& data) const { data.isOn = isOn; }
///                                                     void LoadFrom(const LampSaveData& data) { Switch(data.isOn); }
///
/// Write both methods, or neither when the record adds nothing. They are not virtual and never call their base: each
/// class's own runs in turn, the base's first.
#define SAVED_AS(Member, Data)                                                                                     \
  ::tt::SavePair Pairing() const override { return {::tt::EEntityType::Member, Data::StaticType()}; }              \
  void TransferRecord(::tt::BaseSaveData& tt_record, ::tt::Transfer tt_way) override {                             \
    TransferAs<Self, Base>(*this, tt_record, tt_way);                                                              \
  }                                                                                                                \
  template <class TtSelf, class TtBase>                                                                            \
  static void TransferAs(TtSelf& tt_self, ::tt::BaseSaveData& tt_record, ::tt::Transfer tt_way) {                  \
    if constexpr (std::is_base_of_v<::tt::IEntityBase, TtBase>) tt_self.TtBase::TransferRecord(tt_record, tt_way); \
    constexpr bool tt_saves = requires { ::tt::detail::DeclaredBy<TtSelf, Data>::Test(&TtSelf::SaveTo); };         \
    constexpr bool tt_loads = requires { ::tt::detail::DeclaredBy<TtSelf, Data>::Test(&TtSelf::LoadFrom); };       \
    static_assert(tt_saves == tt_loads, "write both SaveTo and LoadFrom for " #Data ", or neither");               \
    if constexpr (tt_saves && tt_loads) {                                                                          \
      if (!tt_record.Type().IsA(Data::StaticType())) return;                                                       \
      Data& tt_data = static_cast<Data&>(tt_record);                                                               \
      tt_way == ::tt::Transfer::kSave ? tt_self.SaveTo(tt_data) : tt_self.LoadFrom(tt_data);                       \
    }                                                                                                              \
  }

namespace tt {

class Goods;
class IEntityBase;

/// The buckets of the save store.
ENUM(SavePathType, defRoom, common, rebuild, renBan, dataInfo, dataInfo_Room, furnRoom);

struct SavePair {
  EEntityType entityType;
  const TypeInfo& dataType;
};

enum class Transfer { kSave, kLoad };

/// An entity's side of saving: who it is, whether it is saved at all, and its one record.
class BaseSaveEntity {
 public:
  explicit BaseSaveEntity(IEntityBase& entityBase) : entityBase(entityBase) {}
  BaseSaveEntity(const BaseSaveEntity&) = delete;
  BaseSaveEntity& operator=(const BaseSaveEntity&) = delete;

  const Id& id() const { return _id; }
  /// Sets the parts that are given.
  void SetId(std::optional<int> baseId, std::optional<int> insId);
  EEntityType EntityType() const;
  SavePathType GetSavePathType() const;

  /// The record, made on first use. The same object serves every save.
  const SaveDataPtr& saveData();
  template <class Data>
  Data& saveData() {
    return dynamic_cast<Data&>(*saveData());
  }
  /// Fills the record from the entity.
  const SaveDataPtr& GenSaveData();
  /// Takes a stored record as the entity's own, converting it if it is of another class, and gives the one to apply.
  SaveDataPtr Adopt(SaveDataPtr stored);

  IEntityBase& entityBase;
  bool canBeSaved = true;

 private:
  Id _id;
  SaveDataPtr _saveData;
};

/// What makes a component an entity: something that is spawned by configuration id, pooled, saved and rebuilt.
/// A class derives from this beside ITransform, as BasicEntity does, and says SAVED_AS.
class IEntityBase {
 public:
  virtual ~IEntityBase() = default;

  // The life of an entity, in order.

  /// Once, when the node is first made. Every entity component in the tree gets this; the rest are only for the one
  /// that was spawned, and for the parts of a MulEntity.
  virtual void InitAll() {}
  /// In a place rebuild, once everything hangs where it belongs. `saveEntity().saveData()` is the stored record.
  virtual void BeforeApplyData() {}
  /// Each time it is taken into use, new or from the pool. Its stored record, if any, is applied next.
  virtual void InitCycle() {}
  /// In place of a stored record: for a part of a MulEntity that has none, and when first-visit records are made.
  virtual void Init_FirstRun() {}
  /// In a rebuild, once every record is applied: a goods tells the vessel above it that it is there.
  virtual void InitInVessel() {}
  virtual void Init_DoneData() {}
  /// When it is taken out of use, to be parked or destroyed.
  virtual void OnCollect() {}
  virtual void OnDele() {}

  BaseSaveEntity& saveEntity() { return _saveEntity; }
  const BaseSaveEntity& saveEntity() const { return _saveEntity; }
  Component& AsComponent() { return dynamic_cast<Component&>(*this); }
  /// The entity itself when it is a goods, else the goods on its node, if any.
  Ref<Goods> GetGoods();

  /// Whether the spawner made this entity and it is in use now.
  bool IsLive() const { return life == Life::kLive; }

  /// Whether the spawner made this entity, as opposed to one that is a fixed part of another.
  bool IsSpawned() const { return life != Life::kUnspawned; }

  // Written by SAVED_AS.
  virtual SavePair Pairing() const = 0;
  virtual void TransferRecord(BaseSaveData& /*record*/, Transfer /*way*/) {}

 private:
  friend class SpawnManager;
  friend struct GoData;
  enum class Life : char { kUnspawned, kLive, kParked, kDestroyed };

  BaseSaveEntity _saveEntity{*this};
  Life life = Life::kUnspawned;
  /// How many times it has been taken into use.
  unsigned uses = 0;
  /// `canBeSaved` as InitAll left it, which a reuse from the pool goes back to.
  bool savedByDefault = true;
};

/// What the core asks of a goods. Goods implements it.
class IGoodsEntity {
 public:
  virtual ~IGoodsEntity() = default;
  /// Drops it from where it is, as if a finger had let go.
  virtual void HitVessel() = 0;
  virtual void InTrash() = 0;
  /// The node of the vessel that it lies in, if any.
  virtual Ref<Node> ParentVesselNode() const = 0;
  /// While first-visit records are made: takes the height and depth that a drop here would give it, at once.
  virtual void SettleAsAuthored() {}
  /// Whether it belongs to the place whose number it bears. The player's own characters belong to none, whichever
  /// place they were first made in: where each of them is, is kept with her.
  virtual bool BelongsToAPlace() const { return true; }
};

namespace detail {

/// Tells a method that class C itself declares for this record from one that it inherits.
template <class C, class Data>
struct DeclaredBy {
  template <std::same_as<C> Owner>
  static void Test(void (Owner::*)(Data&));
  template <std::same_as<C> Owner>
  static void Test(void (Owner::*)(Data&) const);
  template <std::same_as<C> Owner>
  static void Test(void (Owner::*)(const Data&));
};

}  // namespace detail
}  // namespace tt
