/*
 * Chooses a language by matching the desktop's preferences against the translation files in a
 * folder, then registers translators for the program's texts and for Qt's. InstallSystemLanguage
 * chains these steps. One static pair of translators is shared by all calls, and Install empties
 * it before loading anything, so two languages are never mixed.
 */
#include "app/Translations.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/FileTypeRegistration.h"

namespace {

const QString kPrefix = QStringLiteral("tessaro_");
const QString kSuffix = QStringLiteral(".qm");

// QCoreApplication does not own the translators it is given, so they are kept alive here while
// installed.
struct Installed {
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

void RemoveCurrent()
{
    Installed& now = Current();
    // An empty slot is skipped, so calling this with nothing installed is harmless.
    for (auto* t : {&now.ours, &now.qt}) {
        if (*t)
            QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
}

} // namespace

QString CTranslations::ChooseLanguage(const QStringList& uiLanguages, const QStringList& shipped)
{
    // With only pt shipped, "pt-BR" becomes pt_BR, which is not found, and then pt, which is. Only
    // the first two parts of a name count: zh_Hans_CN tries zh_Hans, then zh.
    for (QString name : uiLanguages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        // English is the texts as written; "C" and "POSIX" name no language but mean the same.
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return QString();
        // The exact variant first (pt_BR), then the language alone (de for de_AT).
        const QString territory = name.section(QLatin1Char('_'), 1, 1);
        for (const QString& candidate : {territory.isEmpty() ? QString() : language + u'_' + territory, language})
            if (!candidate.isEmpty() && shipped.contains(candidate))
                return candidate;
    }
    return QString();
}

QStringList CTranslations::Shipped(const QString& folder)
{
    QStringList languages;
    for (const QString& file : QDir(folder).entryList({kPrefix + u'*' + kSuffix}, QDir::Files))
        languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    return languages;
}

QString CTranslations::Folder()
{
    return CFileTypeRegistration::InstalledDataDir(QCoreApplication::applicationFilePath()) +
           QStringLiteral("/tessaro/translations");
}

QString CTranslations::InstallSystemLanguage()
{
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(), Shipped(Folder()));
    // Empty also when the chosen file fails to load, so the result names what is really in use.
    return Install(language) ? language : QString();
}

bool CTranslations::Install(const QString& language)
{
    RemoveCurrent();
    if (language.isEmpty())
        return true;
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(kPrefix + language + kSuffix, Folder()))
        return false;
    QCoreApplication::installTranslator(ours.get());
    // Moving the pointer leaves the translator at the same address, so the one just registered
    // stays valid.
    Current().ours = std::move(ours);
    // Qt's own texts where Qt ships them; without them its buttons stay English.
    auto qt = std::make_unique<QTranslator>();
    // A failure here does not fail the call: the Qt slot stays empty and the program's own texts
    // are still translated.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        Current().qt = std::move(qt);
    }
    return true;
}
