/*
 * Turns a list of blocks into a run of custom indices, one per block, with codes counted up from a
 * start code. The members hold all the input: the data exchange moves them to and from the
 * controls, and the preview, the check and the creation read them without the window. OnOK runs
 * exchange, check, creation, display and close in that order, and a refusal in the first two
 * leaves the dialog open with nothing created. Preview and creation share the same code and name
 * helpers, so they agree for the same start code.
 */
#include "analysis/market/dialogs/CreateCIsDlg.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "app/WindowOpeners.h"
#include "datamanager/CustomIndex.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/View.h"
#include "quotelist/QuoteListMessages.h"
#include "res/BlockAnaDialogRes.h"

BEGIN_MESSAGE_MAP(CCreateCIsDlg, COkCancelDlg)
    ON_EN_CHANGE(IDC_CIS_START_CODE, OnStartCodeChange)
END_MESSAGE_MAP()

namespace {

constexpr int kCodeLength = 4;
constexpr int kCodeNumbers = 100;  // two digits
// Bits of the index's flag word; CreateIndices joins them with OR, so each needs its own bit.
constexpr int kFlagExRights = 1;
constexpr int kFlagNoSuspended = 2;
constexpr int kFlagBeforeBase = 4;

// Local midnight of a calendar day in seconds. tm counts years from 1900 and months from 0, so
// 2000-01-01 goes in as 100, 0, 1; an isdst of -1 says that daylight saving is not known.
long long LocalDay(int year, int month, int day)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

// The integer value of the code's last two characters, as atoi reads them.
int CodeNumber(const std::string& code)
{
    // "AA01" gives 1. A text of two characters or fewer is read whole, and one that does not begin
    // with a number gives 0.
    return std::atoi(code.substr(code.size() > 2 ? code.size() - 2 : 0).c_str());
}

// Plain range tests do not depend on the locale, and the negative char values of a Chinese
// character simply fail them.
bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

CCreateCIsDlg::CCreateCIsDlg(CWnd* pParent)
    : COkCancelDlg(IDD_CREATE_CIS, pParent), m_tBaseDate(LocalDay(2000, 1, 1))
{
}

std::string CCreateCIsDlg::MakeCode(const std::string& startCode, int position)
{
    char code[32];
    // %02d pads but does not cut: "AA98" at position 2 would give the five characters "AA100".
    // CheckCodes refuses such a run before anything is created.
    std::snprintf(code, sizeof code, "%s%02d", startCode.substr(0, 2).c_str(), CodeNumber(startCode) + position);
    return code;
}

std::string CCreateCIsDlg::MakeIndexName(const std::string& blockName)
{
    return CutToCp950Length(blockName, kNameBytes) + kIndexSuffix;
}

int CCreateCIsDlg::WeightKindOf(int radio)
{
    // Steps over the custom kind: radio 2 stays 2, radio 3 becomes 4 and radio 6 becomes 7.
    return radio < kWeightCustom ? radio : radio + 1;
}

std::vector<std::string> CCreateCIsDlg::PreviewLines() const
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < m_aBlocks.size(); ++i)
        lines.push_back(MakeCode(m_strStartCode, static_cast<int>(i)) + "  " + MakeIndexName(m_aBlocks[i]->GetName()));
    return lines;
}

std::string CCreateCIsDlg::CheckCodes() const
{
    const int count = static_cast<int>(m_aBlocks.size());
    // The last number used is the first plus count minus 1, so the sum may reach 100 but not pass
    // it: from "AA95" five blocks take 95 to 99, and a sixth is refused.
    if (CodeNumber(m_strStartCode) + count > kCodeNumbers) return LoadResString(IDS_CIS_TOO_MANY);
    if (m_strStartCode.size() < 2 || !IsAsciiLetter(m_strStartCode[0]) || !IsAsciiLetter(m_strStartCode[1]))
        return LoadResString(IDS_CIS_NOT_LETTERS);
    // The length is tested before characters 2 and 3 are read, so a short code does not index past
    // its end.
    if (m_strStartCode.size() != kCodeLength || !IsAsciiDigit(m_strStartCode[2]) || !IsAsciiDigit(m_strStartCode[3]))
        return kNotDigits;
    const CStkData* store = GetStkData();
    // The whole run is looked up, since a code in the middle may be taken while the first is free.
    for (int i = 0; i < count; ++i)
        if (store && store->IsCustomIndexName(MakeCode(m_strStartCode, i))) return LoadResString(IDS_CIS_CODE_EXISTS);
    return {};
}

