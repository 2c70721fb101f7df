/*
 * Checks a program's manifest by two routes and gathers the mismatches in one failure message.
 * manifestSays takes the raw resource bytes from manifestBytes through parseManifest, which walks
 * the XML once and files what it finds by full element path; it then asks an activation context
 * built from the same resource for the two DPI settings. A missing resource or XML that does not
 * parse ends the check at once, while later mismatches are added up so that one run shows them
 * together.
 */
#include "driver/program_manifest.h"

#include <windows.h>
#include <objbase.h>
#include <shlwapi.h>
#include <xmllite.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace halvora::test {
namespace {

// Namespace names are matched as whole strings, so an element of the right name under another
// namespace does not count.
constexpr wchar_t kAssemblyV1[] = L"urn:schemas-microsoft-com:asm.v1";
constexpr wchar_t kAssemblyV3[] = L"urn:schemas-microsoft-com:asm.v3";
constexpr wchar_t kCompatibility[] = L"urn:schemas-microsoft-com:compatibility.v1";

// What a manifest declares, each entry taken only where the system looks for it (its element's
// namespace and every ancestor's included).
struct ProgramManifest {
    std::vector<std::wstring> supportedOs;   // Id of each compatibility/application/supportedOS
    std::vector<std::wstring> dpiAware;      // text of each windowsSettings/dpiAware (2005 settings)
    std::vector<std::wstring> dpiAwareness;  // text of each windowsSettings/dpiAwareness (2016 settings)
    std::vector<std::wstring> dependencies;  // name of each dependency/dependentAssembly/assemblyIdentity
};

// The Windows versions a program says it was made for: 7, 8, 8.1, and 10 and 11 (one id).
const std::vector<std::wstring> kSupportedWindows = {
    L"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
    L"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
    L"{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
    L"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
};

constexpr wchar_t kWindowsSettings2005[] = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
constexpr wchar_t kWindowsSettings2016[] = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

// COM objects end with Release, not delete. unique_ptr does not call its deleter on a null
// pointer, so no null check is needed here.
struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename T>
using Owned = std::unique_ptr<T, Releaser>;

// An element's namespace and name, as "{namespace}name".
std::wstring qualified(std::wstring_view space, std::wstring_view name) {
    // The braces keep the two parts apart; an element without a namespace becomes "{}name".
    return L"{" + std::wstring(space) + L"}" + std::wstring(name);
}

// Puts a slash before every step, the first included, so results can be chained: joined({a, b})
// gives "/a/b", and appending joined({c}) gives "/a/b/c". parseManifest builds both the wanted
// paths and the current one this way, so they compare as plain strings.
std::wstring joined(std::initializer_list<std::wstring> steps) {
    std::wstring path;
    for (const std::wstring& step : steps)
        path += L"/" + step;
    return path;
}

// `part` selects the getter, so one helper serves namespace, name and value. The text belongs to
// the reader and holds only until it moves on, hence the copy; a failed call gives an empty
// string.
std::wstring current(IXmlReader& reader, HRESULT (STDMETHODCALLTYPE IXmlReader::*part)(LPCWSTR*, UINT*)) {
    LPCWSTR text = nullptr;
    UINT length = 0;
    if (FAILED((reader.*part)(&text, &length)) || text == nullptr) return {};
    return std::wstring(text, length);
}

// Gives null when any step fails. `bytes` need not outlive the call, as the memory stream holds
// its own copy, and the reader keeps its own reference to the stream after `input` is released.
Owned<IXmlReader> readerOver(const std::string& bytes) {
    // XmlLite has no import library in the cross toolchain: its one entry is looked up.
    using CreateReader = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);
    // The DLL stays loaded, because the code of the returned reader lives in it.
    const HMODULE xmllite = LoadLibraryW(L"xmllite.dll");
    if (xmllite == nullptr) return nullptr;
    const auto create =
        reinterpret_cast<CreateReader>(reinterpret_cast<void*>(GetProcAddress(xmllite, "CreateXmlReader")));
    IXmlReader* reader = nullptr;
    if (create == nullptr || FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader), nullptr)))
        return nullptr;
    // Owned from here on, so that the early return below releases the reader too.
    Owned<IXmlReader> owned(reader);
    Owned<IStream> input(
        SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
    // With DTDs prohibited, a manifest that has a DOCTYPE makes Read fail, and parseManifest then
    // gives nothing.
    if (!input || FAILED(owned->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit)) ||
        FAILED(owned->SetInput(input.get())))
        return nullptr;
    return owned;
}

