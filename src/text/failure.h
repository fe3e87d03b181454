// SPDX-License-Identifier: GPL-3.0-or-later
// The one failure type of the program: a German message that ends the running handler.
#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

class Failure : public std::exception {
 public:
  // message: Windows-1252 bytes, as the user will read them.
  explicit Failure(std::string message) : message_(std::move(message)) {}

  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A message with its one "%s" filled in; pattern and argument are Windows-1252.
std::string fillMessage(std::string_view pattern, const std::string& argument);
// A message with its placeholders "%s" filled in their order; a "%s" inside an argument stays as it is.
std::string fillMessage(std::string_view pattern, std::initializer_list<std::string_view> arguments);
