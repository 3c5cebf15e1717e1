/*
 * Lays out all generated pictures on one labelled sheet, a block of grid rows for each folder.
 * contactSheet() first groups the pictures into entries and joins animation frames into strips,
 * then assigns grid cells and adds up the height, and only then creates the canvas and paints it.
 * Entries and cells hold plain pointers into containers built earlier, so those must not move or
 * change until painting ends. The measuring and painting passes must add the same heights.
 */
#include "tools/artgen/ContactSheet.hpp"

#include <algorithm>
#include <map>

namespace tb::artgen {

namespace {

constexpr int kColumns = 11;
constexpr int kCellW = 110, kCellH = 104;
constexpr int kThumbW = 102, kThumbH = 66;
constexpr int kMargin = 16, kHeaderH = 34;

const Rgba kPaper{236, 236, 240, 255};
const Rgba kCard{255, 255, 255, 255};
const Rgba kRule{200, 200, 208, 255};
const Rgba kText{40, 40, 48, 255};
const Rgba kNote{120, 120, 132, 255};

void checkerboard(Canvas& c, int x, int y, int w, int h) {
    // The pattern makes transparent parts of a picture visible; it is laid down before the
    // thumbnail, which is blended over it.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            c.put(x + i, y + j,
                  ((i / 8 + j / 8) % 2) ? Rgba{214, 214, 220, 255} : Rgba{246, 246, 250, 255});
}

// Pixel art is shown enlarged by a whole factor so its pixels stay square and sharp.
void thumbnail(Canvas& sheet, const Canvas& pic, int x, int y, int w, int h) {
    // Integer division gives 0 when the picture exceeds the box on either side, which selects the
    // shrinking branch. A 10x10 picture in 102x66 gets min(10, 6) = 6 and is drawn at 60x60.
    const int fit = std::min(w / pic.width(), h / pic.height());
    if (fit >= 1) {
        const int k = std::min(fit, 8);
        sheet.drawScaled(pic, x + (w - pic.width() * k) / 2, y + (h - pic.height() * k) / 2, k);
    } else {
        sheet.drawFitted(pic, x, y, w, h);
    }
}

// One cell of the sheet: a picture, or all frames of an animation side by side.
struct Entry {
    std::string title, note;
    const Canvas* canvas;
    bool strip;
};

// Wide pictures and strips of frames take several cells, so that labels stay readable and
// tiny pixel art is seen at least three times enlarged where the cell height allows.
int span(const Canvas& c, bool strip) {
    const int enlarge = strip || c.width() <= 48 ? std::clamp(kThumbH / c.height(), 1, 3) : 1;
    // Pictures taller than the thumbnail are judged by their shrunk width, others by their
    // enlarged one. A 40x20 still is enlarged 3 times to 120 pixels and takes 2 cells; 300x132
    // shrinks to 150 and also takes 2. The cap is 11 / 3 = 3 cells.
    const double scale = c.height() > kThumbH ? static_cast<double>(kThumbH) / c.height() : enlarge;
    const int shown = static_cast<int>(c.width() * scale);
    return std::clamp((shown + kCellW - 1) / kCellW, 1, kColumns / 3);
}

void text(Canvas& sheet, Lettering& lettering, const std::string& s, SDL_Rect box, Rgba colour,
          Align align = Align::Centre) {
    lettering.draw(sheet, s, "ko", box, box.h - 3, colour, false, nullptr, align);
}

std::string note(const Picture& p) {
    std::string n = std::to_string(p.w) + "x" + std::to_string(p.h);
    if (p.shownScale > 1) n += " x" + std::to_string(p.shownScale);
    // Only the part after the first underscore is shown. Without an underscore find() returns
    // npos, and npos + 1 wraps to 0, so the whole name is kept.
    if (!p.atlas.empty()) n += " " + p.atlas.substr(p.atlas.find('_') + 1);
    return n;
}

// Frames of one clip in order, one pixel apart.
Canvas filmstrip(const std::vector<const Drawn*>& frames) {
    int w = 0, h = 0;
    for (const auto* f : frames) w += f->canvas->width() + 1, h = std::max(h, f->canvas->height());
    // The loop counted a gap after every frame, and the last one is dropped here: frames 10 and 12
    // wide give 23. The list must not be empty.
    Canvas strip(w - 1, h);
    int x = 0;
    for (const auto* f : frames) {
        strip.draw(*f->canvas, x, 0);
        x += f->canvas->width() + 1;
    }
    return strip;
}

}  // namespace

