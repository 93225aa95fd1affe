#include "settings/SetupCalcMcDlg.h"

#include "options/CalcMcParam.h"
#include "platform/ui/DataExchange.h"
#include "res/SettingsDialogRes.h"

namespace {

constexpr int kFewestTurnoverDays = 10;  // fewer days give no sensible base: the default then
constexpr int kDefaultTurnoverDays = 100;

int TurnoverDays(int days) { return days < kFewestTurnoverDays ? kDefaultTurnoverDays : days; }

void CopyPeriods(const std::vector<int>& from, int* to)
{
    for (size_t i = 0; i < from.size() && i < CSetupCalcMcDlg::kPeriods; ++i)
        to[i] = from[i];
}

}  // namespace

CSetupCalcMcDlg::CSetupCalcMcDlg(CCalcMcParam& param, CWnd* pParent)
    : CCalcMcSetupDlg(IDD_SETUP_CALC_MC, param, pParent)
{
    m_nType = param.m_nType;
    m_nCalcType = param.m_nCalcType == 1 ? 1 : 0;
    m_fMovingCoef = param.m_fMovingCoef;
    m_nTurnoverDays = TurnoverDays(param.m_nTurnoverDays);
    CopyPeriods(param.m_aPeriods1, m_aPeriods1);
    CopyPeriods(param.m_aPeriods2, m_aPeriods2);
}

void CSetupCalcMcDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_CALC_MC_NONE, m_nType);
    DDX_Radio(pDX, IDC_CALC_MC_EVEN, m_nCalcType);
    DDX_Text(pDX, IDC_CALC_MC_COEF, m_fMovingCoef);
    DDV_MinMaxFloat(pDX, m_fMovingCoef, 0.01f, 10.0f);
    DDX_Text(pDX, IDC_CALC_MC_DAYS, m_nTurnoverDays);
    for (int i = 0; i < kPeriods; ++i) {
        DDX_Text(pDX, IDC_CALC_MC_PERIODS1 + i, m_aPeriods1[i]);
        DDV_MinMaxInt(pDX, m_aPeriods1[i], 1, 9999);
    }
    for (int i = 0; i < kPeriods; ++i) {
        DDX_Text(pDX, IDC_CALC_MC_PERIODS2 + i, m_aPeriods2[i]);
        DDV_MinMaxInt(pDX, m_aPeriods2[i], 1, 9999);
    }
}

bool CSetupCalcMcDlg::TakeValues()
{
    if (!UpdateData(TRUE))
        return false;
    m_nTurnoverDays = TurnoverDays(m_nTurnoverDays);
    m_param.m_nType = m_nType;
    m_param.m_nCalcType = m_nCalcType;
    m_param.m_fMovingCoef = m_fMovingCoef;
    m_param.m_nTurnoverDays = m_nTurnoverDays;
    m_param.m_aPeriods1.assign(std::begin(m_aPeriods1), std::end(m_aPeriods1));
    m_param.m_aPeriods2.assign(std::begin(m_aPeriods2), std::end(m_aPeriods2));
    return true;
}
