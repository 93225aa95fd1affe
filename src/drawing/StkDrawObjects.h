// CStkDrawObjects: the drawing store: every user drawing of the program, in one list per
// security, period kind and chart (CChartDrawObjects, owned), and the saved defaults of the tool
// kinds (CDrawParam, at most one per kind, owned). It keeps "Draw.DRW" (or another drawing file
// the user opened) and "DrawParam.DPR" of the user-data folder (docs/formats/drawings.md), both
// saved through a temporary file and a rename; Draw.DRW keeps ".BAK" and ".BAK1". A file that
// failed to load is set aside as ".err" by the next save. Charts hold pointers to its lists and
// drawings until told that the drawings changed. The program's one is CProgramObject
// <CStkDrawObjects>. User-interface thread.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "drawing/ChartDrawObjects.h"
#include "drawing/DrawParam.h"

class CAlert;
class CStkData;
class CUserDataFile;

constexpr const char* kDrawFileLabel = "畫線";            // file kind in the version message
constexpr const char* kDrawParamFileLabel = "畫線參數";
constexpr const char* kDrawFileFilter = "畫線檔案 (*.DRW)|*.DRW||";
constexpr int kMaxDrawParamRecords = 80;

class CStkDrawObjects : public CObject {
    DECLARE_SERIAL(CStkDrawObjects)
public:
    static constexpr UINT kVersion = 256;

    CStkDrawObjects();
    ~CStkDrawObjects() override;
    CStkDrawObjects(const CStkDrawObjects&) = delete;
    CStkDrawObjects& operator=(const CStkDrawObjects&) = delete;

    // The user-data folder (ending with a separator) of "Draw.DRW" and "DrawParam.DPR".
    void SetFolder(const std::string& userDataFolder);
    // The securities that lists resolve their keys in; the program's store when none is set.
    void SetStkData(const CStkData* store) { m_pStkData = store; }
    // The drawing file in use: m_strFileName, or Draw.DRW of the folder when that is empty.
    std::string GetFilePath() const;
    std::string GetParamFilePath() const;
    void SetFileName(const std::string& path);

    // Called after lists were added or removed (windows that point at lists look again).
    void SetListsChanged(std::function<void()> notify) { m_listsChanged = std::move(notify); }
    int GetListCount() const { return static_cast<int>(m_arrCharts.size()); }
    CChartDrawObjects* GetList(int i) const { return m_arrCharts[static_cast<size_t>(i)].get(); }
    // The first list of the security, period kind and chart name (exact); null when none.
    CChartDrawObjects* Find(const StkHandle& stk, int period, const std::string& name) const;
    // A new empty list, appended.
    CChartDrawObjects* Add(const StkHandle& stk, int period, const std::string& name);
    void Remove(CChartDrawObjects* list);
    void RemoveAll();
    void RemoveAllParams();
    // Puts the source's drawings into the store's list of its security, period kind and name
    // (made when missing; emptied first with replace), leaving out those it already has. A
    // non-temporary import marks the store modified.
    CChartDrawObjects* Import(const CChartDrawObjects& source, BOOL replace, BOOL temporary);
    // Reads a drawing file and imports each of its lists; the file itself is only read (never
    // renamed or set aside). FALSE when it could not be read, after its message.
    BOOL ImportFile(const std::string& path, BOOL replace, BOOL temporary);
    // A store of its own over the drawing file, read with this store's securities, for an
    // import to choose from; null after the load's message when it could not be read.
    std::unique_ptr<CStkDrawObjects> OpenForImport(const std::string& path) const;
    // The user-data folder (ending with a separator).
    const std::string& GetFolder() const { return m_strFolder; }

    // A new drawing of the kind with the kind's defaults and no trend-line alert; the caller
    // (the chart) adds it to a list.
    std::unique_ptr<CDrawObject> CreateDrawObject(int kind) const;
    CDrawParam* FindParam(int kind) const;
    void ApplyDefaultParams(CDrawObject& drawing) const;
    // Makes the drawing's style and parameters the default of its kind.
    void SetDefaultParams(const CDrawObject& drawing);
    // Counts one more drawing made with the tool (kept by the settings as "DrawTypeCount").
    void CountUse(int kind);

