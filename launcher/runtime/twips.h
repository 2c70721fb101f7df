#pragma once
// Twips, the unit in which the launcher's forms measure: 1/1440 inch, 15 twips per pixel at
// 96 dots per inch. Plain arithmetic; the screen's own factors come from screen_twips.h.
namespace halvora::runtime {

inline constexpr int kTwipsPerInch = 1440;

struct TwipsPerPixel {
    double x = 15.0;
    double y = 15.0;
};

// The factor for a screen of `dotsPerInch` (96 gives 15, 120 gives 12); 15 for a value <= 0.
double TwipsPerPixelFor(int dotsPerInch);
TwipsPerPixel TwipsPerPixelFor(int dotsPerInchX, int dotsPerInchY);

// Exact conversions; whoever stores the result rounds it (ToInt16 / ToInt32 of number_text.h).
double PixelsToTwips(double pixels, double twipsPerPixel);
double TwipsToPixels(double twips, double twipsPerPixel);

// A pixel position or extent for the platform: twips converted and rounded half to even.
int TwipsToWholePixels(double twips, double twipsPerPixel);

}  // namespace halvora::runtime
