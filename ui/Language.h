// The languages of the window. Each catalog in translations/ (velmara_<code>.ts)
// is compiled by lrelease and built into the program; its code ("en",
// "zh_CN") names the language. Showing a language installs two translators:
// the program's catalog, through which every text of the table (core/Texts.h)
// is looked up, and Qt's own catalog for its standard buttons and file
// dialogs. Installing them sends every widget a QEvent::LanguageChange, on
// which each window sets its captions again.
//
// The language shown at start-up is the one the user chose in the Language
// menu, kept in the settings (QSettings with the application's organisation
// and name), or else the one the desktop's languages pick.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velmara {

// The codes of the built-in catalogs, sorted.
QStringList CatalogLanguages();

// The name of a catalog's language in that language: its LanguageName text
// ("中文", "English"). Empty for a code with no catalog.
QString LanguageNameOf(const QString& code);

// The catalog that the desktop's languages pick. `uiLanguages` is the list
// QLocale::system().uiLanguages() gives (BCP 47 names such as "zh-TW" or
// "en-US", most preferred first; POSIX names such as "zh_CN" are taken too).
// The first of them that a catalog serves wins: a catalog of the same name,
// else one of the same language ("zh-TW" takes "zh_CN"). Where none does,
// English.
QString SystemLanguage(const QStringList& uiLanguages);

// The language the user chose, from the settings, when it names a built-in
// catalog.
std::optional<QString> StoredLanguage();

// The language to start in: the stored choice, else the desktop's.
QString StartupLanguage(const QStringList& uiLanguages);
QString StartupLanguage();

// The code of the language shown; empty before the first ShowLanguage.
QString ShownLanguage();

// Shows `code`, a built-in catalog's code, without storing it: installs its
// translators in place of the previous language's (each widget hears of it
// through a posted LanguageChange event). False, with nothing changed, for a
// code with no catalog.
bool ShowLanguage(const QString& code);

// The user's choice in the Language menu: shows `code` and stores it in the
// settings for the next start.
bool ChooseLanguage(const QString& code);

}  // namespace velmara
