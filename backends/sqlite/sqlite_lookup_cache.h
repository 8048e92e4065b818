#pragma once
// The lookup cache in one SQLite file, one row per dictionary and word. WAL mode and a busy timeout let
// the window and a batch run use it at once; every page is kept in its own small transaction. A file that
// is damaged or of another version is moved aside and a new one begun; a folder that cannot be written
// means no cache. Either way the user hears of it once, through takeNotice().

#include "platform/lookup_cache.h"

#include <functional>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace kestrova {

// Seconds since the epoch; tests set the clock to see entries grow old.
using CacheClock = std::function<long long()>;
long long systemSeconds();

class SqliteLookupCache final : public LookupCache {
public:
    // `busyMilliseconds`: how long a page waits for another program's write before it goes unkept.
    explicit SqliteLookupCache(std::string path, CacheClock clock = systemSeconds,
                               int busyMilliseconds = 5000);
    ~SqliteLookupCache() override;
    SqliteLookupCache(const SqliteLookupCache&) = delete;
    SqliteLookupCache& operator=(const SqliteLookupCache&) = delete;

    std::optional<SavedPage> find(const std::string& dictionary, const std::string& word) override;
    void keep(const std::string& dictionary, const std::string& word, const SavedPage& page) override;
    bool forgetAll() override;
    std::optional<std::string> takeNotice() override;
    std::string path() const override { return m_path; }
    bool usable()
    {
        open();
        return m_db != nullptr;
    }

private:
    enum class Opened { Ready, Unusable, Damaged };
    // The file is opened on first use: a program that looks nothing up on the web makes none.
    void open();
    Opened tryOpen();
    Opened unusable();
    void close();
    // Moves a damaged file aside and begins a new one.
    void beginAgain(const std::string& why);
    // After a failed statement: a damaged file is moved aside and begun again, anything else ends the cache.
    void failed(int code);
    void giveUp(const std::string& why);

    std::string m_path;
    CacheClock m_clock;
    int m_busyMilliseconds;
    bool m_opened = false;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_find = nullptr;
    sqlite3_stmt* m_keep = nullptr;
    std::string m_notice;
};

} // namespace kestrova
