#include "CliCommon.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "model/LayoutFile.h"

bool IsHelpOption(const char* arg)
{
    return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
}

int PrintUsage(const CliCommand& command)
{
    std::cout << "usage: tessaro-cli " << command.name << " " << command.synopsis << "\n" << command.summary << "\n";
    return kExitOk;
}

int UsageError(const CliCommand& command, const std::string& message)
{
    std::cerr << "tessaro-cli " << command.name << ": " << message << "\n"
              << "usage: tessaro-cli " << command.name << " " << command.synopsis << "\n";
    return kExitUsage;
}

namespace {

// Up to count bytes of a layout file; false (after the message) when it cannot be read.
bool ReadLayoutBytes(const std::string& path, std::vector<std::uint8_t>& bytes)
{
#ifdef _WIN32
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot open " << path << ": " << std::strerror(errno) << "\n";
        return false;
    }
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return true;
#else
    // Opened without waiting and looked at first: a pipe or a device is refused before a read
    // could block, and a folder is named as one rather than read as an empty file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        std::cerr << "cannot open " << path << ": " << std::strerror(errno) << "\n";
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool dir = S_ISDIR(st.st_mode);
        ::close(fd);
        std::cerr << path << ": not a layout file (" << (dir ? std::strerror(EISDIR) : "not a regular file") << ")\n";
        return false;
    }
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            std::cerr << "cannot read " << path << ": " << std::strerror(e) << "\n";
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return true;
#endif
}

} // namespace

bool LoadLayoutForCli(const std::string& path, CBoard& board, int& colourToMove)
{
    // One byte more than a layout is enough to tell a wrong size; a huge input is never read
    // whole.
    std::vector<std::uint8_t> bytes(LayoutFile::Size + 1);
    if (!ReadLayoutBytes(path, bytes))
        return false;
    if (bytes.size() > LayoutFile::Size) {
        std::cerr << path << ": not a layout file (more than " << LayoutFile::Size << " bytes)\n";
        return false;
    }
    if (bytes.size() != LayoutFile::Size) {
        std::cerr << path << ": not a layout file (" << bytes.size() << " bytes, expected " << LayoutFile::Size << ")\n";
        return false;
    }
    short side = 0;
    if (!LayoutFile::Decode(bytes.data(), bytes.size(), board, side)) {
        std::cerr << path << ": not a layout file (no \"Tes\" magic)\n";
        return false;
    }
    if (side != 0 && side != 1) {
        std::cerr << path << ": side to move " << side << " is neither 0 (Black) nor 1 (White)\n";
        return false;
    }
    // As a game played from the file sees it: only discs count.
    LayoutFile::KeepOnlyDiscs(board);
    colourToMove = side + 1;
    return true;
}

bool ParseCount(const char* text, long long& value)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && *end == '\0' && value >= 0;
}
