#pragma once

#include <string>
#include <utility>
#include <vector>

#include "CliCommon.h"

// The arguments of one command taken apart: options with values (--name V or --name=V), flags,
// and the words that are no option ("--" ends the options; a negative number is a word).
class CCliArgs {
public:
    // valueOptions take a value, flags do not. False (after UsageError) for anything else.
    bool Parse(const CliCommand& command, int argc, char** argv, const std::vector<std::string>& valueOptions,
               const std::vector<std::string>& flags);

    bool helpWanted = false;
    std::vector<std::pair<std::string, std::string>> values; // in the order given
    std::vector<std::string> flagsSet;
    std::vector<std::string> words;

    bool Has(const std::string& flag) const;
};
