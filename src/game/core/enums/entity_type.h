#pragma once

#include "engine/core/enum.h"

namespace tt {

/// One member for each kind of saved entity. A class names its own with SAVED_AS.
ENUM(EEntityType, Basic, Mul, BagBanContentVessel, BagBanContentVessel_Case, CharaPoint, ReturnGoodsPoint, Chara, Orc,
     Chara_Animal, Goods, Vessel, Food, Cup, FloorClothes, FloorShoes, FloorLimb, FloorNecklace, FloorEarring, TouShi,
     Bag, WardrobeClothesChara, WardrobeClothesDrag, BagBanGoods, BagBanGoods_Back, OpenLight, OpenCloseShelf,
     OpenCloseShelf_Coll, DragToCreateSth, SwitchScreen, SwitchScreen_Obj, TreasureCave_Storehouse,
     TreasureCave_ClickGem, RoomBase, Room_Map, Room_FishBus, WaterFaucetTool, WaterFaucetTool_babyroom, Baby,
     BabyCloth, BabyTouShi, BabyNewSit, Furniture_ZaoTai, CharaTouModel, StartRoom, SelectRoom, SceneRoller, Furniture,
     Qob_FlowerLand, Qob_JieMiTool, Qob_LingDangTool, Qob_JuiceCup, Qob_MeiTong, Qob_HomeRoom, Qob_MeiBi, Guanzi, Photo,
     Picture, TevStaticVessel, Tev_MeiTong, Tev_TieZhi, Tev_FacePaint, Tev_MianMo, Tev_Plant, Ho_PotVessel,
     Qob_SpineLight, Qob_CollectVessel, Qob_CollectAreaGroup, Qob_IceCreamBall, Qob_JieMiSofa, Qob_DaBaoCup_Ice,
     Qob_DaBaoCup, Qob_DaBaoFood, Qob_CoffeeMachine, Theater2, RoomBase_HG2, Kux_banshi, SeabedMarked_HotDog,
     SeabedMarket_ShanZi, HaiDi, HD_Fish, HD_FloatFish, HD_ConchCar, RoomBase_ClothingShop, Ic_TreasureMap, WLockItem,
     SnowSpriteToys, BanJiangTai, SeaHorseToys, CS2_BoxWithVessel, CS2_ChuangLian, Bag_ContentGoods_Vessel,
     Bag_CrystalBall, NWJ_FlowerLand, Qob_YouYanJi, Qob_KaoLuTool, Qob_ShuiLongTouBase, Qob_LightGroupR, Qob_BangToy,
     RahmenDecodeVessel, ClickChangeFloor, SP_ClickChangeSprite, RC_XClickPlaySpine, Qob_XiaoPaoTaiTool,
     ChristmasGiftCount, SeleFurnRoom, Qob_DaPingMuTool, DF_Furniture, GuoVessel = 108, Qob_MeiYouDeng,
     Qob_FlowerHitTar, ChaTouTool, HospitalCarTool, XiangZiToy, KongTiaoTool, PackageToy, PakeageFloorMask,
     CDC_PlateGai, CDC_ClickPetFoodPack, OfficeGiftBoxToy, DaBaoVessel, GiftRobotTool, Qob_BookToy, Qob_SmallFishBus,
     TevHzMangHe, Qob_MasterJuiceCup);

}  // namespace tt
