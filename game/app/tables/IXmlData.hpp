/*
 * Separates the code that reads game tables from the edition that supplies them. The edition is
 * chosen once and handed out as a pointer to this interface, and readers then ask it for a table
 * by getter without knowing the language.
 */
#pragma once
// Read-only access to the 18 game-data tables of the edition in play. Each getter hands out
// the same document at every call.
#include "game/app/tables/TableDocument.hpp"

namespace game {

// Every getter is pure, so an edition that leaves one out cannot be instantiated.
class IXmlData {
public:
    // Virtual because the chosen edition is owned and deleted through a pointer to this base.
    virtual ~IXmlData() = default;

    // Returned by const reference: the edition keeps ownership and callers cannot alter the table.
    virtual const TableDocument& projectXML() const = 0;
    virtual const TableDocument& staffXML() const = 0;
    virtual const TableDocument& openOfficeXML() const = 0;
    virtual const TableDocument& upgradeOfficeXML() const = 0;
    virtual const TableDocument& loanXML() const = 0;
    virtual const TableDocument& depositXML() const = 0;
    virtual const TableDocument& investXML() const = 0;
    virtual const TableDocument& floorQuestXML() const = 0;
    virtual const TableDocument& projectQuestXML() const = 0;
    virtual const TableDocument& staffQuestXML() const = 0;
    virtual const TableDocument& stockQuestXML() const = 0;
    virtual const TableDocument& otherQuestXML() const = 0;
    virtual const TableDocument& dialogXML() const = 0;
    virtual const TableDocument& storyXML() const = 0;
    virtual const TableDocument& vehicleXML() const = 0;
    virtual const TableDocument& vehicleDialogXML() const = 0;
    virtual const TableDocument& helpXML() const = 0;
    virtual const TableDocument& constructXML() const = 0;
};

}  // namespace game
