#include "platform/Profile.h"

#include <QFile>
#include <QSettings>

namespace {

QSettings& Store()
{
    // Created on first use, after the test or the application has set its environment.
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrin Software"),
                              QStringLiteral("Tessaro"));
    return settings;
}

Profile::Trace& TraceHook()
{
    static Profile::Trace trace;
    return trace;
}

QString Key(const QString& section, const QString& entry, bool write = false)
{
    if (TraceHook())
        TraceHook()(section, entry, write);
    return section + QLatin1Char('/') + entry;
}

} // namespace

namespace Profile {

int GetProfileInt(const QString& section, const QString& entry, int defaultValue)
{
    const QVariant v = Store().value(Key(section, entry));
    if (!v.isValid())
        return defaultValue;
    // Stored DWORDs come back as text in a new process; read them with unsigned semantics
    // first so that values above INT_MAX wrap as a DWORD would.
    bool ok = false;
    const QString text = v.toString().trimmed();
    const qlonglong n = text.toLongLong(&ok);
    if (!ok)
        return defaultValue;
    return static_cast<int>(static_cast<quint32>(n));
}

bool WriteProfileInt(const QString& section, const QString& entry, int value)
{
    Store().setValue(Key(section, entry, true), value);
    return true;
}

QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue)
{
    const QVariant v = Store().value(Key(section, entry));
    return v.isValid() ? v.toString() : defaultValue;
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    Store().setValue(Key(section, entry, true), value);
    return true;
}

bool GetProfileBinary(const QString& section, const QString& entry, QByteArray& out)
{
    const QVariant v = Store().value(Key(section, entry));
    if (!v.isValid())
        return false;
    out = v.toByteArray();
    return true;
}

bool WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& value)
{
    Store().setValue(Key(section, entry, true), value);
    return true;
}

void RemoveAll()
{
    Store().clear();
    Store().sync();
    QFile::remove(Store().fileName());
}

QString StorePath()
{
    return Store().fileName();
}

void Flush()
{
    Store().sync();
}

void SetTrace(Trace trace)
{
    TraceHook() = std::move(trace);
}

} // namespace Profile
