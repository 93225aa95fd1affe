// CChartDrawObjects: the drawings of one chart: one security (or, while its market holds no
// securities yet, only its key), one period kind and one chart name ("K" for the main chart,
// else the name of the chart's first formula). It owns its drawings; charts hold pointers to
// them until told that the drawings changed. One list record of "Draw.DRW"
// (docs/formats/drawings.md). User-interface thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "BaseObject/StkId.h"
#include "drawing/DrawObject.h"

class CChartAxis;
class CStkData;

constexpr const char* kMainChartName = "K";
constexpr int kDefaultDrawPeriod = 8;

class CChartDrawObjects : public CObject {
    DECLARE_SERIAL(CChartDrawObjects)
public:
    static constexpr UINT kVersion = 258;
    static constexpr UINT kKeyBytes12 = 12;  // the key field of version 257

    CChartDrawObjects();
    ~CChartDrawObjects() override;
    CChartDrawObjects(const CChartDrawObjects&) = delete;
    CChartDrawObjects& operator=(const CChartDrawObjects&) = delete;

    // The list record with its saved drawings; reading takes the key but no security (the
    // store resolves it with ResolveStock).
    void Serialize(CArchive& ar) override;

    // The security and its key, given to every drawing.
    void SetStock(const StkHandle& stk);
    // Finds the key's security in the store; false when it names none.
    bool ResolveStock(const CStkData& store);
    std::string GetKeyLabel() const { return GetStkLabel(m_id); }
    void SetKeyLabel(const std::string& label);

    int GetCount() const { return static_cast<int>(m_arrDraw.size()); }
    CDrawObject* GetAt(int i) const { return m_arrDraw[static_cast<size_t>(i)].get(); }
    // Takes the drawing, gives it the list's security; returns it.
    CDrawObject* Add(std::unique_ptr<CDrawObject> drawing);
    // Deletes the drawing; false when it is not in the list.
    bool Delete(const CDrawObject* drawing);
    void RemoveAll();
    BOOL Contains(const CDrawObject* drawing) const;
    // Appends a copy of each source drawing that no drawing here IsSame; the copies are
    // temporary or saved. Returns how many were added.
    int Merge(const CChartDrawObjects& source, BOOL temporary);
    int GetSavedCount() const;

    // "label-name-period-chart"; empty without a security.
    std::string GetTitle() const;
    // Each drawing's name, then its anchors' times and prices, one a line.
    std::string GetDetails() const;

    StkHandle m_stk;
    tagSTK_ID m_id = {};
    int m_nPeriod = kDefaultDrawPeriod;
    std::string m_strName;
    int m_bImported = 0;  // drawings were imported into it in this run; not saved
    // The one chart showing the list (its in-use mark) and that chart's price axis; not saved.
    const void* m_pHolder = nullptr;
    const CChartAxis* m_pHolderAxis = nullptr;
    std::vector<std::unique_ptr<CDrawObject>> m_arrDraw;

private:
    void ReadKey(CArchive& ar, UINT version);
    void WriteList(CArchive& ar);
};
