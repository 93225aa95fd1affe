// CIndexAna: the index contribution analysis without its window. It keeps the index
// definitions (an index security, the block of its constituents, a weighting mode; at most
// kMaxDefines), the three settings, and per definition the constituent rows; it computes the
// rows of the current definition from the quotes and words the two header lines. The
// definitions and settings live in the user file IDXANA.IAD. A block is referred to, never
// owned: a definition whose block left the store builds and computes nothing.
// User-interface thread only; quotes are read without a lock, as the quote lists do.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "analysis/market/IndexAnaStk.h"

class CArchive;
class CStkBlock;
class CUserDataFile;

class CIndexAna {
public:
    static constexpr int kMaxDefines = 20;
    enum EWeight : int { kWeightFloatLots = 0, kWeightFloatShares = 1, kWeightEqual = 2 };
    static constexpr int kMinInterval = 5, kMaxInterval = 120, kDefaultInterval = 30;
    static constexpr int kMinInvest = 1, kMaxInvest = 100000, kDefaultInvest = 1000;
    // Key bytes of a definition's index security by file version.
    static constexpr int kKeyBytes = 18, kOldKeyBytes = 12;
    static constexpr unsigned kLongKeyVersion = 0x200;

    struct tagDEFINE {
        StkHandle pIndex;             // empty when the security was not found
        CStkBlock* pBlock = nullptr;  // null when the block was not found
        int nMode = kWeightFloatLots;
        IndexAnaRows rows;
    };

    CIndexAna();
    ~CIndexAna();
    CIndexAna(const CIndexAna&) = delete;
    CIndexAna& operator=(const CIndexAna&) = delete;

    // The folder of IDXANA.IAD (ending in a separator); empty: the program's user folder.
    void SetFolder(const std::string& folder);
    std::string GetFilePath() const;

    // Reads the file (nothing for a missing, foreign, newer or damaged one), drops definitions
    // whose index or block is unknown, supplies the defaults when none is left, and builds
    // every definition's rows. The current definition becomes the first.
    void Load();
    // False, after a message, when the file could not be written.
    bool Save();

    int GetCount() const { return static_cast<int>(m_defines.size()); }
    const tagDEFINE& GetDefine(int i) const { return m_defines[static_cast<size_t>(i)]; }
    int GetCurrent() const { return m_nCurrent; }
    // -1 or a definition's index.
    void SetCurrent(int index);
    // The current definition's rows; null without one.
    IndexAnaRows* GetCurrentRows();
    void SetMode(int mode);

    void BuildRows(int index);
    // The rows of the current definition from the quotes, and the header lines.
    void Compute();
    const std::string& GetHeadLine() const { return m_strHeadLine; }
    const std::string& GetTotalsLine() const { return m_strTotalsLine; }
    const std::vector<float>& GetContributions() const { return m_contributions; }

    // Inserted after the current one (the only one when there is none), its rows built; it
    // becomes the current one. False at kMaxDefines.
    bool InsertAfterCurrent(const StkHandle& index, CStkBlock* block);
    void ReplaceCurrent(const StkHandle& index, CStkBlock* block);
    // The current one goes; the current index stays, or moves to the new last one.
    void RemoveCurrent();

    int m_bAutoUpdate = 0;
    int m_nInterval = kDefaultInterval;    // seconds
    int m_nInvest = kDefaultInvest;        // units of 10,000

private:
    CUserDataFile& File();
    void Read(CArchive& ar);
    void Write(CArchive& ar) const;
    void Validate();
    bool IsUsable(const tagDEFINE& define) const;
    void ComputeValues(tagDEFINE& define, double& prevSum, double& curSum) const;
    void ComputeContributions(IndexAnaRows& rows, double k);
    void WordHeadLine(const CStk& index);
    void WordTotalsLine();

    std::string m_strFolder;
    std::unique_ptr<CUserDataFile> m_file;
    std::vector<tagDEFINE> m_defines;
    int m_nCurrent = -1;
    std::vector<float> m_contributions;  // of the last computation that moved, ascending
    std::string m_strHeadLine;
    std::string m_strTotalsLine;
};
