#pragma once

#include <memory>

#include "net/PlayerSocket.h"

class CArchive;
class CNetMessage;
class CSocketFile;

// The connected socket of a network game: messages go out and come in through two archives
// over the socket seen as a file.
class CDataSocket : public CPlayerSocket {
public:
    CDataSocket();
    ~CDataSocket() override;

    // The socket file and both archives over it; called once the socket is connected.
    void OpenArchives();
    // Whether a whole message has arrived and waits to be read.
    bool HasMessage() const;
    // Decodes the next message into msg. Throws CFileException when it cannot be read.
    void ReadMessage(CNetMessage& msg);
    // Encodes msg and sends it as one write at once. Without an output archive (never opened,
    // or dropped by AbortOutput) nothing is sent and nothing is reported. Throws CFileException
    // when the write fails.
    void WriteMessage(CNetMessage& msg);
    // Drops the output archive with whatever it has not sent.
    void AbortOutput();
    // Throws away everything received so far.
    void DiscardInput();

protected:
    void OnReceive() override;
    void OnClose() override;

private:
    std::unique_ptr<CSocketFile> m_pFile;
    std::unique_ptr<CArchive> m_pArchiveIn;
    std::unique_ptr<CArchive> m_pArchiveOut;
};
