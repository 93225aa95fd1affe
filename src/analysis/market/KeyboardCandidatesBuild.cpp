// The rows a first typed character offers, section by section in the order that numbers them.
#include <algorithm>
#include <iterator>
#include <utility>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "analysis/market/KeyboardCandidates.h"
#include "analysis/market/KeyboardText.h"
#include "analysis/market/TypedPeriod.h"
#include "app/Layout.h"
#include "app/LayoutlArray.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "formulas/IndiTmplArray.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "settings/OptionSlots.h"

namespace {

// One fixed row: the upper-case character, digit or dot that offers it, its label, and the value
// and kind handed to AddRow. The label's part before the first blank becomes the row's code in
// SplitCandidates, so it must start with what the user types.
struct tagFIXED_ROW {
    char ch;
    const char* szLabel;
    int nCommand;
    int nKind;
};

constexpr int kMain = KBD_MAIN_COMMAND;
constexpr int kChartType = KBD_COMMAND;

// Added as a whole on '.', so ch is not compared for this table.
const tagFIXED_ROW kDotRows[] = {
    {'.', ".1 交易訊息", 104, kMain},        {'.', ".2 所屬板塊", 32975, kMain},
    {'.', ".10  取消標記", 33402, kMain},    {'.', ".11  品種標記１", 33403, kMain},
    {'.', ".12  品種標記２", 33404, kMain},  {'.', ".13  品種標記３", 33405, kMain},
    {'.', ".14  品種標記４", 33406, kMain},  {'.', ".15  品種標記５", 33407, kMain},
    {'.', ".16  品種標記６", 33408, kMain},  {'.', ".17  品種標記７", 33409, kMain},
    {'.', ".18  品種標記８", 33410, kMain},  {'.', ".19  品種標記９", 33411, kMain},
};

// The commands of '0' around the two index rows ("03", "04"), and of the other characters.
const tagFIXED_ROW kZeroRowsBefore[] = {
    {'0', "00 多圖同列", 32804, kMain}, {'0', "01 成交明細", 33142, kMain}, {'0', "02 分價分量", 33143, kMain}};
const tagFIXED_ROW kZeroRowsAfter[] = {
    {'0', "05 切換即時/日線", 32865, kMain}, {'0', "08 切換週期/板塊", 32867, kMain}, {'0', "09 畫線分析", 32788, kMain}};
// Filtered by ch when added, so one table serves several characters. The two chart types here, OX
// and TPO, are not in kChartTypeRows.
const tagFIXED_ROW kCommandRows[] = {
    {'1', "10 基本資料", 32863, kMain},      {'1', "19 權息校正", 32806, kMain},
    {'9', "91 熱點聚焦", 33072, kMain},      {'9', "92 異動雷達", 33071, kMain},
    {'9', "93 火眼監盤", 33081, kMain},      {'9', "94 太陽風暴", 33104, kMain},
    {'9', "95 強弱跟蹤", 33313, kMain},      {'9', "96 熱點板塊", 173, kMain},
    {'9', "97 板塊訊息", 174, kMain},        {'9', "98 指數分析", 33162, kMain},
    {'9', "99 全螢幕顯示", 32892, kMain},    {'G', "GANN  江恩圖", 33101, kMain},
    {'J', "JB 切換到基本行情", 32921, kMain}, {'O', "OX  點數圖", 34090, kChartType},
    {'T', "TP RuzoZide圖", 33310, kMain},    {'T', "TPO  市場輪廓圖", 34091, kChartType},
    {'Z', "ZS 切換到自設指標", 32927, kMain},
};
const tagFIXED_ROW kRankRows[] = {
    {'3', "30 漲幅排名", 11, KBD_RANKING_TYPE},   {'3', "31 漲速排名", 12, KBD_RANKING_TYPE},
    {'3', "32 量比排名", 13, KBD_RANKING_TYPE},   {'3', "33 成交額排名", 14, KBD_RANKING_TYPE},
    {'3', "34 換手率排名", 15, KBD_RANKING_TYPE},
};
const tagFIXED_ROW kChartTypeRows[] = {
    {'B', "BAR  美國線", 34081, kChartType},    {'C', "CNDEQV  壓縮線", 34084, kChartType},
    {'C', "CNP  成交堆積", 34070, kChartType},  {'G', "GBL  鬼變臉", 34085, kChartType},
    {'K', "K  蠟燭線", 34080, kChartType},      {'L', "LCNP  線性成交堆積", 34071, kChartType},
    {'P', "PRICE  價位線", 34082, kChartType},  {'T', "TWR  寶塔線", 34083, kChartType},
    {'W', "WCNP  加權成交堆積", 34072, kChartType},
};
// The letters of periods; a count may follow the multi-period ones ("D5", "M90"), others are
// named apart from their period.
struct tagLETTER_PERIOD {
    // D, J, N and Q share PERIOD_MULTI_DAY, so their rows carry the same command value; the letter
    // and the name alone tell them apart.
    char ch;
    int nKind;
    const char* szName;  // null: the period's own name
    bool bCountable;
};
const tagLETTER_PERIOD kLetterPeriods[] = {
    {'D', PERIOD_MULTI_DAY, nullptr, true}, {'J', PERIOD_MULTI_DAY, "節氣線", false},
    {'N', PERIOD_MULTI_DAY, "半年線", false}, {'Q', PERIOD_MULTI_DAY, "季度線", false},
    {'M', PERIOD_MULTI_MIN, nullptr, true}, {'R', PERIOD_TREND, nullptr, false},
    {'S', PERIOD_MULTI_SEC, nullptr, true},
};
// These follow the general 'M' row, whose code is the bare letter. Typing a second character
// narrows them: "M1" keeps M1 and M15.
const tagFIXED_ROW kMinuteRows[] = {
    {'M', "M1   1分鐘", PeriodCommand(PERIOD_MIN1), KBD_PERIOD},
    {'M', "M5   5分鐘", PeriodCommand(PERIOD_MIN5), KBD_PERIOD},
    {'M', "M15  15分鐘", PeriodCommand(PERIOD_MIN15), KBD_PERIOD},
};

// Blocks named by (classification node, block position): quote-analysis blocks 1 to 8, and
// the first four for the rankings of '6' and '8'.
constexpr std::pair<int, int> kBlockPairs[] = {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {0, 3}, {1, 3}, {0, 4}, {1, 4}};
// The rankings use the leading entries of kBlockPairs, so reordering that table changes the '6'
// and '8' rows as well as those of the digits 1 to 8.
constexpr int kRankingPairs = 4;
constexpr int kSmallBusinessNode = 1;
constexpr const char* kSmallBusinessBlock = "中小企業";
constexpr const char* kWarrantCategory = "權證";
// Together with the name in front, the label is still cut to kMaxLabelBytes by AddRow.
constexpr size_t kDescriptionBytes = 40;
// Both end identifiers belong to the range, hence the 1 added.
constexpr int kLayoutCommands = static_cast<int>(ID_LAYOUT_LAST - ID_LAYOUT_FIRST + 1);

bool IsUpper(BYTE ch) { return ch >= 'A' && ch <= 'Z'; }
bool IsDigit(BYTE ch) { return ch >= '0' && ch <= '9'; }
bool IsDoubleByte(BYTE ch) { return ch >= 0x80; }

// Finds the block a pair names, or null when the node, its type or the block is absent; callers
// leave out the row then.
CStkBlock* PairBlock(const CStkData& store, std::pair<int, int> pair)
{
    // The node is checked against the number of markets, not of types: with one market, pairs of
    // node 1 yield nothing even if a type with that index exists.
    const CStkType* type = pair.first < store.GetMarketCount() ? store.GetType(pair.first) : nullptr;
    return type ? type->GetBlock(pair.second) : nullptr;
}

// A security counts as a warrant when the block of its category, looked up in its market's type,
// has a name containing the category word. If the market, its type or the block is missing, it
// counts as no warrant and stays on offer.
bool IsWarrant(const CStk& stk)
{
    const auto* market = dynamic_cast<const CStkMarket*>(stk.GetMarket());
    const CStkBlock* block = market && market->GetType() ? market->GetType()->GetBlock(stk.GetCategoryKey()) : nullptr;
    return block && block->GetName().find(kWarrantCategory) != std::string::npos;
}

// Changes just the bytes 'a' to 'z', so the multi-byte characters of a UTF-8 text pass through
// intact.
std::string UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

// The sections append to the candidates, so the caller clears them first, and SetText must have
// run because a double-byte character is matched through the stored text. The order of the calls
// fixes nOrder, and with it which of two rows of equal rank and code is shown first.
void CKeyboardCandidates::BuildCandidates(BYTE ch)
{
    // The tables and the tests below know upper-case letters, so 'd' must become 'D' before any
    // section sees it.
    if (ch >= 'a' && ch <= 'z') ch = static_cast<BYTE>(ch - 'a' + 'A');
    if (ch == '.') {
        for (const tagFIXED_ROW& row : kDotRows) AddRow(row.nKind, row.nCommand, row.szLabel);
        // A dot ends here, so shortcuts of templates, formulas or blocks are not looked at for it.
        return;
    }
    AddPeriodRows(ch);
    AddQuoteAnalysisRow(ch);
    AddCommandRows(ch);
    AddChartTypeRows(ch);
    AddOwnListRow(ch);
    AddTemplateRows(ch);
    AddLayoutRows(ch);
    AddFormulaRows(ch);
    AddStkRows(ch);
    AddShortcutBlockRows(ch);
}

void CKeyboardCandidates::AddPeriodRows(BYTE ch)
{
    const auto letter = std::find_if(std::begin(kLetterPeriods), std::end(kLetterPeriods),
                                     [ch](const tagLETTER_PERIOD& period) { return period.ch == ch; });
    // A digit counts on from PERIOD_TICK: '0' is that period itself and '3' the third after it, so
    // the PERIOD_ values must keep their sequence. Kind 0 means the character names no period.
    const int kind = IsDigit(ch) ? PERIOD_TICK + (ch - '0') : letter != std::end(kLetterPeriods) ? letter->nKind : 0;
    if (!Accepts(KBD_PERIOD) || kind == 0) return;
    std::string text = GetPeriodKindName(kind);
    // The period's own name would be the same for J, N, Q and D.
    if (letter != std::end(kLetterPeriods) && letter->szName) text = letter->szName;
    if (letter != std::end(kLetterPeriods) && letter->bCountable) text += "(可帶數量)";
    AddRow(KBD_PERIOD, static_cast<int>(PeriodCommand(kind)), FormatStdString("%c   %s", ch, text.c_str()));
    if (ch == 'M')
        for (const tagFIXED_ROW& row : kMinuteRows) AddRow(row.nKind, row.nCommand, row.szLabel);
}

void CKeyboardCandidates::AddQuoteAnalysisRow(BYTE ch)
{
    const CStkData* store = GetStkData();
    if (!Accepts(KBD_OTHER_BLOCK) || ch < '1' || ch > '9' || !store) return;
    const int n = ch - '0';
    CStkBlock* block = nullptr;
    // Digits 1 to 8 index the pairs from 0, so '3' takes {1, 1}. The digit 9 lies past the table
    // and finds its block by name under the second node.
    if (n <= static_cast<int>(std::size(kBlockPairs))) {
        block = PairBlock(*store, kBlockPairs[n - 1]);
    } else if (store->GetMarketCount() > 1) {
        const CStkType* type = store->GetType(kSmallBusinessNode);
        const int at = type ? type->FindBlockIndex(kSmallBusinessBlock, true) : -1;
        // Position 0 is turned down in the same way as a name that was not found.
        block = at > 0 ? type->GetBlock(at) : nullptr;
    }
    // AddRow fills kind, value, order and label; the block is attached to the row it returns.
    // Without a block there is no row.
    if (block) AddRow(KBD_OTHER_BLOCK, n, FormatStdString("%d %s報價分析", n, block->GetName().c_str()))->pBlock = block;
}

void CKeyboardCandidates::AddCommandRows(BYTE ch)
{
    const CStkData* store = GetStkData();
    if (ch == '0') {
        for (const tagFIXED_ROW& row : kZeroRowsBefore) AddRow(row.nKind, row.nCommand, row.szLabel);
        for (int market = 0; market < 2 && store; ++market) {
            const CStkMarket* owner = market < store->GetMarketCount() ? store->GetMarket(market) : nullptr;
            // The market's number gives the label: market 0 makes "03" and market 1 "04". A
            // missing market or index drops its own row, and the other keeps its number.
            if (const StkHandle index = owner ? owner->GetIndexStk() : nullptr)
                AddRow(kMain, 32797, FormatStdString("0%d %s", 3 + market, index->GetName().c_str()));
        }
        for (const tagFIXED_ROW& row : kZeroRowsAfter) AddRow(row.nKind, row.nCommand, row.szLabel);
    }
    for (const tagFIXED_ROW& row : kCommandRows)
        if (row.ch == ch) AddRow(row.nKind, row.nCommand, row.szLabel);
    if (ch == '3' && Accepts(KBD_RANKING_TYPE))
        for (const tagFIXED_ROW& row : kRankRows) AddRow(row.nKind, row.nCommand, row.szLabel);
    if (ch == '5' && store)
        for (size_t i = 0; i < store->GetHotBlocks().size(); ++i) {
            CStkBlock* block = store->GetHotBlocks()[i];
            // Numbered from 1 after the '5': the first hot block is "51", the tenth "510".
            const std::string label = FormatStdString("5%zu  %s", i + 1, block->GetName().c_str());
            AddRow(KBD_BLOCK, 0, label)->pBlock = block;
        }
    // Placed here, the pair rows of '6' and '8' are numbered after the commands and before the
    // chart types.
    AddBlockPairRows(ch);
}

void CKeyboardCandidates::AddBlockPairRows(BYTE ch)
{
    const CStkData* store = GetStkData();
    // '6' and '8' offer the same blocks under different kinds, and each asks for its own:
    // KBD_RANKING_TYPE for '6', KBD_RANKING for '8'.
    const bool ranks = ch == '6' && Accepts(KBD_RANKING_TYPE);
    if (!store || !(ranks || (ch == '8' && Accepts(KBD_RANKING)))) return;
    for (int m = 1; m <= kRankingPairs; ++m)
        if (CStkBlock* block = PairBlock(*store, kBlockPairs[m - 1]))
            AddRow(ranks ? KBD_RANKING_TYPE : KBD_RANKING, m,
                   FormatStdString("%c%d %s%s", ch, m, block->GetName().c_str(), ranks ? "漲幅排名" : "綜合排名"));
}

void CKeyboardCandidates::AddChartTypeRows(BYTE ch)
{
    if (!Accepts(KBD_COMMAND)) return;
    for (const tagFIXED_ROW& row : kChartTypeRows)
        if (row.ch == ch) AddRow(row.nKind, row.nCommand, row.szLabel);
}

void CKeyboardCandidates::AddOwnListRow(BYTE ch)
{
    const CStkData* store = GetStkData();
    // The user's own list is block 0 of the custom type; without a store or that type there is no
    // row.
    CStkBlock* own = store && store->GetCustomType() ? store->GetCustomType()->GetBlock(0) : nullptr;
    if (ch == '0' && Accepts(KBD_BLOCK) && own) AddRow(KBD_BLOCK, 0, "06 自選股")->pBlock = own;
}

// Only the templates that have a command of their own: the next ones would bind a template.
void CKeyboardCandidates::AddTemplateRows(BYTE ch)
{
    const CIndiTmplArray* templates = CProgramObject<CIndiTmplArray>::Get();
    if (!Accepts(KBD_COMMAND_ALT) || !templates) return;
    const int count = std::min(templates->GetSize(), static_cast<int>(kTemplateMenuGroupSpan));
    for (int i = 0; i < count; ++i) {
        const CIndiTmpl* tmpl = templates->GetTemplate(i);
        if (!ShortcutOffers(tmpl->m_strShortcut, ch)) continue;
        // The value is the base plus the template's index in the list, skipped templates counted,
        // so the index can be worked back from it: the third template gives base + 2.
        AddRow(KBD_COMMAND_ALT, static_cast<int>(kTemplateMenuIdBase) + i,
               tmpl->m_strShortcut + "  " + tmpl->m_strName);
    }
}

// Only the layouts that have a command of their own, as their menu shows them.
void CKeyboardCandidates::AddLayoutRows(BYTE ch)
{
    if (!IsUpper(ch) && !IsDigit(ch)) return;
    const CLayoutlArray& layouts = GetLayoutList();
    const int count = std::min(layouts.GetSize(), kLayoutCommands);
    for (int i = 0; i < count; ++i) {
        const CLayout* layout = layouts.GetLayout(i);
        // Just the first byte of the key code counts, in fuzzy mode too; ShortcutOffers would
        // accept a later one.
        if (!layout || layout->m_strKeyCode.empty() || static_cast<BYTE>(layout->m_strKeyCode[0]) != ch) continue;
        AddRow(KBD_LAYOUT, static_cast<int>(ID_LAYOUT_FIRST) + i, layout->m_strKeyCode + "  " + layout->m_strTitle);
    }
}

void CKeyboardCandidates::AddFormulaRows(BYTE ch)
{
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    // An empty library leaves before the next line, so it does not turn fuzzy matching on.
    if (!Accepts(KBD_FORMULA) || !(IsUpper(ch) || IsDigit(ch) || IsDoubleByte(ch)) || !library ||
        library->GetSize() == 0)
        return;
    // The rows below are picked by text anywhere in the name, and a prefix match in
    // FilterCandidates would drop them once more is typed. Nothing in this class turns the flag
    // off again.
    if (IsDoubleByte(ch)) m_bFuzzy = true;
    for (int g = 0; g < library->GetSize(); ++g) {
        // The cast is unchecked by the language: the library's entries must be CFormulaType
        // groups. A null group is passed over by the loop condition.
        const auto* group = static_cast<const CFormulaType*>(library->GetAt(g));
        for (int i = 0; group && i < group->GetSize(); ++i) {
            CFormula* formula = group->GetFormula(i);
            const std::string& name = formula->m_strName;
            const std::string& shortcut = formula->m_strShortcut;
            bool offered = false;
            bool described = false;
            if (IsDoubleByte(ch)) {
                // The whole typed text is looked for, not ch, which is half a character.
                offered = described = ToKbd950(name).find(m_strText950) != std::string::npos;
            } else {
                offered = ShortcutOffers(shortcut, ch);
                // With the name equal to the shortcut, the usual label would say the same word
                // twice, so the description takes the second place: "MACD  MACD" becomes "MACD"
                // and its description.
                described = name == shortcut;
            }
            if (!offered) continue;
            const std::string label = described ? name + "  " + CutKbdText(formula->m_strDescription, kDescriptionBytes)
                                                 : shortcut + "  " + name;
            AddRow(KBD_FORMULA, 0, label)->pFormula = formula;
        }
    }
}

void CKeyboardCandidates::AddStkRows(BYTE ch)
{
    const CStkData* store = GetStkData();
    if (!Accepts(KBD_STK) || !(IsUpper(ch) || IsDigit(ch) || ch == '$' || IsDoubleByte(ch)) || !store) return;
    if (IsDoubleByte(ch)) {
        AddStkRowsByName();
        return;
    }
    // Read once, before a loop over all securities.
    const bool noWarrants = IsOptionOn(EOption::WizardNoWarrants);
    // The start of a code that has a dollar sign before the typed character: 'A' gives "$A".
    const char dollar[] = {'$', static_cast<char>(ch), '\0'};
    for (const StkHandle& stk : store->GetAllStks()) {
        if (noWarrants && IsWarrant(*stk)) continue;
        const std::string& stored = stk->GetCode();
        // A code is upper-cased as a whole when its first letter is lower case: "ab1" becomes
        // "AB1", while "1ab" stays as it is.
        const std::string code = !stored.empty() && stored[0] >= 'a' && stored[0] <= 'z' ? UpperAscii(stored) : stored;
        const std::string& shortcut = stk->GetShortName();
        const std::string& name = stk->GetName();
        auto add = [&](std::string label) { AddRow(KBD_STK, 0, label)->stk = stk; };
        // One security can give up to three rows, each label starting with the text that
        // SplitCandidates will take as its code. With 'A', code "AB12" and short name "ABC" make
        // one row under "AB12" and another under "ABC".
        if (ShortcutOffers(code, ch)) add(code + "  " + name);
        if (ShortcutOffers(shortcut, ch)) add(shortcut + "  " + name + "(" + code + ")");
        // The code comes second here and so opens the row's name, where FilterCandidates finds it
        // again by "$" and the typed text.
        if (code.starts_with(dollar)) add(shortcut + "  " + code + "(" + name + ")");
    }
}

// A double-byte first character: the names that hold the whole typed text.
void CKeyboardCandidates::AddStkRowsByName()
{
    // The text may stand in the middle of a name, so later filtering has to search whole names
    // too.
    m_bFuzzy = true;
    const bool noWarrants = IsOptionOn(EOption::WizardNoWarrants);
    const std::string dollar = "$" + m_strText950;
    // AddStkRows, the caller, has already made sure that there is a store.
    for (const StkHandle& stk : GetStkData()->GetAllStks()) {
        if (noWarrants && IsWarrant(*stk)) continue;
        const std::string name = ToKbd950(stk->GetName());
        // Blanks are taken out of the name before the search, so those used to pad a short name do
        // not hide it. The dollar form is searched in the name as it stands.
        if (RemoveKbd950Blanks(name, false).find(m_strText950) != std::string::npos ||
            name.find(dollar) != std::string::npos)
            AddRow(KBD_STK, 0, stk->GetCode() + "  " + stk->GetName())->stk = stk;
    }
}

void CKeyboardCandidates::AddShortcutBlockRows(BYTE ch)
{
    const CStkData* store = GetStkData();
    if (!Accepts(KBD_BLOCK) || !(IsUpper(ch) || IsDigit(ch)) || !store) return;
    for (int t = 0; t < store->GetTypeCount(); ++t) {
        const CStkType* type = store->GetType(t);
        // A null type is passed over by the loop condition. A block held by two types gives two
        // rows, as nothing looks for duplicates.
        for (int b = 0; type && b < type->GetBlockCount(); ++b) {
            CStkBlock* block = type->GetBlock(b);
            const std::string& shortcut = block->GetShortCode();
            // A block without a short code is refused by ShortcutOffers.
            if (ShortcutOffers(shortcut, ch))
                AddRow(KBD_BLOCK, 0, shortcut + "  " + block->GetName())->pBlock = block;
        }
    }
}

// An ASCII character and the first byte compare alike in UTF-8 and in 950; the rest of the
// 950 form is looked at only when it counts.
bool CKeyboardCandidates::ShortcutOffers(const std::string& shortcut, BYTE ch) const
{
    if (shortcut.empty()) return false;
    // The cheap test settles most ASCII cases without converting the shortcut.
    if (!IsDoubleByte(ch) && static_cast<BYTE>(shortcut[0]) == ch) return true;
    if (!IsDoubleByte(ch) && !m_bFuzzy) return false;
    const std::string bytes = ToKbd950(shortcut);
    // With 'B' and the shortcut "AB1", fuzzy matching offers the row and plain matching does not.
    // For a double-byte character ch is its first byte alone, so a shortcut starting with another
    // character of the same first byte is offered as well.
    return (!bytes.empty() && static_cast<BYTE>(bytes[0]) == ch) || (m_bFuzzy && bytes.find(static_cast<char>(ch)) != std::string::npos);
}
