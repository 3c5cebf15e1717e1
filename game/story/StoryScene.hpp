#pragma once
// The company's story told one scene at a time: the rows of the story table that share a
// scene's id (2000 plus the level reached), read from its first row to its last. It keeps its
// own place in the table, apart from the tutorial's, so a scene told in the middle of a
// tutorial leaves the tutorial where it was.
#include <cstdint>
#include <optional>
#include <string>

#include "game/app/tables/TableDocument.hpp"

namespace game {

class StoryScene {
public:
    // The speaker the table writes for the player's own CEO.
    static constexpr int32_t CEO_SPEAKER = 1001;

    struct Line {
        // The row's position in the table.
        int32_t position = 0;
        // A staff id: the CEO's own id already stands in for CEO_SPEAKER.
        int32_t speaker = 0;
        std::string lines;
    };

    // Scene `sceneId` from its first row, or from `position` when that is not -1 and that row
    // belongs to the scene. None, and nothing open, for a scene the table lacks. `ceoStaffId`
    // is the CEO's id at his current grade.
    std::optional<Line> open(const TableDocument& table, int32_t sceneId, int32_t position,
                             int32_t ceoStaffId);
    // The scene's next row; none once its last row has been read, and then the scene is over.
    std::optional<Line> next(int32_t ceoStaffId);
    void close();

    bool isOpen() const { return table_ != nullptr; }
    int32_t sceneId() const { return sceneId_; }
    // The position of the row on screen; -1 while no scene is open.
    int32_t cursor() const { return cursor_; }

    // The picture of a speaker's face.
    static std::string facePicture(int32_t speaker);

private:
    std::optional<Line> lineAt(int32_t position, int32_t ceoStaffId) const;

    const TableDocument* table_ = nullptr;
    int32_t sceneId_ = 0;
    int32_t cursor_ = -1;
};

}  // namespace game
