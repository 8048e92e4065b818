#pragma once
// The program's layout is drawn in twips: 1/1440 inch, 15 to a pixel at 96 dots per inch.

namespace kestrova {

inline constexpr int kTwipsPerPixel = 15;

// Whole pixels, as controls are placed.
constexpr int pixels(int twips)
{
    return twips / kTwipsPerPixel;
}

// To the nearest pixel, as column widths are set.
constexpr int nearestPixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr int twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

} // namespace kestrova
