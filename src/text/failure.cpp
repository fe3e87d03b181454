// Filling the placeholders of the German failure messages.
#include "shell/failure.h"

#include "text/windows1252.h"

std::string fillMessage(const char* utf8Pattern, const std::string& argument) {
  std::string pattern = windows1252::literal(utf8Pattern);
  const auto at = pattern.find("%s");
  if (at == std::string::npos) return pattern;
  return pattern.replace(at, 2, argument);
}
