// CScriptDispatch: an object of the program that a script sees by name (the layer's IDispatch):
// properties with parameters, which a script reads as Name(p1, ...) and writes as
// Name(p1, ..., value). The engine looks names up ignoring case. Called on the thread that runs
// the script; the object must outlive the engine it is given to.
#pragma once

#include <string>
#include <vector>

#include "platform/script/ScriptTypes.h"
#include "platform/script/ScriptValue.h"

class CScriptDispatch {
public:
    virtual ~CScriptDispatch() = default;

    // The property names; a property's id is its position plus 1.
    virtual const std::vector<std::string>& GetPropertyNames() const = 0;
    // Reads or writes property id with the script's arguments (for a write the value comes
    // last); a failure code when the id or the argument count is wrong, which the script sees
    // as an exception.
    virtual HRESULT Invoke(int id, const std::vector<CScriptValue>& args, CScriptValue& result) = 0;
};
