#pragma once

#include "engine/core/enum.h"

namespace tt {

/// What a held thing, a seat or a machine lets a character do. Tables and saves hold these numbers.
ENUM(InterType, none = 0, emoji = 1, talk = 2, takeoff_earrings = 3, takeOff_necklace = 4, baby_toy = 101,
     baby_bed = 102, baby_rocking = 103, baby_bath = 104, baby_emoji = 105, baby_bottle = 106, pet_emoji = 201,
     food = 1001, cup = 1002, coffee_kettle = 1003, chair = 1004, chair_piano = 1005, bed = 1006,
     babyCombinMachine = 1007, wand = 1008, changingRoom = 1009, theatreSeat = 1010, driverSeat = 1011, mirror = 1012,
     takePhoto = 1013, clothes = 1014, hat = 1015, shoes = 1016, pet = 1017, cashRegister = 1018, stage = 1019,
     shop = 1020, baby = 1021, plant = 1022, jewelry = 1023, bath = 1024, makeup_lips = 1025, makeup_cheek = 1026,
     makeup_brush = 1027, makeup_eyeshadow = 1028, makeup_eyebrow = 1029, book = 1030, flower_kettle = 1031,
     watchAShow = 1032, tableKnife = 1033, tableFork = 1034, kitchenWare = 1035, fryingPan = 1036, gift = 1037,
     towel = 1038, nursingBottle = 1039, bag = 1040, sprayPaint = 1041, fan = 1042, spices = 1043, sword = 1044,
     perfume = 1045, remover = 1046, pen = 1047, bodyWash = 1048, bathSponge = 1049, music_seaHorse = 1050,
     music_guitar = 1051, music_guitarPink = 1052, music_accordion = 1053, music_harpS = 1054, music_harpM = 1055,
     music_harpL = 1056, music_violin = 1057, soupPot = 1058, petWithoutMotion = 1059, toy = 1060, ticket = 1061,
     photo = 1062, commonToy = 1063, makeup_eye = 1064, makeup_sticker = 1065, vessel_BBQ = 1066,
     vessel_babyBedSide = 1067, vessel_babyBathtubSide = 1068, vessel_dresser = 1069, vessel_orderFood = 1070,
     vessel_cannon = 1071, vessel_bathtub = 1072, vessel_ticketCheck = 1073, vessel_cookingStove = 1074, glasses = 1075,
     mouthMask = 1076, necklace = 1077, hoe = 1078, medal = 1079, swab = 1080, needle = 1081, medicine = 1082,
     toothbrush = 1083, hairDryer = 1084, mop = 1085, cellphone = 1086, creditCard = 1087, glowStick = 1088,
     vessel_microphone = 1089, vessel_horseBack = 1090, vessel_podium = 1091, vessel_skateboards = 1092, pet_toy = 1093,
     seed_Item = 1094);

/// The tab of the motion panel that an interaction is listed under.
ENUM(InterBanTitleType, vessel, hand, emoji, talk, takeoff, takeOff_necklace);

/// One slot of a character, with the two hands told apart.
ENUM(_MyNewTitleEnum, characters_handL, characters_handR, characters_Tou, characters_body, character_Mouth,
     characters_Wing);

}  // namespace tt