// The bytes of `program`'s manifest resource; nothing when it has none.
std::optional<std::string> manifestBytes(const std::filesystem::path& program) {
    // Mapped as data: none of the program's code runs and its imports are not loaded, but its
    // resources can be found.
    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return std::nullopt;
    std::optional<std::string> bytes;
    if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {  // RT_MANIFEST
        // The pointer leads into the mapped module, so the bytes must be copied before
        // FreeLibrary.
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
        if (data != nullptr) bytes.emplace(data, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return bytes;
}

// The manifest parsed with XmlLite; nothing when it is not well-formed XML.
std::optional<ProgramManifest> parseManifest(const std::string& bytes) {
    const Owned<IXmlReader> reader = readerOver(bytes);
    if (!reader) return std::nullopt;

    const std::wstring assembly = qualified(kAssemblyV1, L"assembly");
    const std::wstring supportedOs =
        joined({assembly, qualified(kCompatibility, L"compatibility"), qualified(kCompatibility, L"application"),
                qualified(kCompatibility, L"supportedOS")});
    const std::wstring settings =
        joined({assembly, qualified(kAssemblyV3, L"application"), qualified(kAssemblyV3, L"windowsSettings")});
    const std::wstring dpiAware = settings + joined({qualified(kWindowsSettings2005, L"dpiAware")});
    const std::wstring dpiAwareness = settings + joined({qualified(kWindowsSettings2016, L"dpiAwareness")});
    const std::wstring dependency =
        joined({assembly, qualified(kAssemblyV1, L"dependency"), qualified(kAssemblyV1, L"dependentAssembly"),
                qualified(kAssemblyV1, L"assemblyIdentity")});

    ProgramManifest manifest;
    // Each entry is a whole path, not a single name, so back() compares directly with the wanted
    // paths and a child's path is back() plus one step.
    std::vector<std::wstring> open;  // the path of every element not yet ended
    // Cleared at every start and end tag, so an end tag sees only the text since the tag before
    // it. For an element that holds nothing but text, that is all of it.
    std::wstring text;               // of the innermost element
    XmlNodeType node{};
    HRESULT step = S_OK;
    while ((step = reader->Read(&node)) == S_OK) {
        switch (node) {
            case XmlNodeType_Element: {
                // Built while the reader stands on the element: the loop below moves it to the
                // attributes, where the same calls would give the attribute's name.
                const std::wstring path = (open.empty() ? std::wstring() : open.back()) +
                                          joined({qualified(current(*reader, &IXmlReader::GetNamespaceUri),
                                                            current(*reader, &IXmlReader::GetLocalName))});
                const bool empty = reader->IsEmptyElement() != FALSE;
                for (HRESULT a = reader->MoveToFirstAttribute(); a == S_OK; a = reader->MoveToNextAttribute()) {
                    const std::wstring name = current(*reader, &IXmlReader::GetLocalName);
                    const std::wstring value = current(*reader, &IXmlReader::GetValue);
                    // Repeated elements add repeated entries, so an Id listed twice shows up as a
                    // difference in manifestSays.
                    if (path == supportedOs && name == L"Id") manifest.supportedOs.push_back(value);
                    if (path == dependency && name == L"name") manifest.dependencies.push_back(value);
                }
                reader->MoveToElement();
                text.clear();
                // An element closed within its own tag gets no EndElement node. Were it pushed,
                // nothing would pop it and every later path would be too long.
                if (!empty) open.push_back(path);
                break;
            }
            case XmlNodeType_Text:
                text += current(*reader, &IXmlReader::GetValue);
                break;
            case XmlNodeType_EndElement:
                if (open.empty()) return std::nullopt;
                // Compared before pop_back, while back() still names the element that ends here.
                // The text is kept as it stands, blanks included.
                if (open.back() == dpiAware) manifest.dpiAware.push_back(text);
                if (open.back() == dpiAwareness) manifest.dpiAwareness.push_back(text);
                open.pop_back();
                text.clear();
                break;
            default:
                break;
        }
    }
    // S_FALSE: the end of a well-formed document; anything else is an error in it.
    if (step != S_FALSE || !open.empty()) return std::nullopt;
    return manifest;
}

// A windows setting as the system reads it from `program`'s manifest (an activation context made
// from the resource); nothing when the system refuses the manifest or finds no such setting.
std::optional<std::wstring> systemWindowsSetting(const std::filesystem::path& program, const wchar_t* settingsNamespace,
                                                 const wchar_t* name) {
    ACTCTXW description{};
    description.cbSize = sizeof description;
    // Without this flag lpResourceName is ignored; it names the same resource 1 that manifestBytes
    // reads.
    description.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    description.lpSource = program.c_str();
    description.lpResourceName = MAKEINTRESOURCEW(1);
    const HANDLE context = CreateActCtxW(&description);
    // Failure is INVALID_HANDLE_VALUE here, not null.
    if (context == INVALID_HANDLE_VALUE) return std::nullopt;
    // A value that does not fit, terminator included, makes the query fail and so counts as no
    // setting.
    wchar_t value[64] = {};
    SIZE_T written = 0;
    const BOOL found = QueryActCtxSettingsW(0, context, settingsNamespace, name, value, std::size(value), &written);
    // Released before `found` is looked at, so both returns leave nothing open; the value is
    // already in the local buffer.
    ReleaseActCtx(context);
    if (!found) return std::nullopt;
    return std::wstring(value);
}

// Cuts each character down to one byte, so only ASCII comes through unchanged. It serves the
// failure messages; the comparisons use the wide strings.
std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Two texts give {"a", "b"} and none gives {}. The list starts as a single brace, so a size above
// 1 means that an entry precedes and a comma is due.
std::string listed(const std::vector<std::wstring>& texts) {
    std::string list = "{";
    for (const std::wstring& text : texts)
        list += (list.size() > 1 ? ", \"" : "\"") + narrow(text) + "\"";
    return list + "}";
}

// Turns an expected text into the list that a matching manifest yields: empty text, empty list. A
// manifest with the element twice gives two entries and so never matches.
std::vector<std::wstring> oneOrNone(const std::wstring& text) {
    return text.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{text};
}

}  // namespace

::testing::AssertionResult manifestSays(const std::filesystem::path& program, const ExpectedManifest& expected) {
    const std::optional<std::string> bytes = manifestBytes(program);
    if (!bytes) return ::testing::AssertionFailure() << program.string() << " has no resource 1 of type 24";
    const std::optional<ProgramManifest> manifest = parseManifest(*bytes);
    if (!manifest) return ::testing::AssertionFailure() << "not well-formed XML:\n" << *bytes;

    std::string differences;
    // Order and number must match as well. Finding "true" where nothing is wanted adds a line such
    // as: dpiAware: {"true"}, not {}.
    const auto compare = [&](const char* what, const std::vector<std::wstring>& found,
                             const std::vector<std::wstring>& wanted) {
        if (found != wanted) differences += std::string("\n") + what + ": " + listed(found) + ", not " + listed(wanted);
    };
    // Sorted copies, because the order of the ids in a manifest is free; a missing, extra or
    // doubled id still differs.
    std::vector<std::wstring> versions = manifest->supportedOs, wantedVersions = kSupportedWindows;
    std::sort(versions.begin(), versions.end());
    std::sort(wantedVersions.begin(), wantedVersions.end());
    compare("supportedOS", versions, wantedVersions);
    compare("dpiAware", manifest->dpiAware, oneOrNone(expected.dpiAware));
    compare("dpiAwareness", manifest->dpiAwareness, oneOrNone(expected.dpiAwareness));
    compare("dependentAssembly", manifest->dependencies, {});
    // Nothing becomes an empty list, so a setting the system does not give compares like an
    // element that is absent.
    const auto system = [&](const wchar_t* space, const wchar_t* name) {
        const std::optional<std::wstring> value = systemWindowsSetting(program, space, name);
        return value ? std::vector<std::wstring>{*value} : std::vector<std::wstring>{};
    };
    compare("dpiAware as the system reads it", system(kWindowsSettings2005, L"dpiAware"), oneOrNone(expected.dpiAware));
    compare("dpiAwareness as the system reads it", system(kWindowsSettings2016, L"dpiAwareness"),
            oneOrNone(expected.dpiAwareness));
    if (!differences.empty()) return ::testing::AssertionFailure() << program.string() << differences;
    return ::testing::AssertionSuccess();
}

}  // namespace halvora::test
