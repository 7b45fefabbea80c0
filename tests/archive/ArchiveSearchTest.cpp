// Filters, targets and arguments of the search. Its output forms on the
// sample archive are in the golden files of the command-line test.
#include "ArchiveFixture.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace plotwise;
using namespace plotwise::archive;

TEST(ArchiveSearch, FiltersCombineAndReachTheDatabaseOnlyAsValues) {
    test::ArchiveFixture archive;
    archive.index();
    const auto all = archive.find();
    ASSERT_GT(all.size(), 10u);
    auto filter = [](auto change) {
        ArchiveFilter f;
        change(f);
        return f;
    };
    const std::tuple<const char*, ArchiveFilter, std::size_t> rows[] = {
        {"id", filter([](auto& f) { f.id = "BRK0815"; }), 1},
        {"injected id", filter([](auto& f) { f.id = "x' OR '1'='1"; }), 0},
        {"second", filter([](auto& f) { f.from = "2026-11-05T09:07:03", f.to = "2026-11-05T09:07:03"; }), 2},
        {"program and id", filter([](auto& f) { f.program = 9, f.id = "ENG4712"; }), 0},
        {"limit", filter([](auto& f) { f.limit = 3; }), 3},
        {"peak y above all", filter([](auto& f) { f.peakYMin = 1e9; }), 0},
        {"peak x window", filter([](auto& f) { f.peakXMin = 0, f.peakXMax = 1e9; }), all.size()},
    };
    for (const auto& [name, f, count] : rows) EXPECT_EQ(archive.find(f).size(), count) << name;

    // A search never writes, and refuses what is no index.
    ArchiveDatabase database;
    ASSERT_TRUE(database.open(archive.sqlite(), true));
    QSqlQuery query(database.db());
    EXPECT_FALSE(query.exec("DELETE FROM archive_curves"));
    archive.folder.write("junk", "hello, not SQLite\n");
    for (const char* name : {"missing", "junk"}) {
        ArchiveDatabase db;
        EXPECT_FALSE(db.open(archive.sqlite(name), true) && db.hasSchema()) << name;
        EXPECT_FALSE(db.error().isEmpty()) << name;
    }
}

TEST(ArchiveSearch, ArgumentsAndTargetsParse) {
    QString error;
    for (const auto& [text, ok] : {std::pair{"1:2", true}, {":2", true}, {"1:", true}, {"2:1", false},
                                   {"a:1", false}, {"12", false}})
        EXPECT_EQ(parseRange(text, &error).has_value(), ok) << text;
    EXPECT_EQ(parseFilterTime("2026-11-05T06:00:00").value_or(""), "2026-11-05T06:00:00");
    EXPECT_FALSE(parseFilterTime("2026-13-05T06:00:00") || parseFilterTime("yesterday"));

    // Targets shown without their password; "" for a target refused.
    const std::pair<const char*, const char*> uris[] = {
        {"postgresql://ann:s3cret@db.plant:5433/curves", "postgresql://ann@db.plant:5433/curves"},
        {"postgres:///curves?host=/run/pg&sslmode=disable", "postgresql:///curves?host=/run/pg"},
        {"postgresql://ann:s3cret@db.plant/", ""},
        {"/var/index.sqlite", "/var/index.sqlite"},
    };
    for (const auto& [text, display] : uris) {
        const auto target = parseArchiveTarget(text, &error);
        EXPECT_EQ(target ? target->display().toStdString() : "", display) << text;
        EXPECT_FALSE(error.contains("s3cret"));
    }
    EXPECT_EQ(parseArchiveTarget("postgres:///c?host=/run/pg&sslmode=disable", &error)->options, "sslmode=disable");
    const ArchiveMatch quoted{"a,b/\"x\".nrcur", "2026-11-05T06:00:37", "VIN1", 3, 2, 25.1, 354.0};
    EXPECT_EQ(csvRow(quoted).toStdString(), "\"a,b/\"\"x\"\".nrcur\",2026-11-05T06:00:37,VIN1,3,2,25.1,354\r\n");
}
