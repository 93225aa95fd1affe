/*
 * Carries one property call from script to dispatch: the argument array is unpacked into
 * CScriptValues, Invoke runs, and its result returns as a JavaScript value. A failure code or a
 * C++ exception becomes a JavaScript error instead.
 */
#include "platform/script/ScriptBridge.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/script/JsValues.h"
#include "platform/script/ScriptDispatch.h"

namespace {

QString FailureText(const CScriptDispatch& object, int id, HRESULT hr)
{
    const std::vector<std::string>& names = object.GetPropertyNames();
    // Ids count from 1, so id 2 reads names[1]; an id outside the list shows as "?".
    const std::string name = id >= 1 && id <= static_cast<int>(names.size()) ? names[static_cast<size_t>(id - 1)] : "?";
    char code[16];
    std::snprintf(code, sizeof code, "%x", static_cast<unsigned>(hr));
    return QString::fromStdString(name + ": 返回碼 = " + code);
}

}  // namespace

CScriptBridge::CScriptBridge(QJSEngine& engine, CScriptDispatch& object) : m_engine(engine), m_object(object)
{
}

QJSValue CScriptBridge::invoke(int id, const QJSValue& args)
{
    HRESULT hr = E_FAIL;
    try {
        std::vector<CScriptValue> params;
        const int count = args.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < count; ++i)
            params.push_back(FromJsValue(args.property(static_cast<quint32>(i))));
        CScriptValue result;
        hr = m_object.Invoke(id, params, result);
        if (SUCCEEDED(hr))
            return ToJsValue(m_engine, result);
    } catch (...) {
        hr = E_FAIL;  // nothing may unwind through the engine's frames
    }
    // This only leaves the exception pending; the script sees it when the method returns, in place
    // of the value below.
    m_engine.throwError(QJSValue::GenericError, FailureText(m_object, id, hr));
    return QJSValue();
}
