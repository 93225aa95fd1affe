// CPrintSetupDialog: the printer setup (paper and orientation of the PDF printer) over Qt's page
// setup dialog; OK makes the choice the application's printer settings (CPrinterDefaults), which
// printing and its preview use. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/CommonDialog.h"

class QPageLayout;
class QPrinter;

class CPrintSetupDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintSetupDialog)

public:
    explicit CPrintSetupDialog(CWnd* pParentWnd = nullptr);
    ~CPrintSetupDialog() override;

    // Platform side: a page layout into the printer settings (a paper without a code keeps its
    // size in tenths of a millimetre).
    static void TakePageLayout(const QPageLayout& layout);

protected:
    QDialog* MakeChooser() override;
    void TakeResult(QDialog* pChooser) override;
    std::string Title() const override;

private:
    std::unique_ptr<QPrinter> m_pPrinter;
};
