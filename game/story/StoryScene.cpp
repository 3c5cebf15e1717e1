/*
 * Walks a run of table rows that share an id. Opening finds the starting row and remembers the
 * table, the id and the place; each further step moves one row down and closes the scene when the
 * id changes or the table ends, so a scene's rows must be adjacent.
 */
#include "game/story/StoryScene.hpp"

#include "game/app/tables/TableValue.hpp"

namespace game {

std::optional<StoryScene::Line> StoryScene::open(const TableDocument& table, int32_t sceneId,
                                                 int32_t position, int32_t ceoStaffId) {
    auto inScene = [&](int32_t at) {
        return at >= 0 && at < table.rowCount() && tableInt32(table.row(at).value("id")) == sceneId;
    };
    int32_t first = position;
    // Only -1 searches. Any other position is used as given and must pass the same check, so -2 or
    // a row of another scene is refused.
    if (position == -1) {
        first = 0;
        while (first < table.rowCount() && !inScene(first)) ++first;
    }
    if (!inScene(first)) return std::nullopt;
    // Only the address is kept, so the table must outlive the open scene.
    table_ = &table;
    sceneId_ = sceneId;
    cursor_ = first;
    return lineAt(first, ceoStaffId);
}

std::optional<StoryScene::Line> StoryScene::next(int32_t ceoStaffId) {
    if (!table_) return std::nullopt;
    const int32_t at = cursor_ + 1;
    if (at >= table_->rowCount() || tableInt32(table_->row(at).value("id")) != sceneId_) {
        close();
        return std::nullopt;
    }
    cursor_ = at;
    return lineAt(at, ceoStaffId);
}

void StoryScene::close() {
    table_ = nullptr;
    sceneId_ = 0;
    cursor_ = -1;
}

std::string StoryScene::facePicture(int32_t speaker) {
    return "staff" + std::to_string(speaker) + "_01";
}

std::optional<StoryScene::Line> StoryScene::lineAt(int32_t position, int32_t ceoStaffId) const {
    const TableRow row = table_->row(position);
    const int32_t speaker = tableInt32(row.value("char"));
    return Line{position, speaker == CEO_SPEAKER ? ceoStaffId : speaker,
                std::string(row.value("lines"))};
}

}  // namespace game
