// A fixture with an installation folder of its own (with its DATA folder), a wall clock that
// stands still, the program's command table and a manager over DATA\tc.db; the recorded
// message boxes start afresh. Helpers read the file through a connection of their own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FileHelpers.h"
#include "foundation/SqliteDatabase.h"
#include "foundation/SqliteResultSet.h"
#include "foundation/tests/FixedClock.h"
#include "foundation/tests/TestFolder.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"

class CTcFixture : public ::testing::Test {
protected:
    CTcFixture()
    {
        std::filesystem::create_directory(m_folder / "DATA");
        SetAppDir(m_folder.Path());
        m_clock.SetLocal(2024, 3, 15, 10, 0, 0);
        GetRecordingUiSink().Clear();
    }
    ~CTcFixture() override
    {
        m_manager.reset();
        SetAppDir("");
        GetRecordingUiSink().Clear();
    }

    void SetLocalTime(int year, int month, int day, int hour, int minute, int second)
    {
        m_clock.SetLocal(year, month, day, hour, minute, second);
    }
    std::string FolderPath(const std::string& name) const { return m_folder / name; }
    std::string DbPath() const { return m_folder / "DATA/tc.db"; }

    // A manager over the file, as the next run of the program makes it (the table afresh too).
    CTCManager& OpenManager()
    {
        m_manager.reset();
        m_table = std::make_unique<CTradeCommandTable>();
        m_manager = std::make_unique<CTCManager>(*m_table);
        m_manager->OpenDatabase();
        return *m_manager;
    }
    void CloseManager() { m_manager.reset(); }
    CTCManager& Manager() { return *m_manager; }
    CTradeCommandTable& Table() { return *m_table; }

    // The rows of a query on the file, each as its column texts joined by "|" (NULL as "~").
    std::vector<std::string> Rows(const std::string& sql) const
    {
        CSqliteDatabase db;
        std::string error;
        std::vector<std::string> rows;
        CSqliteResultSet result;
        if (!db.Open(DbPath(), error) || !db.GetTable(result, sql, error)) {
            ADD_FAILURE() << sql << ": " << error;
            return rows;
        }
        CSqliteRow row;
        while (result.MoveNext(row)) {
            std::string text;
            for (int i = 0; i < row.GetColumnCount(); ++i) {
                const CSqliteField cell = row.GetField(i);
                text += (i ? "|" : "") + std::string(cell.GetText() ? cell.GetText() : "~");
            }
            rows.push_back(text);
        }
        return rows;
    }
    std::string Value(const std::string& sql) const
    {
        const std::vector<std::string> rows = Rows(sql);
        return rows.empty() ? "<none>" : rows.front();
    }
    void Execute(const std::string& sql) const
    {
        CSqliteDatabase db;
        std::string error;
        ASSERT_TRUE(db.Open(DbPath(), error)) << error;
        ASSERT_TRUE(db.ExecSQL(sql, error)) << sql << ": " << error;
    }

    std::vector<std::string> MessageBoxes() const
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls()) {
            if (call.kind == CRecordingUiSink::Kind::MessageBox)
                texts.push_back(call.text);
        }
        return texts;
    }

private:
    CTestFolder m_folder;
    CFixedClock m_clock;
    std::unique_ptr<CTradeCommandTable> m_table;
    std::unique_ptr<CTCManager> m_manager;
};
