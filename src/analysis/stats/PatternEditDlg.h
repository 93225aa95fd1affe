// CPatternEditDlg: "模式匹配設計", the design of a K-line pattern: its name, with the security,
// times and bar count it was made from. It edits a working copy and hands it back on OK. A name
// must be a bare file name (the pattern's file is named after it), not the screening's temporary
// "TEMPPTN", nor the name of another pattern of the tree. User-interface thread only.
#pragma once

#include "analysis/stats/Pattern.h"
#include "widgets/OkCancelDlg.h"

class CPatternEditDlg : public COkCancelDlg {
public:
    static constexpr const char* kTempName = "TEMPPTN";

    explicit CPatternEditDlg(CWnd* pParentWnd);

    void SetPattern(const CPattern& pattern) { m_pattern = pattern; }
    // After IDOK: the edited copy.
    const CPattern& GetPattern() const { return m_pattern; }
    // Why the name is refused; empty when it may be taken.
    static std::string RefusalOf(const std::string& name);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CPattern m_pattern;
    std::string m_strName;
};
