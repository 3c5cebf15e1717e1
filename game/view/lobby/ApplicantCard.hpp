#pragma once
// One applicant's card in the lobby window: ground by personality, portrait, level 1, stars,
// job, name and personality, the four abilities and its buttons. A waiting applicant can be
// hired or dismissed; the special one hired or renewed, and it shows its countdown.
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class ApplicantCard : public platform::display::Sprite {
public:
    static constexpr double HEIGHT = 142;

    // What the card shows of the applicant's staff row.
    struct Applicant {
        std::string staffId;
        std::string name;
        std::string personality;
        // 0 sincere to 4 creative, by the edition's texts.
        int32_t personalityIdx = 0;
        int32_t rare = 0;
        std::string job;
        int32_t coding = 0, creative = 0, media = 0, design = 0;
    };

    ApplicantCard(const Applicant& applicant, bool isSpecial);

    const bool isSpecial;
    platform::core::Ref<platform::display::Button> hireApplicantBtn;
    // The waiting applicant's only.
    platform::core::Ref<platform::display::Button> removeApplicantBtn;
    // The special applicant's only.
    platform::core::Ref<platform::display::Button> refreshSpecialBtn;
    platform::core::Ref<platform::display::TextField> ramainTimeForSpecialText;

    const char* kind() const override { return "ApplicantCard"; }

private:
    void addPicture(const std::string& name, double scale, double x, double y);
    platform::core::Ref<platform::display::TextField> addText(const std::string& text, double x,
                                                              double y, double width, double size);
    platform::core::Ref<platform::display::Button> addButton(const std::string& name, double x,
                                                             double y);
};

}  // namespace game
