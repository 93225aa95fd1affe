// CScriptBridge: carries a script's calls of a named item's properties to its CScriptDispatch.
// The engine reaches it only through the item's JavaScript wrapper, never directly. Owned by
// the engine object; the dispatch must outlive it. Engine thread only.
#pragma once

#include <QJSEngine>
#include <QJSValue>
#include <QObject>

class CScriptDispatch;

class CScriptBridge : public QObject {
    Q_OBJECT

public:
    CScriptBridge(QJSEngine& engine, CScriptDispatch& object);

    // Property id with the script's arguments (an array); a failure throws in the script.
    Q_INVOKABLE QJSValue invoke(int id, const QJSValue& args);

private:
    QJSEngine& m_engine;
    CScriptDispatch& m_object;
};
