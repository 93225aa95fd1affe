// CQuestionDlg: a question with buttons of the caller's texts (the user-interface service's
// AskQuestion). DoModal answers with the index of the button chosen, -1 when the box was closed
// or escaped. User-interface thread only.
#pragma once

#include "platform/ui/MessageBoxDlg.h"

class CQuestionDlg : public CMessageBoxDlg {
    DECLARE_DYNAMIC(CQuestionDlg)

public:
    CQuestionDlg(const std::string& text, const std::string& caption, std::vector<std::string> buttons,
                 int nDefault, CWnd* pParentWnd = nullptr);

    // The button ids are kFirstChoice + index.
    static constexpr int kFirstChoice = 1000;

    INT_PTR DoModal() override;

protected:
    std::vector<Choice> Choices() const override;
    int DefaultIndex() const override;
    int EscapeAnswer() const override;

private:
    std::vector<std::string> m_choices;
    int m_nDefault;
};
