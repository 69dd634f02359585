#include "i18n/language.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <string>

#include "calc/text.h"

// The catalogues are compiled into this static library by rcc; a static
// library's resources are registered by a call, not by a static initialiser
// the linker would drop. Q_INIT_RESOURCE must stand outside any namespace.
static void RegisterCatalogues() { Q_INIT_RESOURCE(kvo_translations); }

namespace i18n {

namespace {

Language g_current = Language::Russian;

// calc::text's translator: Qt's translation of the text, or nothing when the
// catalogue has none (QCoreApplication::translate then hands back the
// source).
std::string Translate(const char* context, const char* source, const char* disambiguation) {
  const QString translated = QCoreApplication::translate(context, source, disambiguation);
  const QByteArray utf8 = translated.toUtf8();
  if (utf8 == QByteArray(source)) return {};
  return utf8.toStdString();
}

bool Load(QCoreApplication& application, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(name, folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
  if (name == "ru") return Language::Russian;
  if (name == "en") return Language::English;
  return std::nullopt;
}

Language ChooseLanguage(std::optional<Language> asked) {
  if (asked) return *asked;
  if (const char* variable = std::getenv("KVO_LANG")) {
    if (const auto named = LanguageNamed(variable)) return *named;
  }
  const QStringList languages = QLocale::system().uiLanguages();
  if (!languages.isEmpty() && QLocale(languages.first()).language() == QLocale::English)
    return Language::English;
  return Language::Russian;
}

bool Install(QCoreApplication& application, Language language) {
  g_current = language;
  // What Qt writes by the default locale (the file dialog's sizes and file
  // types) follows the program's language; the system's own regional
  // formats stay where it speaks that language.
  const QLocale::Language spoken =
      language == Language::English ? QLocale::English : QLocale::Russian;
  if (QLocale::system().language() != spoken)
    QLocale::setDefault(language == Language::English
                            ? QLocale(QLocale::English, QLocale::UnitedStates)
                            : QLocale(QLocale::Russian, QLocale::Russia));
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == Language::Russian) {
    calc::text::SetTranslator(nullptr);
    return Load(application, QStringLiteral("qtbase_ru"), qtFolder);
  }
  // Our catalogue is built into the program (Qt resource /i18n).
  static const bool registered = (RegisterCatalogues(), true);
  (void)registered;
  // Qt's own texts are English without a catalogue; Debian's qtbase_en holds
  // none, and loading it is only for a Qt that ships some.
  Load(application, QStringLiteral("qtbase_en"), qtFolder);
  const bool ours = Load(application, QStringLiteral("kvo_en"), QStringLiteral(":/i18n"));
  calc::text::SetTranslator(&Translate);
  return ours;
}

Language Current() { return g_current; }

}  // namespace i18n