Canvas contactSheet(const std::vector<Drawn>& pictures, Lettering& lettering) {
    // Folder -> entries in name order; the frames of a clip make one entry.
    std::map<std::string, std::map<std::string, std::vector<const Drawn*>>> groups;
    for (const auto& d : pictures) {
        const Picture& p = *d.picture;
        // Frames share their clip's name as key, so they gather in one list whatever order they
        // arrive in.
        const std::string key = p.frame >= 0 ? p.clip : p.name;
        groups[p.folder][key].push_back(&d);
    }
    std::vector<Canvas> strips;
    // Entries keep the address of strips.back(), so the vector must never reallocate. Each strip
    // uses up at least one picture, which makes this capacity enough.
    strips.reserve(pictures.size());
    std::map<std::string, std::vector<Entry>> entries;
    for (auto& [folder, byKey] : groups)
        for (auto& [key, list] : byKey) {
            const Picture& first = *list.front()->picture;
            if (first.frame < 0) {
                entries[folder].push_back({first.name, note(first), list.front()->canvas, false});
                continue;
            }
            // The list arrives in input order and must run by frame number before it is joined.
            // The reference first still names the picture that was at the front before sorting, so
            // the title below asks the list again.
            std::sort(list.begin(), list.end(), [](const Drawn* a, const Drawn* b) {
                return a->picture->frame < b->picture->frame;
            });
            strips.push_back(filmstrip(list));
            entries[folder].push_back(
                {list.front()->picture->name + "-" + std::to_string(list.size() - 1), note(first),
                 &strips.back(), true});
        }

    struct Cell {
        const Entry* entry;
        int column, row, span;
    };
    std::map<std::string, std::vector<Cell>> layout;
    std::map<std::string, int> rows;
    // This is the band for the sheet's title; y starts from the same value when painting.
    int height = kMargin + 40;
    for (const auto& [folder, list] : entries) {
        int column = 0, row = 0;
        for (const auto& e : list) {
            const int n = span(*e.canvas, e.strip);
            // An entry is never split across rows: at column 10 a span of 2 would reach 12, so it
            // opens the next row. A span is at most 3, so it fits there.
            if (column + n > kColumns) column = 0, ++row;
            layout[folder].push_back({&e, column, row, n});
            column += n;
        }
        rows[folder] = row + 1;
        // A folder with two rows adds 34 + 208 + 16 = 258 pixels.
        height += kHeaderH + rows[folder] * kCellH + kMargin;
    }
    const int width = 2 * kMargin + kColumns * kCellW;
    Canvas sheet(width, height);
    sheet.fill(0, 0, width, height, kPaper);
    text(sheet, lettering,
         "Tallow Brook placeholder art: " + std::to_string(pictures.size()) +
             " pictures (animations as one strip of frames)",
         {kMargin, 8, width - 2 * kMargin, 30}, kText);

    int y = kMargin + 40;
    for (const auto& [folder, cells] : layout) {
        sheet.fill(kMargin, y, width - 2 * kMargin, kHeaderH - 6, Rgba{58, 63, 74, 255});
        text(sheet, lettering, folder + "/", {kMargin + 10, y + 3, 400, 22},
             Rgba{255, 255, 255, 255}, Align::Left);
        y += kHeaderH;
        for (const auto& cell : cells) {
            const int cx = kMargin + cell.column * kCellW, cy = y + cell.row * kCellH;
            const int cw = cell.span * kCellW;
            sheet.fill(cx + 2, cy + 2, cw - 4, kCellH - 4, kCard);
            sheet.frame(cx + 2, cy + 2, cw - 4, kCellH - 4, kRule);
            // The thumbnail is 8 pixels narrower than its cells, 4 on each side, so a span of 2
            // gives 212. Below it the title starts at cy + 73 and the note at cy + 88, ending
            // inside the 104-pixel cell.
            const int tw = cw - (kCellW - kThumbW), tx = cx + (kCellW - kThumbW) / 2, ty = cy + 5;
            checkerboard(sheet, tx, ty, tw, kThumbH);
            thumbnail(sheet, *cell.entry->canvas, tx, ty, tw, kThumbH);
            text(sheet, lettering, cell.entry->title, {cx + 3, ty + kThumbH + 2, cw - 6, 15},
                 kText);
            text(sheet, lettering, cell.entry->note, {cx + 3, ty + kThumbH + 17, cw - 6, 13},
                 kNote);
        }
        y += rows[folder] * kCellH + kMargin;
    }
    return sheet;
}

}  // namespace tb::artgen
