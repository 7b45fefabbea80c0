#include "ArchiveFixture.h"

#include <gtest/gtest.h>

#include <QSqlError>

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
    struct Row {
        const char* name;
        ArchiveFilter filter;
        std::size_t count;
    };
    const Row rows[] = {
        {"id", filter([](auto& f) { f.id = "BRK0815"; }), 1},
        {"injected id", filter([](auto& f) { f.id = "x' OR '1'='1"; }), 0},
        {"day", filter([](auto& f) { f.from = "2026-11-05T09:07:03", f.to = "2026-11-05T09:07:03"; }), 2},
        {"program and id", filter([](auto& f) { f.program = 9, f.id = "ENG4712"; }), 0},
        {"limit", filter([](auto& f) { f.limit = 3; }), 3},
        {"peak y above all", filter([](auto& f) { f.peakYMin = 1e9; }), 0},
        {"peak x window", filter([](auto& f) { f.peakXMin = 0, f.peakXMax = 1e9; }), all.size()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto found = archive.find(row.filter);
        EXPECT_EQ(found.size(), row.count);
    }
}

TEST(ArchiveSearch, ASearchNeverWritesAndRefusesWhatIsNoIndex) {
    test::ArchiveFixture archive;
    archive.index();
    ArchiveDatabase database;
    ArchiveTarget target;
    target.file = archive.dbFile();
    ASSERT_TRUE(database.open(target, true));
    QSqlQuery query(database.db());
    EXPECT_FALSE(query.exec("DELETE FROM archive_curves"));

    struct Row {
        const char* name;
        std::string bytes; // "" for no file at all
    };
    const Row rows[] = {{"missing", ""}, {"not a database", "hello, not SQLite\n"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ArchiveTarget other;
        other.file = QString::fromStdString(archive.folder.path(row.name));
        if (!row.bytes.empty()) archive.folder.write(row.name, row.bytes);
        ArchiveDatabase db;
        EXPECT_FALSE(db.open(other, true) && db.hasSchema());
        EXPECT_FALSE(db.error().isEmpty());
    }
}

TEST(ArchiveSearch, ArgumentsAndTargetsParse) {
    struct Range {
        const char* text;
        bool ok;
    };
    const Range ranges[] = {{"1:2", true}, {":2", true}, {"1:", true}, {"2:1", false}, {"a:1", false}, {"12", false}};
    QString error;
    for (const auto& r : ranges) EXPECT_EQ(parseRange(r.text, &error).has_value(), r.ok) << r.text;
    EXPECT_EQ(parseFilterTime("2026-11-05T06:00:00").value_or(""), "2026-11-05T06:00:00");
    EXPECT_FALSE(parseFilterTime("2026-13-05T06:00:00"));
    EXPECT_FALSE(parseFilterTime("yesterday"));

    struct Uri {
        const char* text;
        bool ok;
        const char* display;
    };
    const Uri uris[] = {
        {"postgresql://ann:s3cret@db.plant:5433/curves", true, "postgresql://ann@db.plant:5433/curves"},
        {"postgres:///curves?host=/run/pg&sslmode=disable", true, "postgresql:///curves?host=/run/pg"},
        {"postgresql://ann:s3cret@db.plant/", false, ""},
        {"/var/index.sqlite", true, "/var/index.sqlite"},
    };
    for (const auto& u : uris) {
        SCOPED_TRACE(u.text);
        const auto target = parseArchiveTarget(u.text, &error);
        ASSERT_EQ(target.has_value(), u.ok);
        if (u.ok) {
            EXPECT_EQ(target->display().toStdString(), u.display);
        }
        EXPECT_FALSE(error.contains("s3cret"));
    }
    EXPECT_EQ(parseArchiveTarget("postgres:///c?host=/run/pg&sslmode=disable", &error)->options, "sslmode=disable");
}

TEST(ArchiveSearch, OutputFormsQuoteAndAlign) {
    ArchiveMatch m{"a,b/\"x\".nrcur", "2026-11-05T06:00:37", "VIN1", 3, 2, 25.1, 354.0};
    EXPECT_EQ(csvRow(m).toStdString(), "\"a,b/\"\"x\"\".nrcur\",2026-11-05T06:00:37,VIN1,3,2,25.1,354\r\n");
    ArchiveMatch empty{"b.cur", "", "", std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    const std::string json = jsonDocument({m, empty}).toStdString();
    EXPECT_NE(json.find("\"peak_y\": 25.1"), std::string::npos);
    EXPECT_NE(json.find("\"program\": null"), std::string::npos);
    const std::string text = textTable({m, empty}).toStdString();
    EXPECT_EQ(text.substr(0, text.find('\n')).find("datetime"), text.substr(text.find('\n') + 1).find("2026"));
}
