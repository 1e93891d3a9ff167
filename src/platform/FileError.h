#pragma once

#include <QString>

#include "platform/Result.h"

// Why a file or the settings store could not be read or written: the kind of failure, the
// file's name and the system's words for it, when it gave any. Only the window that started
// the operation makes a message of it.
class CFileError {
public:
    // badPath: a name that must not be used as it is (one with a control character).
    enum Cause {
        none,
        generic,
        fileNotFound,
        accessDenied,
        endOfFile,
        diskFull,
        badFormat,
        notRegularFile,
        tooLarge,
        badPath
    };

    CFileError(Cause c = none, QString name = QString(), QString reason = QString())
        : m_cause(c), m_strFileName(std::move(name)), m_strReason(std::move(reason))
    {}

    Cause m_cause;
    QString m_strFileName;
    QString m_strReason;
};

// What the file and settings operations hand back: their value, or why they failed.
template<class T> using CFileResult = CResult<T, CFileError>;
