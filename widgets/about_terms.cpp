#include "widgets/about_terms.h"

#include <QCoreApplication>

namespace ui {

// Lines are joined by a lone carriage return, as in every message of the
// program; the message box turns them into line breaks when it shows them.
const char* const kAboutTerms =
    QT_TRANSLATE_NOOP("ui",
                      "Разработчик: авторы программы Kvo_MOLTEVANIR.\r"
                      "Программа распространяется свободно: ее можно копировать\r"
                      "и передавать другим без ограничений и без оплаты,\r"
                      "сохраняя эти сведения о программе.\r"
                      "Результаты работы программы разрешается использовать\r"
                      "в коммерческих целях.\r"
                      "Ввиду возможных ошибок человека и техники разработчик\r"
                      "не несет материальной или иной ответственности за прямой или кос-\r"
                      "венный ущерб, причиненный в результате использования\r"
                      "программы.\r");

QString AboutText(const char* context, const char* about) {
  // One substitution: the terms hold no "%".
  return QCoreApplication::translate(context, about)
      .arg(QCoreApplication::translate("ui", kAboutTerms));
}

}  // namespace ui
