#pragma once

#include <string>
#include <vector>

#include "model/Board.h"

// One command of tessaro-cli: its synopsis and summary for --help, and what it runs with the
// arguments after its name.
struct CliCommand {
    const char* name;
    const char* synopsis; // the arguments after the name
    const char* summary;
    int (*run)(int argc, char** argv);
};

extern const CliCommand kPerftCommand;
extern const CliCommand kBestMoveCommand;
extern const CliCommand kBenchCommand;

// The conventions every command keeps: --help (or -h) prints its usage on standard output and
// ends with 0; an unknown option or a bad value is refused on standard error with 2.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1; // a file that cannot be read or is no layout; a count too large
constexpr int kExitUsage = 2;

bool IsHelpOption(const char* arg);
int PrintUsage(const CliCommand& command); // on standard output; returns kExitOk
int UsageError(const CliCommand& command, const std::string& message);

// Text from the command line as it may be shown on a terminal: control characters (C0, DEL and
// C1) and bytes that are no UTF-8 written as \t, \n, \r or \xHH, so that a name can never move
// the cursor, recolour or retitle the terminal; everything else as it is.
std::string Printable(const std::string& text);

// Loads a layout file for the terminal tool; prints the reason and returns false on failure.
bool LoadLayoutForCli(const std::string& path, CBoard& board, int& colourToMove);

// Parses a whole non-negative number; false for anything else.
bool ParseCount(const char* text, long long& value);