void CCreateCIsDlg::CreateIndices()
{
    CStkData* store = GetStkData();
    if (!store) return;
    // Without the system block the indices are still created and saved, just not filed in it.
    CStkBlock* indexBlock = store->GetSystemType() ? store->GetSystemType()->GetBlock(kIndexSystemBlock) : nullptr;
    const int flags = (m_bExRights ? kFlagExRights : 0) | (m_bNoSuspended ? kFlagNoSuspended : 0) |
                      (m_bBeforeBase ? kFlagBeforeBase : 0);
    for (size_t i = 0; i < m_aBlocks.size(); ++i) {
        CStkBlock* block = m_aBlocks[i];
        // Every field a new index's reset would set is set here, with the code already checked
        // free: the reset's own search for a free code is not wanted.
        auto index = std::make_unique<CCustomIndex>();
        index->m_strName = MakeCode(m_strStartCode, static_cast<int>(i));
        index->m_strDescription = MakeIndexName(block->GetName());
        index->m_bFollowBlock = true;
        index->m_strBlockName = block->GetName();
        index->m_pBlock = block;
        index->m_tBaseDate = m_tBaseDate;
        index->m_fBaseValue = static_cast<float>(m_nBaseValue);
        index->m_nNewListDay = static_cast<int>(m_nListDelay);
        index->m_nWeightKind = WeightKindOf(m_nWeight);
        index->m_bRealtime = m_bRealtime != 0;
        index->m_nFlags = flags;
        // Taken before the move, which leaves index empty; the remaining steps reach the object
        // through this pointer.
        CCustomIndex* added = index.get();
        store->AddCustomIndex(std::move(index));
        added->SyncMembersWithBlock();  // the file holds the members the index follows
        if (added->m_pStk && indexBlock) indexBlock->AddStk(added->m_pStk, true);
        added->Save();
    }
}

void CCreateCIsDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CIS_BLOCKS, m_list);
    DDX_Control(pDX, IDC_CIS_BASE_DATE, m_date);
    DDX_Text(pDX, IDC_CIS_START_CODE, m_strStartCode);
    DDV_MaxChars(pDX, m_strStartCode, kCodeLength);
    DDX_Text(pDX, IDC_CIS_BASE_VALUE, m_nBaseValue);
    DDV_MinMaxUInt(pDX, m_nBaseValue, 1, 100000);
    DDX_Text(pDX, IDC_CIS_LIST_DELAY, m_nListDelay);
    DDV_MinMaxUInt(pDX, m_nListDelay, 2, 20);
    DDX_Radio(pDX, IDC_CIS_WEIGHT_FIRST, m_nWeight);
    DDX_Check(pDX, IDC_CIS_REALTIME, m_bRealtime);
    DDX_Check(pDX, IDC_CIS_BEFORE_BASE, m_bBeforeBase);
    DDX_Check(pDX, IDC_CIS_EX_RIGHTS, m_bExRights);
    DDX_Check(pDX, IDC_CIS_NO_SUSPENDED, m_bNoSuspended);
    // The code runs on past a refused field, so the failure is asked for here and the date is left
    // alone after one.
    if (pDX->Failed()) return;
    if (pDX->m_bSaveAndValidate)
        m_date.GetTime(m_tBaseDate);
    else
        m_date.SetTime(m_tBaseDate);
}

BOOL CCreateCIsDlg::OnInitDialog()
{
    // The base call comes first because its data exchange attaches m_list and m_date, which the
    // lines below use.
    COkCancelDlg::OnInitDialog();
    SYSTEMTIME range[2] = {};
    range[0].wYear = 1970, range[0].wMonth = 1, range[0].wDay = 2;
    range[1].wYear = 2038, range[1].wMonth = 1, range[1].wDay = 1;
    // These limits keep the date within a signed 32-bit count of seconds, which ends on
    // 2038-01-19. Starting on 2 January 1970 keeps local midnight from falling before zero in
    // zones ahead of UTC.
    m_date.SetRange(&range[0], &range[1]);
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, client.Width());
    ShowPreview();
    return TRUE;
}

void CCreateCIsDlg::OnStartCodeChange()
{
    if (!m_list.GetSafeHwnd()) return;
    std::string code;
    GetDlgItemText(IDC_CIS_START_CODE, code);
    // A code shorter than four characters leaves the last preview standing.
    if (code.size() <= 3) return;
    // Just the code is taken over, without a full exchange, so an unfinished value in another
    // field raises no message during typing.
    m_strStartCode = code;
    ShowPreview();
}

void CCreateCIsDlg::ShowPreview()
{
    m_list.DeleteAllItems();
    const std::vector<std::string> lines = PreviewLines();
    for (size_t i = 0; i < lines.size(); ++i) m_list.InsertItem(static_cast<int>(i), lines[i].c_str());
}

void CCreateCIsDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (const std::string refusal = CheckCodes(); !refusal.empty()) {
        RefuseField(IDC_CIS_START_CODE, refusal);
        return;
    }
    CreateIndices();
    ShowCustomIndices();
    EndDialog(IDOK);
}

void CCreateCIsDlg::ShowCustomIndices()
{
    const CStkData* store = GetStkData();
    const CStkMarket* market = store ? store->GetCustomIndexMarket() : nullptr;
    CStkBlock* first = market && market->GetType() ? market->GetType()->GetBlock(0) : nullptr;
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!first || !openers) return;
    // Posted rather than sent, so the view handles it later from the message queue. The message
    // carries the bare block pointer, so the block must still exist then.
    if (CView* view = openers->FindQuoteListView()) view->PostMessage(WM_SHOW_BLOCK, 0, reinterpret_cast<LPARAM>(first));
}
