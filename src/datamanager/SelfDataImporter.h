// CSelfDataImporter: the program's import dialog of self-defined data, which the data
// manager's windows install; without one a set imports nothing. User-interface thread only.
#pragma once

#include <string>

#include "foundation/ProgramObject.h"

class CSelfDataDefine;

class CSelfDataImporter {
public:
    virtual ~CSelfDataImporter() = default;

    // The dialog on the text file and the set; true when it ended with OK.
    virtual bool Import(const std::string& path, CSelfDataDefine& set) = 0;

    static CSelfDataImporter* Get() { return CProgramObject<CSelfDataImporter>::Get(); }
};
