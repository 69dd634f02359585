#pragma once
// A stand-in for the windows' message boxes: every text shown is kept in
// order, and every question is answered "no".

#include <QString>
#include <vector>

#include "widgets/messages.h"

namespace kvo_test {

class RecordingMessages : public ui::Messages {
 public:
  std::vector<QString> shown;
  void Info(const QString& text) override { shown.push_back(text); }
  void Error(const QString& text) override { shown.push_back(text); }
  bool Question(const QString& text) override {
    shown.push_back(text);
    return false;
  }
};

}  // namespace kvo_test
