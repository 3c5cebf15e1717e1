#pragma once
// The words of the mails the server writes itself, in each edition's language.
#include <cstdint>
#include <string>

#include "server/Edition.hpp"

namespace server {

class MailTexts {
public:
    // The display name of a sender kind ("secretary", "securities", "company").
    static std::string sender(const Edition& edition, const std::string& kind);
    static std::string salaryTitle(const Edition& edition);
    // The body of the salary notice for a bill of `amount`.
    static std::string salaryContent(const Edition& edition, int64_t amount);
};

}  // namespace server
