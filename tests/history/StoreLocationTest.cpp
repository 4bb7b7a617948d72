// What AMBREL_HISTORY may hold: a file, or a PostgreSQL URI as libpq writes it.

#include <gtest/gtest.h>

#include "history/StoreLocation.h"

namespace ambrel::test {
namespace {

using namespace history;

TEST(StoreLocation, textNamesAFileOrAServer) {
    using Kind = StoreLocation::Kind;
    // Each row holds the input and every field expected after parsing; fields a text does not name
    // stay empty, and port 0 stands for a URI that gives no port.
    const struct {
        QString text;
        Kind kind;
        QString file, host;
        int port;
        QString database, user, password, options;
    } cases[] = {
        {QStringLiteral("/srv/shop/history.sqlite"),
         Kind::SQLite,
         QStringLiteral("/srv/shop/history.sqlite"),
         {},
         0,
         {},
         {},
         {},
         {}},
        {QStringLiteral("postgresql://kim@db.shop.lan:5433/shop"),
         Kind::PostgreSQL,
         {},
         QStringLiteral("db.shop.lan"),
         5433,
         QStringLiteral("shop"),
         QStringLiteral("kim"),
         {},
         {}},
        {QStringLiteral("postgresql://kim@/shop?host=/run/postgresql"),
         Kind::PostgreSQL,
         {},
         QStringLiteral("/run/postgresql"),
         0,
         QStringLiteral("shop"),
         QStringLiteral("kim"),
         {},
         {}},
        {QStringLiteral("postgres://kim:secret@db/shop?sslmode=require&application_name=bench"),
         Kind::PostgreSQL,
         {},
         QStringLiteral("db"),
         0,
         QStringLiteral("shop"),
         QStringLiteral("kim"),
         QStringLiteral("secret"),
         QStringLiteral("sslmode=require;application_name=bench")},
        {QStringLiteral("postgresql:///shop?host=%2Fvar%2Frun%2Fpostgresql&port=5434"),
         Kind::PostgreSQL,
         {},
         QStringLiteral("/var/run/postgresql"),
         5434,
         QStringLiteral("shop"),
         {},
         {},
         {}},
    };
    // ASSERT_TRUE ends the whole test at the first text that fails to parse, so the field checks
    // never read the empty location of a failed parse.
    for (const auto& row : cases) {
        const ParsedLocation parsed = parseLocation(row.text);
        ASSERT_TRUE(parsed.ok()) << row.text.toStdString() << ": " << parsed.error.toStdString();
        const StoreLocation& location = parsed.location;
        EXPECT_EQ(location.kind, row.kind) << row.text.toStdString();
        EXPECT_EQ(location.file, row.file);
        EXPECT_EQ(location.host, row.host) << row.text.toStdString();
        EXPECT_EQ(location.port, row.port);
        EXPECT_EQ(location.database, row.database);
        EXPECT_EQ(location.user, row.user);
        EXPECT_EQ(location.password, row.password);
        // Query parameters other than host and port land in options joined by ';' instead of '&',
        // as the fourth row shows with sslmode and application_name.
        EXPECT_EQ(location.options, row.options);
        // A message never shows the password.
        EXPECT_FALSE(location.describe().contains(QStringLiteral("secret")));
    }
    // An empty text selects the default history file rather than failing.
    EXPECT_EQ(parseLocation({}).location.file, defaultHistoryFile());
    // A URI carrying a libpq options parameter does not parse at all.
    EXPECT_FALSE(parseLocation(QStringLiteral("postgresql://kim@db/shop?options=-c%20x%3Dy")).ok());
    EXPECT_EQ(parseLocation(QStringLiteral("postgresql://kim@/shop?host=/run/postgresql"))
                  .location.describe(),
              QStringLiteral("postgresql://kim@/shop?host=/run/postgresql"));
}

}  // namespace
}  // namespace ambrel::test
