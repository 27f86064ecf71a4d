#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace game::data {

/// An SQLite failure with its extended result code.
class SQLiteException : public std::runtime_error {
 public:
  SQLiteException(int result, const std::string& message) : std::runtime_error(message), result_(result) {}
  /// The extended SQLite result code.
  int Result() const { return result_; }

 private:
  int result_;
};

/// An insert or update refused because mapped columns marked not null were left empty.
class NotNullConstraintViolationException : public SQLiteException {
 public:
  NotNullConstraintViolationException(int result, const std::string& message,
                                      std::vector<std::string> columns)
      : SQLiteException(result, message), columns_(std::move(columns)) {}
  /// The not-null columns whose values were null.
  const std::vector<std::string>& Columns() const { return columns_; }

 private:
  std::vector<std::string> columns_;
};

}  // namespace game::data
