#pragma once
// A warning the window shows in a modal message box with an error icon and an
// OK button. Title and text are the program's own, used exactly as they stand.

#include <string_view>

namespace waterway {

struct UserMessage {
  std::string_view Title;
  std::string_view Text;
  friend bool operator==(const UserMessage&, const UserMessage&) = default;
};

inline constexpr std::string_view kWarningTitle = "Warning";

}  // namespace waterway
