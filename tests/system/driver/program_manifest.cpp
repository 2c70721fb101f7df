#include "driver/program_manifest.h"

#include <windows.h>
#include <objbase.h>
#include <shlwapi.h>
#include <xmllite.h>

#include <memory>
#include <string_view>

namespace halvora::test {
namespace {

constexpr wchar_t kAssemblyV1[] = L"urn:schemas-microsoft-com:asm.v1";
constexpr wchar_t kAssemblyV3[] = L"urn:schemas-microsoft-com:asm.v3";
constexpr wchar_t kCompatibility[] = L"urn:schemas-microsoft-com:compatibility.v1";

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename T>
using Owned = std::unique_ptr<T, Releaser>;

// An element's namespace and name, as "{namespace}name".
std::wstring Qualified(std::wstring_view space, std::wstring_view name) {
    return L"{" + std::wstring(space) + L"}" + std::wstring(name);
}

std::wstring Path(std::initializer_list<std::wstring> steps) {
    std::wstring path;
    for (const std::wstring& step : steps)
        path += L"/" + step;
    return path;
}

std::wstring Current(IXmlReader& reader, HRESULT (STDMETHODCALLTYPE IXmlReader::*part)(LPCWSTR*, UINT*)) {
    LPCWSTR text = nullptr;
    UINT length = 0;
    if (FAILED((reader.*part)(&text, &length)) || text == nullptr) return {};
    return std::wstring(text, length);
}

Owned<IXmlReader> ReaderOver(const std::string& bytes) {
    // XmlLite has no import library in the cross toolchain: its one entry is looked up.
    using CreateReader = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);
    const HMODULE xmllite = LoadLibraryW(L"xmllite.dll");
    if (xmllite == nullptr) return nullptr;
    const auto create =
        reinterpret_cast<CreateReader>(reinterpret_cast<void*>(GetProcAddress(xmllite, "CreateXmlReader")));
    IXmlReader* reader = nullptr;
    if (create == nullptr || FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader), nullptr)))
        return nullptr;
    Owned<IXmlReader> owned(reader);
    Owned<IStream> input(
        SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
    if (!input || FAILED(owned->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit)) ||
        FAILED(owned->SetInput(input.get())))
        return nullptr;
    return owned;
}

}  // namespace

std::optional<std::string> manifestBytes(const std::filesystem::path& program) {
    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return std::nullopt;
    std::optional<std::string> bytes;
    if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {  // RT_MANIFEST
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
        if (data != nullptr) bytes.emplace(data, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return bytes;
}

std::optional<ProgramManifest> parseManifest(const std::string& bytes) {
    const Owned<IXmlReader> reader = ReaderOver(bytes);
    if (!reader) return std::nullopt;

    const std::wstring assembly = Qualified(kAssemblyV1, L"assembly");
    const std::wstring supportedOs =
        Path({assembly, Qualified(kCompatibility, L"compatibility"), Qualified(kCompatibility, L"application"),
              Qualified(kCompatibility, L"supportedOS")});
    const std::wstring settings =
        Path({assembly, Qualified(kAssemblyV3, L"application"), Qualified(kAssemblyV3, L"windowsSettings")});
    const std::wstring dpiAware = settings + Path({Qualified(kWindowsSettings2005, L"dpiAware")});
    const std::wstring dpiAwareness = settings + Path({Qualified(kWindowsSettings2016, L"dpiAwareness")});
    const std::wstring dependency =
        Path({assembly, Qualified(kAssemblyV1, L"dependency"), Qualified(kAssemblyV1, L"dependentAssembly"),
              Qualified(kAssemblyV1, L"assemblyIdentity")});

    ProgramManifest manifest;
    std::vector<std::wstring> open;  // the path of every element not yet ended
    std::wstring text;               // of the innermost element
    XmlNodeType node{};
    HRESULT step = S_OK;
    while ((step = reader->Read(&node)) == S_OK) {
        switch (node) {
            case XmlNodeType_Element: {
                const std::wstring path = (open.empty() ? std::wstring() : open.back()) +
                                          Path({Qualified(Current(*reader, &IXmlReader::GetNamespaceUri),
                                                          Current(*reader, &IXmlReader::GetLocalName))});
                const bool empty = reader->IsEmptyElement() != FALSE;
                for (HRESULT a = reader->MoveToFirstAttribute(); a == S_OK; a = reader->MoveToNextAttribute()) {
                    const std::wstring name = Current(*reader, &IXmlReader::GetLocalName);
                    const std::wstring value = Current(*reader, &IXmlReader::GetValue);
                    if (path == supportedOs && name == L"Id") manifest.supportedOs.push_back(value);
                    if (path == dependency && name == L"name") manifest.dependencies.push_back(value);
                }
                reader->MoveToElement();
                text.clear();
                if (!empty) open.push_back(path);
                break;
            }
            case XmlNodeType_Text:
                text += Current(*reader, &IXmlReader::GetValue);
                break;
            case XmlNodeType_EndElement:
                if (open.empty()) return std::nullopt;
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

std::optional<std::wstring> systemWindowsSetting(const std::filesystem::path& program, const wchar_t* settingsNamespace,
                                                 const wchar_t* name) {
    ACTCTXW description{};
    description.cbSize = sizeof description;
    description.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    description.lpSource = program.c_str();
    description.lpResourceName = MAKEINTRESOURCEW(1);
    const HANDLE context = CreateActCtxW(&description);
    if (context == INVALID_HANDLE_VALUE) return std::nullopt;
    wchar_t value[64] = {};
    SIZE_T written = 0;
    const BOOL found = QueryActCtxSettingsW(0, context, settingsNamespace, name, value, std::size(value), &written);
    ReleaseActCtx(context);
    if (!found) return std::nullopt;
    return std::wstring(value);
}

}  // namespace halvora::test
