/*
 * Reads pass straight through to the socket, while writes only grow m_output, so no write reaches
 * the socket or fails before Flush.
 */
#include "platform/SocketFile.h"

#include "platform/FileException.h"
#include "platform/Socket.h"

CSocketFile::CSocketFile(CSocket* socket) : m_socket(socket)
{
    // Unbuffered: the device must not read ahead into the next message.
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

CSocketFile::~CSocketFile() = default;

qint64 CSocketFile::bytesAvailable() const
{
    return QIODevice::bytesAvailable() + m_socket->BytesAvailable();
}

void CSocketFile::Flush()
{
    if (m_output.isEmpty())
        return;
    // Send may pump events while it waits, so m_output is emptied first: bytes written meanwhile
    // start a new batch, and a failed batch is not sent again.
    const QByteArray bytes = m_output;
    m_output.clear();
    if (!m_socket->Send(bytes))
        throw CFileException(CFileException::generic);
}

qint64 CSocketFile::readData(char* data, qint64 maxSize)
{
    return m_socket->Receive(data, maxSize);
}

qint64 CSocketFile::writeData(const char* data, qint64 size)
{
    m_output.append(data, size);
    return size;
}
