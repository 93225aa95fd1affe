// CMyMsgBox: the program's message box (dialog IDD_MYMSGBOX): lines of a label, the full-width
// colon "：" and a value, with every label padded in front to the longest one (widths in CP950
// bytes, two for a Chinese character), so the colons stand in one column; a single message; or,
// in edit mode, a long text in a scrolling edit box of 600 x 400 pixels.
// Modal: a box on the stack, DoModal, IDOK when the user confirms. Modeless: a box made with new
// and shown with ShowModeless belongs to its window from then on: OK, Cancel and closing destroy
// the window and the box. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

class CMyMsgBox : public CDialog {
public:
    explicit CMyMsgBox(CWnd* pParent = nullptr);

    // Replaces every line by text, unaligned.
    void SetMessage(const std::string& text);
    // Appends a line. With a separator, its label is the text before the separator's first
    // occurrence and every line that holds the separator is padded to the longest label; a line
    // without it stays as it is.
    void AddMessage(const std::string& line, const std::string& separator);
    const std::vector<std::string>& GetLines() const { return m_lines; }

    INT_PTR DoModal() override;
    // Makes and shows the window of a box made with new; FALSE, the caller still owning the box,
    // when the window cannot be made.
    BOOL ShowModeless();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    std::string m_strTitle;     // the caption
    bool m_bEditMode = false;   // set before the window is made
    std::string m_strEditText;  // the text of edit mode

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;

    void OnSize(UINT nType, int cx, int cy);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    LRESULT OnDestroyBox(WPARAM wParam, LPARAM lParam);

private:
    DECLARE_MESSAGE_MAP()

    void Realign(const std::string& separator);
    void EndModeless();

    std::vector<std::string> m_lines;
    size_t m_nLabelWidth = 0;  // CP950 bytes
    std::string m_strShown;
    bool m_bModal = false;
    bool m_bOwnedByWindow = false;
};
