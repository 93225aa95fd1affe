// Resource modules: the program's own resources (the built-in module, which the program registers
// at start-up) and those added at run time (plug-ins, tests). Lookups search the added modules,
// newest first, then the built-in one, and return null when no module has the id. Each kind has its
// own ids, as on Windows. Thread-safe; a module must stay alive while it is registered or added.
#pragma once

#include "platform/res/ResTypes.h"

struct tagRES_MODULE {
    const char* name;
    std::span<const tagRES_STRING> strings;
    std::span<const tagMENU_RES> menus;
    std::span<const tagACCEL_RES> accelerators;
    std::span<const tagTOOLBAR_RES> toolbars;
    std::span<const tagBITMAP_RES> bitmaps;
    std::span<const tagBITMAP_RES> icons;
    std::span<const tagCURSOR_RES> cursors;
};

void AddResourceModule(const tagRES_MODULE* module);
void RemoveResourceModule(const tagRES_MODULE* module);
// Registers the program's own module (its strings sorted by id); null leaves none. Returns the
// module it replaces.
const tagRES_MODULE* SetBuiltInResources(const tagRES_MODULE* module);
// The module of the program's own resources; an empty one before the program registered its own.
const tagRES_MODULE& GetBuiltInResources();

const tagMENU_RES* FindMenuResource(UINT id);
const tagACCEL_RES* FindAcceleratorResource(UINT id);
const tagTOOLBAR_RES* FindToolBarResource(UINT id);
const tagBITMAP_RES* FindBitmapResource(UINT id);
const tagBITMAP_RES* FindIconResource(UINT id);
const tagCURSOR_RES* FindCursorResource(UINT id);
// A string of the added modules' tables; null when none has it.
const char* FindModuleString(UINT id);
