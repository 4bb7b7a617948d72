#pragma once

// The two kinds of store the history tests run against: a real SQLite file in a temporary
// folder, and a fresh database on the test program's own PostgreSQL server.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "history/HistoryStore.h"
#include "tests/history/ThrowawayPostgres.h"

namespace ambrel::test {

enum class Backend { SQLite, PostgreSQL };

inline std::string backendName(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

// One server for the whole test program, started when first needed.
ThrowawayPostgres& sharedServer();

// A new empty store of the backend: each call a new file or database.
class FreshStore {
public:
    explicit FreshStore(Backend backend);
    const history::StoreLocation& location() const { return m_location; }
    // AMBREL_HISTORY's text for it.
    QString text() const;
    // The error when the backend is not available (no server could be started).
    const QString& error() const { return m_error; }

private:
    QTemporaryDir m_folder;
    history::StoreLocation m_location;
    Backend m_backend;
    QString m_error;
};

std::unique_ptr<history::HistoryStore> openOrFail(const history::StoreLocation& location);

}  // namespace ambrel::test
