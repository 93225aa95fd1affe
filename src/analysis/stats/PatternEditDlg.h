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

    // A new pattern, or one of the tree edited again (its own name may stay).
    void SetPattern(const CPattern& pattern) { m_pattern = pattern; }
    void SetEditedPattern(const CPattern& pattern)
    {
        m_pattern = pattern;
        m_strOwnName = pattern.m_strName;
    }
    // After IDOK: the edited copy.
    const CPattern& GetPattern() const { return m_pattern; }
    // Why the name is refused; empty when it may be taken (ownName: the edited pattern's, which
    // it keeps).
    static std::string RefusalOf(const std::string& name, const std::string& ownName = {});

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CPattern m_pattern;
    std::string m_strName;
    std::string m_strOwnName;
};
