/*
 * Moves raw bytes between memory and a device, where each call transfers the full size or throws.
 */
#include "platform/Archive.h"

#include <QIODevice>

#include "platform/FileException.h"

CArchive::CArchive(QIODevice* device, Mode mode, std::function<bool()> moreData)
    : m_device(device), m_mode(mode), m_moreData(std::move(moreData))
{}

void CArchive::Write(const void* data, std::int64_t size)
{
    // A null device or the wrong mode fails just as a short write does.
    if (!m_device || m_mode != store || m_device->write(static_cast<const char*>(data), size) != size)
        throw CFileException(CFileException::generic);
}

void CArchive::Read(void* data, std::int64_t size)
{
    if (!m_device || m_mode != load)
        throw CFileException(CFileException::generic);
    auto* p = static_cast<char*>(data);
    std::int64_t got = 0;
    while (got < size) {
        const qint64 n = m_device->read(p + got, size - got);
        if (n < 0)
            throw CFileException(CFileException::generic);
        got += n;
        // After 3 of 7 bytes the loop asks the device for the other 4; only a read of 0 bytes
        // calls moreData, and without it the read ends here.
        if (got < size && n == 0 && !(m_moreData && m_moreData()))
            throw CFileException(CFileException::endOfFile);
    }
}

void CArchive::Flush()
{
    // Devices write through; nothing is buffered here.
}
