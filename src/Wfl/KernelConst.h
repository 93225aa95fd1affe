// Thresholds shared by the series kernels. A condition holds when its magnitude exceeds
// kFloatMin; kSmallGuard keeps the smoothers from dividing results into denormals.
#pragma once

constexpr float kFloatMin = 1.17549435e-38f;    // the smallest normal float
constexpr float kSmallGuard = 1.17549435e-37f;  // 10 x kFloatMin
constexpr float kFloatMax = 3.40282347e+38f;    // powers are capped here

inline bool IsTrueItem(float v) { return v > kFloatMin || v < -kFloatMin; }
