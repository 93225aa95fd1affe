// CScriptValue: a value as the script engine hands it to the program and takes it back (the
// layer's VARIANT): nothing, a number, a text, an array of values, a script object that stands
// for its default value, or a value of another kind (a truth value, null) that takes the place
// of a number as 0.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CScriptValue {
public:
    enum class EKind { Empty, Number, Text, Array, Object, Other };

    CScriptValue() = default;
    static CScriptValue Number(double value);
    static CScriptValue Text(std::string text);
    static CScriptValue Array(std::vector<CScriptValue> items);
    // A script object: asked for its default value when a variable takes it.
    static CScriptValue Object(std::function<CScriptValue()> defaultValue);
    static CScriptValue Other();

    EKind GetKind() const { return m_kind; }
    double GetNumber() const { return m_number; }
    const std::string& GetText() const { return m_text; }
    const std::vector<CScriptValue>& GetItems() const { return m_items; }
    // An object's default value (its answer as the engine gives it); any other value itself.
    CScriptValue Resolve() const;

private:
    EKind m_kind = EKind::Empty;
    double m_number = 0;
    std::string m_text;
    std::vector<CScriptValue> m_items;
    std::function<CScriptValue()> m_default;
};
