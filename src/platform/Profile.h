#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

// Per-user settings by section and value name, in the spirit of the application profile:
// QSettings under "Kestrin Software"/"Tessaro", one group per section. Failures are ignored.
namespace Profile {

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

// Writes pending changes through to the store.
void Flush();

// Called for every value read or written (section, entry, write); lets tests check which
// values a record touches and in what order. An empty function turns it off.
using Trace = std::function<void(const QString& section, const QString& entry, bool write)>;
void SetTrace(Trace trace);

} // namespace Profile
