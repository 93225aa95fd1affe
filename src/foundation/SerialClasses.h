// The classes an archive may name: each must be creatable from its stored class name. Classes
// join the registry when their file is linked in; listing them in a table (the application
// context's) links them all in and checks them once.
#pragma once

#include <span>

#include "platform/base/RuntimeClass.h"

// Registers every class of the table. False, with each fault on the debugger output, when a
// class is not creatable, has another schema, or its name belongs to another class.
bool RegisterSerialClasses(std::span<const CRuntimeClass* const> classes, UINT schema);