    // What a chart does with a drawing the user finished: into the list of the chart's
    // security, period kind and name (made when missing), its chart values taken from its
    // pixels, the use count raised and the store marked modified. Returns the list.
    CChartDrawObjects* AddDrawing(const StkHandle& stk, int period, const std::string& name,
                                  std::unique_ptr<CDrawObject> drawing);
    // Deletes the drawing from its list and an emptied list from the store; marks the store
    // modified. False when the list does not hold it.
    bool RemoveDrawing(CChartDrawObjects* list, const CDrawObject* drawing);

    // Registers a trend-line alert with the alert set (the program's when none is given) for
    // every kind-4 drawing that carries one, in lists with a security. TRUE when any was.
    BOOL RegisterTrendLineAlerts(CAlert* alerts = nullptr);
    // Some list without a security has a key whose label is in the set.
    BOOL HasPendingStock(const std::set<std::string>& labels) const;
    // The driver added securities: lists kept by the key alone take theirs. TRUE when any
    // did (the drawing tree then refreshes). Nothing is read again, so unsaved drawings stay.
    BOOL OfferNewLabels(const std::vector<std::string>& labels);

    // Start-up: the defaults, then the drawing file. At the close: each file that changed.
    void LoadAtStartup();
    void SaveModified();

    // Reads the drawing file. FALSE, nothing changed, when it cannot be opened; with clear
    // the store is emptied before anything else. Another kind, a newer version or damage
    // (the last two with their message) keep nothing of the file: FALSE.
    BOOL Load(BOOL clear);
    // Back to Draw.DRW of the folder, loaded with clear.
    BOOL LoadDefault();
    // A file chosen in the file dialog, loaded with clear; FALSE when cancelled.
    BOOL OpenFile();
    // TRUE and the modified flag cleared when written; FALSE after its message, flag kept.
    BOOL Save();
    // Save under a name chosen in the file dialog, which becomes the file in use.
    BOOL SaveAs();
    BOOL LoadParams();
    BOOL SaveParams();
    // Writes a drawing file of these lists (with the store's reserved int) through a temporary
    // file and a rename; an existing file there is replaced without a backup. FALSE after the
    // write-error message.
    BOOL ExportLists(const std::string& path, const std::vector<CChartDrawObjects*>& lists) const;

    // The store part of Draw.DRW: version, reserved int, the lists.
    void Serialize(CArchive& ar) override;

    int m_nTrendAlerts = 0;
    std::string m_strFileName;
    int m_bModified = 0;
    int m_bParamsModified = 0;
    int m_nReserved = 0;
    std::vector<std::unique_ptr<CChartDrawObjects>> m_arrCharts;
    std::vector<std::unique_ptr<CDrawParam>> m_arrParams;

private:
    const CStkData* StkData() const;
    CUserDataFile& DrawFile();
    CUserDataFile& ParamFile();
    void ReadLists(CArchive& ar, std::vector<std::unique_ptr<CChartDrawObjects>>& lists);
    // Takes a list read from the file into the store unless the load rules drop it.
    void AdoptLoadedList(std::unique_ptr<CChartDrawObjects> list);
    bool IsOutdatedIntraday(const CChartDrawObjects& list) const;
    bool IsMarketLoaded(const CChartDrawObjects& list) const;
    CChartDrawObjects* FindSameList(const CChartDrawObjects& list) const;
    void ReadParams(CArchive& ar, std::vector<std::unique_ptr<CDrawParam>>& params);

    std::string m_strFolder;
    const CStkData* m_pStkData = nullptr;
    std::unique_ptr<CUserDataFile> m_drawFile;
    std::unique_ptr<CUserDataFile> m_paramFile;
    std::function<void()> m_listsChanged;
};
