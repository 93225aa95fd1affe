#include "app/AppContext.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FormulaDlls.h"
#include "Wfl/PredVol.h"
#include "Wfl/RequestThrottle.h"
#include "Wfl/RuzoZideParam.h"
#include "analysis/market/BlockAnaDefine.h"
#include "analysis/market/CloneItem.h"
#include "analysis/market/CorrAna.h"
#include "analysis/stats/PatternMethod.h"
#include "analysis/stats/PatternMethodItem.h"
#include "analysis/stats/PatternMethodTree.h"
#include "analysis/stats/PatternTree.h"
#include "analysis/stats/PredictManage.h"
#include "analysis/stats/RangeStatList.h"
#include "analysis/stats/SpotAna.h"
#include "analysis/stats/SpecIndis.h"
#include "alerts/Alert.h"
#include "alerts/AlertIntraDay.h"
#include "alerts/AlertIntraDayItem.h"
#include "alerts/FncTrade.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/Layout.h"
#include "app/LayoutItem.h"
#include "app/LayoutlArray.h"
#include "app/MarketInfos.h"
#include "app/QuoteLogin.h"
#include "app/RegScriptImporter.h"
#include "app/RuzoZidePlugin.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "datamanager/ExtDataDefine.h"
#include "datamanager/InstallProgress.h"
#include "datamanager/SelfDataDefine.h"
#include "datamanager/TxtDataDefine.h"
#include "formulas/CandlesForm.h"
#include "formulas/EncryptXOR.h"
#include "formulas/Exploration.h"
#include "formulas/FmlParams.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "formulas/IndiTmplArray.h"
#include "formulas/Indicator.h"
#include "formulas/StkIndiReport.h"
#include "formulas/StopSet.h"
#include "formulas/TradeSystem.h"
#include "foundation/BaseArray.h"
#include "foundation/DebugOutput.h"
#include "foundation/LogThread1.h"
#include "foundation/SerialClasses.h"
#include "foundation/SimpleLog.h"
#include "foundation/StartupPlace.h"
#include "history/TickWriter.h"
#include "invest/InvStkArray.h"
#include "invest/InvStkItem.h"
#include "invest/InvestItem.h"
#include "invest/Invester.h"
#include "options/CalcMcParam.h"
#include "options/SpecialParam.h"
#include "platform/sys/RegistryStore.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDataDriverStore.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"
#include "screening/CombineCondition.h"
#include "screening/Condition.h"
#include "screening/ConditionGroup.h"
#include "screening/ConditionParam.h"
#include "screening/ConditionTree.h"
#include "screening/ExplCondition.h"
#include "trading/broker/CommissionItem.h"

namespace {

// Classes join as their subsystems land.
const CRuntimeClass* const kSerialClasses[] = {
    RUNTIME_CLASS(CBaseObject),   RUNTIME_CLASS(CBaseArray),   RUNTIME_CLASS(CStkBlock),
    RUNTIME_CLASS(CLayoutItem),   RUNTIME_CLASS(CFormula),     RUNTIME_CLASS(CIndicator),
    RUNTIME_CLASS(CExploration),  RUNTIME_CLASS(CTradeSystem), RUNTIME_CLASS(CCandlesForm),
    RUNTIME_CLASS(CStopSet),      RUNTIME_CLASS(CFormulaType), RUNTIME_CLASS(CConditionParam),
    RUNTIME_CLASS(CCondition),    RUNTIME_CLASS(CFmlParams),   RUNTIME_CLASS(CFmlParamsItem),
    RUNTIME_CLASS(CIndiTmpl),     RUNTIME_CLASS(CIndiTmplItem), RUNTIME_CLASS(CIndiTmplArray),
    RUNTIME_CLASS(CStkIndiDefine), RUNTIME_CLASS(CStkIndiReport), RUNTIME_CLASS(CCorrAna),
    RUNTIME_CLASS(CCommissionItem), RUNTIME_CLASS(CConditionGroup), RUNTIME_CLASS(CExplCondition),
    RUNTIME_CLASS(CCombineCondition), RUNTIME_CLASS(CCloneItem), RUNTIME_CLASS(CAlert),
    RUNTIME_CLASS(CAlertCondition), RUNTIME_CLASS(CAlertStk), RUNTIME_CLASS(CAlertTrade),
    RUNTIME_CLASS(CAlertRecord),  RUNTIME_CLASS(CAlertRecordArray), RUNTIME_CLASS(CAlertIntraDay),
    RUNTIME_CLASS(CAlertIntraDayItem), RUNTIME_CLASS(CPattern), RUNTIME_CLASS(CPatternMethod),
    RUNTIME_CLASS(CPatternMethodItem), RUNTIME_CLASS(CPredictItem), RUNTIME_CLASS(CSpotAna),
    RUNTIME_CLASS(CFncTrade),     RUNTIME_CLASS(CBlockAnaDefine), RUNTIME_CLASS(CCustomIndexStkItem),
    RUNTIME_CLASS(CCustomIndex), RUNTIME_CLASS(CExtDataDefine), RUNTIME_CLASS(CSelfDataDefine), RUNTIME_CLASS(CTxtDataDefine), RUNTIME_CLASS(CInvestItem), RUNTIME_CLASS(CInvStkItem),
    RUNTIME_CLASS(CInvStkArray),  RUNTIME_CLASS(CInvester),
};

}  // namespace

