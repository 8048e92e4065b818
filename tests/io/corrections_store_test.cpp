// The corrections file on disk: two programs correcting at once, a folder that cannot be written, and a
// file with lines a person broke.

#include "backends/posix/posix_file_system.h"
#include "common/failure.h"
#include "io/corrections_store.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

TEST(CorrectionsStore, TwoProgramsCorrectingAtOnceBothKeepTheirCorrections)
{
    TempFolder folder;
    const std::string path = folder.file("data/corrections.tsv");
    std::vector<pid_t> children;
    for (const char* prefix : {"a", "b"}) {
        // Two child processes each add a hundred corrections to the same file at once, one under
        // the prefix a and the other under b.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PosixFileSystem files;
            CorrectionsStore store(files, path);
            for (int i = 0; i < 100; ++i) store.add(prefix + std::to_string(i), prefix + std::to_string(i));
            // _exit ends the child without running the parent's exit handlers and without flushing
            // the output buffers it copied from the parent.
            _exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    PosixFileSystem files;
    CorrectionsStore store(files, path);
    // All 200 corrections survive, so neither process overwrote what the other added.
    EXPECT_EQ(store.current().size(), 200u);
    EXPECT_EQ(store.takeNotice(), std::nullopt);
}

TEST(CorrectionsStore, AFileThatCannotBeWrittenIsLeftAsItWasAndBrokenLinesAreNeverLost)
{
    TempFolder folder;
    PosixFileSystem files;
    folder.write("file", "a file where the folder would be");
    // The path runs through a regular file as though it were a folder, so adding must throw.
    CorrectionsStore nowhere(files, folder.file("file/corrections.tsv"));
    EXPECT_THROW(nowhere.add("fire", "fi\u00B7re"), Failure);

    // The second line has a space where the tab should be, so only the first line loads.
    const std::string path = folder.write("corrections.tsv", "poem\tpo\u00B7em\nfire fi-re\n");
    CorrectionsStore store(files, path);
    EXPECT_EQ(store.current().size(), 1u);
    EXPECT_EQ(store.takeNotice(),
              "A line of " + path + " was skipped:\nline 2: it has no tab between the word and its split");
    EXPECT_EQ(store.takeNotice(), std::nullopt) << "named once";
    store.add("Fire", "fi\u00B7re");
    // The new correction is written first, and the broken line is written back unchanged.
    EXPECT_EQ(readFile(path), "Fire\tfi\u00B7re\npoem\tpo\u00B7em\nfire fi-re\n");
    EXPECT_EQ(store.current().size(), 2u) << "read again once it changed";

    const std::string other = folder.write("other.tsv", "poem\tpoem\nnew\tnew\nbad\n");
    // Of the three lines, poem is already known and is skipped, new is added, and bad has no tab
    // and counts as unreadable.
    const ImportedCorrections imported = store.import(other);
    EXPECT_EQ(imported.added, 1);
    EXPECT_EQ(imported.skipped, 1);
    EXPECT_EQ(imported.unreadable, 1);
    EXPECT_EQ(store.current().find("poem")->split, "po\u00B7em") << "yours is kept";
}

} // namespace
} // namespace kestrova
