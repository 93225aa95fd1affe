// The script host on the JavaScript engine: values between script and program by kind, the
// errors the host reports, the time limit and languages without an engine.
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "platform/script/ScriptDispatch.h"
#include "platform/script/ScriptEngine.h"

namespace {

using EKind = CScriptValue::EKind;

// OBJ: Store(key, value) keeps a value, Store(key) gives it back; Fail() always fails.
class CStoreObject : public CScriptDispatch {
public:
    const std::vector<std::string>& GetPropertyNames() const override { return m_names; }
    // One argument reads, two write. Fail has id 2, so it ends in the first check, and its
    // E_INVALIDARG is the 80070057 that a test below looks for.
    HRESULT Invoke(int id, const std::vector<CScriptValue>& args, CScriptValue& result) override
    {
        if (id != 1 || args.empty() || args.size() > 2)
            return E_INVALIDARG;
        // The key is read as text without conversion: scripts pass '0', since the number 0 would
        // give an empty key.
        const std::string key = args[0].GetText();
        // Resolved while the script's call is still running, so new Number(3) is kept as the
        // Number 3 and not as a closure into the engine. Reading an unknown key gives an Empty
        // value, which the script sees as undefined.
        if (args.size() == 2)
            values[key] = args[1].Resolve();
        else
            result = values[key];
        return S_OK;
    }

    std::map<std::string, CScriptValue> values;

private:
    std::vector<std::string> m_names{"Store", "Fail"};
};

// A host whose messages are kept and whose one item is OBJ.
class CTestEngine : public CScriptEngine {
public:
    explicit CTestEngine(CScriptDispatch& object, const CLSID& clsid = CLSID_JScript)
        : m_object(object)
    {
        // Called here and not through the base constructor, so that a failure reaches this class's
        // ShowMessage and is kept in messages.
        CreateEngine(clsid);
    }
    // The name must match exactly; the code for any other name is what AddNamedItem hands back to
    // its caller.
    HRESULT GetItemInfo(const std::string& name, DWORD mask, CScriptDispatch** item) override
    {
        *item = nullptr;
        if (name != "OBJ")
            return E_UNEXPECTED;
        if ((mask & SCRIPTINFO_IUNKNOWN) != 0)
            *item = &m_object;
        return S_OK;
    }

    std::vector<std::string> messages;

protected:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

private:
    CScriptDispatch& m_object;
};

class ScriptEngineTest : public ::testing::Test {
protected:
    // Parses and runs the text with OBJ; the result of Connect (or of the parse when it failed).
    HRESULT Run(const std::string& text, int limitMs = 0)
    {
        // A limit of 0 leaves the engine's default in place.
        if (limitMs > 0)
            engine.SetTimeLimit(limitMs);
        EXPECT_EQ(engine.AddNamedItem("OBJ", SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE), S_OK);
        const HRESULT parsed = engine.ParseText(text);
        // After a syntax error nothing is run, so SCRIPT_E_REPORTED comes from the parse and
        // E_FAIL from Connect.
        return FAILED(parsed) ? parsed : engine.Connect();
    }

    // Declared before the engine and so destroyed after it, as the engine refers to this object
    // until its end.
    CStoreObject object;
    CTestEngine engine{object};
};

// Each expression is stored under its row number, so row 0 becomes OBJ.Store('0', 1.5); and its
// result is read back from values["0"].
TEST_F(ScriptEngineTest, ScriptValuesReachTheProgramByKind)
{
    // A field that does not belong to the kind must still have its default, which is why each row
    // gives number, text and item count.
    const struct {
        const char* expression;
        EKind kind;
        double number;
        const char* text;
        size_t items;
    } cases[] = {
        {"1.5", EKind::Number, 1.5, "", 0},
        {"'台積電'", EKind::Text, 0, "台積電", 0},
        {"undefined", EKind::Empty, 0, "", 0},
        {"null", EKind::Other, 0, "", 0},
        {"true", EKind::Other, 0, "", 0},
        {"[1, 'a', [2, 3]]", EKind::Array, 0, "", 3},
        {"new Float64Array([4, 5])", EKind::Array, 0, "", 2},  // typed arrays count as arrays
        {"new Number(3)", EKind::Number, 3, "", 0},           // an object stands for its value
        {"new Date(7)", EKind::Number, 7, "", 0},
        {"new String('s')", EKind::Text, 0, "s", 0},
        {"({a: 1})", EKind::Other, 0, "", 0},                 // no value of its own
        {"function () {}", EKind::Other, 0, "", 0},
    };
    std::string text;
    for (size_t i = 0; i < std::size(cases); ++i)
        text += "OBJ.Store('" + std::to_string(i) + "', " + cases[i].expression + ");\n";
    // The rows form one script, so an error in one stops those after it; the first message then
    // tells which line failed.
    ASSERT_EQ(Run(text), S_OK) << (engine.messages.empty() ? "" : engine.messages[0]);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CScriptValue& v = object.values[std::to_string(i)];
        EXPECT_EQ(v.GetKind(), cases[i].kind) << cases[i].expression;
        EXPECT_EQ(v.GetNumber(), cases[i].number) << cases[i].expression;
        EXPECT_EQ(v.GetText(), cases[i].text) << cases[i].expression;
        EXPECT_EQ(v.GetItems().size(), cases[i].items) << cases[i].expression;
    }
    // Keys "5" and "6" are the rows of the mixed array and the typed array; a row added above them
    // shifts these numbers.
    const std::vector<CScriptValue>& mixed = object.values["5"].GetItems();
    EXPECT_EQ(mixed[0].GetNumber(), 1);
    EXPECT_EQ(mixed[1].GetText(), "a");
    EXPECT_EQ(mixed[2].GetItems().size(), 2u);
    EXPECT_EQ(object.values["6"].GetItems()[1].GetNumber(), 5);
}

