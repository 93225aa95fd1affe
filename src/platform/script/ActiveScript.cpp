/*
 * Runs JScript texts in a QJSEngine on behalf of a host site. InitNew creates the engine, named
 * items become script globals whose calls go through a bridge to the host's object,
 * ParseScriptText checks a text and queues it, and SetScriptState runs the queue. Both checking
 * and running go through Evaluate, which stops a call that exceeds the time limit. Failures reach
 * the host through OnScriptError with the line and its source text. The site and the engine must
 * be set before items are added.
 */
#include "platform/script/ActiveScript.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

#include "platform/script/ActiveScriptSite.h"
#include "platform/script/ScriptBridge.h"
#include "platform/script/ScriptDispatch.h"
#include "platform/script/ScriptWatchdog.h"

namespace {

// The item's global: its properties as functions looked up ignoring case; the bridge stays
// inside the closure, out of the script's reach.
constexpr const char* kItemWrapper = R"JS(
(function (bridge, names) {
    var members = {};
    names.forEach(function (name, i) {
        members[name.toUpperCase()] = function () {
            var args = [];
            for (var k = 0; k < arguments.length; ++k) {
                var a = arguments[k];
                args.push(ArrayBuffer.isView(a) ? Array.prototype.slice.call(a) : a);
            }
            return bridge.invoke(i + 1, args);
        };
    });
    return new Proxy({}, {
        get: function (target, key) { return typeof key === 'string' ? members[key.toUpperCase()] : undefined; },
        set: function () { return false; }
    });
})
)JS";

// Line n of the text (from 0), without its line end.
std::optional<std::string> SourceLine(const std::string& text, int n)
{
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        start = text.find('\n', start);
        if (start == std::string::npos)
            return std::nullopt;
        ++start;
    }
    if (n < 0 || start > text.size())
        return std::nullopt;
    // On the last line find returns npos; the count is then far too large, and substr cuts it at
    // the end of the text.
    std::string line = text.substr(start, text.find('\n', start) - start);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// The script's own name in the engine's stack frames ("function:line:column:file:name").
const QString kScriptFile = QStringLiteral("script");

// The line (from 0) of an exception: the innermost frame in the script's text (an error raised
// inside an item's wrapper belongs to the script line that called it), else the error's own.
int ErrorLine(const QJSValue& result, const QStringList& trace)
{
    // A frame such as "run:3:1:file:script" gives 2, as the engine counts lines from 1. Frames of
    // the item wrapper end in "item" and are passed over.
    for (const QString& frame : trace) {
        const QStringList parts = frame.split(QLatin1Char(':'));
        if (parts.size() > 1 && parts.back() == kScriptFile)
            return parts[1].toInt() - 1;
    }
    const QJSValue line = result.isError() ? result.property(QStringLiteral("lineNumber")) : QJSValue();
    return line.isNumber() ? line.toInt() - 1 : 0;
}

tagSCRIPT_ERROR MakeError(const std::string& text, int line, const std::string& description)
{
    tagSCRIPT_ERROR error;
    // The engine may give no usable line; such errors are put on the first one.
    error.nLine = line > 0 ? line : 0;
    const std::optional<std::string> source = SourceLine(text, error.nLine);
    error.bHasSourceLine = source.has_value();
    error.strSourceLine = source.value_or(std::string());
    error.strDescription = description;
    return error;
}

std::string TimeLimitText(int ms)
{
    return "執行超過 " + std::to_string(ms) + " 毫秒，已停止";
}

}  // namespace

std::unique_ptr<CActiveScript> CActiveScript::Create(const CLSID& clsid)
{
    if (clsid != CLSID_JScript)
        return nullptr;
    return std::unique_ptr<CActiveScript>(new CActiveScript());
}

CActiveScript::~CActiveScript()
{
    Close();
}

HRESULT CActiveScript::SetScriptSite(CActiveScriptSite* site)
{
    if (site == nullptr)
        return E_POINTER;
    m_pSite = site;
    return S_OK;
}

HRESULT CActiveScript::InitNew()
{
    // QJSEngine needs an application object to exist.
    if (QCoreApplication::instance() == nullptr)
        return E_UNEXPECTED;
    m_pEngine = std::make_unique<QJSEngine>();
    return S_OK;
}

