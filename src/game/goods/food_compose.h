#pragma once

// Which foods are cut and combined, and the doing of it.

#include <initializer_list>
#include <optional>
#include <vector>

#include "game/core/config/food_config.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/goods/food.h"

namespace tt {

/// Look-ups in the table of foods. Where several rows fit, the first wins; where none does, the answer is null.
namespace FoodCompose {

inline ConfigRows<FoodConfigModel> foodConfigModels() { return ConfigManager::GetConfigModels<FoodConfigModel>(); }

const FoodConfigModel* GetFoodInfo(int baseId);
/// That form of a food. It is an error to ask for one that does not exist.
const FoodConfigModel* GetFoodInfo(int foodid, FoodStateType foodStateType);
/// What the two make.
const FoodConfigModel* CanComFood(const Food& food1, const Food& food2);
/// True when all of them pile up, and at least one is whole and has a cut form.
bool CanCutFood(std::initializer_list<const Food*> foods);
/// The base ids of a dish's ingredients, uncut.
std::vector<int> GetComFoodElem(int foodBaseId);

}  // namespace FoodCompose

namespace HitSth {

using FoodEffect = std::optional<EffectBaseIdType>;

/// Combines a released food with one that it overlaps, or else cuts the two and piles them up. False when neither can
/// be done.
bool _CompoundFood(Food& dragFood, FoodEffect foodEffect);
/// Replaces a whole food by its cut form, which lies where it lay but in no vessel. Empty when it has none.
Ref<Food> CutFood(Food& food1);
void CreateFoodEffect(EffectBaseIdType effectBaseIdType, Vec3 pos, Color color);
/// The same at the middle of a food, in its colour.
void CreateFoodEffect(FoodEffect foodEffect, Food& food);

}  // namespace HitSth
}  // namespace tt
