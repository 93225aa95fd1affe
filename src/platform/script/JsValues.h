// Values between the JavaScript engine and the program: a JavaScript value as a CScriptValue
// and back. Arrays go element by element; an object that is no array stands for what its
// valueOf gives, asked when the program takes the value. Engine thread only.
#pragma once

#include <QJSEngine>
#include <QJSValue>

#include "platform/script/ScriptValue.h"

CScriptValue FromJsValue(const QJSValue& value);
QJSValue ToJsValue(QJSEngine& engine, const CScriptValue& value);
