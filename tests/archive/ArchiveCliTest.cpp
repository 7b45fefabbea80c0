// plotwise-cli index, find and export-index on a copy of the sample archive,
// run in its folder (root/, index.sqlite); outputs against the files in data/.
#include "ArchiveFixture.h"
#include "support/CaseFile.h"
#include "support/CommandRun.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <fstream>
#include <sstream>
#include <unistd.h>

using plotwise::test::ArchiveFixture;

namespace {

// Runs a shell line in the archive's folder; `$cli` in it names the tool.
::test::CommandRun shell(const ArchiveFixture& archive, const std::string& line) {
    return ::test::runCommand("cli='" PLOTWISE_CLI "'; cd '" + archive.folder.path() + "' && " + line);
}

// Folder permissions bind root only through another user: then "nobody" runs it.
const std::string kIndex = std::string(::geteuid() == 0 ? "runuser -u nobody -- " : "") +
                           "\"$cli\" index root --db index.sqlite 2>&1";

} // namespace

TEST(ArchiveCli, IndexFindAndExport) {
    ArchiveFixture archive;
    const auto index = shell(archive, "\"$cli\" index root --db index.sqlite 2>&1");
    ASSERT_EQ(index.status, 0) << index.output;
    EXPECT_EQ(index.output, "plotwise-cli: index: root: 9 folders, 20 added, 0 changed, 0 removed, 0 unchanged, "
                            "25 curves and 18 result rows written, into index.sqlite\n");
    const std::pair<const char*, const char*> rows[] = {
        {"\"$cli\" find --db index.sqlite --csv", "find-all.csv"},
        {"\"$cli\" find --db index.sqlite --from 2026-11-05T09:00:00 --to 2026-11-05T09:10:12 --json", "find-st02.json"},
        {"\"$cli\" find --db index.sqlite --spindle 2 --peak-y 8: --limit 5", "find-spindle2.txt"},
        // Partitions of an earlier export that this one has not go.
        {"mkdir -p out/date=1999-01-01 && touch out/date=1999-01-01/part-0.csv && \"$cli\" export-index --db "
         "index.sqlite --out out && ls out && tail -n +1 out/*/part-0.csv", "export.txt"},
    };
    for (const auto& [line, expected] : rows) {
        const auto run = shell(archive, line);
        EXPECT_EQ(run.status, 0) << line;
        EXPECT_TRUE(run.output == plotwise::test::dataFileBytes(expected)) << line << " differs from " << expected;
    }

    // Bad input: usage errors exit 2, an index or a folder that cannot be used 1.
    archive.folder.write("junk.sqlite", "not a database at all, just bytes\n");
    archive.folder.makeFolder("x/date=2026-11-05/part-0.csv");
    const std::tuple<std::string, int, const char*> faults[] = {
        {"find --db index.sqlite --from 2026-02-30T00:00:00", 2, "--from"},
        {"find --db index.sqlite --peak-y 30:10", 2, "30:10"},
        {"find --db index.sqlite --limit -1", 2, "--limit"},
        {"find root --db index.sqlite", 2, "give either ROOT or --db DB"},
        {"find --db index.sqlite --json --csv", 2, "exclude each other"},
        {"find --db index.sqlite --program x", 2, "--program is not a whole number: x"},
        {"find nowhere", 2, "not a folder: nowhere"},
        {"find --db junk.sqlite", 1, "junk.sqlite"},
        {"find --db postgresql://nobody:pw1234@127.0.0.1:1/none", 1, "127.0.0.1"},
        {"index root/missing", 2, "root/missing"},
        {"index root --db junk.sqlite", 1, "junk.sqlite"},
        {"export-index --out out", 2, "give either ROOT or --db DB"},
        {"export-index --db junk.sqlite --out out", 1, "junk.sqlite"},
        {"export-index --db index.sqlite --out index.sqlite/out", 1, "cannot create index.sqlite/out"},
        {"export-index --db index.sqlite --out x", 1, "cannot write x/date=2026-11-05/part-0.csv: Is a directory"},
    };
    for (const auto& [arguments, status, message] : faults) {
        const auto run = shell(archive, "\"$cli\" " + arguments + " 2>&1");
        EXPECT_EQ(run.status, status) << arguments;
        EXPECT_NE(run.output.find(message), std::string::npos) << arguments << "\n" << run.output;
        EXPECT_EQ(run.output.find("pw1234"), std::string::npos);
    }
}

TEST(ArchiveCli, AnUnreadableFolderIsReportedSkippedAndItsRecordsKept) {
    ArchiveFixture archive;
    ASSERT_EQ(shell(archive, "chmod -R a+rwX . && " + kIndex).status, 0);
    const auto before = archive.find().size();
    const std::string st01 = "root/CURVE/202611/20261105/ST01";
    const auto again = shell(archive, "chmod 000 " + st01 + " && " + kIndex + "; s=$?; chmod 755 " + st01 + "; exit $s");
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.output.find("cannot read folder"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("ST01"), std::string::npos) << again.output;
    EXPECT_EQ(archive.find().size(), before);
}

TEST(ArchiveCli, KilledMidRunTheIndexStaysSoundAndTheNextRunCompletes) {
    ArchiveFixture archive;
    const std::string file = archive.fs.read(archive.root() + "/CURVE/202611/20261105/ST02/20261105_090703_0_01.nrcur").value();
    for (int folder = 0; folder < 40; ++folder)
        for (int i = 0; i < 50; ++i)
            archive.folder.write("root/CURVE/202612/" + std::to_string(20261201 + folder % 28) + "/S" +
                                     std::to_string(folder) + "/20261201_0" + std::to_string(10000 + i) + "_0_01.nrcur",
                                 file);
    QProcess process;
    process.start(PLOTWISE_CLI, {"index", QString::fromStdString(archive.root()), "--db", archive.sqlite().file});
    // Killed after its first progress line, in the middle of the run.
    while (!process.readAllStandardError().contains("files read") && process.waitForReadyRead(30000)) {}
    process.kill();
    process.waitForFinished();
    EXPECT_TRUE(archive.sound());
    EXPECT_EQ(shell(archive, "\"$cli\" index root --db index.sqlite").status, 0);
    archive.expectEqualsAFreshIndex();
}
