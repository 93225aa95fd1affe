// CCreateCIsDlg: the modal "批次創建板塊指數": one custom composite index for each block the
// block analysis hands over, each following its block, coded by a two-letter prefix and a running
// two-digit number from the start code and named after its block with "指數". The codes, names,
// checks and the creation work on the dialog's members without its window, so the caller (and
// a test) can use them directly; the window only moves the members in and out of the controls.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/OkCancelDlg.h"

class CStkBlock;

class CCreateCIsDlg : public COkCancelDlg {
public:
    static constexpr const char* kIndexSuffix = "指數";
    static constexpr size_t kNameBytes = 14;  // of the block name, in the CP950 form
    // An index code is a file name: two letters, then two digits.
    static constexpr const char* kNotDigits = "代碼後2位必須為數字";

    explicit CCreateCIsDlg(CWnd* pParent = nullptr);

    // "%s%02d": the start code's first two characters and the number of its last two plus i.
    static std::string MakeCode(const std::string& startCode, int position);
    // The block name cut at 14 CP950 bytes on a character boundary, then "指數".
    static std::string MakeIndexName(const std::string& blockName);
    // The index's weight kind for a weighting radio position 0 to 6 (custom weights, kind 3,
    // are not offered).
    static int WeightKindOf(int radio);
    // One "%s  %s" line (code, name) per block, in block order.
    std::vector<std::string> PreviewLines() const;
    // Empty when the start code gives the blocks free codes, else the message that refuses it.
    std::string CheckCodes() const;
    // Creates, registers, files in "指數板塊" and saves one index per block; the codes must
    // have passed CheckCodes.
    void CreateIndices();

    BOOL OnInitDialog() override;
    void OnOK() override;

    std::vector<CStkBlock*> m_aBlocks;  // the store's, filled by the caller
    std::string m_strStartCode = "AA01";
    long long m_tBaseDate;                // seconds since 1970, 2000-01-01 local by default
    UINT m_nBaseValue = 1000;
    UINT m_nListDelay = 2;
    int m_nWeight = 0;                    // radio position
    int m_bRealtime = 0;
    int m_bBeforeBase = 0;
    int m_bExRights = 1;
    int m_bNoSuspended = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnStartCodeChange();

private:
    DECLARE_MESSAGE_MAP()

    void ShowPreview();
    static void ShowCustomIndices();

    CListCtrl m_list;
    CDateTimeCtrl m_date;
};
