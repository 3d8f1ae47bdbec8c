#pragma once

#include "engine/core/enum.h"

namespace tt {

ENUM(CharaShapeType, human, orc, animal);
ENUM(CharaGenderType, girl, boy);

/// The parts of a made character's look.
ENUM(ClothesPartType, hat, suit, jacket, pants, extra, facePaint, wing, earrings, hair_front, hair_middle, hair_back,
     mustache, bag, eyebrow, faceMask, bracelet, necklace, eye, eyeshadow, facewear, limb, shoe, mouth, figure, glasses,
     makeup, bbznk, bbwb, hdj, wg, makeup_cheek, tezhi, mianmo, mouthMask, diySuit, charaSuit, eyelash, socks, nose,
     ears, paws, tail, headMask);

/// The parts of the look of one of the player's own characters.
ENUM(CharacterPartType, Top, Bottom, Dress, Socks, Shoes, HeadIcon, Glasses, Bag, Necklace, Mask, Bag_InLeftHand,
     Bag_InRightHand, HeadMask, Eyebrow = 100, Eyelash, Eyeshadow, Blush, Lipstick, FacePaint, MakeupSuit = 199, Skin,
     Eyes, Mouth, Nose, Ears, Paw, Tail, FaceMask, Beard, FrontHair = 300, BackHair);

/// What a character can ask for.
ENUM(CharacterRequestType, None, CallFriend, Dressup, Beauty, Makeup, Hospital, Shower, Toilet, Game, Eat, CloseLight,
     Sleep, Sick_Wound, Sick_Cold, Sick_RedEye, Hospital_Toy1, Hospital_Toy2, Hospital_Toy3, Hospital_Eat, Hair_FreeCut,
     Hair_FixCut, Sofa_DrinkTea, Nail);

/// Whom an item of the character maker fits.
ENUM(ItemBelongEnum, None, Baby, Adult);
/// Whether the player has seen an item of the character maker.
ENUM(ItemState, None, New = 2, Get, InvtGet);
/// The tabs of the character maker.
ENUM(MakeType, Body, Hair, Five, Makeup, Clothes, DiyClothes, Head, Accessory, CharaSuit, None);

ENUM(MakeupPartType, Eyebrow, Eyelash, Eyeshadow, Blush, Lipstick, FacePaint, Suit);
ENUM(NailPaintType, Color, GradientColor, Pattern, Sticker, Glitter);

}  // namespace tt
