// CBlockAnaSetupDlg: the modal "板塊分析數據計算方法" in which one column of the block analysis is
// created ("新增項目": the caller sets the new-definition flag) or edited ("修改項目"): name,
// statistic, period, display format, top count and formula, with built-in functions and library
// formula references inserted into the formula editor. OK checks the name against the
// program's block analysis, compiles the formula and only then writes the fields and the
// compiled indicator into the definition; Cancel leaves it untouched. The checks work on the
// dialog's members, without its window. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "formulas/FncScriptEdit.h"
#include "formulas/FormulaCompile.h"
#include "platform/ui/ComboBox.h"
#include "widgets/ComboBoxPeriod.h"
#include "widgets/OkCancelDlg.h"

class CBlockAnaDefine;
class CCondition;
class CIndicator;

class CBlockAnaSetupDlg : public COkCancelDlg {
public:
    static constexpr const char* kFormulaHint = "{僅含[動態行情]和[財務數據]函數計算速度很快}\r\n";
    static constexpr int kNameChars = 20;
    static constexpr int kMaxTopCount = 9999;
    static constexpr int kTooManyLines = 45;  // the compile error of a second output line
    static constexpr int kReferenceKinds = 1024;

    explicit CBlockAnaSetupDlg(CWnd* pParent = nullptr);
    ~CBlockAnaSetupDlg() override;

    // Direction 0: remember the definition and show its fields (an empty formula as the hint
    // comment); 1: write the dialog's fields into the remembered definition. Returns 1.
    int LoadDefine(CBlockAnaDefine* define, int direction);
    // The reference "選擇公式" inserts for a picked condition: the formula's name, with its
    // output line as "name.line", in double quotation marks, then its parameter values.
    static std::string MakeReference(const CCondition& condition);
    // Checks and compiles the fields: empty when they may be stored, the compiled indicator
    // then in compiled; else the message, with the control to focus and, for a compile error,
    // the place in the formula to select.
    std::string CheckFields(int& control, tagFML_ERROR_PLACE& place, std::unique_ptr<CIndicator>& compiled) const;
    // Stores the checked fields and the indicator into the definition.
    void StoreDefine(std::unique_ptr<CIndicator> compiled);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CFncScriptEdit& GetEditor() { return m_edit; }

    int m_bNewDefine = 0;
    std::string m_strName;
    std::string m_strFormula;
    int m_nFormat = -1;
    int m_nStatistic = -1;
    int m_nPeriod = -1;
    int m_nTopCount = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelectFunction();
    void OnSelectFormula();

private:
    DECLARE_MESSAGE_MAP()

    void FillLists();
    void InsertIntoFormula(const std::string& text);

    CBlockAnaDefine* m_pDefine = nullptr;
    CFncScriptEdit m_edit;
    CComboBox m_format;
    CComboBox m_statistic;
    CComboBoxPeriod m_period;
};
