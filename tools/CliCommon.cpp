#include "CliCommon.h"

#include <algorithm>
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

bool CCliArgs::Has(const std::string& flag) const
{
    return std::find(flagsSet.begin(), flagsSet.end(), flag) != flagsSet.end();
}

bool CCliArgs::Parse(const CliCommand& command, int argc, char** argv, const std::vector<std::string>& valueOptions,
                     const std::vector<std::string>& flags)
{
    const auto known = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (IsHelpOption(argv[i])) {
            helpWanted = true;
            continue;
        }
        const std::size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        if (known(valueOptions, name)) {
            if (eq != std::string::npos) {
                values.emplace_back(name, arg.substr(eq + 1));
            } else if (i + 1 < argc) {
                values.emplace_back(name, argv[++i]);
            } else {
                UsageError(command, name + " wants a value");
                return false;
            }
        } else if (known(flags, name) && eq == std::string::npos) {
            flagsSet.push_back(name);
        } else if (known(flags, name)) {
            UsageError(command, name + " takes no value");
            return false;
        } else {
            UsageError(command, "unknown option '" + arg + "'");
            return false;
        }
    }
    return true;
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
