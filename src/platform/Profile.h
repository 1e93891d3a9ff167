#pragma once

#include <functional>

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "platform/FileError.h"

// Per-user settings by section and value name, in the spirit of the application profile: the
// INI file QSettings keeps for "Kestrin Software"/"Tessaro", one group per section (the registry
// key on Windows). Values are read once and written by Flush only, which never leaves a damaged
// or cut-short file behind.
namespace Profile {

// A stored integer as its text: false for anything but a whole number. A number beyond the
// range of int (a DWORD above INT_MAX, say) reads as INT_MAX or INT_MIN, so that the readers'
// clamps take it to the right end of their ranges.
bool ParseStoredInt(const QString& stored, int& value);

// The default when the value is absent or no whole number.
int GetProfileInt(const QString& section, const QString& entry, int defaultValue);
bool WriteProfileInt(const QString& section, const QString& entry, int value);
QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue = QString());
bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
// False when the value is absent.
bool GetProfileBinary(const QString& section, const QString& entry, QByteArray& out);
bool WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& value);

// Removes every setting of the application (the unregister switch).
void RemoveAll();

// The file the settings live in (for messages and tests).
QString StorePath();

// Writes this run's changes to the file, on top of what another copy of the program may have
// stored meanwhile. The old file is replaced only by a complete new one. A failure, named after
// StorePath, when the changes could not be stored; the old file is then as it was.
CFileResult<void> Flush();

// How reading the file that is there went at start: a failure (named after StorePath) when it
// is no regular file or could not be read; success when it was read or there was none. A file
// that could not be read is never written over.
CFileResult<void> ReadResult();

// Called for every value read or written (section, entry, write); lets tests check which
// values a record touches and in what order. An empty function turns it off.
using Trace = std::function<void(const QString& section, const QString& entry, bool write)>;
void SetTrace(Trace trace);

// Makes the store hold value for "section/entry" as if the file had held it (an invalid
// QVariant: as if the file had no such value); nothing is written. Lets the fuzzer feed the
// readers every form a hand-edited file can give without touching the disk.
void SetStoredValue(const QString& key, const QVariant& value);

} // namespace Profile
