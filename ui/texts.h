#pragma once
// Fixed texts of the window: caption, credits line, about and help messages.
// UTF-8; lines of the messages are separated by a single "\r".

// The terms both programs' about boxes state, between their names and how
// to get help: a literal, so that each box is one string.
#define KVO_ABOUT_TERMS                                                    \
  "Разработчик: авторы программы Kvo_MOLTEVANIR.\r"                      \
  "Программа распространяется свободно: ее можно копировать\r"          \
  "и передавать другим без ограничений и без оплаты,\r"                  \
  "сохраняя эти сведения о программе.\r"                                 \
  "Результаты работы программы разрешается использовать\r"              \
  "в коммерческих целях.\r"                                              \
  "Ввиду возможных ошибок человека и техники разработчик\r"              \
  "не несет материальной или иной ответственности за прямой или кос-\r" \
  "венный ущерб, причиненный в результате использования\r"               \
  "программы.\r"

namespace ui {

extern const char* const kWindowCaption;
extern const char* const kCreditsText;
extern const char* const kAboutText;  // 14 lines
extern const char* const kHelpText;   // 49 lines

}  // namespace ui
