#pragma once
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace halvora::test {

// A fresh folder under the temporary directory for one test: the programs are copied in,
// files are written and read there, and everything, processes included, goes at the end.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    std::filesystem::path file(const std::string& name) const { return folder_ / name; }

    std::filesystem::path copyLauncher();  // Halvora.scr
    std::filesystem::path copyRenderer();  // Halvora.dll
    void copyPrograms() {
        copyLauncher();
        copyRenderer();
    }
    // Both programs in `folder` of the sandbox, which is made; its whole path.
    std::filesystem::path copyProgramsInto(const std::filesystem::path& folder);
    std::filesystem::path copyIn(const std::filesystem::path& from, const std::string& name);

    void writeFile(const std::string& name, const std::string& bytes) const;
    std::string readFile(const std::string& name) const;  // empty when missing
    bool exists(const std::string& name) const;

    // Ends every process whose program file lies in this folder.
    void killProcessesInside() const;

private:
    std::filesystem::path folder_;
};

// A file's bytes (empty when missing), and a file written with exactly these bytes.
std::string fileBytes(const std::filesystem::path& file);
void writeFileBytes(const std::filesystem::path& file, const std::string& bytes);

// The program file of a running process (empty when it cannot be asked).
std::wstring imagePath(DWORD processId);
// The processes whose program file lies in `folder` (or below it).
std::vector<DWORD> processesInside(const std::filesystem::path& folder);

}  // namespace halvora::test
