// tessaro-cli: the game's rules and engine from the terminal.
#include <cstring>
#include <iostream>

int RunPerft(int argc, char** argv);
int RunBestMove(int argc, char** argv);
int RunBench(int argc, char** argv);

namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(int argc, char** argv);
};

const Command kCommands[] = {
    {"perft", "perft DEPTH [FILE.lts]   count the positions DEPTH plies ahead", RunPerft},
    {"bestmove", "bestmove [--level N] FILE.lts   the computer's move for the side to move (level 0..9, default 4)", RunBestMove},
    {"bench", "bench [--plain]   search the fixed bench positions; the node total is the search's signature", RunBench},
};

void Usage()
{
    std::cerr << "usage: tessaro-cli COMMAND ...\n";
    for (const Command& c : kCommands)
        std::cerr << "  " << c.usage << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        Usage();
        return 2;
    }
    for (const Command& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0)
            return c.run(argc - 2, argv + 2);
    std::cerr << "unknown command: " << argv[1] << "\n";
    Usage();
    return 2;
}
