// CSelfDataImport: a self-defined set filled from a text file, one value a line (the layouts
// of docs/formats/selfdata.md, "Text files"): the file's first lines for a preview, and the
// import in one of three modes. Nothing in the file is trusted: a line without its fields, with
// a label that is too long or names no security, or with a date that does not read is skipped.
// The set must outlive the import and be held under its owner's lock. User-interface thread.
#pragma once

#include <string>

class CSelfDataDefine;

class CSelfDataImport {
public:
    enum EMode : int { kSupplement = 0, kOverwrite = 1, kClearFirst = 2 };
    static constexpr int kPreviewLines = 10;
    static constexpr size_t kMaxLabelChars = 12;

    CSelfDataImport(std::string path, CSelfDataDefine& set) : m_strPath(std::move(path)), m_set(set) {}

    // The first lines, each followed by CR LF; empty when the file cannot be read.
    std::string Preview() const;
    // Reads the lines into the set: supplement skips a value where one exists, overwrite
    // replaces it, clear-first empties the set's values when the first value is taken (never the
    // files of a per-security series) and then overwrites. The values taken are saved. The count of values
    // added or replaced; -1 (nothing changed) when the file cannot be read.
    int Run(int mode);

    static constexpr size_t kMaxFileBytes = size_t{1} << 30;

private:
    void ClearBeforeFirst(int imported, int mode);
    int ImportEntries(const std::string& bytes, int mode);
    int ImportStkSeries(const std::string& bytes, int mode);
    int ImportSeries(const std::string& bytes, int mode);

    std::string m_strPath;
    CSelfDataDefine& m_set;
};
