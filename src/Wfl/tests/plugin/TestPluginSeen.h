// What the stand-in plug-in's SEE function saw of its last call (TestLastSeen).
#pragma once

#include <cstdint>
#include <string>

struct tagSEEN {
    int32_t nArgCount = 0;
    int32_t nKinds[4] = {};
    float fFirstValues[4] = {};   // a series argument's first values
    uint32_t nNumberBits = 0;     // of the first number argument
    std::string text;             // of the first text argument
    float fY = 0;                 // *pY
    int32_t nFirstBarTime = 0;
    int32_t nBarCount = 0;
    char szCode[16] = {};
    uint32_t nSize = 0;
    uint32_t nVersion = 0;
};
