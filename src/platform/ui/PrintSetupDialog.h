// CPrintSetupDialog: the printer setup of the PDF printer: the paper (the sizes of codes 1..41,
// and the custom size when the settings hold one) and the orientation. OK makes the choice the
// application's printer settings (CPrinterDefaults), which printing and its preview use.
// User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/CommonDialog.h"

class CPrintSetupDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintSetupDialog)

public:
    explicit CPrintSetupDialog(CWnd* pParentWnd = nullptr);

    // Platform side (tests): the chooser's object names.
    static constexpr const char* kPaperBox = "paper";
    static constexpr const char* kOrientationBox = "orientation";

protected:
    QDialog* MakeChooser() override;
    void TakeResult(QDialog* pChooser) override;
    std::string Title() const override;
};
