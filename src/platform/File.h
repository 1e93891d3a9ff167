#pragma once

#include <memory>

#include <QFile>
#include <QSaveFile>
#include <QString>

#include "platform/FileError.h"

// A file whose operations hand back their result, with the reason when they fail. Only regular
// files are opened: a pipe, a device or a folder is refused before anything could block on it.
// Opened for writing it goes through a temporary file that replaces the target only when Close
// succeeds, so a failed write never destroys what was there. Where no file may be made beside the target (a folder the user
// may not write in) but the target itself may be written, it is written in place: Close then
// succeeds only when every byte arrived, and a failed write leaves the target empty.
class CFile {
public:
    enum OpenFlags { modeRead = 1, modeCreateWrite = 2 };

    CFile() = default;
    ~CFile(); // an unclosed write is discarded
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    CFileResult<void> Open(const QString& path, OpenFlags flags);
    // Reads up to count bytes: how many arrived (fewer at the end of the file).
    CFileResult<qint64> Read(void* buffer, qint64 count);
    // Writes all count bytes, or fails.
    CFileResult<void> Write(const void* buffer, qint64 count);
    // Finishes the file; for a write this is when the target is replaced.
    CFileResult<void> Close();
    // Drops a pending write; the target stays as it was.
    void Abort();

    QIODevice* Device() const;

    // Why a path that is there is no regular file, in the system's words where it has them.
    static QString NotRegularReason(bool directory);

    // The whole file, opened as Open opens it for reading (regular files only, nothing that
    // could block), when it holds at most maxSize bytes; tooLarge when it holds more.
    static CFileResult<QByteArray> ReadAll(const QString& path, qint64 maxSize);

    // File names as the system hands them over (bytes) and back. Valid UTF-8 decodes as usual;
    // a byte that is not part of it is kept as the code unit U+DC00 + byte, which no valid name
    // decodes to, so that every name survives the way to Open. DisplayName shows those bytes as
    // the replacement character.
    static QString DecodeName(const QByteArray& name);
    static QByteArray EncodeName(const QString& name);
    static QString DisplayName(const QString& name);
    bool IsOpen() const;
    // The target is being written in place (no temporary file could be made beside it).
    bool IsWritingInPlace() const { return m_direct != nullptr; }

private:
    void FailDirect();

    QString m_path;
    QString m_target; // for a write: the file at the end of any links, which is replaced
    std::unique_ptr<QFile> m_read;
    std::unique_ptr<QSaveFile> m_write;
    std::unique_ptr<QFile> m_direct;
};
