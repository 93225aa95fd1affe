// CSelfDataDefine: one self-defined data set: a number or a text per security, a dated series
// per security or one dated series, with its values file in the SelfData folder
// (docs/formats/selfdata.md). A set linked to an indicator keeps the link in the inherited
// extended-data fields. Values are loaded on demand and stay; of a per-security series only the
// current security's is in memory. The owning CSelfDataManage serialises every use (its lock).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/HisData.h"
#include "datamanager/ExtDataDefine.h"
#include "history/HisDataBuf.h"

class CStk;
using StkHandle = std::shared_ptr<CStk>;

// A number of a kind-0 set.
struct tagSDZSZ_DATA {
    StkHandle stk;
    float value = 0;
};

// A text of a kind-1 set.
struct tagSDZSTR_DATA {
    StkHandle stk;
    std::string text;
};

class CSelfDataDefine : public CExtDataDefine {
    DECLARE_SERIAL(CSelfDataDefine)
public:
    enum ESelfKind : int { kNumber = 0, kText = 1, kStkSeries = 2, kSeries = 3 };
    enum ELink : int { kNoLink = 0, kIndicatorLink = 1, kServerLink = 2 };
    static constexpr UINT kRecordVersion = 0x101;
    static constexpr int kSeriesRoom = 100;
    static constexpr size_t kTextBytes = 243;  // of the 244-byte text field, before its NUL

    CSelfDataDefine();
    ~CSelfDataDefine() override;

    // The definition record; the indicator link follows for a linked set that is not a text.
    void Serialize(CArchive& ar) override;

    int GetKind() const { return m_nSourceIndex; }
    void SetKind(int kind) { m_nSourceIndex = kind; }
    // The SelfData folder (ending with a separator).
    void SetFolder(const std::string& folder) { m_strFolder = folder; }

    // The values file; for a per-security set without a security its subfolder. Empty when the
    // name (or the security's label) cannot be a file name.
    std::string GetFilePath(const CStk* stk) const;
    // Reads the values; false when there is no file, it cannot be read or its head does not fit
    // (nothing is then kept, and the set is not marked loaded).
    bool LoadData(const StkHandle& stk);
    // Writes the values in memory; false after the message when the file cannot be written.
    bool SaveData(const StkHandle& stk);
    // Deletes the values file; a per-security set without a security its whole subfolder.
    bool DeleteFiles(const CStk* stk);
    void ClearData();
    bool IsLoaded() const { return m_bLoaded; }

    // Kinds 0 and 1: the entry of the security (-1 when none).
    int FindEntry(const CStk& stk) const;
    // Kinds 2 and 3: the first record on or after t, or with floor the last on or before it, at
    // the series' granularity; -1 when none.
    int FindEntry(time32_t t, bool floor) const;
    // Sets a series value: a record of that time (or with sameDay of that local date) is
    // overwritten when replace is set, else -1; without one the record is inserted in time order.
    // The record's index.
    int SetSeriesValue(time32_t t, float v, bool replace, bool sameDay);
    void SortByStock();
    // Kind 1: the security's text (the values loaded first); empty when none.
    std::string GetStockText(const CStk& stk);
    // The security's values laid on the bars (a number on every bar, a series by day): the first
    // bar with a value, -1 when none.
    int FillFormulaArray(float* values, const tagHISDATA* bars, int barCount, const StkHandle& stk);

    // A linked set's values from its indicator, computed by the extended-data engine without
    // touching the extended-data store: from 0 every day (per security replaced or merged by
    // the replace flag), else only each security's last day; a number set takes each
    // security's latest value. With save the files are written. False without a formula,
    // while another computation runs, and when cancelled: what was not reached keeps its
    // values, and a computation that did not finish changes nothing.
    bool Update(time32_t from, bool save);

    // The values as text lines (CP950, CR LF) into a file the user picks, then the count and
    // the offer to open it; false when the dialog is cancelled or the file cannot be written.
    // A per-security set exports the security's series, or every file of its folder without
    // one; from and to, both above 0, bound the dated records.
    bool ExportText(const StkHandle& stk, time32_t from, time32_t to);
    // The export's lines written over path (a temporary file and a rename): the line count,
    // -1 when the file cannot be written.
    int WriteText(const std::string& path, const StkHandle& stk, time32_t from, time32_t to);
    // Asks for a text file and runs the program's import dialog on it and this set; true when
    // it ended with OK.
    bool ImportText();

    std::string m_strDescription;
    int m_nLink = kNoLink;
    StkHandle m_spCurStk;
    int m_bReplace = 1;
    std::vector<tagSDZSZ_DATA> m_aNumbers;
    std::vector<tagSDZSTR_DATA> m_aTexts;
    CHisDataBuf m_Series;

private:
    bool UpdateFromIndicator(time32_t from, bool save);
    void UpdateStkSeries(const StkHandle& stk, const std::vector<tagESTDATA>& computed, time32_t from, bool save);
    void RebuildNumbers(bool save);
    void UpdateCrossSeries(time32_t from, bool save);
    void SetSeries(const std::vector<tagESTDATA>& records);
    std::string TextLines(const StkHandle& stk, time32_t from, time32_t to, int& count);
    void AppendSeriesLines(std::string& lines, const std::string& label, time32_t from, time32_t to, int& count) const;

    bool HasIndicatorLink() const { return GetKind() != kText && m_nLink == kIndicatorLink; }
    bool ReadNumbers(const std::string& path, const std::string& bytes);
    bool ReadTexts(const std::string& path, const std::string& bytes);
    bool ReadSeries(const std::string& bytes);
    std::string WriteNumbers() const;
    std::string WriteTexts() const;
    std::string WriteSeries() const;

    std::string m_strFolder;
    bool m_bLoaded = false;
};
