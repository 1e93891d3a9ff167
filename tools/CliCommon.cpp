#include "CliCommon.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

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

bool LoadLayoutForCli(const std::string& path, CBoard& board, int& colourToMove)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot open " << path << "\n";
        return false;
    }
    // One byte more than a layout is enough to tell a wrong size; a huge or endless input
    // (a device, a stray big file) is never read whole.
    std::vector<std::uint8_t> bytes(LayoutFile::Size + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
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
