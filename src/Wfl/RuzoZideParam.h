// CRuzoZideParam: the time-pipe add-on's settings (three selectors and sixteen periods) and
// their file RuzoZide.prm (docs/formats/ruzozide.md). The program's one set
// (CProgramObject<CRuzoZideParam>) is read when the first pipe of the run is made and written
// back when the set is destroyed; the add-on reads and writes the fields in between.
// User-interface thread.
#pragma once

#include <string>

#include "Wfl/RuzoZideAddOn.h"

class CRuzoZideParam {
public:
    // The defaults, read from and written to RuzoZide.prm in the program's Plugins/RuzoZide.
    CRuzoZideParam();
    explicit CRuzoZideParam(std::string path);
    ~CRuzoZideParam();
    CRuzoZideParam(const CRuzoZideParam&) = delete;
    CRuzoZideParam& operator=(const CRuzoZideParam&) = delete;

    tagRUZOZIDE_PARAMS& Params() { return m_params; }
    const tagRUZOZIDE_PARAMS& Params() const { return m_params; }
    const std::string& GetPath() const { return m_strPath; }
    bool IsLoaded() const { return m_bLoaded; }
    // Reads the file the first time only.
    void LoadOnce();

    // False, the settings unchanged, for a missing or short file, another file type or a
    // version above 256; selectors read outside 0..2 are brought inside.
    bool Load(const std::string& path);
    // Through a temporary file and a rename; false when it cannot be written.
    bool Save(const std::string& path) const;

private:
    tagRUZOZIDE_PARAMS m_params;
    std::string m_strPath;
    bool m_bLoaded = false;
};
