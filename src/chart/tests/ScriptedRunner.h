// A display runner that answers from a script: the lines of the next run (a value series each,
// with its colour and width, or a drawing record), its error, and whether it is busy; it keeps what each run bound.
// Installed as the charts' runner while it lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Wfl/DataArray.h"
#include "chart/ChartRunner.h"
#include "foundation/ProgramObject.h"

class CScriptedRunner : public CChartRunner {
public:
    CScriptedRunner() { CProgramObject<CChartRunner>::Install(this); }
    ~CScriptedRunner() override { CProgramObject<CChartRunner>::Remove(this); }
    CScriptedRunner(const CScriptedRunner&) = delete;
    CScriptedRunner& operator=(const CScriptedRunner&) = delete;

    // A line of values valid from first on (first -1: none), with the run's colour and width.
    void AddLine(const std::vector<float>& values, int first = 0, int colour = -1, int width = 0)
    {
        auto data = std::make_unique<CDataArray>(static_cast<int>(values.size()), first);
        for (size_t i = 0; i < values.size(); ++i)
            (*data)[static_cast<int>(i)] = values[i];
        CFncResultItem item;
        item.m_pData = data.get();
        item.m_crColor = colour;
        item.m_nLineWidth = static_cast<std::int8_t>(width);
        m_data.push_back(std::move(data));
        m_lines.push_back(item);
    }
    // A drawing line with a copy of the record.
    void AddDrawing(const CFncDrawItem& item)
    {
        m_draws.push_back(std::make_unique<CFncDrawItem>(item));
        CFncResultItem line;
        line.m_bDrawOutput = true;
        line.m_nDrawIndex = static_cast<int>(m_draws.size()) - 1;
        m_lines.push_back(line);
    }
    void Clear()
    {
        m_lines.clear();
        m_data.clear();
        m_draws.clear();
    }

    bool Acquire() override
    {
        if (m_bBusy || m_bHeld)
            return false;
        m_bHeld = true;
        return true;
    }
    int Run(const tagCHART_RUN& run) override
    {
        m_runs.push_back(run);
        return m_nError;
    }
    int GetLineCount() const override { return m_nError == 0 ? static_cast<int>(m_lines.size()) : 0; }
    const CFncResultItem& GetLine(int i) const override { return m_lines[static_cast<size_t>(i)]; }
    const CFncDrawItem* GetDrawItem(const CFncResultItem& line) const override
    {
        return line.m_bDrawOutput && line.m_nDrawIndex >= 0 ? m_draws[static_cast<size_t>(line.m_nDrawIndex)].get() : nullptr;
    }
    void Release() override { m_bHeld = false; }
    int GetDataKinds() const override { return m_nDataKinds; }

    bool m_bBusy = false;
    int m_nError = 0;
    int m_nDataKinds = 0;   // of every run
    std::vector<tagCHART_RUN> m_runs;

private:
    bool m_bHeld = false;
    std::vector<CFncResultItem> m_lines;
    std::vector<std::unique_ptr<CDataArray>> m_data;
    std::vector<std::unique_ptr<CFncDrawItem>> m_draws;
};
