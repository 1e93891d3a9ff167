#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/FileException.h"

class QIODevice;

// A little-endian binary stream without tags over any device (file, buffer, socket).
// Failures throw CFileException: a short read is endOfFile.
class CArchive {
public:
    enum Mode { store, load };

    // For a socket, moreData is called when a read lacks bytes; it waits for them (keeping the
    // UI alive) and returns false when none will come.
    CArchive(QIODevice* device, Mode mode, std::function<bool()> moreData = {});

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    void Write(const void* data, std::int64_t size);
    void Read(void* data, std::int64_t size); // all of it, or throws

    CArchive& operator<<(std::int8_t v) { return Put(v); }
    CArchive& operator<<(std::uint8_t v) { return Put(v); }
    CArchive& operator<<(std::int16_t v) { return Put(v); }
    CArchive& operator<<(std::uint16_t v) { return Put(v); }
    CArchive& operator<<(std::int32_t v) { return Put(v); }
    CArchive& operator<<(std::uint32_t v) { return Put(v); }
    CArchive& operator>>(std::int8_t& v) { return Get(v); }
    CArchive& operator>>(std::uint8_t& v) { return Get(v); }
    CArchive& operator>>(std::int16_t& v) { return Get(v); }
    CArchive& operator>>(std::uint16_t& v) { return Get(v); }
    CArchive& operator>>(std::int32_t& v) { return Get(v); }
    CArchive& operator>>(std::uint32_t& v) { return Get(v); }

    void Flush();

private:
    template<class T> CArchive& Put(T v)
    {
        unsigned char b[sizeof(T)];
        auto u = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(v));
        for (std::size_t i = 0; i < sizeof(T); ++i)
            b[i] = static_cast<unsigned char>(u >> (8 * i));
        Write(b, sizeof(T));
        return *this;
    }
    template<class T> CArchive& Get(T& v)
    {
        unsigned char b[sizeof(T)];
        Read(b, sizeof(T));
        std::uint64_t u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            u |= static_cast<std::uint64_t>(b[i]) << (8 * i);
        v = static_cast<T>(static_cast<std::make_unsigned_t<T>>(u));
        return *this;
    }

    QIODevice* m_device;
    Mode m_mode;
    std::function<bool()> m_moreData;
};
