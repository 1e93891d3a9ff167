#pragma once

#include <QString>
#include <QStringList>

// The program in the desktop's language: our texts and Qt's own (the buttons of message boxes,
// the file and colour dialogs) from the translations shipped for that language. English, the
// language of the sources, needs none.
class CTranslations {
public:
    // The first of the desktop's languages (most preferred first, as the locale gives them:
    // LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that the program speaks, as the suffix of its
    // translation file ("de", "pt_BR"); empty for English, also when an English entry comes
    // before any language shipped, or none is.
    static QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& shipped);
    // The languages with a translation file in folder.
    static QStringList Shipped(const QString& folder);
    // Where the program's translation files lie: beside its data, as installed, and so also
    // in a build folder.
    static QString Folder();

    // Installs the desktop's language; returns the one installed, empty for English.
    static QString InstallSystemLanguage();
    // Installs language (a suffix as ChooseLanguage gives, or empty for English) in place of
    // the one before; false when its file cannot be loaded, which leaves English.
    static bool Install(const QString& language);
};