std::span<const CRuntimeClass* const> CAppContext::SerialClasses()
{
    return kSerialClasses;
}

CAppContext::CAppContext()
{
    RegisterSerialClasses(SerialClasses(), kSerialSchema);
    MakeFoundationObjects();
    MakeShellObjects();
    MakeMarketObjects();
    MakeFormulaObjects();
    Install<CInstallProgress>();  // the data-package installer's progress, which the frame shows
    Install<CQuoteLogin>();
    Install<CAlert>();  // the alert set; Alert.alt loads with the user stores, the drawings add their trend-line alerts
    // Formula-signal orders: empty at every start, FncTrade.FTD is written on each change only.
    Install<CFncTrade>([] {
        const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
        return paths != nullptr ? paths->UserDir : std::string();
    });
    // The later subsystems make their objects in their own start-up steps (CStartupSteps) and
    // destroy them in their exits, so the context's list stays the lower subsystems'.
}

CAppContext::~CAppContext()
{
    // Start-up may have handed the diagnostic log to the securities; none may keep it.
    CStk::SetDiagnosticLog(nullptr);
    while (!m_objects.empty())
        m_objects.pop_back();
    // Every runner is gone: no formula can call a plug-in any more.
    FreeFormulaDlls();
}

void CAppContext::MakeFoundationObjects()
{
    Install<CSimpleLog>();   // closed, level 0, enabled
    Install<CLogThread1>();  // the log folder beside the program; its worker starts with the first record
}

void CAppContext::MakeShellObjects()
{
    // Empty until the start-up settings fill them.
    Install<CAppPaths>();
    Install<CMarketInfos>();
    Install<CGlobalSettings>();
    Install<CLayout>();        // the layout in use
    Install<CLayoutlArray>();  // the saved layouts
}

void CAppContext::MakeMarketObjects()
{
    // The tick writer is handed to every market's tick store, so it outlives the store.
    Install<CTickWriter>();
    CStkData& store = Install<CStkData>();  // it is also the store GetStkData() answers
    // The history store's objects join here.
    Install<CStkDataDriverStore>(store, *CProgramObject<CMarketInfos>::Get());  // the store as the link sees it
    // The driver's market upgrade script goes through the program's own checked importer.
    Install<CSTKDRV>().Entries().importRegistryScript.Join("settings: registry scripts", EStartupPlace::kSettings,
                                                           [](const std::string& path) {
        CRegScriptImporter importer;
        if (importer.LoadFile(path) && importer.Apply(CRegistryStore::CurrentUser()))
            return true;
        OutputDebugLine("driver: registry script " + path + " refused: " + importer.LastError());
        return false;
    });
    GetStkDrv().Entries().clearFormulaRequestTimes.Join("formulas: request times", EStartupPlace::kFormulaLibrary, [] {
        if (CRequestThrottle* throttle = CProgramObject<CRequestThrottle>::Get()) throttle->Clear();
    });
    Install<CStkDrvData>();
    Install<CStkDrvComm>();
}

void CAppContext::MakeFormulaObjects()
{
    Install<CRequestThrottle>();
    Install<CFncRunner, kAlertRunner>(1);
    Install<CFncRunner, kToolRunner>(1);
    Install<CFncRunner, kChartRunner>(0);
    Install<CFncRunner, kEngineRunner>(0);
    Install<CPredVol>();
    Install<CCalcMcParam>();  // the option store fills it
    Install<CSpecialParam>();
    CRuzoZideParam& pipeSettings = Install<CRuzoZideParam>();  // written back when the run ends
    Install<CRuzoZidePlugin>(pipeSettings);
    Install<CFormulaTree>(true);  // the library; its files load at start-up
    Install<CEncryptXOR>();
    // Loaded at start-up after the library: the parameter sets and the templates; the report by
    // the first quote list shown.
    Install<CFmlParams>();
    Install<CIndiTmplArray>();
    Install<CStkIndiReport>();
    // The stores the formula tree shows beside the library.
    Install<CConditionTree>();
    Install<CPatternTree>();
    Install<CPatternMethodTree>();  // nothing lays out pattern-method files: it stays empty
    Install<CPredictManage>();
    Install<CSpotAna>();
    Install<tagRANGE_STAT_LIST>();
    Install<CSpecIndis>();  // the special indicators the chart commands choose from
}
