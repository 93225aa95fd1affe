// CRptEditCtrl: the rich edit control of a back-test report. The report page writes the text,
// the positions of its values (m_ranges) and the tip mode, then calls MarkRanges, which colours
// the values blue. While the pointer rests on the label in front of a value (the 12 characters
// before it) a tip shows the statistic's name and explanation: tip mode 1 finds the summary
// entry's statistic in the full table by name, mode 2 takes the full table's entry, 0 shows no
// tips. The tables are the back-test report's, given with SetStatTables and kept alive by the
// caller. User-interface thread only.
#pragma once

#include <span>
#include <string>

#include "platform/ui/RichEditCtrl.h"
#include "widgets/MyTipWnd.h"

// One statistic of a report table: its name and its explanation (null for none).
struct tagREPORT_STAT {
    const char* name;
    const char* explanation;
};

class CRptEditCtrl : public CRichEditCtrl {
public:
    static constexpr int kMaxRanges = 100;
    static constexpr LONG kLabelChars = 12;
    static constexpr COLORREF kValueColor = 0xFF0000;
    static constexpr int kTipDelay = 200;

    CRptEditCtrl() = default;

    void SetStatTables(std::span<const tagREPORT_STAT> summary, std::span<const tagREPORT_STAT> all);
    // Colours the first m_nRangeCount ranges; the selection stays as it was.
    void MarkRanges();
    // The tip for the pointer on character nChar: "name\r\nexplanation", empty for none.
    std::string GetTipText(LONG nChar) const;
    CMyTipWnd& GetTip() { return m_tip; }

    int m_nTipMode = 0;  // 0 none, 1 the summary table, 2 the full table
    int m_nRangeCount = 0;
    CHARRANGE m_ranges[kMaxRanges]{};

protected:
    void OnMouseMove(UINT nFlags, CPoint point);

private:
    DECLARE_MESSAGE_MAP()

    // The full table's statistic for range i, null for none.
    const tagREPORT_STAT* StatOfRange(int i) const;

    CMyTipWnd m_tip;
    std::span<const tagREPORT_STAT> m_summary;
    std::span<const tagREPORT_STAT> m_all;
};