// The script reads each value as v through Store, evaluates the expression, and stores the answer
// under 'r' plus the row number. For row 0, 2.5 goes in under "0" and 5 comes out under "r0"; the
// array row joins its length 2 and 'x' to "2x".
TEST_F(ScriptEngineTest, ProgramValuesReachTheScriptByKind)
{
    const struct {
        CScriptValue value;
        const char* expression;  // of v, the value as the script reads it
        CScriptValue expected;
    } cases[] = {
        {CScriptValue::Number(2.5), "v * 2", CScriptValue::Number(5)},
        {CScriptValue::Text("台積"), "v + '電'", CScriptValue::Text("台積電")},
        {CScriptValue::Array({CScriptValue::Number(1), CScriptValue::Text("x")}), "v.length + v[1]",
         CScriptValue::Text("2x")},
        {CScriptValue(), "typeof v", CScriptValue::Text("undefined")},
        {CScriptValue::Other(), "typeof v", CScriptValue::Text("undefined")},
        {CScriptValue::Object([] { return CScriptValue::Number(4); }), "v + 1", CScriptValue::Number(5)},
    };
    std::string text;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string key = std::to_string(i);
        // Set directly and not through Store, so the Object row is still an Object when the script
        // reads it, and ToJsValue has to resolve it to 4.
        object.values[key] = cases[i].value;
        // The function gives each row its own v and calls Store for the value just once.
        text += "(function (v) { OBJ.Store('r" + key + "', " + cases[i].expression + "); })(OBJ.Store('" + key + "'));\n";
    }
    ASSERT_EQ(Run(text), S_OK) << (engine.messages.empty() ? "" : engine.messages[0]);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CScriptValue& got = object.values["r" + std::to_string(i)];
        EXPECT_EQ(got.GetKind(), cases[i].expected.GetKind()) << cases[i].expression;
        EXPECT_EQ(got.GetNumber(), cases[i].expected.GetNumber()) << cases[i].expression;
        EXPECT_EQ(got.GetText(), cases[i].expected.GetText()) << cases[i].expression;
    }
}

TEST_F(ScriptEngineTest, PropertyNamesIgnoreCaseItemNamesDoNot)
{
    ASSERT_EQ(Run("OBJ.store('a', 1); OBJ.STORE('b', OBJ.Store('a') + 1);"), S_OK);
    EXPECT_EQ(object.values["b"].GetNumber(), 2);
    EXPECT_TRUE(engine.messages.empty());
    // Parsing checks syntax only, so the unknown global obj passes here and fails when Connect
    // runs the text.
    EXPECT_EQ(engine.ParseText("obj.Store('c', 1);"), S_OK);
    EXPECT_EQ(engine.Connect(), E_FAIL) << "a script's names are case-sensitive";
}

TEST_F(ScriptEngineTest, ErrorsAreReportedWithTheirLine)
{
    const struct {
        const char* text;
        HRESULT result;
        const char* message;  // what the message starts with
        const char* description;
    } cases[] = {
        {"x = 1;\ny = (;\n", SCRIPT_E_REPORTED, "第 1 行腳本錯誤.\n腳本: y = (;\n說明: ", "SyntaxError"},
        {"x = 1;\r\n\r\nnull.x;", E_FAIL, "第 2 行腳本錯誤.\n腳本: null.x;\n說明: ", "TypeError"},
        {"\nthrow 'abc';", E_FAIL, "第 1 行腳本錯誤.\n腳本: throw 'abc';\n說明: ", "abc"},
        {"Foo.VarData('X');", E_FAIL, "第 0 行腳本錯誤.\n腳本: Foo.VarData('X');\n說明: ", "ReferenceError"},
        {"OBJ.Fail();", E_FAIL, "第 0 行腳本錯誤.\n腳本: OBJ.Fail();\n說明: ", "Fail: 返回碼 = 80070057"},
        {"OBJ.Nothing('x');", E_FAIL, "第 0 行腳本錯誤.\n腳本: OBJ.Nothing('x');\n說明: ", "TypeError"},
        {"return 1;", E_FAIL, "第 0 行腳本錯誤.\n腳本: return 1;\n說明: ", "SyntaxError"},  // not inside a function
        {"}); OBJ.Store('escaped', 1); (function(){", SCRIPT_E_REPORTED, "第 0 行腳本錯誤.", "SyntaxError"},
        {"x = 1;\n} OBJ.Store('escaped', 1); {", SCRIPT_E_REPORTED, "第 1 行腳本錯誤.", "SyntaxError"},
    };
    for (const auto& c : cases) {
        // A new host for each row, so exactly one message is expected; the object is shared, so
        // the check after the loop covers all rows.
        CTestEngine host(object);
        ASSERT_TRUE(host.IsReady());
        ASSERT_EQ(host.AddNamedItem("OBJ", SCRIPTITEM_ISVISIBLE), S_OK);
        HRESULT hr = host.ParseText(c.text);
        if (SUCCEEDED(hr))
            hr = host.Connect();
        EXPECT_EQ(hr, c.result) << c.text;
        ASSERT_EQ(host.messages.size(), 1u) << c.text;
        // rfind from position 0 matches only at the start. The engine's own wording follows that
        // prefix, so the description is looked for anywhere in the message.
        EXPECT_EQ(host.messages[0].rfind(c.message, 0), 0u) << host.messages[0];
        EXPECT_NE(host.messages[0].find(c.description), std::string::npos) << host.messages[0];
        EXPECT_FALSE(host.HasTimedOut());
    }
    EXPECT_EQ(object.values.count("escaped"), 0u) << "text with a syntax error never runs";
}

