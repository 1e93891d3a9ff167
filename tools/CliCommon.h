#pragma once

#include <string>

#include "model/Board.h"

// Loads a layout file for the terminal tool; prints the reason and returns false on failure.
bool LoadLayoutForCli(const std::string& path, CBoard& board, int& colourToMove);

// Parses a whole non-negative number; false for anything else.
bool ParseCount(const char* text, long long& value);
