#pragma once

#include <string_view>

// Each target takes any bytes, and throws when the system breaks a promise. A refusal is no fault.
namespace tolvaren::fuzz {

/// An envelope, through every step that it can reach, up to the PDF.
void tryDeclaration(std::string_view input);

/// One value, through every format and verifier. Display settings may follow it, each behind a tab.
void tryValue(std::string_view input);

/// A print template, for a declaration that is accepted.
void tryTemplate(std::string_view input);

} // namespace tolvaren::fuzz
