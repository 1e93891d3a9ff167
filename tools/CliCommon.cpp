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

std::string Printable(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    const auto escape = [&](unsigned char b) {
        if (b == '\t')
            out += "\\t";
        else if (b == '\n')
            out += "\\n";
        else if (b == '\r')
            out += "\\r";
        else
            out += {'\\', 'x', digits[b >> 4], digits[b & 15]};
    };
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = byte(i);
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7f)
                escape(b);
            else
                out += static_cast<char>(b);
            ++i;
            continue;
        }
        // The length of a well-formed UTF-8 sequence and the range of its second byte (which
        // rules out overlong forms, surrogates and values past U+10FFFF); 0 for a stray byte.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xbf;
        if (b >= 0xc2 && b <= 0xdf) {
            length = 2;
        } else if (b >= 0xe0 && b <= 0xef) {
            length = 3;
            low = b == 0xe0 ? 0xa0 : 0x80;
            high = b == 0xed ? 0x9f : 0xbf;
        } else if (b >= 0xf0 && b <= 0xf4) {
            length = 4;
            low = b == 0xf0 ? 0x90 : 0x80;
            high = b == 0xf4 ? 0x8f : 0xbf;
        }
        bool valid = length != 0 && i + length <= text.size() && byte(i + 1) >= low && byte(i + 1) <= high;
        for (std::size_t k = 2; valid && k < length; ++k)
            valid = byte(i + k) >= 0x80 && byte(i + k) <= 0xbf;
        if (!valid) {
            // The lead byte alone: what follows is judged on its own.
            escape(b);
            ++i;
            continue;
        }
        // U+0080..U+009F are the C1 controls: an 8-bit terminal reads 0x9b as CSI.
        if (b == 0xc2 && byte(i + 1) <= 0x9f) {
            escape(b);
            escape(byte(i + 1));
            i += 2;
            continue;
        }
        out.append(text, i, length);
        i += length;
    }
    return out;
}

int UsageError(const CliCommand& command, const std::string& message)
{
    // The message may quote an argument.
    std::cerr << "tessaro-cli " << command.name << ": " << Printable(message) << "\n"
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
        const int e = errno;
        std::cerr << "cannot open " << Printable(path) << ": " << std::strerror(e) << "\n";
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
        const int e = errno;
        std::cerr << "cannot open " << Printable(path) << ": " << std::strerror(e) << "\n";
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool dir = S_ISDIR(st.st_mode);
        ::close(fd);
        std::cerr << Printable(path) << ": not a layout file (" << (dir ? std::strerror(EISDIR) : "not a regular file")
                  << ")\n";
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
            std::cerr << "cannot read " << Printable(path) << ": " << std::strerror(e) << "\n";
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
        std::cerr << Printable(path) << ": not a layout file (more than " << LayoutFile::Size << " bytes)\n";
        return false;
    }
    if (bytes.size() != LayoutFile::Size) {
        std::cerr << Printable(path) << ": not a layout file (" << bytes.size() << " bytes, expected "
                  << LayoutFile::Size << ")\n";
        return false;
    }
    short side = 0;
    if (!LayoutFile::Decode(bytes.data(), bytes.size(), board, side)) {
        std::cerr << Printable(path) << ": not a layout file (no \"Tes\" magic)\n";
        return false;
    }
    if (side != 0 && side != 1) {
        std::cerr << Printable(path) << ": side to move " << side << " is neither 0 (Black) nor 1 (White)\n";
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
