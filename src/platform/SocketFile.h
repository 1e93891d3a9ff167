#pragma once

#include <QByteArray>
#include <QIODevice>

class CSocket;

// A socket seen as a device for archives. Reading takes what the socket has received, without
// waiting. Writing collects the bytes; Flush sends them as one write (waiting while the system
// cannot take them) and throws CFileException when that fails; DiscardOutput drops them.
class CSocketFile : public QIODevice {
public:
    explicit CSocketFile(CSocket* socket);
    ~CSocketFile() override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    qint64 bytesToWrite() const override { return m_output.size(); }

    void Flush();
    void DiscardOutput() { m_output.clear(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    CSocket* m_socket;
    QByteArray m_output;
};
