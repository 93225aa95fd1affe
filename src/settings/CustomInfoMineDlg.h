// CCustomInfoMineDlg: the modal user-note dialog of the information mine: the note's time,
// title and text for a security. With a store's writer, OK writes the note through it and
// stays open when the store refuses; without one the dialog only edits its fields, which the
// caller reads after IDOK. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "widgets/OkCancelDlg.h"
#include "settings/UserNote.h"

class CCustomInfoMineDlg : public COkCancelDlg {
public:
    explicit CCustomInfoMineDlg(CWnd* pParentWnd = nullptr);

    // Before DoModal.
    void SetTime(time32_t time) { m_note.m_tTime = time; }
    void SetStore(CUserNote::Writer writer) { m_writer = std::move(writer); }
    void SetStock(std::shared_ptr<CStk> stk) { m_note.m_pStk = std::move(stk); }
    void SetTitle(const std::string& title) { m_note.m_strTitle = title; }
    void SetText(const std::string& text) { m_note.m_strText = text; }

    // After IDOK.
    const CUserNote& GetNote() const { return m_note; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CUserNote m_note;
    CUserNote::Writer m_writer;
};
