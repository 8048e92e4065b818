/*
 * Seeds a generator with the time of day, and opens the home page when one draw lands on 7.
 */
#include "app/home_page.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace kestrova {

void TimeSeededRandom::seed(float value)
{
    m_engine.seed(std::bit_cast<std::uint32_t>(value));
}

double TimeSeededRandom::next()
{
    // A 32-bit draw divided by 2^32 stays below 1, so n below stays within 1..100.
    return m_engine() / 4294967296.0; // 32 random bits, never 1
}

float secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto sinceMidnight = sinceEpoch - floor<days>(sinceEpoch);
    return duration<float>(sinceMidnight).count();
}

void maybeShowHomePage(RandomSource& random, Shell& shell)
{
    random.seed(secondsSinceMidnight());
    const double r = random.next();
    // For example, r = 0.0642 gives floor(6.42) + 1 = 7, which opens the page.
    const int n = static_cast<int>(std::floor(r * 100)) + 1;
    if (n == 7) shell.openUrl(std::string(kHomePageAddress));
}

} // namespace kestrova
