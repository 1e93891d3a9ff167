#pragma once

#include <memory>

#include <QFile>
#include <QSaveFile>
#include <QString>

// A file or archive failure; carries the cause and the file's name.
class CFileException {
public:
    enum Cause { none, generic, fileNotFound, accessDenied, endOfFile, diskFull, badFormat };

    CFileException(Cause c, QString name = QString()) : m_cause(c), m_strFileName(std::move(name)) {}

    Cause m_cause;
    QString m_strFileName;
};

// A file that reports failures by CFileException. Opened for writing it goes through a
// temporary file that replaces the target only when Close succeeds, so a failed write never
// destroys what was there.
class CFile {
public:
    enum OpenFlags { modeRead = 1, modeCreateWrite = 2 };

    CFile() = default;
    ~CFile(); // an unclosed write is discarded
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // False (with the cause in error, when given) when the file cannot be opened.
    bool Open(const QString& path, OpenFlags flags, CFileException* error = nullptr);
    // Reads up to count bytes; returns how many arrived (fewer at the end of the file).
    qint64 Read(void* buffer, qint64 count);
    // Writes all count bytes or throws.
    void Write(const void* buffer, qint64 count);
    // Finishes the file; for a write this is when the target is replaced. Throws on failure.
    void Close();
    // Drops a pending write; the target stays as it was.
    void Abort();

    QIODevice* Device() const;
    bool IsOpen() const;

private:
    QString m_path;
    std::unique_ptr<QFile> m_read;
    std::unique_ptr<QSaveFile> m_write;
};
