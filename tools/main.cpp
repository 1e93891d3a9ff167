// tessaro-cli: the game's rules and engine from the terminal.
#include <cstring>
#include <iostream>

#include "CliCommon.h"

#ifndef TESSARO_VERSION
// Used only when the build sets no version. It has to be a string literal, because --version joins
// it to the text around it at compile time.
#define TESSARO_VERSION "0"
#endif

namespace {

// A command can be run and shows up in the help only if it is listed here, in this order.
const CliCommand* const kCommands[] = {&kPerftCommand, &kBestMoveCommand, &kBenchCommand};

void Usage(std::ostream& out)
{
    out << "usage: tessaro-cli COMMAND [ARGUMENTS]\n"
           "       tessaro-cli [-h | --help | -v | --version]\n"
           "The rules and the computer player of Tessaro from the terminal.\n\n"
           "Commands:\n";
    for (const CliCommand* c : kCommands)
        out << "  " << c->name << " " << c->synopsis << "\n      " << c->summary << "\n";
    out << "\nEvery command takes --help. Exit status: 0 done, 1 a file that cannot be read or is no\n"
           "layout or a count past 64 bits, 2 an unknown command or option or a bad value.\n";
}

} // namespace

int main(int argc, char** argv)
{
    // A missing command is an error: the same text as --help, but on standard error and with
    // status 2.
    if (argc < 2) {
        Usage(std::cerr);
        return kExitUsage;
    }
    const char* const first = argv[1];
    if (IsHelpOption(first)) {
        Usage(std::cout);
        return kExitOk;
    }
    if (std::strcmp(first, "--version") == 0 || std::strcmp(first, "-v") == 0) {
        std::cout << "tessaro-cli " TESSARO_VERSION "\n";
        return kExitOk;
    }
    // The command gets only what follows its name: "perft 5" arrives as argc 1 with argv[0] "5".
    for (const CliCommand* c : kCommands)
        if (std::strcmp(first, c->name) == 0)
            return c->run(argc - 2, argv + 2);
    std::cerr << "tessaro-cli: " << (first[0] == '-' ? "unknown option '" : "unknown command '") << Printable(first)
              << "'\n"
              << "Try 'tessaro-cli --help'.\n";
    return kExitUsage;
}
