/*
 * Reads a whole file into memory and replaces one in a single step, both on plain POSIX calls. A
 * replacement goes through a temporary file in the same folder: write, set the mode, flush, close,
 * then rename over the old path. Failures become messages with the errno text, and a failed
 * replacement removes the temporary file.
 */
#include "replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace halvora {
namespace {

std::string failure(const std::string& what) { return what + ": " + std::strerror(errno); }

// write may take only part of the text, so the rest is offered again until nothing is left; an
// interruption by a signal just repeats the call.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// umask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
mode_t modeForNewFile() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool readWholeFile(const std::filesystem::path& path, std::optional<std::string>& text, std::string& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        text.reset();
        return true;
    }
    if (fd < 0) {
        error = failure("cannot read " + path.string());
        return false;
    }
    std::string content;
    char buffer[65536];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Built before close, which could overwrite errno.
            error = failure("cannot read " + path.string());
            close(fd);
            return false;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    text = std::move(content);
    return true;
}

bool replaceFile(const std::filesystem::path& path, std::string_view text, std::string& error) {
    std::string beside = path.string() + ".halvora-XXXXXX";
    const int fd = mkstemp(beside.data());
    if (fd < 0) {
        error = failure("cannot write beside " + path.string());
        return false;
    }
    struct stat old;
    // mkstemp creates the file for its owner alone, so the mode has to be set explicitly.
    const mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : modeForNewFile();
    std::string problem;
    // Written and on the disk before it takes the old file's place.
    if (!writeAll(fd, text) || fchmod(fd, mode) != 0 || fsync(fd) != 0) problem = failure("cannot write " + beside);
    // close runs even after an earlier problem, whose message is kept.
    if (close(fd) != 0 && problem.empty()) problem = failure("cannot write " + beside);
    if (problem.empty() && rename(beside.c_str(), path.c_str()) != 0) {
        problem = failure("cannot put " + beside + " in the place of " + path.string());
    }
    if (!problem.empty()) {
        unlink(beside.c_str());
        error = problem;
        return false;
    }
    return true;
}

}  // namespace halvora
