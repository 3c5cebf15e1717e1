#pragma once
// A small staff table for the staff window and card: the CEO, and a few staff of each job with
// abilities that tell the columns apart.
#include "game/app/tables/XmlData_KO.hpp"

namespace staff_test {

class StaffTables : public game::XmlData_KO {
public:
    const game::TableDocument& staffXML() const override { return staff_; }

private:
    static std::string row(const char* id, const char* name, int rare, const char* job,
                           const char* personality) {
        return std::string("<staff><id>") + id + "</id><name>" + name + "</name><rare>" +
               std::to_string(rare) + "</rare><job>" + job +
               "</job><design>10</design><coding>20</coding><creative>30</creative>"
               "<media>40</media><personality>" +
               personality + "</personality><story>" + name + " has a story.</story></staff>";
    }
    game::TableDocument staff_{"<tallowBrook>" + row("1001", "데이비드", 1, "coding", "성실한") +
                                   row("1002", "Ahn", 1, "design", "친화적인") +
                                   row("1003", "Baek", 1, "coding", "활동적인") +
                                   row("2002", "Cho", 2, "creative", "예민한") +
                                   row("3002", "Doh", 3, "media", "창의적인") +
                                   row("4002", "Eom", 4, "media", "nobody") + "</tallowBrook>",
                               "staffXML"};
};

}  // namespace staff_test