HRESULT CActiveScript::AddNamedItem(const std::string& name, DWORD flags)
{
    if (m_pEngine == nullptr || m_pSite == nullptr)
        return E_UNEXPECTED;
    CScriptDispatch* object = nullptr;
    const HRESULT hr = m_pSite->GetItemInfo(name, SCRIPTINFO_IUNKNOWN, &object);
    if (FAILED(hr))
        return hr;
    if (object == nullptr)
        return E_FAIL;
    // The host is asked even for an item that is not visible, so an unknown name still fails; it
    // just gets no global.
    if ((flags & SCRIPTITEM_ISVISIBLE) == 0)
        return S_OK;
    auto bridge = std::make_unique<CScriptBridge>(*m_pEngine, *object);
    // Without this the engine's garbage collector could delete the parentless bridge, which the
    // unique_ptr deletes as well.
    QJSEngine::setObjectOwnership(bridge.get(), QJSEngine::CppOwnership);
    QStringList names;
    for (const std::string& property : object->GetPropertyNames())
        names.push_back(QString::fromStdString(property));
    const QJSValue wrapper = m_pEngine->evaluate(QString::fromUtf8(kItemWrapper), QStringLiteral("item"));
    // The wrapper passes a name's position plus 1 to invoke, so the order of the names must be the
    // one the bridge counts by: the first property is 1.
    const QJSValue item = wrapper.call({m_pEngine->newQObject(bridge.get()), m_pEngine->toScriptValue(names)});
    if (item.isError())
        return E_FAIL;
    m_pEngine->globalObject().setProperty(QString::fromStdString(name), item);
    // The script's closure refers to the bridge by address, so it is kept until Close.
    m_aBridges.push_back(std::move(bridge));
    return S_OK;
}

HRESULT CActiveScript::ParseScriptText(const std::string& text)
{
    if (m_pEngine == nullptr)
        return E_UNEXPECTED;
    // Compile has told the site by then, which is what this result says to the caller.
    if (!Compile(text))
        return SCRIPT_E_REPORTED;
    m_aPending.push_back(text);
    return S_OK;
}

// The requested state is not looked at: any call runs the texts queued so far. Script errors go to
// the site, and the result is still S_OK.
HRESULT CActiveScript::SetScriptState(SCRIPTSTATE)
{
    if (m_pEngine == nullptr)
        return E_UNEXPECTED;
    std::vector<std::string> texts;
    // Emptying the queue before the run keeps a text from running twice, even if a script leads
    // back into this call. After a failure the remaining texts are dropped.
    texts.swap(m_aPending);
    for (const std::string& text : texts)
        if (!Execute(text))
            break;
    return S_OK;
}

HRESULT CActiveScript::Close()
{
    // The engine goes before the bridges, since its wrappers still refer to them.
    m_aPending.clear();
    m_pEngine.reset();
    m_aBridges.clear();
    return S_OK;
}

bool CActiveScript::Compile(const std::string& text)
{
    // The Function constructor parses the text as a function body and runs none of it, even
    // text that tries to close the body early.
    const QJSValue function = m_pEngine->globalObject().property(QStringLiteral("Function"));
    const QJSValue compiled = Evaluate([&] { return function.callAsConstructor({QString::fromStdString(text)}); });
    if (!compiled.isError())
        return true;
    // Execute reports its own error, so a second report is made only when it finds none. The text
    // is refused either way.
    if (m_bTimedOut)
        Report(text, 0, TimeLimitText(m_nTimeLimitMs));
    else if (Execute(text))  // no function body is no script either: compiling it runs nothing and tells the line
        Report(text, 0, compiled.toString().toStdString());
    return false;
}

bool CActiveScript::Execute(const std::string& text)
{
    QStringList trace;  // empty unless the text threw
    const QJSValue result = Evaluate([&] {
        return m_pEngine->evaluate(QString::fromStdString(text), kScriptFile, 1, &trace);
    });
    // An interrupted call ends with an error result; it is reported as a time-out, without a line.
    // The trace, not the result, tells whether a text threw: one ending in new Error("x") yields
    // an error object but succeeded, while throw 5 yields a plain number and failed.
    if (m_bTimedOut && result.isError())
        Report(text, 0, TimeLimitText(m_nTimeLimitMs));
    else if (!trace.isEmpty())
        Report(text, ErrorLine(result, trace), result.toString().toStdString());
    else
        return true;
    return false;
}

QJSValue CActiveScript::Evaluate(const std::function<QJSValue()>& call)
{
    QJSValue result;
    // Atomic, because the callback has to run while this thread is still busy in the call.
    std::atomic<bool> stopped{false};
    {
        // The inner scope ends the watchdog before the flag is read and the interruption is taken
        // back.
        CScriptWatchdog watchdog(m_nTimeLimitMs, [&stopped, engine = m_pEngine.get()] {
            stopped.store(true);
            engine->setInterrupted(true);
        });
        result = call();
    }
    if (stopped.load()) {
        // An engine left interrupted would also break off the next evaluation. A call that still
        // returned a proper value does not count as timed out.
        m_pEngine->setInterrupted(false);  // also when the call ended just before the stop
        m_bTimedOut = m_bTimedOut || result.isError();
    }
    return result;
}

void CActiveScript::Report(const std::string& text, int line, const std::string& description)
{
    // Without a site the error is dropped, but the caller still sees the failure in the return
    // value.
    if (m_pSite != nullptr)
        m_pSite->OnScriptError(MakeError(text, line, description));
}
