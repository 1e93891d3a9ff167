#pragma once

#include "platform/FileError.h"

// The failure of an archive or a socket file, thrown where a message is read or sent and caught
// by the network player, which turns it into a log line or the game's end. It carries the same
// reason as a file result.
class CFileException : public CFileError {
public:
    using CFileError::CFileError;
};
