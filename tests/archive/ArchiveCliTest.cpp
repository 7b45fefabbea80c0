// plotwise-cli index, find and export-index on a copy of the sample archive.
#include "ArchiveFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>

#include <filesystem>
#include <unistd.h>

using namespace plotwise;

namespace {

struct CliRun {
    int status = -1;
    QByteArray out, err;
};

CliRun cli(const QStringList& arguments) {
    QProcess process;
    process.start(PLOTWISE_CLI, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

TEST(ArchiveCli, IndexFindAndExport) {
    test::ArchiveFixture archive;
    const QString root = QString::fromStdString(archive.root()), db = archive.dbFile();
    const CliRun index = cli({"index", root, "--db", db});
    ASSERT_EQ(index.status, 0) << index.err.toStdString();
    EXPECT_TRUE(index.err.contains("added"));

    const CliRun json = cli({"find", "--db", db, "--id", "BRK0815", "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_TRUE(json.out.contains("\"path\": \"CURVE/202611/20261105/ST02/BRK0815_20261105_091012_005_ANG_0.nrcur\""));
    EXPECT_TRUE(json.out.contains("\"datetime\": \"2026-11-05T09:10:12\""));
    const CliRun csv = cli({"find", "--db", db, "--from", "2026-11-05T09:00:00", "--to", "2026-11-05T09:59:59", "--csv"});
    EXPECT_TRUE(csv.out.startsWith("path,datetime,id,program,spindle,peak_y,peak_x\r\n"));
    EXPECT_GT(csv.out.count("\r\n"), 5);

    const QString out = QString::fromStdString(archive.folder.path("export"));
    const CliRun exported = cli({"export-index", "--db", db, "--out", out});
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    QFile part(out + "/date=2026-11-05/part-0.csv");
    ASSERT_TRUE(part.open(QIODevice::ReadOnly));
    EXPECT_TRUE(part.readLine().startsWith("path,datetime,id"));

    // Bad input: usage errors exit 2, an index that cannot be used exits 1.
    archive.folder.write("junk.sqlite", "not a database at all, just bytes\n");
    const QString junk = QString::fromStdString(archive.folder.path("junk.sqlite"));
    struct Row {
        QStringList arguments;
        int status;
    };
    const Row rows[] = {
        {{"find", "--db", db, "--from", "2026-02-30T00:00:00"}, 2},
        {{"find", "--db", db, "--peak-y", "30:10"}, 2},
        {{"find", "--db", db, "--limit", "-1"}, 2},
        {{"find", root, "--db", db}, 2},
        {{"find", "--db", junk}, 1},
        {{"find", "--db", "postgresql://nobody:pw1234@127.0.0.1:1/none"}, 1},
        {{"index", root + "/missing"}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CliRun run = cli(row.arguments);
        EXPECT_EQ(run.status, row.status);
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_FALSE(run.err.contains("pw1234"));
    }
}

// Folder permissions bind root only through another user: then "nobody" runs it.
TEST(ArchiveCli, AnUnreadableFolderIsReportedSkippedAndItsRecordsKept) {
    test::ArchiveFixture archive;
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(archive.folder.path()))
        fs::permissions(entry.path(), fs::perms::all, fs::perm_options::add);
    fs::permissions(archive.folder.path(), fs::perms::all, fs::perm_options::add);
    const QStringList index{"index", QString::fromStdString(archive.root()), "--db", archive.dbFile()};
    const QStringList asUser = ::geteuid() == 0 ? QStringList{"-u", "nobody", "--", PLOTWISE_CLI} : QStringList{PLOTWISE_CLI};
    auto run = [&] {
        QProcess process;
        process.start(asUser.size() > 1 ? "runuser" : asUser[0], (asUser.size() > 1 ? asUser : QStringList{}) + index);
        process.waitForFinished(60000);
        return CliRun{process.exitCode(), {}, process.readAllStandardError()};
    };
    ASSERT_EQ(run().status, 0);
    const auto before = archive.find().size();
    const std::string st01 = archive.root() + "/CURVE/202611/20261105/ST01";
    fs::permissions(st01, fs::perms::none);
    const CliRun again = run();
    fs::permissions(st01, fs::perms::all);
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(again.err.contains("cannot read folder") && again.err.contains("ST01")) << again.err.toStdString();
    EXPECT_EQ(archive.find().size(), before);
}

TEST(ArchiveCli, KilledMidRunTheIndexStaysSoundAndTheNextRunCompletes) {
    test::ArchiveFixture archive;
    const std::string file = archive.fs.read(archive.root() + "/CURVE/202611/20261105/ST02/20261105_090703_0_01.nrcur").value();
    for (int folder = 0; folder < 40; ++folder)
        for (int i = 0; i < 50; ++i)
            archive.folder.write("root/CURVE/202612/" + std::to_string(20261201 + folder % 28) + "/S" +
                                     std::to_string(folder) + "/20261201_0" + std::to_string(10000 + i) + "_0_01.nrcur",
                                 file);
    QProcess process;
    process.start(PLOTWISE_CLI, {"index", QString::fromStdString(archive.root()), "--db", archive.dbFile()});
    // Killed after its first progress line, in the middle of the run.
    while (!process.readAllStandardError().contains("files read") && process.waitForReadyRead(30000)) {}
    process.kill();
    process.waitForFinished();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "killed");
        db.setDatabaseName(archive.dbFile());
        ASSERT_TRUE(db.open());
        QSqlQuery query("PRAGMA integrity_check", db);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), "ok");
    }
    QSqlDatabase::removeDatabase("killed");
    EXPECT_EQ(cli({"index", QString::fromStdString(archive.root()), "--db", archive.dbFile()}).status, 0);
    const QString fresh = QString::fromStdString(archive.folder.path("fresh.sqlite"));
    archive.index(-1, fresh);
    EXPECT_EQ(test::lines(archive.find()), test::lines(archive.find({}, fresh)));
}
