// The saved lookups in a real SQLite file: freshness, damaged and foreign files, a folder that cannot be
// written, and two programs at once.

#include "backends/sqlite/sqlite_lookup_cache.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

namespace kestrova {
namespace {

using namespace kestrova::testing;

const std::string kSite = "https://www.merriam-webster.com";
// A found page; kNotFound is the default-constructed one, kept for a word with no page.
const SavedPage kBaby{true, "ba·by", "ˈbā-bē"};
const SavedPage kNotFound{};
// Seconds in a day, so freshness can be moved forward by days.
constexpr long long kDay = 24 * 60 * 60;

TEST(SqliteLookupCache, KeepsPagesPerDictionaryWhileTheyAreFresh)
{
    TempFolder folder;
    long long now = 1'000'000'000;
    // The clock reads the local now, so the test moves time by hand; the folders in the path do
    // not exist yet and pages are still kept.
    SqliteLookupCache cache(folder.file("deep/folder/lookups.sqlite"), [&] { return now; });
    cache.keep(kSite, "baby", kBaby);
    cache.keep(kSite, "zzz", kNotFound);
    EXPECT_EQ(cache.find(kSite, "baby"), kBaby);
    EXPECT_EQ(cache.find(kSite, "zzz"), kNotFound);
    // Entries are per site and per exact word: another host and "Baby" both miss.
    EXPECT_EQ(cache.find("http://127.0.0.1:8080", "baby"), std::nullopt);
    EXPECT_EQ(cache.find(kSite, "Baby"), std::nullopt);

    // Worked times: at 1e9 + 86400 the not-found entry is gone while the found one lasts; at 1e9 +
    // 30 days the found one is gone too.
    now += kDay;
    EXPECT_EQ(cache.find(kSite, "zzz"), std::nullopt) << "not found is kept for a day";
    EXPECT_EQ(cache.find(kSite, "baby"), kBaby);
    now += 29 * kDay;
    EXPECT_EQ(cache.find(kSite, "baby"), std::nullopt) << "found is kept for 30 days";
    cache.keep(kSite, "baby", kBaby);
    EXPECT_EQ(cache.find(kSite, "baby"), kBaby) << "a new fetch is fresh again";

    // forgetAll reports success and empties the cache without a notice.
    EXPECT_TRUE(cache.forgetAll());
    EXPECT_EQ(cache.find(kSite, "baby"), std::nullopt);
    EXPECT_EQ(cache.takeNotice(), std::nullopt);
}

// A database of a later version of the program, or another program's.
void writeDatabase(const std::string& path, const char* sql)
{
    // Opens or creates the file with SQLite, runs the statements and closes it; return codes are
    // ignored.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST(SqliteLookupCache, ADamagedOrForeignFileIsMovedAsideOnceAndANewOneBegun)
{
    TempFolder folder;
    const std::string path = folder.file("lookups.sqlite");
    // Three bad files: 4096 bytes of 'x', a database whose user_version is 7, and one whose
    // lookups table has other columns.
    const auto damaged = [&] { folder.write("lookups.sqlite", std::string(4096, 'x')); };
    const auto later = [&] { writeDatabase(path, "PRAGMA user_version = 7"); };
    const auto foreign = [&] { writeDatabase(path, "CREATE TABLE lookups(id INTEGER)"); };
    for (const std::function<void()>& make : std::vector<std::function<void()>>{damaged, later, foreign}) {
        // Each case starts with no file at the path.
        std::filesystem::remove(path);
        make();
        SqliteLookupCache cache(path);
        const std::optional<std::string> notice = cache.takeNotice();
        ASSERT_TRUE(notice.has_value());
        // The notice names where the file went and is given only once, and the new file then keeps
        // pages.
        EXPECT_NE(notice->find("moved to " + path + ".broken"), std::string::npos) << *notice;
        EXPECT_EQ(cache.takeNotice(), std::nullopt);
        cache.keep(kSite, "baby", kBaby);
        EXPECT_EQ(cache.find(kSite, "baby"), kBaby);
    }
}

TEST(SqliteLookupCache, AFolderThatCannotBeWrittenMeansNoCacheAndOneNotice)
{
    TempFolder folder;
    // A plain file stands where the folder should be, so the database cannot be made.
    folder.write("file", "a file where the folder would be");
    SqliteLookupCache cache(folder.file("file/lookups.sqlite"));
    EXPECT_FALSE(cache.usable());
    // An unusable cache drops keeps and finds nothing, with one notice that lookups go on without
    // it.
    cache.keep(kSite, "baby", kBaby);
    EXPECT_EQ(cache.find(kSite, "baby"), std::nullopt);
    const std::optional<std::string> notice = cache.takeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_NE(notice->find("Words are looked up without them."), std::string::npos) << *notice;
    EXPECT_EQ(cache.takeNotice(), std::nullopt);
}

TEST(SqliteLookupCache, TwoProgramsShareTheFile)
{
    TempFolder folder;
    // Two caches on one file see each other's pages at once, with no notice.
    SqliteLookupCache window(folder.file("lookups.sqlite"));
    SqliteLookupCache batch(folder.file("lookups.sqlite"));
    window.keep(kSite, "baby", kBaby);
    batch.keep(kSite, "zzz", kNotFound);
    EXPECT_EQ(batch.find(kSite, "baby"), kBaby);
    EXPECT_EQ(window.find(kSite, "zzz"), kNotFound);
    EXPECT_EQ(window.takeNotice(), std::nullopt);
    EXPECT_EQ(batch.takeNotice(), std::nullopt);
}

// A page that meets another program's long write goes unkept; the cache goes on.
TEST(SqliteLookupCache, AFileLockedByAnotherWriterCostsOnlyThePagesMeanwhile)
{
    TempFolder folder;
    SqliteLookupCache cache(folder.file("lookups.sqlite"), systemSeconds, 50);
    cache.keep(kSite, "baby", kBaby);
    sqlite3* other = nullptr;
    sqlite3_open(folder.file("lookups.sqlite").c_str(), &other);
    // BEGIN IMMEDIATE makes the other connection hold the write lock until COMMIT.
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // This keep meets the lock and is lost without a notice, while reads go on.
    cache.keep(kSite, "zzz", kNotFound);
    EXPECT_EQ(cache.find(kSite, "baby"), kBaby) << "readers are not held up";
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // After the commit zzz is still absent, and keeping it again succeeds.
    EXPECT_EQ(cache.find(kSite, "zzz"), std::nullopt);
    cache.keep(kSite, "zzz", kNotFound);
    EXPECT_EQ(cache.find(kSite, "zzz"), kNotFound);
    EXPECT_EQ(cache.takeNotice(), std::nullopt);
}

} // namespace
} // namespace kestrova
