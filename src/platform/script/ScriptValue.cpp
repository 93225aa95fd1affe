/*
 * Builds values through factories that set the kind and at most one field; the others keep their
 * defaults, so GetNumber of a Text gives 0.
 */
#include "platform/script/ScriptValue.h"

#include <utility>

CScriptValue CScriptValue::Number(double value)
{
    CScriptValue v;
    v.m_kind = EKind::Number;
    v.m_number = value;
    return v;
}

CScriptValue CScriptValue::Text(std::string text)
{
    CScriptValue v;
    v.m_kind = EKind::Text;
    v.m_text = std::move(text);
    return v;
}

CScriptValue CScriptValue::Array(std::vector<CScriptValue> items)
{
    CScriptValue v;
    v.m_kind = EKind::Array;
    v.m_items = std::move(items);
    return v;
}

CScriptValue CScriptValue::Object(std::function<CScriptValue()> defaultValue)
{
    CScriptValue v;
    v.m_kind = EKind::Object;
    v.m_default = std::move(defaultValue);
    return v;
}

CScriptValue CScriptValue::Other()
{
    CScriptValue v;
    v.m_kind = EKind::Other;
    return v;
}

// Goes one step and asks the function anew on each call; an Object without a function gives Empty.
CScriptValue CScriptValue::Resolve() const
{
    if (m_kind != EKind::Object)
        return *this;
    return m_default ? m_default() : CScriptValue();
}
