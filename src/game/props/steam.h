#pragma once

// The steam that rises from hot food: one effect a food, which belongs to the food and goes wherever it goes.

namespace tt {

class Goods;
class Vessel;

/// Makes the food steam, or keeps its steam if it already has some, cancelling a fade that was under way.
void SteamOn(Goods& food);
/// Lets the food's steam fade out that long from now: a second, unless said.
void SteamOff(Goods& food, float lingers = 1);
/// SteamOn or SteamOff for everything in the vessel.
void SwitchAllSteam(Vessel& vessel, bool isActive);

}  // namespace tt
