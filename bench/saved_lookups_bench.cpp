// The saved lookups from outside: kestrova-split over 2,000 words whose pages take 40 ms, run twice (the
// second run should take under 5 % of the first), and a run killed half-way, after which every page the
// server finished should be in the cache.

#include "bench/server_process.h"
#include "tests/support/temp_folder.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <thread>

namespace kestrova {
namespace {

constexpr int kWords = 2000;
constexpr auto kPageTime = std::chrono::milliseconds(40);

// A non-zero exit status is reported, but the elapsed time is still returned.
double runSeconds(const std::string& command)
{
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Counts the rows of the lookups table, or returns -1 if opening, preparing or stepping fails.
// Finalize and close run on every path, and SQLite treats a null statement or handle there as a
// no-op.
long long rowsIn(const std::string& database)
{
    sqlite3* db = nullptr;
    long long rows = -1;
    sqlite3_stmt* count = nullptr;
    if (sqlite3_open(database.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM lookups", -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW)
        rows = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    sqlite3_close(db);
    return rows;
}

} // namespace
} // namespace kestrova

int main()
{
    using namespace kestrova;
    ServerProcess server([](httplib::Server& routes) {
        // Counts finished pages across all handler threads. It is raised after the content is set,
        // so a page counts only once its handler completes.
        static std::atomic<int> served = 0;
        routes.Get("/served", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::to_string(served.load()), "text/plain");
        });
        routes.Get("/dictionary/(.*)", [](const httplib::Request& request, httplib::Response& r) {
            std::this_thread::sleep_for(kPageTime);
            r.set_content(testing::headwordPage(std::string(request.matches[1]) + "·x"), "text/html");
            ++served;
        });
    });
    testing::TempFolder folder;
    std::string words;
    for (int i = 0; i < kWords; ++i) words += "w" + std::to_string(i) + "\n";
    const std::string wordFile = folder.write("words.txt", words);
    // XDG_CACHE_HOME puts the cache in the temporary folder, so the two runs share one cache there
    // and the user's cache is left alone.
    const std::string run = "XDG_CACHE_HOME=" + folder.file("cache") + " " + KESTROVA_SPLIT + " -q --host " +
                            server.host() + " --format tsv " + wordFile + " >/dev/null";
    const double first = runSeconds(run);
    // The second run uses the same cache, so its pages should come from it rather than from the
    // server.
    const double second = runSeconds(run);
    std::printf("%d words, %lld ms pages: first run %.2f s, second run %.3f s (%.1f %% of the first)\n",
                kWords, static_cast<long long>(kPageTime.count()), first, second, 100 * second / first);

    // This uses a fresh cache folder. substr keeps the command from the program path onwards,
    // which drops the first XDG prefix. timeout sends SIGKILL after half the first run's time, for
    // example at 40 s if the first run took 80 s.
    const std::string killed = "XDG_CACHE_HOME=" + folder.file("killed") + " timeout -s KILL " +
                               std::to_string(first / 2) + " " + run.substr(run.find(KESTROVA_SPLIT));
    std::system(killed.c_str());
    httplib::Client client("127.0.0.1", std::stoi(server.host().substr(server.host().find(':') + 1)));
    const auto served = client.Get("/served");
    const long long kept = rowsIn(folder.file("killed") + "/Orvanta/Kestrova/lookups.sqlite");
    // -1 when the request to the server failed.
    const long long total = served ? std::stoll(served->body) : -1;
    // The server counts the pages of all three runs; the first two served every word once.
    std::printf(
        "killed half-way: %lld pages kept of %lld the server finished (some may have been on the way)\n",
        kept, total - kWords);
    return 0;
}
