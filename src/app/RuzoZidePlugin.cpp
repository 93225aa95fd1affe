#include "app/RuzoZidePlugin.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkInfo.h"
#include "Wfl/FncDataProvider.h"
#include "Wfl/FncRunner.h"
#include "Wfl/RuzoZide.h"
#include "Wfl/RuzoZideParam.h"
#include "foundation/FileHelpers.h"
#include "foundation/DebugOutput.h"
#include "platform/sys/UiService.h"

namespace {

constexpr char kLoadFailed[] = "LoadLibrary異常，無法加載RuzoZide.dll";
constexpr std::int32_t kMaxAddOnStocks = 10000;  // an add-on that never ends its list

template <class T>
T Entry(HMODULE module, const char* name)
{
    return reinterpret_cast<T>(GetProcAddress(module, name));
}

}  // namespace

// A pipe and the record the add-on holds of it.
struct CRuzoZidePlugin::tagPIPE {
    CRuzoZidePlugin* pOwner = nullptr;
    std::unique_ptr<CRuzoZide> pPipe;
    tagRUZOZIDE_HOST host{};
};

CRuzoZidePlugin::CRuzoZidePlugin(CRuzoZideParam& params) : m_params(params) {}

CRuzoZidePlugin::~CRuzoZidePlugin()
{
    m_pipes.clear();
    if (m_module != nullptr)
        FreeLibrary(m_module);
}

bool CRuzoZidePlugin::LoadRuzoZidePlugin()
{
    if (m_module != nullptr)
        return true;
    m_module = LoadLibrary((GetAppDir() + "\\Plugins\\RuzoZide\\RuzoZide.so").c_str());
    if (m_module == nullptr) {
        OutputDebugLine("RuzoZide: " + CModuleLoader::LastError());
        AfxMessageBox(kLoadFailed);
        return false;
    }
    m_pfnNew = Entry<NewEntry>(m_module, "NewRuzoZide");
    m_pfnRecalc = Entry<RecalcEntry>(m_module, "RecalcRuzoZide");
    m_pfnDataChanged = Entry<DataChangedEntry>(m_module, "RuzoZideDataChanged");
    m_pfnGetStk = Entry<StkEntry>(m_module, "GetRuzoZideStk");
    return true;
}

bool CRuzoZidePlugin::OpenPipe(const StkHandle& stk)
{
    if (stk == nullptr || !LoadRuzoZidePlugin() || m_pfnNew == nullptr)
        return false;
    auto pipe = std::make_unique<tagPIPE>();
    pipe->pOwner = this;
    pipe->pPipe = std::make_unique<CRuzoZide>(m_params);
    pipe->pPipe->SetStock(stk);
    tagRUZOZIDE_HOST& host = pipe->host;
    host.nSize = sizeof host;
    host.nVersion = RUZOZIDE_HOST_VERSION;
    host.pPipe = pipe.get();
    host.pResults = &pipe->pPipe->GetResults();
    host.pParams = &m_params.Params();
    host.nIntervalMs = m_nIntervalMs;
    host.Recalc = &OnRecalc;
    host.SetStock = &OnSetStock;
    host.GetStkInfo = &OnGetStkInfo;
    host.Close = &OnClose;
    host.KeyboardChar = &OnKeyboardChar;
    pipe->pPipe->SetNotices(
        [&host](int position, int range) {
            if (host.pfnProgress != nullptr)
                host.pfnProgress(host.pViewData, position, range);
        },
        [&host](const std::string& title) {
            if (host.pfnDone != nullptr)
                host.pfnDone(host.pViewData, title.c_str());
        });
    m_pipes.push_back(std::move(pipe));
    m_pfnNew(&m_pipes.back()->host);
    return true;
}

void CRuzoZidePlugin::Recalc()
{
    if (m_pfnRecalc != nullptr)
        m_pfnRecalc();
}

void CRuzoZidePlugin::DataChanged(std::uint64_t tickCount)
{
    if (m_pfnDataChanged != nullptr)
        m_pfnDataChanged(tickCount);
}

std::vector<std::string> CRuzoZidePlugin::GetAddOnLabels() const
{
    std::vector<std::string> labels;
    for (std::int32_t i = 0; m_pfnGetStk != nullptr && i < kMaxAddOnStocks; ++i) {
        const char* label = m_pfnGetStk(i);
        if (label == nullptr)
            break;
        labels.emplace_back(label);
    }
    return labels;
}

std::int32_t CRuzoZidePlugin::OnRecalc(void* pipe, std::int32_t* keepRunning, std::int32_t quick)
{
    static_cast<tagPIPE*>(pipe)->pPipe->Recalc(keepRunning, quick != 0);
    return 0;
}

std::int32_t CRuzoZidePlugin::OnSetStock(void* pipe, const char* label)
{
    CFncDataProvider* data = CFncRunner::GetDefaultData();
    StkHandle stk = data != nullptr && label != nullptr ? data->FindStk(label, false) : nullptr;
    if (stk == nullptr)
        return 0;
    static_cast<tagPIPE*>(pipe)->pPipe->SetStock(std::move(stk));
    return 1;
}

std::int32_t CRuzoZidePlugin::OnGetStkInfo(void* pipe, std::int32_t* kind, std::int32_t* decimals, std::int32_t* unit,
                                           std::int32_t* parameter)
{
    return GetStkInfoCallback(static_cast<tagPIPE*>(pipe)->pPipe->GetStock().get(), kind, decimals, unit, parameter);
}

void CRuzoZidePlugin::OnClose(void* pipe)
{
    const tagPIPE* closing = static_cast<tagPIPE*>(pipe);
    closing->pOwner->ClosePipe(closing);
}

std::int32_t CRuzoZidePlugin::OnKeyboardChar(void* pipe, std::uint32_t ch, std::uint32_t keyFlags)
{
    auto* typed = static_cast<tagPIPE*>(pipe);
    CRuzoZidePlugin* owner = typed->pOwner;
    return owner->m_keyWnd.OfferChar(ch, keyFlags, [owner, typed](StkHandle stk) { owner->BindChosen(typed, std::move(stk)); })
               ? 1
               : 0;
}

void CRuzoZidePlugin::BindChosen(const tagPIPE* pipe, StkHandle stk)
{
    for (const std::unique_ptr<tagPIPE>& kept : m_pipes)
        if (kept.get() == pipe)
            kept->pPipe->SetStock(std::move(stk));
}

void CRuzoZidePlugin::ClosePipe(const tagPIPE* pipe)
{
    std::erase_if(m_pipes, [pipe](const std::unique_ptr<tagPIPE>& kept) { return kept.get() == pipe; });
}