// AddNamedItem passes on the site's own code: E_UNEXPECTED from CTestEngine's GetItemInfo,
// E_NOTIMPL from that of the base class.
TEST_F(ScriptEngineTest, OnlyKnownItemsAreAdded)
{
    EXPECT_EQ(engine.AddNamedItem("OTHER", SCRIPTITEM_ISVISIBLE), E_UNEXPECTED);
    CScriptEngine plain(CLSID_JScript);
    EXPECT_EQ(plain.AddNamedItem("OBJ", SCRIPTITEM_ISVISIBLE), E_NOTIMPL) << "a plain host has no items";
}

TEST_F(ScriptEngineTest, TheTimeLimitStopsALoopingScript)
{
    // None of these ends by itself, so Connect returning at all already shows that the stop
    // worked.
    const char* loops[] = {
        "var i = 0;\nwhile (true) { i++; }",
        "for (;;) { try { for (;;) {} } catch (e) {} }",     // catching the stop does not help
        "[1, 2, 3].map(function () { do {} while (true); });",  // inside a callback of a built-in
    };
    for (const char* text : loops) {
        CTestEngine host(object);
        // The engine exists by now, so the limit must reach it as well as the host's own field.
        host.SetTimeLimit(100);
        ASSERT_EQ(host.ParseText(text), S_OK) << text;
        EXPECT_EQ(host.Connect(), E_FAIL) << text;
        EXPECT_TRUE(host.HasTimedOut()) << text;
        ASSERT_EQ(host.messages.size(), 1u) << text;
        EXPECT_EQ(host.messages[0].rfind("第 0 行腳本錯誤.\n腳本: ", 0), 0u) << host.messages[0];
        EXPECT_NE(host.messages[0].find("\n說明: 執行超過 100 毫秒，已停止"), std::string::npos) << host.messages[0];
    }
    // The fixture's engine has had no stop, and a short script under the same limit must finish
    // without setting the flag.
    ASSERT_EQ(Run("OBJ.Store('done', 1);", 100), S_OK);
    EXPECT_FALSE(engine.HasTimedOut());
    EXPECT_EQ(object.values["done"].GetNumber(), 1);
}

// The constructor's CreateEngine fails with one message and leaves no engine, so the later calls
// give E_NOINTERFACE.
TEST_F(ScriptEngineTest, LanguagesWithoutAnEngineDoNotStart)
{
    CTestEngine vbscript(object, CLSID_VBScript);
    EXPECT_FALSE(vbscript.IsReady());
    EXPECT_EQ(vbscript.messages, (std::vector<std::string>{"創建腳本引擎失敗"}));
    EXPECT_EQ(vbscript.AddNamedItem("OBJ", SCRIPTITEM_ISVISIBLE), E_NOINTERFACE);
    EXPECT_EQ(vbscript.ParseText("x = 1"), E_NOINTERFACE);
    EXPECT_EQ(vbscript.Connect(), E_NOINTERFACE);
}

TEST_F(ScriptEngineTest, AnEngineRunsOnTheThreadThatMadeIt)
{
    // The host is made, used and destroyed inside the worker, while the fixture's engine stays on
    // the test's thread. A failed ASSERT leaves only this lambda.
    std::thread worker([this] {
        CTestEngine host(object);
        ASSERT_EQ(host.AddNamedItem("OBJ", SCRIPTITEM_ISVISIBLE), S_OK);
        ASSERT_EQ(host.ParseText("OBJ.Store('w', [1, 2, 3].reduce(function (a, b) { return a + b; }));"), S_OK);
        EXPECT_EQ(host.Connect(), S_OK);
    });
    // Joined before the map is read, so the two threads never use the object at the same time.
    worker.join();
    EXPECT_EQ(object.values["w"].GetNumber(), 6);
}

}  // namespace
