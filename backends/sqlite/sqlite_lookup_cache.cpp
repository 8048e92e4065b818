/*
 * Keeps fetched dictionary pages in one SQLite file, opened lazily by the first of find, keep,
 * forgetAll, takeNotice or usable. Opening checks the schema version and prepares the two
 * statements that later calls reuse. A damaged or foreign file goes through beginAgain, which
 * renames it aside and opens a fresh file once. Any other failure goes through giveUp, which
 * closes the handle so every later call becomes a no-op. Both record a single notice, and
 * takeNotice hands it out once.
 */
#include "backends/sqlite/sqlite_lookup_cache.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

namespace kestrova {

namespace {

// Stored in the file's user_version. A fresh file reads 0 and is stamped with this value.
constexpr int kSchemaVersion = 1;

// The primary key on (dictionary, word) keeps one row per pair, so kKeep's INSERT OR REPLACE
// overwrites an older page.
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS lookups("
                                " dictionary TEXT NOT NULL, word TEXT NOT NULL, found INTEGER NOT NULL,"
                                " headword TEXT NOT NULL, pronunciation TEXT NOT NULL,"
                                " fetched INTEGER NOT NULL, PRIMARY KEY(dictionary, word)) WITHOUT ROWID";
constexpr const char* kFind =
    "SELECT found, headword, pronunciation, fetched FROM lookups WHERE dictionary = ?1 AND word = ?2";
// The six parameters follow kCreate's column order; keep() binds them in that order.
constexpr const char* kKeep = "INSERT OR REPLACE INTO lookups VALUES(?1, ?2, ?3, ?4, ?5, ?6)";

// The low byte of an extended result code is its primary code, so variants such as
// SQLITE_CORRUPT_VTAB count as damage too.
bool damaged(int code)
{
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, and the explicit length keeps any embedded
    // zero bytes.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt* statement, int column)
{
    // A NULL value yields a null pointer, read as an empty string. Otherwise the length comes from
    // sqlite3_column_bytes rather than the terminator.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

} // namespace

// The default clock: whole seconds of the system clock since its epoch.
long long systemSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

SqliteLookupCache::SqliteLookupCache(std::string path, CacheClock clock, int busyMilliseconds)
    : m_path(std::move(path)), m_clock(std::move(clock)), m_busyMilliseconds(busyMilliseconds)
{
}

SqliteLookupCache::~SqliteLookupCache()
{
    close();
}

void SqliteLookupCache::open()
{
    // The flag is set before the attempt, so opening is tried at most once per object, even when
    // it fails.
    if (std::exchange(m_opened, true)) return;
    // Unusable needs nothing more here, since unusable() already gave up and recorded the notice.
    if (tryOpen() == Opened::Damaged) beginAgain("it was damaged or of another version");
}

SqliteLookupCache::Opened SqliteLookupCache::tryOpen()
{
    // Closing first lets this run again after beginAgain without leaking the old handles.
    close();
    std::error_code ignored; // a folder that cannot be made shows in the opening
    // The error is ignored: a folder that could not be made makes sqlite3_open_v2 fail, which is
    // then reported.
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ignored);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // SQLite hands back a handle even when opening fails, except when out of memory, so unusable()
    // can read the error message from it.
    if (sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) return unusable();
    sqlite3_busy_timeout(m_db, m_busyMilliseconds);
    sqlite3_stmt* pragma = nullptr;
    int code = sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &pragma, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(pragma);
    const int version = code == SQLITE_ROW ? sqlite3_column_int(pragma, 0) : -1;
    sqlite3_finalize(pragma);
    if (version < 0) return damaged(code) ? Opened::Damaged : unusable();
    // A file stamped with another version, say 2, is moved aside like a damaged one.
    if (version != 0 && version != kSchemaVersion) return Opened::Damaged;
    // The statements run in order. On an existing version-1 file, CREATE IF NOT EXISTS does
    // nothing and the stamp is rewritten unchanged.
    const std::string setUp = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; ") + kCreate +
                              "; PRAGMA user_version=" + std::to_string(kSchemaVersion);
    code = sqlite3_exec(m_db, setUp.c_str(), nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = sqlite3_prepare_v2(m_db, kFind, -1, &m_find, nullptr);
    if (code == SQLITE_OK) code = sqlite3_prepare_v2(m_db, kKeep, -1, &m_keep, nullptr);
    if (code == SQLITE_OK) return Opened::Ready;
    // SQLITE_ERROR: a table of that name with other columns, another program's file
    return damaged(code) || code == SQLITE_ERROR ? Opened::Damaged : unusable();
}

SqliteLookupCache::Opened SqliteLookupCache::unusable()
{
    giveUp(m_db ? sqlite3_errmsg(m_db) : "out of memory");
    return Opened::Unusable;
}

void SqliteLookupCache::close()
{
    // Finalizing or closing a null pointer does nothing in SQLite, so close can run any number of
    // times.
    sqlite3_finalize(m_find);
    sqlite3_finalize(m_keep);
    sqlite3_close(m_db);
    m_find = m_keep = nullptr;
    m_db = nullptr;
}

void SqliteLookupCache::beginAgain(const std::string& why)
{
    close();
    // For example, "lookups.db" is moved to "lookups.db.broken".
    const std::string aside = m_path + ".broken";
    std::error_code error;
    std::filesystem::rename(m_path, aside, error);
    if (error) {
        giveUp(why + "; it could not be moved aside: " + error.message());
        return;
    }
    // The old write-ahead log and shared-memory files are removed so the new file does not pick
    // them up. Failures are ignored.
    for (const char* companion : {"-wal", "-shm"}) std::filesystem::remove(m_path + companion, error);
    // Only the first notice is kept, so a later giveUp does not hide why the file was moved.
    if (m_notice.empty())
        m_notice = "The saved lookups in " + m_path + " could not be read (" + why +
                   "). They were moved to " + aside + " and a new file was begun.";
    // The fresh file gets one attempt. If it too reads as damaged, the cache stops instead of
    // looping; an Unusable result has already given up.
    if (tryOpen() == Opened::Damaged) giveUp("a new file could not be begun");
}

void SqliteLookupCache::giveUp(const std::string& why)
{
    close();
    if (m_notice.empty())
        m_notice =
            "Saved lookups cannot be kept in " + m_path + " (" + why + "). Words are looked up without them.";
}

void SqliteLookupCache::failed(int code)
{
    if (damaged(code)) {
        beginAgain("it was damaged");
    } else {
        giveUp(sqlite3_errstr(code));
    }
}

std::optional<SavedPage> SqliteLookupCache::find(const std::string& dictionary, const std::string& word)
{
    // Any call may be the first, so each public method opens lazily.
    open();
    if (!m_db) return std::nullopt;
    // Resetting before binding clears what a previous call may have left on the statement.
    sqlite3_reset(m_find);
    bindText(m_find, 1, dictionary);
    bindText(m_find, 2, word);
    const int code = sqlite3_step(m_find);
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) {
        // Busy means the lock timeout ran out. Only this lookup misses, and the cache stays in
        // use.
        if ((code & 0xFF) != SQLITE_BUSY) failed(code); // a long write elsewhere: fetch this one instead
        return std::nullopt;
    }
    SavedPage page{sqlite3_column_int(m_find, 0) != 0, columnText(m_find, 1), columnText(m_find, 2)};
    // Age is now minus the stored fetch time: fetched at 1000 and read at 1600 gives 600 seconds.
    const long long age = m_clock() - sqlite3_column_int64(m_find, 3);
    // The statement is reset before returning, so it holds no read open.
    sqlite3_reset(m_find);
    // A negative age, from a clock set back, counts as stale. Found and not-found pages expire
    // after their own limits.
    if (age < 0 || age >= (page.found ? kFoundKeptSeconds : kNotFoundKeptSeconds)) return std::nullopt;
    return page;
}

void SqliteLookupCache::keep(const std::string& dictionary, const std::string& word, const SavedPage& page)
{
    open();
    if (!m_db) return;
    sqlite3_reset(m_keep);
    bindText(m_keep, 1, dictionary);
    bindText(m_keep, 2, word);
    sqlite3_bind_int(m_keep, 3, page.found ? 1 : 0);
    bindText(m_keep, 4, page.headword);
    bindText(m_keep, 5, page.pronunciation);
    // The fetch time comes from the same clock as find's, so a test clock drives both.
    sqlite3_bind_int64(m_keep, 6, m_clock());
    const int code = sqlite3_step(m_keep);
    sqlite3_reset(m_keep);
    // A busy write just leaves the page unkept. Other failures move the file aside or end the
    // cache.
    if (code != SQLITE_DONE && (code & 0xFF) != SQLITE_BUSY) failed(code);
}

bool SqliteLookupCache::forgetAll()
{
    open();
    if (!m_db) return false;
    // After the delete, the checkpoint writes the log back into the database and truncates it to
    // zero bytes.
    const int code =
        sqlite3_exec(m_db, "DELETE FROM lookups; PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    failed(code);
    return false;
}

std::optional<std::string> SqliteLookupCache::takeNotice()
{
    // Opening here lets a failure that happens on opening be reported even when takeNotice is
    // called first.
    open();
    if (m_notice.empty()) return std::nullopt;
    return std::exchange(m_notice, std::string());
}

} // namespace kestrova
