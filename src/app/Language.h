#pragma once

#include "FileError.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rq817 {

// The language the programs speak. English is the language of the texts as they stand
// in the code; every other is a translation shipped inside the programs.
inline const QString SourceLanguage = QStringLiteral("en");

// The translated languages, by the code --lang and the preferences file take.
const QStringList &translatedLanguages();

// Every language one may choose: English first, then the translations.
QStringList selectableLanguages();

// The language's own name for itself ("Deutsch", "简体中文"), for a menu of languages.
QString languageNativeName(const QString &code);

// The language a name stands for: a code of selectableLanguages() or a locale name
// that falls back to one ("de_AT", "zh-CN", "pt", "C"). Nothing for a language that
// has no translation, nor for a name that is no language.
std::optional<QString> languageNamed(const QString &name);

// The language --lang names: as languageNamed, and English for a language that has no
// translation ("fr", "zh_TW"), as the system's would be. Nothing for a name that is no
// language ("xx", "").
std::optional<QString> languageOfOption(const QString &name);

// The first of a system's preferred languages (QLocale::uiLanguages) that has a
// translation, or English; English preferred before any other wins.
QString languageForSystem(const QStringList &uiLanguages);

// What a wrong --lang is told: the name given and the languages there are.
QString unknownLanguageText(const QString &given);

// Where the programs keep their own preferences (not the tracker tool's RUDEdar.ini):
// preferences.ini in the user's configuration folder.
QString preferencesFilePath();

// The choice stored by rememberLanguage, if it names a language.
std::optional<QString> rememberedLanguage(const QString &preferencesFile);
FileOutcome rememberLanguage(const QString &preferencesFile, const QString &code);
// Drops the choice stored, so that the next start speaks the system's language.
FileOutcome forgetLanguage(const QString &preferencesFile);

// The language to speak: the one given on the command line, else the one remembered,
// else the system's. `given` must already be a code of selectableLanguages().
QString chosenLanguage(const std::optional<QString> &given, const QString &preferencesFile,
                       const QStringList &uiLanguages);

// The value of the last --lang among a program's arguments (its name first), as
// "--lang xx" or "--lang=xx", found before the program parses them: texts made while
// parsing, such as the help, are made in that language. Nothing after "--" counts.
std::optional<QString> languageArgument(const QStringList &arguments);

// At a program's start: installs the language of --lang, else the one remembered, else
// the system's. A --lang that names no language is returned for the program to refuse,
// in the language it would otherwise have spoken, which is installed. A program that
// keeps no choice of its own passes an empty preferences file.
std::optional<QString> installStartLanguage(const QStringList &arguments,
                                            const QString &preferencesFile,
                                            const QStringList &uiLanguages);

// Makes the application speak the language: our translation and Qt's own (its
// buttons, dialogs and command-line help) are installed, any installed before removed.
// English installs none, so that every text stays as written. Needs a
// QCoreApplication; returns whether our translation was found (always, for English).
bool installLanguage(const QString &code);

// The language installLanguage last installed; English before any.
QString installedLanguage();

// A language chosen by the user: installed, unless it is spoken already, and spoken
// from now on whatever the system's is.
void chooseLanguage(const QString &code);
// The system's language again, as if none had been chosen.
void followSystemLanguage(const QStringList &uiLanguages);
// Whether the language spoken is the system's because none was chosen, at the start
// (no --lang, nothing remembered) or since followSystemLanguage.
bool followsSystemLanguage();

} // namespace rq817
