#pragma once
// The language the programs speak and the catalogues that make it so.
// Russian is the programs' own language and the default; English is chosen
// when asked for, or when the system's first interface language is
// English. Every text of the programs goes through Qt's translation: the
// windows' through tr(), the rest through calc::text::Tr, which Install
// routes to QCoreApplication::translate.

#include <QCoreApplication>
#include <optional>
#include <string_view>

namespace i18n {

enum class Language { Russian, English };

// "ru" or "en"; nothing for any other text.
std::optional<Language> LanguageNamed(std::string_view name);

// The language to speak: `asked` when given (kvo-razv's --lang), else the
// KVO_LANG environment variable when it names one ("ru" or "en"), else
// English when the system's first interface language is English
// (QLocale::system().uiLanguages()), else Russian: under the C locale and
// every other language the programs stay Russian.
Language ChooseLanguage(std::optional<Language> asked = std::nullopt);

// Loads the programs' catalogue of the language (none for Russian, the
// language the texts are written in) and Qt's own catalogue of it (Qt's
// context menus, file dialogs and standard buttons: Debian's
// qt6-translations-l10n), and routes calc::text::Tr through them. False when
// a catalogue could not be loaded; the texts missing then stay Russian (ours)
// or English (Qt's). Call once, right after creating the application.
bool Install(QCoreApplication& application, Language language);

// The language Install set.
Language Current();

}  // namespace i18n
