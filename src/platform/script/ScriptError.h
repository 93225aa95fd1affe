// tagSCRIPT_ERROR: an error the script engine found in script text, as it reports it to its
// site (the layer's IActiveScriptError).
#pragma once

#include <string>

struct tagSCRIPT_ERROR {
    int nLine = 0;                // in the text, counting from 0
    bool bHasSourceLine = false;  // the text of that line is known
    std::string strSourceLine;
    std::string strDescription;   // empty when the engine has none
};
