// What Explorer and the uninstall list show of the released files: one version number in every
// one of them, and the launcher's icon in the sizes Explorer draws.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "driver/driver.h"
#include "installation.h"

namespace halvora::test {
namespace {

namespace fs = std::filesystem;

// Keeps a file's whole version block in data_ and answers each query from it. An empty data_ means
// the block could not be read, and present() is how a caller tells. The pointers that
// VerQueryValueW hands back lead into data_, so they hold only while the object lives unchanged.
class VersionResource {
public:
    explicit VersionResource(const fs::path& file) {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
        data_.resize(size);
        // A read that fails after the resize would leave a buffer of zero bytes that looks like a
        // resource, so it is emptied again and present() stays truthful.
        if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, data_.data())) data_.clear();
    }
    bool present() const { return !data_.empty(); }

    // FILEVERSION and PRODUCTVERSION as "a.b.c.d".
    std::wstring fileVersion() const { return numbers(fixed()->dwFileVersionMS, fixed()->dwFileVersionLS); }
    std::wstring productVersion() const { return numbers(fixed()->dwProductVersionMS, fixed()->dwProductVersionLS); }

    // A string of the first language the resource lists.
    std::wstring text(const wchar_t* name) const {
        // The layout of one entry in the translation table: two 16-bit values, four bytes in all.
        // The table may list several entries; only the first is read.
        struct Translation {
            WORD language, codePage;
        }* translation = nullptr;
        UINT length = 0;
        // A table shorter than one entry counts as no translation, since the code below reads both
        // of its fields.
        if (!VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                            &length) ||
            length < sizeof(Translation)) {
            return L"(no translation)";
        }
        wchar_t path[128];
        // The string table is named by language and code page as four hex digits each: language
        // 0x0411 with code page 0x04b0 and the name FileVersion gives
        // \StringFileInfo\041104b0\FileVersion.
        swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage, name);
        wchar_t* value = nullptr;
        if (!VerQueryValueW(data_.data(), path, reinterpret_cast<void**>(&value), &length)) return L"(missing)";
        return value;
    }

private:
    const VS_FIXEDFILEINFO* fixed() const {
        static const VS_FIXEDFILEINFO none{};
        VS_FIXEDFILEINFO* info = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data_.data(), L"\\", reinterpret_cast<void**>(&info), &length)) return &none;
        return info;
    }
    static std::wstring numbers(DWORD high, DWORD low) {
        std::wostringstream out;
        out << HIWORD(high) << L'.' << LOWORD(high) << L'.' << HIWORD(low) << L'.' << LOWORD(low);
        return out.str();
    }
    std::vector<BYTE> data_;
};

TEST(ReleaseFiles, EachCarriesTheProjectVersion) {
    const struct {
        fs::path file;
        const wchar_t* description;
    } files[] = {
        {releaseProgram("Halvora.scr"), L"Halvora screen saver"},
        {releaseProgram("Halvora.dll"), L"Halvora renderer"},
        {installerProgram(), L"Halvora setup"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file.string());
        const VersionResource version(f.file);
        // The string and number checks below need a loaded block, so a file without one ends the
        // test here.
        ASSERT_TRUE(version.present());
        // The binary fields have four parts and are compared with the quad form; the strings
        // further down are compared with projectVersion() instead.
        EXPECT_EQ(version.fileVersion(), projectVersionQuad());
        EXPECT_EQ(version.productVersion(), projectVersionQuad());
        EXPECT_EQ(version.text(L"FileVersion"), projectVersion());
        EXPECT_EQ(version.text(L"ProductVersion"), projectVersion());
        EXPECT_EQ(version.text(L"ProductName"), L"Halvora");
        EXPECT_EQ(version.text(L"FileDescription"), f.description);
    }
}

// Explorer shows a program's first icon group.
BOOL CALLBACK takeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
    *reinterpret_cast<LPCWSTR*>(found) = name;
    // Ends the enumeration after one name, so the caller keeps the first group and not the last.
    return FALSE;
}

TEST(ReleaseFiles, TheLaunchersIconComesIn16And32And48And256Pixels) {
    // Mapped as data only: the resources can be read while no code of the screen saver runs.
    const HMODULE program = LoadLibraryExW(releaseProgram("Halvora.scr").c_str(), nullptr,
                                           LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr);
    LPCWSTR first = nullptr;
    EnumResourceNamesW(program, MAKEINTRESOURCEW(14), takeFirstName,
                       reinterpret_cast<LONG_PTR>(&first));  // RT_GROUP_ICON
    ASSERT_NE(first, nullptr);
    const auto group = iconGroup(program, first);
    ASSERT_TRUE(group.has_value());
    std::set<int> sizes;
    for (const IconGroupEntry& entry : group->entries) {
        EXPECT_EQ(entry.width, entry.height);
        EXPECT_EQ(entry.bitCount, 32);
        // The width field in an icon directory is a single byte, so 256 does not fit and is stored
        // as 0.
        sizes.insert(entry.width == 0 ? 256 : entry.width);
    }
    // A set ignores repeats and order, but one size too many or too few fails the comparison.
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 256}));

    // The largest is stored compressed; the system still makes an icon of it.
    const HICON large = static_cast<HICON>(LoadImageW(program, first, IMAGE_ICON, 256, 256, 0));
    ASSERT_NE(large, nullptr);
    ICONINFO info{};
    // GetIconInfo makes new bitmaps for the caller, which is why both are deleted below besides
    // the icon itself.
    ASSERT_TRUE(GetIconInfo(large, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 256);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(large);
    FreeLibrary(program);
}

}  // namespace
}  // namespace halvora::test
