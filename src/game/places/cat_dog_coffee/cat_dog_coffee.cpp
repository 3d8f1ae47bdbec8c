/*
 * Registers the café's type; its behaviour all comes from `RoomBase`.
 */
#include "game/places/cat_dog_coffee/cat_dog_coffee.h"

namespace tt {

DEFINE_TYPE(CatDogCoffee);

}  // namespace tt
