#pragma once

#include "platform/FileError.h"

// The failure of an archive or a socket file, thrown where a message is read or sent: the wire
// code unwinds through it to the one place that ends the network game. It carries the same
// reason as a file result.
class CFileException : public CFileError {
public:
    using CFileError::CFileError;
};
