#pragma once

#include <QException>

#include <string>

namespace ambrel {

// Carries a file-system failure of one settings write through its QFuture.
class SettingsWriteError : public QException {
 public:
  explicit SettingsWriteError(std::string message) : message_(std::move(message)) {}

  const char* what() const noexcept override { return message_.c_str(); }
  void raise() const override { throw *this; }
  SettingsWriteError* clone() const override { return new SettingsWriteError(*this); }

 private:
  std::string message_;
};

}  // namespace ambrel
