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
    // As Open, but a file that is missing or set aside is made only when a series is first
    // written: a new file is 4.4 MB of empty directory.
    void OpenIfPresent(const std::string& dataFolder);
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
    // Opens the file at m_strPath; false (set aside) when it is of another kind or damaged.
    bool OpenExisting();
    LONGLONG EntryOffset(int n) const;

    std::string m_strPath;
    std::unique_ptr<CDiskIO> m_pFile;
    tagHISFILE_HEAD m_head{};
    bool m_bToMake = false;  // left by OpenIfPresent for the first write
};

CEstDayFile& GetEstDayFile();
// The module-wide file's series n; mode 3 writes nothing. Both return as the file set's callers
// expect: the records read, and 0.
int ReadHisDataBuf(CHisDataBuf* buf, int n);
int WriteHisDataBuf(const CHisDataBuf* buf, int n, int mode);
