// CFncEditFields: what the formula editor shows of a formula, as the texts and checks of its
// controls: identity, password, source, the 16 parameter rows as typed, the display settings of
// an indicator and the price rules and colours of a trading system. Load fills it from a
// formula; Store checks it and writes it into one, with the editor's result codes (the message
// of code c is string 64100 + c). No window: the editor exchanges these with its controls.
#pragma once

#include <string>

#include "formulas/Formula.h"
#include "formulas/TradeSystem.h"

class CFormulaTree;

enum FncStoreResult : int {
    FNC_STORE_OK = 0,
    FNC_STORE_BAD_NAME = 1,        // "名稱為空或已存在"
    FNC_STORE_NO_SOURCE = 2,       // "必須至少有一個公式輸出表達式"
    FNC_STORE_BAD_DEFAULT = 31,    // "參數預設值超出範圍"
    FNC_STORE_STEP_TOO_SMALL = 32, // "測試間隔過小"
};

class CFncEditFields {
public:
    static constexpr int kParamTexts = 4;  // default, minimum, maximum, step
    static constexpr int kMaxAxisLines = 10;
    static constexpr int kMaxCombos = 99999;
    static constexpr const char* kAutoAxis = "自動";

    // Every field from the formula; the password text stays empty and the old hash is kept.
    void Load(const CFormula& formula);
    // Checks the fields and writes them into formula; target is the library object being
    // edited (a same-named formula of the kind other than it refuses the name). The formula
    // may be partly written when the result is not FNC_STORE_OK.
    int Store(CFormula& formula, const CFormulaTree* library, const CFormula* target);

    // Rows from the first whose names are not empty, up to the first empty one.
    int RowsInUse() const;
    // Appends the other formula's parameters after the rows in use; false, with nothing
    // appended, when they would not fit in 16.
    bool AppendParams(const CFormula& from);

    std::string m_strName;
    std::string m_strShortcut;
    std::string m_strDescription;
    int m_bPassword = 0;
    std::string m_strPassword;
    DWORD m_nOldPasswordHash = 0;
    std::string m_strSource;
    int m_bHideAxis = 0;
    int m_bRecompute = 0;
    int m_bLimitCoords = 0;
    int m_bChinese = 0;
    int m_nCalcBars = 0;
    std::string m_strParamName[kMaxFormulaParams];
    std::string m_strParam[kMaxFormulaParams][kParamTexts];
    // An indicator's.
    int m_bMainChart = 0;
    int m_bOverlay = 0;
    std::string m_strAxisLines;
    // A trading system's, in signal order.
    int m_nPriceRule[CTradeSystem::kSignalCount] = {};
    COLORREF m_crSignal[CTradeSystem::kSignalCount] = {};

private:
    int StoreParams(CFormula& formula) const;
    void StoreAxisLines(CFormula& formula) const;
};
