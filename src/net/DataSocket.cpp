/*
 * Carries whole messages over a connected socket through a loading and a storing archive that
 * share one socket file. OpenArchives has to come first: until then ReadMessage throws and
 * WriteMessage does nothing. Arrival and closing are passed on to the owner, if one is set.
 */
#include "net/DataSocket.h"

#include <cstdint>

#include "net/NetMessage.h"
#include "net/SocketOwner.h"
#include "platform/Archive.h"
#include "platform/FileException.h"
#include "platform/SocketFile.h"

CDataSocket::CDataSocket() = default;

CDataSocket::~CDataSocket()
{
    // The archives before the file they use, then the connection.
    m_pArchiveOut.reset();
    m_pArchiveIn.reset();
    m_pFile.reset();
    Close();
}

void CDataSocket::OpenArchives()
{
    // Both archives point to the old file, so they go before it is replaced.
    m_pArchiveOut.reset();
    m_pArchiveIn.reset();
    m_pFile = std::make_unique<CSocketFile>(this);
    m_pArchiveIn = std::make_unique<CArchive>(m_pFile.get(), CArchive::load);
    m_pArchiveOut = std::make_unique<CArchive>(m_pFile.get(), CArchive::store);
}

bool CDataSocket::HasMessage() const
{
    unsigned char header[CNetMessage::kHeaderSize];
    if (Peek(reinterpret_cast<char*>(header), sizeof header) < qint64(sizeof header))
        return false;
    // The kind is little-endian in bytes 3 to 6: 02 01 00 00 gives 258. It decides how long the
    // whole message is.
    const auto kind = static_cast<std::int32_t>(std::uint32_t(header[3]) | std::uint32_t(header[4]) << 8 |
                                                std::uint32_t(header[5]) << 16 | std::uint32_t(header[6]) << 24);
    return BytesAvailable() >= CNetMessage::EncodedSize(kind);
}

void CDataSocket::ReadMessage(CNetMessage& msg)
{
    if (!m_pArchiveIn)
        throw CFileException(CFileException::generic);
    msg.Serialize(*m_pArchiveIn);
}

void CDataSocket::WriteMessage(CNetMessage& msg)
{
    if (!m_pArchiveOut)
        return;
    msg.Serialize(*m_pArchiveOut);
    m_pArchiveOut->Flush();
    m_pFile->Flush();
}

void CDataSocket::AbortOutput()
{
    if (!m_pArchiveOut)
        return;
    m_pFile->DiscardOutput();
    // m_pFile stays, since the input archive still reads through it.
    m_pArchiveOut.reset();
}

void CDataSocket::DiscardInput()
{
    char sink[512];
    // Only the socket is drained here; the input archive is not touched.
    while (Receive(sink, sizeof sink) > 0) {}
}

void CDataSocket::OnReceive()
{
    CPlayerSocket::OnReceive();
    if (m_pOwner)
        m_pOwner->OnMessage();
}

void CDataSocket::OnClose()
{
    CPlayerSocket::OnClose();
    if (m_pOwner)
        m_pOwner->OnConnectionClosed();
}
