// Floating-point exceptions: by default every one is masked (results become infinities and NaNs);
// with traps on, invalid operations, divisions by zero and overflows stop the program with a
// signal. The calling thread's setting, inherited by threads it starts afterwards.
#pragma once

void SetFloatingPointTraps(bool on);
