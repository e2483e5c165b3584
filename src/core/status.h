#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/errors.h"

namespace kwfp {

// The outcome of a rule or a conversion: success, or an error with the detail that follows its message.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : m_error(error) {}
  Status(Error error, std::string detail) : m_error(error), m_detail(std::move(detail)) {}

  [[nodiscard]] bool ok() const { return m_error == Error::None; }
  [[nodiscard]] Error error() const { return m_error; }
  [[nodiscard]] const std::string& detail() const { return m_detail; }

 private:
  Error m_error = Error::None;
  std::string m_detail;
};

inline Status require(bool holds, Error otherwise) { return holds ? Error::None : otherwise; }

// Applies the rules to the subject in their order, up to the first that fails.
template <class Subject, class... Rules>
Status inOrder(Subject& subject, Rules&&... rules) {
  Status failure;
  const auto passes = [&](Status status) {
    if (status.ok()) return true;
    failure = std::move(status);
    return false;
  };
  (passes(std::invoke(rules, subject)) && ...);
  return failure;
}

}  // namespace kwfp

// Returns from the calling function when the status is a failure.
#define KWFP_TRY(expression)                                            \
  do {                                                                  \
    if (::kwfp::Status tried = (expression); !tried.ok()) return tried; \
  } while (false)
