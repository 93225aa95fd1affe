/*
 * Turns engine values into CScriptValue and back, by kind tests and recursion over array elements.
 * Objects leave the engine lazily: FromJsValue wraps them in a closure that holds the QJSValue,
 * and valueOf runs only when Resolve is called, so that has to happen on the engine's thread while
 * the engine lives. On the way back ToJsValue resolves the object first, so a script gets the
 * primitive and not the object.
 */
#include "platform/script/JsValues.h"

#include <vector>

namespace {

// An object's default value, as JScript hands a script object's value to its host.
CScriptValue DefaultValueOf(QJSValue object)
{
    // new Date(7) gives 7 here, while {a: 1} inherits a valueOf that returns the object itself and
    // so ends as Other.
    QJSValue valueOf = object.property(QStringLiteral("valueOf"));
    if (!valueOf.isCallable())
        return CScriptValue::Other();
    const QJSValue primitive = valueOf.callWithInstance(object);
    if (primitive.isError() || primitive.isObject())
        return CScriptValue::Other();
    return FromJsValue(primitive);
}

}  // namespace

CScriptValue FromJsValue(const QJSValue& value)
{
    if (value.isUndefined())
        return CScriptValue();
    if (value.isNumber())
        return CScriptValue::Number(value.toNumber());
    if (value.isString())
        return CScriptValue::Text(value.toString().toStdString());
    // Tested before isObject, because an array is an object too and would otherwise be reduced to
    // its valueOf.
    if (value.isArray()) {
        const int count = value.property(QStringLiteral("length")).toInt();
        std::vector<CScriptValue> items;
        items.reserve(static_cast<size_t>(count > 0 ? count : 0));
        for (int i = 0; i < count; ++i)
            items.push_back(FromJsValue(value.property(static_cast<quint32>(i))));
        return CScriptValue::Array(std::move(items));
    }
    if (value.isObject())
        return CScriptValue::Object([value] { return DefaultValueOf(value); });
    return CScriptValue::Other();  // null, true, false
}

QJSValue ToJsValue(QJSEngine& engine, const CScriptValue& value)
{
    switch (value.GetKind()) {
    case CScriptValue::EKind::Number:
        return QJSValue(value.GetNumber());
    case CScriptValue::EKind::Text:
        return QJSValue(QString::fromStdString(value.GetText()));
    case CScriptValue::EKind::Array: {
        const std::vector<CScriptValue>& items = value.GetItems();
        QJSValue array = engine.newArray(static_cast<uint>(items.size()));
        for (size_t i = 0; i < items.size(); ++i)
            array.setProperty(static_cast<quint32>(i), ToJsValue(engine, items[i]));
        return array;
    }
    case CScriptValue::EKind::Object:
        return ToJsValue(engine, value.Resolve());
    default:
        return QJSValue(QJSValue::UndefinedValue);
    }
}
