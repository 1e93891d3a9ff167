/*
 * Sorts a command's arguments, in one pass from left to right, into option values, flags, plain
 * words and a wish for help, which the command then reads from the object's fields. Parse stops at
 * the first argument it cannot place, after UsageError has printed why, so the caller only returns
 * the exit code. The fields are appended to and not cleared, so every parse needs a fresh object.
 */
#include "CliArgs.h"

#include <algorithm>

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
        // A negative number is a value out of range, not an option: no option starts with a digit.
        const bool negativeNumber = arg.size() >= 2 && arg[0] == '-' && arg[1] >= '0' && arg[1] <= '9';
        if (optionsEnded || arg.size() < 2 || arg[0] != '-' || negativeNumber) {
            words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Parsing goes on after a help option, so a bad option further along still makes the call
        // fail.
        if (IsHelpOption(argv[i])) {
            helpWanted = true;
            continue;
        }
        // Without '=' eq is npos and name is the whole argument; "--level=3" gives "--level" and
        // "3".
        const std::size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        if (known(valueOptions, name)) {
            if (eq != std::string::npos) {
                values.emplace_back(name, arg.substr(eq + 1));
            } else if (i + 1 < argc) {
                // The next argument is taken whatever it looks like, even one starting with a
                // dash, and the increment keeps it from being parsed again.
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
