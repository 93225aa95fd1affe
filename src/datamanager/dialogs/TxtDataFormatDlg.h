// CTxtDataFormatDlg: "數據文字格式", the text layout of bar imports or exports (the caller sets
// m_bImport before DoModal): columns, separator, date form, skipped head lines, file extension and
// whether one file holds many securities, with a sample of such a file and the first lines of a
// chosen one. OK stores the layout into the settings and hands both layouts to the history store;
// Cancel leaves them. User-interface thread only.
#pragma once

#include <array>
#include <string>

#include "platform/base/Clock.h"
#include "settings/OptionRecords.h"
#include "widgets/OkCancelDlg.h"

class CTxtDataFormatDlg : public COkCancelDlg {
public:
    explicit CTxtDataFormatDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The text of a file in the layout, dated around today (the sample shown).
    static std::string MakeSample(const tagTXT_FORMAT_OPTIONS& format, time32_t today);

    bool m_bImport = true;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    tagTXT_FORMAT_OPTIONS& Record() const;
    void OnLayoutChanged();
    void OnViewFile();
    void ShowSample();
    // The checks and lists as they stand, without the edits' range checks.
    tagTXT_FORMAT_OPTIONS ShownLayout() const;
    void EnableMultiStkOptions();

    tagTXT_FORMAT_OPTIONS m_format;
};
