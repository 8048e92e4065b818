#pragma once
// The one-in-a-hundred opening of the product's home page at start-up.

#include "common/application_name.h"
#include "platform/shell.h"

#include <random>
#include <string_view>

namespace kestrova {

inline constexpr std::string_view kHomePageAddress = kProductSite;

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(float value) = 0;
    virtual double next() = 0; // uniform in [0, 1)
};

class TimeSeededRandom final : public RandomSource {
public:
    void seed(float value) override;
    double next() override;

private:
    std::mt19937 m_engine;
};

// Seconds since midnight, as the single-precision value the generator is seeded with.
float secondsSinceMidnight();

// Seeds with the time of day, draws n in 1..100 and opens the home page when n is 7.
void maybeShowHomePage(RandomSource& random, Shell& shell);

} // namespace kestrova
