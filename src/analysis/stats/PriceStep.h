// The price step of the special charts' boxes and rows: 1, 2 or 5 times a power of ten near
// range / divisions, never below the security's smallest price unit.
#pragma once

// minStep above 0 is the floor; an empty or negative range gives minStep (1 without one).
float NicePriceStep(float range, int divisions, float minStep);
// The smallest price unit of a number of decimals (0.01 for 2).
float PriceUnit(int decimals);
