#pragma once
// Names for the cases of a table of test cases. A case's name ends its CTest name, so it says
// what the case is, the same in every run: never its bytes, an address or its place alone.
// GoogleTest takes only letters, digits and '_' there, and refuses a name given twice.
//
//   INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::Values(...), NamedBy(&Case::name));
//   INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::Values(...),
//                            NamedBy([](const Case& c) { return CaseName("Blur", c.blur); }));
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace halvora::test {

namespace case_name_detail {

inline bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Letters and digits are kept; a minus sign before a number reads "minus" and a decimal point
// "point"; any other run of characters becomes one '_', none at either end.
inline std::string ValidName(std::string_view text) {
    std::string name;
    bool apart = false;
    const auto append = [&](std::string_view piece) {
        if (apart && !name.empty()) name += '_';
        apart = false;
        name += piece;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digitBefore = i > 0 && IsDigit(text[i - 1]);
        const bool wordBefore = i > 0 && IsLetterOrDigit(text[i - 1]);
        const bool digitAfter = i + 1 < text.size() && IsDigit(text[i + 1]);
        if (IsLetterOrDigit(c)) {
            append(std::string_view(&text[i], 1));
        } else if (c == '-' && digitAfter && !wordBefore) {
            append("minus");
        } else if (c == '.' && digitBefore && digitAfter) {
            name += "point";
        } else {
            apart = true;
        }
    }
    return name;
}

}  // namespace case_name_detail

// The parts written one after another, as a stream writes them, made a valid case name:
// CaseName("Blur", 16) is "Blur16", CaseName(-0.25f, " to ", 0.75f) "minus0point25_to_0point75".
template <typename... Parts>
std::string CaseName(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return case_name_detail::ValidName(text.str());
}

// A wide text as plain letters: its ASCII characters as they are, every other one as its code
// point ("設定" is " U8A2D  U5B9A ", which CaseName makes "U8A2D_U5B9A").
inline std::string Spelled(std::wstring_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string spelled;
    for (const wchar_t c : text) {
        const auto code = static_cast<unsigned long>(c);
        if (code < 0x80) {
            spelled += static_cast<char>(code);
            continue;
        }
        spelled += " U";
        for (int shift = 12; shift >= 0; shift -= 4) spelled += kHex[(code >> shift) & 0xF];
        spelled += ' ';
    }
    return spelled;
}

// The name generator for INSTANTIATE_TEST_SUITE_P: naming is a member pointer or a function of
// the case giving its name; a table whose rows may be alike names them from the case and its
// row number, naming(case, row).
template <typename Naming>
auto NamedBy(Naming naming) {
    return [naming](const auto& info) {
        if constexpr (std::is_invocable_v<Naming, decltype(info.param), std::size_t>)
            return CaseName(std::invoke(naming, info.param, info.index));
        else
            return CaseName(std::invoke(naming, info.param));
    };
}

}  // namespace halvora::test
