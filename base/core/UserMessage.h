#pragma once
// A message for the user, returned by logic to the window that called it;
// the window shows it in a message box. Texts are UTF-8.

#include <string>

namespace vantory {

enum class MessageIcon { None, Information, Question, Error };

struct UserMessage {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::Information;

    bool operator==(const UserMessage&) const = default;
};

}  // namespace vantory
