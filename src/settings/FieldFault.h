// What a dialog model's check refused: the message for the user and the model's field to
// correct. A plain value.
#pragma once

#include <string>

struct tagFIELD_FAULT {
    int nField = 0;  // the model's own field number; 0 when nothing was refused
    std::string strText;

    explicit operator bool() const { return nField != 0; }
};
