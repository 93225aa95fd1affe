// CEstDayFile: the extension-series file ESTDAY.HES of the DATA folder, a block file of numbered
// series of 8-byte records (int32 time, float value). One module-wide instance stays open for
// the run (GetEstDayFile); user-interface thread only; no copies.
#pragma once

#include <memory>
#include <string>

#include "history/HisFileHead.h"

class CDiskIO;
class CHisDataBuf;

class CEstDayFile {
public:
    static constexpr int kRecordSize = 8;

    CEstDayFile();
    ~CEstDayFile();
    CEstDayFile(const CEstDayFile&) = delete;
    CEstDayFile& operator=(const CEstDayFile&) = delete;

    // Opens the file of the folder, or makes it empty; a file of another kind or version is set
    // aside as ".err" with a message first. False when it could not be made.
    bool Open(const std::string& dataFolder);
    void Close();
    bool IsOpen() const;
    const tagHISFILE_HEAD& GetHead() const { return m_head; }
    std::string GetPath() const { return m_strPath; }

    // Series n into buf, sorted by time: the number of records (0 when closed or empty).
    int Read(CHisDataBuf& buf, int n);
    // Stores buf (its last B x R records at most) as series n; null empties the series.
    bool Write(const CHisDataBuf* buf, int n);

private:
    bool Create();
    LONGLONG EntryOffset(int n) const;

    std::string m_strPath;
    std::unique_ptr<CDiskIO> m_pFile;
    tagHISFILE_HEAD m_head{};
};

CEstDayFile& GetEstDayFile();
// The module-wide file's series n; mode 3 writes nothing. Both return as the file set's callers
// expect: the records read, and 0.
int ReadHisDataBuf(CHisDataBuf* buf, int n);
int WriteHisDataBuf(const CHisDataBuf* buf, int n, int mode);
