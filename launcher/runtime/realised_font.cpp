/*
 * Turns a font description into a GDI font for one screen resolution and owns the handle. The
 * description and resolution are kept beside it, and moving hands the font over and leaves the
 * source without one.
 */
#include "runtime/realised_font.h"

#include <cmath>
#include <cwchar>
#include <utility>

namespace halvora::runtime {

RealisedFont::RealisedFont(const FontDescription& description, int dotsPerInch)
    : description_(description), dotsPerInch_(dotsPerInch) {
    LOGFONTW log{};
    // A point is 1/72 inch, and a negative height asks for the character height without internal
    // leading. At 96 dots per inch 9.75 points make 13 pixels, passed as -13.
    log.lfHeight = -static_cast<LONG>(std::lround(description.size * dotsPerInch / 72.0));
    log.lfWeight = description.weight;
    log.lfItalic = description.italic;
    log.lfUnderline = description.underline;
    log.lfStrikeOut = description.strikethrough;
    log.lfCharSet = static_cast<BYTE>(description.charset);
    log.lfQuality = DEFAULT_QUALITY;
    // The structure starts zeroed and one place is left unwritten, so a name cut at 31 characters
    // is still terminated.
    std::wcsncpy(log.lfFaceName, description.name.c_str(), LF_FACESIZE - 1);
    font_ = CreateFontIndirectW(&log);
}

RealisedFont::~RealisedFont() {
    if (font_ != nullptr) DeleteObject(font_);
}

RealisedFont::RealisedFont(RealisedFont&& other) noexcept
    : font_(std::exchange(other.font_, nullptr)),
      description_(std::move(other.description_)),
      dotsPerInch_(other.dotsPerInch_) {}

RealisedFont& RealisedFont::operator=(RealisedFont&& other) noexcept {
    if (this != &other) {
        if (font_ != nullptr) DeleteObject(font_);
        font_ = std::exchange(other.font_, nullptr);
        description_ = std::move(other.description_);
        dotsPerInch_ = other.dotsPerInch_;
    }
    return *this;
}

}  // namespace halvora::runtime
