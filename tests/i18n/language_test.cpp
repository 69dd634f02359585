// The language the programs choose, and the texts Tr gives once a catalogue
// is installed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "calc/display_format.h"
#include "calc/text.h"
#include "i18n/language.h"

namespace {

// The language this test program chooses when started afresh (Qt reads the
// system's languages once, at start) with KVO_LANG (null: unset) and LANG,
// the other locale variables unset.
std::string ChosenUnder(const char* kvoLang, const char* lang, const char* asked) {
  std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u KVO_LANG";
  if (kvoLang) command += std::string(" KVO_LANG=") + kvoLang;
  command += std::string(" LANG=") + lang + " '" +
             std::filesystem::read_symlink("/proc/self/exe").string() + "' --print-language";
  if (asked) command += std::string(" ") + asked;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "(not started)";
  char buffer[64] = {};
  const size_t read = fread(buffer, 1, sizeof buffer - 1, pipe);
  pclose(pipe);
  return std::string(buffer, read);
}

struct ChoiceCase {
  const char* kvoLang;  // null: unset
  const char* lang;
  const char* asked;  // null: nothing asked (kvo-razv without --lang)
  const char* expected;
};

TEST(Language, ChosenByTheAskThenKvoLangThenTheSystemsFirstLanguage) {
  const ChoiceCase cases[] = {
      {nullptr, "ru_RU.UTF-8", nullptr, "ru"},
      {nullptr, "C.UTF-8", nullptr, "ru"},
      {nullptr, "C", nullptr, "ru"},
      {nullptr, "de_DE.UTF-8", nullptr, "ru"},
      {nullptr, "en_US.UTF-8", nullptr, "en"},
      {nullptr, "en_GB.UTF-8", nullptr, "en"},
      {"en", "ru_RU.UTF-8", nullptr, "en"},
      {"en", "C", nullptr, "en"},
      {"ru", "en_US.UTF-8", nullptr, "ru"},
      {"fr", "en_US.UTF-8", nullptr, "en"},  // a name it does not know is passed over
      {"en", "en_US.UTF-8", "ru", "ru"},     // asked for wins
      {"ru", "C", "en", "en"},
  };
  for (const ChoiceCase& c : cases)
    EXPECT_EQ(ChosenUnder(c.kvoLang, c.lang, c.asked), c.expected)
        << "KVO_LANG=" << (c.kvoLang ? c.kvoLang : "(unset)") << " LANG=" << c.lang
        << " asked " << (c.asked ? c.asked : "nothing");
}

TEST(Language, NamesAreTheTwoLetterCodes) {
  EXPECT_EQ(i18n::LanguageNamed("en"), i18n::Language::English);
  EXPECT_EQ(i18n::LanguageNamed("ru"), i18n::Language::Russian);
  EXPECT_EQ(i18n::LanguageNamed("EN"), std::nullopt);
  EXPECT_EQ(i18n::LanguageNamed(""), std::nullopt);
}

// The catalogue built into the program answers Tr; back in Russian the
// texts are the source texts again.
TEST(Language, TheBuiltInCatalogueTranslatesAndRussianIsTheSource) {
  ASSERT_TRUE(i18n::Install(*QCoreApplication::instance(), i18n::Language::English));
  EXPECT_TRUE(calc::text::Translated());
  EXPECT_EQ(calc::text::Tr("calc", "мм"), "mm");
  EXPECT_EQ(calc::display::Format(calc::Units::Mm).Unit(), "mm");
  // A text the catalogue lacks stays as written.
  EXPECT_EQ(calc::text::Tr("calc", "нет такого текста"), "нет такого текста");
  // Qt's own catalogue of the language is loaded too.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").isEmpty(), false);

  i18n::Install(*QCoreApplication::instance(), i18n::Language::Russian);
  EXPECT_FALSE(calc::text::Translated());
  EXPECT_EQ(calc::text::Tr("calc", "мм"), "мм");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  // The child ChosenUnder starts: print the choice and end.
  if (argc >= 2 && std::string(argv[1]) == "--print-language") {
    const auto asked = argc >= 3 ? i18n::LanguageNamed(argv[2]) : std::nullopt;
    std::fputs(i18n::ChooseLanguage(asked) == i18n::Language::English ? "en" : "ru", stdout);
    return 0;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
