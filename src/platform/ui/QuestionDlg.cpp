/*
 * Turns the caller's button texts into message box choices with ids from kFirstChoice on, and
 * turns the id chosen back into an index.
 */
#include "platform/ui/QuestionDlg.h"

IMPLEMENT_DYNAMIC(CQuestionDlg, CMessageBoxDlg)

CQuestionDlg::CQuestionDlg(const std::string& text, const std::string& caption, std::vector<std::string> buttons,
                           int nDefault, CWnd* pParentWnd)
    : CMessageBoxDlg(text, caption, MB_ICONQUESTION, pParentWnd), m_choices(std::move(buttons)), m_nDefault(nDefault)
{
}

std::vector<CMessageBoxDlg::Choice> CQuestionDlg::Choices() const
{
    std::vector<Choice> choices;
    for (size_t i = 0; i < m_choices.size(); ++i)
        choices.push_back(Choice{kFirstChoice + static_cast<int>(i), m_choices[i]});
    return choices;
}

int CQuestionDlg::DefaultIndex() const
{
    return m_nDefault;
}

int CQuestionDlg::EscapeAnswer() const
{
    return IDCANCEL;
}

INT_PTR CQuestionDlg::DoModal()
{
    // With no texts there is nothing to choose, so no box is shown.
    if (m_choices.empty())
        return -1;
    const INT_PTR result = CMessageBoxDlg::DoModal();
    // Id 1002 gives index 2; IDCANCEL, the answer to Escape, lies below 1000 and gives -1.
    return result >= kFirstChoice ? result - kFirstChoice : -1;
}
